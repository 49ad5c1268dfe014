// The artists' counts per segment follow every write of the presets, and the
// artist list read from them names the artists the presets themselves name.
#include "ContentDbFixture.h"
#include "appdatabase/SegmentCounts.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using appdatabase::SonocraftFilter;

// Sets the segment and the two flags that the counts tell apart, and leaves the filter's other
// fields at their defaults.
SonocraftFilter filterOf(const juce::String& segment, bool favorites, bool featured) {
    SonocraftFilter filter;
    filter.segment = segment;
    filter.favoritesOnly = favorites;
    filter.featuredOnly = featured;
    return filter;
}

const SonocraftFilter kFilters[] = {
    filterOf("", false, false),      filterOf("Guitar", false, false), filterOf("Bass", false, false),
    filterOf("", true, false),       filterOf("", false, true),        filterOf("", true, true),
    filterOf("guitar", true, false), filterOf("Bass", false, true),
};

// Compares two routes to the same answer. The SQL in recounted, artistsFromPresets and
// productsFromPresets works from the sonocraft rows, while storedCounts and the requests give what
// the library keeps and returns. A write that misses the count tables therefore shows up as a
// difference in expectCountsAndListsFollowThePresets.
class SegmentCountsTest : public ContentDbFixture {
protected:
    void SetUp() override {
        ContentDbFixture::SetUp();
        run("INSERT INTO artist (creatorId, name, canBeEdited) VALUES ('a', 'Ann', 1), ('b', 'Bo', 1), "
            "('c', 'Cy', 1), ('d', 'Di', 1), ('local', 'Me', 1)");
        run("INSERT INTO product (cmsId, name, canBeEdited) VALUES (1, 'One', 1), (2, 'Two', 1), (3, 'Three', 1)");
        run("INSERT INTO effect (cmsId, name, canBeEdited) VALUES (5, 'Drive', 1)");
    }

    // The counts by key columns as they stand, one text per row; a segment's
    // spellings are one segment, shown in lower case.
    std::vector<std::string> storedCounts(const std::string& table = "artistSegmentCounts",
                                          const std::string& keys = "creatorId") {
        // Stored rows that differ just in the spelling of a segment are not merged here: they
        // would give two lines and fail against recounted, which groups them into one. Sorting by
        // the keys and the folded segment lets the vectors be compared element by element.
        return rows("SELECT " + keys + ", lower(segment) AS s, presets, favorites, featured, favoriteFeatured FROM " +
                    table + " ORDER BY " + keys + ", s");
    }

    // The same counts taken from the presets now: those with a creator (and
    // for the products, with a product).
    std::vector<std::string> recounted(const std::string& keys) {
        // A NULL segment is counted under the empty one. total gives 0 where sum would give NULL
        // for a group whose flags are NULL; its floating-point result is printed by rows as an
        // integer, so 2.0 matches a stored 2. A preset without a product is left out of the counts
        // by creator too.
        return rows("SELECT " + keys +
                    ", lower(coalesce(segment, '')) AS s, count(*), total(isFavorite=1), total(isFeatured=1), "
                    "total(isFavorite=1 AND isFeatured=1) FROM sonocraft WHERE productId IS NOT NULL AND creatorId "
                    "IS NOT NULL GROUP BY " +
                    keys + ", s ORDER BY " + keys + ", s");
    }

    // The artists that have a preset passing the filter, asked of the presets.
    juce::StringArray artistsFromPresets(const SonocraftFilter& filter) {
        // The joins demand a product row and an effect row, which the counts do not. A 1 in ?2
        // switches the segment test off, a 0 in ?3 or ?4 the flag test. Artists who share a name
        // give one line, with the greatest of their ids.
        return fromPresets(
            "SELECT max(a.creatorId) FROM artist AS a WHERE a.creatorId != 'local' AND EXISTS (SELECT "
            "1 FROM sonocraft AS t JOIN product AS p ON p.cmsId = t.productId JOIN effect AS e ON "
            "e.cmsId = t.effectId WHERE t.creatorId = a.creatorId AND (t.segment=?1 OR ?2=1) AND "
            "(t.isFavorite=1 OR ?3=0) AND (t.isFeatured=1 OR ?4=0)) GROUP BY a.name ORDER BY a.name",
            filter);
    }

    // The same for the products (of one creator when given).
    juce::StringArray productsFromPresets(const SonocraftFilter& filter, const juce::String& creator = {}) {
        // An empty ?5 admits the presets of any creator with an artist row. Unlike the artist
        // list, this one counts the user's own presets, so p7 of local is enough to list product
        // 1.
        return fromPresets(
            "SELECT p.cmsId FROM product AS p WHERE EXISTS (SELECT 1 FROM sonocraft AS t JOIN artist "
            "AS a ON a.creatorId = t.creatorId JOIN effect AS e ON e.cmsId = t.effectId WHERE "
            "t.productId = p.cmsId AND (t.segment=?1 OR ?2=1) AND (t.isFavorite=1 OR ?3=0) AND "
            "(t.isFeatured=1 OR ?4=0) AND (t.creatorId=?5 OR ?5='')) GROUP BY p.name ORDER BY p.name",
            filter, creator);
    }

    // Column 0 of the rows of the statement, the filter bound to ?1 to ?4 and the creator to ?5.
    juce::StringArray fromPresets(const char* sql, const SonocraftFilter& filter, const juce::String& creator = {}) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db->getDatabase(), sql, -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, filter.segment.toRawUTF8(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(statement, 2, filter.ignoresSegment() ? 1 : 0);
        sqlite3_bind_int(statement, 3, filter.favoritesOnly ? 1 : 0);
        sqlite3_bind_int(statement, 4, filter.featuredOnly ? 1 : 0);
        // The artist statement has no ?5; there the call just returns an error code, which is
        // ignored, and the other bindings stand.
        sqlite3_bind_text(statement, 5, creator.toRawUTF8(), -1, SQLITE_TRANSIENT);
        juce::StringArray ids;
        while (sqlite3_step(statement) == SQLITE_ROW)
            ids.add(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return ids;
    }

    // Checks the three count tables first and then, for each filter, the lists the requests
    // return. An ASSERT that fails leaves just this function: the remaining filters are skipped,
    // but the calling test goes on.
    void expectCountsAndListsFollowThePresets() {
        EXPECT_EQ(recounted("creatorId"), storedCounts());
        EXPECT_EQ(recounted("productId"), storedCounts("productSegmentCounts", "productId"));
        EXPECT_EQ(recounted("creatorId, productId"),
                  storedCounts("creatorProductSegmentCounts", "creatorId, productId"));
        for (const auto& filter : kFilters) {
            SCOPED_TRACE(filter.segment + (filter.favoritesOnly ? " favourites" : "") +
                         (filter.featuredOnly ? " featured" : ""));
            juce::StringArray artists;
            ASSERT_TRUE(
                db->getSelectedArtists.execute(artists, appdatabase::kNoSelection, appdatabase::kNoSelection, filter));
            EXPECT_EQ(artistsFromPresets(filter), artists);
            juce::Array<int> products;
            ASSERT_TRUE(db->getSelectedProducts.execute(products, {}, appdatabase::kNoSelection, filter));
            juce::StringArray productIds;
            for (const int id : products)
                productIds.add(juce::String(id));
            EXPECT_EQ(productsFromPresets(filter), productIds);
            for (const char* creator : {"a", "c", "local"}) {
                ASSERT_TRUE(db->getSelectedProducts.execute(products, creator, appdatabase::kNoSelection, filter));
                productIds.clear();
                for (const int id : products)
                    productIds.add(juce::String(id));
                EXPECT_EQ(productsFromPresets(filter, creator), productIds) << creator;
            }
        }
    }

    // Quoting the texts keeps an empty one apart from NULL, and a failed comparison shows whole
    // rows, such as 'a'|'guitar'|2|1|2|1. If the statement cannot be prepared, stepping the null
    // statement gives no row and the result is empty.
    std::vector<std::string> rows(const std::string& sql) {
        std::vector<std::string> result;
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(db->getDatabase(), sql.c_str(), -1, &statement, nullptr)) << sql;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                row += column > 0 ? "|" : "";
                if (sqlite3_column_type(statement, column) == SQLITE_NULL)
                    row += "null";
                else if (sqlite3_column_type(statement, column) == SQLITE_TEXT)
                    row +=
                        "'" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column))) + "'";
                else
                    row += std::to_string(sqlite3_column_int64(statement, column));
            }
            result.push_back(row);
        }
        sqlite3_finalize(statement);
        return result;
    }
};

appdatabase::BE_Sonocraft::Ptr contentPreset(const juce::String& id, const juce::String& creator,
                                             const juce::String& segment, bool featured) {
    appdatabase::BE_Sonocraft::Ptr preset(new appdatabase::BE_Sonocraft());
    preset->id = id;
    preset->creatorId = creator;
    preset->productId = 1;
    preset->effectId = 5;
    preset->segment = segment;
    preset->isFeatured = featured;
    return preset;
}

// The steps run in order on one database, each on the rows the earlier ones left, so moving or
// dropping a step changes what the later ones test. Comparing after each write shows which step
// first went wrong.
TEST_F(SegmentCountsTest, EveryWriteOfThePresetsKeepsTheCountsAndTheListsCurrent) {
    struct Step {
        const char* what;
        std::function<void()> write;
    };
    const Step steps[] = {
        {"nothing stored", [] {}},
        {"stored presets of every segment form",
         [this] {
             // Two spellings of one segment, a NULL and an empty segment, and a missing creator.
             // p1 and p2 make one row for a in guitar: 2 presets, 1 favourite, 2 featured, 1 both.
             // p5 has no creator and is counted nowhere until a later step gives it one.
             run("INSERT INTO sonocraft (id, creatorId, productId, effectId, segment, isFavorite, isFeatured) VALUES "
                 "('p1', 'a', 1, 5, 'Guitar', 0, 1), ('p2', 'a', 2, 5, 'guitar', 1, 1), ('p3', 'b', 3, 5, 'Bass', 0, "
                 "0), ('p4', 'c', 1, 5, NULL, 0, 0), ('p5', NULL, 1, 5, 'Guitar', 1, 1), ('p6', 'd', 2, 5, '', 1, "
                 "0), ('p7', 'local', 1, 5, 'Guitar', 0, 0)");
         }},
        {"a favourite set and one cleared",
         [this] {
             // Setting p3 takes the favourites of b in bass from 0 to 1; clearing p2 lowers two
             // columns for a in guitar, favourites and favourite featured, from 1 to 0.
             EXPECT_TRUE(db->updateSonocraftFavorite.execute("p3", true));
             EXPECT_TRUE(db->updateSonocraftFavorite.execute("p2", false));
         }},
        {"a content preset taken over anew: another creator, segment and featured flag",
         [this] { EXPECT_TRUE(db->createOrUpdateSonocraft.execute(contentPreset("p1", "b", "Bass", false))); }},
        {"a new content preset",
         [this] { EXPECT_TRUE(db->createOrUpdateSonocraft.execute(contentPreset("p8", "c", "Guitar", true))); }},
        {"a segment set to NULL and a creator to NULL",
         [this] {
             // p8 leaves guitar and joins p4 under the empty segment of c, so the counts of two
             // rows change. p3 drops out of the counts with its creator, which leaves b with p1
             // alone.
             run("UPDATE sonocraft SET segment=NULL WHERE id='p8'; UPDATE sonocraft SET creatorId=NULL WHERE "
                 "id='p3'");
         }},
        {"a preset moved to another product", [this] { run("UPDATE sonocraft SET productId=3 WHERE id='p2'"); }},
        {"a creator given to a preset without one",
         [this] { run("UPDATE sonocraft SET creatorId='d' WHERE id='p5'"); }},
        {"a name changed (no count changes)", [this] { EXPECT_TRUE(db->updateSonocraftName.execute("p4", "New")); }},
        {"one preset deleted", [this] { EXPECT_TRUE(db->deleteSonocraft.execute("p6")); }},
        {"every preset of a creator deleted", [this] { EXPECT_TRUE(db->deleteAUsersSonocrafts.execute("a")); }},
        {"every preset deleted", [this] { run("DELETE FROM sonocraft"); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.write();
        expectCountsAndListsFollowThePresets();
    }
    // A row whose count reaches zero must be removed, not kept at zero: a group without presets
    // has no line in recounted either.
    EXPECT_TRUE(storedCounts().empty());
}

// The counts know nothing of the product and effect rows: an artist whose
// only preset names a product the library lacks is listed (and shows no
// presets when opened).
TEST_F(SegmentCountsTest, AnArtistWhosePresetsNameAnUnknownProductIsListed) {
    run("INSERT INTO sonocraft (id, creatorId, productId, effectId, segment) VALUES ('p1', 'a', 77, 5, 'Guitar'), "
        "('p2', 'b', 1, 5, 'Guitar')");
    juce::StringArray artists;
    ASSERT_TRUE(db->getSelectedArtists.execute(artists, appdatabase::kNoSelection, appdatabase::kNoSelection, {}));
    EXPECT_EQ(juce::StringArray({"a", "b"}), artists);
    // The presets' own query joins product and so finds b alone. The shared check cannot be used
    // in this test, as its artist comparison would fail.
    EXPECT_EQ(juce::StringArray({"b"}), artistsFromPresets({}));
}

// A file of an earlier version has presets but no counts: its first open
// counts them, and a write afterwards keeps them current.
TEST_F(SegmentCountsTest, AnOlderFileGainsTheCountsOfItsPresetsAtItsFirstOpen) {
    run("INSERT INTO sonocraft (id, creatorId, productId, effectId, segment, isFavorite, isFeatured) VALUES "
        "('p1', 'a', 1, 5, 'Guitar', 1, 1), ('p2', 'a', 1, 5, 'GUITAR', 0, 1), ('p3', 'b', 2, 5, 'Bass', 0, 0), "
        "('p4', 'c', 2, 5, NULL, 1, 0)");
    // The triggers go with the tables: one left on the presets would write to a table that is
    // gone, and the insert of p5 below would fail.
    for (const std::string table : {"artistSegmentCounts", "productSegmentCounts", "creatorProductSegmentCounts"})
        run(("DROP TRIGGER " + table + "Insert; DROP TRIGGER " + table + "Delete; DROP TRIGGER " + table +
             "Update; DROP TABLE " + table)
                .c_str());
    // Stored while neither the tables nor the triggers exist, so p5 can be counted only by the
    // next opening.
    run("INSERT INTO sonocraft (id, creatorId, productId, effectId, segment) VALUES ('p5', 'd', 1, 5, 'Bass')");
    // Closes the database before the file is opened again; assigning the new object directly would
    // open it while the old one still held it.
    db.reset();

    db = std::make_unique<appdatabase::DBal>(files.path(), appdatabase::ContentDatabaseKey::deriveDefault());
    ASSERT_TRUE(db->isOpened());
    EXPECT_TRUE(db->getUnpreparedRequests().isEmpty());
    // For a, p1 and p2 give 2 presets, 1 favourite (p1), 2 featured and 1 both; for c, the NULL
    // segment appears as the empty one.
    EXPECT_EQ(std::vector<std::string>(
                  {"'a'|'guitar'|2|1|2|1", "'b'|'bass'|1|0|0|0", "'c'|''|1|1|0|0", "'d'|'bass'|1|0|0|0"}),
              storedCounts());
    EXPECT_EQ(std::vector<std::string>({"1|'bass'|1|0|0|0", "1|'guitar'|2|1|2|1", "2|''|1|1|0|0", "2|'bass'|1|0|0|0"}),
              storedCounts("productSegmentCounts", "productId"));
    expectCountsAndListsFollowThePresets();
    // Shows that the triggers came back with the tables: the row of a in guitar has to fall from
    // 2|1|2|1 to 1|0|1|0.
    EXPECT_TRUE(db->deleteSonocraft.execute("p1"));
    expectCountsAndListsFollowThePresets();
    // Opening again finds the table and leaves it as it is.
    const auto before = storedCounts();
    const auto productsBefore = storedCounts("productSegmentCounts", "productId");
    EXPECT_TRUE(appdatabase::SegmentCounts::ensure(db->getDatabase()));
    EXPECT_EQ(before, storedCounts());
    EXPECT_EQ(productsBefore, storedCounts("productSegmentCounts", "productId"));
}

// Each part of the counts an older file may lack while it has the others.
TEST_F(SegmentCountsTest, AFileLackingOnePartOfTheCountsGainsItAtItsNextOpen) {
    const auto dropTable = [](const std::string& table) {
        return "DROP TRIGGER " + table + "Insert; DROP TRIGGER " + table + "Delete; DROP TRIGGER " + table +
               "Update; DROP TABLE " + table;
    };
    const struct {
        std::string dropped;
        const char* type;
        const char* name;
    } cases[] = {
        {"DROP INDEX creatorProductSegmentCountsByProduct", "index", "creatorProductSegmentCountsByProduct"},
        {dropTable("artistSegmentCounts"), "table", "artistSegmentCounts"},
        {dropTable("productSegmentCounts"), "table", "productSegmentCounts"},
    };
    // The cases share one file. Each starts from a full set because the opening at the end of the
    // previous one has put the missing part back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto present = [this, &c] {
            return queryInt(("SELECT count(*) FROM sqlite_master WHERE type='" + std::string(c.type) + "' AND name='" +
                             c.name + "'")
                                .c_str());
        };
        run(c.dropped.c_str());
        ASSERT_EQ(present(), 0);
        db.reset();

        db = std::make_unique<appdatabase::DBal>(files.path(), appdatabase::ContentDatabaseKey::deriveDefault());
        ASSERT_TRUE(db->isOpened());
        EXPECT_EQ(present(), 1);
    }
}

}  // namespace
