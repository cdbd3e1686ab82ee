#!/usr/bin/env bash
# A whole quiz evening on the real program under a real X display: rounds and
# teams typed in, two rounds of scores with Jokers, the board revealed 3, 2, 1,
# the results list, a board colour changed, and the exit. Then the database
# file is checked with the sqlite3 client.
#   evening.sh PROGRAM_FOLDER ARTIFACT_FOLDER
set -euo pipefail

source_program="$1"
artifacts="$2"
mkdir -p "$artifacts"
rm -f "$artifacts"/*.png

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
start_work evening

fail() { echo "FAILED: $*" >&2; [ -f "$work/stderr" ] && sed 's/^/rankery: /' "$work/stderr" >&2; exit 1; }

# The program folder exactly as the set-up leaves it, copied so the test's
# evening never mixes with the operator's own database.
cp -a "$source_program" "$work/program"
db="$work/program/Rankery.MDB"
[ -f "$db" ] || fail "the program folder has no Rankery.MDB"
[ -f "$work/program/JOKER.BMP" ] || fail "the program folder has no JOKER.BMP"
sqlite3 "$db" "DELETE FROM Results; DELETE FROM Rounds; DELETE FROM Teams;"

start_display 1280x1024 || fail "Xvfb did not start"
start_program

# Waits until a top-level window whose name matches the pattern is mapped
# and prints its id.
expect_window() {
    wait_window "$1" && return 0
    alive || fail "rankery ended while waiting for '$1'"
    fail "no window '$1' appeared"
}
wait_gone() {
    local pattern="$1"
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window '$pattern' did not close"
}
# Waits until the window with the keyboard focus has a name that matches.
wait_focus() {
    for _ in $(seq 100); do
        [[ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" =~ $1 ]] && return 0
        sleep 0.05
    done
    return 1
}
# Keys go where the program put the keyboard focus: each window takes it
# itself when it opens, as it must on a display without a window manager.
key() { xdotool key --delay 60 "$@"; sleep 0.25; }
type_text() { xdotool type --delay 20 "$1"; sleep 0.1; }
click() { # window, x and y in pixels inside it
    xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.4
}
shot() { import -display "$display" -window root "$artifacts/$1.png"; }

main="$(expect_window '^Rankery - \[')"
sleep 0.5

# Rounds: F2, a name, Enter; the last one by Tab to the add button and
# Space. The apostrophe stays, as typed.
key F2
expect_window '^Round Entry$' >/dev/null
for round in "General Knowledge" "Music" "Sport"; do
    type_text "$round"
    key Return
done
type_text "Pub's Picture Round"
key Tab Tab Tab space shift+Tab shift+Tab shift+Tab
key Escape
wait_gone '^Round Entry$'

# Teams: F3, name, Enter, name, Enter...
key F3
expect_window '^Team Entry$' >/dev/null
teams=("The Quizzly Bears" "Les Quizerables" "Universally Challenged" "Quiz Team Aguilera"
       "Trivia Newton John" "The Mighty Ducks" "Agatha Quiztie" "Tequila Mockingbird"
       "E=MC Hammer" "Sherlock Homies" "The Know-It-Ales" "Risky Quizness")
for team in "${teams[@]}"; do
    type_text "$team"
    key Return
done
key Escape
wait_gone '^Team Entry$'

# Scores for the first two rounds, typed as a host types them: on the
# selected team the score's digits (and J for a Joker), then Enter; the
# selection moves on to the next team by itself. The teams are listed by
# name; row i gets score 10 + i in round 1 and the one-digit 9 - i (mod 10)
# in round 2. Row 3 plays its Joker in round 1, row 8 in round 2. Every key
# sent for the scores is counted.
enter_round() {
    local round="$1" joker_row="$2" keys=0 row score typed
    key F6
    wait_window '^Result Entry$' >/dev/null
    sleep 0.3
    for row in $(seq 0 11); do
        if [ "$round" -eq 1 ]; then score=$((10 + row)); else score=$(((9 - row + 10) % 10)); fi
        typed="$score"
        [ "$row" -eq "$joker_row" ] && typed="${typed}j"
        # The first key opens the score dialog, whose title bar says nothing,
        # not the program's name. The rest is typed once it has the keyboard:
        # a slow machine may take longer to show it than a script takes to
        # type the next key.
        type_text "${typed:0:1}"
        wait_focus '^ *$' || fail "the score dialog did not take the keyboard (row $row)"
        type_text "${typed:1}"
        key Return
        wait_focus '^Result Entry$' || fail "Result Entry did not get the keyboard back (row $row)"
        keys=$((keys + ${#typed} + 1))
    done
    echo "round $round: 12 scores in $keys keys"
    eval "keys_round_$round=$keys"
    key Escape
    wait_gone '^Result Entry$'
}
enter_round 1 3
key F5
enter_round 2 8
# Two digits and Enter per team plus J once in round 1; one digit and Enter
# per team plus J once in round 2.
[ "$keys_round_1" -eq 37 ] || fail "round 1 took $keys_round_1 keys, not 37"
[ "$keys_round_2" -eq 25 ] || fail "round 2 took $keys_round_2 keys, not 25"

# The second round on the board with the top three hidden, then revealed.
key F7
sleep 1.5
shot board-round-hidden
key 3 2 1
sleep 0.5
shot board-round-revealed
key Escape
sleep 0.5

# The whole quiz on the board. Rounds 3 and 4 are not played yet and every
# team has its scores in the rounds played, so no question comes first.
no_missing_scores_question() {
    sleep 0.5
    if xdotool search --name '^Missing Scores$' >/dev/null 2>&1; then
        fail "a question about missing scores came with only unplayed rounds empty"
    fi
}
key F8
no_missing_scores_question
sleep 1.5
shot board-overall-hidden
key 3
key 2
key 1
sleep 0.5
shot board-overall-revealed
key Escape
sleep 0.5

# The results list of the whole quiz ("View Rankery"), closed with Escape.
xdotool windowfocus --sync "$main" 2>/dev/null || true
click "$main" 53 323
no_missing_scores_question
expect_window '^Rankery Results$' >/dev/null
shot results-list
key Escape
wait_gone '^Rankery Results$'

# A board colour: the background swatch's "..." opens the colour chooser,
# white is chosen there and Enter saves the settings.
click "$main" 53 398
settings="$(expect_window '^Settings$')"
sleep 0.3
click "$settings" 334 214
expect_window '^Colour Properties$' >/dev/null
# The chooser opens at the colour the swatch shows, black; white is typed
# into its HTML box (Alt+H) and taken with Enter.
key alt+h ctrl+a
type_text '#ffffff'
key Return
wait_gone '^Colour Properties$'
key Return
wait_gone '^Settings$'
grep -qx 'BackGround=16777215' "$work/program/Rankery.INI" \
    || fail "the new background colour is not in Rankery.INI"

# The next board is drawn on the new colour.
key F8
no_missing_scores_question
sleep 1.5
shot board-after-settings
corner="$(convert "$artifacts/board-after-settings.png" -crop 1x1+5+1000 -format '%[hex:p{0,0}]' info:)"
[ "${corner:0:6}" = "FFFFFF" ] || fail "the board after the settings change is not white (got $corner)"
key Escape
sleep 0.5

# Escape and Yes end the program.
key Escape
expect_window '^Exit Application$' >/dev/null
key Return
for _ in $(seq 50); do kill -0 "$rankery_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$rankery_pid" 2>/dev/null && fail "rankery is still running after Escape and Yes"
wait "$rankery_pid" || fail "rankery ended with status $?"
rankery_pid=""
if grep -v -e '^$' "$work/stderr" | grep -q .; then
    fail "rankery wrote to standard error"
fi

# What the evening left in the database file.
q() { sqlite3 "$db" "$1"; }
expect() { # what, expected, actual
    [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
}
expect "integrity" "ok" "$(q 'PRAGMA integrity_check')"
expect "rounds" "1|General Knowledge
2|Music
3|Sport
4|Pub's Picture Round" "$(q 'SELECT RoundNumber, RoundName FROM Rounds ORDER BY RoundNumber')"
expect "teams" "12" "$(q 'SELECT COUNT(*) FROM Teams')"
for team in "${teams[@]}"; do
    expect "team $team" "1" "$(q "SELECT COUNT(*) FROM Teams WHERE TeamName = '$team'")"
done
expect "results" "24" "$(q 'SELECT COUNT(*) FROM Results')"
expect "one result per team and round" "24" \
    "$(q 'SELECT COUNT(DISTINCT RoundID || TeamID) FROM Results')"
expect "round 1 scores" "186" "$(q "SELECT SUM(Score) FROM Results JOIN Rounds USING (RoundID) WHERE RoundNumber = 1")"
expect "round 2 scores" "62" "$(q "SELECT SUM(Score) FROM Results JOIN Rounds USING (RoundID) WHERE RoundNumber = 2")"
expect "Jokers" "Quiz Team Aguilera|1|13
The Mighty Ducks|2|1" "$(q "SELECT TeamName, RoundNumber, Score FROM Results JOIN Rounds USING (RoundID) JOIN Teams USING (TeamID) WHERE Joker = 1 ORDER BY RoundNumber")"
expect "no other Joker values" "0" "$(q 'SELECT COUNT(*) FROM Results WHERE Joker NOT IN (0, 1)')"
echo "The evening went through: 4 rounds, 12 teams, 24 scores, 2 Jokers; screenshots in $artifacts"
