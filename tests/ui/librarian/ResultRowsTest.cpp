/*
 * Checks how result rows look and behave by building row contents from JSON-like objects,
 * rendering them to images and probing single pixels, or by asking the content for its buttons,
 * boxes and texts. Most tests go through the fixture, whose build lays out one content without
 * putting it in the list; others fill the whole list and scroll it to see what its rows share. The
 * probed coordinates follow the row's layout arithmetic, so a change of row height or margins
 * moves them. The screenshot tests check just that their image was written, and leave its look to
 * the eye.
 */
#include "RecordingListOwner.h"

#include "ui/ComponentRendering.h"
#include "ui/librarian/CustomListItem.h"
#include "ui/librarian/SearchResultsList.h"
#include "ui/lookandfeel/Palette.h"

#include <gtest/gtest.h>

using librarian::CustomListItemContentComponent;
using librarian::SearchResultsList;

namespace {

// Contents made by build hold on to the fixture's list, so they must not outlive it; as locals of
// a test body they are gone before the fixture is torn down.
class ResultRowsTest : public ::testing::Test {
protected:
    // Declared first so that JUCE is up before the list, a component, is made, and is shut down
    // after the list is destroyed. The owner likewise stands before the list that is constructed
    // from it.
    juce::ScopedJuceInitialiser_GUI gui;
    juce::TemporaryFile folder;
    RecordingListOwner owner;
    SearchResultsList list{owner};

    // TemporaryFile picks a path but creates nothing there, so the directory has to exist before
    // picture can write into it.
    void SetUp() override { ASSERT_TRUE(folder.getFile().createDirectory()); }

    // A plain picture of one colour, as the content folder holds them.
    juce::String picture(const juce::String& name, juce::Colour colour, int w = 80, int h = 80) {
        return uitest::writePicture(folder.getFile(), name, colour, w, h);
    }

    // A row content laid out as the list lays it out in a 400 px row.
    std::unique_ptr<CustomListItemContentComponent> build(const juce::String& type, const juce::var& row,
                                                          int index = 0) {
        // The content is wider than its row, since the menu lies beyond the row's right edge: 640
        // px of content for a 400 px row, a factor of 1.6. A test for another row width sizes the
        // content by the same factor, as with 480 for 300.
        auto content = std::make_unique<CustomListItemContentComponent>(list);
        content->setRowIndex(index);
        content->setBounds(0, 0, 640, SearchResultsList::kRowHeight);
        content->setRowData(type, row);
        return content;
    }

    // The backdrop is dark and opaque, so that a spot where nothing is drawn is not taken for one
    // of the bright probe colours.
    juce::Image renderRow(CustomListItemContentComponent& content) {
        return uitest::render(content, juce::Colour(0xff0e222c));
    }
};

TEST_F(ResultRowsTest, ALibraryRowChoosesItsPicturesByBrowseConfiguration) {
    const auto product = picture("product", juce::Colours::red);
    const auto effect = picture("effect", juce::Colours::lime);
    // The two rows differ in their browse configuration alone. Both carry both pictures, so a
    // picture that stays away was left out by choice and not for want of a path.
    const auto row = [&](const char* configuration) {
        return makeRow({{"Browse configuration", configuration},
                        {"Is multieffect", true},
                        {"Product img", product},
                        {"Effect icon", effect}});
    };
    // By artist: the product picture with the effect icon beside it.
    auto byArtist = build("Sonocraft list items", row("ByArtist"));
    const auto artistImage = renderRow(*byArtist);
    EXPECT_TRUE(uitest::isNear(artistImage.getPixelAt(8, 31), juce::Colours::red));
    EXPECT_TRUE(uitest::isNear(artistImage.getPixelAt(40, 31), juce::Colours::lime));
    // By product: only the effect icon, at 0.8 of the row.
    auto byProduct = build("Sonocraft list items", row("ByProduct"));
    const auto productImage = renderRow(*byProduct);
    EXPECT_TRUE(uitest::isNear(productImage.getPixelAt(8, 31), juce::Colours::lime));
    // A point near the top edge, above the reduced icon. With 62 px to fill, 0.8 gives an icon
    // about 49 px high, which when centred leaves some 6 px free above it. An icon drawn at full
    // height would cover this point.
    EXPECT_FALSE(uitest::isNear(productImage.getPixelAt(8, 3), juce::Colours::lime));
}

// The artist's circle stands where it always stood beside a narrow pedal,
// and right of a wider picture (a stack of pedals, a wide pedal, the effect
// icon beside the pedal) instead of over it; the texts follow inside the row.
TEST(PresetRowLayoutTest, TheArtistCircleNeverCoversThePictures) {
    // The layout function is static and works on numbers alone, so this test needs neither the
    // fixture nor JUCE's start-up.
    constexpr int kWidth = 380, kHeight = 65;
    // With a height of 65, d is 62, and the circle's diameter i is 0.8 * 62 = 49.6, cut to 49,
    // less 2, so 47.
    const float d = kHeight - 3;
    const int i = static_cast<int>(0.8f * d) - 2;
    // Aspects are width over height, so 1.6 is a wide picture and 0.5 a tall one. Without a second
    // aspect there is no second picture; secondScale enlarges the square that the second picture
    // gets.
    struct Case {
        const char* name;
        float mainAspect;
        std::optional<float> secondAspect;
        float secondScale;
    };
    const Case cases[] = {
        {"narrow pedal", 0.7f, std::nullopt, 1.0f},          {"wide pedal", 1.6f, std::nullopt, 1.0f},
        {"stack of pedals", 1.1f, std::nullopt, 1.0f},       {"pedal and effect icon", 0.7f, 1.0f, 1.09f},
        {"pedal and a tall effect icon", 0.7f, 0.5f, 1.09f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = CustomListItemContentComponent::layOutPresetRow(kWidth, kHeight, 1.0f, c.secondScale,
                                                                            c.mainAspect, c.secondAspect);
        // The circle's left edge beside a narrow pedal. At scale 1 it is 0.7 * 62 + 3 = 46.4; at
        // 1.09 the square is 67.58, cut to 67, and the edge moves to 49.9. The inner cut to whole
        // pixels must match the layout's own, or the bounds below are off by a fraction.
        const float usual = 0.7f * static_cast<int>(d * c.secondScale) + 3.0f;
        // Where the pictures end: a tall icon is drawn narrower than its square, centred in it.
        float picturesEnd = static_cast<float>(layout.main.getRight());
        // The visible right end of a centred icon is half the square plus half the icon's width.
        // At aspect 0.5 in a square of 67 that is (67 + 33.5) / 2 = 50.25 px from the square's
        // left. The cap at 1 keeps a wide icon from counting as wider than its square. The main
        // picture may still reach further right, hence the jmax.
        if (c.secondAspect.has_value()) {
            const auto square = static_cast<float>(layout.second.getWidth());
            picturesEnd = juce::jmax(picturesEnd, static_cast<float>(layout.second.getX()) +
                                                      (square + square * juce::jmin(1.0f, *c.secondAspect)) / 2.0f);
        }
        EXPECT_GE(layout.circle.getX(), usual);
        EXPECT_GE(layout.circle.getX(), picturesEnd);
        // Together with the two lower bounds this pins the circle to the later of its two limits.
        // The spare pixel allows for rounding, and a circle pushed further right than needed
        // fails.
        EXPECT_LE(layout.circle.getX(), juce::jmax(usual, picturesEnd) + 1.0f);
        EXPECT_EQ(layout.circle.getWidth(), static_cast<float>(i));
        EXPECT_GE(layout.textX, static_cast<int>(layout.circle.getRight()));
        EXPECT_LE(layout.textX + layout.textWidth, kWidth - CustomListItemContentComponent::kTextEndMargin);
        // Guards against a layout that keeps the texts inside the row by squeezing them to almost
        // nothing.
        EXPECT_GT(layout.textWidth, 150);
    }
    // Beside a narrow pedal nothing moved.
    const auto narrow = CustomListItemContentComponent::layOutPresetRow(kWidth, kHeight, 1.0f, 1.0f, 0.7f, {});
    // Exact values here, where the loop gives bounds: 0.7 * 62 + 12 + 47 = 102.4, cut to 102, for
    // the text's start, and 0.7 * 380 = 266 for its width.
    EXPECT_EQ(narrow.textX, static_cast<int>(0.7 * static_cast<int>(d) + 12 + i));
    EXPECT_EQ(narrow.textWidth, static_cast<int>(0.7 * kWidth));
}

// A wide pedal picture shows whole, its right end too, with the artist's
// picture beside it.
TEST_F(ResultRowsTest, AWidePedalPictureShowsWholeBesideTheArtist) {
    // Twice as wide as high, so at full height d the picture is 2 * d wide. The end computed below
    // rests on this aspect.
    const auto pedal = picture("wide", juce::Colours::red, 160, 80);
    const auto artist = picture("artist", juce::Colours::blue);
    auto row = build("Sonocraft list items",
                     makeRow({{"Browse configuration", "ByProduct"}, {"Product img", pedal}, {"Artist img", artist}}));
    const auto image = renderRow(*row);
    const int d = SearchResultsList::kRowHeight - 3;
    // The picture starts at x = 3. With a row height of 65, d is 62 and the end is 3 + 124 = 127,
    // so the probes fall at x = 123, just inside the pedal, and x = 147, inside the artist's
    // circle.
    const int pictureEnd = 3 + 2 * d;
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(pictureEnd - 4, d / 2), juce::Colours::red));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(pictureEnd + 20, d / 2), juce::Colours::blue));
    EXPECT_TRUE(uitest::writeArtifact(image, "librarian_wide_pedal_row.png"));
}

TEST_F(ResultRowsTest, TheSameRowObjectIsNotBuiltTwice) {
    const auto row = makeRow({{"Primary text", "One"}});
    auto content = build("Product list items", row);
    // Copying a juce::var that holds an object shares the object, so this passes the very same one
    // again and the count must stay at 1. What counts is the identity of the object, which makes
    // repeated updates of an unchanged list cheap.
    content->setRowData("Product list items", row);
    EXPECT_EQ(content->getBuildCount(), 1);
    // A new object under an empty content type does not count as a build either.
    content->setRowData("", makeRow({{"Primary text", "Two"}}));
    EXPECT_EQ(content->getBuildCount(), 1);
}

TEST_F(ResultRowsTest, AReusedRowNeverShowsTheEarlierPicture) {
    auto content = build("Product list items", makeRow({{"Product img", picture("p", juce::Colours::red)}}));
    // The same content is filled again, as a list does when it reuses a row component. The empty
    // path must clear the red picture, not leave it standing for want of a new one.
    content->setRowData("Product list items", makeRow({{"Product img", ""}}));
    EXPECT_FALSE(uitest::isNear(renderRow(*content).getPixelAt(20, 31), juce::Colours::red));
}

TEST_F(ResultRowsTest, RowsShareOneDecodeOfAPictureUntilItIsReplaced) {
    const auto artist = picture("artist", juce::Colours::red);
    // A lambda, because the list is given this content twice. Both texts are identical, so the
    // second time only the file behind the path has changed.
    const auto artists = [&] {
        juce::Array<juce::var> rows;
        for (int i = 0; i < 30; ++i)
            rows.add(makeRow({{"Primary text", "Artist " + juce::String(i)}, {"Artist img", artist}}));
        return makeListJson("Artist list items", rows);
    };
    list.setBounds(0, 0, 400, 5 * SearchResultsList::kRowHeight);
    list.setContent(artists());
    // The view holds about five of the thirty rows and some 25 lie outside it, so a step of 1/25
    // moves on by about one row. Going in small steps lets every row come into view and ask for
    // its picture, where one jump to the end would skip the middle ones.
    for (int step = 0; step <= 25; ++step)
        list.setScrollFraction(step / 25.0);
    ASSERT_NE(list.getItemForRow(29), nullptr);
    EXPECT_EQ(list.getRowPictures().getDecodeCount(), 1);

    // The picture is replaced at its path, and the list refreshed.
    uitest::replacePicture(folder.getFile(), "artist", juce::Colours::lime, 80, 80, std::chrono::milliseconds(1));
    list.setContent(artists());
    const juce::Image shown = uitest::render(list, juce::Colour(0xff0e222c));
    EXPECT_TRUE(uitest::writeArtifact(shown, "librarian_artists_replaced_picture.png"));
    auto* last = list.getItemForRow(29);
    ASSERT_NE(last, nullptr);
    // The point is given in the row's own coordinates and converted to the list's, because the
    // image shows the whole list scrolled to its end.
    const auto insideCircle = list.getLocalPoint(last, juce::Point<int>(37, 30));
    EXPECT_TRUE(uitest::isNear(shown.getPixelAt(insideCircle.x, insideCircle.y), juce::Colours::lime));
    // One more decode for the new file, not one for each visible row. A count still at 1 would
    // mean that the old pixels were kept, and a higher one that the rows had stopped sharing.
    EXPECT_EQ(list.getRowPictures().getDecodeCount(), 2);
}

TEST_F(ResultRowsTest, RowsOfOneSizeShareOneReducedCopyOfAPicture) {
    struct Case {
        const char* type;
        const char* key;
    };
    // The three kinds place their picture under different keys and in different layouts, so
    // sharing is checked for each. The type is part of the file name, which gives every round a
    // picture of its own.
    for (const auto& c : {Case{"Artist list items", "Artist img"}, Case{"Product list items", "Product img"},
                          Case{"Effect list items", "Effect icon"}}) {
        SCOPED_TRACE(c.type);
        const auto shared = picture(juce::String("shared ") + c.type, juce::Colours::red, 160, 120);
        // The copies one row makes while it is laid out, and those thirty rows make.
        const auto copiesFor = [&](int count) {
            // A new list for each call starts with its counters at zero, so the results for one
            // row and for thirty can be compared.
            SearchResultsList rows{owner};
            juce::Array<juce::var> items;
            for (int i = 0; i < count; ++i)
                items.add(makeRow({{"Primary text", "Row " + juce::String(i)}, {c.key, shared}}));
            rows.setBounds(0, 0, 400, 5 * SearchResultsList::kRowHeight);
            rows.setContent(makeListJson(c.type, items));
            for (int step = 0; step <= 25; ++step)
                rows.setScrollFraction(step / 25.0);
            EXPECT_NE(rows.getItemForRow(count - 1), nullptr);
            EXPECT_EQ(rows.getRowPictures().getDecodeCount(), 1);
            return rows.getRowPictures().getReduceCount();
        };
        const int one = copiesFor(1);
        // Without this the comparison below could pass as 0 == 0, with no reduced copy made at
        // all. The number itself is left open, since it depends on how a row of that kind is laid
        // out.
        EXPECT_GE(one, 1);
        EXPECT_EQ(copiesFor(30), one);
    }
}

TEST_F(ResultRowsTest, MenusByKind) {
    // The flag SettingsButtonIsEnabled greys the button out but does not remove it, so the button
    // must exist and be disabled.
    auto user = build("User Sonocraft list items",
                      makeRow({{"Sonocraft id", "u1"}, {"Is user", true}, {"SettingsButtonIsEnabled", false}}));
    ASSERT_NE(user->getSettingsButton(), nullptr);
    EXPECT_FALSE(user->getSettingsButton()->isEnabled());
    // Three times the 65 px of a board row's menu further down.
    EXPECT_EQ(user->getMenuWidth(), 195);

    // Calling the handler directly needs no window or mouse events. It must leave the preset's
    // name and model id in the list for the dialog to read; the name and the 7 are what
    // RecordingListOwner answers.
    user->getRenameButton()->onClick();
    EXPECT_EQ(list.getSonocraftNameForDialog(), "Name of u1");
    EXPECT_EQ(list.getModelIdForDialog(), 7);

    // Reused for a product row: no buttons.
    user->setRowData("Product list items", makeRow({{"Primary text", "P"}}));
    EXPECT_EQ(user->getSettingsButton(), nullptr);

    auto board =
        build("Boards list items", makeRow({{"Board id", "b1"}, {"Board name", "Gig"}, {"Secondary text", "Gig"}}));
    // Asserted, because the handler is called through this pointer two lines on and a missing
    // button would crash the run.
    ASSERT_NE(board->getRenameButton(), nullptr);
    EXPECT_EQ(board->getMenuWidth(), 65);
    board->getRenameButton()->onClick();
    EXPECT_EQ(list.getBoardIdForRename(), "b1");
    EXPECT_EQ(list.getBoardNameForRename(), "Gig");
    // Both contents report through the same list to the same owner, so the two clicks appear here
    // in the order they were made.
    EXPECT_EQ(owner.dialogs, juce::StringArray({"rename", "board rename"}));

    // No name: no menu.
    auto unnamed = build("Boards list items", makeRow({{"Board id", "b2"}}));
    EXPECT_EQ(unnamed->getSettingsButton(), nullptr);
    // The area ends with the visible row at 400 px and not with the 640 px content, whose rest is
    // room for a menu.
    EXPECT_EQ(unnamed->getDragArea(), juce::Rectangle<int>(0, 0, 400, SearchResultsList::kRowHeight));
}

// A user preset's name too long for its row is cut, with an ellipsis, before
// the row's settings button, at every width of the column; the tooltip gives it whole.
TEST_F(ResultRowsTest, AUserPresetsLongNameEndsBeforeItsSettingsButton) {
    const juce::String name = "Shimmering cathedral reverb with long and slow swells";
    // Content widths, not row widths: by the factor of 1.6 they stand for rows of 380, 400 and
    // 562.5 px.
    for (const int width : {608, 640, 900}) {
        auto row = build("User Sonocraft list items", makeRow({{"Primary text", name},
                                                               {"Sonocraft id", "u1"},
                                                               {"Is user", true},
                                                               {"SettingsButtonIsEnabled", true}}));
        row->setSize(width, SearchResultsList::kRowHeight);
        const auto image = renderRow(*row);
        const int settingsX = row->getSettingsButton()->getX();
        // Counts bright pixels in a band around the name's line, with the right bound left out.
        // The backdrop's brightness is about 0.17, its largest channel 44 over 255, so it stays
        // far below the 0.6 limit and light text is what gets counted.
        const auto lightIn = [&image](int from, int to) {
            int light = 0;
            for (int y = 8; y < 30; ++y)
                for (int x = from; x < to; ++x)
                    light += image.getPixelAt(x, y).getBrightness() > 0.6f ? 1 : 0;
            return light;
        };
        // Proves that the name is drawn at all; otherwise the check for an empty margin would pass
        // on a blank row.
        EXPECT_GT(lightIn(60, settingsX - 40), 100) << width;
        // The settings button's dots stand in its middle, below the name's line.
        EXPECT_EQ(lightIn(settingsX - CustomListItemContentComponent::kTextEndMargin + 1, settingsX + 20), 0) << width;
        EXPECT_EQ(row->getShortenedTextsInFull(), name) << width;
    }
}

// An empty id still gives the name "Preset ", so the tests that expect such a slot to be drawn
// empty also require that this name does not fill it. The casts are needed because juce::var has
// no constructor for uint32 and the call would be ambiguous; int would not do, as opaque colours
// such as 0xff3aa0ff lie above its range.
juce::var slot(const juce::String& id, const juce::String& name1, const juce::String& name2, juce::uint32 c1,
               juce::uint32 c2) {
    return makeRow({{"Board sonocraft id", id},
                    {"Board sonocraft name", "Preset " + id},
                    {"Board sonocraft effect display name 1", name1},
                    {"Board sonocraft effect display name 2", name2},
                    {"Board sonocraft effect colour1", static_cast<juce::int64>(c1)},
                    {"Board sonocraft effect colour2", static_cast<juce::int64>(c2)}});
}

// Four boards for the screenshot: four slots with the last one empty, an active A/B board with
// half B in use, one with two empty slots that is not marked as draggable, and a last row with
// nothing but an empty id.
juce::String shotRows() {
    juce::Array<juce::var> boards;
    juce::Array<juce::var> slots{
        slot("s1", "Tape", "Delay", 0xff3aa0ff, 0xff1b5e9a), slot("s2", "Plate", "Reverb", 0xffe0b030, 0xff8a5a10),
        slot("s3", "Optical", "Comp", 0xff50c878, 0xff1f6b3a), slot("", "", "", 0xff000000, 0xff000000)};
    boards.add(makeRow({{"Board id", "b1"},
                        {"Board name", "Sunday set"},
                        {"Secondary text", "Sunday set"},
                        {"Board can be dragged", true},
                        {"Board items", slots}}));
    juce::Array<juce::var> ab{slot("s4", "Fuzz", "Drive", 0xffff5533, 0xff992211),
                              slot("s5", "Spring", "Reverb", 0xff9966ff, 0xff442288)};
    boards.add(makeRow({{"Board id", "b2"},
                        {"Board name", "Lead"},
                        {"Secondary text", "Lead"},
                        {"Board can be dragged", true},
                        {"IsActiveBoard", true},
                        {"Board has two slots in A/B mode", true},
                        {"Board two slot A/B mode active slot", "B"},
                        {"Board items", ab}}));
    juce::Array<juce::var> empty{slot("", "", "", 0, 0), slot("", "", "", 0, 0)};
    boards.add(
        makeRow({{"Board id", "b3"}, {"Board name", "Spare"}, {"Secondary text", "Spare"}, {"Board items", empty}}));
    boards.add(makeRow({{"Board id", ""}}));
    return makeListJson("Boards list items", boards);
}

// A slot of a row of several may show its texts narrowed or cut: the slot
// under the mouse gives them whole, effect type and preset name, as the
// row's tooltip; an empty slot, the gaps, the row's header and rows that are
// no boards give nothing.
TEST_F(ResultRowsTest, TheSlotUnderTheMouseGivesItsWholeText) {
    // The middle slot has an empty name as well as an empty id and carries no effect names or
    // colours, so missing properties are covered too.
    juce::Array<juce::var> slots{slot("s1", "Tape", "Delay", 0xff3aa0ff, 0xff1b5e9a),
                                 makeRow({{"Board sonocraft id", ""}, {"Board sonocraft name", ""}}),
                                 slot("s3", "Optical", "Comp", 0xff50c878, 0xff1f6b3a)};
    auto board =
        build("Boards list items",
              makeRow({{"Board id", "b1"}, {"Board name", "Gig"}, {"Secondary text", "Gig"}, {"Board items", slots}}));
    const auto first = board->getBoardSlotBox(0), third = board->getBoardSlotBox(2);
    EXPECT_EQ(board->getBoardSlotText(first.getCentre()), "Tape Delay: Preset s1");
    // The top left corner belongs to the box, while getRight is the first column past it, so the
    // gap is probed one pixel beyond that.
    EXPECT_EQ(board->getBoardSlotText(third.getTopLeft()), "Optical Comp: Preset s3");
    EXPECT_EQ(board->getBoardSlotText(board->getBoardSlotBox(1).getCentre()), "");
    EXPECT_EQ(board->getBoardSlotText({first.getRight() + 1, first.getCentreY()}), "");
    EXPECT_EQ(board->getBoardSlotText({first.getCentreX(), 5}), "");

    auto product = build("Product list items", makeRow({{"Primary text", "P"}}));
    // The same point that gave a text on the board, so the empty answer comes from the kind of row
    // and not from the position.
    EXPECT_EQ(product->getBoardSlotText(first.getCentre()), "");
}

TEST_F(ResultRowsTest, ScreenshotsOfTheRowKinds) {
    const auto product = picture("pedal", juce::Colour(0xffb0b8c0), 120, 80);
    const auto artist = picture("artist", juce::Colour(0xffd08060));
    juce::Array<juce::var> products;
    // Odd rows have no picture, and the row for the connected product, i == 1, is one of them, so
    // its mark is shown without a picture beside it.
    for (int i = 0; i < 7; ++i)
        products.add(makeRow({{"Primary text", "Product " + juce::String(i + 1)},
                              {"Secondary text", juce::String(3 + i) + " sonocrafts"},
                              {"Product img", i % 2 == 0 ? product : juce::String()},
                              {"Is for connected product", i == 1}}));
    list.setBounds(0, 0, 400, 7 * SearchResultsList::kRowHeight + 50);
    list.setContent(makeListJson("Product list items", products));
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(list, juce::Colour(0xff0e222c)), "librarian_products.png"));

    juce::Array<juce::var> presets;
    for (int i = 0; i < 4; ++i)
        presets.add(makeRow({{"Primary text", "Preset " + juce::String(i + 1)},
                             {"Secondary text", "Artist " + juce::String(i + 1)},
                             {"Browse configuration", "ByArtist"},
                             {"Product img", product},
                             {"Artist img", artist},
                             {"SonoCraft effect disabled", i == 3},
                             {"Is for connected product", i == 0}}));
    // The same list goes from products to presets to boards, so the later images also show rows
    // filled after a change of content type.
    list.setContent(makeListJson("Sonocraft list items", presets));
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(list, juce::Colour(0xff0e222c)), "librarian_presets.png"));

    list.setContent(shotRows());
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(list, juce::Colour(0xff0e222c)), "librarian_boards.png"));
}

// Rows of five and three slots as the window's library column shows them,
// with the names pedals hold: each slot names its effect type and preset.
TEST_F(ResultRowsTest, ScreenshotOfFiveAndThreeSlotRowsWithPresetNames) {
    // Unlike slot, this takes the preset's name separately from its id, so the names can be of
    // realistic and uneven length.
    const auto named = [](const juce::String& id, const juce::String& name, const juce::String& effect,
                          const juce::String& category, juce::uint32 colour) {
        return makeRow({{"Board sonocraft id", id},
                        {"Board sonocraft name", name},
                        {"Board sonocraft effect display name 1", effect},
                        {"Board sonocraft effect display name 2", category},
                        {"Board sonocraft effect colour1", static_cast<juce::int64>(colour)},
                        {"Board sonocraft effect colour2", static_cast<juce::int64>(0xff202020)}});
    };
    // Here the name is empty too, and the colours are white and dark grey, not both white.
    const juce::var empty = named("", "", "", "", 0xffffffff);
    const juce::Array<juce::var> five{named("1", "Renamed Comp", "Monolith", "Compressor", 0xff50c878),
                                      named("2", "Crimson Cascade", "Halcyon", "Chorus", 0xff9966ff), empty,
                                      named("4", "Edge of Breakup", "Copper", "Vibe", 0xffe0b030),
                                      named("5", "A very long name for a tape echo", "Tamarind", "Delay", 0xff3aa0ff)};
    const juce::Array<juce::var> three{named("1", "Gate", "Garnet", "Noise Gate", 0xffe34f3d),
                                       named("2", "Small Tank", "Cobalt Hall 2", "Reverb", 0xff527bb6),
                                       named("3", "Slow Pulse", "Trellis", "Tremolo", 0xffbe9f5c)};
    juce::Array<juce::var> rows;
    rows.add(makeRow({{"Board id", "1"},
                      {"Board name", "Board 1"},
                      {"Secondary text", "Board 1"},
                      {"Board can be dragged", true},
                      {"Board items", five}}));
    rows.add(makeRow({{"Board id", "2"},
                      {"Board name", "Board 2"},
                      {"Secondary text", "Board 2"},
                      {"Board can be dragged", true},
                      {"Board items", three}}));
    list.setBounds(0, 0, 380, 2 * SearchResultsList::kRowHeight + 50);
    list.setContent(makeListJson("Boards list items", rows));
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(list, juce::Colour(0xff0e222c)), "librarian_boards_named.png"));
}

TEST_F(ResultRowsTest, FourSlotsFillTheBarWithGaps) {
    juce::Array<juce::var> slots;
    for (int i = 0; i < 4; ++i)
        slots.add(slot("s" + juce::String(i), "A", "B", 0xffff0000, 0xff0000ff));
    auto board =
        build("Boards list items",
              makeRow({{"Board id", "b1"}, {"Board name", "x"}, {"Secondary text", "x"}, {"Board items", slots}}));
    // Resized after the data was set, so the boxes must follow the new width. The boxes checked
    // below are those of the 300 px row, not of the 400 px row that build assumed.
    board->setBounds(0, 0, 480, SearchResultsList::kRowHeight);  // a 300 px row
    const auto image = renderRow(*board);
    // Box k at 6 + k * 67, 63 wide; the checker's top left is colour 1.
    const int y = static_cast<int>(0.34 * 62) + static_cast<int>(0.7 * static_cast<int>(0.6 * 62)) + 1;
    // The probes fall at x = 9, 76, 143 and 210, each 3 px into its box, and y is 21 + 25 + 1 =
    // 47. Were the boxes spaced differently, the error would grow with k, so the last box is the
    // most sensitive.
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(uitest::isNear(image.getPixelAt(6 + k * 67 + 3, y), juce::Colours::red)) << k;
}

// Slots without a preset come with white colours (-1), as the model lists them.
TEST_F(ResultRowsTest, EmptySlotsAreOpenSocketsWithoutColourStrips) {
    const juce::var empty = slot("", "", "", 0xffffffff, 0xffffffff);
    const juce::var filled = slot("s1", "Tape", "Delay", 0xffff0000, 0xff0000ff);
    // In a bar from 6 to 396 the halves meet near x = 201, so 300 lies in the second of two slots,
    // 150 in the second of four, and 200 at the seam, where two empty slots that are not A/B must
    // show no gap.
    const struct {
        const char* slots;  // per slot: F filled, E empty
        bool ab;            // an A/B row
        int socketX;        // a point inside an empty slot's box
    } cases[] = {
        {"FE", false, 300}, {"EF", false, 20},  {"FEFF", false, 150},
        {"EE", false, 20},  {"EE", false, 200},  // one socket across the bar, also between the boxes
        {"E", false, 120},  {"FE", true, 300},  {"EE", true, 300},
    };
    // In a 400 px row: the bar from x = 6, 390 wide; boxes from y = 21, 37 high.
    const int stripY = 21 + static_cast<int>(0.7 * 37) + 1;
    for (const auto& c : cases) {
        const juce::String layout(c.slots);
        juce::Array<juce::var> slots;
        for (const auto kind : layout)
            slots.add(kind == 'F' ? filled : empty);
        auto board =
            build("Boards list items",
                  makeRow({{"Board id", "b1"}, {"Board has two slots in A/B mode", c.ab}, {"Board items", slots}}));
        const auto image = renderRow(*board);
        EXPECT_TRUE(uitest::isNear(image.getPixelAt(c.socketX, stripY), ui::palette::dark))
            << c.slots << " at " << c.socketX << ": " << image.getPixelAt(c.socketX, stripY).toString();
        // Near the top of the box, whereas stripY = 21 + 25 + 1 = 47 lies in its lower part. Both
        // must be dark, so neither a coloured face nor a colour strip is left in the socket.
        EXPECT_TRUE(uitest::isNear(image.getPixelAt(c.socketX, 26), ui::palette::dark)) << c.slots;
        // The counter-check: a filled first slot must still show its strip at the same height, so
        // a bar drawn dark throughout fails.
        if (layout[0] == 'F') {
            EXPECT_TRUE(uitest::isNear(image.getPixelAt(10, stripY), juce::Colours::red)) << c.slots;
        }
    }

    // A/B rows: each half is a board of its own, also when both are empty.
    juce::Array<juce::var> rows;
    const struct {
        const char* slots;
        bool ab;
        const char* activeHalf;
    } shots[] = {{"FE", true, "B"}, {"EE", true, "A"}, {"EE", false, ""}, {"FEFF", false, ""}};
    // The temporary String in the inner loop's header is safe to iterate, since a temporary that
    // is itself the range lives until the loop ends.
    for (const auto& shot : shots) {
        juce::Array<juce::var> slots;
        for (const auto kind : juce::String(shot.slots))
            slots.add(kind == 'F' ? filled : empty);
        rows.add(makeRow({{"Board id", shot.slots},
                          {"Secondary text", juce::String(shot.slots) + (shot.ab ? " A/B" : "")},
                          {"IsActiveBoard", shot.ab},
                          {"Board has two slots in A/B mode", shot.ab},
                          {"Board two slot A/B mode active slot", shot.activeHalf},
                          {"Board items", slots}}));
    }
    list.setBounds(0, 0, 400, 4 * SearchResultsList::kRowHeight + 50);
    list.setContent(makeListJson("Boards list items", rows));
    EXPECT_TRUE(
        uitest::writeArtifact(uitest::render(list, juce::Colour(0xff0e222c)), "librarian_boards_empty_slots.png"));
}

}  // namespace
