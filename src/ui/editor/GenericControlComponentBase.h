#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui::editor {

// A clickable switch. A click changes nothing itself: it posts the switch's
// command id to the parent, which decides, flips isOn and asks the switch to
// animate. Ids are distinct within the process, so a parent tells its
// switches apart by id alone.
class GenericControlComponentBase : public juce::Component {
public:
    GenericControlComponentBase();

    // The parent flipped the state after a click.
    virtual void stateToggled() {}
    // The state was set from outside.
    virtual void stateUpdated() {}

    void mouseDown(const juce::MouseEvent& event) override;

    bool isOn = false;
    const int commandId;
};

}  // namespace ui::editor
