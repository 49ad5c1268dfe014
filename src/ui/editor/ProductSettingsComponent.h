#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui::editor {

// One row of a settings page the product describes itself: a header, or a
// caption with a drop-down. The drop-down only shows the pedal's value;
// nothing is sent back from it.
class productSettingsComponent : public juce::Component, private juce::ComboBox::Listener {
public:
    // kind is "Header" or "Control".
    productSettingsComponent(const juce::String& kind, const juce::String& name, const juce::String& dropDownCaption,
                             int id);

    // Fills the drop-down when -1 <= index < the number of values; otherwise
    // only the stored list changes.
    void setValues(const juce::StringArray& values, int index);
    // Selects a value when -1 <= index < the stored count and the drop-down has it.
    void setValueIndex(int index);

    void resized() override;

    const juce::String kind;
    const int id;
    const juce::StringArray& getValues() const { return values; }
    juce::ComboBox& getDropDown() { return dropDown; }
    juce::Label& getNameLabel() { return nameLabel; }
    juce::Label& getCaptionLabel() { return captionLabel; }

private:
    void comboBoxChanged(juce::ComboBox*) override {}

    juce::Label nameLabel;
    juce::Label captionLabel;
    juce::ComboBox dropDown;
    juce::StringArray values;
};

}  // namespace ui::editor
