/*
 * Wraps a list row's content with selection, keyboard and drag marks, and makes board rows
 * draggable onto each other. setRowContent decides the mouse handling: board rows take clicks and
 * drags here, other rows let clicks through. A drag carries only a fixed description; the dragged
 * row and board id are kept in the owning list from mouseDown until the drop reads them. The marks
 * are painted over the content from flags that the setters and drag callbacks change.
 */
#include "ui/librarian/CustomListItem.h"

#include "ui/librarian/SearchResultsList.h"
#include "ui/librarian/browse/BrowseKeys.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"

#include <utility>

namespace librarian {

CustomListItem::CustomListItem(SearchResultsList& list) : content(list), owner(list) {
    setInterceptsMouseClicks(false, true);
    addAndMakeVisible(content);
}

// Can be called again with another content type, so each branch sets every mouse option and undoes
// what the other one set.
void CustomListItem::setRowContent(const juce::String& contentType, const juce::var& row) {
    content.setRowData(contentType, row);
    if (contentType != contentTypes::kBoardsList) {
        canBeDragged = false;
        setInterceptsMouseClicks(false, true);
        content.setInterceptsMouseClicks(false, true);
        // The flag records whether the listener is registered, so that adding and removing stay
        // paired over repeated calls.
        if (listensToChildren)
            removeMouseListener(this);
        listensToChildren = false;
    } else {
        // A board without an id can't be dragged, whatever its flag says.
        canBeDragged = row[keys::boardId].toString().isNotEmpty() && static_cast<bool>(row[keys::boardCanBeDragged]);
        setInterceptsMouseClicks(canBeDragged, true);
        content.setInterceptsMouseClicks(true, true);
        // Listening to nested children lets a press that lands on the content start a drag here.
        if (!listensToChildren)
            addMouseListener(this, true);
        listensToChildren = true;
    }
    repaint();
}

void CustomListItem::setSelected(bool isSelected) {
    if (selected == isSelected)
        return;
    selected = isSelected;
    repaint();
}

void CustomListItem::setKeyboardPlace(bool place) {
    if (keyboardPlace == place)
        return;
    keyboardPlace = place;
    repaint();
}

void CustomListItem::resized() {
    // The content is wider than the row, 480 for a row of 300, and keeps its position, so a resize
    // doesn't undo a sideways shift.
    content.setBounds(content.getX(), content.getY(), static_cast<int>(getWidth() * 1.6), getHeight());
}

void CustomListItem::mouseDown(const juce::MouseEvent& event) {
    // Converted to the content's coordinates, in which the drag area is compared, because the
    // event may come from a child.
    mouseDownPosition = event.getEventRelativeTo(&content).getPosition();
    const auto area = content.getDragArea();
    const bool inside = mouseDownPosition.x > area.getX() && mouseDownPosition.x < area.getRight() &&
                        mouseDownPosition.y > area.getY() && mouseDownPosition.y < area.getBottom();
    if (canBeDragged && inside) {
        isDragging = true;
        owner.setDragSource(content.getRowIndex(), content.getBoardId());
        // Repeats drag events every 40 ms while the mouse is held still, so mouseDrag keeps
        // scrolling the list at its edge.
        juce::Desktop::getInstance().beginDragAutoRepeat(40);
    }
}

void CustomListItem::mouseDrag(const juce::MouseEvent& event) {
    if (!isDragging)
        return;
    // Without a drag container among the parents, no drag starts and the list doesn't scroll.
    if (auto* container = juce::DragAndDropContainer::findParentDragContainerFor(this)) {
        container->startDragging(juce::var(kDragDescription), this, juce::ScaledImage(), false, nullptr, &event.source);
        owner.autoScrollForDrag(event);
    }
}

void CustomListItem::mouseUp(const juce::MouseEvent& event) {
    if (isDragging)
        owner.clearDragSource();
    isDragging = false;
    // A board row takes its own clicks, so a click on it, not on its menu's
    // buttons, chooses the row here.
    if (listensToChildren && !event.mouseWasDraggedSinceMouseDown() && !event.mods.isPopupMenu() &&
        (event.eventComponent == this || event.eventComponent == &content))
        owner.chooseRow(content.getRowIndex(),
                        content.isOnSecondBoardOfPair(event.getEventRelativeTo(&content).getPosition()));
}

void CustomListItem::paintOverChildren(juce::Graphics& g) {
    const float height = getHeight() - 3.0f;
    // A lighter card with a gold bar at its left edge; the board a pedal
    // plays has its frame as its one mark instead.
    if (selected && content.getContentType() != contentTypes::kBoardsList) {
        g.setColour(juce::Colours::white.withAlpha(0.1f));
        g.fillRoundedRectangle(3.0f, 0.0f, getWidth() - 6.0f, height, 4.0f);
        g.setColour(ui::palette::gold);
        g.fillRoundedRectangle(3.0f, 0.0f, 6.0f, height, 3.0f);
    }
    // The keyboard's row: a white ring inside the card, apart from the
    // connected product's blue frame and the selection's gold bar; in the
    // row's open menu, the focus ring on the button the keyboard is on.
    if (keyboardPlace && owner.showsKeyboardPlace()) {
        const auto buttons = content.getMenuButtons();
        // Stays -1 unless this row's menu is open, and then the ring goes round the whole row.
        const int item = owner.getOpenRow() == content.getRowIndex() ? owner.getKeyboardMenuItem() : -1;
        if (juce::isPositiveAndBelow(item, static_cast<int>(buttons.size()))) {
            auto* button = buttons[static_cast<size_t>(item)];
            // The button lies inside the wider content, so its area is brought into row
            // coordinates and cut to the visible part.
            const auto area = getLocalArea(button, button->getLocalBounds()).getIntersection(getLocalBounds());
            ui::qz_LookAndFeel::drawFocusRing(g, area.toFloat());
        } else {
            g.setColour(ui::palette::nearWhite);
            g.drawRoundedRectangle(5.0f, 2.0f, getWidth() - 10.0f, height - 4.0f, 4.0f, 2.0f);
        }
    }
    if (isDragOver) {
        g.setColour(juce::Colours::white.withAlpha(0.5f));
        g.fillRoundedRectangle(3.0f, 0.0f, getWidth() - 6.0f, height, 4.0f);
    }
}

bool CustomListItem::isInterestedInDragSource(const SourceDetails& details) {
    return details.description.toString() == kDragDescription;
}

void CustomListItem::itemDragEnter(const SourceDetails&) {
    isDragOver = true;
    repaint();
}

void CustomListItem::itemDragExit(const SourceDetails&) {
    endDragOver();
}

// Shared by leaving and dropping; it repaints only if the highlight was on.
void CustomListItem::endDragOver() {
    if (!std::exchange(isDragOver, false))
        return;
    repaint();
}

void CustomListItem::itemDropped(const SourceDetails& details) {
    if (details.description.toString() == kDragDescription) {
        // The source comes from the list, not from the drag details. A board dropped on its own
        // row is ignored.
        const int source = owner.getDraggedRow();
        const int target = content.getRowIndex();
        if (source != target)
            owner.boardDropped(source, target, content.getContentType(), owner.getDraggedBoardId(),
                               content.getBoardId());
    }
    // The highlight is cleared here as well, without relying on itemDragExit after a drop.
    endDragOver();
}

}  // namespace librarian
