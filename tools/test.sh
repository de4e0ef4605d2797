#!/usr/bin/env bash
# Builds the game and runs every test: the default (Debug, warnings as
# errors) preset and the sanitizer (ASan + UBSan) preset, through CTest, then
# a short run (seconds) of each libFuzzer target (the fuzz preset, clang),
# and last every command README.md and docs/ show (tools/check_docs.sh).
# Each part runs even when an earlier one failed; one summary line each at
# the end, and the exit status is non-zero when any part failed.
set -uo pipefail
cd "$(dirname "$0")/.."
bash tools/install_deps.sh || { echo "test: installing the dependencies failed" >&2; exit 1; }

summary=()
failed=0
run_part() {  # NAME COMMAND...: runs one part, records its result and time
  local name=$1
  shift
  local start=$SECONDS
  echo "== $name"
  if "$@"; then
    summary+=("test: $name passed ($((SECONDS - start)) s)")
  else
    summary+=("test: $name FAILED ($((SECONDS - start)) s)")
    failed=1
  fi
}
run_preset() {
  cmake --preset "$1" && cmake --build --preset "$1" && ctest --preset "$1"
}

for preset in default asan fuzz; do
  run_part "preset $preset" run_preset "$preset"
done
run_part "documented commands" bash tools/check_docs.sh

echo
printf '%s\n' "${summary[@]}"
if [ "$failed" -ne 0 ]; then
  echo "test: some parts failed (see above)"
  exit 1
fi
echo "test: everything passed"
