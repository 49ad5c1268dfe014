/*
 * Checks how the application answers a pedal's slot assignment update and which events it posts.
 * The parameterized test stores two presets, sends one case's entries from the device, then
 * compares the answer and the boards of the posted events. Entries are judged one by one: a bad
 * entry makes the result code 1, yet a good entry in the same request is still posted. The last
 * test looks at the content of a single event.
 */
#include "AppCommandsTestFixture.h"

#include "device/appcommands/onAssignedSonocraftUpdateRequestReceivedMessage.h"

namespace device::testing {
namespace {

using framework::commands::AssignedSonocraftUpdateRequest;
using framework::commands::AssignedSonocraftUpdateResponse;
using framework::datamodel::views::AssignedSonocraft;

struct AssignmentCase {
    const char* what;
    int32_t requestResultCode;
    std::vector<AssignedSonocraft> entries;
    int32_t expectedResultCode;
    std::vector<int32_t> boardsPosted;  // board of each posted event, in order
};

// WithParamInterface adds only the parameter, because AppCommandsTest already brings the
// ::testing::Test base.
class AssignedSonocraftUpdate : public AppCommandsTest, public ::testing::WithParamInterface<AssignmentCase> {};

// Boards 1-3, six slots; "known" and "other" are in the content database.
TEST_P(AssignedSonocraftUpdate, ResultCodeAndEvents) {
    const auto& c = GetParam();
    loop.store.addPreset("known", "artist", false, kProductId, kEffectTypeName, effectId, words);
    loop.store.addPreset("other", "local", true, kProductId, kEffectTypeName, effectId, words);

    AssignedSonocraftUpdateRequest request(pedalboard.context, c.entries);
    // Set after construction. With 3 here the answer is 1 and nothing is posted, although board 1,
    // slot 0, "known" would otherwise be accepted.
    request.resultCode = c.requestResultCode;
    loop.sendFromDevice(request);

    const auto answer = lastSent<AssignedSonocraftUpdateResponse>();
    ASSERT_NE(answer, nullptr) << c.what;
    EXPECT_EQ(answer->resultCode, c.expectedResultCode) << c.what;
    EXPECT_EQ(answer->sessionId, request.sessionId) << c.what;
    // A separate field from resultCode: it stays 0 even where the result code is 1 or 12.
    EXPECT_EQ(answer->result, 0u) << c.what;
    EXPECT_EQ(loop.framesToDevice.size(), 1u) << c.what;  // answered exactly once

    std::vector<int32_t> boards;
    for (const auto& event : loop.assigned)
        boards.push_back(event.board);
    EXPECT_EQ(boards, c.boardsPosted) << c.what;
}

// Entries read board, slot, id. Boards count from 1 and slots from 0, so {3, 5} is the last valid
// place, while boards 0 and 4 and slot 6 lie just outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssignedSonocraftUpdate,
    ::testing::Values(AssignmentCase{"no entry", 0, {}, 12, {}},
                      AssignmentCase{"all applied", 0, {{1, 0, "known"}, {3, 5, "other"}}, 0, {1, 3}},
                      AssignmentCase{"board beyond the count", 0, {{4, 0, "known"}}, 1, {}},
                      AssignmentCase{"valid entry after an invalid one", 0, {{4, 0, "known"}, {2, 1, "known"}}, 1, {2}},
                      AssignmentCase{"request carried a result code", 3, {{1, 0, "known"}}, 1, {}},
                      AssignmentCase{"board 0", 0, {{0, 0, "known"}}, 1, {}},
                      AssignmentCase{"slot beyond the product's slots", 0, {{1, 6, "known"}}, 1, {}},
                      AssignmentCase{"empty id", 0, {{1, 0, ""}}, 1, {}},
                      AssignmentCase{"preset not in the database", 0, {{1, 0, "missing"}}, 1, {}}));

TEST_F(AppCommandsTest, AssignmentEventCarriesBoardSlotAndId) {
    loop.store.addPreset("known", "artist", false, kProductId, kEffectTypeName, effectId, words);
    loop.sendFromDevice(AssignedSonocraftUpdateRequest(pedalboard.context, {{2, 4, "known"}}));

    ASSERT_EQ(loop.assigned.size(), 1u);
    EXPECT_EQ(loop.assigned[0].board, 2);
    EXPECT_EQ(loop.assigned[0].slot, 4);
    EXPECT_EQ(loop.assigned[0].id, "known");
    EXPECT_EQ(loop.appEvents.count(onAssignedSonocraftUpdateRequestReceivedMessage::kType), 1);
}

}  // namespace
}  // namespace device::testing
