#!/bin/sh
# Lists the functions of ui/ and app/ (their headers too) whose bodies run
# longer than a number of lines, 60 unless given, as file:line: name (lines).
# Reads the compile commands of a configured build: build/ unless BUILD says.
#   tools/long_functions.sh [lines]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
limit=${1:-60}
cd "$root"
git ls-files 'ui/*.cpp' 'app/*.cpp' |
    xargs -P8 -n4 clang-tidy -p "$build" --quiet --header-filter="^$root/(ui|app)/" \
        --checks='-*,readability-function-size' \
        --config="{CheckOptions: [{key: readability-function-size.LineThreshold, value: $limit}]}" \
        2>/dev/null |
    sed -n "s|^$root/\([^:]*:[0-9]*\):[0-9]*: warning: function '\([^']*\)' exceeds.*|\1: \2|p;
            s|^.*note: \([0-9]*\) lines including whitespace and comments.*|  \1 lines|p" |
    paste -d' ' - - | sort -u
