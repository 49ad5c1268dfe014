#pragma once

#include "ui/librarian/BoardView.h"
#include "ui/librarian/DetailHostIf.h"
#include "ui/librarian/SonoCraftView.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace librarian {

// The right-hand pane's detail: the preset page, and the board page for a
// board's slots. Both fill the view. Message thread only.
class DetailView : public juce::Component {
public:
    explicit DetailView(DetailHostIf& host);

    // Fills and shows the preset page from a "Sonocraft item".
    void showSonocraftDetail(const juce::var& item);
    // Fills and shows the board page from a board row of the browse lists.
    void showBoardDetail(const juce::var& board);
    void disableStoreButton();
    // After a rename: the stored names replace the shown ones.
    void refreshNames();

    SonoCraftView& getSonocraftView() { return sonocraftView; }
    BoardView& getBoardView() { return boardView; }

    void resized() override;

private:
    SonoCraftView sonocraftView;
    BoardView boardView;
};

}  // namespace librarian
