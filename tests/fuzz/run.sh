#!/bin/sh
# Runs the fuzz target TARGET (profile, convert, stores or board; all four,
# one after another, when none is given) under clang's libFuzzer for SECONDS
# (60 unless given), starting from the seeds in corpus/<target>/. The targets
# come from $RANKERY_FUZZ_BUILD (the test build makes them there); when they
# are missing there, this makes them itself with clang++. New inputs go to
# the build folder, so the committed seeds stay as they are.
#   run.sh [SECONDS [TARGET]]
set -eu

seconds=${1:-60}
targets=${2:-profile convert stores board}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${RANKERY_FUZZ_BUILD:-$root/build-fuzz}

for target in $targets; do
    if [ ! -x "$build/fuzz_$target" ]; then
        cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang >/dev/null
        cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)"
        break
    fi
done

# The settings-file target rewrites a file for every input; memory is faster.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    TMPDIR=/dev/shm
    export TMPDIR
fi

for target in $targets; do
    mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
    echo "== $target: $seconds s"
    "$build/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target/" \
        "$build/corpus/$target" "$here/corpus/$target"
done
