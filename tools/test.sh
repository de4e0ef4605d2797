#!/usr/bin/env bash
# Builds the game and runs every test: the default (Debug, warnings as
# errors) preset and the sanitizer (ASan + UBSan) preset, through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_deps.sh
for preset in default asan; do
  echo "== preset $preset"
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
# Last, every command README.md and docs/ show, run as a reader would.
echo "== documented commands"
bash tools/check_docs.sh
