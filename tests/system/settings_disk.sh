#!/usr/bin/env bash
# The real program with its folder on a full disk: saving the settings window
# says that the settings were not saved, keeps the window open and leaves
# Rankery.INI byte for byte as it was. Needs root for the small tmpfs; skips
# (status 77) where the mount is refused.
#   settings_disk.sh PROGRAM_FOLDER
set -euo pipefail
source_program="$1"
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
start_work settings-disk
mkdir -p "$work/program"
# Room for the program folder (over 4 MB) with some to spare; the test fills the rest.
if ! mount -t tmpfs -o size=16m,mode=0755 tmpfs "$work/program" 2>"$work/mount"; then
    echo "SKIPPED: a tmpfs could not be mounted: $(cat "$work/mount")"
    exit 77
fi
unmount() { cleanup_program_disk; cleanup; }
cleanup_program_disk() {
    [ -n "$rankery_pid" ] && kill -9 "$rankery_pid" 2>/dev/null || true
    rankery_pid=""
    umount -l "$work/program" 2>/dev/null || true
}
trap unmount EXIT
cp -a "$source_program/." "$work/program/"
sqlite3 "$work/program/Rankery.MDB" "DELETE FROM Results; DELETE FROM Rounds; DELETE FROM Teams;"
printf '[Application]\r\nFooter=250\r\nFontName=Liberation Serif\r\n' > "$work/program/Rankery.INI"
cp "$work/program/Rankery.INI" "$work/before.ini"

start_display 1280x1024 || { echo "FAILED: Xvfb did not start"; exit 1; }
start_program
main="$(wait_window '^Rankery - \[')" || { echo "FAILED: no main window"; cat "$work/stderr"; exit 1; }
sleep 0.5
# Now the disk fills up: not one more block fits.
dd if=/dev/zero of="$work/program/.filler" bs=4k 2>/dev/null || true

# The Configuration button (left 0, top 5400 twips), then Enter saves.
xdotool mousemove --window "$main" 60 385 click 1
wait_window '^Settings$' >/dev/null || { echo "FAILED: the settings window did not open"; exit 1; }
sleep 0.5
xdotool key Return
failures=0
if wait_window '^Rankery Error$' >/dev/null; then
    echo "ok: the save says it failed"
else
    echo "FAILED: no message after the failed save"; failures=$((failures + 1))
fi
xdotool key Return; sleep 0.5
if xdotool search --onlyvisible --name '^Settings$' >/dev/null 2>&1; then
    echo "ok: the settings window stays open"
else
    echo "FAILED: the settings window closed as if saved"; failures=$((failures + 1))
fi
if cmp -s "$work/before.ini" "$work/program/Rankery.INI"; then
    echo "ok: Rankery.INI is byte for byte as it was"
else
    echo "FAILED: Rankery.INI changed:"; od -c "$work/program/Rankery.INI" | head; failures=$((failures + 1))
fi
leftovers="$(find "$work/program" -maxdepth 1 -name '*.INI.*' -o -maxdepth 1 -name '.*.INI*' | head)"
if [ -z "$leftovers" ]; then
    echo "ok: no temporary file left behind"
else
    echo "FAILED: left behind: $leftovers"; failures=$((failures + 1))
fi
alive || { echo "FAILED: the program ended"; failures=$((failures + 1)); }
exit "$failures"
