#!/bin/sh
# Runs the CupsSystem tests of the ui test program against a CUPS server with
# two cups-pdf queues, then checks that the report and the scoresheet reached
# the second queue and nothing the first.
# Starts cupsd when none is running and stops that one (by its pid) at the
# end; removes its queues, the PDF files they wrote and puts the printer
# configuration and the user's printer options back as they were.
set -u
tests=$1
first=RankeryTestA
second=RankeryTestB
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

if [ "$(id -u)" != 0 ]; then
    echo "skipped: starting cupsd and adding queues needs root"
    exit 77
fi
PATH=$PATH:/usr/sbin:/sbin
[ -f "$ppd" ] || { echo "missing $ppd (printer-driver-cups-pdf)"; exit 1; }

# cups-pdf writes into the job owner's home from the password database;
# the tests write the options under $HOME.
pdf_folder=$(getent passwd "$(id -un)" | cut -d: -f6)/PDF
kept_files="$HOME/.cups/lpoptions /etc/cups/lpoptions /etc/cups/printers.conf"
saved=$(mktemp -d)
cupsd_pid=
[ -d "$HOME/.cups" ] && had_cups_folder=1 || had_cups_folder=
[ -d "$pdf_folder" ] && had_pdf_folder=1 || had_pdf_folder=
[ -n "$had_pdf_folder" ] && ls -A "$pdf_folder" > "$saved/pdf-before"

restore() {
    for file in $kept_files; do
        backup="$saved/$(echo "$file" | tr / _)"
        if [ -f "$backup" ]; then cp -p "$backup" "$file"; else rm -f "$file"; fi
    done
}
cleanup() {
    lpadmin -x "$first" 2>/dev/null
    lpadmin -x "$second" 2>/dev/null
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null
        wait "$cupsd_pid" 2>/dev/null
        restore
    else
        # Someone else's scheduler keeps its printers; only the options go back.
        kept_files="$HOME/.cups/lpoptions /etc/cups/lpoptions"
        restore
    fi
    [ -n "$had_cups_folder" ] || rmdir "$HOME/.cups" 2>/dev/null
    if [ -d "$pdf_folder" ]; then
        for pdf in "$pdf_folder"/*; do
            [ -e "$pdf" ] || continue
            grep -qxF "$(basename "$pdf")" "$saved/pdf-before" 2>/dev/null || rm -f "$pdf"
        done
        [ -n "$had_pdf_folder" ] || rmdir "$pdf_folder" 2>/dev/null
    fi
    rm -rf "$saved"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
for file in $kept_files; do
    [ -f "$file" ] && cp -p "$file" "$saved/$(echo "$file" | tr / _)"
done

running() { lpstat -r 2>/dev/null | grep -q 'scheduler is running'; }
if ! running; then
    mkdir -p /run/cups
    cupsd -f &
    cupsd_pid=$!
    tries=0
    until running; do
        tries=$((tries + 1))
        if [ $tries -gt 50 ] || ! kill -0 "$cupsd_pid" 2>/dev/null; then
            echo "cupsd did not start"
            exit 1
        fi
        sleep 0.2
    done
fi

for queue in "$first" "$second"; do
    lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" || { echo "lpadmin failed for $queue"; exit 1; }
done

output=$(RANKERY_CUPS_QUEUES="$first,$second" QT_QPA_PLATFORM=offscreen \
    "$tests" --gtest_filter='CupsSystem*' 2>&1)
status=$?
echo "$output"
[ $status -eq 0 ] || exit 1
if echo "$output" | grep -q 'SKIPPED'; then
    echo "the CUPS tests did not run"
    exit 1
fi

# The report printed by "Go" and the scoresheet are two jobs on the second
# queue that complete.
tries=0
until [ "$(lpstat -W completed -o "$second" 2>/dev/null | grep -c "^$second-")" -ge 2 ]; do
    tries=$((tries + 1))
    if [ $tries -gt 150 ]; then
        echo "not two completed print jobs on $second"
        lpstat -W all -o
        exit 1
    fi
    sleep 0.2
done
echo "print jobs on $second completed:"
lpstat -W completed -o "$second"
[ -d "$pdf_folder" ] && echo "cups-pdf wrote: $(ls "$pdf_folder")"
if lpstat -W all -o "$first" 2>/dev/null | grep -q "^$first-"; then
    echo "a job went to $first, which was never chosen"
    exit 1
fi
exit 0
