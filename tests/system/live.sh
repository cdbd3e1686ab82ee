#!/usr/bin/env bash
# The live page of the real program, in a real headless Chromium: before any
# board, then a board with places 1 to 3 hidden (none of those teams in
# anything the browser received), then the reveal 3, 2, 1 reaching the open
# page, also when the page server is killed between 3 and 2 (the program
# starts it again), the page catching up by itself after the program was
# killed and started again, the page on its polling alone where push
# connections are refused, a table of bad requests, 300 push clients during
# a reveal, and a table of attacks, after each of which the program's memory
# is where it was and a reveal still reaches a healthy phone. The page is
# served on loopback only.
#   live.sh PROGRAM_FOLDER LIVECHECK ARTIFACT_FOLDER
set -euo pipefail

source_program="$1"
livecheck="$2"
artifacts="$3"
mkdir -p "$artifacts"
rm -f "$artifacts"/*.png

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
start_work live
fail() { echo "FAILED: $*" >&2; [ -f "$work/stderr" ] && sed 's/^/rankery: /' "$work/stderr" >&2; exit 1; }

cp -a "$source_program" "$work/program"
db="$work/program/Rankery.MDB"
sqlite3 "$db" "DELETE FROM Results; DELETE FROM Rounds; DELETE FROM Teams;
INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) VALUES ('r1', 'Music', 1, 100);"
teams=("Secret Squirrels" "Hidden Depths" "Dark Horses" "Team Four" "Team Five" "Team Six"
       "Team Seven" "Team Eight" "Team Nine" "Team Ten")
# Places follow the list; the last team plays its Joker (20 doubled, still last).
for i in "${!teams[@]}"; do
    score=$((90 - 5 * i)) joker=0
    [ "$i" -eq 9 ] && score=20 joker=1
    sqlite3 "$db" "INSERT INTO Teams VALUES ('t$i', '${teams[$i]}');
                   INSERT INTO Results VALUES ('s$i', 'r1', 't$i', $score, $joker);"
done

# A free port on loopback, and the page switched on there.
port="$(free_port)"
printf '[Application]\r\nLivePage=1\r\nLivePort=%s\r\n' "$port" > "$work/program/Rankery.INI"
export RANKERY_LIVE_ADDRESS=127.0.0.1
page="http://127.0.0.1:$port/"

start_display 1280x1024 || fail "Xvfb did not start"
start_program
echo "$rankery_pid" > "$work/rankery.pid" # the browser steps restart the program
wait_window '^Rankery - \[' >/dev/null || fail "no main window"
for _ in $(seq 50); do curl -sf -o /dev/null "$page" && break; sleep 0.1; done
curl -sf -o /dev/null "$page" || fail "the live page is not served on port $port"

# Chromium as Debian ships it, headless, with a fresh profile, talking to
# nothing but loopback.
start_chromium || fail "Chromium did not start"

hidden=("Secret Squirrels" "Hidden Depths" "Dark Horses")
board_shot() { import -display "$display" -window root "$artifacts/$1.png"; }

"$livecheck" browser "$devtools" "$page" \
    "text=The standings will appear here." \
    "size=390x844" "shot=$artifacts/page-before-board.png" \
    "run=xdotool key --delay 60 F8" \
    "text=Team Four" "text=Team Ten" \
    "notext=${hidden[0]}" "notext=${hidden[1]}" "notext=${hidden[2]}" \
    "lacks=${hidden[0]}" "lacks=${hidden[1]}" "lacks=${hidden[2]}" \
    "shot=$artifacts/page-hidden-phone.png" \
    "size=1920x1080" "shot=$artifacts/page-hidden-tv.png" \
    "run=xdotool key 3" "within=1000:${hidden[2]}" \
    "run=pgrep -P \$(cat $work/rankery.pid) -x rankery-live > $work/killed.pid && kill -9 \$(cat $work/killed.pid) && xdotool key 2" \
    "within=5000:${hidden[1]}" "gone=Reconnecting" \
    "run=xdotool key 1" "within=1000:${hidden[0]}" \
    "shot=$artifacts/page-revealed-tv.png" \
    "size=390x844" "shot=$artifacts/page-revealed-phone.png" \
    "run=xdotool key Escape" "text=The board is closed" "text=${hidden[0]}" \
    "origin=$page" "forget=" \
    "run=pgrep -P \$(cat $work/rankery.pid) -x rankery-live > $work/orphan.pid; kill -9 \$(cat $work/rankery.pid)" \
    "text=Reconnecting" \
    "run=(cd $work/program && exec ./rankery 2>>$work/stderr) & echo \$! > $work/rankery.pid" \
    "text=The standings will appear here." \
    "run=xdotool search --sync --onlyvisible --name '^Rankery - \\[' >/dev/null; sleep 1; xdotool key F8" \
    "text=Team Four" "lacks=${hidden[0]}" "lacks=${hidden[1]}" "lacks=${hidden[2]}" \
    "run=xdotool key Escape" "text=The board is closed" \
    "nopush=" "text=Reconnecting" \
    "run=xdotool key F8" "text=Team Four" "lacks=${hidden[2]}" \
    "run=xdotool key 3" "text=${hidden[2]}" "text=Reconnecting" \
    "run=xdotool key Escape" "text=The board is closed" \
    || fail "the page in the browser"
rankery_pid="$(cat "$work/rankery.pid")"
# The page server killed during the reveal was started again; the one of
# the program killed with -9 went with it.
[ -s "$work/killed.pid" ] || fail "no page server was found to kill"
! kill -0 "$(cat "$work/orphan.pid")" 2>/dev/null || fail "the page server outlived its program"
server_pid="$(pgrep -P "$rankery_pid" -x rankery-live || true)"
[ -n "$server_pid" ] || fail "the program runs no page server"

# Bad requests; then the keyboard still works and the page follows it.
"$livecheck" bad "$port" || fail "the bad requests"
alive || fail "rankery ended during the bad requests"
xdotool key --delay 60 F8
sleep 1.5
board_shot board-hidden
curl -sf "${page}board.json" | grep -q '"state":"open"' || fail "the board opened after the bad requests is not on the page"
curl -sf "${page}board.json" | grep -q "${hidden[0]}" && fail "a hidden place is in the board's data"

# 300 push clients while place 3 is revealed.
"$livecheck" load "$port" 300 "xdotool key 3" || fail "300 push clients"
sleep 0.3
curl -sf "${page}board.json" | grep -q "${hidden[2]}" || fail "the revealed place is not in the board's data"
board_shot board-third-revealed

# A table of attacks, each followed by a reveal that must reach a healthy
# phone while the program's memory stays where it was.
"$livecheck" attack "$port" "$rankery_pid" "xdotool key Escape; sleep 0.5; xdotool key F8" \
    "xdotool key 3" "${hidden[2]}" || fail "the attacks"
alive || fail "rankery ended during the attacks"

xdotool key Escape
sleep 0.3
alive || fail "rankery ended"
if grep -v -e '^$' "$work/stderr" | grep -q .; then
    fail "rankery wrote to standard error"
fi
echo "The live page followed the board in Chromium; screenshots in $artifacts"
