#!/usr/bin/env bash
# The real program against broken files: each fault gives its failure, a clear
# line on standard error where the program ends, and never a crash.
#   faults.sh PROGRAM_FOLDER
set -euo pipefail
source_program="$1"
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
start_work faults
chmod 755 "$work"
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

fresh_program() { # a copy of the program folder with an empty database
    rm -rf "$work/program"
    cp -a "$source_program" "$work/program"
    sqlite3 "$work/program/Rankery.MDB" "DELETE FROM Results; DELETE FROM Rounds; DELETE FROM Teams;"
}

# Starts rankery on the display and expects the "Rankery Error" box, no
# main window, and the end once the box is answered, with status 1 and a line
# on standard error naming the file. Extra arguments go before ./rankery.
expect_refusal() {
    local what="$1" file="$2"
    shift 2
    expect_error_box "$work/program" "$@"
    if [ "$refused_status" != 1 ]; then
        fail "$what: expected the box and then status 1, got: $refused_status"
        sed 's/^/  /' "$work/stderr" >&2
    elif ! grep -q "^Rankery: .*$file" "$work/stderr"; then
        fail "$what: no line on standard error naming $file"; sed 's/^/  /' "$work/stderr" >&2
    else
        pass "$what, in a box and on standard error: $(grep "^Rankery: " "$work/stderr" | head -n 1)"
    fi
}

# Every start-up failure is shown on the display.
start_display 1280x1024 -ac || fail "Xvfb did not start"
chmod 777 "$XDG_RUNTIME_DIR"

fresh_program
head -c 65536 /dev/urandom > "$work/program/Rankery.MDB"
expect_refusal "a Rankery.MDB of random bytes" "Rankery.MDB"

fresh_program
rm "$work/program/Rankery.MDB"
expect_refusal "no Rankery.MDB" "Rankery.MDB"

fresh_program
printf '[Application]\r\nBColorA=abc\r\n' > "$work/program/Rankery.INI"
expect_refusal "BColorA=abc in Rankery.INI" "Rankery.INI"

fresh_program
printf '[Application]\nFooter=99999999999\n' > "$work/program/Rankery.INI"
expect_refusal "a footer beyond 32 bits in Rankery.INI" "Rankery.INI"


start() { # [user]: starts rankery on the display and waits for the main window
    if [ -n "${1:-}" ]; then
        (cd "$work/program" && exec setpriv --reuid="$1" --regid=nogroup --clear-groups \
            env XDG_RUNTIME_DIR="$work/runtime-$1" ./rankery 2>"$work/stderr") &
        rankery_pid=$!
    else
        start_program
    fi
    wait_window '^Rankery - \[' >/dev/null && { sleep 0.5; return 0; }
    fail "the main window did not appear"; return 1
}
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
key() { xdotool key --delay 60 "$@"; sleep 0.4; }
finish() { # Escape and Yes; the program must end cleanly
    key Escape; key Return
    for _ in $(seq 50); do alive || break; sleep 0.1; done
    if alive; then
        kill -9 "$rankery_pid"; wait "$rankery_pid" 2>/dev/null || true; rankery_pid=""
        echo "  the program was still running after Escape and Yes" >&2
        return 1
    fi
    local status=0
    wait "$rankery_pid" || status=$?
    rankery_pid=""
    return "$status"
}

# Files the evening cannot run on are refused at the start, not at the
# first save.
fresh_program
: > "$work/program/Rankery.MDB"
expect_refusal "a Rankery.MDB of zero bytes" "Rankery.MDB"
rm "$work/program/Rankery.MDB"; sqlite3 "$work/program/Rankery.MDB" "PRAGMA user_version = 1;"
expect_refusal "a Rankery.MDB without the quiz tables" "Rankery.MDB"
fresh_program
sqlite3 "$work/program/Rankery.MDB" "DROP TABLE Results;"
expect_refusal "a Rankery.MDB without the Results table" "Rankery.MDB"

# A Joker on the board without JOKER.BMP: the board stops at that picture.
fresh_program
sqlite3 "$work/program/Rankery.MDB" "INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) VALUES ('R1', 'Music', 1, 0);
    INSERT INTO Teams VALUES ('T1', 'Jokers Wild'); INSERT INTO Teams VALUES ('T2', 'Plain');
    INSERT INTO Results VALUES ('X1', 'R1', 'T1', 7, 1); INSERT INTO Results VALUES ('X2', 'R1', 'T2', 3, 0);"
rm "$work/program/JOKER.BMP"
if start; then
    key F8; sleep 1
    if alive; then key Escape; fi
    if alive && finish; then pass "a Joker without JOKER.BMP: no crash, the program ends cleanly"
    else fail "a Joker without JOKER.BMP: the program crashed or did not end cleanly"; fi
fi

# F1 without Rankery.PDF opens nothing and shows nothing.
fresh_program
rm "$work/program/Rankery.PDF"
if start; then
    key F1; sleep 0.5
    if alive && finish; then pass "F1 without Rankery.PDF: nothing opens, no crash"
    else fail "F1 without Rankery.PDF: the program crashed or did not end cleanly"; fi
fi

# A database the operator cannot write in a folder they can: no score could
# be saved, so the program refuses to start, says how to go on, and the
# database is left as it was. (A read-only folder holding a database is
# refused the same way, tests/system/startup.sh.)
fresh_program
chown nobody "$work/program"; chmod 755 "$work/program"; chmod 644 "$work/program/Rankery.MDB"
before="$(sha256sum < "$work/program/Rankery.MDB")"
expect_error_box "$work/program" setpriv --reuid=nobody --regid=nogroup --clear-groups
if [ "$refused_status" != 1 ] || ! grep -q "^Rankery: Rankery.MDB in $work/program cannot be written. Copy the folder" "$work/stderr"; then
    fail "an unwritable database: expected the box, status 1 and a line naming Rankery.MDB, got $refused_status"
    sed 's/^/  /' "$work/stderr" >&2
elif [ "$(sha256sum < "$work/program/Rankery.MDB")" != "$before" ] || [ -e "$work/program/Rankery.MDB-journal" ]; then
    fail "an unwritable database: the database changed"
else
    pass "an unwritable database: $(grep "^Rankery: " "$work/stderr" | head -n 1)"
fi

# Saving the settings into a program folder the operator cannot write: the
# settings window stays open and no file appears. A folder that cannot be
# written at the start is refused, so the folder is taken from the operator
# once the program runs.
fresh_program
chown nobody "$work/program"; chmod 755 "$work/program"; chmod 666 "$work/program/Rankery.MDB"
if start nobody; then
    chown root "$work/program"
    main="$(xdotool search --onlyvisible --name '^Rankery - \[' | head -n 1)"
    xdotool mousemove --window "$main" 53 398 click 1; sleep 1
    key Return; sleep 0.5
    if visible '^Settings$' && [ ! -e "$work/program/Rankery.INI" ]; then
        pass "settings saved into an unwritable folder: the window stays open, no file written"
        key Return # the box that says the settings were not saved
        key Escape
    else
        fail "settings saved into an unwritable folder: the window closed or a file appeared"
    fi
    if alive && finish; then :; else fail "the program did not end cleanly after the failed save"; fi
fi

if grep -q -i -e 'segmentation' -e 'abort' "$work/stderr" 2>/dev/null; then fail "a crash on standard error"; fi
[ "$failures" -eq 0 ] || { echo "$failures fault test(s) failed" >&2; exit 1; }
echo "every fault gave its failure and nothing crashed"
