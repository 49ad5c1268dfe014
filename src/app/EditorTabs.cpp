/*
 * Builds editor tabs from the "Tab type" text of a tab description and keeps the developer tabs
 * supplied with text. The page owns the tabs it is given; this class remembers only the ones it
 * must feed, through pointers that clear themselves when the component is deleted. The hardware
 * status text and the settings pages live here rather than in a tab, so they outlast any single
 * one.
 */
#include "app/EditorTabs.h"

#include "app/ApplicationCore.h"
#include "developer/ZaziredAriveLogComponent.h"
#include "developer/ZaziredAriveUsageLogComponent.h"
#include "ui/editor/ExprPedalMappingsWindow.h"
#include "ui/editor/GainResponseCurvesWindow.h"
#include "ui/editor/ProductSettings.h"
#include "ui/editor/WaveformWindow.h"

namespace app {

EditorTabs::EditorTabs(ApplicationCore& core, ui::editor::EditorHostIf& host)
    : AppEditorTabFactory(core.getModel()),
      model(core.getModel()),
      editorHost(host),
      settingsHost(core),
      deviceEvents(core.getDeviceEvents()) {}

std::unique_ptr<juce::Component> EditorTabs::createSpecialTab(const juce::var& tab) {
    const auto type = tab["Tab type"].toString();
    if (type == "Special tab: waveform") {
        auto window = std::make_unique<ui::editor::WaveformWindow>(model.getTremoloLfoValues(), false);
        // Filled before it is handed out, so the window starts with the model's present values.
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
    // A type that matches none of the names gives null, as it does in createDeveloperTab.
    return nullptr;
}

std::unique_ptr<juce::Component> EditorTabs::createProductSettings(const juce::var& tab) {
    return ui::editor::createProductSettingsTab(tab, editorHost, settingsHost, settingsPages);
}

std::unique_ptr<juce::Component> EditorTabs::createDeveloperTab(const juce::var& tab) {
    const auto type = tab["Tab type"].toString();
    if (type == "Hardware Status") {
        auto view = std::make_unique<developer::ZaziredAriveHardwareStatusComponent>();
        // The last text is handed over at once, because the next report may be long in coming.
        view->setStatusText(hardwareStatusText);
        // Ownership goes to the caller on return; a newer tab takes the place of the one
        // remembered before.
        hardwareStatusTab = view.get();
        return view;
    }
    // Neither log tab is remembered, since nothing in this class sends text to them.
    if (type == "Log")
        return std::make_unique<developer::ZaziredAriveLogComponent>();
    if (type == "Usage Log")
        return std::make_unique<developer::ZaziredAriveUsageLogComponent>();
    if (type == "Options") {
        auto view = std::make_unique<developer::ZaziredAriveOptionsComponent>(deviceEvents);
        optionsTab = view.get();
        return view;
    }
    if (type == "Trace") {
        auto view = std::make_unique<developer::ZaziredAriveTraceComponent>();
        traceTab = view.get();
        return view;
    }
    return nullptr;
}

void EditorTabs::showHardwareStatusText(const juce::String& text) {
    // Stored even when no status tab exists, so that createDeveloperTab can show it later.
    hardwareStatusText = text;
    if (hardwareStatusTab != nullptr)
        hardwareStatusTab->setStatusText(text);
}

void EditorTabs::appendDeveloperLogText(const juce::String& text) {
    // Unlike the status text, log text is not stored: what arrives while neither tab exists is not
    // shown in one made later.
    if (traceTab != nullptr)
        traceTab->appendTrace(text);
    if (optionsTab != nullptr)
        optionsTab->appendText(text);
}

}  // namespace app
