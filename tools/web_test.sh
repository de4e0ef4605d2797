#!/usr/bin/env bash
# The browser test: builds the web page (tools/web.sh --build-only),
# installs puppeteer-core as tests/browser/package-lock.json pins it (into
# build/browser-test/, once), and plays the first run in headless Chromium
# with software WebGL (tests/browser/first_run.js). Its last line says
# whether it passed; the exit status is non-zero when it failed.
#
#   bash tools/web_test.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/web.sh --build-only
dir=build/browser-test
mkdir -p "$dir"
if [ ! -d "$dir/node_modules/puppeteer-core" ] || ! cmp -s tests/browser/package-lock.json "$dir/package-lock.json"; then
  cp tests/browser/package.json tests/browser/package-lock.json "$dir/"
  (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
fi
NODE_PATH="$PWD/$dir/node_modules" node tests/browser/first_run.js build/web "$dir/accident.png"
