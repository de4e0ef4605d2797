#!/usr/bin/env bash
# The browser test: builds the web page (tools/web.sh --build-only), tests
# its server (tests/browser/web_server_test.py),
# installs puppeteer-core as tests/browser/package-lock.json pins it (into
# build/browser-test/, once), and plays the first run in headless Chromium
# with software WebGL (tests/browser/first_run.js), at a phone's density
# too (a screenshot held upright beside the accident's). Its last line says
# whether it passed; the exit status is non-zero when it failed.
#
#   bash tools/web_test.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/web.sh --build-only
python3 tests/browser/web_server_test.py
dir=build/browser-test
mkdir -p "$dir"
if [ ! -d "$dir/node_modules/puppeteer-core" ] || ! cmp -s tests/browser/package-lock.json "$dir/package-lock.json"; then
  cp tests/browser/package.json tests/browser/package-lock.json "$dir/"
  (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
fi
NODE_PATH="$PWD/$dir/node_modules" node tests/browser/first_run.js build/web-site "$dir/accident.png"
