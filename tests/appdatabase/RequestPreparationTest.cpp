// Requests prepare their statements at their first use (of a request with
// several shapes, the shape used), on the connection they belong to at that moment.
#include "ContentDbFixture.h"

#include "appdatabase/request/QueryBase.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace appdatabase;

// The statements alive on the connection.
int liveStatements(sqlite3* database) {
    int count = 0;
    // Passing null asks SQLite for the first statement of the connection. A statement counts from
    // its preparation until it is finalized, even when it is reset and idle.
    for (sqlite3_stmt* each = sqlite3_next_stmt(database, nullptr); each != nullptr;
         each = sqlite3_next_stmt(database, each))
        ++count;
    return count;
}

// Both presets share product 100 and effect 5 and differ in their artist. A request for artist a
// with product 100 therefore finds one row, and product 100 alone finds two, which tells the
// request's shapes apart by their results.
class RequestPreparation : public ContentDbFixture {
protected:
    void SetUp() override {
        ContentDbFixture::SetUp();
        run("INSERT INTO artist (creatorId, name, canBeEdited) VALUES ('a', 'Ann', 1), ('b', 'Bob', 1)");
        run("INSERT INTO product (cmsId, name, canBeEdited) VALUES (100, 'Solo', 1)");
        run("INSERT INTO sonocraft (id, creatorId, productId, effectId, segment, readPermission, name, "
            "sonocraftEffectName) VALUES ('p1', 'a', 100, 5, 'Guitar', 1, 'Alpha', 'Drive'), "
            "('p2', 'b', 100, 5, 'Guitar', 1, 'Bravo', 'Drive')");
        // The lookup repeats the ids and names of the rows above, so change both together. Effect
        // 5 is given only here, without a row of its own from this method.
        cache.addArtist("a", "Ann");
        cache.addArtist("b", "Bob");
        cache.addProduct(100, "Solo");
        cache.addEffect(5, "Drive");
    }
};

TEST_F(RequestPreparation, OpeningPreparesNothingAndARequestPreparesAtItsFirstUse) {
    // Zero here also shows that the inserts of SetUp left no statement behind, so the later counts
    // start from a clean base.
    EXPECT_EQ(0, liveStatements(db->getDatabase()));

    SonocraftList list;
    ASSERT_TRUE(db->getSelectedSonocrafts.execute(list, "a", 100, kNoSelection, {}));
    ASSERT_EQ(1, list.size());
    EXPECT_EQ(juce::String("p1"), list[0]->id);
    // Of the request's several shapes only the one used, and nothing else.
    ASSERT_GT(db->getSelectedSonocrafts.getSqlVariants().size(), 2u);
    // Exactly one also means that the statement outlives execute() and is kept for the next use.
    EXPECT_EQ(1, liveStatements(db->getDatabase()));

    // An empty artist id selects another shape. Its statement joins the kept one, so the count
    // goes from 1 to 2, and the request by id then makes it 3.
    ASSERT_TRUE(db->getSelectedSonocrafts.execute(list, {}, 100, kNoSelection, {}));
    EXPECT_EQ(2, list.size());
    EXPECT_EQ(2, liveStatements(db->getDatabase()));
    const auto preset = db->getSonocraftById.execute("p2");
    ASSERT_NE(nullptr, preset);
    EXPECT_EQ(juce::String("Bravo"), preset->name);
    EXPECT_EQ(3, liveStatements(db->getDatabase()));
}

TEST_F(RequestPreparation, RequestsAnswerOnEachConnectionThatReplacesTheLast) {
    ArtistList artists;
    ASSERT_TRUE(db->getArtists.execute(artists));
    ASSERT_EQ(2, artists.size());

    // The handle is fetched again through getDatabase() after this call, because a pointer taken
    // earlier would belong to the replaced connection.
    ASSERT_TRUE(db->ensureEncrypted());
    // Renewed for the new connection, prepared there at the next use.
    EXPECT_EQ(0, liveStatements(db->getDatabase()));
    // Emptied first so that the 2 below can come only from this connection's answer.
    artists.clear();
    ASSERT_TRUE(db->getArtists.execute(artists));
    EXPECT_EQ(2, artists.size());

    ASSERT_TRUE(db->ensureDecrypted());
    // A write followed by a read on the third connection: the new name shows that both kinds of
    // request work after two replacements.
    EXPECT_TRUE(db->updateSonocraftName.execute("p1", "Renamed"));
    const auto renamed = db->getSonocraftById.execute("p1");
    ASSERT_NE(nullptr, renamed);
    EXPECT_EQ(juce::String("Renamed"), renamed->name);
    artists.clear();
    EXPECT_TRUE(db->getArtists.execute(artists));
    EXPECT_EQ(2, artists.size());
    EXPECT_EQ(juce::StringArray(), db->getUnpreparedRequests());
}

// A file that opens (its version table reads) but holds none of the other tables.
class RequestsOnAForeignSchema : public ::testing::Test {
protected:
    void SetUp() override {
        sqlite3* file = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(files.path().toRawUTF8(), &file));
        const int created =
            sqlite3_exec(file, "CREATE TABLE databaseInfo (version INTEGER)", nullptr, nullptr, nullptr);
        // Closed before the result is asserted, since a failing ASSERT returns from SetUp and
        // would leak the handle.
        sqlite3_close(file);
        ASSERT_EQ(SQLITE_OK, created);
        db = std::make_unique<DBal>(files.path(), ContentDatabaseKey::deriveDefault());
        // Without an open database the requests could fail for that reason alone, and the tests
        // would pass without touching the schema.
        ASSERT_TRUE(db->isOpened());
    }

    // Members are destroyed in reverse order, so db goes before the lookup and the files declared
    // ahead of it.
    contentdb::ContentDbFiles files;
    contentdb::FakeContentLookup cache;
    std::unique_ptr<DBal> db;
};

TEST_F(RequestsOnAForeignSchema, EachRequestAnswersFalseAndLeavesNoStatement) {
    struct Case {
        // Must equal the name that getUnpreparedRequests() reports, because the end of the test
        // searches that list for it.
        const char* request;
        // Returns true when the request reports failure: a false from execute(), or a null pointer
        // from the request by id.
        std::function<bool(DBal&)> answersFalse;
    };
    const std::vector<Case> cases{
        {"GetArtists",
         [](DBal& d) {
             ArtistList list;
             return !d.getArtists.execute(list);
         }},
        {"GetSelectedSonocrafts",
         [](DBal& d) {
             SonocraftList list;
             return !d.getSelectedSonocrafts.execute(list, "a", 100, kNoSelection, {});
         }},
        {"GetSonocraftPageGroupedByArtist",
         [](DBal& d) {
             SonocraftGroups groups;
             SonocraftPagePosition position;
             return !d.getSonocraftPageGroupedByArtist.execute(groups, 100, kNoSelection, {}, position);
         }},
        {"GetSonocraftById", [](DBal& d) { return d.getSonocraftById.execute("p1") == nullptr; }},
        {"UpdateSonocraftName", [](DBal& d) { return !d.updateSonocraftName.execute("p1", "x"); }},
        {"CreateUserSonocraft",
         [](DBal& d) {
             return !d.createUserSonocraft.execute("u1", "local", 5, 100, 1, "Drive", "Mine", "",
                                                   juce::MemoryBlock("abc", 3));
         }},
        {"CreateOrUpdateProduct",
         [](DBal& d) {
             BE_Product::Ptr product(new BE_Product());
             product->cmsId = 100;
             return !d.createOrUpdateProduct.execute(product);
         }},
        {"CreateOrUpdateProductType",
         [](DBal& d) { return !d.createOrUpdateProductType.execute(BE_ProductType::Ptr(new BE_ProductType())); }},
        {"CreateOrUpdateSelectType",
         [](DBal& d) { return !d.createOrUpdateSelectType.execute(BE_SelectType::Ptr(new BE_SelectType())); }},
    };
    for (const auto& c : cases) {
        // Twice: the second use meets the kept failure, not a null statement.
        EXPECT_TRUE(c.answersFalse(*db)) << c.request;
        EXPECT_TRUE(c.answersFalse(*db)) << c.request;
        EXPECT_EQ(0, liveStatements(db->getDatabase())) << c.request;
    }

    const juce::StringArray unprepared = db->getUnpreparedRequests();
    for (const auto& c : cases)
        EXPECT_TRUE(unprepared.contains(c.request)) << c.request;
    // Its table is the one that SetUp creates, which shows that the list names failing requests
    // and not simply all of them.
    EXPECT_FALSE(unprepared.contains("GetDatabaseVersion"));
}

// Of its two statement texts only the first prepares.
class HalfPreparingRequest : public request::QueryBase {
public:
    // Text 0 reads no table, so it prepares on any schema and yields one row. Text 1 names a table
    // that does not exist, so its preparation fails.
    explicit HalfPreparingRequest(sqlite3* database)
        : QueryBase(database, std::vector<std::string>{"SELECT ?1", "SELECT ?1 FROM noSuchTable"}) {}

    // The rows of text `variant`; false when it cannot run.
    bool execute(size_t variant, int& rows) {
        // The shape is chosen before binding, so that the value goes to the statement that then
        // runs. A failed bind skips the rows and leaves the count at 0.
        useVariant(variant);
        rows = 0;
        return bindInt(1, 1) && forEachRow([&rows] { ++rows; });
    }
};

// A text that does not prepare fails the shape that uses it, every time, and
// the check of the schema; the other shapes answer.
TEST_F(RequestsOnAForeignSchema, ATextThatDoesNotPrepareFailsOnlyItsShape) {
    // Being local to the test, the request is destroyed before the fixture's db, whose connection
    // it borrows.
    HalfPreparingRequest half(db->getDatabase());
    int rows = -1;
    EXPECT_FALSE(half.execute(1, rows));
    EXPECT_FALSE(half.execute(1, rows));
    EXPECT_EQ(0, liveStatements(db->getDatabase()));
    // The working shape runs after two failures of the other, so a kept failure must belong to its
    // text and not to the whole request.
    EXPECT_TRUE(half.execute(0, rows));
    EXPECT_EQ(rows, 1);
    // One text that cannot prepare is enough for false, although text 0 has just run. The last
    // call then shows that this success did not clear the failure of text 1.
    EXPECT_FALSE(half.ensurePrepared());
    EXPECT_FALSE(half.execute(1, rows));
}

}  // namespace
