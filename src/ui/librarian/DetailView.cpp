/*
 * Switches one pane between two pages that share its whole area: each show method fills its page
 * first, then makes it visible and hides the other, so at most one shows.
 */
#include "ui/librarian/DetailView.h"

#include "ui/librarian/browse/BrowseKeys.h"

namespace librarian {

DetailView::DetailView(DetailHostIf& host) : sonocraftView(host), boardView(host) {
    addChildComponent(sonocraftView);
    addChildComponent(boardView);
}

void DetailView::showSonocraftDetail(const juce::var& item) {
    sonocraftView.showSonocraftDetail(item);
    sonocraftView.setVisible(true);
    boardView.setVisible(false);
}

void DetailView::showBoardDetail(const juce::var& board) {
    juce::Array<juce::var> slots;
    // When the property holds no array, slots stays empty and the board page is still shown.
    if (const auto* items = board.getProperty(keys::boardItems, juce::var()).getArray())
        slots = *items;
    boardView.showBoard(board.getProperty(keys::boardId, juce::String()).toString(),
                        board.getProperty(keys::boardName, juce::String()).toString(), slots);
    boardView.setVisible(true);
    sonocraftView.setVisible(false);
}

void DetailView::disableStoreButton() {
    sonocraftView.disableStoreButton();
    boardView.setVisible(false);
}

void DetailView::refreshNames() {
    sonocraftView.refreshName();
    boardView.refreshBoardName();
}

void DetailView::resized() {
    // The hidden page is sized too, so switching pages needs no new layout.
    sonocraftView.setBounds(getLocalBounds());
    boardView.setBounds(getLocalBounds());
}

}  // namespace librarian
