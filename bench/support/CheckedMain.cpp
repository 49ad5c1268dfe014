/*
 * Runs the benchmark cases chosen on the command line and exits with their status.
 */
#include "support/CheckedRun.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const int status = bench::runChosenCases();
    benchmark::Shutdown();
    return status;
}
