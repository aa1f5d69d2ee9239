#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs what is missing, configures and builds.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

PACKAGES=(cmake ninja-build g++ qt6-base-dev libqt6sql6-sqlite qt6-image-formats-plugins
          libzip-dev libpugixml-dev libgtest-dev libbenchmark-dev pkg-config
          qt6-translations-l10n libreoffice-writer-nogui libreoffice-calc-nogui poppler-utils clang-format)
# Arial's metric twin: the printed reports lay out text as measured with it.
PACKAGES+=(fonts-liberation2)
# The NumPy reference scripts under tests/reference.
PACKAGES+=(python3-numpy)
# Static analysis (check_tidy).
PACKAGES+=(clang-tidy-19)
OPTIONAL_PACKAGES=(ccache xvfb lld)

missing_packages() {
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || echo "$pkg"
    done
}

install_packages() {
    local missing optional
    missing=$(missing_packages "${PACKAGES[@]}")
    optional=$(missing_packages "${OPTIONAL_PACKAGES[@]}")
    [[ -z "$missing" && -z "$optional" ]] && return 0
    if [[ $(id -u) -ne 0 ]]; then
        if [[ -n "$missing" ]]; then
            echo "Missing packages. Run:" >&2
            echo "  sudo apt-get install -y $(echo $missing $optional)" >&2
            exit 1
        fi
        return 0
    fi
    export DEBIAN_FRONTEND=noninteractive
    # Empty package lists on a fresh machine: fetch them first.
    if [[ -z "$(ls -A /var/lib/apt/lists 2>/dev/null | grep -v -e lock -e partial)" ]]; then
        apt-get update -qq
    fi
    if ! apt-get install -y -qq --no-install-recommends $missing $optional >/dev/null; then
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends $missing >/dev/null
        apt-get install -y -qq --no-install-recommends $optional >/dev/null || true
    fi
}

# Every C++ file of the tree laid out as .clang-format says; the first that is
# not stops the run (clang-format -i <file> lays it out).
check_format() {
    local files
    if git -C "$ROOT" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        files=$(git -C "$ROOT" ls-files '*.cpp' '*.h')
    else
        files=$(cd "$ROOT" && find . -path ./build -prune -o -path './build-*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
    fi
    (cd "$ROOT" && echo "$files" | xargs clang-format --dry-run -Werror)
}

# Every translation unit of the tree through clang-tidy-19 with the checks of
# .clang-tidy, over the compile database of the build just configured; any
# warning stops the run. Unchanged units are read from the user's cache folder
# (~/.cache/zumaro-suite/clang-tidy, shared by every clone: scripts/tidy.py).
check_tidy() {
    python3 "$ROOT/scripts/tidy.py" --build "$BUILD_DIR" --jobs "${TIDY_JOBS:-$(nproc)}"
}

configure() {
    if [[ ! -f "$BUILD_DIR/build.ninja" ]]; then
        cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_WERROR=ON \
              ${SUITE_CMAKE_ARGS:-}
    fi
}

# configure_and_build [target...]: everything, or only the targets named and what they need.
configure_and_build() {
    configure
    cmake --build "$BUILD_DIR" -j "${BUILD_JOBS:-$(nproc)}" ${1:+--target "$@"}
}
