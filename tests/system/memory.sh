#!/usr/bin/env bash
# The program's peak resident size after it has shown the whole quiz of 100
# teams and 20 rounds on the board, under Xvfb.
#   memory.sh PROGRAM_FOLDER
set -euo pipefail
work="$(mktemp -d /tmp/rankery-memory-XXXXXX)"
display=":$((90 + RANDOM % 900))"
xvfb_pid=""; rankery_pid=""
cleanup() {
    [ -n "$rankery_pid" ] && kill -9 "$rankery_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
cp -a "$1" "$work/program"
db="$work/program/Rankery.MDB"
{
    echo "BEGIN; DELETE FROM Results; DELETE FROM Rounds; DELETE FROM Teams;"
    for r in $(seq 20); do echo "INSERT INTO Rounds VALUES ('R$r', 'Round $r', $r, 0);"; done
    for t in $(seq 100); do
        echo "INSERT INTO Teams VALUES ('T$t', 'Team number $t');"
        for r in $(seq 20); do echo "INSERT INTO Results VALUES ('X$t-$r', 'R$r', 'T$t', $(( (t * 7 + r * 3) % 23 )), $(( (t + r) % 17 == 0 )));"; done
    done
    echo "COMMIT;"
} | sqlite3 "$db"

Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
(cd "$work/program" && exec ./rankery 2>/dev/null) &
rankery_pid=$!
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Rankery - \[' >/dev/null 2>&1 && break; sleep 0.1
done
sleep 0.5
xdotool key F8
sleep 2
peak_kb="$(awk '/^VmHWM/ { print $2 }' "/proc/$rankery_pid/status")"
xdotool key Escape; sleep 0.3
printf '%-58s %12s\n' "Program peak resident size after a 100-team board" "$((peak_kb / 1024)) MB"
