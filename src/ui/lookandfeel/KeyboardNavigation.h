#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Tab and Shift+Tab move the keyboard through the parts of a dialog or a
// page in reading order, a ring shows which part has it, and Space or Return
// presses a button that has it, as in any desktop program.
namespace ui::keyboard {

// Every part inside the root that takes the keyboard shows the
// look-and-feel's ring while it has it, whether Tab or a click gave it.
void showFocusRings(juce::Component& root);

// For a dialog or page that holds the keyboard itself while none of its parts
// does: Tab moves it to the first part, Shift+Tab to the last. True when the
// key was such a move.
bool enterWithTab(juce::Component& container, const juce::KeyPress& key);

// Whether the key is Tab or Shift+Tab, which the window passes on between parts.
bool isTab(const juce::KeyPress& key);

// Space on a usable button that has the keyboard presses it. True when pressed.
bool pressFocusedButton(const juce::KeyPress& key);

// Keeps the part that has the keyboard in view of a scrolled page: a part
// Tab reaches below or above the visible area scrolls into it.
class ScrollToFocus : private juce::FocusChangeListener {
public:
    explicit ScrollToFocus(juce::Viewport& viewport);
    ~ScrollToFocus() override;

    ScrollToFocus(const ScrollToFocus&) = delete;
    ScrollToFocus& operator=(const ScrollToFocus&) = delete;

private:
    void globalFocusChanged(juce::Component* focused) override;

    juce::Viewport& viewport;
};

}  // namespace ui::keyboard
