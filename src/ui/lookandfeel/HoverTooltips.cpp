#include "ui/lookandfeel/HoverTooltips.h"

namespace ui {

HoverTooltips::HoverTooltips(juce::Component& area_, int millisecondsBeforeTipAppears, int restMs_)
    : area(area_), delayMs(millisecondsBeforeTipAppears), restMs(restMs_) {
    area.addMouseListener(this, true);
    if (area.isMouseOver(true))
        pointerAt(juce::Desktop::getMousePosition());
}

HoverTooltips::~HoverTooltips() {
    stopTimer();
    cancelPendingUpdate();
    area.removeMouseListener(this);
}

void HoverTooltips::pointerAt(juce::Point<int> screenPosition) {
    cancelPendingUpdate();
    if (screenPosition == lastPosition)
        return;
    lastPosition = screenPosition;
    if (window == nullptr) {
        window = std::make_unique<juce::TooltipWindow>(&area, delayMs);
        window->addComponentListener(this);
    }
    startTimer(restMs);
}

// The window goes after the event is handed out, never inside it: the event
// may be the tooltip window's own.
void HoverTooltips::mouseExit(const juce::MouseEvent&) {
    triggerAsyncUpdate();
}

void HoverTooltips::handleAsyncUpdate() {
    if (!area.isMouseOver(true)) {
        stopTimer();
        window.reset();
        lastPosition.reset();
    }
}

void HoverTooltips::componentVisibilityChanged(juce::Component& tipWindow) {
    if (tipWindow.isVisible())
        startTimer(restMs);
}

bool HoverTooltips::tipIsDue() const {
    if (window->isVisible())
        return false;
    const auto pointer = juce::Desktop::getInstance().getMainMouseSource();
    auto* under = pointer.getComponentUnderMouse();
    return under != nullptr && pointer.getLastMouseDownPosition() != pointer.getScreenPosition() &&
           window->getTipFor(*under).isNotEmpty();
}

// The pointer has rested long enough for its tip to be read.
void HoverTooltips::timerCallback() {
    if (tipIsDue())
        return;
    stopTimer();
    window.reset();
}

}  // namespace ui
