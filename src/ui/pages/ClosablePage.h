#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// A page the window shows in place of its panes, with an OK that leaves it.
// Shown, it holds the keyboard; Escape leaves it as OK does. Tab and
// Shift+Tab go round its parts, each showing the focus ring (the window
// presses the button that has it on Space).
class ClosablePage : public juce::Component {
public:
    ClosablePage();

    // OK's action.
    virtual void done() = 0;

    bool keyPressed(const juce::KeyPress& key) override;
    void visibilityChanged() override;
};

}  // namespace ui
