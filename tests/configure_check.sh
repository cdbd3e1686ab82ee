#!/usr/bin/env bash
# The configure step of a build with tests stops, naming the package, when a
# tool a system test needs is missing; with -DRANKERY_SYSTEM_TESTS=OFF it goes
# on without any system test. Tried with a PATH that lacks tesseract.
#   configure_check.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
work="$(mktemp -d /tmp/rankery-configure-XXXXXX)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# Everything on PATH but tesseract.
mkdir "$work/bin"
IFS=: read -r -a folders <<<"$PATH"
for folder in "${folders[@]}"; do
    [ -d "$folder" ] || continue
    for tool in "$folder"/*; do
        name="$(basename "$tool")"
        [ "$name" = tesseract ] && continue
        [ -x "$tool" ] && [ ! -e "$work/bin/$name" ] && ln -s "$tool" "$work/bin/$name"
    done
done
configure() { # BUILD_DIR [OPTION...]
    local build="$1"
    shift
    PATH="$work/bin" cmake -S "$source_dir" -B "$build" -DRANKERY_TESTS=ON -DRANKERY_BENCH=OFF "$@" \
        >"$work/said" 2>&1
}

if configure "$work/without"; then
    fail "the configure step went on without tesseract"
elif grep -q "tesseract (package tesseract-ocr)" "$work/said" && grep -q "RANKERY_SYSTEM_TESTS=OFF" "$work/said"; then
    pass "without tesseract the configure step stops: $(grep -o 'tesseract (package tesseract-ocr)' "$work/said")"
else
    fail "the configure step failed without naming tesseract-ocr:"; sed 's/^/  /' "$work/said" >&2
fi

if ! configure "$work/off" -DRANKERY_SYSTEM_TESTS=OFF; then
    fail "-DRANKERY_SYSTEM_TESTS=OFF did not configure:"; sed 's/^/  /' "$work/said" >&2
elif [ "$(ctest --test-dir "$work/off" -N -L system | grep -c 'Test #' || true)" -ne 0 ]; then
    fail "-DRANKERY_SYSTEM_TESTS=OFF still registered system tests"
else
    pass "with -DRANKERY_SYSTEM_TESTS=OFF it configures, without system tests"
fi

# With every tool, the OCR test is registered like every other.
if ! cmake -S "$source_dir" -B "$work/with" -DRANKERY_TESTS=ON -DRANKERY_BENCH=OFF >"$work/said" 2>&1; then
    fail "the configure step failed with every tool:"; sed 's/^/  /' "$work/said" >&2
elif ! grep -q ' system\.board$' <<<"$(ctest --test-dir "$work/with" -N -L system)"; then
    fail "system.board is not registered with every tool"
else
    pass "with every tool system.board is registered"
fi

[ "$failures" -eq 0 ] || exit 1
echo "the configure check names what is missing"
