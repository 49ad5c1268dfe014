#include "ui/pages/ClosablePage.h"

namespace ui {

bool ClosablePage::keyPressed(const juce::KeyPress& key) {
    if (key != juce::KeyPress::escapeKey)
        return false;
    done();
    return true;
}

void ClosablePage::visibilityChanged() {
    if (isShowing() && !hasKeyboardFocus(true))
        grabKeyboardFocus();
}

}  // namespace ui
