// The request frame, the catalogue requests and the maintenance requests.
#include "ContentDbFixture.h"

#include "appdatabase/ProductEffectIdsMap.h"
#include "appdatabase/Stamp.h"

namespace {

using namespace appdatabase;

// The created stamp is fixed at kDay1 and the updated stamp is left to the caller, since the
// upsert tests turn on whether a second product is newer than the stored one.
BE_Product::Ptr product(int cmsId, const juce::String& name, juce::Time updated) {
    BE_Product::Ptr p(new BE_Product());
    p->cmsId = cmsId;
    p->name = name;
    p->created = kDay1;
    p->updated = updated;
    p->canBeEdited = true;
    return p;
}

class CatalogueRequests : public ContentDbFixture {
protected:
    // Lists the effect ids in rowid order, so the text shows the order in which the rows were
    // inserted: 3, 1, 2 gives "3,1,2". Without rows group_concat yields NULL, which the tests
    // expect to read as an empty string.
    juce::String joinRows(int productId) {
        juce::String sql =
            "SELECT group_concat(effectId, ',') FROM (SELECT effectId FROM joinProductEffect WHERE "
            "productId=" +
            juce::String(productId) + " ORDER BY rowid)";
        return queryText(sql.toRawUTF8());
    }
};

// The answer lists the requests that failed to prepare, so an empty array is the passing result. A
// statement that no longer matches the schema would show up here by itself.
TEST_F(CatalogueRequests, EveryRequestPreparesOnTheSchema) {
    EXPECT_EQ(juce::StringArray(), db->getUnpreparedRequests());
}

// Without an opened database these requests answer false or null instead of crashing.
// getLatestUpdateTime differs: it answers true and overwrites the output with an empty string, so
// its return value does not tell a caller that the database is unusable.
TEST_F(CatalogueRequests, RequestsOnAnUnreadableDatabaseAnswerFalse) {
    contentdb::ContentDbFiles empty;
    DBal broken(empty.path(), "key");
    EXPECT_FALSE(broken.isOpened());
    EXPECT_FALSE(broken.getUnpreparedRequests().isEmpty());
    ArtistList artists;
    EXPECT_FALSE(broken.getArtists.execute(artists));
    EXPECT_FALSE(broken.deleteSonocraft.execute("x"));
    EXPECT_EQ(nullptr, broken.getSonocraftById.execute("x"));
    juce::String latest = "unchanged";
    EXPECT_TRUE(broken.getLatestUpdateTime.execute(latest));
    EXPECT_EQ(juce::String(""), latest);
}

// The effect ids come from the global map and not from the product, so the entry for product 10
// must be set before execute. The ids 3, 1, 2 are kept in the given order, not sorted.
TEST_F(CatalogueRequests, ProductUpsertInsertsAndWritesItsEffectList) {
    ProductEffectIdsMap::global().set(10, {3, 1, 2});
    EXPECT_TRUE(db->createOrUpdateProduct.execute(product(10, "Pedal", kDay1)));
    EXPECT_EQ(juce::String("Pedal"), queryText("SELECT name FROM product WHERE cmsId=10"));
    EXPECT_EQ(Stamp::fromTime(kDay1), queryText("SELECT created FROM product WHERE cmsId=10"));
    // A new row starts with the zero stamp for its graphics, although its updated stamp is kDay1.
    EXPECT_EQ(Stamp::zero(), queryText("SELECT graphicsUpdated FROM product WHERE cmsId=10"));
    EXPECT_EQ(juce::String("3,1,2"), joinRows(10));
}

// An equal updated stamp counts as nothing new: the second call answers true, yet both the new
// name and the changed effect list 4, 5 are ignored. A changed list therefore needs a newer
// product stamp to reach the table.
TEST_F(CatalogueRequests, ProductUpsertWithTheSameStampChangesNothing) {
    ProductEffectIdsMap::global().set(10, {3});
    ASSERT_TRUE(db->createOrUpdateProduct.execute(product(10, "Pedal", kDay1)));
    ProductEffectIdsMap::global().set(10, {4, 5});
    EXPECT_TRUE(db->createOrUpdateProduct.execute(product(10, "Renamed", kDay1)));
    EXPECT_EQ(juce::String("Pedal"), queryText("SELECT name FROM product WHERE cmsId=10"));
    EXPECT_EQ(juce::String("3"), joinRows(10));
}

// A newer stamp replaces the name and the effect list, but the stored created and graphicsUpdated
// values survive, even though the newer product carries a different created time.
TEST_F(CatalogueRequests, ProductUpsertWithANewerStampReplacesRowAndEffectList) {
    ProductEffectIdsMap::global().set(10, {3});
    ASSERT_TRUE(db->createOrUpdateProduct.execute(product(10, "Pedal", kDay1)));
    // Written directly with a value that no upsert here would produce, so that any overwriting of
    // the column shows.
    run("UPDATE product SET graphicsUpdated='2099-01-01T00:00:00.000Z' WHERE cmsId=10");
    ProductEffectIdsMap::global().set(10, {4, 5});
    auto newer = product(10, "Renamed", kDay2);
    newer->created = kDay2;
    EXPECT_TRUE(db->createOrUpdateProduct.execute(newer));
    EXPECT_EQ(juce::String("Renamed"), queryText("SELECT name FROM product WHERE cmsId=10"));
    EXPECT_EQ(Stamp::fromTime(kDay1), queryText("SELECT created FROM product WHERE cmsId=10"));
    EXPECT_EQ(juce::String("2099-01-01T00:00:00.000Z"),
              queryText("SELECT graphicsUpdated FROM product WHERE cmsId=10"));
    EXPECT_EQ(juce::String("4,5"), joinRows(10));

    // An empty list removes the old join rows rather than leaving them. The product is stamped one
    // day after kDay2 because an equal stamp would skip the rewrite.
    ProductEffectIdsMap::global().set(10, {});
    EXPECT_TRUE(db->createOrUpdateProduct.execute(product(10, "Emptied", kDay2 + juce::RelativeTime::days(1))));
    EXPECT_EQ(juce::String(""), joinRows(10));
}

// The product row and its effect list change together or not at all. By the time the insert of 666
// is refused, the name and the old list may already have been changed, so both must come back:
// "Pedal" and 3, with no trace of 4.
TEST_F(CatalogueRequests, AFailedEffectListRewriteRollsTheWholeUpsertBack) {
    ProductEffectIdsMap::global().set(10, {3});
    ASSERT_TRUE(db->createOrUpdateProduct.execute(product(10, "Pedal", kDay1)));
    // The trigger makes the failure depend on the data: effect 4 can be inserted, and 666 aborts
    // the statement.
    run("CREATE TRIGGER refuse BEFORE INSERT ON joinProductEffect WHEN NEW.effectId=666 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    ProductEffectIdsMap::global().set(10, {4, 666});
    EXPECT_FALSE(db->createOrUpdateProduct.execute(product(10, "Renamed", kDay2)));
    EXPECT_EQ(juce::String("Pedal"), queryText("SELECT name FROM product WHERE cmsId=10"));
    EXPECT_EQ(juce::String("3"), joinRows(10));
    // Non-zero means autocommit is on again, so the failed upsert has left no transaction open on
    // the connection.
    EXPECT_NE(0, sqlite3_get_autocommit(db->getDatabase()));
}

// SQLite refuses a BEGIN inside an open transaction, and a COMMIT by the upsert would end the
// caller's. Zero from sqlite3_get_autocommit after the upsert shows that the outer transaction is
// still open, so the caller's own commit can succeed.
TEST_F(CatalogueRequests, ProductUpsertNestsInsideACallersTransaction) {
    ProductEffectIdsMap::global().set(11, {1});
    ASSERT_EQ(SQLITE_OK, db->beginTransaction());
    EXPECT_TRUE(db->createOrUpdateProduct.execute(product(11, "Inner", kDay1)));
    EXPECT_EQ(0, sqlite3_get_autocommit(db->getDatabase()));
    ASSERT_EQ(SQLITE_OK, db->commitTransaction());
    EXPECT_EQ(juce::String("1"), joinRows(11));
}

// Sending an older row is not an error: the second upsert goes from kDay2 back to kDay1, answers
// true and leaves "first" in place.
TEST_F(CatalogueRequests, SelectAndProductTypeUpsertsKeepNewerRows) {
    BE_SelectType::Ptr selectType(new BE_SelectType());
    selectType->cmsId = 1;
    selectType->description = "first";
    selectType->updated = kDay2;
    EXPECT_TRUE(db->createOrUpdateSelectType.execute(selectType));
    selectType->description = "older";
    selectType->updated = kDay1;
    EXPECT_TRUE(db->createOrUpdateSelectType.execute(selectType));
    EXPECT_EQ(juce::String("first"), queryText("SELECT description FROM selectType WHERE cmsId=1"));

    BE_ProductType::Ptr productType(new BE_ProductType());
    productType->cmsId = 2;
    productType->name = "type";
    productType->beamButtonOverlay = "beam-url";
    EXPECT_TRUE(db->createOrUpdateProductType.execute(productType));
    // The upsert stored an address, and the image location has a column of its own. The map
    // returns that location in beamButtonOverlay, the same field that carried the address on the
    // way in, so its meaning depends on the direction.
    run("UPDATE productType SET locationImageBeamButtonOverlay='beam.png' WHERE cmsId=2");
    ProductTypeMap types;
    EXPECT_TRUE(db->getProductTypeMap.execute(types));
    ASSERT_EQ(1u, types.count(2));
    EXPECT_EQ(juce::String("beam.png"), types[2]->beamButtonOverlay);
    SelectTypeMap selectTypes;
    EXPECT_TRUE(db->getSelectTypeMap.execute(selectTypes));
    EXPECT_EQ(juce::String("first"), selectTypes[1]->description);
}

// Artists a (two products, one effect), b (one preset, not a template
// artist), local (user), quiet (no presets); products 1 "Bravo" and 2 "Alpha".
class ArtistQueries : public ContentDbFixture {
protected:
    // The base SetUp must come first, because run needs the database it prepares.
    void SetUp() override {
        ContentDbFixture::SetUp();
        run("INSERT INTO artist (creatorId, name, canBeEdited) VALUES ('a', 'Ann', 1), ('b', 'Bob', 0), "
            "('local', 'Me', 1), ('quiet', 'Quinn', 1)");
        run("INSERT INTO product (cmsId, name, canBeEdited) VALUES (1, 'Bravo', 1), (2, 'Alpha', 1)");
        run("INSERT INTO effect (cmsId, name, canBeEdited) VALUES (7, 'Delay', 1), (8, 'Reverb', 1)");
        // Effect 99 of s5 has no row in the effect table, and the segments of s2 and s3 differ in
        // case on purpose.
        run("INSERT INTO sonocraft (id, creatorId, productId, effectId, segment, sonocraftEffectName) VALUES "
            "('s1', 'a', 1, 7, 'Bass', 'D'), ('s2', 'a', 2, 7, 'Guitar', 'D'), ('s3', 'b', 1, 8, 'guitar', 'R'), "
            "('s4', 'local', 1, 7, '', 'D'), ('s5', 'b', 1, 99, '', 'X')");
    }
};

// Artist a has s1 for product 1 and s2 for product 2, giving the ids 1 and 2, but the segment
// comes from s1 alone: Bass, without Guitar. The two presets of b share product 1, which is listed
// once. An artist without presets still appears, with the single product id 0 and no segment.
TEST_F(ArtistQueries, ArtistMapCollectsDistinctProductIdsAndTheFirstRowsSegment) {
    ArtistMap artists;
    ASSERT_TRUE(db->getArtistMap.execute(artists));
    ASSERT_EQ(4u, artists.size());
    EXPECT_EQ((std::vector<int>{1, 2}), artists["a"]->productIds);
    EXPECT_EQ(BE_Base::kSegmentBass, artists["a"]->segments);
    EXPECT_EQ((std::vector<int>{1}), artists["b"]->productIds);
    EXPECT_EQ((std::vector<int>{0}), artists["quiet"]->productIds);
    EXPECT_EQ(BE_Base::kSegmentNone, artists["quiet"]->segments);
    EXPECT_TRUE(artists["a"]->canBeEdited);

    ArtistMap simple;
    ASSERT_TRUE(db->getArtistMapSimple.execute(simple));
    EXPECT_EQ(juce::String("Bob"), simple["b"]->name);
    EXPECT_FALSE(simple["b"]->canBeEdited);
    ArtistList list;
    ASSERT_TRUE(db->getArtists.execute(list));
    EXPECT_EQ(4, list.size());
}

// The artist quiet is missing too, having no presets to be selected by.
TEST_F(ArtistQueries, SelectedArtistsListEveryoneButTheLocalUser) {
    juce::StringArray ids;
    ASSERT_TRUE(db->getSelectedArtists.execute(ids, kNoSelection, kNoSelection, {}));
    EXPECT_EQ(juce::StringArray({"a", "b"}), ids);

    // Only s2 belongs to product 2. The same array is passed again, so the result also shows that
    // earlier ids are cleared and not added to.
    ASSERT_TRUE(db->getSelectedArtists.execute(ids, 2, kNoSelection, {}));
    EXPECT_EQ(juce::StringArray({"a"}), ids);

    // Of the two remaining artists, a has canBeEdited 1 and b has 0, so the template filter drops
    // b.
    SonocraftFilter templates;
    templates.templatesOnly = true;
    ASSERT_TRUE(db->getSelectedArtists.execute(ids, kNoSelection, kNoSelection, templates));
    EXPECT_EQ(juce::StringArray({"a"}), ids);

    // For product 1, s1 is Bass and s3 is guitar in lower case. The Guitar preset of a is for
    // product 2, so b alone is left.
    SonocraftFilter guitar;
    guitar.segment = "Guitar";
    ASSERT_TRUE(db->getSelectedArtists.execute(ids, 1, kNoSelection, guitar));
    EXPECT_EQ(juce::StringArray({"b"}), ids);  // segment compares without regard to case
}

// Product 2 is "Alpha" and product 1 is "Bravo", so name order gives 2, 1, the reverse of id
// order. For b, the presets s3 and s5 both name product 1, which comes back once.
TEST_F(ArtistQueries, SelectedProductsAreInNameOrder) {
    juce::Array<int> ids;
    ASSERT_TRUE(db->getSelectedProducts.execute(ids, {}, kNoSelection, {}));
    EXPECT_EQ(juce::Array<int>({2, 1}), ids);
    ASSERT_TRUE(db->getSelectedProducts.execute(ids, "b", kNoSelection, {}));
    EXPECT_EQ(juce::Array<int>({1}), ids);
}

// Both s1 and s4 match product 1 with effect name D, but s4 belongs to the local user, who is left
// out here as well.
TEST_F(ArtistQueries, ArtistsOfAProductAndEffectType) {
    juce::StringArray ids;
    ASSERT_TRUE(db->getArtistsForProductAndSonocraftEffect.execute(ids, 1, "D"));
    EXPECT_EQ(juce::StringArray({"a"}), ids);
}

// Unlike the selection requests, this one includes the local user, whose single preset is for
// product 1. The ids are sorted before comparing, so the test does not depend on the order the
// request returns.
TEST_F(ArtistQueries, ArtistsWhoOnlyCreatedPresetsForOneProduct) {
    juce::StringArray ids;
    ASSERT_TRUE(db->getArtistsWhoOnlyCreatedSonocraftsForProductsWithID.execute(ids, 1));
    ids.sort(false);
    EXPECT_EQ(juce::StringArray({"b", "local"}), ids);
    ASSERT_TRUE(db->getArtistsWhoOnlyCreatedSonocraftsForProductsWithID.execute(ids, 2));
    EXPECT_TRUE(ids.isEmpty());  // a also has presets for product 1
}

// An empty input is valid and gives an empty result. From 3, 1, 2 the id 3 is dropped because it
// has no product row.
TEST_F(ArtistQueries, InitializedProductIds) {
    juce::Array<int> ids;
    EXPECT_TRUE(db->getInitializedProductCmsIDsForCmsIDs.execute({}, ids));
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_TRUE(db->getInitializedProductCmsIDsForCmsIDs.execute({3, 1, 2}, ids));
    EXPECT_EQ(juce::Array<int>({1, 2}), ids);
}

// The stored address is not copied into the map entry: its url field stays empty even though the
// column holds a value, so code that needs the address cannot take it from here.
TEST_F(ArtistQueries, ProductMapHoldsLocationsNotUrls) {
    run("UPDATE product SET urlImageProductListUpdate='u', locationImageProductListUpdate='l.png' WHERE cmsId=1");
    ProductMap products;
    ASSERT_TRUE(db->getProductMap.execute(products));
    ASSERT_EQ(2u, products.size());
    EXPECT_EQ(juce::String("l.png"), products[1]->locationImageProductListUpdate);
    EXPECT_EQ(juce::String(""), products[1]->urlImageProductListUpdate);
    EXPECT_TRUE(products[1]->canBeEdited);
}

// ---- maintenance ----

using Maintenance = ContentDbFixture;

// The name pattern keeps out the indices SQLite makes by itself for keys, whose names begin with
// sqlite_autoindex. Sorting by name lets the result be compared with a fixed list.
juce::StringArray indexNames(sqlite3* database) {
    juce::StringArray names;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "SELECT name FROM sqlite_master WHERE type='index' AND name LIKE 'IDX%' ORDER BY name",
                       -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        names.add(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return names;
}

// None of the six indices made here is in the expected list, so the request must drop the old
// names as well as create the new ones. The second run must succeed and leave the same set, which
// lets it be repeated on a database that is already up to date.
TEST_F(Maintenance, IndexMaintenanceReplacesTheOlderIndices) {
    run("CREATE INDEX IDXcreatorId ON sonocraft(creatorId); CREATE INDEX IDXGrUpdST ON selectType(updated); "
        "CREATE INDEX IDXScProductBrowse ON sonocraft(productId, effectId); CREATE INDEX IDXScCreatorId ON "
        "sonocraft(creatorId); CREATE INDEX IDXScFavorites ON sonocraft(isFavorite) WHERE isFavorite=1; "
        "CREATE INDEX IDXcoverArtistMap ON sonocraft(creatorId, effectId, productId, segment);");
    const juce::StringArray expected({"IDXArtistName", "IDXJoinPEEffectId", "IDXJoinPEProductId", "IDXScArtistOrder",
                                      "IDXScCreatorList", "IDXScEffectId", "IDXScEffectNameOrder", "IDXScFavoriteList",
                                      "IDXScLatestContent", "IDXScModelId", "IDXScProductId", "IDXScProductList",
                                      "IDXScUserPresets"});
    EXPECT_TRUE(db->createTableIndices.execute());
    EXPECT_EQ(expected, indexNames(db->getDatabase()));
    EXPECT_TRUE(db->createTableIndices.execute());
    EXPECT_EQ(expected, indexNames(db->getDatabase()));
}

// With no rows, or with just the local artist and a user preset, the answer is an empty string and
// still true. The preset from 2030 would win if it counted. Of the two rows that do count, the
// effect from 2021 beats the preset from 2020, so the maximum is taken across tables.
TEST_F(Maintenance, LatestUpdateTimeIgnoresUserPresetsAndTheLocalArtist) {
    juce::String latest = "x";
    EXPECT_TRUE(db->getLatestUpdateTime.execute(latest));
    EXPECT_EQ(juce::String(""), latest);
    run("INSERT INTO artist (creatorId, canBeEdited, created, updated, graphicsUpdated) VALUES ('local', 1, 0, 0, 0)");
    run("INSERT INTO sonocraft (id, isUser, updated) VALUES ('u', 1, '2030-01-01T00:00:00.000Z')");
    EXPECT_TRUE(db->getLatestUpdateTime.execute(latest));
    EXPECT_EQ(juce::String(""), latest);
    run("INSERT INTO sonocraft (id, isUser, updated) VALUES ('c', 0, '2020-01-01T00:00:00.000Z')");
    run("INSERT INTO effect (cmsId, updated) VALUES (1, '2021-01-01T00:00:00.000Z')");
    EXPECT_TRUE(db->getLatestUpdateTime.execute(latest));
    EXPECT_EQ(juce::String("2021-01-01T00:00:00.000Z"), latest);
}

// Follows one artist through the cycle: due when new, done once the image location is recorded,
// and due again when a newer update arrives.
TEST_F(Maintenance, ArtistGraphicsLifecycle) {
    run("INSERT INTO artist (creatorId, canBeEdited, created, updated, graphicsUpdated) VALUES ('local', 1, 0, 0, 0)");
    BE_Artist::Ptr artist(new BE_Artist());
    artist->creatorId = "a";
    artist->urlImageMain = "http://img/a";
    artist->updated = kDay1;
    ASSERT_TRUE(db->createOrUpdateArtist.execute(artist));

    ArtistList needing;
    ASSERT_TRUE(db->artistsNeedingGraphics.execute(needing));
    ASSERT_EQ(1, needing.size());  // the local artist never needs images
    EXPECT_EQ(juce::String("a"), needing[0]->creatorId);
    EXPECT_EQ(juce::String("http://img/a"), needing[0]->urlImageMain);

    ASSERT_TRUE(db->artistsGraphicsUpdated.execute("a", "a.png"));
    ASSERT_TRUE(db->artistsNeedingGraphics.execute(needing));
    EXPECT_EQ(0, needing.size());

    // Repeating an upsert with an unchanged stamp must not reset the graphics mark, or the image
    // would be fetched again after each synchronisation.
    ASSERT_TRUE(db->createOrUpdateArtist.execute(artist));  // same stamp again
    ASSERT_TRUE(db->artistsNeedingGraphics.execute(needing));
    EXPECT_EQ(0, needing.size());

    // A day past the present makes the update newer than the graphics mark set above, so the
    // artist is due again.
    artist->updated = juce::Time::getCurrentTime() + juce::RelativeTime::days(1);
    ASSERT_TRUE(db->createOrUpdateArtist.execute(artist));
    ASSERT_TRUE(db->artistsNeedingGraphics.execute(needing));
    EXPECT_EQ(1, needing.size());
    // Being due again does not clear the old location, so the earlier image stays usable until
    // another is recorded.
    EXPECT_EQ(juce::String("a.png"), queryText("SELECT locationImageMain FROM artist WHERE creatorId='a'"));

    // An id that matches no artist is not a failure: the request changes no row and still answers
    // true.
    EXPECT_TRUE(db->artistsGraphicsUpdated.execute("nobody", "x.png"));
}

// Rows are inserted directly with an updated stamp later than their graphicsUpdated of 1970, which
// makes each one due. The ids differ from table to table, so each request has to be given the id
// of its own table.
TEST_F(Maintenance, GraphicsLifecycleOfTheOtherTables) {
    const juce::String today = Stamp::fromTime(kDay1);
    run(("INSERT INTO product (cmsId, updated, graphicsUpdated, urlImageProductListUpdate) VALUES (1, '" + today +
         "', '1970-01-01T00:00:00.000Z', 'list')")
            .toRawUTF8());
    run(("INSERT INTO effect (cmsId, updated, graphicsUpdated, urlImageIcon) VALUES (2, '" + today +
         "', '1970-01-01T00:00:00.000Z', 'icon')")
            .toRawUTF8());
    run(("INSERT INTO productType (cmsId, updated, graphicsUpdated, urlImageSendButtonOverlay) VALUES (3, '" + today +
         "', '1970-01-01T00:00:00.000Z', 'send')")
            .toRawUTF8());
    run(("INSERT INTO selectType (cmsId, updated, graphicsUpdated, urlImage) VALUES (4, '" + today +
         "', '1970-01-01T00:00:00.000Z', 'pick')")
            .toRawUTF8());

    ProductList products;
    EffectList effects;
    ProductTypeList productTypes;
    SelectTypeList selectTypes;
    ASSERT_TRUE(db->productsNeedingGraphics.execute(products));
    ASSERT_TRUE(db->effectsNeedingGraphics.execute(effects));
    ASSERT_TRUE(db->productTypesNeedingGraphics.execute(productTypes));
    ASSERT_TRUE(db->selectTypesNeedingGraphics.execute(selectTypes));
    ASSERT_EQ(1, products.size());
    // The lists for fetching graphics carry the address, whereas the product map leaves it empty
    // and carries the location.
    EXPECT_EQ(juce::String("list"), products[0]->urlImageProductListUpdate);
    ASSERT_EQ(1, effects.size());
    EXPECT_EQ(juce::String("icon"), effects[0]->urlImageIcon);
    ASSERT_EQ(1, productTypes.size());
    EXPECT_EQ(juce::String("send"), productTypes[0]->sendButtonOverlay);
    ASSERT_EQ(1, selectTypes.size());
    EXPECT_EQ(juce::String("pick"), selectTypes[0]->urlImage);

    EXPECT_TRUE(db->productsGraphicsUpdated.execute(1, "pancake.png", "list.png"));
    // The position of each file name decides its column: the fifth, p.png, ends up in
    // locationImagePancakeEffectIconUpdate, as checked below.
    EXPECT_TRUE(db->effectsGraphicsUpdated.execute(2, {"c.png", "i.png", "b.png", "e.png", "p.png"}));
    EXPECT_TRUE(db->productTypesGraphicsUpdated.execute(3, "beam.png", "send.png"));
    EXPECT_TRUE(db->selectTypesGraphicsUpdated.execute(4, "pick.png"));
    ASSERT_TRUE(db->productsNeedingGraphics.execute(products));
    ASSERT_TRUE(db->effectsNeedingGraphics.execute(effects));
    ASSERT_TRUE(db->productTypesNeedingGraphics.execute(productTypes));
    ASSERT_TRUE(db->selectTypesNeedingGraphics.execute(selectTypes));
    // Sizes cannot be negative, so a sum of 0 means that all four lists are empty.
    EXPECT_EQ(0, products.size() + effects.size() + productTypes.size() + selectTypes.size());
    // No WHERE is needed, since each of these tables holds a single row in this test.
    EXPECT_EQ(juce::String("pancake.png"), queryText("SELECT locationImageProductPancakeListUpdate FROM product"));
    EXPECT_EQ(juce::String("p.png"), queryText("SELECT locationImagePancakeEffectIconUpdate FROM effect"));
    EXPECT_EQ(juce::String("send.png"), queryText("SELECT locationImageSendButtonOverlay FROM productType"));
    EXPECT_EQ(juce::String("pick.png"), queryText("SELECT locationImage FROM selectType"));
}

}  // namespace
