#!/usr/bin/env bash
# Runs every command that README.md and docs/ show, as a reader would type
# them from the repository's folder, and checks what each is said to do. The
# test command runs it last, so a command in the docs cannot break unseen.
#
#   bash tools/check_docs.sh
#
# It also reads the docs for commands (indented or fenced code lines, and
# inline code that reads as a command rather than a file named in passing,
# starting with bash, ./, python3, cmake or tools/): a command
# shown there that this script does not know fails the check, so a new one
# gets a check here when it is written down.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
run_dir=/tmp/carmakeover-run   # where the documented commands write
export SDL_AUDIODRIVER=dummy

fail() { echo "check_docs: $*" >&2; exit 1; }

# --- what the docs show --------------------------------------------------

# The commands as the docs write them, each with the check that runs it.
declare -A checks=(
  ["bash tools/run.sh"]=check_window
  ["bash tools/test.sh"]=check_self
  ["bash tools/run.sh --offscreen --script docs/examples/first_run.txt --data-dir /tmp/carmakeover-run/data"]=check_first_run
  ["bash tools/run.sh --offscreen --script docs/examples/first_run.txt --trace /tmp/carmakeover-run/trace.jsonl --data-dir /tmp/carmakeover-run/data"]=check_first_run_screenshot
  ["./build/release/carmakeover --offscreen --script docs/examples/first_run.txt --trace /tmp/carmakeover-run/trace.jsonl --data-dir /tmp/carmakeover-run/data"]=check_first_run_traced
  ["cmake --preset release && cmake --build build/release"]=check_builds
  ["./build/release/bench/benchmarks"]=check_benchmarks
  ["bash tools/bench_figures.sh"]=check_bench_figures
  ["python3 bench/ratios.py ./build/release/bench/benchmarks --docs docs/benchmarks.md"]=check_ratios
  ["python3 tools/scenes/make_scenes.py"]=check_generator
  ["python3 tools/art/gen.py"]=check_generator
  ["bash tools/sounds/make_sounds.sh"]=check_sounds
  ["tools/window_click_check.sh BINARY"]=check_ctest_runs_it
  ["./build/release/carmakeover --check-content"]=check_content
  ["./build/release/carmakeover --headless --autoplay --trace /tmp/carmakeover-run/trace.jsonl --data-dir /tmp/carmakeover-run/data"]=check_autoplay
  ["./build/release/tests/autoplay_soak --rounds 50"]=check_soak
  ["./build/release/carmakeover --headless --scene 4 --seed 7 --child-play 20 --autoplay --data-dir /tmp/carmakeover-child/data"]=check_child_play
  ["bash tools/fuzz.sh all 600"]=check_fuzz_briefly
  ["bash tools/web.sh"]=check_browser_part
  ["bash tools/screenshots.sh"]=check_screenshots
  ["cmake --preset PRESET && cmake --build --preset PRESET && ctest --preset PRESET"]=check_presets_named
)

# Every command-like line the docs show, one a line, after its page's name
# and a tab.
shown_commands_by_page() {
  python3 - README.md docs/*.md <<'EOF'
import re, sys
starts = ("bash ", "./", "python3 ", "cmake ", "tools/")
for path in sys.argv[1:]:
    fenced = False
    for line in open(path, encoding="utf-8"):
        raw = line.rstrip("\n")
        if raw.strip().startswith("```"):
            fenced = not fenced
            continue
        if fenced or raw.startswith("    "):
            c = raw.split("  #")[0].strip()
            if c.startswith(starts):
                print(f"{path}\t{c}")
            continue
        # Inline code: a command, not a file named in passing.
        for c in re.findall(r"`([^`]+)`", raw):
            c = c.strip()
            if c.startswith(("bash ", "python3 ", "cmake ", "./build/")) or (c.startswith("tools/") and " " in c):
                print(f"{path}\t{c}")
EOF
}
shown_commands() { shown_commands_by_page | cut -f2-; }

# A page that runs a program of the release build shows, before it, the
# command that builds it (a reader follows one page): `bash tools/run.sh`
# builds the game alone, `cmake --build build/release` everything.
check_build_steps_shown() {
  shown_commands_by_page | python3 -c '
import sys
built, bad = {}, 0
for line in sys.stdin:
    page, command = line.rstrip("\n").split("\t", 1)
    if "cmake --build build/release" in command:
        built[page] = "all"
    elif command.startswith("bash tools/run.sh") and page not in built:
        built[page] = "game"
    elif command.startswith("./build/release/"):
        program = command.split()[0]
        if built.get(page) == "all" or (built.get(page) == "game" and program == "./build/release/carmakeover"):
            continue
        print(f"check_docs: {page} shows \"{command}\" before any command that builds {program} "
              "(show `cmake --preset release && cmake --build build/release` above it)", file=sys.stderr)
        bad = 1
sys.exit(bad)
'
}

# The example script the runner's contract shows is the very file that runs.
check_example_shown() {
  python3 - <<'EOF' || fail "docs/headless.md does not show docs/examples/first_run.txt as it is"
import sys
page = open("docs/headless.md", encoding="utf-8").read()
script = open("docs/examples/first_run.txt", encoding="utf-8").read()
sys.exit(0 if "```\n" + script + "```\n" in page else 1)
EOF
}

# --- the checks ------------------------------------------------------------

fresh_run_dir() { rm -rf "$run_dir"; }

reached_accident() {  # TRACE: there, and without a single error line on the way
  grep -q '"index":2,"kind":"scene","name":"Accident Scene"' "$1" ||
    fail "the first-run example did not reach the accident scene (trace $1)"
  if grep -q '"level":"error"' "$1"; then
    grep '"level":"error"' "$1" >&2
    fail "the documented run wrote an error line (trace $1)"
  fi
}

check_first_run() {  # the README's run command, headless, on a fresh data folder
  fresh_run_dir
  bash -c "$1 --trace $work/first_run.jsonl" >"$work/out.log" 2>&1 || { cat "$work/out.log" >&2; fail "'$1' failed"; }
  reached_accident "$work/first_run.jsonl"
}

check_first_run_traced() {
  fresh_run_dir
  bash -c "$1" >"$work/out.log" 2>&1 || { cat "$work/out.log" >&2; fail "'$1' failed"; }
  reached_accident "$run_dir/trace.jsonl"
}

check_first_run_screenshot() {
  check_first_run_traced "$1"
  [ -s "$run_dir/accident.png" ] || fail "'$1' wrote no screenshot"
}

check_window() {  # the game in a window on a virtual display, until it is told to stop
  fresh_run_dir
  cat >"$work/window.sh" <<EOF
set -u
$1 --data-dir $run_dir/data --trace $work/window.jsonl >"$work/out.log" 2>&1 &
game=\$!
# A busy machine may take a while to check the build and open the window.
for _ in \$(seq 1200); do
  grep -q '"name":"Main Menu"' "$work/window.jsonl" 2>/dev/null && break
  kill -0 \$game 2>/dev/null || break
  sleep 0.1
done
sleep 2
if ! kill -0 \$game 2>/dev/null; then wait \$game; echo "stopped by itself (exit \$?)"; exit 1; fi
# TERM, as a desktop asks a program to close (a job started in the
# background of a script ignores INT); the game closes its window and ends.
kill -TERM \$game
for _ in \$(seq 600); do kill -0 \$game 2>/dev/null || break; sleep 0.1; done
if kill -0 \$game 2>/dev/null; then echo "still running 60 s after it was told to stop"; kill -KILL \$game; exit 1; fi
wait \$game
EOF
  bash tools/with_display.sh --screen 1280x720x24 bash "$work/window.sh" >"$work/window.log" 2>&1 ||
    { cat "$work/window.log" "$work/out.log" >&2; fail "'$1' did not run in a window until it was told to stop"; }
  grep -q '"kind":"scene","name":"Main Menu"' "$work/window.jsonl" || fail "'$1' showed no main menu"
  grep -q 'drawing with the' "$work/window.jsonl" || fail "'$1' drew nothing"
}

check_autoplay() {  # one whole round from a first run, back to the main menu
  fresh_run_dir
  bash -c "$1" >"$work/out.log" 2>&1 || { cat "$work/out.log" >&2; fail "'$1' failed"; }
  reached_accident "$run_dir/trace.jsonl"
  grep -q '"kind":"autoplay".*"step":"round"' "$run_dir/trace.jsonl" || fail "'$1' did not play a whole round"
}

check_content() {  # the content check: the game's own content passes, silently
  bash -c "$1" >"$work/out.log" 2>&1 || { cat "$work/out.log" >&2; fail "'$1' found faults in content/"; }
  [ ! -s "$work/out.log" ] || { cat "$work/out.log" >&2; fail "'$1' printed lines on content that passes"; }
}

check_soak() {
  bash -c "$1" >"$work/out.log" 2>&1 || { cat "$work/out.log" >&2; fail "'$1' failed"; }
}

check_child_play() {  # a child's play, then the autoplay finishes the game from there (exit 0)
  rm -rf /tmp/carmakeover-child
  bash -c "$1" >"$work/out.log" 2>&1 || { cat "$work/out.log" >&2; fail "'$1' failed"; }
  rm -rf /tmp/carmakeover-child
}

check_self() { :; }  # the test command itself: it is what runs this script

check_builds() { bash -c "$1" >"$work/out.log" 2>&1 || { cat "$work/out.log" >&2; fail "'$1' failed"; }; }

check_benchmarks() {  # every benchmark, as written (about a minute); the rows it prints are the rows docs/benchmarks.md shows
  bash -c "$1" >"$work/out.log" 2>&1 || { cat "$work/out.log" >&2; fail "'$1' failed"; }
  grep -q '^BM_' "$work/out.log" || fail "'$1' ran no benchmark"
  grep -q '^Figures for docs/benchmarks.md, measured ' "$work/out.log" || fail "'$1' printed no figures table"
  local row shown=0
  while IFS= read -r row; do
    shown=1
    grep -qF -- "$row" docs/benchmarks.md ||
      fail "'$1' prints a figure that docs/benchmarks.md does not show: $row"
  done < <(sed -n '/^Figures for docs\/benchmarks.md/,$p' "$work/out.log" | grep '^| .* | `BM_' | cut -d'|' -f1-4)
  [ "$shown" -eq 1 ] || fail "'$1' printed no figure rows"
}

check_bench_figures() {  # a quick run regenerates both tables, into a copy of the page
  bash -c "$1 --out $work/benchmarks.md --benchmark_min_time=0.01" >"$work/out.log" 2>&1 ||
    { cat "$work/out.log" >&2; fail "'$1' failed"; }
  grep -q '^| figure | benchmark ' "$work/benchmarks.md" || fail "'$1' wrote no figures table"
  grep -q '^| ratio | of ' "$work/benchmarks.md" || fail "'$1' wrote no ratios"
}

check_ratios() {  # the ratios stay under their limits; every row of the page has its figure
  bash -c "$1" >"$work/out.log" 2>&1 || { cat "$work/out.log" >&2; fail "'$1' failed: a ratio past its limit, or a figure missing"; }
}

content_sum() { find content -type f -print0 | sort -z | xargs -0 sha1sum | sha1sum; }

check_generator() {  # a generator writes exactly the committed content
  local before
  before="$(content_sum)"
  bash -c "$1" >"$work/out.log" 2>&1 || { cat "$work/out.log" >&2; fail "'$1' failed"; }
  [ "$before" = "$(content_sum)" ] ||
    fail "'$1' changed content/: the committed files are not what the generator writes (see git status)"
}

check_sounds() {  # the sound recipe rebuilds the committed sounds, and they pass their checks
  bash -c "$1 $work/sounds" >"$work/out.log" 2>&1 || { cat "$work/out.log" >&2; fail "'$1' failed"; }
  local f
  for f in "$work"/sounds/*.ogg; do
    cmp -s "$f" "content/sounds/$(basename "$f")" || fail "'$1' makes $(basename "$f") differently from content/sounds"
  done
  bash tools/sounds/check_sounds.sh >"$work/out.log" 2>&1 || { cat "$work/out.log" >&2; fail "the sounds fail their checks"; }
}

check_fuzz_briefly() {  # the long fuzzing run, for a few seconds a target
  bash -c "${1% *} 3" >"$work/out.log" 2>&1 || { cat "$work/out.log" >&2; fail "'$1' failed"; }
  [ "$(grep -c '^Done [0-9]* runs' "$work/out.log")" -eq 3 ] || fail "'$1' did not fuzz all three targets"
}

# The web page, built (after the browser part's own build, which may still
# be running: they take turns) and served until it is stopped; the page
# must answer from the address the server printed (a free port: another
# server on this machine does not matter).
check_browser_part() {
  : >"$work/web.log"
  bash -c "$1" >"$work/web.log" 2>&1 &
  local server=$! address=""
  while kill -0 "$server" 2>/dev/null; do
    address=$(sed -n 's|^web: serving the game at \(http://127\.0\.0\.1:[0-9]*/\).*|\1|p' "$work/web.log" | head -1)
    [ -n "$address" ] && break
    sleep 0.5
  done
  if [ -z "$address" ]; then
    local status=0
    wait "$server" || status=$?
    tail -n 30 "$work/web.log" >&2
    fail "'$1' stopped before it served the page (exit $status; its last line: $(tail -n 1 "$work/web.log"))"
  fi
  local answered=0
  for _ in $(seq 120); do
    kill -0 "$server" 2>/dev/null || break
    if python3 -c "import sys, urllib.request; urllib.request.urlopen(sys.argv[1] + 'index.html', timeout=5).read()" \
        "$address" 2>"$work/fetch.log"; then
      answered=1
      break
    fi
    sleep 0.5
  done
  kill -TERM "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  [ "$answered" -eq 1 ] ||
    { cat "$work/web.log" "$work/fetch.log" >&2; fail "'$1' printed $address but no page answered there within a minute"; }
  grep -q 'bash tools/web_test.sh' tools/test.sh || fail "the test command no longer runs the browser test"
}

check_screenshots() {  # the pictures made again are the committed ones: it changes nothing
  bash -c "$1" >"$work/out.log" 2>&1 || { cat "$work/out.log" >&2; fail "'$1' failed"; }
  git diff --quiet -- docs/screenshots && [ -z "$(git ls-files --others --exclude-standard docs/screenshots)" ] ||
    { git status --short docs/screenshots >&2; fail "'$1' changed docs/screenshots/: the committed pictures were out of date"; }
}

check_presets_named() {  # every preset docs/testing.md names is a configure, build and test preset
  local preset
  for preset in default asan fuzz; do
    grep -q "\`$preset\`" docs/testing.md || fail "docs/testing.md no longer names the preset $preset"
    for kind in configurePresets buildPresets testPresets; do
      python3 -c 'import json, sys; sys.exit(0 if sys.argv[2] in [p["name"] for p in json.load(open("CMakePresets.json"))[sys.argv[1]]] else 1)' \
        "$kind" "$preset" || fail "CMakePresets.json has no $kind entry $preset, which docs/testing.md names"
    done
  done
}

check_ctest_runs_it() { grep -q 'window_click_check' tests/CMakeLists.txt || fail "CTest no longer runs window_click_check"; }

# --- run -------------------------------------------------------------------

check_example_shown
check_build_steps_shown || exit 1
unknown=0
while IFS= read -r shown; do
  if [ -z "${checks[$shown]+x}" ]; then
    echo "check_docs: the docs show '$shown', which this script does not run (add a check)" >&2
    unknown=1
  fi
done < <(shown_commands | sort -u)
[ "$unknown" -eq 0 ] || exit 1

# Build once first, so that no check's time limit includes the build.
(cmake --preset release >/dev/null && cmake --build --preset release) >"$work/build.log" 2>&1 ||
  { cat "$work/build.log" >&2; fail "the release build failed"; }
# Two checks on one machine (two clones) would share the documented
# commands' folder: they take turns there, the second waiting for the first.
exec 9>"$run_dir.lock"
flock 9
# Every command runs, whichever failed before it (each check in a shell of
# its own: a failing one ends only itself); a summary at the end.
failed=()
for command in "${!checks[@]}"; do
  echo "check_docs: $command"
  started=$SECONDS
  set +e
  ("${checks[$command]}" "$command")   # with set -e, as the checks are written
  status=$?
  set -e
  if [ "$status" -eq 0 ]; then
    echo "check_docs:   worked ($((SECONDS - started)) s)"
  else
    echo "check_docs:   FAILED ($((SECONDS - started)) s)"
    failed+=("$command")
  fi
done
rm -rf "$run_dir"
if [ ${#failed[@]} -gt 0 ]; then
  echo "check_docs: ${#failed[@]} of ${#checks[@]} documented commands failed:" >&2
  printf 'check_docs:   %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "check_docs: every documented command works (${#checks[@]})"
