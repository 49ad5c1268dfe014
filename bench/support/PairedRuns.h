#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

// The program's work set beside a bare floor of it. On a machine that other
// work keeps busy, a time follows the load as much as the work: each pair
// runs the program's side, then the bare side, back to back, so that both
// meet the same load, and the figure to read is the median of the pairs'
// ratios. The CPU time ratio, beside the wall time one, counts the work of
// every thread alone, whether or not a core was free to run it at once.
namespace bench {

// The wall and the CPU time of a piece of work; the CPU time is that of the
// whole process, so a second thread the work runs is counted too.
struct Spent {
    double wallSeconds = 0;
    double cpuSeconds = 0;
};

// Times what runs between its making (or restart) and spent().
class Stopwatch {
public:
    Stopwatch() { restart(); }

    void restart();
    Spent spent() const;

private:
    std::chrono::steady_clock::time_point wallStart;
    double cpuStart = 0;
};

// A case whose every repetition is one run of one iteration, timed by hand:
// a pair, or a run of a program of its own. Of the figures, read the median
// of the repetitions; q1 and q3, the quartiles, are added to the aggregates
// for its spread.
benchmark::internal::Benchmark* repeatWithQuartiles(benchmark::internal::Benchmark* registered, int repetitions);

// One side of a pair: its counters are <name>_ms and <name>_cpu_ms.
struct Side {
    std::string name;
    Spent spent;
};

// A pair's counters: both sides' times, `ratio` the program's wall time over
// the bare side's and <ratio>_cpu the same of their CPU times.
void reportPair(benchmark::State& state, const Side& program, const Side& bare, const std::string& ratio);

}  // namespace bench
