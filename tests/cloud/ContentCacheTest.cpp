/*
 * Runs the content cache's imports, lookups and removals against an SQLite database that the
 * fixture sets up. The helpers build XML packages as text, a test hands them to the cache parsed
 * or as raw bytes, and the outcome is read back with plain SQL, so what is checked is the stored
 * rows and not the cache's own view of them. A fake validator decides which presets are accepted
 * and records the calls made to it. Lookups read what was last loaded into memory, so tests reload
 * after writing and before asking for an object.
 */
#include "appdatabase/DBal.h"
#include "appdatabase/ProductEffectIdsMap.h"
#include "cloud/content/ContentCache.h"
#include "cloud/content/ContentXml.h"
#include "cloud/content/SonocraftImportSummary.h"
#include "contentdb/ContentDbFiles.h"
#include "storage/StorageFakes.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>

namespace {

using cloud::ContentCache;

constexpr int kSingleEffectProduct = 3762;  // pedal 115, "Marlin V4", effect type "Marlin V4 Delay"
constexpr int kMultiEffectProduct = 45368;  // pedal 52, "Palisade"
constexpr int kUnknownProduct = 99999;
// A SysEx preset frame holding a few bytes of preset data.
const char* const kSysex = "8H0AAAAAAQF/AAAA9w==";

// A failed parse is recorded as a test failure but the null pointer is still returned. The callers
// dereference the result at once, so the text passed in has to be well formed.
std::unique_ptr<juce::XmlElement> parse(const juce::String& text) {
    auto root = cloud::ContentXml::parse(text);
    EXPECT_NE(root, nullptr) << text;
    return root;
}

// The root declares the prefix "a" that the records use, so their element names are bound to a
// namespace. Records become direct children of the root, and the import walks them in this order.
juce::String package(const juce::String& records) {
    return "<Result xmlns:a=\"urn:x\">" + records + "</Result>";
}

// Arguments go into the XML unescaped, so they must not contain markup characters. The record
// carries a product id but no model id; the import has to find the model through the product. Pass
// an empty sysex to get a record without preset data.
juce::String sonocraftRecord(const juce::String& id, int productId, const juce::String& effectName,
                             const juce::String& updated = "2024-03-01T10:00:00Z", const juce::String& sysex = kSysex) {
    return "<a:CmsSonocraftFull><a:Id>" + id + "</a:Id><a:Name>Preset " + id + "</a:Name><a:Updated>" + updated +
           "</a:Updated><a:ArtistId>artist-1</a:ArtistId><a:ProductId>" + juce::String(productId) +
           "</a:ProductId><a:EffectId>2447</a:EffectId><a:SonocraftEffectName>" + effectName +
           "</a:SonocraftEffectName><a:Segment>Guitar</a:Segment><a:SysexData>" + sysex +
           "</a:SysexData></a:CmsSonocraftFull>";
}

// The effects argument is a raw XML fragment, so a test can leave the element out, leave it empty
// or fill it. Product type 1 and select type 2 are fixed, and the link test inserts rows with just
// those ids.
juce::String productRecord(int id, const juce::String& updated, const juce::String& effects) {
    return "<a:CmsProductFull><a:Id>" + juce::String(id) + "</a:Id><a:Name>P" + juce::String(id) +
           "</a:Name><a:Updated>" + updated +
           "</a:Updated><a:ProductType>1</a:ProductType>"
           "<a:SonocraftSelectType>2</a:SonocraftSelectType><a:CanBeEdited>true</a:CanBeEdited>" +
           effects + "</a:CmsProductFull>";
}

// Keeps every progress call for later checks. The override does not call the base class, while
// stepsTotal and resultInfo, which the tests also read, come from the base.
class RecordingProgress : public device::ProgressReceiver {
public:
    explicit RecordingProgress(int32_t steps) : ProgressReceiver(steps) {}
    void setProgress(float newProgress, juce::String text) override {
        fractions.push_back(newProgress);
        texts.add(text);
    }
    std::vector<float> fractions;
    juce::StringArray texts;
};

class ContentCacheTest : public ::testing::Test {
protected:
    // The schema has to exist before the database is opened on the same path, and the cache gets
    // its database last. A failed ASSERT here ends the set-up, and the test body is then not run.
    void SetUp() override {
        ASSERT_TRUE(files.createSchema({}));
        db = std::make_unique<appdatabase::DBal>(files.path(), "");
        ASSERT_TRUE(db->isOpened());
        ContentCache::Validation validation;
        validation.shared = &validator;
        // This runs once for each validator the cache asks for, not during set-up. It copies
        // rejectedUserPresets at that moment, so a test can fill the list after SetUp and still
        // have it take effect.
        validation.makeValidator = [this]() -> std::unique_ptr<appdatabase::PresetValidatorIf> {
            ++validatorsMade;
            auto local = std::make_unique<storage::FakeValidator>();
            local->rejectedIds = rejectedUserPresets;
            return local;
        };
        cache = std::make_unique<ContentCache>(validation);
        cache->setDatabase(db.get());
    }

    juce::String queryText(const juce::String& sql) { return contentdb::queryText(db->getDatabase(), sql); }
    // The default condition "1" is true for every row, so a call without a condition counts the
    // whole table.
    int count(const juce::String& table, const juce::String& where = "1") {
        return queryText("SELECT COUNT(*) FROM " + table + " WHERE " + where).getIntValue();
    }
    // Writes the row straight into the table with isUser set to 1, bypassing the import and its
    // validation. The model is fixed at 115, which matches kSingleEffectProduct. A failed ASSERT
    // leaves only this helper, not the calling test.
    void addUserPreset(const juce::String& id, int productId, const juce::String& effectName) {
        ASSERT_TRUE(
            db->exec(("INSERT INTO sonocraft (id, creatorId, effectId, modelId, productId, sonocraftEffectName, "
                      "name, isUser, created, updated) VALUES ('" +
                      id + "', 'local', 2447, 115, " + juce::String(productId) + ", '" + effectName + "', 'Mine " + id +
                      "', 1, '2024-01-01T00:00:00.000Z', '2024-01-01T00:00:00.000Z')")
                         .toRawUTF8()));
    }

    // Members are destroyed in reverse order, so the cache goes first, while the database and
    // validator it holds raw pointers to still exist. Keep the cache declared after both.
    contentdb::ContentDbFiles files;
    std::unique_ptr<appdatabase::DBal> db;
    storage::FakeValidator validator;
    juce::StringArray rejectedUserPresets;
    int validatorsMade = 0;
    std::unique_ptr<ContentCache> cache;
};

// The four products cover a filled effect list, no list element, an empty list and a list whose
// single entry has no number. Only the first may produce rows; an empty entry must not turn into
// effect 0.
TEST_F(ContentCacheTest, ProductEffectsBecomeExactlyTheJoinRows) {
    auto root =
        parse(package(productRecord(501, "2024-01-01T00:00:00Z",
                                    "<a:Effects><a:int>12</a:int><a:int>13</a:int><a:int>7</a:int></a:Effects>") +
                      productRecord(502, "2024-01-01T00:00:00Z", "") +
                      productRecord(503, "2024-01-01T00:00:00Z", "<a:Effects></a:Effects>") +
                      productRecord(504, "2024-01-01T00:00:00Z", "<a:Effects><a:int/> </a:Effects>")));
    EXPECT_TRUE(cache->updateDBProduct(*root, false));

    // The map is global and outlives the fixture, so other tests in the process share it. The ids
    // 501 to 504 are used by this test alone. The order 12, 13, 7 shows that effects keep document
    // order and are not sorted.
    EXPECT_EQ(appdatabase::ProductEffectIdsMap::global().get(501), (std::vector<int>{12, 13, 7}));
    EXPECT_TRUE(appdatabase::ProductEffectIdsMap::global().get(502).empty());
    EXPECT_TRUE(appdatabase::ProductEffectIdsMap::global().get(503).empty());
    EXPECT_TRUE(appdatabase::ProductEffectIdsMap::global().get(504).empty());
    EXPECT_EQ(count("joinProductEffect", "productId=501"), 3);
    EXPECT_EQ(queryText("SELECT group_concat(effectId) FROM joinProductEffect WHERE productId=501"), "12,13,7");
    EXPECT_EQ(count("joinProductEffect", "productId<>501"), 0);
}

TEST_F(ContentCacheTest, AForeignThirdRecordEndsTheReaderAfterTwo) {
    auto root =
        parse(package(productRecord(1, "2024-01-01T00:00:00Z", "") + productRecord(2, "2024-01-01T00:00:00Z", "") +
                      "<a:Stranger/>" + productRecord(3, "2024-01-01T00:00:00Z", "")));
    // The false result reports the stranger, yet the two products before it stay stored. Product 3
    // is well formed but comes after it and is not read.
    EXPECT_FALSE(cache->updateDBProduct(*root, false));
    EXPECT_EQ(count("product"), 2);

    // The stranger here differs from a real record only in upper and lower case, so this also pins
    // that element names are compared case-sensitively.
    auto sonocrafts =
        parse(package(sonocraftRecord("s1", kSingleEffectProduct, "Marlin V4 Delay") +
                      sonocraftRecord("s2", kSingleEffectProduct, "Marlin V4 Delay") + "<a:cmssonocraftfull/>" +
                      sonocraftRecord("s3", kSingleEffectProduct, "Marlin V4 Delay")));
    RecordingProgress progress(2);
    EXPECT_FALSE(cache->updateDBSonocraft(*sonocrafts, false, &progress));
    EXPECT_EQ(count("sonocraft"), 2);
    EXPECT_TRUE(progress.resultInfo.isEmpty());  // no summary
}

// A package read while its records are stored stores what a parsed one does;
// a stranger ends the store after the records before it, and a text cut
// short is told unreadable, for the caller to take the import back.
TEST_F(ContentCacheTest, APackageReadWhileStoredStoresWhatAParsedOneDoes) {
    const auto record = [](const juce::String& id, int productId = kSingleEffectProduct) {
        return sonocraftRecord(id, productId, "Marlin V4 Delay");
    };
    // The byte count leaves out the terminating null, so the block ends exactly with the closing
    // root tag.
    const auto bytes = [](const juce::String& text) {
        return juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8());
    };
    bool readable = false;
    // The record of an unknown product is skipped without making the import fail: two rows are
    // stored and the result is still true.
    EXPECT_TRUE(cache->updateDBSonocraft(bytes(package(record("s1") + record("s2") + record("s3", kUnknownProduct))),
                                         false, readable));
    EXPECT_TRUE(readable);
    EXPECT_EQ(count("sonocraft"), 2);

    // The result and the readable flag answer different questions. A stranger makes the result
    // false, but the text itself was sound XML up to there, so readable stays true.
    EXPECT_FALSE(
        cache->updateDBSonocraft(bytes(package(record("s4") + "<a:Stranger/>" + record("s5"))), true, readable));
    EXPECT_TRUE(readable);
    EXPECT_EQ(count("sonocraft", "id IN ('s4', 's5')"), 1);

    // Dropping 20 characters removes the 9 of the closing root tag and 11 of the 21 in the closing
    // tag of s7, so the text ends inside that tag. Only the flag is checked here; how many rows
    // remain is left open, since the caller is to undo the import.
    cache->updateDBSonocraft(bytes(package(record("s6") + record("s7")).dropLastCharacters(20)), true, readable);
    EXPECT_FALSE(readable);
}

// The records' presets pass from the checking thread to the storing one in
// batches: packages that end, or meet a stranger, on either side of a batch's
// end, and ones longer than every batch the checks may keep waiting, store
// each known record before the stranger and none after it, read whole or
// while stored. Every seventh record is of an unknown product and not stored.
TEST_F(ContentCacheTest, EveryRecordBeforeAStrangerIsStoredWhereverTheBatchesEnd) {
    struct Case {
        int records;
        int strangerAt;  // -1: none
    };
    // The counts lie around multiples of 64: 63, 64, 65, 128 and 449, which is 7 * 64 + 1. A
    // stranger at 0 comes before every record, so nothing may be stored; at 447 it leaves two
    // records unread behind it.
    const Case cases[] = {{0, -1}, {1, -1},  {63, -1}, {64, -1}, {65, -1}, {128, -1}, {449, -1},
                          {70, 0}, {70, 63}, {70, 64}, {70, 65}, {449, 1}, {449, 447}};
    // Unknown are the indexes 3, 10, 17 and so on. In these cases the last record before the end
    // or the stranger is a known one, so the check for that record below is skipped only when no
    // record comes before.
    const auto isKnown = [](int i) { return i % 7 != 3; };
    const auto bytes = [](const juce::String& text) {
        return juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8());
    };
    int run = 0;
    for (const auto& c : cases) {
        for (const bool streamed : {false, true}) {
            // All runs share one database, so each needs ids of its own. The dash keeps the
            // pattern for run 1, "r1-%", from also matching ids of run 10, such as "r10-0".
            const juce::String prefix = "r" + juce::String(++run) + "-";
            juce::String records;
            int expected = 0;
            for (int i = 0; i < c.records; ++i) {
                if (i == c.strangerAt)
                    records << "<a:Stranger/>";
                records << sonocraftRecord(prefix + juce::String(i),
                                           isKnown(i) ? kSingleEffectProduct : kUnknownProduct, "Marlin V4 Delay");
                // For 70 records with the stranger at 64, indexes 0 to 63 count. Nine of them are
                // unknown (3 to 59 in steps of 7), so 55 rows are expected.
                if ((c.strangerAt < 0 || i < c.strangerAt) && isKnown(i))
                    ++expected;
            }
            const auto text = package(records);
            bool whole = false;
            // Starts as true because the parsed path does not set it, and the check below is
            // shared by both paths.
            bool readable = true;
            if (streamed)
                whole = cache->updateDBSonocraft(bytes(text), true, readable);
            else
                whole = cache->updateDBSonocraft(*parse(text), true, nullptr);
            const auto where = "id LIKE '" + prefix + "%'";
            SCOPED_TRACE(juce::String(c.records) + " records, stranger at " + juce::String(c.strangerAt) +
                         (streamed ? ", streamed" : ", parsed"));
            EXPECT_TRUE(readable);
            EXPECT_EQ(whole, c.strangerAt < 0);
            EXPECT_EQ(count("sonocraft", where), expected);
            // A count alone would not tell which record was lost. Looking up the last known one by
            // id catches a final, partly filled batch that was not passed on.
            const int lastBefore = (c.strangerAt < 0 ? c.records : c.strangerAt) - 1;
            if (lastBefore >= 0 && isKnown(lastBefore)) {
                EXPECT_EQ(count("sonocraft", "id='" + prefix + juce::String(lastBefore) + "'"), 1);
            }
        }
    }
}

TEST_F(ContentCacheTest, RecordsNewerThanTheDatabaseInOneUtcForm) {
    // Only records strictly newer than this time are imported unless the update is forced. Record
    // 1 is at 12:00+02:00, which is 10:00 UTC and thus equal, so it is skipped; record 2 is one
    // second later and is stored; record 3 has no stamp and is skipped.
    cache->setLatestUpdateTime("2024-05-01T10:00:00.000Z");
    // 12:00 at +02:00 is the same instant: as plain text it would look newer.
    auto root = parse(package("<a:CmsSelectType/>")
                          .replace("<a:CmsSelectType/>",
                                   "<a:CmsSonocraftSelectType><a:Id>1</a:Id><a:Text>same</a:Text>"
                                   "<a:Updated>2024-05-01T12:00:00+02:00</a:Updated>"
                                   "</a:CmsSonocraftSelectType>"
                                   "<a:CmsSonocraftSelectType><a:Id>2</a:Id><a:Text>newer</a:Text>"
                                   "<a:Updated>2024-05-01T10:00:01Z</a:Updated>"
                                   "</a:CmsSonocraftSelectType>"
                                   "<a:CmsSonocraftSelectType><a:Id>3</a:Id><a:Text>no stamp</a:Text>"
                                   "</a:CmsSonocraftSelectType>"));
    EXPECT_TRUE(cache->updateDBSelectType(*root, false));
    EXPECT_EQ(queryText("SELECT group_concat(cmsId) FROM selectType"), "2");

    // Forcing waives the time check, including the need for a stamp, so all three records are
    // stored. Record 2 is written again and must not appear twice.
    EXPECT_TRUE(cache->updateDBSelectType(*root, true));
    EXPECT_EQ(count("selectType"), 3);

    // The import writes to the database only as far as this test relies on it; the lookup below is
    // made after an explicit reload.
    ASSERT_TRUE(cache->reloadSelectTypes());
    const auto selectType = cache->getSelectType(2);
    ASSERT_NE(selectType, nullptr);
    EXPECT_EQ(selectType->description, "newer");
    EXPECT_TRUE(selectType->name.isEmpty());
}

// A database without content gives an empty time, not an error. The stamp 08:00+01:00 then comes
// back as 07:00 UTC with milliseconds and a "Z", the one form in which stamps can be compared as
// text.
TEST_F(ContentCacheTest, TheLatestUpdateTimeComesFromTheDatabaseInCanonicalForm) {
    ASSERT_TRUE(cache->refreshLatestUpdateTime());
    EXPECT_TRUE(cache->getLatestUpdateTime().isEmpty());
    auto root = parse(package(productRecord(7, "2024-06-01T08:00:00+01:00", "")));
    ASSERT_TRUE(cache->updateDBProduct(*root, false));  // empty database: everything with a stamp
    ASSERT_TRUE(cache->refreshLatestUpdateTime());
    EXPECT_EQ(cache->getLatestUpdateTime(), "2024-06-01T07:00:00.000Z");
    EXPECT_EQ(ContentCache::canonicalStamp(""), "");
}

TEST_F(ContentCacheTest, LookupsAndLinks) {
    // Type 1 and select type 2 are the ids productRecord writes into each product, so the links
    // checked below have something to point at.
    ASSERT_TRUE(
        db->exec("INSERT INTO artist (creatorId, name, canBeEdited, created, updated) VALUES "
                 "('Artist-A', 'A', 1, '', ''); INSERT INTO productType (cmsId, name, created, updated) "
                 "VALUES (1, 'Pedal', '', ''); INSERT INTO selectType (cmsId, description, created, updated) "
                 "VALUES (2, 'Select', '', '')"));
    auto products = parse(package(productRecord(kSingleEffectProduct, "2024-01-01T00:00:00Z", "")));
    ASSERT_TRUE(cache->updateDBProduct(*products, true));
    addUserPreset("u1", kSingleEffectProduct, "Marlin V4 Delay");
    // An artist is tied to a product through the presets they created. The helper writes 'local'
    // as creator, so the row is handed to the artist here, before reloadAll builds the links.
    ASSERT_TRUE(db->exec("UPDATE sonocraft SET creatorId='Artist-A'"));

    ASSERT_TRUE(cache->reloadAll());
    // Artist ids are matched case-sensitively: the same id in lower case finds nothing.
    EXPECT_EQ(cache->getArtist("artist-a"), nullptr);
    const auto artist = cache->getArtist("Artist-A");
    ASSERT_NE(artist, nullptr);
    cache->linkArtists();  // again: the lists are rebuilt, not extended
    ASSERT_EQ(artist->products.size(), 1);
    EXPECT_EQ(artist->products[0], cache->getProduct(kSingleEffectProduct).get());

    const auto product = cache->getProduct(kSingleEffectProduct);
    ASSERT_NE(product, nullptr);
    // These compare pointers, so the product must refer to the very object the cache hands out,
    // not to an equal copy.
    EXPECT_EQ(product->productType, cache->getProductType(1));
    EXPECT_EQ(product->selectType, cache->getSelectType(2));
    EXPECT_EQ(cache->getProduct(12345), nullptr);
}

// Each record except "new" fails for one reason of its own: not newer, unknown product, rejected
// by the validator, or no preset data. None of these makes the import return false.
TEST_F(ContentCacheTest, SonocraftImportStoresOnlyKnownCompleteValidNewerRecords) {
    validator.rejectedIds.add("invalid");
    cache->setLatestUpdateTime("2024-02-01T00:00:00Z");
    auto root =
        parse(package(sonocraftRecord("new", kSingleEffectProduct, "Marlin V4 Delay") +
                      sonocraftRecord("old", kSingleEffectProduct, "Marlin V4 Delay", "2024-02-01T00:00:00Z") +
                      sonocraftRecord("unknown", kUnknownProduct, "Marlin V4 Delay") +
                      sonocraftRecord("invalid", kSingleEffectProduct, "Marlin V4 Delay") +
                      sonocraftRecord("nodata", kSingleEffectProduct, "Marlin V4 Delay", "2024-03-01T10:00:00Z", "")));
    EXPECT_TRUE(cache->updateDBSonocraft(*root, false, nullptr));
    EXPECT_EQ(queryText("SELECT group_concat(id) FROM sonocraft"), "new");
    // The record has no model id of its own; 115 comes from the product.
    EXPECT_EQ(queryText("SELECT modelId FROM sonocraft WHERE id='new'"), "115");
    // Validation comes after the cheaper checks, so the old, unknown and empty records do not
    // reach the validator.
    ASSERT_EQ(validator.calls.size(), 2u);  // "new" and "invalid"
    EXPECT_TRUE(validator.calls[0].sendsUsageEvent);
    EXPECT_FALSE(validator.calls[0].report);

    // Forcing lifts the time check alone. "old" is added, while "unknown", "invalid" and "nodata"
    // are still left out, which gives two rows.
    EXPECT_TRUE(cache->updateDBSonocraft(*root, true, nullptr));  // forced: the old one too
    EXPECT_EQ(count("sonocraft"), 2);
}

TEST_F(ContentCacheTest, ContentNeverReplacesAUsersOwnPreset) {
    addUserPreset("shared-id", kSingleEffectProduct, "Marlin V4 Delay");
    auto root = parse(package(sonocraftRecord("shared-id", kSingleEffectProduct, "Marlin V4 Delay")));
    RecordingProgress progress(1);
    // The id clash is not an error: the import returns true, leaves the user's row as it was and
    // does not count it as updated, even when forced.
    EXPECT_TRUE(cache->updateDBSonocraft(*root, true, &progress));
    EXPECT_EQ(queryText("SELECT name FROM sonocraft WHERE id='shared-id'"), "Mine shared-id");
    EXPECT_EQ(progress.resultInfo, "Updated 0 existing SonoCrafts");
    // Without a summary to make, the stored preset is not read first.
    EXPECT_TRUE(cache->updateDBSonocraft(*root, true, nullptr));
    EXPECT_EQ(queryText("SELECT name FROM sonocraft WHERE id='shared-id'"), "Mine shared-id");
}

TEST_F(ContentCacheTest, ImportSummaryCountsNewAndUpdated) {
    auto first = parse(package(sonocraftRecord("a", kSingleEffectProduct, "Marlin V4 Delay")));
    ASSERT_TRUE(cache->updateDBSonocraft(*first, true, nullptr));
    // Preset "a" is already stored and counts as updated. "b" and "c" are new for one product and
    // are counted together, while "d" gets a line of its own.
    auto root = parse(package(sonocraftRecord("a", kSingleEffectProduct, "Marlin V4 Delay") +
                              sonocraftRecord("b", kSingleEffectProduct, "Marlin V4 Delay") +
                              sonocraftRecord("c", kSingleEffectProduct, "Marlin V4 Delay") +
                              sonocraftRecord("d", kMultiEffectProduct, "Lantern Halcyon Chorus")));
    RecordingProgress progress(1);
    // Text already in the result must survive: the summary is appended after a blank line and does
    // not replace it.
    progress.appendText("Earlier paragraph");
    ASSERT_TRUE(cache->updateDBSonocraft(*root, true, &progress));
    // The effect is named only for the product with several effects, and there in its short form,
    // without "Lantern". The noun follows the count in the "Added" lines, but the "Updated" line
    // keeps the plural even for 1.
    EXPECT_EQ(progress.resultInfo,
              "Earlier paragraph\n\nAdded 2 new SonoCrafts for Marlin V4\n"
              "Added 1 new SonoCraft for Palisade, Halcyon Chorus\n"
              "Updated 1 existing SonoCrafts");
}

TEST(SonocraftImportSummary, Wording) {
    EXPECT_EQ(cloud::buildSonocraftImportSummary({}, 0), "Updated 0 existing SonoCrafts");
    juce::ReferenceCountedArray<appdatabase::BE_Sonocraft> added;
    // The array holds a counted reference and deletes the object when it lets go of the last one,
    // so no delete is needed here.
    added.add(new appdatabase::BE_Sonocraft());
    added[0]->modelId = 52;
    // An effect name that cannot be resolved leaves the place after the comma empty, and the line
    // is still written.
    added[0]->sonocraftEffectName = "Not In The Catalogue";
    EXPECT_EQ(cloud::buildSonocraftImportSummary(added, 1),
              "Added 1 new SonoCraft for Palisade, \nUpdated 1 existing SonoCrafts");
}

TEST_F(ContentCacheTest, ProgressStepsFollowTheRecordCount) {
    struct Case {
        int records;
        int configured;
        int expectedTotal;
        int expectedAdvances;
    };
    // The totals fit configured - 1 + records / 500 with whole-number division: 5 - 1 + 2 = 6, 5 -
    // 1 + 0 = 4 and 0 - 1 + 2 = 1. Progress advances once per full 500 records, so 300 records
    // give no call at all.
    const Case cases[] = {{1200, 5, 6, 2}, {300, 5, 4, 0}, {1000, 0, 1, 2}};
    for (const auto& c : cases) {
        juce::String records;
        // The product is unknown, so nothing is stored. Progress must therefore count the records
        // read, not those written.
        for (int i = 0; i < c.records; ++i)
            records << sonocraftRecord("p" + juce::String(i), kUnknownProduct, "Marlin V4 Delay");
        auto root = parse(package(records));
        RecordingProgress progress(c.configured);
        ASSERT_TRUE(cache->updateDBSonocraft(*root, true, &progress));
        EXPECT_EQ(progress.stepsTotal, c.expectedTotal) << c.records;
        // This has to be an ASSERT, because texts[0] is read below on the strength of this count.
        ASSERT_EQ(static_cast<int>(progress.fractions.size()), c.expectedAdvances) << c.records;
        // With 0 configured steps a division by the total could give infinity or a value outside
        // the range, so each reported fraction is checked.
        for (const auto fraction : progress.fractions)
            EXPECT_TRUE(std::isfinite(fraction) && fraction >= 0.0f && fraction <= 1.0f) << fraction;
        if (c.expectedAdvances > 0) {
            EXPECT_EQ(progress.texts[0], "500 of " + juce::String(c.records) + " SonoCrafts loaded. Still loading...");
        }
    }
}

TEST_F(ContentCacheTest, SysexFramesTooShortOrBadlyEncodedGiveNoData) {
    // The second text is the first one without its final "=" padding. Unlike a record with an
    // empty SysEx field, which is dropped before validation, these hold text and go on to the
    // validator, but with no preset data.
    auto root = parse(package(
        sonocraftRecord("short", kSingleEffectProduct, "Marlin V4 Delay", "2024-03-01T10:00:00Z", "8H0AAAAAAfc=") +
        sonocraftRecord("odd", kSingleEffectProduct, "Marlin V4 Delay", "2024-03-01T10:00:00Z", "8H0AAAAAAfc")));
    ASSERT_TRUE(cache->updateDBSonocraft(*root, true, nullptr));
    EXPECT_EQ(validator.calls.size(), 2u);  // both reach validation
    EXPECT_EQ(queryText("SELECT length(data) FROM sonocraft WHERE id='short'").getIntValue(), 0);
    EXPECT_EQ(queryText("SELECT length(data) FROM sonocraft WHERE id='odd'").getIntValue(), 0);
}

TEST_F(ContentCacheTest, RemovalDeletesReplacedFactoryPresetsAndOnlyListsInvalidUserPresets) {
    // A factory preset is replaced when the download holds one for the same product and effect
    // name. That applies to f1 only: f2 shares just the product, and f3 matches neither.
    auto stored = parse(package(sonocraftRecord("f1", kSingleEffectProduct, "Marlin V4 Delay") +
                                sonocraftRecord("f2", kSingleEffectProduct, "Other Effect") +
                                sonocraftRecord("f3", kMultiEffectProduct, "Lantern Halcyon Chorus")));
    ASSERT_TRUE(cache->updateDBSonocraft(*stored, true, nullptr));
    addUserPreset("keep", kSingleEffectProduct, "Marlin V4 Delay");
    addUserPreset("drop", kSingleEffectProduct, "Marlin V4 Delay");
    rejectedUserPresets.add("drop");

    // Two records with the same product and effect must do no more than one would. n3 names the
    // effect of f2, but its product is unknown, so f2 stays.
    auto download = parse(package(sonocraftRecord("n1", kSingleEffectProduct, "Marlin V4 Delay") +
                                  sonocraftRecord("n2", kSingleEffectProduct, "Marlin V4 Delay") +
                                  sonocraftRecord("n3", kUnknownProduct, "Other Effect")));
    juce::StringArray invalid;
    EXPECT_TRUE(cache->removeSonocraftsReplacedByDownload(*download, &invalid));
    // User presets stay, also the one that no longer validates: it is listed.
    EXPECT_EQ(queryText("SELECT group_concat(id) FROM (SELECT id FROM sonocraft ORDER BY id)"), "drop,f2,f3,keep");
    // The list receives the presets' names, not their ids, and only those the validator rejected.
    EXPECT_EQ(invalid, juce::StringArray("Mine drop"));
    EXPECT_EQ(validatorsMade, 2);  // one per user preset

    // The first record would replace f3, but the stranger after it makes the call fail. f3 must
    // survive, so nothing may be deleted before the whole download has been read.
    auto foreign = parse(package(sonocraftRecord("n1", kMultiEffectProduct, "Lantern Halcyon Chorus") + "<x/>"));
    EXPECT_FALSE(cache->removeSonocraftsReplacedByDownload(*foreign));
    EXPECT_EQ(count("sonocraft", "id='f3'"), 1);
}

}  // namespace
