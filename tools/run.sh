#!/usr/bin/env bash
# Builds a release build and starts the game; every argument is passed on
# (for example --offscreen --script FILE, or --headless). Paths in the
# arguments are taken from the folder it is started in. The build's own
# output goes to standard error, so `--trace -` keeps standard output to
# itself.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/install_deps.sh" >&2
# Only the game itself, not the tests and benchmarks: the window opens sooner.
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target carmakeover) >&2
exec "$root/build/release/carmakeover" --content "$root/content" "$@"
