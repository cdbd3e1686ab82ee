#!/usr/bin/env bash
# "Reveal: spotlight" on the real program under Xvfb, with its live page in a
# real headless Chromium: after 3 the board shows place 3 alone (read back
# with tesseract: its team and total, and no other team), after the next key
# that team is in its line among the others; the page shows the same steps
# and never a later place early.
#   spotlight.sh PROGRAM_FOLDER LIVECHECK ARTIFACT_FOLDER
set -euo pipefail

source_program="$1"
livecheck="$2"
artifacts="$3"
mkdir -p "$artifacts"
rm -f "$artifacts"/*.png "$artifacts"/*.txt

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
start_work spotlight
fail() { echo "FAILED: $*" >&2; [ -f "$work/stderr" ] && sed 's/^/rankery: /' "$work/stderr" >&2; exit 1; }
command -v tesseract >/dev/null || fail "tesseract is not installed"

cp -a "$source_program" "$work/program"
db="$work/program/Rankery.MDB"
sqlite3 "$db" "DELETE FROM Results; DELETE FROM Rounds; DELETE FROM Teams;
INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) VALUES ('r1', 'Music', 1, 100);"
teams=("Winning Walruses" "Runner Rabbits" "Bronze Badgers" "Quiet Otters" "Jolly Herons" "Sleepy Moles")
for i in "${!teams[@]}"; do
    sqlite3 "$db" "INSERT INTO Teams VALUES ('t$i', '${teams[$i]}');
                   INSERT INTO Results VALUES ('s$i', 'r1', 't$i', $((90 - 7 * i)), 0);"
done
third="${teams[2]}" third_total=76

port="$(free_port)"
printf '[Application]\r\nLivePage=1\r\nLivePort=%s\r\nRevealStyle=spotlight\r\n' "$port" \
    > "$work/program/Rankery.INI"
export RANKERY_LIVE_ADDRESS=127.0.0.1
page="http://127.0.0.1:$port/"

start_display 1920x1080 || fail "Xvfb did not start"
start_program
wait_window '^Rankery - \[' >/dev/null || fail "no main window"
for _ in $(seq 50); do curl -sf -o /dev/null "$page" && break; sleep 0.1; done
curl -sf -o /dev/null "$page" || fail "the live page is not served on port $port"

start_chromium || fail "Chromium did not start"

# The board as the room sees it, after the fade.
shot() { echo "sleep 1.2; import -display $display -window root $artifacts/$1.png"; }

"$livecheck" browser "$devtools" "$page" \
    "text=The standings will appear here." "size=1920x1080" \
    "run=xdotool key --delay 60 F8" "text=Quiet Otters" \
    "lacks=${teams[0]}" "lacks=${teams[1]}" "lacks=${teams[2]}" \
    "run=xdotool key 3; $(shot spotlight-3)" "text=$third" \
    "shot=$artifacts/page-spotlight-3.png" \
    "lacks=${teams[0]}" "lacks=${teams[1]}" \
    "run=xdotool key space; $(shot line-3)" "text=$third" \
    "shot=$artifacts/page-line-3.png" \
    "lacks=${teams[0]}" "lacks=${teams[1]}" \
    "run=xdotool key Escape" "text=The board is closed" "lacks=${teams[1]}" \
    || fail "the page in the browser"

# Reads a screenshot as dark text on light, at two thresholds.
read_shot() { # png, text file
    local bw="${1%.png}-bw.png" threshold
    for threshold in 60 75; do
        convert "$1" -colorspace gray -threshold "$threshold%" -negate "$bw"
        OMP_THREAD_LIMIT=1 tesseract "$bw" stdout --psm 6 2>/dev/null >>"$2"
    done
    rm -f "$bw"
}
read_shot "$artifacts/spotlight-3.png" "$artifacts/spotlight-3.txt"
grep -q "$third" "$artifacts/spotlight-3.txt" || fail "the spotlight does not read '$third'"
grep -qw "$third_total" "$artifacts/spotlight-3.txt" || fail "the spotlight does not read $third_total"
grep -q "3rd place" "$artifacts/spotlight-3.txt" || fail "the spotlight does not read '3rd place'"
for other in "${teams[@]}"; do
    [ "$other" = "$third" ] && continue
    ! grep -q "$other" "$artifacts/spotlight-3.txt" || fail "the spotlight shows '$other' too"
done
read_shot "$artifacts/line-3.png" "$artifacts/line-3.txt"
grep -qE "$third.{0,6}\\b$third_total\\b" "$artifacts/line-3.txt" \
    || fail "after the next key '$third' is not read in its line"
grep -q "Quiet Otters" "$artifacts/line-3.txt" || fail "after the next key the other lines are not read"
alive || fail "rankery ended"
echo "spotlight: place 3 alone, then in its line, on the board and the live page"
