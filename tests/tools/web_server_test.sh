#!/usr/bin/env bash
# The web page's server (tools/web_server.py, what tools/web.sh runs): by
# default it takes a free port and prints the address it really serves,
# which answers with the folder's files, even while another server holds
# a port; a port that is taken is one clear line and exit 1.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
fail() { echo "web_server_test: $*" >&2; exit 1; }
mkdir "$work/page" "$work/foreign"
echo "the game's page" >"$work/page/index.html"
echo "someone else's page" >"$work/foreign/index.html"

# A foreign server on a port of its own choosing (as on 8765 or 8080).
: >"$work/foreign.log"  # there before the loops below read it
python3 -u -m http.server 0 --directory "$work/foreign" >"$work/foreign.log" 2>&1 &
pids+=($!)
taken=""
while [ -z "$taken" ]; do
  kill -0 "${pids[0]}" 2>/dev/null || fail "the foreign server did not start: $(cat "$work/foreign.log")"
  taken=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$work/foreign.log" | head -1)
  sleep 0.2
done

# That port asked for: one line, exit 1.
status=0
python3 "$root/tools/web_server.py" "$work/page" --port "$taken" >"$work/out.log" 2>"$work/err.log" || status=$?
[ "$status" -eq 1 ] || fail "a taken port $taken exited with $status, not 1"
[ "$(wc -l <"$work/err.log")" -eq 1 ] || fail "a taken port said more than one line: $(cat "$work/err.log")"
grep -q "^web: port $taken is taken" "$work/err.log" || fail "a taken port was not said: $(cat "$work/err.log")"

# No port asked for: a free one, printed once bound; the page answers there.
: >"$work/serve.log"
python3 -u "$root/tools/web_server.py" "$work/page" >"$work/serve.log" 2>&1 &
pids+=($!)
address=""
while [ -z "$address" ]; do
  kill -0 "${pids[1]}" 2>/dev/null || fail "the server stopped: $(cat "$work/serve.log")"
  address=$(sed -n 's|^web: serving the game at \(http://127\.0\.0\.1:[0-9]*/\).*|\1|p' "$work/serve.log")
  sleep 0.2
done
[ "$address" != "http://127.0.0.1:$taken/" ] || fail "the free port is the taken one"
page=$(python3 -c "import sys, urllib.request; print(urllib.request.urlopen(sys.argv[1] + 'index.html', timeout=30).read().decode(), end='')" "$address")
[ "$page" = "the game's page" ] || fail "$address served '$page', not the game's page"
echo "web_server_test: passed ($address beside a server on port $taken)"
