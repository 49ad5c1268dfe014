#include "app/EditorTabs.h"

#include "app/ApplicationCore.h"
#include "ui/editor/ExprPedalMappingsWindow.h"
#include "ui/editor/GainResponseCurvesWindow.h"
#include "ui/editor/ProductSettings.h"
#include "ui/editor/WaveformWindow.h"

namespace app {

EditorTabs::EditorTabs(ApplicationCore& core, ui::editor::EditorHostIf& host)
    : AppEditorTabFactory(core.getModel()), model(core.getModel()), editorHost(host), settingsHost(core) {}

std::unique_ptr<juce::Component> EditorTabs::createSpecialTab(const juce::var& tab) {
    const auto type = tab["Tab type"].toString();
    if (type == "Special tab: waveform") {
        auto window = std::make_unique<ui::editor::WaveformWindow>(model.getTremoloLfoValues(), false);
        window->refreshFromModel();
        return window;
    }
    if (type == "Special tab: expression pedal mappings")
        return std::make_unique<ui::editor::ExprPedalMappingsWindow>();
    if (type == "Special tab: compressor gainresponse") {
        auto window = std::make_unique<ui::editor::GainResponseCurvesWindow>(model.getGainCurves());
        window->refreshFromModel();
        return window;
    }
    return nullptr;
}

std::unique_ptr<juce::Component> EditorTabs::createProductSettings(const juce::var& tab) {
    return ui::editor::createProductSettingsTab(tab, editorHost, settingsHost, settingsPages);
}

}  // namespace app
