/*
 * Holds the switch made for one parameter and reaches it through the common base class, so callers
 * need not know its kind. Until a create method has run, getComponent gives null and the state
 * calls do nothing.
 */
#include "ui/editor/ProductSettingsToggle.h"

namespace ui::editor {

ProductSettingsToggle::ProductSettingsToggle(int toggleIndex, const juce::String& toggleName)
    : index(toggleIndex), name(toggleName) {}

void ProductSettingsToggle::createOnOff(const juce::String& caption) {
    onOff = std::make_unique<GenericOnOff>(caption);
    isOnOff = true;
}

void ProductSettingsToggle::createDipSwitch(const juce::String& upperCaption, const juce::String& lowerCaption) {
    dipSwitch = std::make_unique<VirtualDipSwitch>(upperCaption, lowerCaption);
    isDipSwitch = true;
}

// The DIP switch wins if both kinds were created.
GenericControlComponentBase* ProductSettingsToggle::getComponent() const {
    if (dipSwitch != nullptr)
        return dipSwitch.get();
    return onOff.get();
}

int ProductSettingsToggle::getCommandId() const {
    const auto* component = getComponent();
    return component != nullptr ? component->commandId : -1;
}

// Stores the state without telling the component; stateUpdated does that separately, whereas
// toggle notifies through stateToggled itself.
void ProductSettingsToggle::setState(bool on) {
    if (auto* component = getComponent())
        component->isOn = on;
}

void ProductSettingsToggle::toggle() {
    if (auto* component = getComponent()) {
        component->isOn = !component->isOn;
        component->stateToggled();
    }
}

void ProductSettingsToggle::stateUpdated() {
    if (auto* component = getComponent())
        component->stateUpdated();
}

}  // namespace ui::editor
