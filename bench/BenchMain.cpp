// The benchmark program: every benchmark of this folder, then the rows of
// the figures table of docs/benchmarks.md, measured in this run. When a
// machine-readable output is asked for (`--benchmark_format=json|csv`, or
// `--benchmark_out=FILE`) the table goes to standard error, so that what
// is read from standard output or the file is that format alone.
#include "FiguresTable.h"
#include "platform/base/Log.h"
#include "platform/objects/EngineComponents.h"
#include "support/Probe.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <string_view>

namespace {

bool AsksMachineReadable(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--benchmark_out=")) return true;
        if (arg.starts_with("--benchmark_format=") && arg != "--benchmark_format=console") return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsole(false);
    engine::RegisterEngineComponents();
    test::RegisterTestComponents();
    const bool machineReadable = AsksMachineReadable(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    bench::FiguresReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintFigures(machineReadable ? std::cerr : std::cout);
    benchmark::Shutdown();
    return 0;
}
