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

# 2. One program per program folder, with two real processes.
cp -a "$source_program" "$work/program"
start_private_display 1280x1024 || fail "Xvfb did not start"
start_program
if wait_window '^Rankery - \[' >/dev/null; then
    # Nothing has been printed, so CUPS (and gnutls, krb5 behind it) is not loaded.
    if grep -q -e '/libcups\.so' "/proc/$rankery_pid/maps"; then
        fail "libcups is loaded before anything is printed"
    else
        pass "the main window is up and libcups is not loaded"
    fi
    status=0
    (cd "$work/program" && timeout 20 ./rankery 2>"$work/second" >/dev/null) || status=$?
    windows="$(xdotool search --onlyvisible --name '^Rankery' 2>/dev/null | wc -l)"
    if [ "$status" -eq 1 ] && grep -q "^Rankery: Rankery is already running in $work/program/\$" "$work/second" \
        && [ "$windows" -eq 1 ]; then
        pass "a second start on the same folder: $(cat "$work/second")"
    else
        fail "a second start: status $status, $windows window(s), said: $(cat "$work/second")"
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
run_as_nobody() {
    local folder="$1" home="$2" xdg="${3:-}" pid
    local -a environment=(env -i PATH=/usr/bin:/bin HOME="$home" QT_QPA_PLATFORM=offscreen
                          XDG_RUNTIME_DIR="$work/runtime-nobody")
    [ -n "$xdg" ] && environment+=(XDG_DATA_HOME="$xdg")
    (cd "$folder" && exec setpriv --reuid=nobody --regid=nogroup --clear-groups \
        "${environment[@]}" ./rankery 2>"$work/said" >/dev/null) &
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
fresh() { # a root-owned copy of the program folder (nobody cannot write it) and a home for nobody
    rm -rf "$work/own" "$work/home" "$work/xdg"
    cp -a "$source_program" "$work/own"; chown -R root:root "$work/own"; chmod 755 "$work/own"
    rm -f "$work/own/Rankery.lock"
    mkdir -p "$work/home"; chown nobody:nogroup "$work/home"
}
data="$work/home/.local/share/Rankery"
mkdir -m 700 "$work/runtime-nobody"; chown nobody:nogroup "$work/runtime-nobody"

fresh
run_as_nobody "$work/own" "$work/home"
if [ "$ran_status" = running ] && [ "$(sqlite3 "$data/Rankery.MDB" 'SELECT COUNT(*) FROM Teams' 2>&1)" = 0 ] \
    && cmp -s "$data/JOKER.BMP" "$source_program/JOKER.BMP" && [ -e "$data/Rankery.lock" ] \
    && [ ! -e "$work/own/Rankery.lock" ] && [ "$(stat -c %U "$data/Rankery.MDB")" = nobody ]; then
    pass "a read-only program folder, XDG_DATA_HOME unset: the data starts in ~/.local/share/Rankery/"
else
    fail "a read-only program folder: status $ran_status, said: $(cat "$work/said")"; ls -la "$data" >&2 || true
fi

fresh
mkdir -p "$work/xdg"; chown nobody:nogroup "$work/xdg"
run_as_nobody "$work/own" "$work/home" "$work/xdg"
if [ "$ran_status" = running ] && [ -f "$work/xdg/Rankery/Rankery.MDB" ] && [ ! -e "$data" ]; then
    pass "a read-only program folder with XDG_DATA_HOME: the data starts in \$XDG_DATA_HOME/Rankery/"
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

fresh
mkdir -p "$data"; printf 'not a database at all\n' > "$data/Rankery.MDB"; chown -R nobody:nogroup "$work/home"
run_as_nobody "$work/own" "$work/home"
if [ "$ran_status" = 1 ] && grep -q "^Rankery: .*$data/Rankery.MDB" "$work/said" \
    && [ "$(cat "$data/Rankery.MDB")" = "not a database at all" ]; then
    pass "a foreign Rankery.MDB in the data folder: left alone, $(grep '^Rankery: ' "$work/said")"
else
    fail "a foreign Rankery.MDB: status $ran_status, said: $(cat "$work/said")"
fi

fresh
chown root:root "$work/home"
run_as_nobody "$work/own" "$work/home"
if [ "$ran_status" = 1 ] && grep -q "^Rankery: cannot use program folder $data/: " "$work/said"; then
    pass "a data folder that cannot be made: $(grep '^Rankery: ' "$work/said")"
else
    fail "a data folder that cannot be made: status $ran_status, said: $(cat "$work/said")"
fi

[ "$failures" -eq 0 ] || { echo "$failures start-up check(s) failed" >&2; exit 1; }
echo "every start-up check passed"
