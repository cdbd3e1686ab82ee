#!/usr/bin/env bash
# The Debian package, built from a build folder with cpack, checked by the
# three validators, then installed with dpkg into a throwaway root and used
# there as an ordinary user: started through its menu entry's Exec line under
# Xvfb, a score typed in, the package removed and installed again; the user's
# data stays through all of it.
#
# The throwaway root is the machine's own system seen through an overlay in a
# private mount namespace: every change (dpkg's database, /usr, the user's
# home) goes to a tmpfs and is gone when the script ends. It needs root.
#   package.sh BUILD_FOLDER
set -euo pipefail
build="$(cd "$1" && pwd)"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: needs root for the throwaway root"
    exit 77
fi
. "$here/lib.sh"
start_work package
chmod 755 "$work"
fail() { echo "FAILED: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

# 1. The package and its validators.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack"; }
version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
deb="$work/out/rankery_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/out")"
pass "built $(basename "$deb")"
dpkg-deb -x "$deb" "$work/contents"
for file in usr/bin/rankery usr/libexec/rankery/rankery-windows.so \
            usr/libexec/rankery/rankery-commands.so usr/libexec/rankery/rankery-printing.so \
            usr/libexec/rankery/rankery-live \
            usr/share/rankery/JOKER.BMP usr/share/rankery/Rankery.PDF \
            usr/share/rankery/Rankery.MDB usr/share/applications/org.rankery.Rankery.desktop \
            usr/share/icons/hicolor/48x48/apps/org.rankery.Rankery.png \
            usr/share/icons/hicolor/128x128/apps/org.rankery.Rankery.png \
            usr/share/icons/hicolor/256x256/apps/org.rankery.Rankery.png \
            usr/share/metainfo/org.rankery.Rankery.metainfo.xml usr/share/man/man1/rankery.1.gz \
            usr/share/doc/rankery/copyright; do
    [ -f "$work/contents/$file" ] || fail "the package has no /$file"
done
[ "$(sqlite3 "$work/contents/usr/share/rankery/Rankery.MDB" \
    'SELECT (SELECT COUNT(*) FROM Rounds) + (SELECT COUNT(*) FROM Teams) + (SELECT COUNT(*) FROM Results)')" = 0 ] \
    || fail "the package's Rankery.MDB is not empty"
for size in 48 128 256; do
    [ "$(identify -format '%wx%h' "$work/contents/usr/share/icons/hicolor/${size}x${size}/apps/org.rankery.Rankery.png")" = "${size}x${size}" ] \
        || fail "the ${size} px icon has the wrong size"
done
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libqt6widgets6 libsqlite3-0 libcups2 libc6; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
pass "every file in place; Depends: $depends"
desktop-file-validate "$work/contents/usr/share/applications/org.rankery.Rankery.desktop" \
    || fail "desktop-file-validate"
appstreamcli validate --no-net "$work/contents/usr/share/metainfo/org.rankery.Rankery.metainfo.xml" \
    >"$work/appstream.log" 2>&1 || { cat "$work/appstream.log" >&2; fail "appstreamcli validate"; }
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log" >&2; fail "lintian"; }
pass "desktop-file-validate, appstreamcli validate and lintian (no errors) pass"
man -l --warnings=w "$work/contents/usr/share/man/man1/rankery.1.gz" >/dev/null 2>"$work/man.log"
[ ! -s "$work/man.log" ] || { cat "$work/man.log" >&2; fail "the manual page has warnings"; }

# 2. Installed into the throwaway root and used as an ordinary user.
cp "$deb" "$work/rankery.deb"
cp "$here/lib.sh" "$work/lib.sh"
cat >"$work/inside.sh" <<'INSIDE'
set -euo pipefail
. /tmp/pkg/lib.sh
fail() { echo "FAILED: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }
work=/tmp/pkg/run; mkdir -p -m 755 "$work"; xvfb_pid=""; rankery_pid=""
trap '[ -n "$rankery_pid" ] && kill -9 "$rankery_pid" 2>/dev/null; [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; true' EXIT
[ ! -e /usr/bin/rankery ] || fail "the throwaway root has a rankery before the install"
dpkg -i /tmp/pkg/rankery.deb >/tmp/pkg/dpkg.log 2>&1 || { cat /tmp/pkg/dpkg.log >&2; fail "dpkg -i"; }
[ "$(dpkg-query -W -f='${Status}' rankery)" = "install ok installed" ] || fail "not installed"
pass "dpkg -i: $(dpkg-query -W -f='${Package} ${Version}' rankery)"
useradd --create-home --shell /bin/sh quizhost
home=/home/quizhost
data="$home/.local/share/Rankery"
start_private_display 1280x1024 || fail "Xvfb did not start"
cp "$XAUTHORITY" "$home/.Xauthority"; chown quizhost: "$home/.Xauthority"
exec_line="$(sed -n 's/^Exec=//p' /usr/share/applications/org.rankery.Rankery.desktop | sed 's/ *%[fFuUik]//g')"
as_host() {
    setpriv --reuid=quizhost --regid=quizhost --init-groups \
        env -i PATH=/usr/bin:/bin HOME="$home" USER=quizhost DISPLAY="$DISPLAY" \
        XAUTHORITY="$home/.Xauthority" XDG_RUNTIME_DIR="$home/.runtime" "$@"
}
as_host mkdir -m 700 "$home/.runtime"
start_menu_entry() { # the Exec line, as the desktop runs it, from the user's home
    (cd "$home" && exec setpriv --reuid=quizhost --regid=quizhost --init-groups \
        env -i PATH=/usr/bin:/bin HOME="$home" USER=quizhost DISPLAY="$DISPLAY" \
        XAUTHORITY="$home/.Xauthority" XDG_RUNTIME_DIR="$home/.runtime" \
        RANKERY_LIVE_ADDRESS=127.0.0.1 sh -c "exec $exec_line" 2>>"$work/stderr") &
    rankery_pid=$!
    wait_window '^Rankery - \[' >/dev/null || { cat "$work/stderr" >&2; fail "no main window from '$exec_line'"; }
    sleep 0.5
}
stop_program() {
    kill -9 "$rankery_pid"; wait "$rankery_pid" 2>/dev/null || true; rankery_pid=""
}
key() { xdotool key --delay 60 "$@"; sleep 0.3; }

start_menu_entry
[ -f "$data/Rankery.MDB" ] && [ -f "$data/JOKER.BMP" ] || fail "no Rankery.MDB and JOKER.BMP in $data"
[ "$(stat -c %U "$data/Rankery.MDB")" = quizhost ] || fail "the database is not the user's"
cmp -s "$data/JOKER.BMP" /usr/share/rankery/JOKER.BMP || fail "JOKER.BMP is not the installed one"
pass "'$exec_line' made $data with Rankery.MDB and JOKER.BMP"
stop_program

# A round and a team, then a score typed in: F6, the digit, Enter.
as_host sqlite3 "$data/Rankery.MDB" "INSERT INTO Rounds (RoundID, RoundName, RoundNumber, MaxScore) VALUES ('R1', 'Music', 1, 0);
    INSERT INTO Teams (TeamID, TeamName) VALUES ('T1', 'The Quizzly Bears');"
start_menu_entry
key F6
wait_window '^Result Entry$' >/dev/null || fail "no Result Entry window"
sleep 0.3
xdotool type --delay 60 7; sleep 0.3
key Return
key Escape
sleep 0.5
score="$(sqlite3 "$data/Rankery.MDB" "SELECT Score FROM Results WHERE TeamID = 'T1' AND RoundID = 'R1'")"
[ "$score" = 7 ] || fail "the typed score did not land in $data/Rankery.MDB (found '$score')"
pass "a score typed in landed in ~/.local/share/Rankery/Rankery.MDB"
stop_program

# The live page, on loopback: the installed program starts its page server
# from /usr/libexec/rankery/.
port=$((20000 + RANDOM % 40000))
printf '[Application]\r\nLivePage=1\r\nLivePort=%s\r\n' "$port" | as_host tee "$data/Rankery.INI" >/dev/null
start_menu_entry
board=""
for _ in $(seq 50); do
    board="$( (exec 3<>"/dev/tcp/127.0.0.1/$port" \
        && printf 'GET /board.json HTTP/1.1\r\nHost: 127.0.0.1:%s\r\nConnection: close\r\n\r\n' "$port" >&3 \
        && cat <&3) 2>/dev/null || true)"
    [ -n "$board" ] && break
    sleep 0.1
done
case "$board" in "HTTP/1.1 200 "*'"state"'*) ;; *) fail "the installed live page answered '$board'" ;; esac
pass "the installed program serves its live page through /usr/libexec/rankery/rankery-live"
stop_program
before="$(sha256sum <"$data/Rankery.MDB")"

dpkg -r rankery >/tmp/pkg/dpkg.log 2>&1 || { cat /tmp/pkg/dpkg.log >&2; fail "dpkg -r"; }
[ ! -e /usr/bin/rankery ] && [ ! -e /usr/share/rankery ] || fail "files left after dpkg -r"
[ "$(sha256sum <"$data/Rankery.MDB")" = "$before" ] || fail "the user's database changed with the removal"
pass "dpkg -r removed the program and left the user's data as it was"

dpkg -i /tmp/pkg/rankery.deb >/tmp/pkg/dpkg.log 2>&1 || { cat /tmp/pkg/dpkg.log >&2; fail "dpkg -i again"; }
[ "$(sha256sum <"$data/Rankery.MDB")" = "$before" ] || fail "the reinstall touched the user's database"
start_menu_entry
[ "$(sqlite3 "$data/Rankery.MDB" "SELECT Score FROM Results WHERE TeamID = 'T1'")" = 7 ] \
    || fail "the score is gone after the reinstall"
stop_program
pass "installed again: the user's data untouched, the score still there"
INSIDE

unshare --mount --fork bash -c '
    set -euo pipefail
    work="$1"
    mount --make-rprivate /
    layer="$work/layer"; mkdir -p "$layer"
    mount -t tmpfs -o size=512m tmpfs "$layer"
    mkdir "$layer/upper" "$layer/work" "$layer/root"
    mount -t overlay overlay -o "lowerdir=/,upperdir=$layer/upper,workdir=$layer/work" "$layer/root"
    root="$layer/root"
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/tmp"
    mount -t tmpfs tmpfs "$root/home"
    mkdir -m 755 "$root/tmp/pkg"
    cp "$work/rankery.deb" "$work/lib.sh" "$work/inside.sh" "$root/tmp/pkg/"
    # Nothing of an earlier install of this machine may show through.
    if chroot "$root" dpkg-query -W rankery >/dev/null 2>&1; then
        chroot "$root" dpkg --purge rankery >/dev/null
    fi
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root bash /tmp/pkg/inside.sh
' throwaway "$work" || fail "inside the throwaway root"
echo "the package installs, runs from its menu entry, and keeps the user's data"
