#include "ui/dialogs/BusyShade.h"

#include "ui/dialogs/PopupWindowWithDisabledBackground.h"

namespace ui {

BusyShade::BusyShade() {
    setInterceptsMouseClicks(true, false);
    setMouseCursor(juce::MouseCursor::WaitCursor);
}

void BusyShade::paint(juce::Graphics& g) {
    g.fillAll(PopupWindowWithDisabledBackground::dimmingColour(kAlpha));
}

void BusyShade::visibilityChanged() {
    // The cursor changes at once, not at the next move of the mouse.
    juce::Desktop::getInstance().getMainMouseSource().forceMouseCursorUpdate();
}

}  // namespace ui
