// Building the editor page for the largest effect of the catalogue (the most
// shown parameters on any product) and painting it once.
#include "catalogue/effects/ModelRegistry.h"
#include "support/FontCheck.h"
#include "ui/FakeEditorHost.h"
#include "ui/editor/Editor.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ui::editor;

// Reads the effect selected in the slot at the time of the call, so selectEffect has to come
// first.
int shownParameterCount(const model::SlotPresetModel& slot) {
    int count = 0;
    for (int s = 0; s < slot.getCurrentEffectSectionCount(); ++s)
        for (int p = 0; p < slot.getSectionParameterCount(s); ++p)
            count += slot.isParameterVisible(s, p) ? 1 : 0;
    return count;
}

// Connects the product and selects the effect with the most shown parameters;
// the router switches every section on.
void selectLargestEffect(model::ProductStateList& list) {
    // Starting the count at -1 lets even an effect that shows no parameters be chosen.
    int bestProduct = -1;
    juce::String bestEffect;
    int bestCount = -1;
    for (int i = 0; i < list.getStateCount(); ++i) {
        const auto productId = (uint16_t)list.getState(i)->productId;
        list.connectProduct(productId);
        // Fetched again after each connectProduct, since the current slot follows the connected
        // product.
        auto* slot = list.getCurrentSlotPresetModel();
        if (slot == nullptr)
            continue;
        // selectEffect comes first in the test because the count depends on it, and an effect it
        // refuses is passed over. Only a higher count replaces the best: of 12, 30 and 30, the
        // second effect stays.
        for (const auto& name : catalogue::effects::getProductEffectTypeNames(productId))
            if (slot->selectEffect(juce::String(name)) && shownParameterCount(*slot) > bestCount) {
                bestCount = shownParameterCount(*slot);
                bestProduct = productId;
                bestEffect = juce::String(name);
            }
    }
    // The search leaves the last product and effect it tried in place, so the winner is connected
    // and selected anew.
    list.connectProduct((uint16_t)bestProduct);
    auto* slot = list.getCurrentSlotPresetModel();
    slot->selectEffect(bestEffect);
    for (int s = 0; s < slot->getCurrentEffectSectionCount(); ++s) {
        const auto [section, parameter] = slot->getCurrentEffectSection(s)->getSwitch();
        // A section whose switch has a negative index is left as it is.
        if (section >= 0)
            list.setParameterValueInSection(section, parameter, 1);
    }
}

void BM_BuildAndPaintLargestEditor(benchmark::State& state) {
    // Declared first, so that it is destroyed last: the components and images below need JUCE's
    // GUI set up for as long as they live.
    juce::ScopedJuceInitialiser_GUI juce;
    if (bench::failsWithoutAFont(state))
        return;
    model::ProductStateList list;
    selectLargestEffect(list);
    ui::editor::testing::FakeEditorHost host;
    EditorModel model(list, host);
    EditorLayoutModel layout(model);
    // One image serves every iteration, which keeps its allocation out of the time.
    juce::Image image(juce::Image::ARGB, 1280, 800, true);

    for (auto _ : state) {
        layout.rebuild();
        layout.setSize(1280, 800);
        // A new editor each time, so its construction and its destruction at the end of the
        // iteration are both measured.
        Editor editor(model, layout, makeMessageLoopTimerFactory());
        editor.setSize(1280, 800);
        editor.recreateContent();
        juce::Graphics g(image);
        editor.paintEntireComponent(g, true);
        benchmark::DoNotOptimize(image.getPixelAt(100, 100));
    }
    state.SetLabel(list.getCurrentEffectName().toStdString());
}
BENCHMARK(BM_BuildAndPaintLargestEditor)->Unit(benchmark::kMillisecond);

}  // namespace
