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
                addFailure(run.benchmark_name() + ": " + run.error_message);
            // Every repetition reaches this reporter, so that a failed one is
            // seen; the display keeps to the aggregates of the others.
            if (run.error_occurred || run.run_type == Run::RT_Aggregate || run.repetitions <= 1)
                shown.push_back(run);
        }
        if (!shown.empty())
            display->ReportRuns(shown);
    }

    void Finalize() override { display->Finalize(); }

    // Each failure once, with the count of the runs in a row that failed alike
    // (the repetitions of a case whose shared preparation failed).
    std::vector<std::pair<std::string, int>> failures;
    size_t failedRuns = 0;

private:
    void addFailure(const std::string& failure) {
        ++failedRuns;
        if (!failures.empty() && failures.back().first == failure)
            ++failures.back().second;
        else
            failures.emplace_back(failure, 1);
    }

    // Made by the toolkit for the --benchmark_format chosen, and kept by it.
    BenchmarkReporter* display = benchmark::CreateDefaultDisplayReporter();
};

}  // namespace

int runChosenCases() {
    CheckingReporter reporter;
    const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    if (ran == 0) {
        std::fprintf(stderr, "no benchmark case was chosen (filter \"%s\"): nothing was measured\n",
                     benchmark::GetBenchmarkFilter().c_str());
        return 1;
    }
    if (reporter.failures.empty())
        return 0;
    std::fprintf(stderr, "%zu run(s) of the chosen cases gave no figures:\n", reporter.failedRuns);
    for (const auto& [failure, runs] : reporter.failures)
        if (runs > 1)
            std::fprintf(stderr, "  %s (%d runs)\n", failure.c_str(), runs);
        else
            std::fprintf(stderr, "  %s\n", failure.c_str());
    return 1;
}

void fail(const std::string& step, const std::string& reason) {
    throw StepFailed(reason.empty() ? step : step + ": " + reason);
}

benchmark::internal::Benchmark* registerCase(const std::string& name, std::function<void(benchmark::State&)> body) {
    return benchmark::RegisterBenchmark(name.c_str(), [body = std::move(body)](benchmark::State& state) {
        try {
            body(state);
        } catch (const StepFailed& failed) {
            state.SkipWithError(failed.what());
        }
    });
}

void SharedSteps::ensure() {
    if (failure)
        throw *failure;
    if (done)
        return;
    try {
        steps();
        done = true;
    } catch (const StepFailed& failed) {
        failure = failed;
        throw;
    }
}

}  // namespace bench
