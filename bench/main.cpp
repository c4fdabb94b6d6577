// The benchmark program. It runs with the log off; in a benchmark of frames, one iteration is one frame.

#include <benchmark/benchmark.h>

#include "base/log.h"

int main(int argc, char** argv) {
    setLogSink(nullptr);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
