#!/usr/bin/env bash
# Runs every benchmark of a build, one table each, then measures the
# program's own peak memory after it has shown a 100-team board, F8 at 1,000
# teams and its start-up as seen on the screen, beside a plain board window
# and an empty Qt window, and the host's typing in Result Entry while five
# markers score, beside an idle evening.
#   bench/run_all.sh [BUILD_FOLDER]     (default: build, made by ./setup.sh test)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
export QT_QPA_PLATFORM=offscreen

echo "Rankery benchmarks, $(date -u '+%Y-%m-%d'), $(nproc) cores, $(uname -m)"
for bench in "$build"/bin/rankery_*_bench; do
    [ -x "$bench" ] || continue
    echo
    echo "== $(basename "$bench")"
    "$bench" --benchmark_format=console --benchmark_color=false 2>/dev/null | grep -v -E -e "_(mean|median|stddev|cv) " -e '^Run on' -e '^CPU Caches' \
        -e '^  L[123]' -e '^Load Average' -e '^\*\*\*' -e '^---*$' | sed 's/\x1b\[[0-9;]*m//g' || true
done
echo
"$here/tests/system/memory.sh" "$build/program"
echo
"$build/bin/rankery_f8_watch" --runs 7 "$build/program" "$build/bin/rankery_plain_board_window" 1000
echo
"$build/bin/rankery_startup_watch" --runs 20 "$build/program" "$build/bin/rankery_empty_window" \
    "$build/bin/rankery_empty_window_printing" "$build/bin/rankery_label_window"
echo
"$build/bin/rankery_typing_watch" --runs 8 "$build/program"
