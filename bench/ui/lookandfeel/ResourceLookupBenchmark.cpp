#include "ui/lookandfeel/DownscaledImage.h"
#include "ui/lookandfeel/EmbeddedResources.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> resourceNames() {
    std::vector<std::string> names;
    for (const auto& name : ui::getResourceNames())
        names.push_back(name.toStdString());
    return names;
}

// The lookup by name: one pass over the name, the hash dispatch and the name
// check, over every name the table holds.
void BM_FindResourceEveryName(benchmark::State& state) {
    const auto names = resourceNames();
    for (auto _ : state) {
        for (const auto& name : names) {
            int size = 0;
            benchmark::DoNotOptimize(ui::findResource(name.c_str(), size));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(names.size()));
}
BENCHMARK(BM_FindResourceEveryName);

// A name the table lacks, as the content updater asks for the archive after the last.
void BM_FindMissingResource(benchmark::State& state) {
    for (auto _ : state) {
        int size = 0;
        benchmark::DoNotOptimize(ui::findResource("zip_img11_zip", size));
    }
}
BENCHMARK(BM_FindMissingResource);

// The navigation images reduced for a display of scale 1 and 2.
void BM_DownscaleNavigationImage(benchmark::State& state) {
    juce::ScopedJuceInitialiser_GUI juce;
    const juce::Image image = ui::getImageResource("menulibraryactive_png");
    for (auto _ : state)
        benchmark::DoNotOptimize(ui::createDownscaledImage(image, 48, static_cast<int>(state.range(0))));
}
BENCHMARK(BM_DownscaleNavigationImage)->Arg(1)->Arg(2);

}  // namespace
