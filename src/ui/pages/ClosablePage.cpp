/*
 * Gives a page its keyboard behaviour: it becomes a focus container, takes the focus when shown,
 * and turns keys into Tab navigation or a call of done().
 */
#include "ui/pages/ClosablePage.h"

#include "ui/lookandfeel/KeyboardNavigation.h"

namespace ui {

ClosablePage::ClosablePage() {
    setFocusContainerType(FocusContainerType::keyboardFocusContainer);
}

bool ClosablePage::keyPressed(const juce::KeyPress& key) {
    // Tab handling gets the key first; keys that neither step uses return false, so JUCE offers
    // them to the parent.
    if (keyboard::enterWithTab(*this, key))
        return true;
    if (key != juce::KeyPress::escapeKey)
        return false;
    done();
    return true;
}

void ClosablePage::visibilityChanged() {
    // This callback also runs on hiding, and a visible page inside a hidden parent is not showing
    // either; neither may take the focus.
    if (!isShowing())
        return;
    keyboard::showFocusRings(*this);
    // A child that already has the focus keeps it.
    if (!hasKeyboardFocus(true))
        grabKeyboardFocus();
}

}  // namespace ui
