/*
 * Builds a row as either a bare name or a name, optional caption and drop-down, then mirrors a
 * list of values and the chosen one into that drop-down. Item ids are the value index plus one,
 * because JUCE keeps id 0 for nothing selected. Index -1 therefore becomes id 0 and shows the
 * placeholder text.
 */
#include "ui/editor/ProductSettingsComponent.h"

namespace ui::editor {

productSettingsComponent::productSettingsComponent(const juce::String& rowKind, const juce::String& name,
                                                   const juce::String& dropDownCaption, int rowId)
    : kind(rowKind), id(rowId) {
    nameLabel.setJustificationType(juce::Justification::centredLeft);
    nameLabel.setText(name, juce::dontSendNotification);
    addAndMakeVisible(nameLabel);
    if (kind != "Control")
        return;
    dropDown.setEditableText(false);
    dropDown.setTextWhenNothingSelected("No selection");
    dropDown.addListener(this);
    addAndMakeVisible(dropDown);
    if (dropDownCaption.isNotEmpty()) {
        captionLabel.setJustificationType(juce::Justification::centredRight);
        captionLabel.setText(dropDownCaption, juce::dontSendNotification);
        addAndMakeVisible(captionLabel);
    }
}

void productSettingsComponent::setValues(const juce::StringArray& newValues, int index) {
    values = newValues;
    // The list is already stored here, so with a bad index the drop-down keeps its old items while
    // values holds the new ones.
    if (index < -1 || index >= values.size())
        return;
    dropDown.clear(juce::sendNotificationAsync);
    for (int i = 0; i < values.size(); ++i)
        dropDown.addItem(values[i], i + 1);
    dropDown.setSelectedId(index + 1, juce::sendNotificationAsync);
}

void productSettingsComponent::setValueIndex(int index) {
    // A stored list the drop-down was never filled with has nothing to select.
    if (index >= -1 && index < values.size() && index < dropDown.getNumItems())
        dropDown.setSelectedId(index + 1, juce::sendNotificationAsync);
}

void productSettingsComponent::resized() {
    const int w = getWidth();
    const int h = getHeight();
    if (kind != "Control") {
        nameLabel.setBounds(10, 0, w, h);
        return;
    }
    // Three equal columns: at width 300 the caption starts at 100 and the drop-down at 200.
    const int e = w / 3;
    nameLabel.setBounds(20, 0, e, h);
    dropDown.setBounds(2 * e, 0, e, h);
    captionLabel.setBounds(e, 0, e, h);
}

}  // namespace ui::editor
