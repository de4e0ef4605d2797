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

# The builds run one after another, each with every core it can have; each
# preset's tests start in the background as soon as its build is done, so
# they run while the next preset builds. The documented commands come last.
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
declare -A build_seconds test_pid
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
for preset in "${parts[@]}"; do
  echo "== preset $preset: build"
  start=$SECONDS
  if cmake --preset "$preset" && CMAKE_BUILD_PARALLEL_LEVEL=$(build_jobs) cmake --build --preset "$preset"; then
    build_seconds[$preset]=$((SECONDS - start))
    echo "== preset $preset: its tests run in the background ($logs/$preset.log)"
    (
      begin=$(date +%s)
      ctest --preset "$preset" -j "$(test_jobs)" >"$logs/$preset.log" 2>&1
      status=$?
      echo $(($(date +%s) - begin)) >"$logs/$preset.seconds"
      exit $status
    ) &
    test_pid[$preset]=$!
  else
    summary+=("test: preset $preset FAILED (its build, $((SECONDS - start)) s)")
    failed=1
  fi
done
echo "== documented commands"
start=$SECONDS
if CMAKE_BUILD_PARALLEL_LEVEL=$(build_jobs) bash tools/check_docs.sh; then
  docs_result="test: documented commands passed ($((SECONDS - start)) s)"
else
  docs_result="test: documented commands FAILED ($((SECONDS - start)) s)"
  failed=1
fi
for preset in "${parts[@]}"; do
  [ -n "${test_pid[$preset]+x}" ] || continue
  if wait "${test_pid[$preset]}"; then result=passed; else result=FAILED; failed=1; fi
  echo "== preset $preset: tests"
  if [ "$result" = passed ]; then tail -n 3 "$logs/$preset.log"; else cat "$logs/$preset.log"; fi
  summary+=("test: preset $preset $result (build ${build_seconds[$preset]} s, tests $(cat "$logs/$preset.seconds") s)")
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
