#!/usr/bin/env bash
# Builds a release build and starts the game; every argument is passed on
# (for example --offscreen --script FILE, or --headless).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec ./build/release/carmakeover --content "$PWD/content" "$@"
