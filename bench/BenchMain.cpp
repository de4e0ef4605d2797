// The benchmark program: every benchmark of this folder, then the rows of
// the figures table of docs/benchmarks.md, measured in this run.
#include "FiguresTable.h"
#include "platform/core/EngineComponents.h"
#include "platform/core/Log.h"
#include "support/Probe.h"

#include <benchmark/benchmark.h>

#include <iostream>

int main(int argc, char** argv) {
    engine::Log::SetConsole(false);
    engine::RegisterEngineComponents();
    test::RegisterTestComponents();
    benchmark::Initialize(&argc, argv);
    bench::FiguresReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintFigures(std::cout);
    benchmark::Shutdown();
    return 0;
}
