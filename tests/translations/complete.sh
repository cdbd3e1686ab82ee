#!/bin/sh
# Fails when a text the code passes through tr() is missing from a
# translation, when a translation is unfinished, or when it keeps a text the
# code no longer has.
#   complete.sh <lupdate> <source tree> <file.ts>...
set -eu
lupdate="$1"
tree="$2"
shift 2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
    name="$(basename "$ts")"
    cp "$ts" "$work/$name"
    # lupdate adds what it finds as unfinished and marks what it no longer
    # finds as vanished.
    (cd "$tree" && "$lupdate" -silent -locations none -I . -extensions cpp,h \
        support data render live ui app -ts "$work/$name") >"$work/lupdate.log" 2>&1 || {
        cat "$work/lupdate.log" >&2
        exit 1
    }
    if grep -q 'type="unfinished"\|type="vanished"\|type="obsolete"' "$work/$name"; then
        echo "$name: texts to translate or to drop:" >&2
        grep -B3 'type="unfinished"\|type="vanished"\|type="obsolete"' "$work/$name" \
            | grep '<source>\|<name>' >&2
        status=1
    fi
    if ! grep -q '<message' "$work/$name"; then
        echo "$name: holds no text" >&2
        status=1
    fi
done
exit $status
