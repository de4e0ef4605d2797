#!/usr/bin/env bash
# Runs the libFuzzer targets (clang, ASan + UBSan) on their seed corpora.
#   bash tools/fuzz.sh [TARGET|all] [SECONDS]     builds the `fuzz` preset, then fuzzes
#   bash tools/fuzz.sh --binary FILE TARGET SECONDS   one built target (what CTest runs)
# Targets: scene_loader, prefs_store, script_parser. Seeds: the game's real
# content and tests/fuzz/seeds/TARGET; inputs that once crashed live in
# tests/fuzz/regressions/TARGET and are replayed by every test run. A new
# crash is written to build/fuzz/crashes/TARGET/ : copy it into the
# regressions folder once it is fixed. The long run (docs/reliability.md):
#   bash tools/fuzz.sh all 600
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

seeds_of() {
  case "$1" in
    scene_loader) echo "$root/content/scenes $root/tests/content/scenes $root/tests/content/scenes/broken $root/tests/content/prefabs" ;;
    prefs_store) echo "$root/tests/fuzz/seeds/prefs_store" ;;
    script_parser) echo "$root/tests/fuzz/seeds/script_parser $root/docs/scripts" ;;
    *) echo "unknown fuzz target $1" >&2; exit 2 ;;
  esac
}

run_one() {
  local binary="$1" target="$2" seconds="$3"
  local work="$root/build/fuzz/corpus/$target" crashes="$root/build/fuzz/crashes/$target/"
  mkdir -p "$work" "$crashes"
  # The first folder collects new inputs; the seeds and regressions are only read.
  # shellcheck disable=SC2046
  "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$crashes" \
    "$work" $(seeds_of "$target") "$root/tests/fuzz/regressions/$target" 2>&1 | tail -n 12
  return "${PIPESTATUS[0]}"
}

if [ "${1:-}" = "--binary" ]; then
  run_one "$2" "$3" "$4"
  exit $?
fi

target="${1:-all}"
seconds="${2:-60}"
cd "$root"
# One build of build/fuzz at a time (the test command builds it beside the
# documented commands, which run this script).
mkdir -p build
exec 6>build/fuzz.lock
flock 6
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
flock -u 6
targets=(scene_loader prefs_store script_parser)
[ "$target" != all ] && targets=("$target")
for t in "${targets[@]}"; do
  echo "== fuzz $t for $seconds s"
  run_one "build/fuzz/tests/fuzz/fuzz_$t" "$t" "$seconds"
done
