/*
 * Runs the storage's everyday operations against a small prepared library and checks both what
 * they answer and what the library holds afterwards. SetUp() fills the content cache and starts
 * the storage; the tests then select, create, copy, change, delete and list presets through it.
 * Most lean on two presets already in the library, f1 on product A and f2 on product B. The
 * current selection and browse mode are state kept in the storage, so a list depends on the calls
 * made before it, and the signed-in user in the account decides whose presets count as the user's
 * own.
 */
#include "StorageTestFixture.h"

#include "appdatabase/storage/ProductModelLookup.h"
#include "catalogue/products/ProductModelTable.h"
#include "catalogue/products/CatalogueLookups.h"
#include "contentdb/SonocraftIds.h"

#include <algorithm>

using appdatabase::SonocraftStorage;
using contentdb::idsOf;
using storage::TestContentDatabase;

namespace {

// Zero could not stand for no selection, because isValidProductId(0) holds.
constexpr int kNone = SonocraftStorage::kNoSelection;

}  // namespace

class StorageOperationsTest : public StorageTestFixture {
protected:
    void SetUp() override {
        // Product B is not added to the cache, and several tests rely on that: selecting it leaves
        // no selection, the product list holds a null in its place, and the grouped list leaves it
        // out. Adding it here would break them.
        cache.addArtist("a1", "Artist One");
        cache.addArtist("local", "Local User");
        cache.addProduct(TestContentDatabase::kProductA, "Marlin V4");
        cache.addEffect(TestContentDatabase::kEffectA, "Delay");
        cache.addEffect(TestContentDatabase::kEffectB, "Chorus");
        start();
    }

    SonocraftStorage& storage() { return *storageObject; }

    // The id goes both in and out: an empty one comes back filled, a given one is kept. The effect
    // stays effect A whichever pedal is passed, so only the pedal varies between calls.
    appdatabase::StoreOutcome create(const juce::String& name, juce::String& id,
                                     int pedal = TestContentDatabase::kPedalA) {
        return storage().createUserSonocraft(name, id, juce::MemoryBlock("\1\2\3\4", 4), pedal,
                                             TestContentDatabase::kEffectA, "Marlin V4 Delay", "desc");
    }
};

TEST_F(StorageOperationsTest, SelectionStartsEmpty) {
    EXPECT_FALSE(storage().hasCurrentSonocraft());
    EXPECT_EQ(storage().getCurrentSonocraftId(), "");
    EXPECT_EQ(storage().getCurrentArtistId(), "");
    EXPECT_EQ(storage().getCurrentProductId(), kNone);
    EXPECT_EQ(storage().getCurrentEffectId(), kNone);
    EXPECT_FALSE(storage().hasCurrentEffect());
    EXPECT_FALSE(storage().isFavoritesOnly());
    EXPECT_FALSE(storage().getTemplatesOnly());
    EXPECT_FALSE(storage().getAnySegment());
}

TEST_F(StorageOperationsTest, ProductEffectAndArtistComeFromTheContentCache) {
    storage().setCurrentProduct(TestContentDatabase::kProductA);
    EXPECT_EQ(storage().getCurrentProductId(), TestContentDatabase::kProductA);
    EXPECT_EQ(storage().getCurrentProduct(), cache.getProduct(TestContentDatabase::kProductA));
    storage().setCurrentProduct(kNone);
    EXPECT_EQ(storage().getCurrentProduct(), nullptr);
    // An id the cache does not know ends as no selection, not as a bare id without a product
    // behind it.
    storage().setCurrentProduct(TestContentDatabase::kProductB);  // not cached
    EXPECT_EQ(storage().getCurrentProductId(), kNone);

    storage().setCurrentEffect(TestContentDatabase::kEffectB);
    EXPECT_TRUE(storage().hasCurrentEffect());
    EXPECT_EQ(storage().getCurrentEffectId(), TestContentDatabase::kEffectB);
    storage().clearCurrentEffect();
    EXPECT_EQ(storage().getCurrentEffectId(), kNone);

    storage().setCurrentArtist("a1");
    EXPECT_EQ(storage().getCurrentArtistId(), "a1");
    // An unknown artist drops the selection of a1 instead of leaving it in place.
    storage().setCurrentArtist("nobody");
    EXPECT_EQ(storage().getCurrentArtist(), nullptr);
    // Selected again so that the empty id below has a real selection to clear.
    storage().setCurrentArtist("a1");
    storage().setCurrentArtist({});
    EXPECT_EQ(storage().getCurrentArtist(), nullptr);
}

TEST_F(StorageOperationsTest, PresetSelectionTellsFactoryFromUser) {
    storage().setCurrentSonocraft("f1");
    EXPECT_EQ(storage().getCurrentSonocraftId(), "f1");
    ASSERT_TRUE(storage().hasCurrentSonocraft());
    EXPECT_FALSE(storage().getCurrentSonocraft()->isUser);

    juce::String mine;
    ASSERT_TRUE(create("Mine", mine));
    storage().setCurrentSonocraft(mine);
    ASSERT_TRUE(storage().hasCurrentSonocraft());
    EXPECT_TRUE(storage().getCurrentSonocraft()->isUser);

    // An unknown id replaces the valid selection with none, so a caller cannot go on working with
    // the preset chosen before.
    storage().setCurrentSonocraft("no such id");
    EXPECT_FALSE(storage().hasCurrentSonocraft());
    // clearCurrentSonocraft() needs a selection to clear, as the failed one above left none.
    storage().setCurrentSonocraft("f1");
    storage().clearCurrentSonocraft();
    EXPECT_FALSE(storage().hasCurrentSonocraft());
}

TEST_F(StorageOperationsTest, BrowseFilterFollowsModeAndFlags) {
    const struct {
        int mode;
        const char* segment;
        bool favorites;
        bool featured;
    } cases[] = {
        {0, "", false, false},       {1, "", true, false},      {2, "", false, true},
        {3, "Guitar", false, false}, {4, "Bass", false, false},
    };
    for (const auto& c : cases) {
        // One storage goes through the modes in turn, so a mode that left something of the former
        // one behind would fail: mode 2 must drop the favourites flag of mode 1, and mode 4 must
        // replace Guitar with Bass.
        storage().setBrowseMode(c.mode);
        const appdatabase::SonocraftFilter filter = storage().getBrowseFilter();
        EXPECT_EQ(filter.segment, c.segment) << c.mode;
        EXPECT_EQ(storage().getSegmentFilterText(), c.segment) << c.mode;
        EXPECT_EQ(filter.favoritesOnly, c.favorites) << c.mode;
        EXPECT_EQ(filter.featuredOnly, c.featured) << c.mode;
        EXPECT_FALSE(filter.templatesOnly);
        EXPECT_FALSE(filter.anySegment);
    }
    // These two flags are set apart from the mode, which is still 4 here; no mode turned them on
    // in the loop above.
    storage().setTemplatesOnly(true);
    storage().setAnySegment(true);
    EXPECT_TRUE(storage().getBrowseFilter().templatesOnly);
    EXPECT_TRUE(storage().getBrowseFilter().anySegment);
}

TEST_F(StorageOperationsTest, ValidityOfIds) {
    EXPECT_FALSE(SonocraftStorage::isValidProductId(kNone));
    EXPECT_TRUE(SonocraftStorage::isValidProductId(0));
    EXPECT_FALSE(SonocraftStorage::isValidEffectId(kNone));
    EXPECT_FALSE(SonocraftStorage::isValidArtistId(""));
    EXPECT_TRUE(SonocraftStorage::isValidSonocraftId("x"));
}

TEST_F(StorageOperationsTest, CreateMakesAnIdWhenNoneIsGiven) {
    juce::String id;
    ASSERT_TRUE(create("New", id));
    // The made id has 32 characters and comes back through the argument the caller passed in
    // empty.
    EXPECT_EQ(id.length(), 32);
    const auto stored = storage().getSonocraftById(id);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->name, "New");
    // With nobody signed in, the preset belongs to the creator "local".
    EXPECT_EQ(stored->creatorId, "local");
    // The call names a pedal and no product: the product is found from the pedal, which is why a
    // pedal without one is refused in a later test.
    EXPECT_EQ(stored->productId, TestContentDatabase::kProductA);
    EXPECT_EQ(stored->modelId, TestContentDatabase::kPedalA);
    EXPECT_EQ(stored->effectId, TestContentDatabase::kEffectA);
    EXPECT_EQ(stored->description, "desc");
    EXPECT_TRUE(stored->isUser);

    juce::String given = "0123456789abcdef0123456789abcdef";
    ASSERT_TRUE(create("Given", given));
    EXPECT_EQ(given, "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(create("Again", given));  // the id is taken
}

TEST_F(StorageOperationsTest, CreatorIsTheSignedInUser) {
    // Set after the storage has started, so the user must be read when the preset is created and
    // not once at the start.
    account.userId = "cloud-user-7";
    juce::String id;
    ASSERT_TRUE(create("Signed in", id));
    EXPECT_EQ(storage().getSonocraftById(id)->creatorId, "cloud-user-7");
}

TEST_F(StorageOperationsTest, UnknownPedalProductIsRefused) {
    juce::String id;
    // No product belongs to this pedal. The id is filled in although nothing is stored, so a
    // filled id is no sign of success and a caller must go by the outcome.
    EXPECT_FALSE(create("Orphan", id, 0x7FFF));
    EXPECT_EQ(id.length(), 32);  // handed back all the same
    EXPECT_EQ(storage().getSonocraftById(id), nullptr);
}

TEST_F(StorageOperationsTest, CopyTakesTheSourcesDataAndProduct) {
    juce::String copyId;
    // A missing source is refused with the id left empty, unlike a refused create, which hands one
    // back.
    EXPECT_FALSE(storage().copyUserSonocraft("missing", "Copy", copyId));
    EXPECT_TRUE(copyId.isEmpty());

    ASSERT_TRUE(storage().copyUserSonocraft("f2", "My Chorus", copyId));
    const auto copy = storage().getSonocraftById(copyId);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "My Chorus");
    EXPECT_EQ(copy->modelId, TestContentDatabase::kPedalB);
    // Product B is not in the cache, so a copy must take its product from the source preset and
    // cannot depend on a cached entry.
    EXPECT_EQ(copy->productId, TestContentDatabase::kProductB);
    EXPECT_EQ(copy->effectId, TestContentDatabase::kEffectB);
    EXPECT_EQ(copy->sonocraftEffectName, "Halcyon Chorus");
    // The length is given because the data begins with zero bytes, which would end a plain C
    // string at once.
    EXPECT_EQ(copy->data, juce::MemoryBlock("\0\0\0\2", 4));
    EXPECT_TRUE(copy->isUser);
}

TEST_F(StorageOperationsTest, UpdateRereadsTheSelectedPresetOnly) {
    juce::String mine;
    ASSERT_TRUE(create("Mine", mine));

    storage().setCurrentSonocraft(mine);
    ASSERT_TRUE(storage().updateSonocraft(mine, "Changed", juce::MemoryBlock("\x09\x09\x09\x09", 4), "new desc"));
    // The selection is not set again after the update, so the new name and description show that
    // the update itself refreshed it.
    EXPECT_EQ(storage().getCurrentSonocraft()->name, "Changed");
    EXPECT_EQ(storage().getCurrentSonocraft()->description, "new desc");

    storage().setCurrentSonocraft("f1");
    const auto selected = storage().getCurrentSonocraft();
    ASSERT_TRUE(storage().updateSonocraft(mine, "Again", {}, {}));
    // Compares the preset object itself: writing to another preset must leave the selected one as
    // it is, without a reread that would put a new object in its place.
    EXPECT_EQ(storage().getCurrentSonocraft(), selected);
    EXPECT_EQ(storage().getSonocraftById(mine)->name, "Again");
}

TEST_F(StorageOperationsTest, SmallWrites) {
    // f1 is a factory preset, so rename, description, favourite and delete are shown to work on
    // presets the user did not make.
    EXPECT_TRUE(storage().renameSonocraft("f1", "Renamed"));
    EXPECT_TRUE(storage().updateSonocraftDescription("f1", "About"));
    EXPECT_TRUE(storage().setFavorite("f1", true));
    const auto f1 = storage().getSonocraftById("f1");
    EXPECT_EQ(f1->name, "Renamed");
    EXPECT_EQ(f1->description, "About");
    EXPECT_TRUE(f1->isFavorite);

    EXPECT_TRUE(storage().updateArtistImage("a1", "a1.png"));
    // Asked of the library by SQL, as the write has to be in the artist table and not just in a
    // cached entry.
    EXPECT_EQ(query("SELECT locationImageMain FROM artist WHERE creatorId='a1'"), "a1.png");

    // Comes last because the checks above still read f1.
    EXPECT_TRUE(storage().deleteSonocraft("f1"));
    EXPECT_EQ(storage().getSonocraftById("f1"), nullptr);
}

TEST_F(StorageOperationsTest, NameUniquenessPerCreatorAndPedal) {
    juce::String id;
    ASSERT_TRUE(create("Taken", id));
    // A name is taken only by the user's own presets on the same pedal. The same name is free on
    // pedal B, and a name used by an artist's preset does not count.
    EXPECT_FALSE(storage().isSonocraftNameUnique("Taken", TestContentDatabase::kPedalA));
    EXPECT_TRUE(storage().isSonocraftNameUnique("Taken", TestContentDatabase::kPedalB));
    EXPECT_TRUE(storage().isSonocraftNameUnique("Free", TestContentDatabase::kPedalA));
    EXPECT_TRUE(storage().isSonocraftNameUnique("Factory One", TestContentDatabase::kPedalA));  // artist a1's

    // Made while signed out, still the user's own after signing in.
    account.userId = "cloud-user-7";
    EXPECT_FALSE(storage().isSonocraftNameUnique("Taken", TestContentDatabase::kPedalA));
    juce::String cloudId;
    ASSERT_TRUE(create("Cloud", cloudId));
    EXPECT_FALSE(storage().isSonocraftNameUnique("Cloud", TestContentDatabase::kPedalA));

    // "Cloud" was created by cloud-user-7, so it is free again for a different signed-in user.
    account.userId = "another-user";
    EXPECT_TRUE(storage().isSonocraftNameUnique("Cloud", TestContentDatabase::kPedalA));
}

TEST_F(StorageOperationsTest, ListsFollowTheSelectionAndFilter) {
    appdatabase::SonocraftList list;
    ASSERT_TRUE(storage().getSelectedSonocrafts(list));
    // With no product, effect or artist selected, both presets are listed, and their order is
    // checked as well.
    EXPECT_EQ(idsOf(list), juce::StringArray("f2", "f1"));

    storage().setCurrentProduct(TestContentDatabase::kProductA);
    // The list still holds f2 and f1 from the read before, so this also shows that a read replaces
    // the contents and does not append to them.
    ASSERT_TRUE(storage().getSelectedSonocrafts(list));
    EXPECT_EQ(idsOf(list), juce::StringArray("f1"));

    storage().setBrowseMode(SonocraftStorage::browseFavorites);
    // The product is still selected, so mode and selection narrow the list together. Nothing is a
    // favourite yet: the read succeeds and the list is empty, which a caller must not take for a
    // failure.
    ASSERT_TRUE(storage().getSelectedSonocrafts(list));
    EXPECT_TRUE(list.isEmpty());
    ASSERT_TRUE(storage().setFavorite("f1", true));
    ASSERT_TRUE(storage().getSelectedSonocrafts(list));
    EXPECT_EQ(idsOf(list), juce::StringArray("f1"));
}

// List rows come without the preset data; a preset picked from a list is
// opened by its id, with its data, for the editor and the pedal send, and the
// whole-library read (validation, export) and a copy carry it too.
TEST_F(StorageOperationsTest, APresetPickedFromAListOpensWithItsData) {
    // The length has to be given, as three of the four bytes are zero.
    const juce::MemoryBlock f1Data("\x00\x00\x00\x01", 4);
    appdatabase::SonocraftList list;
    storage().setCurrentProduct(TestContentDatabase::kProductA);
    ASSERT_TRUE(storage().getSelectedSonocrafts(list));
    ASSERT_EQ(idsOf(list), juce::StringArray("f1"));
    // An empty block alone would not say whether a preset has no data or was listed without it;
    // dataRead tells the two apart.
    EXPECT_FALSE(list[0]->dataRead);
    EXPECT_TRUE(list[0]->data.isEmpty());

    // Only the id is taken from the row. Using the row itself as the selection would hand the
    // editor a preset with no data.
    storage().setCurrentSonocraft(list[0]->id);
    const auto current = storage().getCurrentSonocraft();
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->dataRead);
    EXPECT_EQ(current->data, f1Data);
    EXPECT_EQ(storage().getSonocraftById(list[0]->id)->data, f1Data);

    juce::String copyId;
    ASSERT_TRUE(storage().copyUserSonocraft(list[0]->id, "Copy of One", copyId));
    EXPECT_EQ(storage().getSonocraftById(copyId)->data, f1Data);

    appdatabase::SonocraftList all;
    ASSERT_TRUE(storage().getAllSonocrafts(all));
    // Counted because the data check inside the loop would pass unnoticed if f1 were not in the
    // list at all, and a count of 2 would show a repeated row.
    int found = 0;
    for (const auto* each : all)
        if (each->id == "f1") {
            ++found;
            EXPECT_EQ(each->data, f1Data);
        }
    EXPECT_EQ(found, 1);
}

// The two product lists treat an unknown product differently: getSelectedProducts() keeps a null
// in its place, so each entry must be checked before use, while getInitializedProducts() leaves
// the id 999 out and returns a shorter list.
TEST_F(StorageOperationsTest, ProductAndArtistListsHoldCacheEntriesOrNull) {
    appdatabase::ProductList products;
    ASSERT_TRUE(storage().getSelectedProducts(products));
    ASSERT_EQ(products.size(), 2);  // "Halcyon Chorus" is not cached, "Marlin V4" is
    EXPECT_EQ(products[0], nullptr);
    EXPECT_EQ(products[1], cache.getProduct(TestContentDatabase::kProductA));

    appdatabase::ArtistList artists;
    ASSERT_TRUE(storage().getSelectedArtists(artists));
    // SetUp() caches a second artist, "local", but a1 is the one with presets here, and so the
    // only one listed.
    ASSERT_EQ(artists.size(), 1);
    EXPECT_EQ(artists[0]->creatorId, "a1");

    ASSERT_TRUE(storage().getInitializedProducts({TestContentDatabase::kProductA, 999}, products));
    ASSERT_EQ(products.size(), 1);
    EXPECT_EQ(products[0]->cmsId, TestContentDatabase::kProductA);

    ASSERT_TRUE(
        storage().getArtistsForProductAndSonocraftEffect(artists, TestContentDatabase::kProductB, "Halcyon Chorus"));
    ASSERT_EQ(artists.size(), 1);
    EXPECT_EQ(artists[0]->name, "Artist One");

    // a1 has presets on both products, so neither lists it; repeats would be kept.
    EXPECT_TRUE(storage()
                    .getArtistsOnlyForProducts({TestContentDatabase::kProductA, TestContentDatabase::kProductB})
                    .isEmpty());
    // f2 is the one preset a1 has on product B; with it gone, a1 is left with product A only. That
    // product is passed twice, and a1 comes back once for each time.
    ASSERT_TRUE(storage().deleteSonocraft("f2"));
    EXPECT_EQ(storage().getArtistsOnlyForProducts({TestContentDatabase::kProductA, TestContentDatabase::kProductA}),
              juce::StringArray("a1", "a1"));
}

TEST_F(StorageOperationsTest, GroupedAndEffectLists) {
    appdatabase::SonocraftGroups groups;
    ASSERT_TRUE(storage().getSonocraftsForArtistGroupedByProduct(groups, "a1"));
    ASSERT_EQ(groups.size(), 1u);  // only the cached product makes a group
    // Groups are keyed by the product's name, the one given to the cache in SetUp().
    EXPECT_EQ(idsOf(groups["Marlin V4"]), juce::StringArray("f1"));

    appdatabase::EffectList effects;
    // Product B has no cache entry but effect B has one, and that is enough for the effect to be
    // listed.
    ASSERT_TRUE(storage().getEffectsForProduct(effects, TestContentDatabase::kProductB));
    ASSERT_EQ(effects.size(), 1);
    EXPECT_EQ(effects[0]->cmsId, TestContentDatabase::kEffectB);

    appdatabase::SonocraftList list;
    ASSERT_TRUE(storage().getSonocraftsForEffectAndProduct(list, TestContentDatabase::kEffectA,
                                                           TestContentDatabase::kProductA));
    EXPECT_EQ(idsOf(list), juce::StringArray("f1"));

    appdatabase::ArtistList artists;
    ASSERT_TRUE(storage().getArtists(artists));
    // Counts both cached artists, the one without presets included.
    EXPECT_EQ(artists.size(), 2);
}

TEST(SupportedContentEffectIds, EachIdOnceInOrderOfFirstAppearance) {
    const juce::Array<int> ids = appdatabase::ProductModelLookup::getSupportedContentEffectIds();
    // Two empty lists would compare equal, so an empty result is ruled out before the comparison.
    ASSERT_FALSE(ids.isEmpty());
    juce::Array<int> expected;
    // Builds the same list the slow way, going through the products in order and skipping one
    // without a model. An effect is added the first time it is met: products with effects 5, 7 and
    // then 7, 9 would give 5, 7, 9.
    for (const auto productId : catalogue::products::getSupportedProductIds())
        if (const auto* model = catalogue::products::findProductModel(productId))
            for (const auto effectId : model->cmsEffectIds)
                if (!expected.contains(effectId))
                    expected.add(effectId);
    EXPECT_EQ(ids, expected);
    // 2447 is declared by several delay products and still listed once.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 2447), 1);
}
