#pragma once

#include "app/AppProductSettingsHost.h"
#include "developer/ZaziredAriveHardwareStatusComponent.h"
#include "developer/ZaziredAriveOptionsComponent.h"
#include "developer/ZaziredAriveTraceComponent.h"
#include "ui/editor/AppEditorTabFactory.h"
#include "ui/editor/EditorHostIf.h"
#include "ui/editor/ProductSettingsPages.h"

namespace app {

// Every editor tab the application offers beyond the parameter tabs: the
// modifier views, the waveform, expression pedal and gain response windows,
// and the product settings tab with the settings pages the pedal has sent;
// in developer mode the developer tabs, which it feeds the hardware-status
// text and the developer log. Message thread only.
class EditorTabs : public ui::editor::AppEditorTabFactory {
public:
    EditorTabs(ApplicationCore& core, ui::editor::EditorHostIf& editorHost);

    std::unique_ptr<juce::Component> createSpecialTab(const juce::var& tab) override;
    std::unique_ptr<juce::Component> createProductSettings(const juce::var& tab) override;
    std::unique_ptr<juce::Component> createDeveloperTab(const juce::var& tab) override;

    // The status text of the pedal's last report; a status tab made later shows it too.
    void showHardwareStatusText(const juce::String& text);
    // Inserted into the trace and the options tab, where they exist.
    void appendDeveloperLogText(const juce::String& text);

    // The settings page texts a product settings tab made later shows again.
    ui::editor::ProductSettingsPages& getSettingsPages() { return settingsPages; }

private:
    model::AppModel& model;
    ui::editor::EditorHostIf& editorHost;
    AppProductSettingsHost settingsHost;
    ui::editor::ProductSettingsPages settingsPages;
    device::EventSinkIf& deviceEvents;
    // The developer tabs of the current page; the page owns them.
    juce::Component::SafePointer<developer::ZaziredAriveHardwareStatusComponent> hardwareStatusTab;
    juce::Component::SafePointer<developer::ZaziredAriveTraceComponent> traceTab;
    juce::Component::SafePointer<developer::ZaziredAriveOptionsComponent> optionsTab;
    juce::String hardwareStatusText;
};

}  // namespace app
