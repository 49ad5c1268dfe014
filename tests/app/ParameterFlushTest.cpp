/*
 * Checks which parameter edits a flush sends to the pedal, in what form and how often, without a
 * pedal. The fixture starts a model, marks a product as connected and builds change tracking and a
 * flush on it; a recorder takes the place of the sender. Tests edit the model, call the flush by
 * hand and read what was recorded. Change tracking holds the values last sent, so a test first
 * brings those copies level with the model, then edits, then flushes. The product id decides
 * whether sends land in the legacy list or the request list.
 */
#include "app/ChangeTracking.h"
#include "app/ParameterFlush.h"
#include "framework/commands/CRUDCommands.h"
#include "catalogue/effects/ModelRegistry.h"
#include "model/AppModelFixture.h"

#include <gtest/gtest.h>

namespace {

using framework::commands::LiveSonocraftUpdateRequest;

constexpr int kCommandProtocolProduct = 258;  // command protocol
constexpr int kLegacyProtocolProduct = 10;    // single effect, legacy protocol

// Records what the flush sends instead of sending it.
class FlushRecorder : public app::PedalSenderIf {
public:
    // A request of another type is stored as null instead of being dropped, so it still counts in
    // the size checks. Check an entry for null before reading it.
    void sendRequest(framework::commandProtocol::CommandProtocolBase::Ptr request) override {
        requests.push_back(std::dynamic_pointer_cast<LiveSonocraftUpdateRequest>(request));
    }
    // Reports success each time, so these tests cover no failed send.
    bool sendLegacyCommand(uint8_t command, const device::ByteArray& payload) override {
        legacy.emplace_back(command, payload);
        return true;
    }

    std::vector<std::shared_ptr<LiveSonocraftUpdateRequest>> requests;
    std::vector<std::pair<uint8_t, device::ByteArray>> legacy;
};

class ParameterFlushTest : public AppModelFixture {
protected:
    // The order matters: the product must be connected before its state is fetched, and tracking
    // must exist before the flush that refers to it. The final rebuild takes the model's present
    // values as already sent, so a flush straight after this has nothing to send.
    void connect(int productId) {
        appModel = start();
        appModel->setConnectedProduct(true, static_cast<uint16_t>(productId));
        state = appModel->getProductStates().getCurrentProductState();
        ASSERT_NE(state, nullptr);
        tracking = std::make_unique<app::ChangeTracking>(appLock, appModel->getProductStates());
        // The callback only counts the requests for a flush. Nothing runs one in answer, so each
        // test calls flushChangedParameters itself.
        flush =
            std::make_unique<app::ParameterFlush>(appLock, *appModel, *tracking, sender, [this] { ++flushesAsked; });
        tracking->setConnectedProduct(productId);
        tracking->resetModifierEntries(state->slots.size());
        tracking->rebuildChangeTracking(*state);
    }

    // The first modifier of the current slot with at least two target rows.
    model::ModifierModel* findModifierWithRows() {
        auto* slot = appModel->getProductStates().getCurrentSlotPresetModel();
        if (slot == nullptr)
            return nullptr;
        for (const auto& name : slot->getModifierNames())
            if (auto* modifier = slot->findModifier(name); modifier != nullptr && modifier->targetRowCount >= 2)
                return modifier;
        return nullptr;
    }

    // Returns the first modifier section of the first layer that has one, or null. The pointer
    // leads into the request and is valid only as long as that lives.
    static const framework::datamodel::SonocraftModifierSection* modifierSectionOf(
        const LiveSonocraftUpdateRequest& request) {
        for (const auto& layer : request.argument.liveSonocraft.layers)
            if (!layer.second.modifiers.empty())
                return &layer.second.modifiers.front();
        return nullptr;
    }

    // Members are destroyed in reverse order, so the flush goes before the tracking, the model,
    // the sender and the lock it was built with. Keep this order when adding members.
    juce::CriticalSection appLock;
    FlushRecorder sender;
    std::unique_ptr<model::AppModel> appModel;
    model::ProductState* state = nullptr;
    std::unique_ptr<app::ChangeTracking> tracking;
    std::unique_ptr<app::ParameterFlush> flush;
    int flushesAsked = 0;
};

TEST(LegacyParameterPayload, ValueIsBigEndianAfterTheAddressAndThePresetBlockOnlyWhenAsked) {
    model::ParameterValue entry;
    entry.kind = 1;
    entry.ownerId = 2;
    entry.index = 3;
    // 300 is 0x012C, hence the last four bytes 00 00 01 2C.
    entry.value = 300;
    EXPECT_EQ(app::ParameterFlush::makeLegacyParameterPayload(entry, false, 0, 0),
              (device::ByteArray{0x00, 0x01, 0x02, 0x03, 0x00, 0x00, 0x01, 0x2C}));
    // The two preset numbers go between address and value, 16 bits each: 0x1234 gives 12 34, while
    // 0x56789 keeps only its low half, 67 89.
    EXPECT_EQ(app::ParameterFlush::makeLegacyParameterPayload(entry, true, 0x1234, 0x56789),
              (device::ByteArray{0x00, 0x01, 0x02, 0x03, 0x12, 0x34, 0x67, 0x89, 0x00, 0x00, 0x01, 0x2C}));
    // Negative values travel as 32-bit two's complement, so -2 ends as FF FF FF FE.
    entry.value = -2;
    EXPECT_EQ(app::ParameterFlush::makeLegacyParameterPayload(entry, false, 0, 0),
              (device::ByteArray{0x00, 0x01, 0x02, 0x03, 0xFF, 0xFF, 0xFF, 0xFE}));
}

TEST_F(ParameterFlushTest, NothingChangedSendsNothing) {
    connect(kLegacyProtocolProduct);
    flush->flushChangedParameters();
    EXPECT_TRUE(sender.legacy.empty());
    EXPECT_TRUE(sender.requests.empty());
}

TEST_F(ParameterFlushTest, ThreeEditsBeforeATickLeaveAsOneSendWithTheLastValue) {
    connect(kLegacyProtocolProduct);
    auto& states = appModel->getProductStates();
    const int minimum = states.getParameterMinimum(0, 1);
    const int maximum = states.getParameterMaximum(0, 1);
    // Leaves room for minimum + 3 within the range. The next check makes sure that the parameter
    // does not hold that value yet, or the last edit would restore what was sent and no change
    // would be left.
    ASSERT_GT(maximum - minimum, 2);
    ASSERT_NE(states.getCurrentSlotPresetModel()->getParameterValue(0, 1), minimum + 3);
    states.setParameterValue(0, 1, minimum + 1);
    states.setParameterValue(0, 1, minimum + 2);
    states.setParameterValue(0, 1, minimum + 3);

    flush->flushChangedParameters();
    ASSERT_EQ(sender.legacy.size(), 1u);
    EXPECT_EQ(sender.legacy[0].first, app::ParameterFlush::kSetParameterCommand);
    EXPECT_EQ(sender.legacy[0].second,
              app::ParameterFlush::makeLegacyParameterPayload(
                  appModel->getProductStates().getCurrentSlotPresetModel()->getCurrentEffectSection(0)->parameters[1],
                  false, 0, 0));

    // The first flush recorded the value as sent, so a second finds no difference.
    flush->flushChangedParameters();
    EXPECT_EQ(sender.legacy.size(), 1u);
}

TEST_F(ParameterFlushTest, SuspendedFlushSendsNothingAndKeepsTheSentCopies) {
    connect(kLegacyProtocolProduct);
    auto& states = appModel->getProductStates();
    states.setParameterValue(0, 1, states.getParameterMinimum(0, 1));
    flush->setSuspended(true);
    flush->flushChangedParameters();
    EXPECT_TRUE(sender.legacy.empty());
    // What was edited meanwhile waits for a flush, which letting go asks for.
    const int asked = flushesAsked;
    flush->setSuspended(false);
    EXPECT_EQ(flushesAsked, asked + 1);
    flush->flushChangedParameters();
    EXPECT_EQ(sender.legacy.size(), 1u);
}

// A flush says that every edit is with the pedal only when it sent them to a
// pedal that never answers one, a legacy pedal: a pedalboard answers, and a
// suspended flush or one without a pedal sent nothing.
TEST_F(ParameterFlushTest, OnlyAFlushToALegacyPedalSaysTheEditsAreWithIt) {
    struct Case {
        const char* pedal;
        int product;
        bool suspended;
        bool connected;
        bool says;
    };
    for (const auto& c : {Case{"legacy", kLegacyProtocolProduct, false, true, true},
                          Case{"legacy, flush suspended", kLegacyProtocolProduct, true, true, false},
                          Case{"legacy, unplugged", kLegacyProtocolProduct, false, false, false},
                          Case{"pedalboard", kCommandProtocolProduct, false, true, false}}) {
        SCOPED_TRACE(c.pedal);
        // The flush and the tracking of the previous case refer to its model, which connect
        // replaces first. They must go before it, the flush ahead of the tracking it uses.
        flush.reset();
        tracking.reset();
        connect(c.product);
        auto& states = appModel->getProductStates();
        states.setCurrentSlotIndex(0);
        tracking->rebuildChangeTracking(*state);
        const int value = states.getCurrentSlotPresetModel()->getParameterValue(0, 1);
        // Steps down by one, or up when already at the minimum, so the value changes and the edit
        // is there to send.
        ASSERT_TRUE(states.setParameterValue(0, 1, value > states.getParameterMinimum(0, 1) ? value - 1 : value + 1));
        flush->setSuspended(c.suspended);
        if (!c.connected)
            appModel->setConnectedProduct(false, model::ProductStateList::kNoProduct);
        // The recorder is kept across the cases, so only the growth from here on counts. The
        // pedalboard case does send, yet the flush returns false.
        const auto sent = sender.legacy.size() + sender.requests.size();
        EXPECT_EQ(flush->flushChangedParameters(), c.says);
        EXPECT_EQ(sender.legacy.size() + sender.requests.size() > sent, c.connected && !c.suspended);
    }
}

TEST_F(ParameterFlushTest, AFullResendSendsEveryValueOnceThenNothing) {
    connect(kLegacyProtocolProduct);
    size_t tracked = 0;
    for (const auto& list : tracking->getLiveParameterLists())
        tracked += static_cast<size_t>(list.parameters->size());
    ASSERT_GT(tracked, 0u);
    const int asked = flushesAsked;
    // Asks for a flush but sends nothing itself; the pending mark stays until the flush below has
    // run.
    flush->requestFullParameterResend();
    EXPECT_EQ(flushesAsked, asked + 1);
    flush->flushChangedParameters();
    EXPECT_GE(sender.legacy.size(), tracked);
    EXPECT_FALSE(flush->isFullResendPending());
    const auto afterFullSend = sender.legacy.size();
    flush->flushChangedParameters();
    EXPECT_EQ(sender.legacy.size(), afterFullSend);
}

TEST_F(ParameterFlushTest, OneChangedCurvePointSendsExactlyThatModifierRow) {
    connect(kCommandProtocolProduct);
    appModel->getProductStates().setCurrentSlotIndex(0);
    tracking->rebuildChangeTracking(*state);
    auto* modifier = findModifierWithRows();
    ASSERT_NE(modifier, nullptr);
    // Each row holds two target entries, effect and parameter, then its curve points. With 5
    // points the stride is 7: row 1 starts at entry 7, and entry stride + 3 = 10 is its second
    // point, curvepoints[1].
    const int stride = modifier->curvePointCount + 2;
    // Row 1: a target and a changed curve point.
    modifier->getEntry(stride)->value = 0;
    modifier->getEntry(stride + 1)->value = 2;
    // Makes the new target count as sent, so that the curve point is the only difference left.
    tracking->snapshotSentValues();
    modifier->getEntry(stride + 3)->value = 77;

    flush->flushChangedParameters();
    ASSERT_EQ(sender.requests.size(), 1u);
    ASSERT_NE(sender.requests[0], nullptr);
    EXPECT_EQ(sender.requests[0]->argument.slotNumber, 0);
    const auto* section = modifierSectionOf(*sender.requests[0]);
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->parameters.size(), 1u);
    EXPECT_EQ(section->parameters[0].id, 1u);
    EXPECT_EQ(section->parameters[0].effectId, 0);
    EXPECT_EQ(section->parameters[0].parameterId, 2);

    const auto row = app::ParameterFlush::makeModifierRow(*modifier, 1);
    EXPECT_TRUE(row.active);
    ASSERT_EQ(static_cast<int>(row.curvepoints.size()), modifier->curvePointCount);
    EXPECT_EQ(row.curvepoints[1], 77);

    flush->flushChangedParameters();
    EXPECT_EQ(sender.requests.size(), 1u);
}

TEST_F(ParameterFlushTest, ARowThatLosesItsTargetIsSentInactive) {
    connect(kCommandProtocolProduct);
    appModel->getProductStates().setCurrentSlotIndex(0);
    tracking->rebuildChangeTracking(*state);
    auto* modifier = findModifierWithRows();
    ASSERT_NE(modifier, nullptr);
    modifier->getEntry(0)->value = 1;
    modifier->getEntry(1)->value = 1;
    tracking->snapshotSentValues();
    // A first entry of -1 means no target: the row turns inactive although its second entry still
    // holds 1.
    modifier->getEntry(0)->value = -1;

    flush->flushChangedParameters();
    EXPECT_EQ(sender.requests.size(), 1u);
    EXPECT_FALSE(app::ParameterFlush::makeModifierRow(*modifier, 0).active);
}

TEST_F(ParameterFlushTest, TogglingAStatusParameterSendsTheValueThenTheCommit) {
    connect(kLegacyProtocolProduct);
    // Sends at once, with no flush call. The address bytes 3 and 4 and the value 1 appear in the
    // first payload in the same layout as an ordinary edit.
    flush->toggleStatusParameter(3, 4, 1);
    ASSERT_EQ(sender.legacy.size(), 2u);
    EXPECT_EQ(sender.legacy[0].first, 0x0D);
    EXPECT_EQ(sender.legacy[0].second, (device::ByteArray{0, 0, 3, 4, 0, 0, 0, 1}));
    EXPECT_EQ(sender.legacy[1].first, 0x11);
    // The parentheses make six zero bytes; braces would make the two bytes 6 and 0.
    EXPECT_EQ(sender.legacy[1].second, device::ByteArray(6, 0));
}

}  // namespace
