#!/usr/bin/env bash
# Every team's full name and total read back from the board of the real
# program under Xvfb: 16, 40 and 100 teams with long names and totals past
# 100, on a 4:3 and a 16:9 screen. The board is revealed 3, 2, 1 and paged
# through; each page is thresholded to black and white and read with
# tesseract. The test fails if any name or total cannot be read.
#   board.sh PROGRAM_FOLDER ARTIFACT_FOLDER
set -euo pipefail

source_program="$1"
artifacts="$2"
mkdir -p "$artifacts"
rm -f "$artifacts"/*.png "$artifacts"/*.txt

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
start_work board

fail() { echo "FAILED: $*" >&2; exit 1; }
command -v tesseract >/dev/null || fail "tesseract is not installed"

# Teams with long names (about 30 characters) and six rounds of 20 to 49
# points: totals of 120 to 294, doubled where a Joker is played.
adjectives=(Mighty Quizzical Fabulous Tremendous Gallant Peculiar Notorious Splendid Wandering Humble)
nouns=(Mockingbirds Challengers Aguileras Newtonians Quizerables Hammerheads Pelicans Trivialists Ducklings Professors)
make_quiz() { # database, teams
    {
        echo "BEGIN; DELETE FROM Results; DELETE FROM Rounds; DELETE FROM Teams;"
        for r in $(seq 6); do echo "INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) VALUES ('R$r', 'Round $r', $r, 50);"; done
        for t in $(seq 0 $(($2 - 1))); do
            echo "INSERT INTO Teams VALUES ('T$t', 'The ${adjectives[$((t % 10))]} ${nouns[$((t / 10))]} of Leeds');"
            for r in $(seq 6); do
                echo "INSERT INTO Results VALUES ('X$t-$r', 'R$r', 'T$t', $(( (t * 37 + r * 11) % 30 + 20 )), $(( (t + r) % 9 == 0 )));"
            done
        done
        echo "COMMIT;"
    } | sqlite3 -bail "$1"
}

# What the board must show: each team's name and total, one a line.
expected() {
    sqlite3 -separator '|' "$1" "SELECT TeamName, SUM(CASE WHEN Joker = 1 THEN 2 * Score ELSE Score END)
        FROM Teams JOIN Results USING (TeamID) GROUP BY TeamID ORDER BY TeamName"
}

# Reads one screenshot. The cells carry light text on dark colours, except
# the first place's dark text on bright green: that row is inverted first
# (its green, closed over the letters, is the mask), so every text is dark
# on light once thresholded. Read at two thresholds: a name or total counts
# as read when either pass reads it.
read_page() { # png, text file
    local plain="${1%.png}-bw.png" pass
    for pass in "60 6" "75 6"; do # threshold and page layout
        set -- "$1" "$2" $pass
        convert "$1" \( +clone -fuzz 15% -fill white -opaque '#00ff00' -fill black +opaque white \
            -morphology Close Disk:12 \) \( -clone 0 -negate \) -swap 1,2 -composite \
            -colorspace gray -threshold "$3%" -negate "$plain"
        OMP_THREAD_LIMIT=1 tesseract "$plain" stdout --psm "$4" 2>/dev/null >>"$2"
    done
    rm -f "$plain"
}

check_run() { # name, database, text file
    local missing=0 name total
    # One line a board row; blanks squeezed.
    tr -s ' \t' '  ' <"$3" >"$3.flat"
    while IFS='|' read -r name total; do
        # The name, then its total within a few characters (the Joker picture
        # may read as a stray mark between them).
        if ! grep -qE -- "$name.{0,6}\\b$total\\b" "$3.flat"; then
            echo "  not read: '$name' with $total" >&2
            missing=$((missing + 1))
        fi
    done < <(expected "$2")
    [ "$missing" -eq 0 ] || fail "$1: $missing teams could not be read (see $3)"
}

for size in 1024x768 1920x1080; do
    start_display "$size" || fail "Xvfb did not start at $size"
    for teams in 16 40 100; do
        run="$size-$teams"
        rm -rf "$work/program"
        cp -a "$source_program" "$work/program"
        make_quiz "$work/program/Rankery.MDB" "$teams"
        start_program
        wait_window '^Rankery - \[' >/dev/null || fail "$run: no main window"
        sleep 0.5
        xdotool key F8
        sleep 1.5
        xdotool key 3; sleep 0.2; xdotool key 2; sleep 0.2; xdotool key 1; sleep 0.5
        # Every page: Page Down until the board stays as it was.
        previous=""
        for page in $(seq 10); do
            shot="$artifacts/$run-page$page.png"
            import -display "$display" -window root "$shot"
            sum="$(convert "$shot" rgb:- | md5sum)"
            if [ "$sum" = "$previous" ]; then rm -f "$shot"; break; fi
            previous="$sum"
            read_page "$shot" "$artifacts/$run.txt"
            xdotool key Next
            sleep 0.4
        done
        alive || fail "$run: rankery ended"
        kill "$rankery_pid"; wait "$rankery_pid" 2>/dev/null || true; rankery_pid=""
        check_run "$run" "$work/program/Rankery.MDB" "$artifacts/$run.txt"
        echo "$run: every name and total read from $((page - 1)) page(s)"
    done
    kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null || true; xvfb_pid=""
done
