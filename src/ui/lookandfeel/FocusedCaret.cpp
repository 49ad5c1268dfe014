#include "ui/lookandfeel/FocusedCaret.h"

namespace ui {

FocusedCaret::FocusedCaret(juce::Component* keyFocusOwner)
    : juce::CaretComponent(keyFocusOwner), owner(keyFocusOwner) {}

void FocusedCaret::setCaretPosition(const juce::Rectangle<int>& characterArea) {
    // Not the toolkit's version: it starts a blink that never stops.
    blinksSincePlaced = 0;
    if (ownerHasFocus())
        blink.startTimer(kBlinkIntervalMs);
    else
        blink.stopTimer();
    setVisible(shouldBeShown());
    setBounds(characterArea.withWidth(2));
}

bool FocusedCaret::ownerHasFocus() const {
    return owner == nullptr || owner->hasKeyboardFocus(false);
}

bool FocusedCaret::shouldBeShown() const {
    return ownerHasFocus() && (owner == nullptr || !owner->isCurrentlyBlockedByAnotherModalComponent());
}

void FocusedCaret::blinkOnce() {
    // A modal box over a focused field only hides the caret and keeps the
    // blink: when the box goes, the field need not place its caret again.
    if (!ownerHasFocus()) {
        blink.stopTimer();
        setVisible(false);
        return;
    }
    // At rest the caret stays shown; not behind a modal box, which would
    // leave it hidden once the box goes.
    if (++blinksSincePlaced >= kBlinksBeforeRest && shouldBeShown()) {
        blink.stopTimer();
        setVisible(true);
        return;
    }
    setVisible(shouldBeShown() && !isVisible());
}

}  // namespace ui
