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

# The default and asan builds run one after another, each with every core
# it can have; each preset's tests start in the background as soon as its
# build is done, so they run while the next preset builds. Last, the
# release preset the documented commands run is built with every core, and
# the fuzz preset builds and runs beside those commands, which mostly run
# one program at a time.
logs=build/test-logs
rm -rf "$logs"
mkdir -p "$logs"
summary=()
failed=0
# Jobs at once: one a core, but no more than the free memory holds at
# KIB_A_JOB each, and at least LEAST.
jobs_within() {  # KIB_A_JOB LEAST
  local cores available
  cores=$(nproc)
  available=$(awk -v each="$1" '/MemAvailable/ {print int($2 / each)}' /proc/meminfo)
  [ "$available" -lt "$cores" ] && cores=$available
  [ "$cores" -lt "$2" ] && cores=$2
  echo "$cores"
}
# Compile jobs: about 1.5 GiB a compiler with the sanitizers, so on a busy
# machine the build slows down instead of the system killing compilers.
build_jobs() { jobs_within 1572864 1; }
# Tests at once (a test waits for what it needs, however busy the machine
# is): about 1 GiB a sanitizer run.
test_jobs() { jobs_within 1048576 2; }
declare -A test_pid
# The browser test runs beside the other parts, from the start: it builds
# in its own folder (build/web) and then mostly waits on the browser.
browser_start=$(date +%s)
(
  # Half the compile jobs: the presets build at the same time.
  CMAKE_BUILD_PARALLEL_LEVEL=$(( $(build_jobs) / 2 > 2 ? $(build_jobs) / 2 : 2 )) bash tools/web_test.sh >"$logs/browser.log" 2>&1
  status=$?
  echo $(($(date +%s) - browser_start)) >"$logs/browser.seconds"
  exit $status
) &
browser_pid=$!
parts=(default asan fuzz)
# Builds PRESET with JOBS compile jobs, then starts its tests in the
# background; the build's time goes to $logs/PRESET.build-seconds.
build_then_test() {  # PRESET JOBS
  local preset=$1 start=$SECONDS
  echo "== preset $preset: build"
  if cmake --preset "$preset" && CMAKE_BUILD_PARALLEL_LEVEL=$2 cmake --build --preset "$preset"; then
    echo $((SECONDS - start)) >"$logs/$preset.build-seconds"
    echo "== preset $preset: its tests run in the background ($logs/$preset.log)"
    (
      begin=$(date +%s)
      ctest --preset "$preset" -j "$(test_jobs)" >"$logs/$preset.log" 2>&1
      status=$?
      echo $(($(date +%s) - begin)) >"$logs/$preset.seconds"
      exit $status
    ) &
    test_pid[$preset]=$!
    return 0
  fi
  echo $((SECONDS - start)) >"$logs/$preset.build-seconds"
  return 1
}
for preset in default asan; do
  build_then_test "$preset" "$(build_jobs)" || { summary+=("test: preset $preset FAILED (its build, $(cat "$logs/$preset.build-seconds") s)"); failed=1; }
done
echo "== documented commands: the release build they run"
start=$SECONDS
cmake --preset release && CMAKE_BUILD_PARALLEL_LEVEL=$(build_jobs) cmake --build build/release ||
  echo "test: the release build failed; the documented commands will say so"
(
  # tools/fuzz.sh, which the documented commands run, waits for this build.
  exec 6>build/fuzz.lock
  flock 6
  build_then_test fuzz "$(build_jobs)" || exit 1
  flock -u 6
  wait "${test_pid[fuzz]}"
) >"$logs/fuzz.build.log" 2>&1 &
fuzz_pid=$!
echo "== documented commands (the fuzz preset builds beside them: $logs/fuzz.build.log)"
if CMAKE_BUILD_PARALLEL_LEVEL=$(build_jobs) bash tools/check_docs.sh; then
  docs_result="test: documented commands passed ($((SECONDS - start)) s)"
else
  docs_result="test: documented commands FAILED ($((SECONDS - start)) s)"
  failed=1
fi
fuzz_status=0
wait "$fuzz_pid" || fuzz_status=$?
for preset in "${parts[@]}"; do
  if [ "$preset" = fuzz ]; then
    if [ ! -f "$logs/fuzz.seconds" ]; then
      cat "$logs/fuzz.build.log"
      summary+=("test: preset fuzz FAILED (its build, $(cat "$logs/fuzz.build-seconds" 2>/dev/null || echo 0) s)")
      failed=1
      continue
    fi
    if [ "$fuzz_status" -eq 0 ]; then result=passed; else result=FAILED; failed=1; fi
  else
    [ -n "${test_pid[$preset]+x}" ] || continue
    if wait "${test_pid[$preset]}"; then result=passed; else result=FAILED; failed=1; fi
  fi
  echo "== preset $preset: tests"
  if [ "$result" = passed ]; then tail -n 3 "$logs/$preset.log"; else cat "$logs/$preset.log"; fi
  summary+=("test: preset $preset $result (build $(cat "$logs/$preset.build-seconds") s, tests $(cat "$logs/$preset.seconds") s)")
done
summary+=("$docs_result")
echo "== browser"
if wait "$browser_pid"; then result=passed; tail -n 3 "$logs/browser.log"; else result=FAILED; failed=1; cat "$logs/browser.log"; fi
summary+=("test: browser $result ($(cat "$logs/browser.seconds") s, beside the other parts)")

echo
printf '%s\n' "${summary[@]}"
if [ "$failed" -ne 0 ]; then
  echo "test: some parts failed (see above)"
  exit 1
fi
echo "test: everything passed"
