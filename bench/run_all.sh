#!/usr/bin/env bash
# Runs every benchmark of a build and prints one table, then measures the
# program's own peak memory after it has shown a 100-team board.
#   bench/run_all.sh [BUILD_FOLDER]     (default: build, made by ./setup.sh test)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
export QT_QPA_PLATFORM=offscreen

printf '%-58s %12s %12s  %s\n' "Benchmark" "Time" "CPU" "Counters"
for bench in "$build"/bin/rankery_*_bench; do
    [ -x "$bench" ] || continue
    "$bench" --benchmark_format=csv 2>/dev/null | awk -F, '
        NR == 1 { for (i = 1; i <= NF; i++) col[$i] = i; next }
        /^"/ || /^[A-Za-z]/ {
            name = $col["name"]; gsub(/"/, "", name)
            unit = $col["time_unit"]
            extra = ""
            for (c in col) if (c !~ /^(name|iterations|real_time|cpu_time|time_unit|bytes_per_second|items_per_second|label|error_occurred|error_message)$/ && $col[c] != "")
                extra = extra sprintf("%s=%s ", c, $col[c])
            printf "%-58s %9.3f %-2s %9.3f %-2s  %s\n", name, $col["real_time"], unit, $col["cpu_time"], unit, extra
        }'
done

"$here/tests/system/memory.sh" "$build/program"
