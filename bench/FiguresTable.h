// FiguresTable: the table of docs/benchmarks.md, printed by the benchmark
// program after its own output. It keeps every finished run (a console
// reporter that also remembers), then prints a line saying when, on what
// machine and in what build the figures were measured, and one Markdown row
// per figure: what is measured, the benchmark, the renderer, the figure
// now and, where there is one, the target and whether it was met. Updating
// the page is running the program and pasting what it prints.
//   bench::FiguresReporter reporter;
//   benchmark::RunSpecifiedBenchmarks(&reporter);
//   reporter.PrintFigures(std::cout);
#pragma once

#include <benchmark/benchmark.h>

#include <ostream>
#include <vector>

namespace bench {

class FiguresReporter : public benchmark::ConsoleReporter {
public:
    // In colour only on a terminal, so that a saved output reads as plain text.
    FiguresReporter();
    void ReportRuns(const std::vector<Run>& runs) override;
    // The header line and the rows of the figures measured in this run (a
    // figure whose benchmark did not run, or failed, is left out).
    void PrintFigures(std::ostream& out) const;

private:
    std::vector<Run> runs_;
};

}  // namespace bench
