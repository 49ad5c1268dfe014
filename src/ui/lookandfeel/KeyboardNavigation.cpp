#include "ui/lookandfeel/KeyboardNavigation.h"

namespace ui::keyboard {

namespace {

// Room kept around a part scrolled into view, for its ring.
constexpr int kScrollMargin = 8;

}  // namespace

void showFocusRings(juce::Component& root) {
    for (auto* child : root.getChildren()) {
        if (child->getWantsKeyboardFocus())
            child->setHasFocusOutline(true);
        showFocusRings(*child);
    }
}

bool isTab(const juce::KeyPress& key) {
    const auto modifiers = key.getModifiers();
    return key.getKeyCode() == juce::KeyPress::tabKey && !modifiers.isCtrlDown() && !modifiers.isAltDown() &&
           !modifiers.isCommandDown();
}

bool enterWithTab(juce::Component& container, const juce::KeyPress& key) {
    if (!isTab(key) || !container.hasKeyboardFocus(false))
        return false;
    const auto parts = juce::KeyboardFocusTraverser().getAllComponents(&container);
    if (!parts.empty())
        (key.getModifiers().isShiftDown() ? parts.back() : parts.front())->grabKeyboardFocus();
    return true;
}

bool pressFocusedButton(const juce::KeyPress& key) {
    if (key != juce::KeyPress(juce::KeyPress::spaceKey))
        return false;
    auto* button = dynamic_cast<juce::Button*>(juce::Component::getCurrentlyFocusedComponent());
    if (button == nullptr || !button->isEnabled() || !button->isShowing())
        return false;
    button->triggerClick();
    return true;
}

WindowKeyboard::WindowKeyboard(juce::Component& windowToWatch) : window(windowToWatch) {
    window.addKeyListener(this);
    juce::Desktop::getInstance().addFocusChangeListener(this);
}

WindowKeyboard::~WindowKeyboard() {
    juce::Desktop::getInstance().removeFocusChangeListener(this);
    window.removeKeyListener(this);
}

bool WindowKeyboard::keyPressed(const juce::KeyPress& key, juce::Component*) {
    tabPressed = isTab(key);
    return pressFocusedButton(key);
}

// Told before the toolkit puts the ring up, in the same turn.
void WindowKeyboard::globalFocusChanged(juce::Component* focused) {
    if (focused != nullptr && tabPressed && window.isParentOf(focused))
        focused->setHasFocusOutline(true);
    tabPressed = false;
}

ScrollToFocus::ScrollToFocus(juce::Viewport& viewportToFollow) : viewport(viewportToFollow) {
    juce::Desktop::getInstance().addFocusChangeListener(this);
}

ScrollToFocus::~ScrollToFocus() {
    juce::Desktop::getInstance().removeFocusChangeListener(this);
}

void ScrollToFocus::globalFocusChanged(juce::Component* focused) {
    auto* page = viewport.getViewedComponent();
    if (focused == nullptr || page == nullptr || !page->isParentOf(focused))
        return;
    const auto part = page->getLocalArea(focused, focused->getLocalBounds()).expanded(kScrollMargin);
    const auto shown = viewport.getViewArea();
    if (part.getY() >= shown.getY() && part.getBottom() <= shown.getBottom())
        return;
    const int top = part.getY() < shown.getY() ? part.getY() : part.getBottom() - shown.getHeight();
    viewport.setViewPosition(shown.getX(), juce::jmax(0, top));
}

}  // namespace ui::keyboard
