#!/usr/bin/env bash
# The season on the board of the real program under Xvfb: six evenings of 40
# teams (five archived with `rankery --new-evening`, one tonight) opened with
# F9, shown with F8, revealed 3, 2, 1 and paged through; each page read with
# tesseract. Every team's name and season total, worked out from the six
# files with the sqlite3 client, must be read back.
#   season_board.sh PROGRAM_FOLDER ARTIFACT_FOLDER
set -euo pipefail

source_program="$1"
artifacts="$2"
mkdir -p "$artifacts"
rm -f "$artifacts"/*.png "$artifacts"/*.txt

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
start_work season-board

fail() { echo "FAILED: $*" >&2; exit 1; }
command -v tesseract >/dev/null || fail "tesseract is not installed"

adjectives=(Mighty Quizzical Fabulous Tremendous Gallant Peculiar Notorious Splendid Wandering Humble)
nouns=(Mockingbirds Challengers Aguileras Newtonians Quizerables)
teams=40
evening() { # database, evening number 1..6 (its date is 7 days after the last)
    local day
    day=$(date -d "2026-11-06 + $((7 * ($2 - 1))) days" +%Y%m%d)
    {
        echo "BEGIN; DELETE FROM Results; DELETE FROM Rounds; DELETE FROM Teams;"
        for r in $(seq 6); do echo "INSERT INTO Rounds VALUES ('R$r', 'Round $r', $r, 50, 0);"; done
        for t in $(seq 0 $((teams - 1))); do
            echo "INSERT INTO Teams VALUES ('T$t', 'The ${adjectives[$((t % 10))]} ${nouns[$((t / 10))]}');"
            for r in $(seq 6); do
                echo "INSERT INTO Results VALUES ('${day}193000$(printf '%012d' $((t * 10 + r)))', 'R$r', 'T$t', $(( (t * 37 + r * 11 + $2 * 13) % 30 + 10 )), $(( (t + r + $2) % 9 == 0 )));"
            done
        done
        echo "COMMIT;"
    } | sqlite3 -bail "$1"
}

rm -rf "$work/program"
cp -a "$source_program" "$work/program"
for e in $(seq 6); do
    evening "$work/program/Rankery.MDB" "$e"
    [ "$e" -lt 6 ] && (cd "$work/program" && ./rankery --new-evening >/dev/null)
done
[ "$(ls "$work/program/Evenings" | wc -l)" -eq 5 ] || fail "five evenings were not archived"

# What the board must show: each team's name and season total, one a line.
expected() {
    for file in "$work/program/Evenings/"*.MDB "$work/program/Rankery.MDB"; do
        sqlite3 -readonly -separator '|' "$file" "SELECT TeamName, SUM(CASE WHEN Joker = 1 THEN
            2 * Score ELSE Score END) FROM Teams JOIN Results USING (TeamID) GROUP BY TeamID"
    done | awk -F'|' '{ total[$1] += $2 } END { for (name in total) print name "|" total[name] }' | sort
}

# As the evening's board test reads a page: the bright first place made dark
# on light like the rest, two thresholds, either pass counts.
read_page() { # png, text file
    local plain="${1%.png}-bw.png" pass
    for pass in "60 6" "75 6"; do
        set -- "$1" "$2" $pass
        convert "$1" \( +clone -fuzz 15% -fill white -opaque '#00ff00' -fill black +opaque white \
            -morphology Close Disk:12 \) \( -clone 0 -negate \) -swap 1,2 -composite \
            -colorspace gray -threshold "$3%" -negate "$plain"
        OMP_THREAD_LIMIT=1 tesseract "$plain" stdout --psm "$4" 2>/dev/null >>"$2"
    done
    rm -f "$plain"
}

start_display 1920x1080 || fail "Xvfb did not start"
start_program
main="$(wait_window '^Rankery - \[')" || fail "no main window"
sleep 0.5
xdotool windowfocus --sync "$main" key F9
season="$(wait_window '^Season$')" || fail "F9 opened no Season window"
sleep 0.5
xdotool windowfocus --sync "$season" key F8
sleep 1.5
xdotool key 3; sleep 0.2; xdotool key 2; sleep 0.2; xdotool key 1; sleep 0.5
import -display "$display" -window root "$artifacts/heading.png"
convert "$artifacts/heading.png" -crop 1920x80+0+0 -colorspace gray -threshold 60% -negate \
    "$artifacts/heading-bw.png"
heading="$(OMP_THREAD_LIMIT=1 tesseract "$artifacts/heading-bw.png" stdout --psm 7 2>/dev/null)"
[[ "$heading" == *"Rankery Season"* ]] || fail "the heading reads '$heading'"

previous=""
for page in $(seq 10); do
    shot="$artifacts/page$page.png"
    import -display "$display" -window root "$shot"
    sum="$(convert "$shot" rgb:- | md5sum)"
    if [ "$sum" = "$previous" ]; then rm -f "$shot"; break; fi
    previous="$sum"
    read_page "$shot" "$artifacts/season.txt"
    xdotool key Next
    sleep 0.4
done
alive || fail "rankery ended"
kill "$rankery_pid"; wait "$rankery_pid" 2>/dev/null || true; rankery_pid=""

missing=0
tr -s ' \t' '  ' <"$artifacts/season.txt" >"$artifacts/season.flat"
while IFS='|' read -r name total; do
    if ! grep -qE -- "$name.{0,6}\\b$total\\b" "$artifacts/season.flat"; then
        echo "  not read: '$name' with $total" >&2
        missing=$((missing + 1))
    fi
done < <(expected)
[ "$(expected | wc -l)" -eq "$teams" ] || fail "the files hold $(expected | wc -l) teams"
[ "$missing" -eq 0 ] || fail "$missing teams could not be read (see $artifacts)"
echo "ok: every team's season total read from $((page - 1)) page(s), under '$heading'"
