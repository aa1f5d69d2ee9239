#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang-19 into build-fuzz/ and runs
# each over its seed corpus (and the saved reproducers of past findings).
#   scripts/fuzz.sh [seconds per target (default 15)] [target...]
# New inputs go to a scratch folder; a finding is saved in build-fuzz/findings/.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
FUZZ_BUILD_DIR="${FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
seconds="${1:-15}"
shift || true

# libFuzzer needs clang; with GCC 12's library std::expected wants clang 19.
missing=()
for pkg in clang-19 libclang-rt-19-dev; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if (( ${#missing[@]} )); then
    if [[ $(id -u) -ne 0 ]]; then
        echo "Missing packages. Run:  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null ||
        { apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; }
fi

if [[ ! -f "$FUZZ_BUILD_DIR/build.ninja" ]]; then
    cmake -S "$ROOT" -B "$FUZZ_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DCMAKE_CXX_COMPILER=clang++-19 -DSUITE_FUZZ=ON >/dev/null
fi
cmake --build "$FUZZ_BUILD_DIR" --target fuzz_targets -j "${BUILD_JOBS:-$(nproc)}"

targets=("$@")
if (( ${#targets[@]} == 0 )); then
    for dir in "$ROOT"/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
findings="$FUZZ_BUILD_DIR/findings"
mkdir -p "$findings"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

# One target: the reproducers of earlier findings once each, then the timed run.
fuzz_one() {
    local target="$1" binary="$FUZZ_BUILD_DIR/fuzz/$1" corpus="$ROOT/fuzz/corpus/$1" scratch regressions
    scratch="$(mktemp -d)"
    regressions=("$ROOT"/fuzz/regressions/"$target"/*)
    if { [[ ! -e "${regressions[0]}" ]] || "$binary" "${regressions[@]}" >"$logs/$target.log" 2>&1; } &&
        "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
            -artifact_prefix="$findings/$target-" "$scratch" "$corpus" >"$logs/$target.log" 2>&1; then
        touch "$logs/$target.ok"
    fi
    rm -rf "$scratch"
}

# The targets side by side, as many at a time as the tests run (each still for its full time).
parallel="${FUZZ_JOBS:-${TEST_JOBS:-$(nproc)}}"
for target in "${targets[@]}"; do
    while (( $(jobs -rp | wc -l) >= parallel )); do wait -n || true; done
    fuzz_one "$target" &
done
wait

passed=0 failed=0
for target in "${targets[@]}"; do
    if [[ -e "$logs/$target.ok" ]]; then
        passed=$((passed + 1))
        echo "fuzz $target: ok ($seconds s)"
    else
        failed=$((failed + 1))
        echo "fuzz $target: FAILED" >&2
        tail -n 60 "$logs/$target.log" >&2
    fi
done
echo "fuzz: $passed passed, $failed failed"
(( failed == 0 ))
