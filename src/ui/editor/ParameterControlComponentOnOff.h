#pragma once

#include "ui/editor/GenericOnOff.h"
#include "ui/editor/ParameterControlComponentBase.h"

namespace ui::editor {

// An on/off switch for a parameter: 1 when on, 0 when off; any value other
// than 0 reads as on.
class ParameterControlComponentOnOff : public ParameterControlComponentBase {
public:
    ParameterControlComponentOnOff(EditorModel& model, const TimerFactory& timers, int section, int parameter,
                                   const juce::String& name);

    void valueChangedByUser() override;
    void updateFromModel() override;
    bool showsValue(int value) const override;

    void handleCommandMessage(int commandId) override;
    // Space or Return flips the switch like a click.
    bool keyPressed(const juce::KeyPress& key) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void focusGained(FocusChangeType) override { repaint(); }
    void focusLost(FocusChangeType) override { repaint(); }
    void paint(juce::Graphics& g) override;
    void paintOverChildren(juce::Graphics& g) override;
    void resized() override;

    GenericOnOff& getSwitch() { return onOff; }

private:
    GenericOnOff onOff;
};

}  // namespace ui::editor
