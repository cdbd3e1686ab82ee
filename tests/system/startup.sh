#!/usr/bin/env bash
# Start-up of the real program, seen from outside: the splash held two
# seconds before the main window (watched through X map events), one program
# per program folder, and where the data goes for each kind of program folder.
#   startup.sh PROGRAM_FOLDER [STARTUP_WATCH EMPTY_WINDOW]
set -euo pipefail
source_program="$1"
watch="${2:-}"
empty="${3:-}"
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
start_work startup
chmod 755 "$work"
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# 1. The splash, then the main window, from outside the process.
if [ -x "$watch" ] && [ -x "$empty" ]; then
    if out="$("$watch" --runs 1 --check "$source_program" "$empty" 2>&1)"; then
        pass "the splash maps first and holds at least 2 s: $(grep 'Splash held' <<<"$out" | tr -s ' ')"
    else
        fail "the splash and the main window from outside"; sed 's/^/  /' <<<"$out" >&2
    fi
else
    echo "skipped: the start-up watcher is built only with the benchmarks"
fi

# 2. One program per program folder, with two real processes: a second start
# brings the first one's main window forward and ends with 0.
cp -a "$source_program" "$work/program"
start_private_display 1280x1024 || fail "Xvfb did not start"
start_program
if main="$(wait_window '^Rankery - \[')"; then
    # Nothing has been printed, so CUPS (and gnutls, krb5 behind it) is not loaded.
    if grep -q -e '/libcups\.so' "/proc/$rankery_pid/maps"; then
        fail "libcups is loaded before anything is printed"
    else
        pass "the main window is up and libcups is not loaded"
    fi
    sleep 0.5
    # The keyboard elsewhere first: on the root window.
    xdotool windowfocus --sync "$(xwininfo -root | awk '/Window id:/ {print $4}')" 2>/dev/null || true
    before="$(xdotool getwindowfocus 2>/dev/null || true)"
    status=0
    (cd "$work/program" && timeout 20 ./rankery 2>"$work/second" >/dev/null) || status=$?
    focused=""
    for _ in $(seq 20); do
        focused="$(xdotool getwindowfocus 2>/dev/null || true)"
        [ "$focused" = "$main" ] && break
        sleep 0.1
    done
    windows="$(xdotool search --onlyvisible --name '^Rankery' 2>/dev/null | wc -l)"
    if [ "$status" -eq 0 ] && [ "$before" != "$main" ] && [ "$focused" = "$main" ] && [ "$windows" -eq 1 ] \
        && grep -q "^Rankery: Rankery is already running in $work/program/: its window is in front\$" "$work/second"; then
        pass "a second start on the same folder ends with 0 and the first's main window has the focus"
    else
        fail "a second start: status $status, focus $before then $focused (main window $main), $windows window(s), said: $(cat "$work/second")"
    fi
    # A first program that does not answer: the second says so in a box and ends with 1.
    first_pid="$rankery_pid"
    kill -STOP "$first_pid"
    rankery_pid=""
    expect_error_box "$work/program"
    kill -CONT "$first_pid"
    rankery_pid="$first_pid"
    if [ "$refused_status" = 1 ] && grep -q "^Rankery: Rankery is already running in $work/program/, but it did not answer within 2 seconds" "$work/stderr"; then
        pass "a first program that does not answer: a box, then status 1"
    else
        fail "a first program that does not answer: $refused_status, said: $(cat "$work/stderr")"
    fi
    # The system frees the lock of a killed program.
    kill -9 "$rankery_pid"; wait "$rankery_pid" 2>/dev/null || true; rankery_pid=""
    start_program
    if wait_window '^Rankery - \[' >/dev/null; then
        pass "after the first program was killed, the next start opens its window"
    else
        fail "no start after the first program was killed: $(cat "$work/stderr")"
    fi
    kill -9 "$rankery_pid"; wait "$rankery_pid" 2>/dev/null || true; rankery_pid=""
else
    fail "the first program showed no main window: $(cat "$work/stderr")"
fi

# 3. Where the data goes, for the real program run as the ordinary user
# nobody (root could write any folder) on the offscreen platform.
# run_as_nobody FOLDER HOME [XDG_DATA_HOME]: starts rankery, waits until it
# has opened its database (its lock and database are in place) or ended, and
# stops it. Sets ran_status: "running" or the exit status.
nobody_environment() { # HOME [XDG_DATA_HOME]: the environment of nobody's programs
    environment=(env -i PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$work/runtime-nobody")
    if [ -n "$1" ]; then environment+=(HOME="$1"); fi
    if [ -n "${2:-}" ]; then environment+=(XDG_DATA_HOME="$2"); fi
}
run_as_nobody() {
    local folder="$1" pid
    nobody_environment "$2" "${3:-}"
    (cd "$folder" && exec setpriv --reuid=nobody --regid=nogroup --clear-groups \
        "${environment[@]}" QT_QPA_PLATFORM=offscreen ./rankery 2>"$work/said" >/dev/null) &
    pid=$!
    ran_status=running
    for _ in $(seq 30); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid"; wait "$pid" 2>/dev/null || true
    else
        ran_status=0; wait "$pid" || ran_status=$?
    fi
}
# refused_as_nobody FOLDER HOME: the same on the display, where a start-up
# failure must show its box; sets ran_status as expect_error_box does and
# copies what was said to $work/said.
cp "$XAUTHORITY" "$work/Xauthority-nobody"; chown nobody "$work/Xauthority-nobody"
refused_as_nobody() {
    nobody_environment "$2"
    expect_error_box "$1" setpriv --reuid=nobody --regid=nogroup --clear-groups "${environment[@]}" \
        DISPLAY="$DISPLAY" XAUTHORITY="$work/Xauthority-nobody"
    ran_status="$refused_status"
    cp "$work/stderr" "$work/said"
}
fresh() { # a root-owned copy of the program folder (nobody cannot write it) and a home for nobody
    rm -rf "$work/own" "$work/home" "$work/xdg" "$work/installed"
    cp -a "$source_program" "$work/own"; chown -R root:root "$work/own"; chmod 755 "$work/own"
    rm -f "$work/own/Rankery.lock"
    mkdir -p "$work/home"; chown nobody:nogroup "$work/home"
}
installed() { # fresh, and a root-owned installed copy: the program alone, its windows in
    # ../libexec/rankery, its files in ../share/rankery
    fresh
    mkdir -p "$work/installed/bin" "$work/installed/libexec/rankery" "$work/installed/share/rankery"
    cp "$source_program/rankery" "$work/installed/bin/"
    cp "$source_program/rankery-windows.so" "$source_program/rankery-commands.so" \
        "$source_program/rankery-printing.so" \
        "$work/installed/libexec/rankery/"
    cp "$source_program/Rankery.MDB" "$source_program/JOKER.BMP" "$source_program/Rankery.PDF" \
        "$work/installed/share/rankery/"
    chmod -R a+rX "$work/installed"
}
data="$work/home/.local/share/Rankery"
mkdir -m 700 "$work/runtime-nobody"; chown nobody:nogroup "$work/runtime-nobody"

installed
run_as_nobody "$work/installed/bin" "$work/home"
if [ "$ran_status" = running ] && [ "$(sqlite3 "$data/Rankery.MDB" 'SELECT COUNT(*) FROM Teams' 2>&1)" = 0 ] \
    && cmp -s "$data/JOKER.BMP" "$source_program/JOKER.BMP" && [ -e "$data/Rankery.lock" ] \
    && [ ! -e "$work/installed/bin/Rankery.lock" ] && [ "$(stat -c %U "$data/Rankery.MDB")" = nobody ]; then
    pass "an installed copy, XDG_DATA_HOME unset: the data starts in ~/.local/share/Rankery/"
else
    fail "an installed copy: status $ran_status, said: $(cat "$work/said")"; ls -la "$data" >&2 || true
fi

installed
mkdir -p "$work/xdg"; chown nobody:nogroup "$work/xdg"
run_as_nobody "$work/installed/bin" "$work/home" "$work/xdg"
if [ "$ran_status" = running ] && [ -f "$work/xdg/Rankery/Rankery.MDB" ] && [ ! -e "$data" ]; then
    pass "an installed copy with XDG_DATA_HOME: the data starts in \$XDG_DATA_HOME/Rankery/"
else
    fail "XDG_DATA_HOME: status $ran_status, said: $(cat "$work/said")"
fi

fresh
chown -R nobody:nogroup "$work/own"
run_as_nobody "$work/own" "$work/home"
if [ "$ran_status" = running ] && [ -e "$work/own/Rankery.lock" ] && [ ! -e "$work/home/.local" ]; then
    pass "a writable program folder stays the program folder"
else
    fail "a writable program folder: status $ran_status, said: $(cat "$work/said")"
fi

# A read-only folder holding a database, with another quiz in the user's
# folder: neither the windows nor the command line use that other quiz.
refusal="Rankery: Rankery.MDB in $work/own cannot be written. Copy the folder to a place you can write, such as $work/home, and start Rankery from there."
fresh
mkdir -p "$data"; cp "$source_program/Rankery.MDB" "$data/"
sqlite3 "$data/Rankery.MDB" "INSERT INTO Teams VALUES ('T1', 'Another quiz')"
chown -R nobody:nogroup "$work/home"
before="$(sha256sum < "$data/Rankery.MDB")"
refused_as_nobody "$work/own" "$work/home"
if [ "$ran_status" = 1 ] && [ "$(head -n 1 "$work/said")" = "$refusal" ] && [ ! -e "$data/Rankery.lock" ]; then
    pass "a read-only folder with a database: a box, then status 1: $(head -n 1 "$work/said")"
else
    fail "a read-only folder with a database: $ran_status, said: $(cat "$work/said")"
fi
nobody_environment "$work/home"
status=0
(cd "$work/own" && setpriv --reuid=nobody --regid=nogroup --clear-groups "${environment[@]}" \
    ./rankery --export-csv "$work/home/quiz.csv" 2>"$work/said" >/dev/null) || status=$?
if [ "$status" = 1 ] && [ "$(cat "$work/said")" = "$refusal" ] && [ ! -e "$work/home/quiz.csv" ] \
    && [ "$(sha256sum < "$data/Rankery.MDB")" = "$before" ]; then
    pass "the same for --export-csv: status 1, no file, the other quiz untouched"
else
    fail "--export-csv on a read-only folder with a database: status $status, said: $(cat "$work/said")"
fi

installed
mkdir -p "$data"; printf 'not a database at all\n' > "$data/Rankery.MDB"; chown -R nobody:nogroup "$work/home"
refused_as_nobody "$work/installed/bin" "$work/home"
if [ "$ran_status" = 1 ] && grep -q "^Rankery: .*$data/Rankery.MDB" "$work/said" \
    && [ "$(cat "$data/Rankery.MDB")" = "not a database at all" ]; then
    pass "a foreign Rankery.MDB in the data folder: left alone, a box, $(grep '^Rankery: ' "$work/said")"
else
    fail "a foreign Rankery.MDB: status $ran_status, said: $(cat "$work/said")"
fi

installed
chown root:root "$work/home"
refused_as_nobody "$work/installed/bin" "$work/home"
if [ "$ran_status" = 1 ] && grep -q "^Rankery: cannot use program folder $data/: " "$work/said"; then
    pass "a data folder that cannot be made: a box, $(grep '^Rankery: ' "$work/said")"
else
    fail "a data folder that cannot be made: status $ran_status, said: $(cat "$work/said")"
fi

installed
refused_as_nobody "$work/installed/bin" ""
if [ "$ran_status" = 1 ] && grep -q "^Rankery: HOME is not set" "$work/said" && [ ! -e /.local/share/Rankery ]; then
    pass "HOME unset: a box, nothing made at the root: $(grep '^Rankery: ' "$work/said")"
else
    fail "HOME unset: status $ran_status, said: $(cat "$work/said")"
fi

# 4. A value out of range in Rankery.INI: the program starts on the nearest
# allowed value, says which it used, and leaves the file byte for byte.
while read -r key found used; do
    rm -rf "$work/program"; cp -a "$source_program" "$work/program"
    printf '[Application]\r\nFontName=Tahoma\r\n%s=%s\r\n; kept as it is\r\n' "$key" "$found" \
        > "$work/program/Rankery.INI"
    cp "$work/program/Rankery.INI" "$work/ini-before"
    start_program "$work/said"
    box=""
    if wait_window '^Rankery - \[' >/dev/null; then box="$(wait_window '^Rankery$' || true)"; fi
    if [ -n "$box" ] && grep -qx "Rankery: Rankery.INI: $key: $found found, $used used" "$work/said" \
        && cmp -s "$work/ini-before" "$work/program/Rankery.INI"; then
        pass "$key=$found: the program starts with $used, says so in a box, the file unchanged"
    else
        fail "$key=$found: box '$box', said: $(cat "$work/said")"
    fi
    kill -9 "$rankery_pid"; wait "$rankery_pid" 2>/dev/null || true; rankery_pid=""
done <<'VALUES'
CellPadX -10 0
LeftMargin -200 0
Footer -1 0
FontSize 4 6
LabelWidth 0 1
LivePort 99999 65535
Ranking olympic dense
VALUES

[ "$failures" -eq 0 ] || { echo "$failures start-up check(s) failed" >&2; exit 1; }
echo "every start-up check passed"
