#!/usr/bin/env bash
# Rankery set-up for Debian 12.
#   ./setup.sh run    install what is missing, build, start Rankery from its program folder
#   ./setup.sh test   install what is missing, build, run every test
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mode="${1:-run}"
build="${RANKERY_BUILD_DIR:-$here/build}"
jobs="$(nproc 2>/dev/null || echo 2)"

run_packages=(build-essential cmake qt6-base-dev qt6-httpserver-dev qt6-websockets-dev libqrencode-dev
              pkg-config libgl-dev libsqlite3-dev libcups2-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
              fonts-dejavu-core fonts-urw-base35 fonts-liberation2 xdg-utils lld)
test_packages=(libgtest-dev libbenchmark-dev poppler-utils sqlite3 xvfb xdotool x11-utils imagemagick cups
               printer-driver-cups-pdf clang libclang-rt-14-dev clang-format strace chromium python3 curl
               xauth libxcb1-dev lintian desktop-file-utils appstream man-db tesseract-ocr cups-client
               locales tesseract-ocr-deu clang-tidy libxcb-damage0-dev libxcb-xtest0-dev)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -q
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
            "${missing[@]}"
    fi
}

# The program runs in German, Dutch and French under those locales.
generate_locales() {
    local wanted=(de_DE.UTF-8 nl_NL.UTF-8 fr_FR.UTF-8) missing=()
    for name in "${wanted[@]}"; do
        locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}" || missing+=("$name")
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        for name in "${missing[@]}"; do
            as_root sed -i "s/^# *\(${name} UTF-8\)/\1/" /etc/locale.gen
        done
        as_root locale-gen
    fi
}

# The .cpp files that the house checks (.clang-tidy) look at: those changed
# since this branch left main, with what is not yet committed; on main itself
# (CI's clone), those changed by the commits of the last day before its head.
# RANKERY_TIDY=all checks every file (about 8 minutes on two cores).
tidy_files() {
    cd "$here"
    if [ "${RANKERY_TIDY:-}" = all ]; then
        git ls-files '*.cpp'
        return
    fi
    local base=""
    if git rev-parse -q --verify main >/dev/null; then
        base="$(git merge-base HEAD main)"
    fi
    if [ -n "$base" ] && [ "$base" != "$(git rev-parse HEAD)" ]; then
        git diff --name-only "$base" -- '*.cpp'
    else
        local since=$(($(git log -1 --format=%ct HEAD) - 86400))
        git log --since="@$since" --format= --name-only HEAD -- '*.cpp'
        git diff --name-only HEAD -- '*.cpp'
    fi
}

run_tidy() {
    local dir="$1" files
    files="$(tidy_files | grep -v '^tests/fuzz/' | sort -u | while read -r file; do
        [ -f "$here/$file" ] && echo "$here/$file"; done || true)"
    if [ -z "$files" ]; then
        echo "clang-tidy: no changed .cpp file"
        return
    fi
    echo "clang-tidy: $(echo "$files" | wc -l) changed .cpp files"
    local status=0
    echo "$files" | xargs -P "$jobs" -n 4 clang-tidy -p "$dir" --quiet >"$dir/clang-tidy.log" 2>&1 \
        || status=$?
    # Its counts of the warnings it suppressed in Qt's and the system's headers
    # say nothing.
    grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$dir/clang-tidy.log" || true
    return "$status"
}

configure_and_build() {
    local dir="$1"; shift
    cmake -S "$here" -B "$dir" "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

case "$mode" in
run)
    install_missing "${run_packages[@]}"
    configure_and_build "$build" -DCMAKE_BUILD_TYPE=Release -DRANKERY_TESTS=OFF -DRANKERY_BENCH=OFF
    cd "$build/program"
    exec ./rankery
    ;;
test)
    install_missing "${run_packages[@]}" "${test_packages[@]}"
    generate_locales
    # The tree follows the house format.
    (cd "$here" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror)
    # The program as an operator gets it, then the same code under the
    # address and undefined-behaviour sanitizers.
    # Warnings stop the test set-up's builds.
    configure_and_build "$build" -DCMAKE_BUILD_TYPE=Release -DRANKERY_TESTS=ON -DRANKERY_BENCH=ON \
        -DRANKERY_WERROR=ON
    # The house checks, on what the built tree's compile commands say.
    run_tidy "$build"
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
    configure_and_build "$build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DRANKERY_SANITIZE=ON \
        -DRANKERY_TESTS=ON -DRANKERY_BENCH=OFF -DRANKERY_SYSTEM_TESTS=OFF -DRANKERY_WERROR=ON
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$build-sanitize" --output-on-failure -j "$jobs" -LE system
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
