#!/usr/bin/env bash
# A confirmed save survives a power cut only when the folder is synced after
# the journal's deletion (the commit of a rollback journal): without it the
# journal can come back and the next start rolls the save back. A power cut
# cannot be simulated honestly, so this checks the system calls instead.
#   durability.sh DATA_TESTS
set -euo pipefail
tests="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

strace -f -o "$work/trace" -e trace=openat,unlink,fsync,fdatasync,close \
    "$tests" --gtest_filter='DurabilityTest.ASaveIsInTheFileWhenItReturns' >"$work/out" 2>&1 \
    || { cat "$work/out" >&2; echo "FAILED: the saves did not run" >&2; exit 1; }

# From the program's own open of Rankery.MDB (read-write, never created; the
# test's set-up made the file through a connection of its own), every
# deleted journal is followed by a sync of its folder before the next
# system call on a journal.
awk '
    /^[0-9]+ +openat\(.*\/Rankery\.MDB", O_RDWR/ && !/O_CREAT/ { program = 1 }
    !program { next }
    function flush() {
        if (pending != "") { print "FAILED: no folder sync after deleting " pending; bad++ }
        pending = ""
    }
    { sub(/^[0-9]+ +/, "") }

    /^unlink\(".*\/Rankery\.MDB-journal"\) += 0/ {
        flush()
        path = $0; sub(/^unlink\("/, "", path); sub(/"\).*/, "", path)
        pending = path; folder = path; sub(/\/[^\/]*$/, "", folder); folderfd = ""
        commits++
        next
    }
    pending != "" && /^openat\(/ && index($0, "\"" folder "\"") {
        folderfd = $NF
        next
    }
    pending != "" && folderfd != "" && ($0 ~ "^f(data)?sync\\(" folderfd "\\) += 0") {
        pending = ""; synced++
        next
    }
    pending != "" && /Rankery\.MDB-journal/ { flush() }
    END {
        flush()
        if (commits < 2) { print "FAILED: only " commits + 0 " commits seen"; bad++ }
        if (bad) exit 1
        print "ok: " synced " commits, each followed by a sync of the folder"
    }
' "$work/trace"
