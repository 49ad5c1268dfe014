/*
 * Checks which queued live updates replace one another. LiveUpdateShape is tested on its own
 * first: updates with equal shapes differ only in their values, and an update without a shape may
 * not be replaced. The fixture tests then keep one request outstanding so that everything sent
 * after it has to wait in the handler's queue. Answering request by request afterwards empties
 * that queue, and the session ids seen on the way show which updates survived and in what order.
 */
#include "HandlerTestFixture.h"

#include "framework/commandProtocol/handler/LiveUpdateShape.h"
#include "framework/commands/RequestBuilders.h"
#include "framework/commands/RequestFactories.h"

#include <vector>

namespace handlerTests {
namespace {
using namespace framework::commands;
using namespace framework::datamodel;
using framework::commandProtocol::LiveUpdateShape;
using framework::datamodel::views::AssignedLiveSonocraft;

using UpdatePtr = std::shared_ptr<LiveSonocraftUpdateRequest>;

// The value fills the first of five places and the rest is constant, so two updates with equal
// slot, section and parameter id differ in the value alone.
UpdatePtr modifierUpdate(int32_t slot, int32_t section, uint32_t parameterId, int32_t value) {
    return makeLiveSonocraftModifierSectionUpdateRequest(
        slot, section, SonocraftModifiableParameter(parameterId, 1, 2, {value, 0, 0, 0, 0}));
}

UpdatePtr effectUpdate(int32_t slot, int32_t section, int32_t parameterId, int32_t value) {
    return makeLiveSonocraftEffectSectionUpdateRequest(slot, section, SonocraftParameter(parameterId, value));
}

// A whole preset for a slot: effect and modifier sections together.
UpdatePtr wholePresetUpdate(int32_t slot, int32_t value) {
    LiveSonocraft live;
    live.updateType = 4;
    auto& layer = live.getOrCreateLayer(kLayer1);
    layer.applyEffectSection(SonocraftEffectSection(0, {SonocraftParameter(1, value)}));
    layer.applyModifierSection(SonocraftModifierSection(0, {SonocraftModifiableParameter(1, 1, 2, {0, 0, 0, 0, 0})}));
    return newLiveSonocraftUpdateRequest(AssignedLiveSonocraft(slot, live));
}

// An empty result means the update has no shape and therefore must stay in the queue, whatever
// follows it.
std::optional<LiveUpdateShape> shapeOf(const UpdatePtr& update) {
    return LiveUpdateShape::of(update->argument);
}

//==============================================================================
TEST(LiveUpdateShapeTest, SameShapeMeansSameValuesChanged) {
    struct Case {
        const char* name;
        UpdatePtr a;
        UpdatePtr b;
        bool same;
    };
    // The rows up to the last change one property between a and b. The last row keeps all the
    // numbers equal and changes only the kind of section, so equal ids in different section kinds
    // must not match.
    const Case cases[] = {
        {"modifier, other value", modifierUpdate(0, 3, 1, 10), modifierUpdate(0, 3, 1, 99), true},
        {"modifier, other parameter", modifierUpdate(0, 3, 1, 10), modifierUpdate(0, 3, 2, 10), false},
        {"modifier, other section", modifierUpdate(0, 3, 1, 10), modifierUpdate(0, 4, 1, 10), false},
        {"modifier, other slot", modifierUpdate(0, 3, 1, 10), modifierUpdate(1, 3, 1, 10), false},
        {"effect, other value", effectUpdate(0, 2, 5, 10), effectUpdate(0, 2, 5, 11), true},
        {"effect, other parameter", effectUpdate(0, 2, 5, 10), effectUpdate(0, 2, 6, 10), false},
        {"effect, other slot", effectUpdate(0, 2, 5, 10), effectUpdate(1, 2, 5, 10), false},
        {"effect against modifier", effectUpdate(0, 1, 1, 10), modifierUpdate(0, 1, 1, 10), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // These have to be assertions that end the test, because the comparison below dereferences
        // both optionals.
        ASSERT_TRUE(shapeOf(c.a).has_value());
        ASSERT_TRUE(shapeOf(c.b).has_value());
        EXPECT_EQ(*shapeOf(c.a) == *shapeOf(c.b), c.same);
    }
}

TEST(LiveUpdateShapeTest, UpdatesThatMustNeverBeReplacedHaveNoShape) {
    EXPECT_FALSE(shapeOf(wholePresetUpdate(0, 1)).has_value());
    EXPECT_FALSE(shapeOf(newLiveSonocraftUpdateRequest({})).has_value()) << "nothing in it";

    // Sections only in layer 2.
    LiveSonocraft live;
    live.getOrCreateLayer(kLayer2).applyEffectSection(SonocraftEffectSection(0, {SonocraftParameter(1, 1)}));
    EXPECT_FALSE(LiveUpdateShape::of(AssignedLiveSonocraft(0, live)).has_value());

    // The same sections but another update type.
    auto typed = effectUpdate(0, 2, 5, 10);
    // The request is changed after it was built, so the update type is the only difference from
    // the fresh one it is compared with.
    typed->argument.liveSonocraft.updateType = 4;
    EXPECT_NE(*shapeOf(typed), *shapeOf(effectUpdate(0, 2, 5, 10)));
}

//==============================================================================
class CoalescingTest : public HandlerTestFixture {
protected:
    // The read request sent here stays unanswered, which makes the handler queue whatever a test
    // sends next.
    void SetUp() override {
        reachNormalOperation();
        outstanding = makeEffectReadRequest();
        handler.sendCommand(outstanding->serializeToBuffer());
    }

    // A false result means the update was not sent at once. If it went straight out, the test
    // would no longer exercise the queue, so this is checked on each call.
    void queue(const UpdatePtr& update) { EXPECT_FALSE(handler.sendCommand(update->serializeToBuffer())); }

    // Answers until nothing is outstanding; the session ids sent after the first request.
    std::vector<uint32_t> drain() {
        std::vector<uint32_t> sessions;
        answerLastSent();
        // Answering a request makes the handler send the next queued one, so a waiting state here
        // means lastSent() is a request not yet recorded. The loop ends when an answer leaves the
        // queue empty.
        while (handler.getState() == CommandProtocolHandler::kWaiting) {
            sessions.push_back(lastSent().sessionId);
            answerLastSent();
        }
        return sessions;
    }

    std::shared_ptr<EffectReadRequest> outstanding;
};

TEST_F(CoalescingTest, OnlyTheNewestOfSameShapedModifierUpdatesStaysQueuedAtTheEnd) {
    const auto first = modifierUpdate(0, 3, 1, 10);
    const auto other = modifierUpdate(0, 3, 2, 10);
    const auto second = modifierUpdate(0, 3, 1, 20);
    const auto newest = modifierUpdate(0, 3, 1, 30);
    // The queue goes from first to first, other, then to other, second and at last to other,
    // newest. Replacing in place would put newest before other and fail the comparison.
    for (const auto& update : {first, other, second, newest})
        queue(update);

    EXPECT_EQ(drain(), (std::vector<uint32_t>{other->sessionId, newest->sessionId}));
}

TEST_F(CoalescingTest, UpdatesOfOtherSlotsAndWholePresetsAreKept) {
    const auto slot0 = modifierUpdate(0, 3, 1, 10);
    const auto slot1 = modifierUpdate(1, 3, 1, 10);
    // The presets have no shape, so the second does not replace the first, and neither removes the
    // pending modifier update for the same slot 0.
    const auto preset = wholePresetUpdate(0, 1);
    const auto presetAgain = wholePresetUpdate(0, 2);
    for (const auto& update : {slot0, slot1, preset, presetAgain})
        queue(update);

    EXPECT_EQ(drain(),
              (std::vector<uint32_t>{slot0->sessionId, slot1->sessionId, preset->sessionId, presetAgain->sessionId}));
}

TEST_F(CoalescingTest, EffectUpdatesCoalesceByParameterSoTheQueueStaysBounded) {
    const auto other = effectUpdate(0, 2, 6, 1);
    // The hundred updates collapse to one entry, and the one with value 100 replaces that entry
    // behind other. Without coalescing, drain() would return 102 ids instead of two.
    for (int value = 0; value < 100; ++value)
        queue(effectUpdate(0, 2, 5, value));
    queue(other);
    const auto newest = effectUpdate(0, 2, 5, 100);
    queue(newest);

    EXPECT_EQ(drain(), (std::vector<uint32_t>{other->sessionId, newest->sessionId}));
}

TEST_F(CoalescingTest, TheOutstandingRequestIsNeverReplaced) {
    // Answering the request from SetUp() frees the handler, so the next update is sent directly
    // instead of being queued.
    answerLastSent();
    const auto sent = modifierUpdate(0, 3, 1, 10);
    EXPECT_TRUE(handler.sendCommand(sent->serializeToBuffer()));
    const auto queued = modifierUpdate(0, 3, 1, 20);
    queue(queued);

    // The queued update has the same shape as the one in flight, yet it only goes out after that
    // one is answered.
    EXPECT_EQ(lastSent().sessionId, sent->sessionId);
    answerLastSent();
    EXPECT_EQ(lastSent().sessionId, queued->sessionId);
}

TEST_F(CoalescingTest, OtherCommandsWaitInOrder) {
    // Both requests delete the same id, so equal content alone is not enough for one to replace
    // the other.
    const auto a = makeSonocraftDeleteRequest("a");
    const auto b = makeSonocraftDeleteRequest("a");
    handler.sendCommand(a->serializeToBuffer());
    handler.sendCommand(b->serializeToBuffer());

    EXPECT_EQ(drain(), (std::vector<uint32_t>{a->sessionId, b->sessionId}));
}

}  // namespace
}  // namespace handlerTests
