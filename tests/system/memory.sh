#!/usr/bin/env bash
# The program's peak resident size after it has shown the whole quiz of 100
# teams and 20 rounds on the board, under Xvfb, with the live page off and
# on (and then its page server's own), beside the bound measured in the same
# run: an empty Qt Widgets window on the same display.
#   memory.sh PROGRAM_FOLDER [EMPTY_WINDOW_PROGRAM]
# (the empty window is bin/rankery_empty_window beside the program folder
# unless given).
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
start_work memory
empty="${2:-$(cd "$1/.." && pwd)/bin/rankery_empty_window}"
cp -a "$1" "$work/program"
db="$work/program/Rankery.MDB"
{
    echo "BEGIN; DELETE FROM Results; DELETE FROM Rounds; DELETE FROM Teams;"
    for r in $(seq 20); do echo "INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) VALUES ('R$r', 'Round $r', $r, 0);"; done
    for t in $(seq 100); do
        echo "INSERT INTO Teams VALUES ('T$t', 'Team number $t');"
        for r in $(seq 20); do echo "INSERT INTO Results VALUES ('X$t-$r', 'R$r', 'T$t', $(( (t * 7 + r * 3) % 23 )), $(( (t + r) % 17 == 0 )));"; done
    done
    echo "COMMIT;"
} | sqlite3 "$db"

start_display 1920x1080 || { echo "Xvfb did not start" >&2; exit 1; }

# The bound: an empty window, shown and left to settle.
empty_kb=""
if [ -x "$empty" ]; then
    "$empty" &
    empty_pid=$!
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name '^Empty$' >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 1
    empty_kb="$(awk '/^VmHWM/ { print $2 }' "/proc/$empty_pid/status")"
    kill "$empty_pid"
    wait "$empty_pid" 2>/dev/null || true
fi

# The program's peak after the board, and its page server's resident size
# when there is one; the program quits with Escape, Escape and Yes.
measure() {
    start_program /dev/null
    wait_window '^Rankery - \[' >/dev/null || true
    sleep 0.5
    xdotool key F8
    sleep 2
    peak_kb="$(awk '/^VmHWM/ { print $2 }' "/proc/$rankery_pid/status")"
    server_kb=""
    server_pid="$(pgrep -P "$rankery_pid" -x rankery-live || true)"
    [ -n "$server_pid" ] && server_kb="$(awk '/^VmRSS/ { print $2 }' "/proc/$server_pid/status")"
    xdotool key Escape; sleep 0.3
    xdotool key Escape; sleep 0.5
    xdotool key Return
    for _ in $(seq 30); do alive || break; sleep 0.1; done
    alive || { wait "$rankery_pid" 2>/dev/null || true; rankery_pid=""; }
    [ -z "$rankery_pid" ] || { kill -9 "$rankery_pid"; wait "$rankery_pid" 2>/dev/null || true; rankery_pid=""; }
}
row() { # TEXT KB
    if [ -n "$empty_kb" ]; then
        printf '%-58s %12s\n' "$1" "$(($2 / 1024)) MB ($(awk -v a="$2" -v b="$empty_kb" 'BEGIN { printf "%.2f", a / b }')x)"
    else
        printf '%-58s %12s\n' "$1" "$(($2 / 1024)) MB"
    fi
}

measure
off_kb="$peak_kb"
# The same with the live page on, served on loopback only.
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
printf '[Application]\r\nLivePage=1\r\nLivePort=%s\r\n' "$port" > "$work/program/Rankery.INI"
RANKERY_LIVE_ADDRESS=127.0.0.1 measure
[ -n "$empty_kb" ] && printf '%-58s %12s\n' "Empty Qt Widgets window, peak resident size (the bound)" \
    "$((empty_kb / 1024)) MB"
row "Program peak resident size after a 100-team board" "$off_kb"
row "The same with the live page on" "$peak_kb"
[ -n "$server_kb" ] && printf '%-58s %12s\n' "Its page server (rankery-live), resident size" \
    "$((server_kb / 1024)) MB"
