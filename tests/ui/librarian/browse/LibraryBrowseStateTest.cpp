/*
 * Drives LibraryBrowseState as the pages do, through tab switches, row clicks and back, and reads
 * the JSON text it returns. A level with a single choice opens by itself, so the products, artists
 * and presets a test adds decide how deep a click lands. Selections live in the shared storage and
 * clicks are recorded as events, which lets tests tell a rebuilt list from a real choice or a send
 * to the pedal. The later tests compare the fast first-row, product, artist and paged reads with
 * complete lists built another way.
 */
#include "BrowseFixture.h"

#include "appdatabase/request/GetSelectedProducts.h"
#include "appdatabase/request/PresetPageQuery.h"

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace appdatabase;
using librarian::LibraryBrowseState;
namespace keys = librarian::keys;

class LibraryBrowseStateTest : public BrowseFixture {
protected:
    static constexpr const char* kChorusType = "Lantern Halcyon Chorus";

    // One product with one effect and one artist's presets, the chain that opens by itself down to
    // the preset list. The artist "local" has no preset here; tests that need the user's own
    // presets add them under that id.
    void addMarlin() {
        library.addArtist("a1", "Alice");
        library.addArtist("local", "Me");
        library.addEffect(2447, "Delay");
        library.addProduct(kMarlin, "Marlin V4", {2447});
        library.addPreset("m1", "Echoes", "a1", kMarlin, 2447, kDelayType, kMarlinPedal);
        library.addPreset("m2", "Ripples", "a1", kMarlin, 2447, kDelayType, kMarlinPedal);
    }

    // Call it after addMarlin, which supplies effect 2447 and artist a1 used here. Each effect
    // gets one artist with one preset: Delay has Alice's and Chorus has Bob's.
    void addPalisade() {
        library.addArtist("a2", "Bob");
        library.addEffect(2450, "Chorus");
        library.addProduct(kPalisade, "Palisade", {2447, 2450});
        library.addPreset("p1", "Wide", "a1", kPalisade, 2447, kDelayType, kPalisadePedal);
        library.addPreset("p2", "Shimmer", "a2", kPalisade, 2450, kChorusType, kPalisadePedal);
    }

    // Gives -1 when no row has that text. It reads the list now shown, so the index has to be
    // taken before the click that replaces the list.
    int rowOf(const juce::String& primaryText) const {
        return column(state->getCurrentList(), keys::primaryText).indexOf(primaryText);
    }
};

TEST_F(LibraryBrowseStateTest, NothingIsBuiltBeforeTheFirstTab) {
    EXPECT_EQ(state->refreshCurrentContent(), "");
    // Templates is the starting tab, though nothing is built for it until a tab is shown.
    EXPECT_EQ(state->getCurrentTab(), librarian::LibraryTab::templates);
}

TEST_F(LibraryBrowseStateTest, OneProductEffectAndArtistOpenAtThePresetList) {
    addMarlin();
    const juce::var list = parse(state->showLibraryTab(0.0));
    EXPECT_EQ(contentTypeOf(list), "Sonocraft list items");
    EXPECT_EQ(column(list, keys::sonocraftId), juce::StringArray({"m1", "m2"}));
    // The four levels are products, effects, artists and presets; the first three had one entry
    // each and were passed over.
    EXPECT_EQ(state->getLevel(), 4);
    EXPECT_EQ(uiStateOf(list)[keys::textContentFrame].toString(), "Artist Sonocrafts");
    // Every level above was automatic: nothing to go back to, so no back arrow.
    EXPECT_FALSE(static_cast<bool>(uiStateOf(list)[keys::visibleBackButton]));

    // A preset's detail over that list has no arrow either: the list is the level shown.
    const juce::var detail = parse(state->rowClicked(0, 0.0));
    EXPECT_EQ(contentTypeOf(detail), "Sonocraft item");
    EXPECT_FALSE(static_cast<bool>(uiStateOf(detail)[keys::visibleBackButton]));

    // Back anyway goes to the root, which is never removed and advances again.
    const juce::var again = parse(state->navigateBack());
    EXPECT_EQ(column(again, keys::sonocraftId), juce::StringArray({"m1", "m2"}));
    EXPECT_EQ(state->getLevel(), 4);
    EXPECT_FALSE(static_cast<bool>(uiStateOf(again)[keys::visibleBackButton]));
}

TEST_F(LibraryBrowseStateTest, BackReturnsToTheLastLevelTheUserChose) {
    addMarlin();
    addPalisade();
    const juce::var products = parse(state->showLibraryTab(0.0));
    EXPECT_EQ(contentTypeOf(products), "Product list items");
    EXPECT_EQ(state->getLevel(), 1);
    EXPECT_FALSE(static_cast<bool>(uiStateOf(products)[keys::visibleBackButton]));

    // 0.25 is the scroll position of the product list being left; it comes back with that list
    // after navigateBack below.
    const juce::var list = parse(state->rowClicked(rowOf("Marlin V4"), 0.25));
    EXPECT_EQ(column(list, keys::sonocraftId), juce::StringArray({"m1", "m2"}));
    EXPECT_EQ(state->getLevel(), 4);
    // Above the automatic levels lies the product the user chose.
    EXPECT_TRUE(static_cast<bool>(uiStateOf(list)[keys::visibleBackButton]));

    // A preset row gives its detail; the list stays the current level.
    const juce::var detail = parse(state->rowClicked(1, 0.5));
    EXPECT_EQ(contentTypeOf(detail), "Sonocraft item");
    EXPECT_EQ(itemAt(detail, 0)[keys::sonocraftId].toString(), "m2");
    EXPECT_EQ(state->getLevel(), 4);
    EXPECT_EQ(events.events, juce::StringArray({"preset m2"}));
    EXPECT_TRUE(static_cast<bool>(uiStateOf(detail)[keys::visibleBackButton]));

    const juce::var back = parse(state->navigateBack());
    EXPECT_EQ(contentTypeOf(back), "Product list items");
    EXPECT_EQ(state->getLevel(), 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(uiStateOf(back)[keys::listYPos]), 0.25);
    // The row the user opened there, for the keyboard to go on from; a list
    // reached anew has none.
    EXPECT_EQ(static_cast<int>(uiStateOf(back)[keys::keyboardRow]), rowOf("Marlin V4"));
    EXPECT_EQ(static_cast<int>(uiStateOf(list)[keys::keyboardRow]), -1);
}

TEST_F(LibraryBrowseStateTest, AProductWithSeveralEffectsListsThemThenItsArtists) {
    addMarlin();
    addPalisade();
    state->showLibraryTab(0.0);
    const juce::var effects = parse(state->rowClicked(rowOf("Palisade"), 0.0));
    EXPECT_EQ(contentTypeOf(effects), "Effect list items");
    EXPECT_EQ(column(effects, keys::primaryText).joinIntoString(","), "Chorus,Delay");
    // One artist for the chorus: straight to that artist's single preset.
    const juce::var detail = parse(state->rowClicked(0, 0.0));
    EXPECT_EQ(contentTypeOf(detail), "Sonocraft item");
    EXPECT_EQ(itemAt(detail, 0)[keys::sonocraftId].toString(), "p2");
    // Chorus leads to one artist with one preset, so the click returns a detail and adds no level:
    // products are 1, and the effect list stays current at 2.
    EXPECT_EQ(state->getLevel(), 2);
}

TEST_F(LibraryBrowseStateTest, ByArtistGoesFromArtistToProductGroupsToPresets) {
    addMarlin();
    addPalisade();
    // Has to be set before the tab is shown, since showing it is what takes over the browse mode
    // from the model.
    model.browseFilter = "ByArtist";
    const juce::var artists = parse(state->showLibraryTab(0.0));
    EXPECT_EQ(contentTypeOf(artists), "Artist list items");
    EXPECT_EQ(state->getBrowseMode(), librarian::BrowseMode::byArtist);
    const juce::var groups = parse(state->rowClicked(rowOf("Alice"), 0.0));
    EXPECT_EQ(contentTypeOf(groups), "Sonocraft list items");
    EXPECT_EQ(column(groups, keys::secondaryText), juce::StringArray({"for Marlin V4", "for Palisade"}));
    // Alice has two Marlin presets and one for Palisade. A group of several gets the general text,
    // while a group of one carries the name of its preset.
    EXPECT_EQ(column(groups, keys::primaryText), juce::StringArray({"Multiple sonocrafts", "Wide"}));
    const juce::var list = parse(state->rowClicked(0, 0.0));
    EXPECT_EQ(column(list, keys::sonocraftId), juce::StringArray({"m1", "m2"}));
    EXPECT_EQ(column(list, keys::browseConfiguration), juce::StringArray({"ByArtist", "ByArtist"}));
}

// A group of several presets opens their list and selects none of them:
// the preset the editor and the pedal hold stays the selected one. A group
// of one is that preset and selects it.
TEST_F(LibraryBrowseStateTest, OpeningAGroupOfPresetsSelectsNoneOfThem) {
    addMarlin();
    addPalisade();
    model.browseFilter = "ByArtist";
    state->showLibraryTab(0.0);
    // Stands for a preset chosen earlier. It belongs to neither group opened below, so a click
    // that wrongly selected something would change it.
    library.storage().setCurrentSonocraft("p2");
    const juce::var groups = parse(state->rowClicked(rowOf("Alice"), 0.0));
    ASSERT_TRUE(static_cast<bool>(itemAt(groups, 0)[keys::isMultiple]));
    // Emptied so that the next check sees the events of this one click and none from the steps
    // before it.
    events.events.clear();
    state->rowClicked(0, 0.0);
    EXPECT_EQ(events.events, juce::StringArray());
    EXPECT_EQ(state->getSelectedSonocraftId(), "p2");

    // Returns from the opened list to Alice's groups, where row 1 is Palisade with its single
    // preset.
    state->navigateBack();
    events.events.clear();
    const juce::var single = parse(state->rowClicked(1, 0.0));
    EXPECT_EQ(contentTypeOf(single), "Sonocraft item");
    EXPECT_TRUE(events.events.contains("preset " + itemAt(single, 0)[keys::sonocraftId].toString()));
}

TEST_F(LibraryBrowseStateTest, TabSwitchRestoresLevelSelectionAndPosition) {
    addMarlin();
    addPalisade();
    state->showLibraryTab(0.0);
    state->rowClicked(rowOf("Marlin V4"), 0.0);
    // 0.75 is where the library list stood when it was left, and 0.1 further down is the user
    // list's position. The returning library list must show 0.75, not the value passed in with the
    // switch back.
    state->showUserTab(0.75);
    EXPECT_EQ(state->getCurrentTab(), librarian::LibraryTab::user);
    const juce::var back = parse(state->showLibraryTab(0.1));
    EXPECT_EQ(state->getLevel(), 4);
    EXPECT_EQ(column(back, keys::sonocraftId), juce::StringArray({"m1", "m2"}));
    EXPECT_DOUBLE_EQ(static_cast<double>(uiStateOf(back)[keys::listYPos]), 0.75);
    // The selected product is restored along with the level; without it the list would be built
    // for the wrong selection.
    EXPECT_EQ(library.storage().getCurrentProductId(), kMarlin);

    const juce::var root = parse(state->resetCurrentTab());
    EXPECT_EQ(contentTypeOf(root), "Product list items");
}

TEST_F(LibraryBrowseStateTest, ARefreshNeverResendsOnlyAClickDoes) {
    addMarlin();
    connect(kMarlinPedal);
    state->showLibraryTab(0.0);
    state->rowClicked(0, 0.0);
    EXPECT_EQ(events.sends(), 1);
    // Refreshing, going back, switching tabs both ways and asking for the detail all run with a
    // preset selected and a pedal connected, the state in which a careless rebuild would send
    // again. The count must stay at the one from the click.
    state->refreshCurrentContent();
    state->navigateBack();
    state->showUserTab(0.0);
    state->showLibraryTab(0.0);
    state->getSelectedPresetDetailJson(false);
    EXPECT_EQ(events.sends(), 1);
}

TEST_F(LibraryBrowseStateTest, ASinglePresetOpensItsDetailWithoutSendingUnlessClicked) {
    library.addArtist("a1", "Alice");
    library.addEffect(2447, "Delay");
    library.addProduct(kMarlin, "Marlin V4", {2447});
    library.addPreset("m1", "Echoes", "a1", kMarlin, 2447, kDelayType, kMarlinPedal);
    connect(kMarlinPedal);
    const juce::var detail = parse(state->showLibraryTab(0.0));
    EXPECT_EQ(contentTypeOf(detail), "Sonocraft item");
    EXPECT_EQ(state->getLevel(), 1);
    state->refreshCurrentContent();
    // Showing the tab and refreshing it each report the preset once. Comparing the complete event
    // list also shows that nothing was sent, although the matching pedal is connected.
    EXPECT_EQ(events.events, juce::StringArray({"preset m1", "preset m1"}));
}

TEST_F(LibraryBrowseStateTest, FavouritesListHasNoBackButtonAndOpensTheDetail) {
    addMarlin();
    // One favourite is enough: this tab keeps a list of one as a list, where the library tab would
    // open the detail at once.
    ASSERT_TRUE(library.setFavorite("m2"));
    const juce::var list = parse(state->showFavoritesTab(0.0));
    EXPECT_EQ(column(list, keys::sonocraftId), juce::StringArray({"m2"}));
    EXPECT_EQ(uiStateOf(list)[keys::textContentFrame].toString(), "Favorites");
    EXPECT_FALSE(static_cast<bool>(uiStateOf(list)[keys::visibleBackButton]));
    const juce::var detail = parse(state->rowClicked(0, 0.0));
    EXPECT_EQ(contentTypeOf(detail), "Sonocraft item");
    EXPECT_FALSE(static_cast<bool>(uiStateOf(detail)[keys::visibleBackButton]));
    EXPECT_TRUE(static_cast<bool>(itemAt(detail, 0)[keys::isFavorite]));
    EXPECT_EQ(state->getLevel(), 1);
}

TEST_F(LibraryBrowseStateTest, UserTabListsTheUsersPresetsOfAProduct) {
    addMarlin();
    library.addPreset("u1", "Mine", "local", kMarlin, 2447, kDelayType, kMarlinPedal, true);
    const juce::var products = parse(state->showUserTab(0.0));
    EXPECT_EQ(contentTypeOf(products), "Product list items");
    EXPECT_EQ(uiStateOf(products)[keys::textContentFrame].toString(), "User SonoCrafts");
    const juce::var list = parse(state->rowClicked(rowOf("Marlin V4"), 0.0));
    EXPECT_EQ(contentTypeOf(list), "User Sonocraft list items");
    EXPECT_EQ(column(list, keys::sonocraftId), juce::StringArray({"u1"}));
    // Products, effects and presets: the user tab has no artist level, so its preset list sits at
    // 3 and not at 4. Neither the single product nor the single preset is opened by itself here.
    EXPECT_EQ(state->getLevel(), 3);
}

// The pages read the list as JSON text: an emoji in a name reaches the row whole.
TEST_F(LibraryBrowseStateTest, ANameWithAnEmojiReachesTheListWhole) {
    addMarlin();
    const juce::String name = "Mine " + juce::String::charToString(0x1f3b8) + juce::String::charToString(0x1f525);
    library.addPreset("u1", name, "local", kMarlin, 2447, kDelayType, kMarlinPedal, true);
    parse(state->showUserTab(0.0));
    const juce::var list = parse(state->rowClicked(rowOf("Marlin V4"), 0.0));
    EXPECT_EQ(column(list, keys::primaryText), juce::StringArray({name}));
}

TEST_F(LibraryBrowseStateTest, BoardsTabSelectsTheClickedBoardAndShowsTheCurrentOne) {
    connect(kPalisadePedal);
    // Lets the boards be listed without waiting for the model's arrival flag.
    model.usesCommandProtocol = true;
    model.slotsPerBoard = 2;
    model.addBoard(0, "b0", 2);
    model.addBoard(1, "b1", 2);
    model.currentBoard = 1;
    const juce::var list = parse(state->showBoardsTab(0.0));
    EXPECT_EQ(contentTypeOf(list), "Boards list items");
    EXPECT_EQ(uiStateOf(list)[keys::textContentFrame].toString(), "Boards");
    const juce::var item = parse(state->rowClicked(1, 0.0));
    EXPECT_EQ(events.events, juce::StringArray({"board b1"}));
    EXPECT_EQ(contentTypeOf(item), "Board item");
    // Board numbers are shown from one, so index 1 reads "Board 2". The board is not a level of
    // its own, and the list stays at level 1.
    EXPECT_EQ(itemAt(item, 0)[keys::primaryText].toString(), "Board 2");
    EXPECT_EQ(state->getLevel(), 1);
}

TEST_F(LibraryBrowseStateTest, InstrumentFilterNarrowsTheLibrary) {
    library.addArtist("a1", "Alice");
    library.addEffect(2447, "Delay");
    library.addProduct(kMarlin, "Marlin V4", {2447});
    library.addPreset("g1", "Gtr", "a1", kMarlin, 2447, kDelayType, kMarlinPedal, false, "Guitar");
    library.addPreset("g2", "Gtr 2", "a1", kMarlin, 2447, kDelayType, kMarlinPedal, false, "Guitar");
    library.addPreset("b1", "Bass", "a1", kMarlin, 2447, kDelayType, kMarlinPedal, false, "Bass");
    // Leaves g1 and g2 and drops b1. Two must remain, because a single preset would open as a
    // detail and there would be no column of ids to compare.
    model.instrumentFilter = "Guitar";
    EXPECT_EQ(column(parse(state->showLibraryTab(0.0)), keys::sonocraftId), juce::StringArray({"g1", "g2"}));
}

// What the pedal holds is weighed against the stored selection. A loaded current slot wins and
// becomes the selection. If the current slot is empty but another is loaded, the selection is
// dropped. If no slot is loaded, an existing selection such as m2 stays and its detail is shown;
// without one the editor closes.
TEST_F(LibraryBrowseStateTest, SyncWithPedalSelection) {
    addMarlin();
    using R = LibraryBrowseState::PedalSelectionResult;
    const librarian::SlotSnapshot empty;
    const librarian::SlotSnapshot loaded{true, "m1", false};
    // The last field marks the slot as being edited, which turns the answer from showDetail into
    // openEditor.
    const librarian::SlotSnapshot editing{true, "m2", true};
    const struct {
        const char* what;
        std::vector<librarian::SlotSnapshot> slots;
        int currentSlot;
        const char* selectedBefore;
        int expected;
        const char* selectedAfter;
    } cases[] = {
        {"current slot loaded", {loaded, empty}, 0, "", R::showDetail, "m1"},
        {"current slot in the editor", {editing}, 0, "", R::openEditor, "m2"},
        {"another slot loaded", {empty, loaded}, 0, "m2", R::closeEditor, ""},
        {"nothing loaded, a selection", {empty, empty}, 0, "m2", R::showDetail, "m2"},
        {"nothing loaded, no selection", {empty}, 0, "", R::closeEditor, ""},
        {"no current slot", {empty}, -1, "", R::closeEditor, ""},
    };
    for (const auto& c : cases) {
        model.slots = c.slots;
        model.currentSlot = c.currentSlot;
        // Set anew for each case, because the call under test may replace or clear the selection.
        library.storage().setCurrentSonocraft(c.selectedBefore);
        EXPECT_EQ(state->syncWithPedalSelection(), c.expected) << c.what;
        EXPECT_EQ(library.storage().getCurrentSonocraftId(), c.selectedAfter) << c.what;
    }
}

TEST_F(LibraryBrowseStateTest, ARowIndexPastTheListKeepsTheSelection) {
    addMarlin();
    addPalisade();
    state->showLibraryTab(0.0);
    // The product list has rows 0 and 1, so 2 is the first index past the end. Such a click still
    // opens the next level, but with no product selected.
    for (const int row : {-5, 2, 1000}) {
        const juce::var next = parse(state->rowClicked(row, 0.0));
        EXPECT_EQ(contentTypeOf(next), "Effect list items") << row;  // of no product: empty
        EXPECT_EQ(itemsOf(next).size(), 0) << row;
        EXPECT_EQ(library.storage().getCurrentProductId(), appdatabase::kNoSelection) << row;
        // Returns to the product list, so each index is tried from the same place.
        state->navigateBack();
    }
    EXPECT_EQ(events.events.size(), 0);
}

TEST_F(LibraryBrowseStateTest, FirstPresetReadsMatchTheWholeLists) {
    addMarlin();
    library.addArtist("1210", "Templates");
    // Presets go in out of name order: Zulu before Alpha, and Mine B before Mine A. A read that
    // returned the first row inserted, not the first by name, would fail.
    library.addPreset("t1", "Zulu", "1210", kMarlin, 2447, kDelayType, kMarlinPedal);
    library.addPreset("m0", "Alpha", "a1", kMarlin, 2447, kDelayType, kMarlinPedal);
    library.addPreset("u2", "Mine B", "local", kMarlin, 2447, kDelayType, kMarlinPedal, true);
    library.addPreset("u1", "Mine A", "local", kMarlin, 2447, kDelayType, kMarlinPedal, true);
    SonocraftStorage& storage = library.storage();
    for (const bool templates : {false, true}) {
        // Both the whole lists and the single reads below follow this switch, so each pair is
        // compared under the same filter.
        storage.setTemplatesOnly(templates);
        SonocraftList all;
        storage.getSonocraftsForEffectAndProduct(all, 2447, kMarlin);
        ASSERT_FALSE(all.isEmpty()) << templates;
        EXPECT_EQ(storage.getFirstSonocraftForEffectAndProduct(2447, kMarlin)->id, all.getFirst()->id) << templates;
        // The same list object is filled again by each request, and the requests must replace its
        // content: the check for an empty list at the end of the loop would fail if old entries
        // stayed.
        storage.getSonocraftsForEffectAndProduct(all, 2447, kMarlin, "a1");
        const BE_Sonocraft::Ptr first = storage.getFirstSonocraftForEffectAndProduct(2447, kMarlin, "a1");
        // The first read may find nothing, which must go with an empty list. Mapping both to an
        // empty id lets one comparison cover that case too.
        EXPECT_EQ(first != nullptr ? first->id : juce::String(), all.isEmpty() ? juce::String() : all.getFirst()->id)
            << templates;
        // The user's own presets, as the user tab's effect list asks them.
        storage.getSonocraftsForArtistAndProduct(all, "local", kMarlin, 2447);
        const BE_Sonocraft::Ptr mine = storage.getFirstSonocraftForArtistAndProduct("local", kMarlin, 2447);
        EXPECT_EQ(mine != nullptr ? mine->id : juce::String(), all.isEmpty() ? juce::String() : all.getFirst()->id)
            << templates;
        // The user's own presets show up in the plain library and none of them counts as a
        // template.
        EXPECT_EQ(all.isEmpty(), templates);
    }
    EXPECT_EQ(storage.getFirstSonocraftForEffectAndProduct(9999, kMarlin), nullptr);
}

// The product list asks each product for one passing preset; it must name the
// same products, in the same order, as grouping every passing preset does.
// The templates list only the products that have templates.
TEST_F(LibraryBrowseStateTest, ProductListMatchesTheGroupingOfEveryPreset) {
    addMarlin();
    addPalisade();
    library.addArtist("1210", "Templates");
    library.addProduct(1098, "Halcyon", {2447});
    // The presets are spread so that the filters give different answers: t1 is the one template
    // and is for bass, h1 is for guitar, and p2 becomes the one favourite.
    library.addPreset("t1", "Zulu", "1210", kMarlin, 2447, kDelayType, kMarlinPedal, false, "Bass");
    library.addPreset("h1", "Halo", "a2", 1098, 2447, kDelayType, 104, false, "Guitar");
    ASSERT_TRUE(library.setFavorite("p2"));
    sqlite3* db = library.storage().getDBal().getDatabase();
    // Runs the grouping statement directly, as the yardstick for the product list. Where a value
    // is not to limit the result, the flag bound after it is 1: parameter 2 for no creator, 6 for
    // no selection, 8 for a filter that ignores the segment. Parameters 3 and 4 are left unbound,
    // which SQLite reads as NULL.
    const auto grouped = [db](const SonocraftFilter& filter) {
        const juce::String creator = filter.templatesOnly ? "1210" : "";
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, appdatabase::request::GetSelectedProducts::kSql, -1, &statement, nullptr);
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the text need not outlive the call.
        sqlite3_bind_text(statement, 1, creator.toRawUTF8(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(statement, 2, creator.isEmpty() ? 1 : 0);
        sqlite3_bind_int(statement, 5, kNoSelection);
        sqlite3_bind_int(statement, 6, 1);
        sqlite3_bind_text(statement, 7, filter.segment.toRawUTF8(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(statement, 8, filter.ignoresSegment() ? 1 : 0);
        sqlite3_bind_int(statement, 9, filter.favoritesOnly ? 1 : 0);
        sqlite3_bind_int(statement, 10, filter.featuredOnly ? 1 : 0);
        sqlite3_bind_int(statement, 11, filter.templatesOnly ? 1 : 0);
        juce::Array<int> ids;
        while (sqlite3_step(statement) == SQLITE_ROW)
            ids.add(sqlite3_column_int(statement, 0));
        sqlite3_finalize(statement);
        return ids;
    };
    SonocraftStorage& storage = library.storage();
    const struct {
        int mode;
        bool templates;
    } cases[] = {{SonocraftStorage::browseAll, false},
                 {SonocraftStorage::browseFavorites, false},
                 {SonocraftStorage::browseGuitar, false},
                 {SonocraftStorage::browseBass, false},
                 {SonocraftStorage::browseAll, true}};
    for (const auto& c : cases) {
        // Both settings go into storage first, because the product list and getBrowseFilter read
        // them there; that gives the yardstick the same filter.
        storage.setBrowseMode(c.mode);
        storage.setTemplatesOnly(c.templates);
        ProductList products;
        storage.getSelectedProducts(products);
        juce::Array<int> ids;
        for (const auto* product : products)
            ids.add(product->cmsId);
        // The arrays compare element by element, so a different order fails as well as a missing
        // product.
        EXPECT_EQ(ids, grouped(storage.getBrowseFilter())) << c.mode << " " << c.templates;
    }
}

// The templates' artist list is their creator alone, asked of its own
// presets: it names the creator exactly when the artist request over every
// preset does.
TEST_F(LibraryBrowseStateTest, TemplatesArtistListIsTheirCreatorWhenATemplatePasses) {
    addMarlin();
    addPalisade();
    library.addArtist("1210", "Templates");
    library.addPreset("t1", "Zulu", "1210", kMarlin, 2447, kDelayType, kMarlinPedal, false, "Bass");
    SonocraftStorage& storage = library.storage();
    storage.setTemplatesOnly(true);
    // The one template is for bass and is no favourite, so it passes under browseAll and
    // browseBass and is filtered out for guitar and favourites.
    const struct {
        int mode;
        bool listed;
    } cases[] = {{SonocraftStorage::browseAll, true},
                 {SonocraftStorage::browseBass, true},
                 {SonocraftStorage::browseGuitar, false},
                 {SonocraftStorage::browseFavorites, false}};
    for (const auto& c : cases) {
        storage.setBrowseMode(c.mode);
        juce::StringArray everyArtist;
        ASSERT_TRUE(storage.getDBal().getSelectedArtists.execute(everyArtist, kNoSelection, kNoSelection,
                                                                 storage.getBrowseFilter()));
        ArtistList artists;
        ASSERT_TRUE(storage.getSelectedArtists(artists));
        juce::StringArray ids;
        for (const auto* artist : artists)
            ids.add(artist != nullptr ? artist->creatorId : "(none)");
        EXPECT_EQ(ids, c.listed ? juce::StringArray("1210") : juce::StringArray()) << c.mode;
        // The wide request may name other artists too, so it is asked just whether the templates'
        // creator is among them.
        EXPECT_EQ(c.listed, everyArtist.contains("1210")) << c.mode;
    }
}

// A product's artist groups come a page at a time: a page is the start of
// the whole list, row for row (its last group may grow with the next page),
// and the pages together are the whole list.
TEST_F(LibraryBrowseStateTest, ALongProductListComesAPageAtATime) {
    library.addEffect(2447, "Delay");
    library.addProduct(kMarlin, "Marlin V4", {2447});
    // One transaction around all the inserts; SQLite would otherwise commit each row on its own,
    // which is slow for 1300 presets.
    ASSERT_TRUE(library.begin());
    // Names run against the ids: artist1 is "Artist 999" and artist239 is "Artist 761". A list in
    // insertion order can then not pass for one sorted by name.
    for (int a = 0; a < 240; ++a)
        library.addArtist("artist" + juce::String(a), "Artist " + juce::String(1000 - a));
    // 7 and 240 share no factor, so stepping by 7 visits every artist before repeating: i = 1 goes
    // to artist7 and i = 35 to 245 - 240 = artist5. 1300 is 5 * 240 + 100, so 100 artists get six
    // presets and 140 get five, and neighbours in the list were not inserted together.
    for (int i = 0; i < 1300; ++i)  // 5 or 6 presets per artist, a single one for the last artists
        library.addPreset("s" + juce::String(i), "Preset " + juce::String(i), "artist" + juce::String((i * 7) % 240),
                          kMarlin, 2447, kDelayType, kMarlinPedal);
    // Ten artists with one preset each. "Zed" puts them after the others, as rows 240 to 249 of
    // the 250.
    for (int a = 240; a < 250; ++a) {
        library.addArtist("artist" + juce::String(a), "Zed " + juce::String(a));
        library.addPreset("z" + juce::String(a), "Alone", "artist" + juce::String(a), kMarlin, 2447, kDelayType,
                          kMarlinPedal);
    }
    ASSERT_TRUE(library.commit());

    const juce::var page = parse(state->showLibraryTab(0.0));  // one product, one effect: its artists
    EXPECT_EQ(state->getLevel(), 3);
    ASSERT_TRUE(state->hasMoreRows());
    const int shown = itemsOf(page).size();
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 250);

    SonocraftGroups groups;
    library.storage().getSonocraftsForProductGroupedByArtist(groups, kMarlin);
    // A second state over the same storage and model builds the complete list in one go. It has no
    // pane layout or event receiver, and it has to take over the browse filter itself because no
    // tab is shown on it.
    LibraryBrowseState reference({&library.storage(), &model, nullptr, nullptr, "/img"});
    reference.refreshBrowseFilter();
    // Written to text and parsed again, so its values have been through the same steps as the page
    // it is compared with.
    const juce::var whole = parse(juce::JSON::toString(reference.createPresetGroupsByArtist(groups), false, 15));
    ASSERT_EQ(itemsOf(whole).size(), 250);
    // Leaves out the last row shown: its group may have been cut by the end of the page and so
    // differ from the complete one.
    for (int i = 0; i + 1 < shown; ++i)
        EXPECT_EQ(juce::JSON::toString(itemAt(page, i)), juce::JSON::toString(itemAt(whole, i))) << i;
    // The rest, a page at a time; every page adds rows.
    const auto remainingPages = [this](juce::var list) {
        // The limit of 100 pages ends the loop even if hasMoreRows never turns false; the checks
        // after it would then fail instead of the test hanging.
        for (int pages = 0; state->hasMoreRows() && pages < 100; ++pages) {
            const juce::var longer = parse(state->showMoreRows());
            // Equal is allowed, because a page may do no more than lengthen the group at the end
            // of the one before.
            EXPECT_GE(itemsOf(longer).size(), itemsOf(list).size());
            list = longer;
        }
        return list;
    };

    // Back at this level the effect stays selected: its groups page the same
    // way, the list coming back with the rows it showed.
    state->rowClicked(0, 0.0);
    const juce::var again = parse(state->navigateBack());
    EXPECT_EQ(state->getLevel(), 3);
    ASSERT_TRUE(state->hasMoreRows());
    ASSERT_EQ(itemsOf(again).size(), shown);
    for (int i = 0; i + 1 < shown; ++i)
        EXPECT_EQ(juce::JSON::toString(itemAt(again, i)), juce::JSON::toString(itemAt(whole, i))) << i;

    library.storage().setCurrentSonocraft("s0");  // a detail beside the page keeps it partial
    state->getSelectedPresetDetailJson(false);
    EXPECT_TRUE(state->hasMoreRows());
    // With the last page read no group is cut any more, so here the last row is compared as well.
    EXPECT_EQ(juce::JSON::toString(itemsOf(remainingPages(again))), juce::JSON::toString(itemsOf(whole)));
    EXPECT_FALSE(state->hasMoreRows());
    EXPECT_EQ(state->getLevel(), 3);

    // A row opened with every page read: back, every row is there again.
    state->rowClicked(239, 0.0);  // the last artist of several presets
    const juce::var allAgain = parse(state->navigateBack());
    EXPECT_FALSE(state->hasMoreRows());
    EXPECT_EQ(juce::JSON::toString(itemsOf(allAgain)), juce::JSON::toString(itemsOf(whole)));
    // The 240 artists with several presets fill rows 0 to 239, so the row opened is the last that
    // leads to a list and not to a detail.
    EXPECT_EQ(static_cast<int>(uiStateOf(allAgain)[keys::keyboardRow]), 239);
}

// The favourites, the user's presets and an artist's presets come a page at
// a time too: 450 presets of one artist (nine in ten favourites) and 450
// of the user, on one product; their names tie in threes.
class PagedPresetListTest : public LibraryBrowseStateTest, public ::testing::WithParamInterface<int> {
public:
    // Each list shown from a new start of the navigation.
    juce::var showFavorites() { return parse(state->showFavoritesTab(0.0)); }
    juce::var showUserPresets() {
        state->showUserTab(0.0);
        return parse(state->rowClicked(rowOf("Marlin V4"), 0.0));  // one effect: its presets
    }
    juce::var showByArtist() {
        model.browseFilter = "ByArtist";
        // Artist, product group and presets are reached by two clicks here, while by product the
        // same presets open without one.
        state->showLibraryTab(0.0);
        state->rowClicked(rowOf("Alice"), 0.0);   // her products
        return parse(state->rowClicked(0, 0.0));  // one effect: her presets
    }
    juce::var showByProduct() {
        model.browseFilter = "ByProduct";
        return parse(state->showLibraryTab(0.0));  // one product, effect and artist: her presets
    }

protected:
    static constexpr int kPresets = 450;

    // Both kinds of preset share one product and effect, so each list must also keep the other
    // kind out.
    void SetUp() override {
        library.addArtist("a1", "Alice");
        library.addArtist("local", "Me");
        library.addEffect(2447, "Delay");
        library.addProduct(kMarlin, "Marlin V4", {2447});
        ASSERT_TRUE(library.begin());
        for (int i = 0; i < kPresets; ++i) {
            library.addPreset(presetId('c', i), nameOf(presetId('c', i)), "a1", kMarlin, 2447, kDelayType,
                              kMarlinPedal);
            library.addPreset(presetId('u', i), nameOf(presetId('u', i)), "local", kMarlin, 2447, kDelayType,
                              kMarlinPedal, true);
            // Skips indexes 0, 10, 20 and so on, which leaves 405 of the 450 as favourites. The
            // user's presets are never marked.
            if (i % 10 != 0) {
                ASSERT_TRUE(library.setFavorite(presetId('c', i)));
            }
        }
        ASSERT_TRUE(library.commit());
    }

    // Padding to three digits makes text order equal number order: c007 sorts before c010, as the
    // tie rule by id needs.
    static juce::String presetId(char kind, int i) {
        return juce::String::charToString(kind) + juce::String(i).paddedLeft('0', 3);
    }
    // Takes the number modulo 150, so c001, c151 and c301 are all "Take 1". A page that ends
    // between such equal names can go on correctly only by looking at the id too.
    static juce::String nameOf(const juce::String& id) {
        return (id[0] == 'c' ? "Take " : "Mine ") + juce::String(id.substring(1).getIntValue() % 150);
    }

    // The ids of the presets of kind ('c' the artist's, 'u' the user's; nine
    // in ten of the artist's for the favourites) by name, then id.
    static juce::StringArray wholeList(char kind, bool favoritesOnly) {
        std::vector<std::pair<std::string, std::string>> keys;
        for (int i = 0; i < kPresets; ++i)
            if (!favoritesOnly || i % 10 != 0)
                keys.emplace_back(nameOf(presetId(kind, i)).toStdString(), presetId(kind, i).toStdString());
        // Pairs sort by name first and by id within equal names. Names compare as text, so "Take
        // 10" comes before "Take 2".
        std::sort(keys.begin(), keys.end());
        juce::StringArray sorted;
        for (const auto& key : keys)
            sorted.add(juce::String(key.second));
        return sorted;
    }

    // Gives fewer ids when the list is shorter than count.
    static juce::StringArray firstOf(const juce::StringArray& ids, int count) {
        juce::StringArray first;
        for (int i = 0; i < count && i < ids.size(); ++i)
            first.add(ids[i]);
        return first;
    }
};

struct PagedPresetList {
    const char* label;
    char kind;           // 'c' the artist's presets, 'u' the user's
    bool favoritesOnly;  // a row taken off the favourites leaves the list
    // Receives the running fixture, whose show methods are public so that the functions in the
    // table can call them.
    std::function<juce::var(PagedPresetListTest&)> show;
};

const PagedPresetList kPagedPresetLists[] = {
    {"favourites", 'c', true, [](PagedPresetListTest& t) { return t.showFavorites(); }},
    {"the user's presets of a product", 'u', false, [](PagedPresetListTest& t) { return t.showUserPresets(); }},
    {"an artist's presets, by artist", 'c', false, [](PagedPresetListTest& t) { return t.showByArtist(); }},
    {"an artist's presets, by product", 'c', false, [](PagedPresetListTest& t) { return t.showByProduct(); }},
};

// Each list opens at its first page and scrolls to the whole list in its
// order. A refresh after a rename and a delete (or a favourite's removal)
// shows as many rows as before, each once and in the list's order, and the
// rest still follows.
TEST_P(PagedPresetListTest, OpensAtAPageScrollsToTheRestAndKeepsItsRowsOnARefresh) {
    const PagedPresetList& list = kPagedPresetLists[GetParam()];
    SCOPED_TRACE(list.label);
    // Taken from the query itself, so the expected rows follow a change of the page size.
    const int pageRows = request::PresetPageQuery::kPageRows;
    const juce::StringArray whole = wholeList(list.kind, list.favoritesOnly);

    const juce::var first = list.show(*this);
    EXPECT_EQ(column(first, keys::sonocraftId), firstOf(whole, pageRows));
    ASSERT_TRUE(state->hasMoreRows());
    juce::var shown = parse(state->showMoreRows());
    ASSERT_EQ(column(shown, keys::sonocraftId), firstOf(whole, 2 * pageRows));

    // A row of the second page renamed to come first, one of the first page removed.
    const juce::String renamed = whole[pageRows + 10];
    const juce::String removed = whole[5];
    ASSERT_TRUE(library.storage().renameSonocraft(renamed, "Aaa"));
    ASSERT_TRUE(list.favoritesOnly ? library.storage().setFavorite(removed, false)
                                   : library.storage().deleteSonocraft(removed));
    juce::StringArray expected = whole;
    expected.removeString(removed);
    expected.removeString(renamed);
    expected.insert(0, renamed);
    const juce::var refreshed = parse(state->refreshCurrentContent());
    // Two pages' worth of rows remain. The renamed row moves within them and the removed one
    // leaves a gap, which the former first row of the third page fills. Reading on from the old
    // end of the list would lose or repeat a row at that point.
    EXPECT_EQ(column(refreshed, keys::sonocraftId), firstOf(expected, 2 * pageRows));
    ASSERT_TRUE(state->hasMoreRows());

    // Reading on after the refresh must start from the new end of the list, with the limit of ten
    // pages as a stop.
    for (int pages = 0; state->hasMoreRows() && pages < 10; ++pages)
        shown = parse(state->showMoreRows());
    EXPECT_EQ(column(shown, keys::sonocraftId), expected);
}

// The range gives indexes into kPagedPresetLists, so its end has to grow with the table or a new
// entry is not run.
INSTANTIATE_TEST_SUITE_P(Lists, PagedPresetListTest, ::testing::Range(0, 4));
