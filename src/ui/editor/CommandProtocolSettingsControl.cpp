/*
 * Turns a click on the switch, which arrives as a command message, into a changed setting in the
 * host and then a message to the parent.
 */
#include "ui/editor/CommandProtocolSettingsControl.h"

namespace ui::editor {

bool isEnabledWithParents(const juce::Component& component) {
    // Starts with the component itself and climbs to the topmost parent; the first disabled one
    // settles the answer.
    for (const auto* c = &component; c != nullptr; c = c->getParentComponent())
        if (!c->isEnabled())
            return false;
    return true;
}

CommandProtocolSettingsControl::CommandProtocolSettingsControl(EditorHostIf& editorHost, const juce::String& group,
                                                               const juce::String& settingKey,
                                                               const juce::String& upperCaption,
                                                               const juce::String& lowerCaption)
    : groupName(group), key(settingKey), host(editorHost), dipSwitch(upperCaption, lowerCaption) {
    addAndMakeVisible(dipSwitch);
}

void CommandProtocolSettingsControl::handleCommandMessage(int commandId) {
    // Ignores other command ids, a disabled control and a value not yet known.
    if (commandId != dipSwitch.commandId || !isEnabledWithParents(*this) || !valueKnown)
        return;
    dipSwitch.isOn = !dipSwitch.isOn;
    if (!host.setSettingValue(groupName, key, dipSwitch.isOn ? 1 : 0))
        return;
    dipSwitch.stateUpdated();
    // Posted, not called: the parent handles it after this method has returned.
    if (auto* parent = getParentComponent())
        parent->postCommandMessage(commandId);
}

}  // namespace ui::editor
