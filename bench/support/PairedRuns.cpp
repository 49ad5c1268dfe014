/*
 * Takes the wall and CPU time of a stretch of work and turns them into figures for Google
 * Benchmark. A Stopwatch gives the Spent of each side, reportPair makes counters of two of them,
 * and repeatWithQuartiles sets up the repetitions that the library then summarises.
 */
#include "support/PairedRuns.h"

#include <time.h>

#include <algorithm>
#include <vector>

namespace bench {

namespace {

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The value `share` of the way through the sorted values, between the two
// nearest in proportion; a share below 1, of two values or more (the toolkit
// computes no statistics of fewer repetitions).
double quantile(std::vector<double> values, double share) {
    // Sorts its own copy, so the caller's order is left alone.
    std::sort(values.begin(), values.end());
    // For 10, 20, 30, 40 and a share of 0.25, at is 0.75 and below is 0, which gives 10 + 0.75 *
    // 10 = 17.5; a share of 0.75 gives 32.5.
    const double at = share * static_cast<double>(values.size() - 1);
    const auto below = static_cast<size_t>(at);
    return values[below] + (at - static_cast<double>(below)) * (values[below + 1] - values[below]);
}

double firstQuartile(const std::vector<double>& values) {
    return quantile(values, 0.25);
}

double thirdQuartile(const std::vector<double>& values) {
    return quantile(values, 0.75);
}

}  // namespace

void Stopwatch::restart() {
    wallStart = std::chrono::steady_clock::now();
    cpuStart = processCpuSeconds();
}

Spent Stopwatch::spent() const {
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count(),
            processCpuSeconds() - cpuStart};
}

benchmark::internal::Benchmark* repeatWithQuartiles(benchmark::internal::Benchmark* registered, int repetitions) {
    // With manual time the library takes no time itself: the case must call SetIterationTime in
    // its one iteration.
    return registered->Iterations(1)
        ->Repetitions(repetitions)
        ->UseManualTime()
        ->ComputeStatistics("q1", firstQuartile)
        ->ComputeStatistics("q3", thirdQuartile);
}

void reportPair(benchmark::State& state, const Side& program, const Side& bare, const std::string& ratio) {
    for (const Side* side : {&program, &bare}) {
        state.counters[side->name + "_ms"] = side->spent.wallSeconds * 1000.0;
        state.counters[side->name + "_cpu_ms"] = side->spent.cpuSeconds * 1000.0;
    }
    // 30 ms against 20 ms gives 1.5, so a figure above 1 means the program's side took longer.
    state.counters[ratio] = program.spent.wallSeconds / bare.spent.wallSeconds;
    state.counters[ratio + "_cpu"] = program.spent.cpuSeconds / bare.spent.cpuSeconds;
}

}  // namespace bench
