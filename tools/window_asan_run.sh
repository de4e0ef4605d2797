#!/usr/bin/env bash
# A short run of the game in a real window on a virtual display (Xvfb), for
# the sanitizer build: the window system's and the graphics driver's
# libraries (X11, libdbus, Mesa) keep allocations for the life of the
# process, which tools/lsan.supp names; any other leak or sanitizer report
# fails the run. Exits 77 (skipped) where there is no Xvfb.
#   tools/window_asan_run.sh path/to/carmakeover CONTENT SCRIPT
set -euo pipefail
bin=${1:?usage: window_asan_run.sh CARMAKEOVER CONTENT SCRIPT}
content=${2:?usage: window_asan_run.sh CARMAKEOVER CONTENT SCRIPT}
script=${3:?usage: window_asan_run.sh CARMAKEOVER CONTENT SCRIPT}
for tool in Xvfb xdpyinfo xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "window_asan_run: $tool is missing; skipped (tools/install_deps.sh installs it)" >&2
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=tools/lsan_tracer.sh
source "$(dirname "$0")/lsan_tracer.sh"
for attempt in 1 2; do
  rm -rf "$work/data"
  status=0
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy bash "$(dirname "$0")/with_display.sh" --screen 1280x720x24 \
    "$bin" --content "$content" --data-dir "$work/data" --script "$script" >"$work/out.txt" 2>&1 || status=$?
  if [ "$status" -ne 0 ] && [ "$attempt" -eq 1 ] && lsan_tracer_crashed "$work/out.txt"; then
    echo "window_asan_run: the leak checker's tracer crashed at exit; running once more" >&2
    continue
  fi
  break
done
if [ "$status" -ne 0 ] || grep -q "Sanitizer" "$work/out.txt"; then
  echo "window_asan_run: the windowed run exited with $status:" >&2
  cat "$work/out.txt" >&2
  exit 1
fi
echo "window_asan_run: the windowed run exited 0 with no sanitizer report"
