#!/usr/bin/env bash
# A marker's score with the program killed between its Save and the answer,
# ROUNDS times, on loopback: what the page showed saved is always in the
# file, and nothing is stored twice (markers_kill.py says how).
#   markers_kill.sh PROGRAM_FOLDER ROUNDS
set -euo pipefail
source_program="$1"
rounds="$2"
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
start_work markers-kill
fail() { echo "FAILED: $*" >&2; exit 1; }

cp -a "$source_program" "$work/program"
db="$work/program/Rankery.MDB"
sqlite3 "$db" "DELETE FROM Results; DELETE FROM Rounds; DELETE FROM Teams;
INSERT INTO Rounds (RoundID,RoundName,RoundNumber,MaxScore) VALUES ('r1','Music',1,10);"
for i in $(seq 0 $((rounds - 1))); do
    printf "INSERT INTO Teams VALUES ('t%03d','Team %03d');\n" "$i" "$i"
done | sqlite3 "$db"
export RANKERY_LIVE_ADDRESS=127.0.0.1
start_display 1024x768 || fail "Xvfb did not start"
python3 "$(dirname "${BASH_SOURCE[0]}")/markers_kill.py" "$work/program" "$rounds"
