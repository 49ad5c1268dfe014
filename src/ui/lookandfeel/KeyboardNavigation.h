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

// The Menu key (the context-menu key beside the right Ctrl), which the
// toolkit has no name for: the low byte of its X key symbol with the
// toolkit's mark of an extended key, as our toolkit patch reports it.
inline constexpr int kMenuKey = 0x67 | 0x10000000;

// Whether the key is Tab or Shift+Tab, which the window passes on between parts.
bool isTab(const juce::KeyPress& key);

// Space on a usable button that has the keyboard presses it. True when pressed.
bool pressFocusedButton(const juce::KeyPress& key);

// A window's keyboard habits for the parts no page or dialog holds: the
// focus ring on any part Tab reaches, parts made later (rows, an editor's
// controls) too, and Space on the button that has the keyboard. A part a
// click gave the keyboard shows no ring until Tab has reached it once.
class WindowKeyboard : private juce::KeyListener, private juce::FocusChangeListener {
public:
    explicit WindowKeyboard(juce::Component& window);
    ~WindowKeyboard() override;

    WindowKeyboard(const WindowKeyboard&) = delete;
    WindowKeyboard& operator=(const WindowKeyboard&) = delete;

private:
    // The window's own listeners hear a key that no part took: a Tab just
    // before the window moves the keyboard with it.
    bool keyPressed(const juce::KeyPress& key, juce::Component* origin) override;
    void globalFocusChanged(juce::Component* focused) override;

    juce::Component& window;
    bool tabPressed = false;
};

// Tab's order for a window whose parts stand in columns and rows: under each
// parent the parts in a part's explicit focus order first, then row by row
// (a part whose middle lies within the height of the row's first part is in
// that row), left to right in a row; a column that spans the rows is read
// whole before the one right of it. A list is one stop: its arrows move on
// inside it. A dialog or page that holds the keyboard keeps its own order.
class ReadingOrderTraverser : public juce::ComponentTraverser {
public:
    juce::Component* getDefaultComponent(juce::Component* parent) override;
    juce::Component* getNextComponent(juce::Component* current) override;
    juce::Component* getPreviousComponent(juce::Component* current) override;
    std::vector<juce::Component*> getAllComponents(juce::Component* parent) override;

    // The parent's visible, usable children in reading order.
    static std::vector<juce::Component*> inReadingOrder(const juce::Component& parent);

    // A page that keeps the keyboard when the toolkit hands it over (a tab's
    // page brought to the front) without being a stop of its own: Tab goes
    // on from it to the parts that follow, and nothing shows it has the keyboard.
    static void holdKeyboardWithoutAStop(juce::Component& page);

private:
    // Every visible part under the parent in reading order, stops or not.
    static std::vector<juce::Component*> allInOrder(juce::Component* parent);
    static bool isStop(const juce::Component& part);
};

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
