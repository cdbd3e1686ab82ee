#!/usr/bin/env bash
# Two markers score on their phones against the real program, in a real
# headless Chromium on loopback, on 24 teams with table numbers. Marker A
# scores round 1 in table order at 390 x 844, with a Joker and one score
# over the round's maximum that the laptop refuses; marker B, held sideways
# at 844 x 390, tries to score one of A's teams, is asked "Replace 2 with
# 8?" and replaces it. The database, the open Result Entry (with who entered
# each score) and the board then show exactly A's scores with B's
# replacement; the host's Ctrl+Z takes B's replacement back. A removed
# marker's link is refused.
#   markers.sh PROGRAM_FOLDER LIVECHECK ARTIFACT_FOLDER
set -euo pipefail

source_program="$1"
livecheck="$2"
artifacts="$3"
checks="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/markpage_checks.js"
mkdir -p "$artifacts"
rm -f "$artifacts"/*.png

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
start_work markers
fail() { echo "FAILED: $*" >&2; [ -f "$work/stderr" ] && sed 's/^/rankery: /' "$work/stderr" >&2; exit 1; }
key() { xdotool key --delay 60 "$@"; sleep 0.3; }
shot() { import -display "$display" -window root "$artifacts/$1.png"; }

cp -a "$source_program" "$work/program"
db="$work/program/Rankery.MDB"
port="$(free_port)"
printf '[Application]\r\nLivePage=1\r\nLivePort=%s\r\n' "$port" > "$work/program/Rankery.INI"
export RANKERY_LIVE_ADDRESS=127.0.0.1
page="http://127.0.0.1:$port"

# 24 teams whose names sort otherwise than their tables: table i holds the
# team named "Table <25 - i> Team" spelt out, so the page's order is the
# tables' and never the names'.
names=()
for i in $(seq 1 24); do names+=("Team $(printf '%02d' $((25 - i))) at table $i"); done
start_display 1280x1024 || fail "Xvfb did not start"
# The table numbers' column, as the program adds it for the first number set.
{
    echo "ALTER TABLE Teams ADD COLUMN TableNumber INTEGER;"
    echo "DELETE FROM Results; DELETE FROM Rounds; DELETE FROM Teams;"
    echo "INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) VALUES ('r1','Music',1,10);"
    echo "INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) VALUES ('r2','Sport',2,10);"
    for i in $(seq 1 24); do
        echo "INSERT INTO Teams (TeamID, TeamName, TableNumber) VALUES ('t$i', '${names[$((i - 1))]}', $i);"
    done
} | sqlite3 "$db" || fail "the teams could not be set up"
start_program
main="$(wait_window '^Rankery - \[')" || fail "no main window"
for _ in $(seq 50); do curl -sf -o /dev/null "$page/" && break; sleep 0.1; done
curl -sf -o /dev/null "$page/mark" || fail "the marking page is not served on port $port"

# The markers' links, from the command line while the window runs.
link_of() {
    (cd "$work/program" && ./rankery --marker-link "$1" 2>>"$work/stderr") | grep -o '/mark#[0-9a-f]\{32\}' | head -n 1
}
link_a="$(link_of 'Sam')" || true
link_b="$(link_of 'Alex')" || true
[ -n "$link_a" ] && [ -n "$link_b" ] || fail "no marker's link printed"

start_chromium || fail "Chromium did not start"
browse() {
    local link="$1"
    shift
    "$livecheck" browser "$devtools" "$page$link" "text=Round" "script=$checks" "$@"
}

# A's scores in table order: table i scores (i * 7) % 11, which goes over
# the maximum of 10 once (table 3: 21 % 11 = 10; table 8: 56 % 11 = 1...).
score_of() { echo $(((${1} * 7) % 11)); }
order=""
for i in $(seq 1 24); do order+="${order:+|}${names[$((i - 1))]}"; done
steps=("size=390x844" "check=mk.order() === \"$order\"" "check=mk.noStandings()"
       "check=mk.chosen('${names[0]}')" "shot=$artifacts/a-first.png")
for i in $(seq 1 24); do
    name="${names[$((i - 1))]}"
    score="$(score_of "$i")"
    steps+=("check=mk.chosen('$name')")
    if [ "$i" -eq 4 ]; then # one over the maximum, refused with the dialog's words, then right
        steps+=("check=mk.keys('11')" "check=mk.save('more than 10')" "shot=$artifacts/a-refused.png"
                "check=mk.chosen('$name')" "check=mk.clear()")
        steps+=("check=mk.keys('${score}')")
    else
        steps+=("check=mk.keys('$score')")
    fi
    [ "$i" -eq 6 ] && steps+=("check=mk.joker()")
    steps+=("check=mk.save('Saved')")
done
steps+=("check=mk.shows('${names[5]}', 'J')" "check=mk.says('Sam')" "shot=$artifacts/a-done.png")
browse "$link_a" "check=mk.ready(24)" "${steps[@]}" || fail "marker A's round"

# Result Entry is open on the laptop while B scores, at the end of its list
# (by name), where B's team is.
key F6
wait_window '^Result Entry$' >/dev/null || fail "no Result Entry window"
sleep 0.5
key End
# The words of a screenshot of the screen, as tesseract reads them.
screen_words() {
    shot "$1"
    convert "$artifacts/$1.png" -colorspace gray -resize 200% "$work/ocr.png"
    tesseract "$work/ocr.png" - 2>/dev/null
}

# B, held sideways, tries A's team at table 5 and confirms the replacement.
b_team="${names[4]}"
b_old="$(score_of 5)"
browse "$link_b" "check=mk.ready(24)" "size=844x390" "check=mk.round('Music')" "check=mk.shows('$b_team', '$b_old')" "check=mk.tap('$b_team')" \
    "check=mk.keys('8')" "check=mk.save('asked')" "check=mk.asks('Replace $b_old with 8?')" \
    "shot=$artifacts/b-asked.png" "check=mk.replace()" "check=mk.shows('$b_team', '8')" \
    "check=mk.says('Alex')" "shot=$artifacts/b-replaced.png" || fail "marker B's replacement"

# The database holds exactly A's scores and B's one replacement, each with its marker.
expected=""
for i in $(seq 1 24); do
    s="$(score_of "$i")" j=0 by=Sam
    [ "$i" -eq 5 ] && s=8 by=Alex
    [ "$i" -eq 6 ] && j=1
    expected+="t$i|$s|$j|$by"$'\n'
done
actual="$(sqlite3 "$db" "SELECT R.TeamID, R.Score, R.Joker, M.Name FROM Results R
    LEFT JOIN Markers M ON M.MarkerID = R.MarkerID WHERE R.RoundID = 'r1'
    ORDER BY CAST(substr(R.TeamID, 2) AS INTEGER);")"
[ "$actual" = "${expected%$'\n'}" ] || fail "the database holds
$actual
instead of
$expected"
[ "$(sqlite3 "$db" "SELECT COUNT(*) FROM Results WHERE RoundID = 'r2';")" -eq 0 ] \
    || fail "a score reached round 2"

# The open Result Entry shows B's score at once, with who entered it.
for _ in $(seq 20); do screen_words result-entry | grep -q 'Alex' && break; sleep 0.5; done
screen_words result-entry | grep -q 'Alex' || fail "Result Entry does not show Alex's score"
key Escape
sleep 0.5
xdotool windowfocus --sync "$main" 2>/dev/null || true

# The board, revealed: every team's total is its score, the Joker's doubled.
board_totals() {
    curl -sf "$page/board.json" | python3 -c '
import json, sys
board = json.load(sys.stdin)
lines = board["lines"] + board.get("otherPages", [])
print("\n".join(sorted(l["name"] + "=" + l["total"] for l in lines if l.get("name"))))'
}
want_totals=""
for i in $(seq 1 24); do
    s="$(score_of "$i")"
    [ "$i" -eq 5 ] && s=8
    [ "$i" -eq 6 ] && s=$((2 * s))
    want_totals+="${names[$((i - 1))]}=$s"$'\n'
done
want_totals="$(printf '%s' "$want_totals" | sort)"
key F8
sleep 1.5
key 3 2 1
for _ in $(seq 50); do [ "$(board_totals)" = "$want_totals" ] && break; sleep 0.1; done
[ "$(board_totals)" = "$want_totals" ] || fail "the board shows
$(board_totals)
instead of
$want_totals"
shot board
key Escape
sleep 0.5
xdotool windowfocus --sync "$main" 2>/dev/null || true

# The host's Ctrl+Z in Result Entry takes back the newest entry, B's replacement.
key F6
wait_window '^Result Entry$' >/dev/null || fail "no Result Entry window"
sleep 0.5
key End ctrl+z
for _ in $(seq 50); do
    [ "$(sqlite3 "$db" "SELECT Score FROM Results WHERE RoundID = 'r1' AND TeamID = 't5';")" = "$b_old" ] && break
    sleep 0.1
done
[ "$(sqlite3 "$db" "SELECT R.Score || '|' || M.Name FROM Results R JOIN Markers M USING (MarkerID)
    WHERE R.RoundID = 'r1' AND R.TeamID = 't5';")" = "$b_old|Sam" ] \
    || fail "Ctrl+Z did not give table 5 back A's score"
! screen_words result-entry-undone | grep -q 'Alex' || fail "Result Entry still shows Alex's score"
key Escape

# A removed marker's link opens nothing from then on.
(cd "$work/program" && ./rankery --remove-marker 'Alex' 2>>"$work/stderr") || fail "--remove-marker Alex failed"
status="$(curl -s -o /dev/null -w '%{http_code}' -H "Authorization: Bearer ${link_b##*#}" \
    -H 'Content-Type: application/json' --data "{\"round\":\"Music\",\"team\":\"$b_team\",\"score\":\"9\",\"replace\":true}" \
    "$page/mark/api/score")"
[ "$status" = 403 ] || fail "a removed marker's score got $status"
browse "$link_b" "text=does not work any more" "shot=$artifacts/b-removed.png" \
    || fail "the removed marker's page"
[ "$(sqlite3 "$db" "SELECT Score FROM Results WHERE RoundID = 'r1' AND TeamID = 't5';")" = "$b_old" ] \
    || fail "a removed marker changed a score"
echo "markers: two markers, 24 teams; the database, Result Entry, the board and Ctrl+Z agree"
