#!/usr/bin/env bash
# Builds the game and runs every test: the default (Debug, warnings as
# errors) preset and the sanitizer (ASan + UBSan) preset, through CTest, then
# a short run (seconds) of each libFuzzer target (the fuzz preset, clang),
# then every command README.md and docs/ show (tools/check_docs.sh), and,
# beside all of them, the web build played in a browser (tools/web_test.sh).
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
# Compile jobs: one a core, but no more than the free memory holds (about
# 1.5 GiB a compiler with the sanitizers), so on a busy machine the build
# slows down instead of the system killing compilers.
build_jobs() {
  local cores available
  cores=$(nproc)
  available=$(awk '/MemAvailable/ {print int($2 / 1572864)}' /proc/meminfo)
  [ "$available" -lt "$cores" ] && cores=$available
  [ "$cores" -lt 1 ] && cores=1
  echo "$cores"
}
run_preset() {
  cmake --preset "$1" && CMAKE_BUILD_PARALLEL_LEVEL=$(build_jobs) cmake --build --preset "$1" && ctest --preset "$1"
}
documented_commands() { CMAKE_BUILD_PARALLEL_LEVEL=$(build_jobs) bash tools/check_docs.sh; }

# The browser test runs beside the other parts, from the start: it builds
# in its own folder (build/web) and then mostly waits on the browser.
browser_log=$(mktemp)
trap 'rm -f "$browser_log"' EXIT
browser_start=$SECONDS
bash tools/web_test.sh >"$browser_log" 2>&1 &
browser_pid=$!
browser_part() {  # waits for the browser test and shows what it printed
  local status=0
  wait "$browser_pid" || status=$?
  cat "$browser_log"
  echo "(the browser test ran $((SECONDS - browser_start)) s, beside the other parts)"
  return "$status"
}

for preset in default asan fuzz; do
  run_part "preset $preset" run_preset "$preset"
done
run_part "documented commands" documented_commands
run_part "browser" browser_part

echo
printf '%s\n' "${summary[@]}"
if [ "$failed" -ne 0 ]; then
  echo "test: some parts failed (see above)"
  exit 1
fi
echo "test: everything passed"
