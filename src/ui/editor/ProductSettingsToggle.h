#pragma once

#include "ui/editor/GenericOnOff.h"
#include "ui/editor/VirtualDipSwitch.h"

namespace ui::editor {

// One status parameter of the current slot on the settings tab, with the
// switch its control type asks for, or none.
class ProductSettingsToggle {
public:
    ProductSettingsToggle(int index, const juce::String& name);

    void createOnOff(const juce::String& caption);
    void createDipSwitch(const juce::String& upperCaption, const juce::String& lowerCaption);

    // -1 without a switch.
    int getCommandId() const;
    void setState(bool on);
    // Flips the switch after a click.
    void toggle();
    void stateUpdated();
    // Null without a switch.
    GenericControlComponentBase* getComponent() const;

    const int index;
    const juce::String name;
    bool isDipSwitch = false;
    bool isOnOff = false;

private:
    std::unique_ptr<VirtualDipSwitch> dipSwitch;
    std::unique_ptr<GenericOnOff> onOff;
};

}  // namespace ui::editor
