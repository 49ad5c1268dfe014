#pragma once

#include "app/AppProductSettingsHost.h"
#include "ui/editor/AppEditorTabFactory.h"
#include "ui/editor/EditorHostIf.h"
#include "ui/editor/ProductSettingsPages.h"

namespace app {

// Every editor tab the application offers beyond the parameter tabs: the
// modifier views, the waveform, expression pedal and gain response windows,
// and the product settings tab with the settings pages the pedal has sent.
// Message thread only.
class EditorTabs : public ui::editor::AppEditorTabFactory {
public:
    EditorTabs(ApplicationCore& core, ui::editor::EditorHostIf& editorHost);

    std::unique_ptr<juce::Component> createSpecialTab(const juce::var& tab) override;
    std::unique_ptr<juce::Component> createProductSettings(const juce::var& tab) override;

    // The settings page texts a product settings tab made later shows again.
    ui::editor::ProductSettingsPages& getSettingsPages() { return settingsPages; }

private:
    model::AppModel& model;
    ui::editor::EditorHostIf& editorHost;
    AppProductSettingsHost settingsHost;
    ui::editor::ProductSettingsPages settingsPages;
};

}  // namespace app
