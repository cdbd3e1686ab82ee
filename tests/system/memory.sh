#!/usr/bin/env bash
# The program's peak resident size after it has shown the whole quiz of 100
# teams and 20 rounds on the board, under Xvfb at 1920x1080, with the live
# page off and on (and then its page server's own), beside the bounds
# measured in the same run on the same display: one plain widget painting the
# same board full screen, for the board; a window with one label, for the main
# window alone; an empty Qt Widgets window.
#   memory.sh PROGRAM_FOLDER [EMPTY_WINDOW_PROGRAM]
# (the bound programs are in bin/ beside the program folder; the empty window
# is bin/rankery_empty_window unless given).
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
start_work memory
bin="$(cd "$1/.." && pwd)/bin"
empty="${2:-$bin/rankery_empty_window}"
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

# A bound: its window shown and left to settle; its peak resident size in kB,
# empty when the program is not built.
bound_kb() { # TITLE PROGRAM [ARGUMENT]...
    local title="$1" program="$2"; shift 2
    [ -x "$program" ] || return 0
    "$program" "$@" &
    local pid=$!
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 1
    awk '/^VmHWM/ { print $2 }' "/proc/$pid/status"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}
empty_kb="$(bound_kb Empty "$empty")"
label_kb="$(bound_kb Empty "$bin/rankery_label_window")"
plain_kb="$(bound_kb 'Plain board' "$bin/rankery_plain_board_window" "$db" "$work/program/JOKER.BMP")"

# The program's peak after the board, and its page server's resident size
# when there is one; the program quits with Escape, Escape and Yes.
measure() {
    start_program /dev/null
    wait_window '^Rankery - \[' >/dev/null || true
    sleep 0.5
    main_kb="$(awk '/^VmHWM/ { print $2 }' "/proc/$rankery_pid/status")"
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
row() { # TEXT KB [BOUND_KB]
    local bound="${3:-$empty_kb}"
    if [ -n "$bound" ]; then
        printf '%-58s %12s\n' "$1" "$(($2 / 1024)) MB ($(awk -v a="$2" -v b="$bound" 'BEGIN { printf "%.2f", a / b }')x)"
    else
        printf '%-58s %12s\n' "$1" "$(($2 / 1024)) MB"
    fi
}
bound_row() { # TEXT KB
    [ -n "$2" ] && printf '%-58s %12s\n' "$1" "$(($2 / 1024)) MB"
    true
}

measure
off_kb="$peak_kb"
alone_kb="$main_kb"
# The same with the live page on, served on loopback only.
port="$(free_port)"
printf '[Application]\r\nLivePage=1\r\nLivePort=%s\r\n' "$port" > "$work/program/Rankery.INI"
RANKERY_LIVE_ADDRESS=127.0.0.1 measure
bound_row "Empty Qt Widgets window, peak resident size" "$empty_kb"
bound_row "A window with one label (the main window's bound)" "$label_kb"
bound_row "One widget painting the board (the board's bound)" "$plain_kb"
row "Program peak at the main window, against the label window" "$alone_kb" "$label_kb"
row "Program peak after a 100-team board, against the plain board" "$off_kb" "$plain_kb"
row "The same with the live page on" "$peak_kb" "$plain_kb"
[ -n "$server_kb" ] && printf '%-58s %12s\n' "Its page server (rankery-live), resident size" \
    "$((server_kb / 1024)) MB"
true
