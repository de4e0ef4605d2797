// FiguresTable: the table of docs/benchmarks.md, printed by the benchmark
// program after its own output. It hands every report to the reporter that
// `--benchmark_format` asks for and keeps every finished run, then prints a line saying when, on what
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

class FiguresReporter : public benchmark::BenchmarkReporter {
public:
    // Shows the runs as `--benchmark_format` says (the console by default,
    // in colour only on a terminal); call after benchmark::Initialize.
    FiguresReporter();
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;
    // The header line and the rows of the figures measured in this run (a
    // figure whose benchmark did not run, or failed, is left out).
    void PrintFigures(std::ostream& out) const;

private:
    benchmark::BenchmarkReporter& shown_;  // the library's own, kept to its end
    std::vector<Run> runs_;
};

}  // namespace bench
