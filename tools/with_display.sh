#!/usr/bin/env bash
# Runs a command on a virtual display of its own (Xvfb; no window manager
# unless --window-manager starts openbox on it), then stops the display. The display picks its own free number
# (-displayfd), so two runs started at once never share one, and the command
# starts only once the display answers: on a busy machine that can take a
# while, so it waits up to DISPLAY_WAIT seconds (default 120) and says what it
# waited for if the display never came.
#
#   tools/with_display.sh [--screen WxHxDEPTH] [--window-manager] COMMAND [ARGS...]
set -euo pipefail
usage="usage: with_display.sh [--screen WxHxDEPTH] [--window-manager] COMMAND [ARGS...]"
screen=1920x1080x24
manager=0
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen=${2:?$usage}; shift 2 ;;
    --window-manager) manager=1; shift ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "$usage" >&2; exit 2; }
tools=(Xvfb xdpyinfo xprop)
[ "$manager" -eq 1 ] && tools+=(openbox)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null ||
    { echo "with_display: $tool is missing (tools/install_deps.sh installs it)" >&2; exit 1; }
done
wait_limit=${DISPLAY_WAIT:-120}

work=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
  if [ -n "$wm" ]; then
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
  fi
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb writes its display number to the file once it takes connections.
: >"$work/display"  # there before Xvfb starts, so the wait below can read it at once
# -noreset: the server would otherwise reset when its last client leaves,
# and a window opened during the reset finds no display.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!

number=""
for _ in $(seq $((wait_limit * 10))); do
  number=$(tr -dc '0-9' <"$work/display")
  [ -n "$number" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$number" ]; then
  echo "with_display: waited ${wait_limit} s for the virtual display (Xvfb) to start; it never did:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$number"
answered=0
for _ in $(seq $((wait_limit * 10))); do
  if xdpyinfo >/dev/null 2>&1; then answered=1; break; fi
  sleep 0.1
done
if [ "$answered" -ne 1 ]; then
  echo "with_display: display $DISPLAY started but did not answer within ${wait_limit} s" >&2
  exit 1
fi

if [ "$manager" -eq 1 ]; then
  openbox >"$work/openbox.log" 2>&1 &
  wm=$!
  # A window manager announces itself on the root window once it runs.
  ready=0
  for _ in $(seq $((wait_limit * 10))); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then ready=1; break; fi
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  if [ "$ready" -ne 1 ]; then
    echo "with_display: waited ${wait_limit} s for the window manager (openbox) on $DISPLAY; it never announced itself:" >&2
    cat "$work/openbox.log" >&2
    exit 1
  fi
fi

rc=0
"$@" || rc=$?
exit "$rc"
