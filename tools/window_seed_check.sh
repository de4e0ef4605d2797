#!/usr/bin/env bash
# Launches the game three times in a real window on a virtual display
# (Xvfb), each launch opening the grown-ups' gate and quitting: two without
# --seed must draw different seeds and ask different first tasks; a third
# with the first launch's seed (read from its trace) must ask that task
# again. Passes when all three hold.
#   tools/window_seed_check.sh path/to/carmakeover [content dir]
set -euo pipefail
bin=${1:?usage: window_seed_check.sh CARMAKEOVER [CONTENT]}
content=${2:-"$(cd "$(dirname "$0")/.." && pwd)/content"}
command -v Xvfb >/dev/null ||
  { echo "window_seed_check: Xvfb is missing (tools/install_deps.sh installs it)" >&2; exit 1; }
# The launches get a virtual display of their own, 1280 x 720.
if [ -z "${SEED_CHECK_DISPLAY_READY:-}" ]; then
  exec env SEED_CHECK_DISPLAY_READY=1 bash "$(dirname "$0")/with_display.sh" --screen 1280x720x24 \
    bash "$0" "$@"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A later run (the first run's questions answered): the grown-ups' button
# once it can be pressed, the gate's first task, then the end.
printf 'until GrownUpsButton 120\nclick GrownUpsButton\nframes 2\nquit\n' >"$work/gate.txt"

# launch NAME [OPTION...]: one window launch, its trace in $work/NAME.jsonl.
launch() {
  local name=$1
  shift
  mkdir -p "$work/$name"
  echo '{"AdsPopUp": 1, "ConsentSet": 1}' >"$work/$name/prefs.json"
  if ! SDL_AUDIODRIVER=dummy "$bin" --content "$content" --data-dir "$work/$name" --trace "$work/$name.jsonl" \
    --script "$work/gate.txt" "$@" >"$work/$name.log" 2>&1; then
    echo "window_seed_check: the launch \"$name\" failed:" >&2
    cat "$work/$name.log" >&2
    exit 1
  fi
}
# The seed a launch used, and the text of the first task its gate asked.
seed_of() { grep -o '"kind":"seed".*' "$work/$1.jsonl" | grep -o '"seed":[0-9]*' | head -1 | cut -d: -f2; }
task_of() { grep '"kind":"gate"' "$work/$1.jsonl" | grep -o '"task":"[^"]*"' | head -1; }

launch first
launch second
first_seed=$(seed_of first)
second_seed=$(seed_of second)
first_task=$(task_of first)
second_task=$(task_of second)
for value in "$first_seed" "$second_seed" "$first_task" "$second_task"; do
  [ -n "$value" ] || { echo "window_seed_check: a launch's trace has no seed or no gate task" >&2; exit 1; }
done
if [ "$first_seed" = "$second_seed" ] || [ "$first_task" = "$second_task" ]; then
  echo "window_seed_check: two window launches drew seed $first_seed and $second_seed and asked $first_task and $second_task" >&2
  exit 1
fi
launch replay --seed "$first_seed"
replay_task=$(task_of replay)
if [ "$replay_task" != "$first_task" ] || [ "$(seed_of replay)" != "$first_seed" ]; then
  echo "window_seed_check: --seed $first_seed asked $replay_task, not $first_task" >&2
  exit 1
fi
echo "window_seed_check: seeds $first_seed and $second_seed asked different first tasks; --seed $first_seed asked the same again"
