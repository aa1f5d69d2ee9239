#!/usr/bin/env bash
# scripts/run_whole.sh LIST [JOBS]: runs every test program named in LIST (one
# path a line, as the build writes tests/whole_binaries.txt) whole, as one
# process, JOBS at a time (4 unless given). CTest runs each case alone; here a
# case that leans on what an earlier case of the same program left behind (a
# language loaded, a file of the same name) fails. Exits 1 naming each program
# that failed, with its failures.
set -uo pipefail
list="$1"
jobs="${2:-4}"
logs="$(mktemp -d "${TMPDIR:-/tmp}/run_whole.XXXXXX")"
export QT_QPA_PLATFORM=offscreen
run_one() {
    local binary="$1" logs="$2" name
    name="$(basename "$binary")"
    # From the program's own folder, as CTest starts it.
    (cd "$(dirname "$binary")" && timeout 1200 "$binary" --gtest_brief=1 >"$logs/$name.log" 2>&1)
    echo "$? $name" >>"$logs/results"
}
export -f run_one
grep -v '^[[:space:]]*$' "$list" | xargs -d '\n' -P "$jobs" -I{} bash -c 'run_one "$1" "$2"' _ {} "$logs"
status=0
count=0
while read -r rc name; do
    count=$((count + 1))
    if [[ "$rc" != 0 ]]; then
        status=1
        echo "== $name run whole: exit code $rc"
        grep -E '^\[  FAILED  \]|Failure$|Failed$' -A6 "$logs/$name.log" | head -80
        tail -5 "$logs/$name.log"
    fi
done <"$logs/results"
if ((status == 0)); then
    echo "$count test programs pass run whole"
    rm -rf "$logs"
else
    echo "logs kept in $logs"
fi
exit "$status"
