// The figures a pair of runs reports, on times set by hand and carried
// through the benchmark library as a benchmark program's own: what a reader
// of a pair's ratios, or of their median and quartiles, is told. Nothing is
// measured.
#include "support/PairedRuns.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The runs a benchmark program would print, as the library hands them over.
class KeptRuns : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& reported) override {
        runs.insert(runs.end(), reported.begin(), reported.end());
    }

    // Of the one case run: the counters of its repetitions, or of the aggregate named.
    std::vector<std::map<std::string, double>> counters(const std::string& aggregate = {}) const {
        std::vector<std::map<std::string, double>> found;
        for (const auto& run : runs) {
            if (run.error_occurred || run.aggregate_name != aggregate)
                continue;
            auto& values = found.emplace_back();
            for (const auto& [name, counter] : run.counters)
                values[name] = counter.value;
        }
        return found;
    }

    std::vector<Run> runs;
};

// Runs `pairs` as the repetitions of one case, one pair each, with the
// program's side named "program" and the bare one "bare".
KeptRuns reportPairs(const std::vector<std::pair<bench::Spent, bench::Spent>>& pairs) {
    benchmark::ClearRegisteredBenchmarks();
    size_t next = 0;
    auto* registered = benchmark::RegisterBenchmark("PairedRunsTest", [&pairs, &next](benchmark::State& state) {
        for (auto _ : state) {
            const auto& [program, bare] = pairs[next++ % pairs.size()];
            state.SetIterationTime(program.wallSeconds);
            bench::reportPair(state, {"program", program}, {"bare", bare}, "ratio");
        }
    });
    bench::repeatWithQuartiles(registered, static_cast<int>(pairs.size()));
    KeptRuns kept;
    benchmark::RunSpecifiedBenchmarks(&kept, "^PairedRunsTest/");
    benchmark::ClearRegisteredBenchmarks();
    return kept;
}

// A pair's wall and CPU times part ways where the work does: a second thread
// adds CPU time without wall time, a wait adds wall time without CPU time.
// Each ratio is the program's over the bare side's of the same kind, and
// each side's times are reported as they were.
TEST(PairedRunsTest, EachRatioSetsTheProgramsTimeOverTheBareSidesOfTheSameKind) {
    struct Case {
        const char* how;
        bench::Spent program;
        bench::Spent bare;
        double ratio;
        double cpuRatio;
    };
    const Case cases[] = {
        {"a second thread of the program's", {3.0, 6.0}, {2.0, 1.5}, 1.5, 4.0},
        {"the program waiting on a disk", {4.0, 0.5}, {1.0, 1.0}, 4.0, 0.5},
        {"the program the faster", {0.25, 0.8}, {2.0, 3.2}, 0.125, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const auto reported = reportPairs({{c.program, c.bare}, {c.program, c.bare}}).counters();
        ASSERT_EQ(reported.size(), 2u);
        const auto& figures = reported.front();
        EXPECT_DOUBLE_EQ(figures.at("ratio"), c.ratio);
        EXPECT_DOUBLE_EQ(figures.at("ratio_cpu"), c.cpuRatio);
        EXPECT_DOUBLE_EQ(figures.at("program_ms"), c.program.wallSeconds * 1000);
        EXPECT_DOUBLE_EQ(figures.at("program_cpu_ms"), c.program.cpuSeconds * 1000);
        EXPECT_DOUBLE_EQ(figures.at("bare_ms"), c.bare.wallSeconds * 1000);
        EXPECT_DOUBLE_EQ(figures.at("bare_cpu_ms"), c.bare.cpuSeconds * 1000);
    }
}

// The figure to read is the median of the pairs' ratios with their
// quartiles, not a ratio of medians: five pairs whose ratios are 1 to 5 in
// wall time and 5 to 1 in CPU time, come in no order, read 3 with the
// quartiles 2 and 4, where the sides' own medians would make other figures.
TEST(PairedRunsTest, TheMedianAndQuartilesAreThoseOfThePairsRatios) {
    const std::vector<std::pair<bench::Spent, bench::Spent>> pairs = {
        {{4.0, 2.0}, {1.0, 1.0}},  // 4, 2
        {{2.0, 1.0}, {2.0, 0.2}},  // 1, 5
        {{9.0, 1.5}, {3.0, 0.5}},  // 3, 3
        {{5.0, 4.0}, {1.0, 4.0}},  // 5, 1
        {{6.0, 8.0}, {3.0, 2.0}},  // 2, 4
    };
    const auto kept = reportPairs(pairs);
    EXPECT_EQ(kept.counters().size(), pairs.size());
    const struct {
        const char* aggregate;
        double ratio;
        double cpuRatio;
    } expected[] = {{"median", 3.0, 3.0}, {"q1", 2.0, 2.0}, {"q3", 4.0, 4.0}};
    for (const auto& figure : expected) {
        SCOPED_TRACE(figure.aggregate);
        const auto reported = kept.counters(figure.aggregate);
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_DOUBLE_EQ(reported.front().at("ratio"), figure.ratio);
        EXPECT_DOUBLE_EQ(reported.front().at("ratio_cpu"), figure.cpuRatio);
    }
}

}  // namespace
