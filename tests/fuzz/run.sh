#!/bin/sh
# Builds the fuzz targets with clang's libFuzzer and runs each for SECONDS
# (60 unless given), starting from the seeds in corpus/<target>/. New inputs
# go to the build folder, so the committed seeds stay as they are.
set -eu

seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${RANKERY_FUZZ_BUILD:-$root/build-fuzz}
mkdir -p "$build/generated/support"

# The version header the build would generate.
sed -e 's/@RANKERY_PRODUCT_NAME@/Rankery/' -e 's/@RANKERY_LEGAL_COPYRIGHT@//' \
    -e 's/@PROJECT_VERSION_MAJOR@/0/' -e 's/@PROJECT_VERSION_MINOR@/0/' \
    -e 's/@PROJECT_VERSION_PATCH@/0/' \
    "$root/support/Version.h.in" > "$build/generated/support/Version.h"

flags="-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined"
qt=$(pkg-config --cflags --libs Qt6Core)
# The few support sources the conversion and the settings file rest on (a
# raised failure links the log, which links the rest of the layer).
sources="ColourChooser Convert Failure Globals Logging MessageBox PadField PrivateProfile Session SettingsTable Utilities"
support=""
for name in $sources; do
    support="$support $root/support/$name.cpp"
done

# The settings-file target rewrites a file for every input; memory is faster.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    TMPDIR=/dev/shm
    export TMPDIR
fi

# The stores read a whole database: every data and support source, and SQLite.
stores="$root/data/*.cpp $root/support/*.cpp -lsqlite3"
# The board's layout: the renderer over the recording board of its tests.
board="$root/render/*.cpp $stores"

for target in profile convert stores board; do
    case $target in
        profile) main=PrivateProfile_fuzz.cpp; links=$support ;;
        convert) main=Convert_fuzz.cpp; links=$support ;;
        stores) main=Stores_fuzz.cpp; links=$stores ;;
        board) main=Board_fuzz.cpp; links=$board ;;
    esac
    # shellcheck disable=SC2086
    clang++ $flags -I"$root" -I"$build/generated" "$here/$main" $links $qt -o "$build/fuzz_$target"
    mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
    echo "== $target: $seconds s"
    "$build/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target/" \
        "$build/corpus/$target" "$here/corpus/$target"
done
