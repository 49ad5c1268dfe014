/*
 * Shows a parameter as a two-state switch. Space, return and command messages with the switch's id
 * meet in handleCommandMessage, which flips the state, writes 1 or 0 to the model and then calls
 * valueChangedByUser to tell the switch and the listeners. Changes from the model come in through
 * updateFromModel, which does not write back.
 */
#include "ui/editor/ParameterControlComponentOnOff.h"

#include "ui/editor/CommandProtocolSettingsControl.h"
#include "ui/lookandfeel/Palette.h"

namespace ui::editor {

ParameterControlComponentOnOff::ParameterControlComponentOnOff(EditorModel& editorModel,
                                                               const TimerFactory& timerFactory, int section,
                                                               int parameter, const juce::String& name)
    : ParameterControlComponentBase(editorModel, timerFactory, section, parameter, name), onOff(name) {
    onOff.isOn = binding.cachedValue > 0;
    addAndMakeVisible(onOff);
    setWantsKeyboardFocus(true);
    listenToChildren();
}

bool ParameterControlComponentOnOff::keyPressed(const juce::KeyPress& key) {
    // Other keys are reported as unused, so they can travel on to the parent.
    if (key != juce::KeyPress::spaceKey && key != juce::KeyPress::returnKey)
        return false;
    handleCommandMessage(onOff.commandId);
    return true;
}

void ParameterControlComponentOnOff::mouseDown(const juce::MouseEvent&) {
    if (isEnabled())
        grabKeyboardFocus();
}

void ParameterControlComponentOnOff::handleCommandMessage(int commandId) {
    // Key presses call this directly, so the enabled check has to be here, parents included.
    if (commandId != onOff.commandId || !isEnabledWithParents(*this))
        return;
    onOff.isOn = !onOff.isOn;
    model.setParameterValue(binding.section, binding.parameter, onOff.isOn ? 1 : 0);
    valueChangedByUser();
}

// Expects the new state to be in the model already; unlike the drop-down's version it writes
// nothing itself.
void ParameterControlComponentOnOff::valueChangedByUser() {
    onOff.stateToggled();
    sendChangeMessage();
}

void ParameterControlComponentOnOff::updateFromModel() {
    onOff.isOn = model.getParameterValue(binding.section, binding.parameter) != 0;
    onOff.stateUpdated();
    sendChangeMessage();
}

bool ParameterControlComponentOnOff::showsValue(int value) const {
    // Any non-zero value counts as on, so a switch that is on shows 1 and 5 alike.
    return onOff.isOn == (value != 0);
}

void ParameterControlComponentOnOff::resized() {
    onOff.setBounds(getLocalBounds());
    const int h = getHeight();
    const int iconHeight = h / 6;
    const int trackTop = h / 2;
    // At a height of 60 the icon is 10 high and starts 5 right of the track's width, centred on
    // the track's middle.
    setIconBounds({h / 12 + onOff.getGeometry().trackWidth, OnOffGeometry::kTrackHeight / 2 + trackTop - h / 12,
                   iconWidthFor(iconHeight), iconHeight});
}

void ParameterControlComponentOnOff::paint(juce::Graphics& g) {
    if (isOnlyVisibleInTheZaziredArive == 1) {
        g.setColour(palette::greyBlue);
        g.fillRoundedRectangle(getLocalBounds().toFloat(), 6.0f);
    }
}

void ParameterControlComponentOnOff::paintOverChildren(juce::Graphics& g) {
    paintIcon(g, palette::nearWhite, palette::greyBlue);
    if (hasKeyboardFocus(false)) {
        g.setColour(palette::greyBlue);
        g.drawRoundedRectangle(onOff.getGeometry().track().toFloat().expanded(2.0f), 8.0f, 1.0f);
    }
}

}  // namespace ui::editor
