#!/usr/bin/env bash
# Builds and starts one program of the suite: ./run.sh [vorn|pirn|qex|ondaret|wob|dimensioni]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

program="${1:-vorn}"
case "$program" in
    vorn|pirn|qex|ondaret|wob|dimensioni) ;;
    *) echo "usage: ./run.sh [vorn|pirn|qex|ondaret|wob|dimensioni]" >&2; exit 2 ;;
esac
shift || true

install_packages
# The program, the defaults of the data folder and the pictures beside it: no
# test and no other program (the manual of the Help menu comes with ./test.sh).
configure_and_build "$program" suite_data suite_pictures
exec "$BUILD_DIR/bin/$program" "$@"
