#pragma once

#include "ui/librarian/CustomListItemContentComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace librarian {

class SearchResultsList;

// The row item the list box keeps per visible row: it holds the row's
// content, decides who takes the row's clicks, and drags and drops board rows.
class CustomListItem : public juce::Component, public juce::DragAndDropTarget {
public:
    static constexpr const char* kDragDescription = "CustomListItem";

    explicit CustomListItem(SearchResultsList& owner);

    void setRowContent(const juce::String& contentType, const juce::var& row);
    // The list's selected row carries a mark of its own, apart from the
    // outline of the connected product's rows.
    void setSelected(bool selected);
    bool isSelected() const { return selected; }
    // The row the list's arrow keys are on: ringed while the list has the keyboard.
    void setKeyboardPlace(bool place);
    bool isKeyboardPlace() const { return keyboardPlace; }
    CustomListItemContentComponent& getContent() { return content; }
    bool isDragArmed() const { return isDragging; }
    bool isDraggedOver() const { return isDragOver; }
    void endDragOver();

    void resized() override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void paintOverChildren(juce::Graphics& g) override;

    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDragEnter(const SourceDetails& details) override;
    void itemDragMove(const SourceDetails&) override {}
    void itemDragExit(const SourceDetails& details) override;
    void itemDropped(const SourceDetails& details) override;

private:
    bool isDragging = false;
    bool canBeDragged = false;
    bool isDragOver = false;
    bool selected = false;
    bool keyboardPlace = false;
    bool listensToChildren = false;
    juce::Point<int> mouseDownPosition;
    CustomListItemContentComponent content;
    SearchResultsList& owner;
};

}  // namespace librarian
