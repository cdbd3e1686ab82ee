#!/usr/bin/env bash
# The live page of the real program on a TV and a phone, in a real headless
# Chromium: at 1920 x 1080 and 1280 x 720 with 16, 40, 100 and 150 teams
# every line of each page is in view without scrolling (pages the screen
# cannot hold turn by themselves); held upright, a name that fits its line is
# on one line; a team is found by part of its name or by a link, on another
# page of the board too, while a hidden place stays hidden; and the closed
# board says so at the top. The page is served on loopback only.
#   livepage.sh PROGRAM_FOLDER LIVECHECK ARTIFACT_FOLDER
set -euo pipefail

source_program="$1"
livecheck="$2"
artifacts="$3"
checks="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/livepage_checks.js"
mkdir -p "$artifacts"
rm -f "$artifacts"/*.png

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
start_work livepage
fail() { echo "FAILED: $*" >&2; [ -f "$work/stderr" ] && sed 's/^/rankery: /' "$work/stderr" >&2; exit 1; }

cp -a "$source_program" "$work/program"
db="$work/program/Rankery.MDB"
port="$(free_port)"
printf '[Application]\r\nLivePage=1\r\nLivePort=%s\r\n' "$port" > "$work/program/Rankery.INI"
export RANKERY_LIVE_ADDRESS=127.0.0.1
page="http://127.0.0.1:$port/"
start_display 1280x1024 || fail "Xvfb did not start"

# COUNT teams in the order of their places: the top three (hidden until the
# reveal), a name with an accent and an apostrophe near the end (on the
# board's last page), names of every length, some too long for a phone's line.
team_names() {
    local count="$1" i
    for ((i = 0; i < count; i++)); do
        case "$i" in
        0) echo "Secret Squirrels" ;;
        1) echo "Hidden Depths" ;;
        2) echo "Dark Horses" ;;
        9) echo "O'Brien's Owls" ;;
        30) echo "Mind the Gap" ;;
        $((count - 10))) echo "Les Pétanqueurs d'Or" ;;
        *)
            case $((i % 4)) in
            0) echo "Team $i" ;;
            1) echo "The Quizzly Bears $i" ;;
            2) echo "The Extraordinary Gentlemen of Quiz $i" ;;
            3) echo "Quiz Pro Quo $i" ;;
            esac
            ;;
        esac
    done
}

# The program again, on a database of COUNT teams, with the board open.
board_of() {
    local count="$1" i=0 name
    if [ -n "$rankery_pid" ]; then
        kill -9 "$rankery_pid" 2>/dev/null || true
        { wait "$rankery_pid"; } 2>/dev/null || true
    fi
    {
        echo "DELETE FROM Results; DELETE FROM Rounds; DELETE FROM Teams;"
        echo "INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) VALUES ('r1','Music',1,5000);"
        while IFS= read -r name; do
            echo "INSERT INTO Teams VALUES ('t$i', '${name//\'/\'\'}');"
            echo "INSERT INTO Results VALUES ('s$i', 'r1', 't$i', $((3000 - 7 * i)), 0);"
            i=$((i + 1))
        done < <(team_names "$count")
    } | sqlite3 "$db"
    start_program "$work/stderr.$count"
    wait_window '^Rankery - \[' >/dev/null || fail "no main window with $count teams"
    for _ in $(seq 50); do curl -sf -o /dev/null "$page" && break; sleep 0.1; done
    xdotool key --delay 60 F8
    for _ in $(seq 50); do
        curl -sf "${page}board.json" | grep -q '"state":"open"' && return 0
        sleep 0.1
    done
    fail "the board with $count teams is not on the page"
}
board_pages() {
    curl -sf "${page}board.json" | python3 -c 'import json, sys; m = json.load(sys.stdin)["page"]; print(m.split("/")[1] if m else 1)'
}

start_chromium || fail "Chromium did not start"

# The page at ADDRESS (after the server's /), then STEPS (see livecheck).
browse() {
    local address="$1"
    shift
    "$livecheck" browser "$devtools" "$page$address" "text=O'Brien's Owls" "script=$checks" "$@"
}

# Every page of the board, on two TVs and a phone.
for count in 16 40 100 150; do
    board_of "$count"
    pages="$(board_pages)"
    steps=()
    for ((p = 1; p <= pages; p++)); do
        [ "$p" -gt 1 ] && steps+=("run=xdotool key Next" "text=$p/$pages")
        steps+=("size=1920x1080" "check=lp.fitsEveryPage()" "shot=$artifacts/tv-$count-$p.png"
                "size=1280x720" "check=lp.fitsEveryPage()" "shot=$artifacts/tv720-$count-$p.png")
    done
    browse "" "size=390x844" "check=lp.noNameWraps()" "shot=$artifacts/phone-$count.png" \
        "${steps[@]}" || fail "the page with $count teams"
done

# 150 teams on three pages of the board, places 1 to 3 hidden.
board_of 150
browse "" "size=1280x720" \
    "check=lp.search()" "type=petanqueurs d’or" "check=lp.shows(\"Les Pétanqueurs d'Or\")" \
    "shot=$artifacts/find-board-page-3.png" \
    "check=lp.search()" "type=Secret Squirrels" "check=lp.answer('Secret Squirrels')" \
    "check=lp.answered('not shown yet')" \
    "check=lp.search()" "type=Zebra Crossing" "check=lp.answer('Zebra Crossing')" \
    "shot=$artifacts/find-hidden.png" \
    "lacks=Secret Squirrels" "lacks=Hidden Depths" "lacks=Dark Horses" \
    "size=844x390" "check=lp.search()" "type=mind the" "check=lp.shows('Mind the Gap')" \
    "shot=$artifacts/find-own-page.png" \
    "size=390x844" "check=lp.search()" "type=pro quo 39" \
    "check=lp.shows('Quiz Pro Quo 39')" "shot=$artifacts/find-phone.png" \
    || fail "finding a team"
browse "?team=P%C3%A9tanqueurs%20d'Or" "size=390x844" "check=lp.shows(\"Les Pétanqueurs d'Or\")" \
    "shot=$artifacts/find-link-phone.png" || fail "finding a team by a link"
browse "" "size=844x390" "check=lp.fitsEveryPage()" "check=lp.turnsByItself()" \
    "check=lp.fitsEveryPage()" "shot=$artifacts/turned.png" \
    "run=xdotool key --delay 60 3 2 1" "text=Secret Squirrels" \
    "check=lp.search()" "type=zebra" "check=lp.answered('No team on the board matches')" \
    "check=lp.search()" "type=secret" "check=lp.shows('Secret Squirrels')" \
    "run=xdotool key Escape" "check=lp.saysClosed()" "shot=$artifacts/closed-small.png" \
    "size=1920x1080" "check=lp.saysClosed()" "check=lp.fitsEveryPage()" "shot=$artifacts/closed-tv.png" \
    "size=390x844" "check=lp.saysClosed()" "shot=$artifacts/closed-phone.png" \
    || fail "the page turning, the reveal and the closed board"

alive || fail "rankery ended"
for file in "$work"/stderr*; do
    if grep -v -e '^$' "$file" | grep -q .; then
        fail "rankery wrote to standard error: $(cat "$file")"
    fi
done
echo "The live page fitted every screen and found every team; screenshots in $artifacts"
