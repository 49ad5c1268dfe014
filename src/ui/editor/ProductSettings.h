#pragma once

#include "ui/editor/CommandProtocolSettingsControl.h"
#include "ui/editor/DipSwitch.h"
#include "ui/editor/EditorHostIf.h"
#include "ui/editor/ProductSettingsComponent.h"
#include "ui/editor/ProductSettingsHostIf.h"
#include "ui/editor/ProductSettingsToggle.h"
#include "ui/pages/ImageAndTextButtonWithBorder.h"

#include <optional>

namespace ui::editor {

// The "PRODUCT SETTINGS" tab: the pedal's hardware DIP switches (read only),
// a switch per status parameter of the current slot, the expression pedal
// calibration, two-valued settings of the settings groups, and the settings
// pages a multi-effect product describes itself in JSON.
class ProductSettings : public juce::Component {
public:
    static constexpr int kMaxRows = 1024;
    static constexpr int kMaxValues = 1024;

    // Builds what the connected product has; nothing when not connected.
    ProductSettings(EditorHostIf& editorHost, ProductSettingsHostIf& settingsHost);
    ~ProductSettings() override;

    // No value index: the setting's value is not known and clicks are ignored.
    void addCommandProtocolSetting(const juce::String& groupName, const juce::String& key,
                                   std::optional<int> valueIndex);

    void refreshDipSwitchesFromModel();
    void refreshTogglesFromModel();
    void refreshExpressionPedalState();

    // One "LayoutReceived", "ValuesReceived" or "ValueIndexChanged" text from
    // the pedal; anything else is ignored.
    void applySettingsJson(const juce::String& text);

    void resized() override;
    void handleCommandMessage(int commandId) override;

    DipSwitch* getBypassSwitch() const { return bypassSwitch.get(); }
    DipSwitch* getKillDrySwitch() const { return killDrySwitch.get(); }
    const juce::OwnedArray<ProductSettingsToggle>& getToggles() const { return toggles; }
    ImageAndTextButtonWithBorder* getCalibrateButton() const { return calibrateButton.get(); }
    const juce::OwnedArray<productSettingsComponent>& getRows() const { return rows; }
    const juce::OwnedArray<CommandProtocolSettingsControl>& getCommandProtocolControls() const {
        return commandProtocolControls;
    }

private:
    void build();
    void layoutReceived(const juce::var& json);
    void valuesReceived(const juce::var& json);
    void valueIndexChanged(const juce::var& json);
    productSettingsComponent& appendRow(const juce::String& kind, const juce::String& name, const juce::String& caption,
                                        int id);

    EditorHostIf& editorHost;
    ProductSettingsHostIf& host;
    std::unique_ptr<DipSwitch> bypassSwitch;
    std::unique_ptr<DipSwitch> killDrySwitch;
    juce::OwnedArray<ProductSettingsToggle> toggles;
    std::unique_ptr<ImageAndTextButtonWithBorder> calibrateButton;
    juce::OwnedArray<productSettingsComponent> rows;
    // Held while a settings JSON is applied.
    juce::CriticalSection jsonLock;
    juce::OwnedArray<CommandProtocolSettingsControl> commandProtocolControls;
};

class ProductSettingsPages;

// The tab for the "Product settings" entry of the layout description: one
// control per named entry of its "CommandProtocolSettingsToShow", then the
// settings pages the pedal has sent so far.
std::unique_ptr<ProductSettings> createProductSettingsTab(const juce::var& tab, EditorHostIf& editorHost,
                                                          ProductSettingsHostIf& settingsHost,
                                                          const ProductSettingsPages& pages);

}  // namespace ui::editor
