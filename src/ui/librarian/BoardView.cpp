/*
 * Shows a board as a titled panel with equally wide tiles in a row. showBoard replaces the id,
 * title and tiles together, while refreshBoardName changes just the title.
 */
#include "ui/librarian/BoardView.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"

namespace librarian {

BoardView::BoardView(DetailHostIf& detailHost) : host(detailHost) {}

void BoardView::refreshBoardName() {
    boardName = host.getCurrentBoardName();
    repaint();
}

void BoardView::showBoard(const juce::String& id, const juce::String& name, const juce::Array<juce::var>& slotObjects) {
    boardId = id;
    boardName = name;
    // Deletes the old tiles, so pointers from getTile don't survive this call.
    slotTiles.clear();
    for (const auto& object : slotObjects)
        addAndMakeVisible(slotTiles.add(
            new BoardSonocraftDetailViewComponent(BoardSonocraftDetailViewComponent::slotFromVar(object))));
    // New tiles have no bounds yet and the page's own size hasn't changed, so the layout is run by
    // hand. With an empty id it places nothing.
    resized();
    repaint();
}

juce::Rectangle<int> BoardView::tileBounds(int k, int n, int width, int height) {
    if (n <= 0 || k < 0 || k >= n)
        return {};
    // Gaps of 5 surround the tiles: a width of 320 with three tiles gives 100 each, at x 5, 110
    // and 215.
    const int d = (width - 5 * (n + 1)) / n;
    return {5 + k * (d + 5), 100, d, height / 2};
}

void BoardView::resized() {
    if (boardId.isEmpty() || slotTiles.isEmpty())
        return;
    for (int k = 0; k < slotTiles.size(); ++k)
        slotTiles[k]->setBounds(tileBounds(k, slotTiles.size(), getWidth(), getHeight()));
}

void BoardView::paint(juce::Graphics& g) {
    const int w = getWidth();
    const int h = getHeight();
    g.fillAll(ui::palette::darkest);
    g.setColour(ui::palette::dark);
    g.fillRoundedRectangle(0.0f, 54.0f, static_cast<float>(w - 5), static_cast<float>(h - 59), 7.0f);
    g.setColour(ui::palette::nearWhite);
    ui::setBoldSansFont28(g);
    const int y0 = static_cast<int>(54.0f + 1.0f + g.getCurrentFont().getHeight());
    g.drawText(boardName, 19, y0, w, 1, juce::Justification::centredLeft, true);
}

}  // namespace librarian
