#include "ui/dialogs/PopupWindowWithDisabledBackground.h"

#include "ui/dialogs/DialogBase.h"
#include "ui/lookandfeel/KeyboardNavigation.h"

#include <cmath>

namespace ui {

PopupWindowWithDisabledBackground::PopupWindowWithDisabledBackground() {
    // Clicks outside the dialog land here and go no further.
    setInterceptsMouseClicks(true, true);
    setWantsKeyboardFocus(true);
    // Nor do they take the keyboard from the dialog's name field.
    setMouseClickGrabsKeyboardFocus(false);
    // Tab moves only between the parts of the dialog.
    setFocusContainerType(FocusContainerType::keyboardFocusContainer);
}

PopupWindowWithDisabledBackground::~PopupWindowWithDisabledBackground() {
    listenToWindow(false);
}

void PopupWindowWithDisabledBackground::listenToWindow(bool listen) {
    if (listenedWindow != nullptr) {
        listenedWindow->removeKeyListener(this);
        juce::Desktop::getInstance().removeFocusChangeListener(this);
        listenedWindow = nullptr;
    }
    if (!listen)
        return;
    listenedWindow = getTopLevelComponent();
    if (listenedWindow == this) {
        listenedWindow = nullptr;
        return;
    }
    listenedWindow->addKeyListener(this);
    juce::Desktop::getInstance().addFocusChangeListener(this);
}

void PopupWindowWithDisabledBackground::setContent(juce::Component* dialog, float newAlpha) {
    if (dialog == nullptr)
        return;
    alpha = newAlpha;
    removeAllChildren();
    content = dialog;
    content->setVisible(true);
    keyboard::showFocusRings(*content);
    addAndMakeVisible(content);
    resized();
    if (isVisible())
        focusContent();
}

void PopupWindowWithDisabledBackground::focusContent() {
    if (!isShowing())
        return;
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    if (focusBeforeShowing == nullptr && focused != nullptr && focused != this && !isParentOf(focused))
        focusBeforeShowing = focused;
    auto* dialog = dynamic_cast<DialogBase*>(content);
    auto* target = dialog != nullptr ? dialog->getInitialFocus() : nullptr;
    if (target != nullptr && target->isShowing() && target->getWantsKeyboardFocus())
        target->grabKeyboardFocus();
    else
        grabKeyboardFocus();
}

void PopupWindowWithDisabledBackground::visibilityChanged() {
    if (isVisible()) {
        if (content != nullptr)
            content->setVisible(true);
        // Above every page, also one added after the overlay.
        toFront(false);
        listenToWindow(true);
        focusContent();
        return;
    }
    listenToWindow(false);
    // Hiding has passed the keyboard to a default part of the page behind;
    // it goes back to where it was before the dialog, or nowhere.
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    auto* page = getParentComponent();
    const bool movedByHiding = focused != nullptr && page != nullptr && (focused == page || page->isParentOf(focused));
    if (focusBeforeShowing != nullptr && focusBeforeShowing->isShowing())
        focusBeforeShowing->grabKeyboardFocus();
    else if (movedByHiding)
        focused->giveAwayKeyboardFocus();
    focusBeforeShowing = nullptr;
    // A dialog off screen is hidden too, so that what animates in it stops.
    if (content != nullptr)
        content->setVisible(false);
}

bool PopupWindowWithDisabledBackground::keyPressed(const juce::KeyPress& key, juce::Component*) {
    return isVisible() && keyPressed(key);
}

void PopupWindowWithDisabledBackground::globalFocusChanged(juce::Component* focused) {
    if (isVisible() && focused != nullptr && focused != this && !isParentOf(focused) &&
        focused->getTopLevelComponent() == getTopLevelComponent())
        focusContent();
}

bool PopupWindowWithDisabledBackground::keyPressed(const juce::KeyPress& key) {
    if (keyboard::enterWithTab(*this, key))
        return true;
    // The window moves the keyboard between the dialog's parts, never out of it.
    if (keyboard::isTab(key))
        return false;
    if (keyboard::pressFocusedButton(key))
        return true;
    if (auto* dialog = dynamic_cast<DialogBase*>(content)) {
        if (key == juce::KeyPress::escapeKey)
            dialog->dismiss();
        else if (key == juce::KeyPress::returnKey)
            dialog->confirm();
    }
    return true;
}

juce::Colour PopupWindowWithDisabledBackground::dimmingColour(float value) {
    juce::uint8 a = 0;
    if (value >= 1.0f)
        a = 255;
    else if (value > 0.0f)
        a = static_cast<juce::uint8>(std::lround(value * 255.0f));
    return juce::Colour(static_cast<juce::uint32>(a) << 24);
}

void PopupWindowWithDisabledBackground::paint(juce::Graphics& g) {
    g.fillAll(dimmingColour(alpha));
}

void PopupWindowWithDisabledBackground::resized() {
    if (content != nullptr)
        content->setCentrePosition(static_cast<int>(std::lround(getWidth() * 0.5)),
                                   static_cast<int>(std::lround(getHeight() * 0.5)));
}

}  // namespace ui
