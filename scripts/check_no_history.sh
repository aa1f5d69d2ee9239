#!/usr/bin/env bash
# scripts/check_no_history.sh SOURCE WORK: the tree configures as a release
# archive holds it (git archive, a shallow clone): no CMake file runs git or
# needs the history, and the sources copied without .git or a build folder
# configure into WORK. What the build steps read is in the tree.
set -euo pipefail
source="$1"
work="$2"
found=$(cd "$source" && find . \( -path ./.git -o -path './build*' \) -prune -o \
    \( -name CMakeLists.txt -o -name '*.cmake' \) -print0 |
    xargs -0 grep -nEi 'find_package\(\s*Git|GIT_EXECUTABLE|(COMMAND|^|\s)git\s+(-C|archive|show|log|rev-|ls-|describe|cat-file)' || true)
if [[ -n "$found" ]]; then
    echo "The build reads the tree's history, which a release archive has not:"
    echo "$found"
    exit 1
fi
rm -rf "$work"
mkdir -p "$work/src"
(cd "$source" && tar --exclude=./.git --exclude=./build --exclude='./build-*' -cf - .) | tar -x -C "$work/src"
if ! cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$work/configure.log" 2>&1; then
    cat "$work/configure.log"
    exit 1
fi
rm -rf "$work"
echo "The tree configures without its history"
