/*
 * Covers the small parts around the browse lists: the shape of a list description, the scroll
 * position on its way through JSON, the pane widths, the product name placeholder, the navigation
 * stack and the tab mapping. The first two tests use the browse fixture and its state, while the
 * others call one class or function directly and need no library. Key order is compared as well as
 * content, so reordering properties breaks these tests even when the values stay right.
 */
#include "BrowseFixture.h"

#include "ui/librarian/browse/BrowseTabs.h"
#include "ui/librarian/browse/NavigationStack.h"
#include "ui/librarian/browse/PaneLayoutSettings.h"

using librarian::LibraryBrowseState;
namespace keys = librarian::keys;

using BrowseDescriptionTest = BrowseFixture;

TEST_F(BrowseDescriptionTest, AListWithoutRowsIsStillACompleteDescription) {
    // The rows passed in are void, yet Items must still come out as an array, so a reader can loop
    // over it without a special case.
    const juce::var description = state->createListDescription({}, "Artist list items");
    EXPECT_EQ(keysOf(description), juce::StringArray({"Content type", "Items", "uiState"}));
    EXPECT_EQ(contentTypeOf(description), "Artist list items");
    ASSERT_TRUE(itemsOf(description).isArray());
    EXPECT_EQ(itemsOf(description).size(), 0);
    EXPECT_EQ(keysOf(uiStateOf(description)), juce::StringArray({"visibleFavoriteButton", "visibleBackButton",
                                                                 "textContentFrame", "listYPos", "keyboardRow"}));
}

TEST_F(BrowseDescriptionTest, ListPositionKeepsItsFractionThroughJsonText) {
    library.addArtist("a1", "Alice");
    library.addEffect(2447, "Delay");
    // Two products keep the product list from opening its one entry by itself, which gives the
    // click below a row to act on.
    library.addProduct(kMarlin, "Marlin V4", {2447});
    library.addProduct(kPalisade, "Palisade", {2447});
    library.addPreset("m1", "Echoes", "a1", kMarlin, 2447, kDelayType, kMarlinPedal);
    library.addPreset("p1", "Wide", "a1", kPalisade, 2447, kDelayType, kPalisadePedal);
    state->showLibraryTab(0.0);
    state->rowClicked(0, 0.0);
    // The position passed on a tab switch belongs to the list being left. The long fraction is
    // thus stored for the library tab, and 0.5 goes to the user tab. EXPECT_DOUBLE_EQ allows a few
    // units in the last place, so text cut to fewer digits fails.
    state->showUserTab(0.123456789012);
    const juce::var back = parse(state->showLibraryTab(0.5));
    EXPECT_DOUBLE_EQ(static_cast<double>(uiStateOf(back)[keys::listYPos]), 0.123456789012);
}

TEST(PaneLayoutSettingsTest, JsonHoldsTheThreeWidthsInOrder) {
    librarian::PaneLayoutSettings settings;
    const juce::String json = settings.toJson();
    // toJson also leaves its result in cachedJson.
    EXPECT_EQ(settings.cachedJson, json);
    const juce::var parsed = juce::JSON::parse(json);
    auto* object = parsed.getDynamicObject();
    ASSERT_NE(object, nullptr);
    const auto& properties = object->getProperties();
    ASSERT_EQ(properties.size(), 3);
    EXPECT_EQ(properties.getName(0).toString(), "searchResultListWidth");
    EXPECT_EQ(properties.getName(1).toString(), "editorMaximumWidth");
    EXPECT_EQ(properties.getName(2).toString(), "detailViewMaximumWidth");
    EXPECT_EQ(static_cast<int>(properties.getValueAt(0)), 380);
    EXPECT_EQ(static_cast<int>(properties.getValueAt(1)), 1280);
    EXPECT_EQ(static_cast<int>(properties.getValueAt(2)), 640);
}

TEST(ProductNamePlaceholderTest, EveryOccurrenceIsReplacedLeftToRight) {
    const struct {
        const char* text;
        const char* name;
        const char* expected;
    } cases[] = {
        {"For [productname] and [productname]", "Marlin", "For Marlin and Marlin"},
        {"No placeholder here", "Marlin", "No placeholder here"},
        {"[PRODUCTNAME] is not it", "Marlin", "[PRODUCTNAME] is not it"},
        // A name that holds the placeholder itself is not searched again.
        {"[productname]!", "[productname]", "[productname]!"},
        {"", "Marlin", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LibraryBrowseState::replaceProductName(c.text, c.name), c.expected) << c.text;
}

// Five levels are built: the root, one chosen level, two automatic ones and a top. The first pop
// removes the top, then drops levels 4 and 3 because they are automatic, and stops at 2. The
// second reaches the root, which stays although it is marked automatic, and the third changes
// nothing.
TEST(NavigationStackTest, PopSkipsAutomaticLevelsAndKeepsTheRoot) {
    librarian::NavigationStack stack;
    stack.top().autoAdvanced = true;  // even an automatic root stays
    stack.push();
    stack.top().autoAdvanced = false;
    stack.push();
    stack.top().autoAdvanced = true;
    stack.push();
    stack.top().autoAdvanced = true;
    stack.push();
    ASSERT_EQ(stack.getLevel(), 5);
    stack.pop();
    EXPECT_EQ(stack.getLevel(), 2);
    stack.pop();
    EXPECT_EQ(stack.getLevel(), 1);
    stack.pop();
    EXPECT_EQ(stack.getLevel(), 1);
}

TEST(BrowseTabsTest, NavigationBarOrderMapsOntoTheBrowseTabs) {
    using librarian::LibraryTab;
    using librarian::NavigationBarTab;
    EXPECT_EQ(librarian::toLibraryTab(NavigationBarTab::user), LibraryTab::user);
    EXPECT_EQ(librarian::toLibraryTab(NavigationBarTab::library), LibraryTab::library);
    EXPECT_EQ(librarian::toLibraryTab(NavigationBarTab::templates), LibraryTab::templates);
    EXPECT_EQ(librarian::toLibraryTab(NavigationBarTab::favorites), LibraryTab::favorites);
    // The one pair whose names differ: the bar's pedal entry opens the boards.
    EXPECT_EQ(librarian::toLibraryTab(NavigationBarTab::pedal), LibraryTab::boards);
}
