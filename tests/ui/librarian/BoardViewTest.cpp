/*
 * Checks the board page from its data to its pixels. Slots come in as var objects under the
 * library's keys, slotFromVar turns them into Slot values, and a tile paints one Slot; BoardView
 * lays the tiles out side by side and takes its title from the host when refreshBoardName() is
 * called. The layout tests compare bounds, while the paint tests render a component into an image
 * and probe single points, so their coordinates hold just for the tile size set in the same test.
 * The emoji test compares two renderings with each other, which keeps it independent of the
 * installed font's look.
 */
#include "RecordingDetailHost.h"

#include "ui/ComponentRendering.h"
#include "ui/librarian/BoardView.h"
#include "ui/librarian/browse/BrowseKeys.h"
#include "ui/lookandfeel/FallbackTypeface.h"
#include "ui/lookandfeel/Fonts.h"

#include <gtest/gtest.h>

using librarian::BoardSonocraftDetailViewComponent;
using librarian::BoardView;

namespace {

const juce::Colour kPage{0xff0e222c};
const juce::Colour kPanel{0xff16323f};

juce::var slotObject(const juce::String& id, const juce::String& name, const juce::String& artist,
                     const juce::String& effect1, const juce::String& effect2, int colour1, int colour2) {
    // The var returned below takes shared ownership of this reference-counted object, so nothing
    // has to delete it.
    auto* object = new juce::DynamicObject();
    object->setProperty(librarian::keys::boardSonocraftId, id);
    object->setProperty(librarian::keys::boardSonocraftName, name);
    object->setProperty(librarian::keys::boardSonocraftArtistName, artist);
    object->setProperty(librarian::keys::boardSonocraftEffectDisplayName1, effect1);
    object->setProperty(librarian::keys::boardSonocraftEffectDisplayName2, effect2);
    object->setProperty(librarian::keys::boardSonocraftEffectColour1, colour1);
    object->setProperty(librarian::keys::boardSonocraftEffectColour2, colour2);
    return juce::var(object);
}

// The three differ on purpose: a full slot with two colours, one whose second colour is -1, and an
// empty slot, which has no id and just a second effect name.
juce::Array<juce::var> threeSlots() {
    return {slotObject("s1", "Glass Hall", "Ada Quill", "Reverb", "Hall", static_cast<int>(0xff2e86c1),
                       static_cast<int>(0xfff1c40f)),
            slotObject("s2", "Tape Drift", "Jonah Pike", "Delay", "Tape echo", static_cast<int>(0xffc0392b), -1),
            slotObject("", "", "", "", "Empty", -1, -1)};
}

// Member order matters: JUCE must be up before the board is built, and the board is given the host
// by reference, so the host has to be built first and destroyed last of the two.
class BoardViewTest : public ::testing::Test {
protected:
    juce::ScopedJuceInitialiser_GUI gui;
    RecordingDetailHost host;
    BoardView board{host};
};

TEST_F(BoardViewTest, TilesShareTheWidthOnlyWithABoardId) {
    board.setBounds(0, 0, 400, 300);
    board.showBoard("", "Live set", threeSlots());
    // The loop holds whether the board made no tiles or made them without placing them.
    for (int k = 0; k < board.getNumTiles(); ++k)
        EXPECT_TRUE(board.getTile(k)->getBounds().isEmpty()) << "no board id: nothing placed";

    board.showBoard("b1", "Live set", threeSlots());
    ASSERT_EQ(board.getNumTiles(), 3);
    // Three tiles of 126 and four gaps of 5 take 398 of the 400 px; the 2 left over stay at the
    // right. Each tile starts 126 + 5 = 131 after the one before.
    const int xs[] = {5, 136, 267};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(board.getTile(k)->getBounds(), juce::Rectangle<int>(xs[k], 100, 126, 150));
    EXPECT_TRUE(BoardView::tileBounds(0, 0, 400, 300).isEmpty()) << "no tiles: no division";
}

TEST_F(BoardViewTest, TheTitleIsTheModelsCurrentBoardNameAlsoWhenEmpty) {
    board.setBounds(0, 0, 400, 300);
    auto image = uitest::render(board, juce::Colours::black);
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(2, 20), kPage));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(200, 150), kPanel));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(60, 83), kPanel)) << "never refreshed: no title";

    host.boardName = "Sunday Set";
    board.refreshBoardName();
    EXPECT_EQ(board.getBoardName(), "Sunday Set");
    // An empty name has to replace "Sunday Set", not be taken for a missing answer that leaves the
    // old title.
    host.boardName = "";
    board.refreshBoardName();
    EXPECT_EQ(board.getBoardName(), "");
}

TEST_F(BoardViewTest, SlotValuesComeFromTheSlotObject) {
    const auto slot = BoardSonocraftDetailViewComponent::slotFromVar(threeSlots()[1]);
    EXPECT_EQ(slot.sonocraftId, "s2");
    EXPECT_EQ(slot.sonocraftName, "Tape Drift");
    EXPECT_EQ(slot.artistName, "Jonah Pike");
    EXPECT_EQ(slot.effectDisplayName1, "Delay");
    EXPECT_EQ(slot.effectDisplayName2, "Tape echo");
    // The slot object holds colours as signed ints; the same 32 bits read as unsigned give the
    // ARGB value back.
    EXPECT_EQ(slot.colour1, 0xffc0392bu);
    EXPECT_EQ(slot.colour2, 0xffffffffu) << "-1 is opaque white";
}

TEST_F(BoardViewTest, ATilesColourBlockIsCheckeredWithRoundedCorners) {
    BoardSonocraftDetailViewComponent::Slot slot;
    slot.sonocraftId = "-1";  // any id but the empty one draws the full tile
    slot.colour1 = 0xffff0000;
    slot.colour2 = 0xff0000ff;
    BoardSonocraftDetailViewComponent tile(slot);
    tile.setBounds(0, 0, 126, 140);
    const auto image = uitest::render(tile, juce::Colour(0xff808080));
    // B = 57: cells at (3, 80), (60, 80), (3, 87), (60, 87).
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(10, 83), juce::Colours::red));
    // x = 100 lies in the right column (60 to 116) and y = 83 in the upper row (80 to 86). From y
    // = 87 the two colours change places.
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(100, 83), juce::Colours::blue));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(10, 90), juce::Colours::blue));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(100, 90), juce::Colours::red));
    // The corner pixels are mostly black: the corners are rounded.
    EXPECT_LT(image.getPixelAt(3, 80).getRed(), 80) << image.getPixelAt(3, 80).toString();
    // The block's last pixel: 3 + 2 * 57 - 1 = 116 across and 80 + 2 * 7 - 1 = 93 down.
    EXPECT_LT(image.getPixelAt(116, 93).getRed(), 80) << image.getPixelAt(116, 93).toString();
    EXPECT_GT(image.getPixelAt(5, 82).getRed(), 200) << "inside the rounding";
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(123, 60), juce::Colour(0xff808080))) << "the card is W - 6 wide";

    // The path covers the slivers between the block's square corners and its rounding. Filled over
    // the checkered cells it rounds the block, so it must leave the middle alone.
    const auto corners = BoardSonocraftDetailViewComponent::colourBlockCorners(127);
    EXPECT_TRUE(corners.contains(3.4f, 80.4f));
    EXPECT_FALSE(corners.contains(60.0f, 87.0f)) << "the inside stays unfilled";
}

TEST_F(BoardViewTest, AnEmptySlotShowsOnlyItsSecondName) {
    BoardSonocraftDetailViewComponent::Slot slot;
    slot.effectDisplayName2 = "Empty";
    // Both colours are red so that a block painted by mistake would show at the probed point.
    slot.colour1 = slot.colour2 = 0xffff0000;
    BoardSonocraftDetailViewComponent tile(slot);
    tile.setBounds(0, 0, 126, 140);
    const auto image = uitest::render(tile, juce::Colour(0xff808080));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(10, 83), juce::Colours::black)) << "no colour block";
}

// The tile painted scale times larger, as on a display of that scale.
juce::Image renderScaled(juce::Component& component, float scale) {
    // The image grows with the scale, and the transform makes the component draw itself larger.
    // Text is thus drawn in finer detail instead of having its pixels enlarged, which lets small
    // glyphs be compared.
    juce::Image image(juce::Image::ARGB, juce::roundToInt(static_cast<float>(component.getWidth()) * scale),
                      juce::roundToInt(static_cast<float>(component.getHeight()) * scale), true);
    juce::Graphics g(image);
    g.fillAll(juce::Colour(0xff808080));
    g.addTransform(juce::AffineTransform::scale(scale));
    component.paintEntireComponent(g, true);
    return image;
}

using uitest::samePixels;

// The board fonts hold typefaces built from embedded files, which never pass
// through the look-and-feel: an emoji in a preset name must still be drawn
// from the symbol typeface, not as the board font's empty box (which a
// character no typeface has shows).
TEST_F(BoardViewTest, AnEmojiInAPresetNameIsDrawnOnATileNotAsABox) {
    // Without a symbol typeface the emoji would be drawn as a box as well, and the comparisons
    // below would fail for a reason outside the code under test.
    ASSERT_NE(ui::FallbackTypeface::findSymbolTypeface(), nullptr) << "no symbol typeface installed";
    const auto guitar = juce::String::charToString(0x1f3b8);
    const auto box = juce::String::charToString(0x10fffd);
    // Both characters are drawn with the same size, place and colours, so a difference in pixels
    // can come from the glyph alone.
    const auto drawn = [](const juce::Font& font, const juce::String& text) {
        juce::Image image(juce::Image::ARGB, 120, 40, true);
        juce::Graphics g(image);
        g.fillAll(juce::Colours::black);
        g.setColour(juce::Colours::white);
        g.setFont(font.withHeight(24.0f));
        g.drawText(text, image.getBounds(), juce::Justification::centredLeft, true);
        return image;
    };
    const std::pair<const char*, juce::Font> fonts[] = {{"effect name", ui::getSonocraftEffectNameFont()},
                                                        {"effect name 2", ui::getEffectName2Font()},
                                                        {"artist and preset name", ui::getArtistSonocraftNameFont()}};
    // Each board font is tried by itself, since each holds its own typeface and could lack the
    // fallback alone.
    for (const auto& [what, font] : fonts)
        EXPECT_FALSE(samePixels(drawn(font, guitar), drawn(font, box), {0, 0, 120, 40})) << what;

    BoardSonocraftDetailViewComponent::Slot slot;
    slot.sonocraftId = "s1";
    slot.artistName = "Ada Quill";
    slot.effectDisplayName1 = "Reverb";
    slot.effectDisplayName2 = "Hall";
    // The lambda changes the shared slot, but a new tile is built from it on each call. The two
    // pictures therefore differ in the preset name and in nothing else.
    const auto tileWithName = [&](const juce::String& name) {
        slot.sonocraftName = name;
        BoardSonocraftDetailViewComponent tile(slot);
        tile.setBounds(0, 0, 126, 140);
        // At a scale of 4 the name's line lies at y = 360 and is 88 high, which is the region
        // compared below.
        return renderScaled(tile, 4.0f);
    };
    const auto withEmoji = tileWithName("Rock " + guitar);
    EXPECT_TRUE(uitest::writeArtifact(withEmoji, "board_tile_emoji_name.png"));
    // The preset name's line: a box 22 high from y 90.
    EXPECT_FALSE(samePixels(withEmoji, tileWithName("Rock " + box), {0, 4 * 90, withEmoji.getWidth(), 4 * 22}));
}

TEST_F(BoardViewTest, Screenshot) {
    ASSERT_GT(juce::Font::findAllTypefaceNames().size(), 0);
    board.setBounds(0, 0, 640, 720);
    board.showBoard("b1", "Sunday Set", threeSlots());
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(board, juce::Colours::black), "detail_board.png"));
}

}  // namespace
