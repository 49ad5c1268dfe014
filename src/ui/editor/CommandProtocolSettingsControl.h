#pragma once

#include "ui/editor/EditorHostIf.h"
#include "ui/editor/VirtualDipSwitch.h"

namespace ui::editor {

// A two-valued setting of the product's settings groups on a vertical switch.
// A click flips the setting in the model's copy and is passed on to the
// parent (the same command id), which sends it to the pedal; nothing happens
// while the model holds no current value for it.
class CommandProtocolSettingsControl : public juce::Component {
public:
    CommandProtocolSettingsControl(EditorHostIf& host, const juce::String& groupName, const juce::String& key,
                                   const juce::String& upperCaption, const juce::String& lowerCaption);

    void resized() override { dipSwitch.setBounds(getLocalBounds()); }
    void handleCommandMessage(int commandId) override;

    VirtualDipSwitch& getSwitch() { return dipSwitch; }

    const juce::String groupName;
    const juce::String key;
    bool valueKnown = false;

private:
    EditorHostIf& host;
    VirtualDipSwitch dipSwitch;
};

// True when the component and every parent is enabled.
bool isEnabledWithParents(const juce::Component& component);

}  // namespace ui::editor
