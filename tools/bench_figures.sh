#!/usr/bin/env bash
# Regenerates the figures of docs/benchmarks.md from one run: builds the
# release benchmarks, runs every benchmark, and writes the figures table
# and the checked ratios (bench/ratios.py) between their markers on the
# page. Arguments after --out FILE (default docs/benchmarks.md) go to the
# benchmark program (--benchmark_min_time=0.01: a quick, rough run).
#
#   bash tools/bench_figures.sh [--out FILE] [BENCHMARK ARGS...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
page=docs/benchmarks.md
if [ "${1:-}" = "--out" ]; then
  page=${2:?usage: bench_figures.sh [--out FILE] [BENCHMARK ARGS...]}
  shift 2
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake --preset release >"$work/build.log" 2>&1 && cmake --build build/release --target benchmarks >>"$work/build.log" 2>&1 ||
  { cat "$work/build.log" >&2; echo "bench_figures: the release benchmarks do not build" >&2; exit 1; }
./build/release/bench/benchmarks --benchmark_format=json "$@" >"$work/runs.json" 2>"$work/figures.txt" ||
  { cat "$work/figures.txt" >&2; echo "bench_figures: the benchmarks failed" >&2; exit 1; }
python3 bench/ratios.py ./build/release/bench/benchmarks --table >"$work/ratios.txt"
[ -f "$page" ] || cp docs/benchmarks.md "$page"
python3 - "$page" "$work/figures.txt" "$work/ratios.txt" <<'PY'
import sys
page, figures, ratios = sys.argv[1:]
text = open(page, encoding="utf-8").read()
table = open(figures, encoding="utf-8").read()
table = table[table.index("Figures for docs/benchmarks.md"):].split("\n", 1)[1].strip()
header = open(figures, encoding="utf-8").read()
measured = header[header.index("Figures for docs/benchmarks.md, measured ") + len("Figures for docs/benchmarks.md, measured "):].split("\n", 1)[0]
def put(text, name, body):
    begin, end = f"<!-- {name}: begin -->", f"<!-- {name}: end -->"
    if begin not in text or end not in text:
        sys.exit(f"bench_figures: {page} lacks the markers {begin} and {end}")
    head, rest = text.split(begin, 1)
    return head + begin + "\n" + body.strip() + "\n" + end + rest.split(end, 1)[1]
text = put(text, "figures", "Measured " + measured.rstrip(":") + ":\n\n" + table)
text = put(text, "ratios", open(ratios, encoding="utf-8").read())
open(page, "w", encoding="utf-8").write(text)
PY
echo "bench_figures: $page has the figures of this run"
