#!/usr/bin/env bash
# Installs what is missing, checks the layout, builds, runs clang-tidy and then every test through CTest.
# ./test.sh --sanitize does the same, without clang-tidy, with ASan and UBSan in build-sanitize/
set -euo pipefail
sanitize=0
if [[ "${1:-}" == "--sanitize" ]]; then
    shift
    sanitize=1
    export BUILD_DIR="${BUILD_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/build-sanitize}"
    # GCC 12 warns falsely inside std::function and std::regex once instrumented: warnings stay warnings here.
    export SUITE_CMAKE_ARGS="-DSUITE_SANITIZE=ON -DSUITE_WERROR=OFF"
    # Every report fails its test; leaks of the system's own libraries are listed in tests/lsan.supp.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1}"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
fi
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

install_packages
check_format
configure_and_build
# The sanitized build analyses the same sources: the ordinary run's check is enough.
if ((!sanitize)); then
    check_tidy
fi
cd "$BUILD_DIR"
# install_packages has put NumPy in place: a reference script that cannot import it fails.
export SUITE_REFERENCE_REQUIRED=1
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "${TEST_JOBS:-$(nproc)}" "$@"
