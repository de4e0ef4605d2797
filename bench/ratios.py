"""The benchmark ratios the test command checks: each a quotient of two
figures measured in the same run (never an absolute time), with the limit
it must stay under. A limit is the goal where the ratio does not depend on
the machine (pixels blended), else a bound well above what is recorded,
with room for a loaded machine and a smaller cache (the large scenes'
ratios grow once a scene no longer fits in the cache), so that a ratio
that drifts far is noticed and a shared machine never fails it.

  python3 bench/ratios.py BENCHMARKS [--table]   # measures; exit 1 past a limit
  python3 bench/ratios.py BENCHMARKS --docs FILE # also: FILE shows every ratio

--table prints the Markdown rows for docs/benchmarks.md instead.
"""
import json
import subprocess
import sys

MENU_GL = "BM_SdlSceneFrame/scene:0/software:0/planned:1"
MENU_SOFT = "BM_SdlSceneFrame/scene:0/software:1/planned:1"

# (what, numerator, denominator or a counter of the numerator's run, limit, goal)
# The game's first frame rasterises its pictures on every core and the
# trivial program has none to rasterise, so those two ratios grow on a
# machine with fewer cores: their limits leave room for two.
RATIOS = [
    ("frame with the draw list, 100,000 objects against 10,000", "BM_FrameDrawList/objects:100000",
     "BM_FrameDrawList/objects:10000", 60.0, "within 12 times"),
    ("frame with the draw list, 10,000 objects against 1,000", "BM_FrameDrawList/objects:10000",
     "BM_FrameDrawList/objects:1000", 25.0, "within 12 times"),
    ("main menu at 1920 x 1080, OpenGL: median frame against its floor", MENU_GL, "times_floor", 4.0, "within 3 times"),
    ("main menu, software renderer: median frame against its floor", MENU_SOFT, "times_floor", 30.0, "within 3 times"),
    ("main menu, OpenGL: pixels blended per screen pixel", MENU_GL, "blended_per_pixel", 2.5, "at most 2.5"),
    ("main menu, software renderer: pixels blended per screen pixel", MENU_SOFT, "blended_per_pixel", 2.5, "at most 2.5"),
    ("first frame at 1280 x 720, screenshot written, software renderer: the game against a trivial SDL program",
     "BM_StartToFirstFrame/offscreen:4", "BM_FirstFrameFloor/software:1", 30.0, "within 1.5 times"),
    ("first frame at 1280 x 720, screenshot written, OpenGL: the game against a trivial SDL program",
     "BM_StartToFirstFrame/offscreen:3", "BM_FirstFrameFloor/software:0", 8.0, "within 1.5 times"),
]


def measure(program):
    names = sorted({r[1] for r in RATIOS} | {r[2] for r in RATIOS if r[2].startswith("BM_")})
    pattern = "^(" + "|".join(n for n in names) + ")(/iterations:[0-9]+)?$"
    out = subprocess.run([program, "--benchmark_filter=" + pattern, "--benchmark_format=json",
                          "--benchmark_min_time=0.2"], capture_output=True, text=True, check=True).stdout
    runs = {}
    for run in json.loads(out)["benchmarks"]:
        name = run["name"].split("/iterations:")[0]
        if run.get("run_type", "iteration") == "iteration" and "error_occurred" not in run:
            runs[name] = run
    values = []
    for what, top, bottom, limit, goal in RATIOS:
        value = None
        if top in runs and bottom.startswith("BM_") and bottom in runs:
            # Medians where both runs have them (a started program's times), else the times per iteration.
            key = "median_ms" if "median_ms" in runs[top] and "median_ms" in runs[bottom] else "real_time"
            value = runs[top][key] / runs[bottom][key]
        elif top in runs and bottom in runs[top]:
            value = runs[top][bottom]
        values.append(value)
    return values


def main():
    program = sys.argv[1]
    values = measure(program)
    if "--table" in sys.argv:
        print("| ratio | of | measured | limit (goal) |\n|---|---|---|---|")
        for (what, top, bottom, limit, goal), value in zip(RATIOS, values):
            shown = "missing" if value is None else f"{value:.3g}"
            print(f"| {what} | `{top}`, {bottom if not bottom.startswith('BM_') else '`' + bottom + '`'} | {shown} | {limit:g} ({goal}) |")
        return 0
    failed = False
    for (what, top, bottom, limit, goal), value in zip(RATIOS, values):
        if value is None:
            print(f"ratios: {what}: not measured ({top})")
            failed = True
        elif value >= limit:
            print(f"ratios: {what}: {value:.3g}, past its limit {limit:g}")
            failed = True
        else:
            print(f"ratios: {what}: {value:.3g} (limit {limit:g})")
    if "--docs" in sys.argv:
        text = open(sys.argv[sys.argv.index("--docs") + 1], encoding="utf-8").read()
        for what, *_ in RATIOS:
            if f"| {what} |" not in text:
                print(f"ratios: docs/benchmarks.md does not show the ratio \"{what}\"")
                failed = True
        for line in text.splitlines():
            cells = [c.strip() for c in line.split("|")]
            if line.startswith("| ") and "`BM_" in line and len(cells) > 4 and cells[4] in ("", "missing"):
                print(f"ratios: a row of docs/benchmarks.md has no figure: {line}")
                failed = True
    return 1 if failed else 0


sys.exit(main())
