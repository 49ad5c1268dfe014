#pragma once

#include "ui/librarian/BoardSonocraftDetailViewComponent.h"
#include "ui/librarian/DetailHostIf.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace librarian {

// The board page of the detail pane: a rounded panel titled with the pedal's
// current board name and a row of slot tiles below it. Message thread only.
class BoardView : public juce::Component {
public:
    explicit BoardView(DetailHostIf& host);

    // The title becomes the model's current board name (also when empty).
    void refreshBoardName();
    // Shows a board: its id, name and one tile per slot object, left to right.
    void showBoard(const juce::String& boardId, const juce::String& name, const juce::Array<juce::var>& slotObjects);

    const juce::String& getBoardName() const { return boardName; }
    const juce::String& getBoardId() const { return boardId; }
    int getNumTiles() const { return slotTiles.size(); }
    BoardSonocraftDetailViewComponent* getTile(int index) const { return slotTiles[index]; }

    // Tile k of n on a page of the given size; empty when there is nothing to place.
    static juce::Rectangle<int> tileBounds(int k, int n, int width, int height);

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    DetailHostIf& host;
    juce::String boardId;
    juce::String boardName;
    juce::OwnedArray<BoardSonocraftDetailViewComponent> slotTiles;
};

}  // namespace librarian
