#include "support/CheckedRun.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace bench {
namespace {

// Hands the toolkit's display every run it should show and keeps the failed ones.
class CheckingReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override { return display->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const auto& run : runs) {
            if (run.error_occurred)
                failures.push_back(run.benchmark_name() + ": " + run.error_message);
            // Every repetition reaches this reporter, so that a failed one is
            // seen; the display keeps to the aggregates of the others.
            if (run.error_occurred || run.run_type == Run::RT_Aggregate || run.repetitions <= 1)
                shown.push_back(run);
        }
        if (!shown.empty())
            display->ReportRuns(shown);
    }

    void Finalize() override { display->Finalize(); }

    std::vector<std::string> failures;

private:
    // Made by the toolkit for the --benchmark_format chosen, and kept by it.
    BenchmarkReporter* display = benchmark::CreateDefaultDisplayReporter();
};

}  // namespace

int runChosenCases() {
    CheckingReporter reporter;
    const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    if (ran == 0) {
        std::fprintf(stderr, "no benchmark case was chosen: nothing was measured\n");
        return 1;
    }
    if (reporter.failures.empty())
        return 0;
    std::fprintf(stderr, "%zu run(s) of the chosen cases gave no figures:\n", reporter.failures.size());
    for (const auto& failure : reporter.failures)
        std::fprintf(stderr, "  %s\n", failure.c_str());
    return 1;
}

}  // namespace bench
