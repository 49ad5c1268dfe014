// The plan of every request of the content database: a request bound by an
// artist, product, effect or preset id finds its presets through an index.
#include "ContentDbFixture.h"
#include "appdatabase/request/QueryBase.h"

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The plan lines of one statement text, one per node.
std::vector<std::string> queryPlan(sqlite3* database, const std::string& sql) {
    std::vector<std::string> lines;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        lines.push_back("cannot prepare: " + std::string(sqlite3_errmsg(database)));
        return lines;
    }
    while (sqlite3_step(statement) == SQLITE_ROW)
        lines.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 3)));
    sqlite3_finalize(statement);
    return lines;
}

// The names under which the text reads the presets table: itself and its aliases.
std::set<std::string> presetTableNames(const std::string& sql) {
    std::set<std::string> names{"sonocraft"};
    const std::regex alias(R"(sonocraft AS (\w+))", std::regex::icase);
    for (auto it = std::sregex_iterator(sql.begin(), sql.end(), alias); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

// Plan lines that walk the whole presets table or one of its indices from end to end.
std::vector<std::string> fullScans(sqlite3* database, const std::string& sql) {
    const auto names = presetTableNames(sql);
    std::vector<std::string> scans;
    const std::regex scan(R"(^SCAN (\w+))");
    for (const auto& line : queryPlan(database, sql)) {
        std::smatch match;
        if (line.rfind("cannot prepare", 0) == 0 ||
            (std::regex_search(line, match, scan) && names.count(match[1]) != 0))
            scans.push_back(line);
    }
    return scans;
}

// Requests (and argument shapes, by variant index) that read every preset by
// design: nothing restricts them to part of the library.
struct WholeTable {
    const char* request;
    size_t variant;
    const char* why;
};

const WholeTable kWholeTableReads[] = {
    {"GetSonocrafts", 0, "no creator and no id: the whole library (validator, export)"},
    {"GetSelectedSonocrafts", 0, "nothing selected: every preset"},
    {"GetSelectedSonocraftPage", 0, "nothing selected: every preset, the first page"},
    {"GetSelectedSonocraftPage", 1, "nothing selected: every preset, the next page"},
};

bool readsWholeTable(const std::string& request, size_t variant) {
    for (const auto& each : kWholeTableReads)
        if (request == each.request && variant == each.variant)
            return true;
    return false;
}

class QueryPlansTest : public ContentDbFixture {};

TEST_F(QueryPlansTest, EveryBoundRequestFindsItsPresetsThroughAnIndex) {
    ASSERT_TRUE(db->createTableIndices.execute());
    int checked = 0;
    for (const auto& [name, request] : db->getRequests()) {
        const auto& variants = request->getSqlVariants();
        for (size_t variant = 0; variant < variants.size(); ++variant) {
            SCOPED_TRACE(std::string(name) + " variant " + std::to_string(variant) + ": " + variants[variant]);
            const auto scans = fullScans(db->getDatabase(), variants[variant]);
            if (readsWholeTable(name, variant))
                continue;
            ++checked;
            for (const auto& line : scans)
                ADD_FAILURE() << line;
        }
    }
    EXPECT_GT(checked, 50);
}

// The list of whole-table reads names only requests that exist and do scan,
// so it cannot hide a request that has become bound.
TEST_F(QueryPlansTest, WholeTableReadsAreRealRequestsThatScan) {
    ASSERT_TRUE(db->createTableIndices.execute());
    for (const auto& each : kWholeTableReads) {
        SCOPED_TRACE(each.request);
        const appdatabase::request::QueryBase* found = nullptr;
        for (const auto& [name, request] : db->getRequests())
            if (std::string(name) == each.request)
                found = request;
        ASSERT_NE(found, nullptr);
        ASSERT_LT(each.variant, found->getSqlVariants().size());
        EXPECT_FALSE(fullScans(db->getDatabase(), found->getSqlVariants()[each.variant]).empty());
    }
}

// The narrow index of an effect's presets by name holds no list columns: read
// through it, a list costs a table row per preset. Only the first preset of an
// effect's list is read that way.
TEST_F(QueryPlansTest, OnlyAnEffectsFirstPresetIsReadThroughTheNarrowIndexByName) {
    ASSERT_TRUE(db->createTableIndices.execute());
    const std::regex throughTable(R"(USING INDEX IDXScEffectNameOrder)");
    for (const auto& [name, request] : db->getRequests()) {
        const auto& variants = request->getSqlVariants();
        for (size_t variant = 0; variant < variants.size(); ++variant) {
            for (const auto& line : queryPlan(db->getDatabase(), variants[variant])) {
                if (std::regex_search(line, throughTable)) {
                    EXPECT_EQ(std::string("GetFirstSonocraftForEffectAndProduct"), name)
                        << "variant " << variant << ": " << line;
                }
            }
        }
    }
}

// A page read in the order of an index sorts nothing, so it ends with the
// page instead of reading the whole list first: a product's page walks the
// artists in the order of their index by name and takes each one's presets in
// the order of theirs; an artist's presets of a product come in the order of
// the product's artist index.
TEST_F(QueryPlansTest, PagesInTheOrderOfAnIndexSortNothing) {
    ASSERT_TRUE(db->createTableIndices.execute());
    struct Page {
        const char* request;
        size_t variant;
    };
    const Page pages[] = {
        {"GetSonocraftPageGroupedByArtist", 0},  // the first page
        {"GetSonocraftPageGroupedByArtist", 1},  // the next
        {"GetSonocraftPageForArtistAndProduct", 0}, {"GetSonocraftPageForArtistAndProduct", 1},
        {"GetSelectedSonocraftPage", 10},  // an artist's presets of a product: the first page
        {"GetSelectedSonocraftPage", 11},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(std::string(page.request) + " variant " + std::to_string(page.variant));
        const appdatabase::request::QueryBase* found = nullptr;
        for (const auto& [name, request] : db->getRequests())
            if (std::string(name) == page.request)
                found = request;
        ASSERT_NE(found, nullptr);
        for (const auto& line : queryPlan(db->getDatabase(), found->getSqlVariants().at(page.variant)))
            EXPECT_EQ(line.find("TEMP B-TREE"), std::string::npos) << line;
    }
}

// Where a request is bound by more than one value, its presets come from the
// index that takes the narrowest combination.
TEST_F(QueryPlansTest, BoundRequestsUseTheirNarrowestIndex) {
    ASSERT_TRUE(db->createTableIndices.execute());
    struct Case {
        const char* request;
        size_t variant;
        const char* planLine;  // a pattern
    };
    // A product's lists read an index that holds their columns, not the table.
    const char* kProductList = R"(COVERING INDEX IDXSc(ProductList|ArtistOrder) \(productId=\?\))";
    const char* kProductAndEffectList = R"(COVERING INDEX IDXScProductList \(productId=\? AND effectId=\?\))";
    // An index search on the artist and the product at least, in any order.
    const char* kArtistAndProduct =
        R"(SEARCH sonocraft USING (COVERING )?INDEX \w+ \((?=.*creatorId=\?)(?=.*productId=\?))";
    // A page: the artists in name order, each one's presets of the product from their index.
    const char* kArtistsByName = R"(SCAN artist USING COVERING INDEX IDXArtistName)";
    const char* kNextArtistsByName = R"(SEARCH artist USING COVERING INDEX IDXArtistName)";
    const char* kArtistPage = R"(COVERING INDEX IDXSc(ArtistOrder|ProductList) \((?=.*productId=\?)(?=.*creatorId=\?))";
    // The rows of an artist and product after a preset name and id.
    const char* kArtistPageAfter =
        R"(COVERING INDEX IDXScArtistOrder \(productId=\? AND creatorId=\? AND \(name,id\)>\(\?,\?\)\))";
    // One preset of an artist, product and effect, from either index that holds all three.
    const char* kArtistProductAndEffect =
        R"(SEARCH t (EXISTS )?USING COVERING INDEX \w+ \((?=.*creatorId=\?)(?=.*productId=\?)(?=.*effectId=\?))";
    const Case cases[] = {
        {"GetSonocraftsForEffectAndProduct", 0, kProductAndEffectList},
        // The first preset of a list by name: the index by name, no sort.
        {"GetFirstSonocraftForEffectAndProduct", 0, R"(IDXScEffectNameOrder \(productId=\? AND effectId=\?\))"},
        {"GetSonocraftsForEffectGroupedByArtist", 0, kProductAndEffectList},
        {"GetSonocraftsForProductGroupedByArtist", 0, kProductList},
        {"GetSonocraftsForArtistAndProduct", 0, kArtistAndProduct},
        {"GetSonocraftsForEffectAndProduct", 1, kArtistAndProduct},
        {"GetFirstSonocraftForArtistAndProduct", 0, kArtistAndProduct},
        {"GetSonocraftPageGroupedByArtist", 0, kArtistsByName},
        {"GetSonocraftPageGroupedByArtist", 0, kArtistPage},
        {"GetSonocraftPageGroupedByArtist", 1, kNextArtistsByName},
        {"GetSonocraftPageGroupedByArtist", 1, kArtistPage},
        {"GetSonocraftPageGroupedByArtist", 3, kArtistPage},
        {"GetSonocraftPageGroupedByArtist", 6, kArtistsByName},
        {"GetSonocraftPageGroupedByArtist", 6, kArtistPage},
        {"GetSonocraftPageGroupedByArtist", 7, kNextArtistsByName},
        {"GetSonocraftPageGroupedByArtist", 7, kArtistPage},
        // A list that fills no page, and the count that tells one: the list's own rows.
        {"GetSonocraftPageGroupedByArtist", 4, kProductList},
        {"GetSonocraftPageGroupedByArtist", 5, kProductList},
        {"GetSonocraftPageGroupedByArtist", 10, kProductAndEffectList},
        {"GetSonocraftPageGroupedByArtist", 11, kProductAndEffectList},
        // An artist's presets of a product a page at a time: the next page
        // starts at its position in the product's artist index.
        {"GetSonocraftPageForArtistAndProduct", 0, kArtistAndProduct},
        {"GetSonocraftPageForArtistAndProduct", 1, kArtistPageAfter},
        // A selection's presets a page at a time, through the index of each shape.
        {"GetSelectedSonocraftPage", 2, R"(COVERING INDEX IDXScCreatorList \(creatorId=\?\))"},
        {"GetSelectedSonocraftPage", 3, R"(COVERING INDEX IDXScCreatorList \(creatorId=\?\))"},
        {"GetSelectedSonocraftPage", 4, R"(IDXScEffectId \(effectId=\?\))"},
        {"GetSelectedSonocraftPage", 5, R"(IDXScEffectId \(effectId=\?\))"},
        {"GetSelectedSonocraftPage", 6, kProductList},
        {"GetSelectedSonocraftPage", 7, kProductList},
        {"GetSelectedSonocraftPage", 8, R"(COVERING INDEX IDXScFavoriteList \(isFavorite=\?\))"},
        {"GetSelectedSonocraftPage", 9, R"(COVERING INDEX IDXScFavoriteList \(isFavorite=\?\))"},
        {"GetSelectedSonocraftPage", 10, kArtistAndProduct},
        {"GetSelectedSonocraftPage", 11, kArtistPageAfter},
        // Nothing selected: each artist's counts per segment, not its presets.
        {"GetSelectedArtists", 0, R"(SEARCH c (EXISTS )?USING PRIMARY KEY \(creatorId=\?\))"},
        {"GetSelectedArtists", 4, R"(SEARCH t (EXISTS )?USING COVERING INDEX IDXScCreatorList \(creatorId=\?\))"},
        {"GetUserSonocraftsForProductAndSonocraftEffect", 0,
         R"(IDXScUserPresets \(productId=\? AND sonocraftEffectName=\?\))"},
        {"GetSelectedArtists", 2, kProductList},
        {"GetSelectedArtists", 3, kProductAndEffectList},
        // An effect list asks each effect for one preset.
        {"GetEffectsForProduct", 0,
         R"(SEARCH t (EXISTS )?USING COVERING INDEX IDXSc(ProductList|EffectNameOrder) \(productId=\? AND effectId=\?\))"},
        {"GetEffectsForProductAndArtist", 0, kArtistProductAndEffect},
        // Nothing selected: each product's counts per segment; the templates ask the presets.
        {"GetSelectedProducts", 0, R"(SEARCH c (EXISTS )?USING PRIMARY KEY \(productId=\?\))"},
        {"GetSelectedProducts", 3, R"(SEARCH t (EXISTS )?USING COVERING INDEX \w+ \(productId=\?)"},
        // A creator's products: the creator's counts per product; the templates ask the presets.
        {"GetSelectedProducts", 1, R"(SEARCH c (EXISTS )?USING PRIMARY KEY \(creatorId=\? AND productId=\?\))"},
        {"GetSelectedProducts", 4, R"(SEARCH t USING COVERING INDEX \w+ \((?=.*creatorId=\?)(?=.*productId=\?))"},
        // The templates' products: their creator's presets, read once.
        {"GetSelectedProducts", 5, R"(SEARCH t USING COVERING INDEX IDXScCreatorList \(creatorId=\?\))"},
        {"GetSelectedSonocrafts", 1, R"(COVERING INDEX IDXScCreatorList \(creatorId=\?\))"},
        {"GetSelectedSonocrafts", 2, R"(IDXScEffectId \(effectId=\?\))"},
        {"GetSelectedSonocrafts", 3, kProductList},
        {"GetSelectedSonocrafts", 4, R"(COVERING INDEX IDXScFavoriteList \(isFavorite=\?\))"},
        {"GetSelectedSonocrafts", 5, kArtistAndProduct},
        // The artists, each with its products, and the artists of one product
        // alone: the counts per creator and product, not the presets.
        {"GetArtistMap", 0, R"(SEARCH c USING PRIMARY KEY \(creatorId=\?\))"},
        {"GetArtistsWhoOnlyCreatedSonocraftsForProductsWithID", 0,
         R"(SEARCH c1 USING COVERING INDEX creatorProductSegmentCountsByProduct \(productId=\?\))"},
        // The newest content stamp an import starts from: the last entry of
        // its own index (a MAX over any other index walks all of it).
        {"GetLatestUpdateTime", 0, R"(SEARCH sonocraft USING (COVERING )?INDEX IDXScLatestContent)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.request) + " variant " + std::to_string(c.variant));
        std::vector<std::string> plan;
        for (const auto& [name, request] : db->getRequests())
            if (std::string(name) == c.request)
                plan = queryPlan(db->getDatabase(), request->getSqlVariants().at(c.variant));
        bool found = false;
        for (const auto& line : plan)
            found = found || std::regex_search(line, std::regex(c.planLine));
        EXPECT_TRUE(found) << ::testing::PrintToString(plan);
    }
}

}  // namespace
