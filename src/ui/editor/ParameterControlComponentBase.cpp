/*
 * Carries what the parameter controls share: the binding to the model, the pending mark and the
 * modifier icon. A subclass calls startPendingChange after a user change; timer ticks then move
 * the alpha down, up and into a hold, until stopPendingChange ends it on delivery or when the hold
 * runs out. Subclasses add their children first and then call listenToChildren, and pass the
 * icon's place to setIconBounds before paintIcon can draw it.
 */
#include "ui/editor/ParameterControlComponentBase.h"

#include "ui/lookandfeel/DownscaledImage.h"
#include "ui/lookandfeel/EmbeddedResources.h"

#include <cmath>

namespace ui::editor {
namespace {

// With a tick of 30 ms, falling and rising again take a little over half a second, about as long
// as the hold.
constexpr float kPendingStep = 0.1f;

int displayScaleAt(const juce::Component& component) {
    if (!component.isShowing())
        return 1;
    const auto* display =
        juce::Desktop::getInstance().getDisplays().getDisplayForPoint(component.getScreenBounds().getCentre());
    // Rounded down but at least 1, so a display scale of 1.5 counts as 1.
    return display != nullptr ? juce::jmax(1, (int)std::floor(display->scale)) : 1;
}

}  // namespace

ParameterControlComponentBase::ParameterControlComponentBase(EditorModel& editorModel, const TimerFactory& factory,
                                                             int section, int parameter, const juce::String& name)
    : model(editorModel),
      binding(editorModel, section, parameter, name),
      timers(factory()),
      iconImage(getImageResource("mappedparameterdark_png")) {
    timers->setCallback([this](int id) { timerFired(id); });
    model.addDeliveryListener(this);
}

ParameterControlComponentBase::~ParameterControlComponentBase() {
    model.removeDeliveryListener(this);
    timers->stopTimer(kPendingTimer);
    for (auto* child : getChildren())
        child->removeMouseListener(this);
}

void ParameterControlComponentBase::listenToChildren() {
    for (auto* child : getChildren())
        child->addMouseListener(this, true);
}

bool ParameterControlComponentBase::hasVisibleModifierLink() const {
    for (const auto& link : binding.links)
        if (link.visible)
            return true;
    return false;
}

void ParameterControlComponentBase::refreshModifierRanges() {
    binding.refreshModifierRanges(model);
    repaint();
}

void ParameterControlComponentBase::startPendingChange() {
    timers->stopTimer(kPendingTimer);
    pendingChange = true;
    pendingAlpha = 1.0f;
    pendingFalling = true;
    pendingHold = 0;
    timers->startTimer(kPendingTimer, kPendingPeriodMs);
}

void ParameterControlComponentBase::stopPendingChange() {
    // Deliveries are announced to each control, pending or not; those without a mark skip the
    // repaint.
    if (!pendingChange)
        return;
    timers->stopTimer(kPendingTimer);
    pendingChange = false;
    repaint();
}

void ParameterControlComponentBase::timerFired(int timerId) {
    if (timerId == kPendingTimer)
        pendingTick();
}

void ParameterControlComponentBase::pendingTick() {
    // A control disabled from the start goes straight to the hold and loses its mark after 18
    // ticks, or 540 ms.
    if (!isEnabled()) {
        // Whole, without the pulse: its ticks count as the hold's.
        pendingAlpha = 1.0f;
        pendingFalling = false;
    }
    if (pendingFalling && pendingAlpha > kPendingStep) {
        pendingAlpha -= kPendingStep;
    } else if (pendingAlpha < 1.0f) {
        pendingFalling = false;
        pendingAlpha = juce::jmin(1.0f, pendingAlpha + kPendingStep);
    } else if (++pendingHold >= kPendingHoldTicks) {
        // A whole pulse without an answer: none is coming.
        stopPendingChange();
        return;
    }
    repaint();
}

int ParameterControlComponentBase::iconWidthFor(int iconHeight) const {
    if (!iconImage.isValid() || iconImage.getHeight() <= 0)
        return 0;
    // The cast keeps the fraction: a 40 by 30 picture at height 10 gives 13, where integer
    // division would give 10.
    return (int)std::floor((double)iconImage.getWidth() / iconImage.getHeight() * iconHeight);
}

void ParameterControlComponentBase::setIconBounds(juce::Rectangle<int> bounds) {
    iconBounds = bounds;
    // The display scale is read only here, and counts as 1 while the control is not showing.
    scaledIcon = createDownscaledImage(iconImage, bounds.getWidth(), displayScaleAt(*this));
}

void ParameterControlComponentBase::paintIcon(juce::Graphics& g, juce::Colour enabledColour,
                                              juce::Colour disabledColour) const {
    if (!hasVisibleModifierLink() || iconBounds.isEmpty() || !scaledIcon.isValid())
        return;
    g.setColour(isEnabled() ? enabledColour : disabledColour);
    g.drawImage(scaledIcon, iconBounds.toFloat(), juce::RectanglePlacement::stretchToFit, true);
}

}  // namespace ui::editor
