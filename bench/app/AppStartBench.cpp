// Cold start of SonoCraft to its first painted window under Xvfb: with an
// empty data folder (the library is installed first) and with the library
// already installed. Run as `xvfb-run -a build/bench/app/app_start_bench`.

#include "app/ApplicationProcess.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kWaitMs = 30000;

// One start to the painted window, timed; the process is ended afterwards
// (outside the timing).
void startToPaintedWindow(benchmark::State& state, const juce::File& root) {
    const auto screenshot = root.getChildFile("window.png");
    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "pedalboard"});
    const auto window = process.waitForWindow(kWaitMs);
    if (window.isEmpty() || !process.waitForPaintedWindow(window, screenshot, kWaitMs))
        state.SkipWithError("no painted window (is there a display?)");
    state.PauseTiming();
    process.terminateAndWait(kWaitMs);
    state.ResumeTiming();
}

void BM_ColdStartEmptyDataFolder(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const auto root = juce::File::createTempFile("sonocraft-bench");
        root.createDirectory();
        state.ResumeTiming();
        startToPaintedWindow(state, root);
        state.PauseTiming();
        root.deleteRecursively();
        state.ResumeTiming();
    }
}

void BM_ColdStartLibraryInstalled(benchmark::State& state) {
    const auto root = juce::File::createTempFile("sonocraft-bench");
    root.createDirectory();
    {
        support::shell::ApplicationProcess first(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "pedalboard"});
        const auto window = first.waitForWindow(kWaitMs);
        first.waitForPaintedWindow(window, root.getChildFile("window.png"), kWaitMs);
        first.terminateAndWait(kWaitMs);
    }
    for (auto _ : state)
        startToPaintedWindow(state, root);
    root.deleteRecursively();
}

}  // namespace

// One start per repetition; the median of the repetitions is the figure to read.
BENCHMARK(BM_ColdStartEmptyDataFolder)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();
BENCHMARK(BM_ColdStartLibraryInstalled)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();
