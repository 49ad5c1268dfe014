/*
 * Moves the keyboard focus through a window, presses the focused button and keeps the focused part
 * in view. ReadingOrderTraverser flattens a component tree into a list sorted by rows, and finds
 * the next or previous stop by searching that list from the current part. WindowKeyboard and
 * ScrollToFocus work apart from it: both listen to the desktop's focus changes, one to turn on the
 * ring after a Tab, the other to scroll a viewport.
 */
#include "ui/lookandfeel/KeyboardNavigation.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace ui::keyboard {

namespace {

// Room kept around a part scrolled into view, for its ring.
constexpr int kScrollMargin = 8;

}  // namespace

// Covers the descendants present at the time of the call, hidden ones included, but not the root
// itself; parts added later need another call.
void showFocusRings(juce::Component& root) {
    for (auto* child : root.getChildren()) {
        if (child->getWantsKeyboardFocus())
            child->setHasFocusOutline(true);
        showFocusRings(*child);
    }
}

// Shift is left out of the test, so Shift+Tab counts as a Tab too and callers tell the direction
// themselves.
bool isTab(const juce::KeyPress& key) {
    const auto modifiers = key.getModifiers();
    return key.getKeyCode() == juce::KeyPress::tabKey && !modifiers.isCtrlDown() && !modifiers.isAltDown() &&
           !modifiers.isCommandDown();
}

bool enterWithTab(juce::Component& container, const juce::KeyPress& key) {
    // Applies while the container itself has the focus; once a child has it, the key is left to
    // the normal traversal.
    if (!isTab(key) || !container.hasKeyboardFocus(false))
        return false;
    const auto parts = juce::KeyboardFocusTraverser().getAllComponents(&container);
    if (!parts.empty())
        (key.getModifiers().isShiftDown() ? parts.back() : parts.front())->grabKeyboardFocus();
    // The Tab is used up even when there is no part to go to.
    return true;
}

bool pressFocusedButton(const juce::KeyPress& key) {
    // Comparing whole key presses takes in the modifiers, so Shift+Space or Ctrl+Space does not
    // press the button.
    if (key != juce::KeyPress(juce::KeyPress::spaceKey))
        return false;
    auto* button = dynamic_cast<juce::Button*>(juce::Component::getCurrentlyFocusedComponent());
    if (button == nullptr || !button->isEnabled() || !button->isShowing())
        return false;
    // The click is posted rather than run here, so its handlers act after this key press has been
    // dealt with.
    button->triggerClick();
    return true;
}

namespace {

// A part without an explicit order reports 0; the largest int places it after the numbered ones.
int explicitOrder(const juce::Component* part) {
    const int order = part->getExplicitFocusOrder();
    return order > 0 ? order : std::numeric_limits<int>::max();
}

void collectInReadingOrder(const juce::Component& parent, std::vector<juce::Component*>& parts) {
    for (auto* child : ReadingOrderTraverser::inReadingOrder(parent)) {
        parts.push_back(child);
        // Focus containers and lists are entered in the list themselves but their insides are not,
        // so Tab passes them as a single stop.
        const bool oneStop = child->isKeyboardFocusContainer() || dynamic_cast<juce::ListBox*>(child) != nullptr;
        if (!oneStop)
            collectInReadingOrder(*child, parts);
    }
}

}  // namespace

std::vector<juce::Component*> ReadingOrderTraverser::inReadingOrder(const juce::Component& parent) {
    std::vector<juce::Component*> children;
    for (auto* child : parent.getChildren())
        if (child->isVisible() && child->isEnabled())
            children.push_back(child);
    std::stable_sort(children.begin(), children.end(), [](const auto* a, const auto* b) {
        return std::make_tuple(explicitOrder(a), a->getY(), a->getX()) <
               std::make_tuple(explicitOrder(b), b->getY(), b->getX());
    });
    // Rows among the parts of one explicit order, each row read left to right.
    std::vector<juce::Component*> ordered;
    // The topmost part heads a row, and parts whose centre lies above its bottom join it. With a
    // head at y 10, height 20, a part at y 12 of the same height has its centre at 22, above 30,
    // and shares the row; one at y 35 starts the next. The sort above must come first, as a row is
    // a stretch of neighbours.
    for (size_t first = 0; first < children.size();) {
        const auto* head = children[first];
        size_t end = first + 1;
        while (end < children.size() && explicitOrder(children[end]) == explicitOrder(head) &&
               children[end]->getBounds().getCentreY() < head->getBottom())
            ++end;
        std::stable_sort(children.begin() + static_cast<std::ptrdiff_t>(first),
                         children.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const auto* a, const auto* b) { return a->getX() < b->getX(); });
        ordered.insert(ordered.end(), children.begin() + static_cast<std::ptrdiff_t>(first),
                       children.begin() + static_cast<std::ptrdiff_t>(end));
        first = end;
    }
    return ordered;
}

constexpr const char* kNoStop = "keyboardHolderWithoutAStop";

// The page can take the focus, yet the mark in its properties makes isStop pass over it.
void ReadingOrderTraverser::holdKeyboardWithoutAStop(juce::Component& page) {
    page.setWantsKeyboardFocus(true);
    page.getProperties().set(kNoStop, true);
}

bool ReadingOrderTraverser::isStop(const juce::Component& part) {
    return part.getWantsKeyboardFocus() && !part.getProperties().contains(kNoStop);
}

// Keeps parts that are no stops, because a search for the next or previous stop may start from one
// of them.
std::vector<juce::Component*> ReadingOrderTraverser::allInOrder(juce::Component* parent) {
    std::vector<juce::Component*> parts;
    if (parent != nullptr)
        collectInReadingOrder(*parent, parts);
    return parts;
}

std::vector<juce::Component*> ReadingOrderTraverser::getAllComponents(juce::Component* parent) {
    // Only visible parts were collected: visible within the parent.
    auto parts = allInOrder(parent);
    parts.erase(std::remove_if(parts.begin(), parts.end(), [](const auto* part) { return !isStop(*part); }),
                parts.end());
    return parts;
}

juce::Component* ReadingOrderTraverser::getDefaultComponent(juce::Component* parent) {
    const auto parts = getAllComponents(parent);
    return parts.empty() ? nullptr : parts.front();
}

// From any part, a stop or a page holding the keyboard, to the stop after or before it.
juce::Component* ReadingOrderTraverser::getNextComponent(juce::Component* current) {
    const auto parts = allInOrder(current->findKeyboardFocusContainer());
    const auto at = std::find(parts.begin(), parts.end(), current);
    // A hidden or disabled part is not in the list, so there is no place to go on from.
    if (at == parts.end())
        return nullptr;
    const auto next = std::find_if(std::next(at), parts.end(), [](const auto* part) { return isStop(*part); });
    // Past the last stop the answer is null; the search does not wrap round to the first.
    return next == parts.end() ? nullptr : *next;
}

juce::Component* ReadingOrderTraverser::getPreviousComponent(juce::Component* current) {
    const auto parts = allInOrder(current->findKeyboardFocusContainer());
    const auto at = std::find(parts.rbegin(), parts.rend(), current);
    if (at == parts.rend())
        return nullptr;
    // On reverse iterators std::next steps towards the start of the list, so this finds the
    // nearest stop before the current part.
    const auto previous = std::find_if(std::next(at), parts.rend(), [](const auto* part) { return isStop(*part); });
    return previous == parts.rend() ? nullptr : *previous;
}

// The window is kept by reference and used again in the destructor, so it must outlive this
// object.
WindowKeyboard::WindowKeyboard(juce::Component& windowToWatch) : window(windowToWatch) {
    window.addKeyListener(this);
    juce::Desktop::getInstance().addFocusChangeListener(this);
}

WindowKeyboard::~WindowKeyboard() {
    juce::Desktop::getInstance().removeFocusChangeListener(this);
    window.removeKeyListener(this);
}

bool WindowKeyboard::keyPressed(const juce::KeyPress& key, juce::Component*) {
    // Set anew by each key that arrives here, so another key after a Tab clears the mark. The Tab
    // itself is not used up: pressFocusedButton returns false for it, and the toolkit can move the
    // focus.
    tabPressed = isTab(key);
    return pressFocusedButton(key);
}

// Told before the toolkit puts the ring up, in the same turn.
void WindowKeyboard::globalFocusChanged(juce::Component* focused) {
    // A list rings the row its arrows are on instead of the whole list.
    if (focused != nullptr && tabPressed && window.isParentOf(focused) &&
        dynamic_cast<juce::ListBox*>(focused) == nullptr)
        focused->setHasFocusOutline(true);
    // One Tab accounts for one focus change; a later change by mouse does not inherit it.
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
    // Converted to the page's coordinates, the ones the view area is given in.
    const auto part = page->getLocalArea(focused, focused->getLocalBounds()).expanded(kScrollMargin);
    const auto shown = viewport.getViewArea();
    if (part.getY() >= shown.getY() && part.getBottom() <= shown.getBottom())
        return;
    // Scrolls the least distance that shows the part. With 100 to 300 in view, a part from 380 to
    // 416 gives 416 - 200 = 216, and one starting at 40 gives 40. The margin can push a part near
    // the page's top below 0, hence the clamp that follows.
    const int top = part.getY() < shown.getY() ? part.getY() : part.getBottom() - shown.getHeight();
    viewport.setViewPosition(shown.getX(), juce::jmax(0, top));
}

}  // namespace ui::keyboard
