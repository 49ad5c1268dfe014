/*
 * Tests the product command table and the look-ups built on it. The table holds an entry for every
 * product, including product 54, which belongs to another application; the look-ups hide that one.
 * For this reason the table tests read entries through a helper that searches the table itself.
 * Two entries carry prebuilt requests, which are shared objects with session ids drawn once, so
 * the tests compare them with fresh requests by content and with each other by identity.
 */
#include "catalogue/products/CatalogueLookups.h"
#include "catalogue/products/ProductModelTable.h"
#include "framework/commandProtocol/EventRequest.h"
#include "framework/commands/RequestBuilders.h"
#include "framework/commands/RequestFactories.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {
using namespace catalogue::products;
namespace commands = framework::commands;
using framework::commandProtocol::CommandProtocolBase;

// Compared element by element with the table, so moving an entry fails the test just as removing
// one does.
const std::vector<uint16_t> kProbeOrder{8,   111, 9,  112, 125, 124, 1,   126, 116, 15, 114, 113, 7,
                                        110, 54,  14, 42,  104, 10,  109, 35,  43,  40, 103, 3,   16,
                                        115, 44,  33, 41,  121, 107, 20,  23,  37,  63, 62,  39,  257,
                                        52,  26,  25, 12,  106, 24,  29,  13,  28,  21, 105, 11,  258};

// Searches the raw table because the catalogue look-up returns null for product 54. The id must be
// one the table holds: a fatal assert is not possible in a function that returns a value, so the
// check records a failure and the code runs on.
const ProductCommandTableEntry& entryOf(uint16_t productId) {
    const auto& table = productCommandTable();
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.productId == productId; });
    EXPECT_NE(found, table.end());
    return *found;
}

// Keeps order and repeats, so a request that is sent twice with different arguments shows up
// twice.
std::vector<int32_t> commandIdsOf(const ProductCommandTableEntry::RequestList& requests) {
    std::vector<int32_t> ids;
    for (const auto& request : requests)
        ids.push_back(request->commandId);
    return ids;
}

// The prebuilt request has the descriptor and argument a fresh request of the same factory has.
template <typename Request>
void expectSameAs(const std::shared_ptr<CommandProtocolBase>& prebuilt, const std::shared_ptr<Request>& fresh) {
    // The cast yields null when the prebuilt request is of another type. The assert then leaves
    // this helper alone, and the calling test goes on. Session ids are not compared.
    const auto request = std::dynamic_pointer_cast<Request>(prebuilt);
    ASSERT_NE(request, nullptr) << "command " << prebuilt->commandId;
    EXPECT_EQ(request->commandId, fresh->commandId);
    EXPECT_TRUE(request->entity == fresh->entity) << "command " << request->commandId;
    EXPECT_EQ(request->argument, fresh->argument);
}

TEST(ProductCommandTable, Holds52EntriesInProbeOrder) {
    const auto& table = productCommandTable();
    ASSERT_EQ(table.size(), 52u);

    std::vector<uint16_t> ids;
    for (const auto& entry : table)
        ids.push_back(entry.productId);
    EXPECT_EQ(ids, kProbeOrder);

    // Every product id of the model table, once.
    std::set<int32_t> modelIds;
    for (const auto& row : productModelTable())
        modelIds.insert(row.productId);
    // Sets drop order and repeats, so this proves that both tables hold the same ids; the ordered
    // comparison above covers the rest.
    EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()), modelIds);

    const auto served =
        std::count_if(table.begin(), table.end(), [](const auto& e) { return e.applicationKey == "SonoCraft"; });
    EXPECT_EQ(served, 51);
    EXPECT_EQ(entryOf(54).applicationKey, "5517");
    ASSERT_EQ(entryOf(54).namedIdentifiers.size(), 1u);
    EXPECT_EQ(entryOf(54).namedIdentifiers[0].first, "5517 Delay");
    EXPECT_EQ(entryOf(54).namedIdentifiers[0].second.size(), 30u);
}

TEST(ProductCommandTable, FlagPatterns) {
    using Flags = std::array<uint8_t, 8>;
    const std::pair<uint16_t, Flags> cases[] = {
        {8, {0, 1, 1, 1, 0, 0, 0, 0}},  {105, {0, 1, 1, 1, 0, 0, 0, 0}}, {125, {0, 0, 0, 0, 0, 0, 0, 0}},
        {54, {0, 0, 0, 0, 0, 0, 0, 0}}, {29, {0, 0, 0, 0, 0, 0, 0, 0}},  {42, {0, 1, 1, 1, 1, 0, 1, 0}},
        {10, {0, 1, 1, 1, 1, 1, 1, 0}}, {257, {0, 1, 1, 1, 1, 1, 1, 0}}, {25, {0, 1, 1, 1, 1, 1, 1, 0}},
        {3, {0, 1, 1, 1, 1, 0, 0, 0}},  {11, {0, 1, 1, 1, 1, 0, 0, 0}},  {258, {0, 1, 1, 0, 0, 0, 0, 0}},
    };
    for (const auto& [productId, flags] : cases)
        EXPECT_EQ(entryOf(productId).flags, flags) << productId;

    // The four patterns counted below cover 23 + 11 + 12 + 4 = 50 entries. The two left over are
    // products 42 and 258, whose patterns are in the list above.
    std::map<Flags, int> patternCounts;
    for (const auto& entry : productCommandTable()) {
        EXPECT_FALSE(entry.listedInLibrary());
        ++patternCounts[entry.flags];
    }
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the commas inside the braces.
    EXPECT_EQ(patternCounts[(Flags{0, 1, 1, 1, 0, 0, 0, 0})], 23);
    EXPECT_EQ(patternCounts[(Flags{0, 0, 0, 0, 0, 0, 0, 0})], 11);
    EXPECT_EQ(patternCounts[(Flags{0, 1, 1, 1, 1, 1, 1, 0})], 12);
    EXPECT_EQ(patternCounts[(Flags{0, 1, 1, 1, 1, 0, 0, 0})], 4);
}

TEST(ProductCommandTable, InitialRequestsAreTheListedOnes) {
    const auto& delay = entryOf(54).initialRequests;
    EXPECT_EQ(commandIdsOf(delay), (std::vector<int32_t>{112, 1012, 52, 102, 102, 92, 1002}));
    // The comparison above does not stop the test when it fails, so the size is checked again
    // before the elements are indexed.
    if (delay.size() == 7) {
        expectSameAs(delay[0], commands::newMidiCCMappingReadRequest());
        expectSameAs(delay[1], commands::makeLiveSonocraftReadRequest());
        expectSameAs(delay[2], commands::makeEffectReadRequest());
        // Command 102 is listed twice, once for each direction; the argument 0 or 1 ends up in the
        // "direction" attribute checked below.
        expectSameAs(delay[3], commands::makeMidiPCMappingReadRequest(0));
        expectSameAs(delay[4], commands::makeMidiPCMappingReadRequest(1));
        expectSameAs(delay[5], commands::makeSettingsReadValuesRequest(""));
        expectSameAs(delay[6], commands::newAssignedSonocraftReadRequest());

        const auto effectRead = std::dynamic_pointer_cast<commands::EffectReadRequest>(delay[2]);
        ASSERT_NE(effectRead, nullptr);
        EXPECT_EQ(effectRead->entity.getAttributeInt("id"), 48012);
        EXPECT_EQ(std::dynamic_pointer_cast<commands::MidiPCMappingReadRequest>(delay[3])->entity.getAttributeText(
                      "direction"),
                  "0");
        EXPECT_EQ(std::dynamic_pointer_cast<commands::MidiPCMappingReadRequest>(delay[4])->entity.getAttributeText(
                      "direction"),
                  "1");
    }

    const auto& board = entryOf(258).initialRequests;
    EXPECT_EQ(commandIdsOf(board), (std::vector<int32_t>{6, 1012, 92, 1002}));
    if (board.size() == 4) {
        const auto event = std::dynamic_pointer_cast<framework::commandProtocol::command::EventRequest>(board[0]);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->event, 13u);
        expectSameAs(board[1], commands::makeLiveSonocraftReadRequest());
        // Product 54 also sends command 92, but its request comes from a different factory, so
        // comparing ids alone would not tell the two apart.
        expectSameAs(board[2], commands::makeSettingsReadAllRequest(""));
        expectSameAs(board[3], commands::newAssignedSonocraftReadRequest());
    }

    for (const auto& entry : productCommandTable()) {
        if (entry.productId != 54 && entry.productId != 258) {
            EXPECT_TRUE(entry.initialRequests.empty()) << entry.productId;
        }
    }
}

TEST(ProductCommandTable, PrebuiltRequestsCarryConsecutiveSessionIds) {
    // This is a copy of the list, so adding the other product's requests leaves the table as it
    // is. The copied pointers still lead to the table's own request objects.
    auto requests = entryOf(54).initialRequests;
    for (const auto& request : entryOf(258).initialRequests)
        requests.push_back(request);
    ASSERT_EQ(requests.size(), 11u);
    // Product 54 comes before 258 in the table, so its seven requests take the first ids and the
    // last of the eleven has the first id plus 10. A request created in between while the table is
    // built would break the run.
    for (size_t i = 1; i < requests.size(); ++i)
        EXPECT_EQ(requests[i]->sessionId, requests[0]->sessionId + i) << "request " << i;
    EXPECT_NE(requests[0]->sessionId, 0u);
}

TEST(CatalogueLookups, SupportedProductsLeaveOutOtherApplications) {
    const auto ids = getSupportedProductIds();
    ASSERT_EQ(ids.size(), 51u);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 54), 0);
    EXPECT_EQ(ids.front(), 8);
    EXPECT_EQ(ids.back(), 258);

    // The table does hold an entry with seven requests for 54, yet each look-up answers as if the
    // product were unknown.
    EXPECT_EQ(findProductCommandTableEntry(54), nullptr);
    EXPECT_TRUE(getInitialRequestsForProduct(54).empty());
    EXPECT_FALSE(hasInitialRequests(54));
    EXPECT_TRUE(getExpectedResponseTypes(54).empty());
    EXPECT_EQ(findProductCommandTableEntry(-1), nullptr);
    // The lower 16 bits of this id are 258, so a look-up that cut the id to the width of the
    // table's ids would find a product here.
    EXPECT_EQ(findProductCommandTableEntry(0x10000 + 258), nullptr);
    EXPECT_EQ(findProductCommandTableEntry(9999), nullptr);
}

TEST(CatalogueLookups, InitialRequestsAreSharedNotRebuilt) {
    const auto first = getInitialRequestsForProduct(258);
    const auto second = getInitialRequestsForProduct(258);
    ASSERT_EQ(first.size(), 4u);
    // The lists hold shared pointers, and comparing those compares addresses. Equality therefore
    // means the same request objects, with the same session ids, on each call.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, entryOf(258).initialRequests);
    EXPECT_TRUE(hasInitialRequests(258));

    EXPECT_TRUE(getInitialRequestsForProduct(257).empty());
    EXPECT_FALSE(hasInitialRequests(257));
}

TEST(CatalogueLookups, ResponseTypesAndFirmwareMinimum) {
    EXPECT_EQ(getExpectedResponseTypes(257), (std::vector<int>{5, 17, 8}));
    EXPECT_EQ(getExpectedResponseTypes(52), (std::vector<int>{5, 17, 8}));
    // The Palisades that the application needs a firmware of theirs for.
    EXPECT_EQ(getMinimumFirmwareVersion(52), (std::vector<int>{1, 3, 6}));
    EXPECT_EQ(getMinimumFirmwareVersion(258), (std::vector<int>{1, 3, 6}));
    EXPECT_TRUE(getMinimumFirmwareVersion(257).empty());

    for (const auto id : getSupportedProductIds()) {
        if (id != 257 && id != 52) {
            EXPECT_TRUE(getExpectedResponseTypes(id).empty()) << id;
        }
        if (id != 52 && id != 258) {
            EXPECT_TRUE(getMinimumFirmwareVersion(id).empty()) << id;
        }
    }
}

TEST(CatalogueLookups, LibraryProductIds) {
    // The first flag is 0 in every entry of the real table, so the rule itself has to be tested
    // with the small tables built below.
    EXPECT_EQ(getLibraryProductIds().size(), 0);

    const auto entry = [](const char* key, uint16_t productId, uint8_t listed) {
        ProductCommandTableEntry e;
        e.applicationKey = key;
        e.productId = productId;
        e.flags[0] = listed;
        return e;
    };
    const auto model = [](int32_t productId, int32_t cmsProductId) {
        ProductModelDefinition m;
        m.productId = productId;
        m.cmsProductId = cmsProductId;
        return m;
    };
    // Products 1 and 2 share content id 100, and product 4 has two rows with different content
    // ids.
    const std::vector<ProductModelDefinition> models{model(1, 100), model(2, 100), model(3, 300), model(4, 400),
                                                     model(4, 401)};

    struct Case {
        const char* what;
        std::vector<ProductCommandTableEntry> table;
        std::vector<int> expected;
    };
    // A content id is listed when every entry of this application that maps to it is flagged.
    // Products 1 and 2 both map to 100, so an unflagged 2 removes it, while two flags list it
    // twice. Entries of "5517" neither remove 100 nor add 300. Products 7 and 8 have no row, both
    // map to -1, and the unflagged 8 removes 7.
    const Case cases[] = {
        {"one flagged product", {entry("SonoCraft", 3, 1)}, {300}},
        {"a sharer not flagged drops it", {entry("SonoCraft", 1, 1), entry("SonoCraft", 2, 0)}, {}},
        {"all sharers flagged: listed per flag", {entry("SonoCraft", 1, 1), entry("SonoCraft", 2, 1)}, {100, 100}},
        {"other applications do not count",
         {entry("SonoCraft", 1, 1), entry("5517", 2, 0), entry("5517", 3, 1)},
         {100}},
        {"the last model row decides", {entry("SonoCraft", 4, 1)}, {401}},
        {"ids without a row share -1", {entry("SonoCraft", 7, 1), entry("SonoCraft", 8, 0)}, {}},
        {"nothing flagged", {entry("SonoCraft", 3, 0)}, {}},
    };
    for (const auto& c : cases) {
        const auto result = getLibraryProductIds(c.table, models);
        EXPECT_EQ(std::vector<int>(result.begin(), result.end()), c.expected) << c.what;
    }
}

}  // namespace
