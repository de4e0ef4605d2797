#!/usr/bin/env bash
# Sourced by the scripts that run the sanitizer build of the game with the
# leak checker on. At exit the leak checker stops every thread with a
# tracer of its own; now and then, in a process with many threads (the
# graphics driver's among them), that tracer itself crashes ("Tracer caught
# signal 11", then "LeakSanitizer has encountered a fatal error"): the
# checker's own fault, not a leak, and a second run does not meet it. Such
# a run is run once more; a leak report or any other sanitizer report is
# never retried.
#   lsan_tracer_crashed LOG   # true when LOG ends so and reports nothing else
lsan_tracer_crashed() {
  grep -q "^Tracer caught signal" "$1" &&
    grep -q "LeakSanitizer has encountered a fatal error" "$1" &&
    ! grep -q "ERROR: \(Address\|Leak\|UndefinedBehavior\)Sanitizer\|runtime error:" "$1"
}
