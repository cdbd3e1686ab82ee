# What the scripts that run the real program under Xvfb share: a work folder
# and a display of their own, the program started there, its windows waited
# for, and everything stopped and removed on exit.
#   . "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# A fresh work folder /tmp/rankery-NAME-XXXXXX and a display number; both,
# Xvfb, the program and a browser the script started (chromium_pid) go when
# the script exits.
start_work() {
    work="$(mktemp -d "/tmp/rankery-$1-XXXXXX")"
    display=":$((90 + RANDOM % 900))"
    xvfb_pid=""
    rankery_pid=""
    chromium_pid=""
    trap cleanup EXIT
}
cleanup() {
    if [ -n "$chromium_pid" ]; then
        kill "$chromium_pid" 2>/dev/null || true
        wait "$chromium_pid" 2>/dev/null || true
    fi
    [ -n "$rankery_pid" ] && kill -9 "$rankery_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}

# Starts headless Chromium for the script (stopped by cleanup) and sets
# devtools to its DevTools port line; false when it did not start.
start_chromium() {
    local sandbox=()
    [ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
    chromium --headless=new "${sandbox[@]}" --disable-gpu --disable-background-networking \
        --disable-component-update --disable-sync --no-first-run --user-data-dir="$work/chrome" \
        --remote-debugging-address=127.0.0.1 --remote-debugging-port=0 about:blank \
        >"$work/chromium.log" 2>&1 &
    chromium_pid=$!
    for _ in $(seq 100); do [ -s "$work/chrome/DevToolsActivePort" ] && break; sleep 0.1; done
    devtools="$(head -n 1 "$work/chrome/DevToolsActivePort" 2>/dev/null)"
}

# A TCP port on loopback that nothing listens on.
free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# Waits up to TRIES tenths of a second for the display number Xvfb writes to
# FILE (-displayfd), then points DISPLAY and a private runtime folder at that
# display and leaves the offscreen platform. False when no number came.
use_display_from() {
    local file="$1" tries="$2" number=""
    for _ in $(seq "$tries"); do
        number="$(head -n 1 "$file" 2>/dev/null || true)"
        [ -n "$number" ] && break
        sleep 0.1
    done
    [ -n "$number" ] || return 1
    display=":$number"
    export DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM
}

# Starts Xvfb with a screen of SIZE (1280x1024) and waits until it answers;
# extra arguments go to Xvfb. Xvfb picks a free display number itself
# (-displayfd), so two tests never share a display. The program started
# afterwards uses it, not the offscreen platform. False when the display
# never answers. May be called again after the last display was stopped.
start_display() {
    local size="$1"
    shift
    : >"$work/display-number"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" \
        3>"$work/display-number" >/dev/null 2>&1 &
    xvfb_pid=$!
    use_display_from "$work/display-number" 50 || return 1
    for _ in $(seq 50); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# The same on a display number Xvfb picks itself (-displayfd), so that no
# other test's server can be on it, open only to holders of a fresh cookie in
# $work/Xauthority (exported as XAUTHORITY; give another user a copy).
start_private_display() {
    local size="$1"
    shift
    export XAUTHORITY="$work/Xauthority"
    : >"$XAUTHORITY"
    echo "ffff 0000  0000  0012 $(printf MIT-MAGIC-COOKIE-1 | od -An -tx1 | tr -d ' \n') 0010 $(mcookie)" \
        | xauth -q -f "$XAUTHORITY" nmerge -
    Xvfb -displayfd 3 -auth "$XAUTHORITY" -screen 0 "${size}x24" -nolisten tcp "$@" \
        3>"$work/displayfd" >/dev/null 2>&1 &
    xvfb_pid=$!
    use_display_from "$work/displayfd" 100 || return 1
    xdpyinfo >/dev/null 2>&1
}

# Starts the program of $work/program, its standard error to FILE
# ($work/stderr when none is given).
start_program() {
    (cd "$work/program" && exec ./rankery 2>"${1:-$work/stderr}") &
    rankery_pid=$!
}
alive() { [ -n "$rankery_pid" ] && kill -0 "$rankery_pid" 2>/dev/null; }

# Waits up to 10 s for a mapped top-level window whose name matches PATTERN
# and prints its id. False when none appears or the program ends first.
wait_window() {
    local pattern="$1" id=""
    for _ in $(seq 100); do
        id="$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        [ -n "$rankery_pid" ] && ! alive && return 1
        sleep 0.1
    done
    return 1
}

# expect_error_box FOLDER [COMMAND...]: runs FOLDER/rankery there, after
# COMMAND when given (setpriv, env), its standard error to $work/stderr, and
# expects a start-up failure on the screen: a box titled "Rankery Error",
# answered with Enter, after which the program ends. Sets refused_status to
# its exit status, or to "no box" or "running after the box".
expect_error_box() {
    local folder="$1" box
    shift
    (cd "$folder" && exec "$@" ./rankery 2>"$work/stderr" >/dev/null) &
    rankery_pid=$!
    refused_status="no box"
    if box="$(wait_window '^Rankery Error$')"; then
        xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
        refused_status="running after the box"
        for _ in $(seq 50); do alive || break; sleep 0.1; done
        if ! alive; then
            refused_status=0
            wait "$rankery_pid" || refused_status=$?
            rankery_pid=""
        fi
    fi
    if [ -n "$rankery_pid" ]; then
        kill -9 "$rankery_pid" 2>/dev/null || true
        wait "$rankery_pid" 2>/dev/null || true
        rankery_pid=""
    fi
}
