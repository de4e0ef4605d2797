#!/usr/bin/env bash
# Opens the game in a real window on a virtual display (Xvfb) and clicks the
# main menu's play button with the mouse, as a player would; passes when the
# trace shows the play button's operation ran (its analytics event and the
# hand-off to the loading screen).
#   tools/window_click_check.sh path/to/carmakeover [content dir]
set -euo pipefail
bin=${1:?usage: window_click_check.sh CARMAKEOVER [CONTENT]}
content=${2:-"$(cd "$(dirname "$0")/.." && pwd)/content"}
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "window_click_check: Xvfb or xdotool missing (tools/install_deps.sh installs them)" >&2
  exit 1
fi
# The game gets a virtual display of its own, 1280 x 720.
if [ -z "${WINDOW_CHECK_DISPLAY_READY:-}" ]; then
  exec env WINDOW_CHECK_DISPLAY_READY=1 bash "$(dirname "$0")/with_display.sh" --screen 1280x720x24 \
    bash "$0" "$@"
fi
# On a busy machine a debug or sanitizer build can take many seconds to open
# its window; every wait below is generous and says what it waited for.
wait_limit=${WINDOW_CHECK_WAIT:-120}
work=$(mktemp -d)
game=""
trap 'if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; fi; rm -rf "$work"' EXIT

# A later run: the privacy and consent questions are answered already.
mkdir -p "$work/data"
echo '{"AdsPopUp": 1, "ConsentSet": 1}' > "$work/data/prefs.json"

SDL_AUDIODRIVER=dummy "$bin" --content "$content" --data-dir "$work/data" \
  --trace "$work/trace.jsonl" >"$work/game.log" 2>&1 &
game=$!

# Wait for the window, then for the intro (the buttons wake up after about 2.7 s).
window=""
for _ in $(seq $((wait_limit * 10))); do
  window=$(xdotool search --onlyvisible --name "Car Makeover" 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
[ -n "$window" ] || {
  echo "window_click_check: waited ${wait_limit} s for the game's window on $DISPLAY; none appeared" >&2
  cat "$work/game.log" >&2
  exit 1
}
# The play button sits at canvas (-520, -290): in the window's 16:9 area of
# the window's size, from the middle, y down.
read -r width height < <(xdotool getwindowgeometry --shell "$window" | awk -F= '/WIDTH/{w=$2}/HEIGHT/{h=$2}END{print w, h}')
area_h=$(( width * 9 / 16 < height ? width * 9 / 16 : height ))
area_w=$(( area_h * 16 / 9 ))
x=$(( width / 2 + (-520) * area_h / 1080 ))
y=$(( height / 2 + 290 * area_h / 1080 ))
# The buttons answer once the intro is over; until then a click does nothing,
# so the finger tries again every second.
for _ in $(seq "$wait_limit"); do
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 1
  grep -q '"value":"MainMenuPlayButton"' "$work/trace.jsonl" 2>/dev/null && break
done

# The hand-off to the loading screen follows the press within a frame or two.
if grep -q '"value":"MainMenuPlayButton"' "$work/trace.jsonl" 2>/dev/null; then
  for _ in $(seq $((wait_limit * 10))); do
    grep -q '"name":"Loading Scene"' "$work/trace.jsonl" && break
    sleep 0.1
  done
fi
if grep -q '"value":"MainMenuPlayButton"' "$work/trace.jsonl" 2>/dev/null &&
  grep -q '"name":"Loading Scene"' "$work/trace.jsonl"; then
  echo "window_click_check: the click on the play button ran its operation (area ${area_w}x${area_h})"
  exit 0
fi
echo "window_click_check: clicked at ($x, $y) every second for ${wait_limit} s; the play button's operation never ran" >&2
tail -5 "$work/trace.jsonl" >&2 || true
exit 1
