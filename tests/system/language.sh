#!/usr/bin/env bash
# The real program under Xvfb in German and in the C locale: the Result
# Entry window's title read by xdotool, a score saved as usual, and the
# board's heading read by OCR. In German both are German; under LANG=C the
# program is the English one.
#   language.sh PROGRAM_FOLDER ARTIFACT_FOLDER
set -euo pipefail

source_program="$1"
artifacts="$2"
mkdir -p "$artifacts"
rm -f "$artifacts"/*.png "$artifacts"/*.txt

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
start_work language

fail() { echo "FAILED: $*" >&2; [ -f "$work/stderr" ] && sed 's/^/rankery: /' "$work/stderr" >&2; exit 1; }
command -v tesseract >/dev/null || fail "tesseract is not installed"
tesseract --list-langs 2>/dev/null | grep -qx deu || fail "tesseract has no German (tesseract-ocr-deu)"
locale -a | grep -qix 'de_DE.utf8' || fail "the de_DE.UTF-8 locale is not generated (./setup.sh test)"

key() { xdotool key --delay 60 "$@"; sleep 0.3; }
focused_name() { xdotool getwindowfocus getwindowname 2>/dev/null || true; }
wait_focus() {
    for _ in $(seq 100); do
        [[ "$(focused_name)" =~ $1 ]] && return 0
        sleep 0.05
    done
    return 1
}

# One language: LANG, the Result Entry title, the OCR language and a word
# of the board's heading.
run() {
    local lang="$1" title="$2" ocr="$3" heading="$4" db
    rm -rf "$work/program"
    cp -a "$source_program" "$work/program"
    db="$work/program/Rankery.MDB"
    sqlite3 "$db" "DELETE FROM Results; DELETE FROM Rounds; DELETE FROM Teams;
        INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) VALUES ('R1','Music',1,50);
        INSERT INTO Teams VALUES ('T1','Quizzly Bears');"
    (cd "$work/program" && exec env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$lang" \
        ./rankery 2>"$work/stderr") &
    rankery_pid=$!
    wait_window '^Rankery - \[' >/dev/null || fail "$lang: no main window"
    sleep 0.5

    key F6
    local entry
    entry="$(wait_window "^$title\$")" || fail "$lang: no window '$title'"
    [ "$(xdotool getwindowname "$entry")" = "$title" ] \
        || fail "$lang: the Result Entry window is '$(xdotool getwindowname "$entry")'"
    import -display "$display" -window root "$artifacts/$lang-entry.png"
    # The one team, selected: 7, Enter.
    wait_focus "^$title\$" || fail "$lang: Result Entry has not the keyboard"
    xdotool type --delay 40 7
    wait_focus '^ *$' || fail "$lang: the score dialog did not open"
    key Return
    wait_focus "^$title\$" || fail "$lang: Result Entry did not get the keyboard back"
    key Escape
    [ "$(sqlite3 "$db" "SELECT Score FROM Results WHERE TeamID='T1' AND RoundID='R1'")" = 7 ] \
        || fail "$lang: the score was not saved"

    key F8
    sleep 1.5
    import -display "$display" -window root "$artifacts/$lang-board.png"
    convert "$artifacts/$lang-board.png" -crop 100%x15%+0+0 -colorspace gray -negate \
        -threshold 50% "$artifacts/$lang-heading.png"
    OMP_THREAD_LIMIT=1 tesseract "$artifacts/$lang-heading.png" stdout -l "$ocr" --psm 6 \
        2>/dev/null >"$artifacts/$lang-heading.txt" || true
    grep -q "$heading" "$artifacts/$lang-heading.txt" \
        || fail "$lang: the board's heading reads '$(tr '\n' ' ' <"$artifacts/$lang-heading.txt")'"
    alive || fail "$lang: rankery ended"
    kill "$rankery_pid"; wait "$rankery_pid" 2>/dev/null || true; rankery_pid=""
    echo "$lang: '$title', the score saved, the board headed '$(head -n 1 "$artifacts/$lang-heading.txt")'"
}

start_display 1024x768 || fail "Xvfb did not start"
run de_DE.UTF-8 "Ergebniseingabe" deu "Ergebnisse"
run C "Result Entry" eng "Rankery Results"
