// Scrolling a long result list by one page and painting it: the list box
// builds rows for the visible part only, so the cost must not grow with the
// number of rows.
#include "RecordingListOwner.h"

#include "support/FontCheck.h"
#include "ui/librarian/SearchResultsList.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ScrollOnePage(benchmark::State& state) {
    const juce::ScopedJuceInitialiser_GUI gui;
    if (bench::failsWithoutAFont(state))
        return;
    RecordingListOwner owner;
    librarian::SearchResultsList list(owner);
    juce::Array<juce::var> items;
    const int rowCount = static_cast<int>(state.range(0));
    for (int i = 0; i < rowCount; ++i)
        items.add(makeRow({{"Primary text", "Preset " + juce::String(i)},
                           {"Secondary text", "Artist"},
                           {"Browse configuration", "ByProduct"}}));
    list.setBounds(0, 0, 380, 700);
    list.setContent(makeListJson("Sonocraft list items", items));
    juce::Image canvas(juce::Image::ARGB, 380, 700, true);
    int page = 0;
    const int pages = rowCount * librarian::SearchResultsList::kRowHeight / 650;
    for (auto _ : state) {
        page = (page + 1) % juce::jmax(1, pages);
        list.setScrollFraction(static_cast<double>(page) / juce::jmax(1, pages));
        juce::Graphics g(canvas);
        list.paintEntireComponent(g, false);
    }
    state.SetLabel(juce::String(rowCount).toStdString() + " rows");
}

BENCHMARK(BM_ScrollOnePage)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
