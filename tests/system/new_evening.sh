#!/usr/bin/env bash
# `rankery --new-evening` killed with SIGKILL at random moments, TRIALS
# times: afterwards the evening is either untouched (with or without a whole
# archive beside it), or the archive is whole and the new evening has
# started with the same teams and rounds. Never both lost, never a part of
# an archive under an archive's name. Each trial then runs New Evening again
# to its end: one archive, no second copy, no temporary file left.
#   new_evening.sh PROGRAM_DIR [TRIALS]
set -euo pipefail
program_dir="$1"
trials="${2:-100}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

base="$work/base"
mkdir "$base"
cp "$program_dir/rankery" "$program_dir/rankery-commands.so" "$program_dir/Rankery.MDB" \
    "$program_dir/JOKER.BMP" "$base/"
sqlite3 -bail "$base/Rankery.MDB" <<'SQL'
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40)
INSERT INTO Teams SELECT printf('t%02d', i), printf('Team %02d', i) FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8)
INSERT INTO Rounds SELECT printf('r%d', i), printf('Round %d', i), i, 10, i = 8 FROM n;
INSERT INTO Results
SELECT printf('20261204193000%012d', R.RoundNumber * 100 + CAST(substr(T.TeamID, 2) AS INTEGER)),
       R.RoundID, T.TeamID, abs(random()) % 11, R.RoundNumber = 3
FROM Rounds R, Teams T;
SQL

# The rows of the tables named, in a fixed order. An archive is read
# read-only; the live file as the program's next start opens it, which rolls
# back a transaction the kill cut short.
digest() {
    local file="$1"; shift
    local mode=-readonly
    [ "$(basename "$file")" = Rankery.MDB ] && mode=-bail
    for table in "$@"; do
        sqlite3 "$mode" "$file" "SELECT * FROM $table ORDER BY 1" || echo "unreadable"
    done | sha256sum | cut -d' ' -f1
}
results_of() { sqlite3 "$1" "SELECT count(*) FROM Results"; }
whole=$(digest "$base/Rankery.MDB" Rounds Teams Results)
kept=$(digest "$base/Rankery.MDB" Rounds Teams)

# How long one undisturbed run takes, to spread the kills over it.
start=$(date +%s%N)
for i in 1 2 3; do
    rm -rf "$work/timing" && cp -r "$base" "$work/timing"
    (cd "$work/timing" && ./rankery --new-evening >/dev/null)
done
run_us=$(( ($(date +%s%N) - start) / 3000 ))
echo "one New Evening takes about $((run_us / 1000)) ms"

failed=0
untouched=0 archived_only=0 started=0
check() { # trial folder, after what
    local t="$1" when="$2"
    local archives=() a
    while IFS= read -r -d '' a; do archives+=("$a"); done \
        < <(find "$t/Evenings" -maxdepth 1 -name '*.MDB' ! -name '.*' -print0 2>/dev/null)
    if [ "${#archives[@]}" -gt 1 ]; then
        echo "FAILED ($when): ${#archives[@]} archives of one evening"; return 1
    fi
    if [ "${#archives[@]}" -eq 1 ] && [ "$(digest "${archives[0]}" Rounds Teams Results)" != "$whole" ]; then
        echo "FAILED ($when): the archive does not hold the whole evening"; return 1
    fi
    local live
    live=$(digest "$t/Rankery.MDB" Rounds Teams Results)
    if [ "$live" = "$whole" ]; then
        [ "${#archives[@]}" -eq 0 ] && state=untouched || state=archived_only
        return 0
    fi
    if [ "${#archives[@]}" -eq 0 ]; then
        echo "FAILED ($when): the evening was changed and there is no archive"; return 1
    fi
    if [ "$(results_of "$t/Rankery.MDB")" != 0 ] || [ "$(digest "$t/Rankery.MDB" Rounds Teams)" != "$kept" ]; then
        echo "FAILED ($when): the new evening is only half started"; return 1
    fi
    state=started
}

for trial in $(seq 1 "$trials"); do
    t="$work/trial"
    rm -rf "$t" && cp -r "$base" "$t"
    delay_us=$(( (RANDOM * 32768 + RANDOM) % (run_us * 12 / 10 + 1) ))
    (cd "$t" && exec ./rankery --new-evening >/dev/null 2>&1) &
    pid=$!
    sleep "$(printf '0.%06d' "$delay_us")"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    state=
    if ! check "$t" "trial $trial, killed after $delay_us us"; then failed=1; continue; fi
    case "$state" in
    untouched) untouched=$((untouched + 1)) ;;
    archived_only) archived_only=$((archived_only + 1)) ;;
    started) started=$((started + 1)) ;;
    esac
    if [ "$state" != started ]; then
        (cd "$t" && ./rankery --new-evening >/dev/null) \
            || { echo "FAILED (trial $trial): New Evening did not finish afterwards"; failed=1; continue; }
    fi
    check "$t" "trial $trial, run again" || { failed=1; continue; }
    if [ "$state" != started ]; then
        echo "FAILED (trial $trial): run again, the new evening has not started"; failed=1
    fi
    if [ -n "$(find "$t/Evenings" -name '.*' -print -quit)" ]; then
        echo "FAILED (trial $trial): a temporary file was left"; failed=1
    fi
done
echo "$trials kills: $untouched untouched, $archived_only untouched beside a whole archive," \
     "$started with the new evening started"
[ "$failed" = 0 ] && echo ok
exit "$failed"
