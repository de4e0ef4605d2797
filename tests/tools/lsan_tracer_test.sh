#!/usr/bin/env bash
# Which sanitizer runs are run once more: only a leak checker whose own
# tracer crashed at exit, never a run with a report of the game's faults.
set -euo pipefail
source "$(dirname "$0")/../../tools/lsan_tracer.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tracer='Tracer caught signal 11: addr=0x19a0 pc=0x7fe12ace80f0 sp=0x7fe126937d10
==27272==LeakSanitizer has encountered a fatal error.
==27272==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1'
failed=0
# NAME|RETRIED (1 or 0)|LOG
while IFS='|' read -r name retried log; do
  printf '%b\n' "$log" >"$work/log"
  if lsan_tracer_crashed "$work/log"; then got=1; else got=0; fi
  if [ "$got" != "$retried" ]; then
    echo "lsan_tracer_test: $name: retried $got, expected $retried" >&2
    failed=1
  fi
done <<CASES
the tracer's crash after a clean run|1|screenshot build/corner.png\n${tracer//$'\n'/\\n}
a leak, then the tracer's crash|0|==1==ERROR: LeakSanitizer: detected memory leaks\n${tracer//$'\n'/\\n}
a heap overflow, then the tracer's crash|0|==1==ERROR: AddressSanitizer: heap-buffer-overflow\n${tracer//$'\n'/\\n}
undefined behaviour, then the tracer's crash|0|src/a.cpp:3:5: runtime error: signed integer overflow\n${tracer//$'\n'/\\n}
a failed script|0|error: script line 3: no object named PlayButton
the checker's fatal error without the tracer|0|==1==LeakSanitizer has encountered a fatal error.
CASES
[ "$failed" -eq 0 ] && echo "lsan_tracer_test: only the tracer's own crash is run again"
