#!/usr/bin/env bash
# Writes app/rankery-windows.order: the functions of the windowed module that
# run while the program starts on a quiz of 100 teams and 20 rounds and shows
# it on the board (F8), as valgrind's callgrind sees them, one mangled name a
# line. The module's link puts them first in its code (app/CMakeLists.txt),
# so that a start pages in that part of the module rather than all of it.
# Run it on a Release build after changes to start-up or the board; a name
# that no longer exists is skipped by the link.
#   tools/windows_order.sh [BUILD_FOLDER]     (default: build)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
. "$here/tests/system/lib.sh"
start_work windows-order
cp -a "$build/program" "$work/program"
{
    echo "BEGIN; DELETE FROM Results; DELETE FROM Rounds; DELETE FROM Teams;"
    for r in $(seq 20); do echo "INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) VALUES ('R$r', 'Round $r', $r, 0);"; done
    for t in $(seq 100); do
        echo "INSERT INTO Teams VALUES ('T$t', 'Team number $t');"
        for r in $(seq 20); do echo "INSERT INTO Results VALUES ('X$t-$r', 'R$r', 'T$t', $(( (t * 7 + r * 3) % 23 )), $(( (t + r) % 17 == 0 )));"; done
    done
    echo "COMMIT;"
} | sqlite3 "$work/program/Rankery.MDB"
start_display 1920x1080 || { echo "Xvfb did not start" >&2; exit 1; }
(cd "$work/program" && exec valgrind --tool=callgrind --callgrind-out-file="$work/calls" \
    ./rankery >/dev/null 2>"$work/valgrind.log") &
rankery_pid=$!
wait_window '^Rankery - \[' >/dev/null || { sleep 60; wait_window '^Rankery - \[' >/dev/null; }
sleep 5
xdotool key F8
sleep 25
kill -TERM "$rankery_pid"
wait "$rankery_pid" || true
rankery_pid=""
module="$work/program/rankery-windows.so"
python3 - "$work/calls" "$module" >"$here/app/rankery-windows.order" <<'PY'
import re, subprocess, sys
calls, module = sys.argv[1], sys.argv[2]
report = subprocess.run(['callgrind_annotate', '--threshold=100', calls],
                        capture_output=True, text=True, check=True).stdout
ran = set()
for line in report.splitlines():
    m = re.match(r'\s*[\d,]+ \([^)]*\)\s+\S*?:(.*) \[(.*?)\]\s*$', line)
    if m and m.group(2) == module:
        ran.add(m.group(1).strip())
def symbols(demangled):
    listing = subprocess.run(['nm', '-S', '--defined-only'] + (['-C'] if demangled else []) + [module],
                             capture_output=True, text=True, check=True).stdout
    return [line.split(' ', 3) for line in listing.splitlines()]
names = {m[3] for m, d in zip(symbols(False), symbols(True))
         if len(m) == 4 and len(d) == 4 and m[2] in 'tTwW' and d[3] in ran}
print('\n'.join(sorted(names)))
PY
echo "$(wc -l <"$here/app/rankery-windows.order") functions in app/rankery-windows.order"
