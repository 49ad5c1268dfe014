/*
 * Declares a control that offers a parameter's values in a drop-down and tells user choices, which
 * reach the model through comboBoxChanged, from model updates, which only move the selection.
 */
#pragma once

#include "ui/editor/ParameterControlComponentBase.h"

namespace ui::editor {

// A drop-down of every value of the parameter, under its name.
class ParameterControlComponentComboBox : public ParameterControlComponentBase, private juce::ComboBox::Listener {
public:
    static constexpr int kBoxHeight = 34;

    struct Layout {
        juce::Rectangle<int> box, name, icon;
    };
    // Depends on nothing but its arguments, so the layout can be worked out without a component;
    // the function supplies the icon's width for the height chosen here.
    static Layout computeLayout(int width, int height, const std::function<int(int)>& iconWidthForHeight);

    ParameterControlComponentComboBox(EditorModel& model, const TimerFactory& timers, int section, int parameter,
                                      const juce::String& name);
    ~ParameterControlComponentComboBox() override;

    void valueChangedByUser() override;
    void updateFromModel() override;
    bool showsValue(int value) const override;

    void paintOverChildren(juce::Graphics& g) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::ComboBox& getComboBox() { return comboBox; }
    juce::Label& getNameLabel() { return nameLabel; }

private:
    void comboBoxChanged(juce::ComboBox*) override { valueChangedByUser(); }

    juce::Label nameLabel;
    juce::ComboBox comboBox;
};

}  // namespace ui::editor
