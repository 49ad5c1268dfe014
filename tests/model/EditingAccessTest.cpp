/*
 * Drives the application model through connecting, loading for editing and disconnecting, and
 * checks what each step permits or resets. A load succeeds only while a product with the matching
 * name is connected, and parameter writes then go to the loaded data. The model is started afresh
 * for each test, so connection state does not carry over between them.
 */
#include "ModelTestProducts.h"
#include "model/AppModelFixture.h"

#include "catalogue/effects/PresetDataLayout.h"

namespace {

constexpr int kMarlinVariant = 9;  // another product of the same name
constexpr int kChorusPedal = 104;  // "f2"

class EditingAccessTest : public AppModelFixture {
protected:
    void SetUp() override { model = start(); }

    std::unique_ptr<model::AppModel> model;
};

}  // namespace

TEST_F(EditingAccessTest, LoadForEditingNeedsAConnectedProductOfTheSameName) {
    // With nothing connected the load is refused, but the selection still moves to "f1".
    EXPECT_FALSE(model->loadSonocraftForEditing("f1"));
    EXPECT_EQ(model->getSelectedSonocraftId(), "f1");

    model->setConnectedProduct(true, kMarlin);
    EXPECT_TRUE(model->loadSonocraftForEditing("f1"));
    EXPECT_EQ(model->getCurrentEffectName(), "Marlin V4 Delay");
    EXPECT_GT(model->getCurrentEffectSectionCount(), 0);
    EXPECT_GT(model->getSectionParameterCount(0), 0);
    // A section index past the end gives -1, which keeps it apart from a section without
    // parameters.
    EXPECT_EQ(model->getSectionParameterCount(99), -1);

    EXPECT_FALSE(model->loadSonocraftForEditing("f2"));
    EXPECT_FALSE(model->loadSonocraftForEditing("unknown"));
    EXPECT_FALSE(model->loadSonocraftForEditing(""));

    // Matching goes by name, not by product number. The step runs only if the variant is in the
    // product list under the same name, and is skipped otherwise.
    if (productStates->indexOfProduct(kMarlinVariant) >= 0 &&
        productStates->getProductName(kMarlinVariant) == productStates->getProductName(kMarlin)) {
        model->setConnectedProduct(false, 0);
        model->setConnectedProduct(true, kMarlinVariant);
        EXPECT_TRUE(model->loadSonocraftForEditing("f1"));
    }
    model->setConnectedProduct(false, 0);
    // With the other pedal connected the two results swap: "f2" loads and "f1" is refused.
    model->setConnectedProduct(true, kChorusPedal);
    EXPECT_TRUE(model->loadSonocraftForEditing("f2"));
    EXPECT_FALSE(model->loadSonocraftForEditing("f1"));
}

TEST_F(EditingAccessTest, PedalValuesWriteTheLoadedSonocraftAndReportChanges) {
    model->setConnectedProduct(true, kMarlin);
    ASSERT_TRUE(model->loadSonocraftForEditing("f1"));
    const int count = model->getSectionParameterCount(0);
    ASSERT_GE(count, 2);
    auto& access = model->getParameterAccess();
    const int minimum = access.getParameterMinimum(0, 0);
    const int maximum = access.getParameterMaximum(0, 0);
    ASSERT_LT(minimum, maximum);
    // Picks an end of the range that differs from the current value, so the write below is a real
    // change. With a range of 0 to 10 and a current value of 0 it picks 10. This relies on minimum
    // and maximum being different.
    const int other = access.getParameterValue(0, 0) != minimum ? minimum : maximum;

    // Values from the pedal are written as the device handlers write them.
    auto& states = model->getProductStates();
    EXPECT_TRUE(states.setParameterValue(0, 0, other));
    EXPECT_EQ(access.getParameterValue(0, 0), other);
    // Writing the value already held returns false, so the result means "changed". The next line
    // gets false as well, because position count is one past the last parameter.
    EXPECT_FALSE(states.setParameterValue(0, 1, access.getParameterValue(0, 1)));
    EXPECT_FALSE(states.setParameterValue(0, count, other));
}

TEST_F(EditingAccessTest, ConnectingClearsTheLoadedMarksOfEverySlot) {
    model->setConnectedProduct(true, kPedalboard);
    auto* state = model->getCurrentProductState();
    ASSERT_NE(state, nullptr);
    ASSERT_GT(state->slots.size(), 1);
    // Marks each slot, not just the current one, so a reset limited to the current slot would be
    // noticed.
    for (auto* slot : state->slots)
        slot->setLoadedSonocraft("f1", true, false, true);
    ASSERT_TRUE(model->getParameterAccess().isCurrentSlotLoaded());

    model->setConnectedProduct(false, 0);
    model->setConnectedProduct(true, kPedalboard);
    // The same state object must come back after reconnecting. Otherwise the loop would look at
    // slots that were never marked.
    ASSERT_EQ(model->getCurrentProductState(), state);
    for (const auto* slot : state->slots) {
        EXPECT_FALSE(slot->isLoaded);
        EXPECT_EQ(slot->loadedSonocraftId, "");
        EXPECT_FALSE(slot->isUserSonocraft);
    }
    EXPECT_FALSE(model->getParameterAccess().isCurrentSlotLoaded());
}

TEST_F(EditingAccessTest, ConnectionResetsInputsAndDisconnectionForgetsTheToggleSwitch) {
    // Gives the switches known values first, so the -1 pair after connecting shows a reset and not
    // merely the starting state.
    model->getSwitchState().setDipSwitchValues(1, 0);
    model->setConnectedProduct(true, kMarlin);
    EXPECT_EQ(model->getSwitchState().getDipSwitchValues(), (std::array<int, 2>{-1, -1}));
    EXPECT_EQ(model->getKnobInputMapping().getKnobValues().size(), model::KnobInputMapping::kInputCount);
    EXPECT_EQ(model->getKnobInputMapping().getKnobValues()[0], -1);

    // Set after connecting, so that only the disconnection can be what makes the state unknown
    // again.
    model->getSwitchState().setToggleSwitch(1, 2);
    EXPECT_TRUE(model->getSwitchState().isToggleSwitchStateKnown());
    model->setConnectedProduct(false, 0);
    EXPECT_FALSE(model->getSwitchState().isToggleSwitchStateKnown());
    EXPECT_FALSE(model->isConnectedProductMultiEffect());
}
