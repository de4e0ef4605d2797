"""The benchmark program asked for JSON: its standard output (or the file
of --benchmark_out) is JSON alone, and the figures table goes to standard
error. Run by CTest with the program's path and one quick benchmark."""
import json
import os
import subprocess
import sys
import tempfile

program, quick = sys.argv[1], sys.argv[2]
failures = []


def run(*args):
    return subprocess.run([program, "--benchmark_filter=" + quick, *args],
                          capture_output=True, text=True, check=True)


def expect_json(text, where):
    try:
        names = [b["name"] for b in json.loads(text)["benchmarks"]]
    except (ValueError, KeyError) as error:
        failures.append(f"{where} is not the benchmarks' JSON: {error}")
        return
    if not any(name.startswith(quick) for name in names):
        failures.append(f"{where} has no run of {quick}: {names}")


def expect_table(text, where):
    if "Figures for docs/benchmarks.md" not in text or f"`{quick}`" not in text:
        failures.append(f"{where} lacks the figures table with the row of {quick}")


shown = run("--benchmark_format=json")
expect_json(shown.stdout, "standard output with --benchmark_format=json")
expect_table(shown.stderr, "standard error with --benchmark_format=json")

with tempfile.TemporaryDirectory() as folder:
    out = os.path.join(folder, "runs.json")
    written = run("--benchmark_out=" + out, "--benchmark_out_format=json")
    with open(out, encoding="utf-8") as file:
        expect_json(file.read(), "the file of --benchmark_out")
    expect_table(written.stderr, "standard error with --benchmark_out")
    if "Figures for docs/benchmarks.md" in written.stdout:
        failures.append("the figures table is on standard output beside --benchmark_out")

console = run()
expect_table(console.stdout, "standard output of the console format")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
