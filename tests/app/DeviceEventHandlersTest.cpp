#include "ApplicationCoreFixture.h"

#include "app/DeviceEventHandlers.h"
#include "catalogue/products/ProductModelTable.h"
#include "events/ApplicationMessages.h"
#include "device/appcommands/onHardwareStatusReceived.h"
#include "device/events/DisabledSonocraftEffectsListMessage.h"
#include "device/events/HardwareStatusTextMessage.h"
#include "device/events/SetSonocraftFromIdMessage.h"
#include "device/events/ToggleSwitchChangedMessage.h"
#include "device/sysex/SysexCommand.h"
#include "model/events/SelectedSonocraftChangedMessage.h"
#include "simulation/SimulatedLegacyPedal.h"
#include "support/pedal/StatusPackage.h"
#include "ui/librarian/browse/AppModelBrowseSource.h"
#include "ui/librarian/browse/LibraryBrowseState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The core connected to the simulated single-effect legacy pedal.
class DeviceEventHandlersTest : public ApplicationCoreFixture {
protected:
    ~DeviceEventHandlersTest() override { core.reset(); }

    void connect() {
        pedal.plugIn();
        startCore();
        ASSERT_TRUE(runUntil([this] { return appModel->isConnected(); }));
        ASSERT_TRUE(runUntil([this] { return !core->isAwaitingInitialResponses(); }));
        content.clear();
    }

    void selectOnPedal(const juce::String& id, uint8_t slot) {
        std::vector<int16_t> readings{1, 2, 3, 4, 5};
        core->handleMessage(device::SetSonocraftFromIdMessage(id, readings, slot, {}));
    }

    simulation::SimulatedLegacyPedal pedal{ports, "Halcyon Mini", 10, 0x00040612};
};

// A selection on the pedal the app cannot load: the page says why, and the
// flush goes on as after any load, so an edit made afterwards still reaches
// the pedal.
TEST_F(DeviceEventHandlersTest, APedalSelectionTheAppCannotLoadShowsItsNoticeAndLaterEditsStillGoOut) {
    connect();
    juce::String mine;
    ASSERT_TRUE(core->getController().saveUserSonocraft("Mine", mine).saved);
    core->handleMessage(model::SelectedSonocraftChangedMessage(mine));
    const struct {
        juce::String id;
        const char* notice;
    } cases[] = {{"0", app::DeviceEventHandlers::kNoSonocraftSelectedNotice},
                 {"not-in-the-library", app::DeviceEventHandlers::kUnknownSonocraftNotice}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.id);
        selectOnPedal(each.id, device::SetSonocraftFromIdMessage::kNoSlot);
        EXPECT_EQ(appModel->getNoticeText(), each.notice);
        EXPECT_EQ(content.count("showDetailOrEmpty 0"), 1);
        ASSERT_FALSE(core->getParameterFlush().isSuspended());

        const int valuesBefore = pedal.countReceived(device::sysexCommand::kParameterChange);
        ASSERT_TRUE(appModel->getProductStates().setParameterValue(0, 0, otherEndOfFirstKnob()));
        EXPECT_TRUE(
            runUntil([&] { return pedal.countReceived(device::sysexCommand::kParameterChange) > valuesBefore; }));
        content.clear();
    }
}

TEST_F(DeviceEventHandlersTest, APedalSelectionOfAKnownSonocraftLoadsItOnceAndReleasesTheFlush) {
    connect();
    juce::String id;
    EXPECT_TRUE(core->getController().saveUserSonocraft("Mine", id).saved);
    ASSERT_TRUE(id.isNotEmpty());
    appModel->getStorage().setCurrentSonocraft({});

    selectOnPedal(id, 0);
    EXPECT_EQ(appModel->getSelectedSonocraftId(), id);
    EXPECT_EQ(content.count("showDetailOrEmpty 1"), 1);
    EXPECT_EQ(content.count("showPotentiometerPositions"), 1);
    EXPECT_FALSE(core->getParameterFlush().isSuspended());

    // The same SonoCraft again: nothing is reloaded.
    content.clear();
    selectOnPedal(id, 0);
    EXPECT_TRUE(content.calls.empty());
}

TEST_F(DeviceEventHandlersTest, ALoadAfterAnUnknownSonocraftOnThePedalStillReachesThePedal) {
    connect();
    juce::String id;
    EXPECT_TRUE(core->getController().saveUserSonocraft("Mine", id).saved);
    ASSERT_TRUE(id.isNotEmpty());
    selectOnPedal("not-in-the-library", device::SetSonocraftFromIdMessage::kNoSlot);

    // The user picks a SonoCraft in the library and loads it.
    core->handleMessage(model::SelectedSonocraftChangedMessage(id));
    const int valuesBefore = pedal.countReceived(device::sysexCommand::kParameterChange);
    core->handleMessage(events::SendSonoCraftToPedalMessage());
    ASSERT_TRUE(pedal.waitForReceived(device::sysexCommand::kSonocraftSent, 1, kWaitMs));
    advanceAndSettle(300);
    EXPECT_TRUE(pedal.waitForReceived(device::sysexCommand::kParameterChange, valuesBefore + 1, kWaitMs));
}

TEST_F(DeviceEventHandlersTest, KnobsTurnedOnThePedalReachTheModel) {
    connect();
    ASSERT_TRUE(pedal.sendHardwareStatus(
        support::pedal::StatusPackage(6).field16(0, 512).field16(2, 3).field16(4, 1023).bytes()));
    ASSERT_TRUE(runUntil([this] { return content.count("showPotentiometerPositions") > 0; }));
    const auto& knobs = appModel->getKnobInputMapping().getKnobValues();
    ASSERT_GE(knobs.size(), 3);
    EXPECT_EQ(knobs[0], 512);
    EXPECT_EQ(knobs[1], 3);
    EXPECT_EQ(knobs[2], 1023);
    // The developer's status text names each reported control with its value.
    ASSERT_GT(content.count("setHardwareStatusText"), 0);
    juce::String lastStatus;
    for (const auto& call : content.calls)
        if (call.startsWith("setHardwareStatusText "))
            lastStatus = call.fromFirstOccurrenceOf(" ", false, false);
    EXPECT_TRUE(lastStatus.startsWith("Knob 1: 512\n\nKnob 2: 3\n\nKnob 3: 1023\n\n")) << lastStatus;
}

TEST_F(DeviceEventHandlersTest, TheDisabledEffectsListKeepsItsNonEmptyNamesAndIgnoresBadText) {
    connect();
    core->handleMessage(device::DisabledSonocraftEffectsListMessage(R"({"List": ["Alpha", "", "Beta"]})"));
    EXPECT_TRUE(appModel->isEffectDisabled("Alpha"));
    EXPECT_TRUE(appModel->isEffectDisabled("Beta"));
    EXPECT_FALSE(appModel->isEffectDisabled(""));
    EXPECT_EQ(content.count("refreshList 1"), 1);

    for (const char* bad : {"not json", R"({"List": "Alpha"})", R"({"Other": []})"})
        core->handleMessage(device::DisabledSonocraftEffectsListMessage(bad));
    EXPECT_TRUE(appModel->isEffectDisabled("Beta"));
    EXPECT_EQ(content.count("refreshList"), 1);
}

// The core connected to a legacy pedal with a toggle switch; the initial
// responses are not waited for.
class ToggleSwitchTest : public ApplicationCoreFixture {
protected:
    ~ToggleSwitchTest() override { core.reset(); }

    // A pedal whose selector chooses the slot is followed once it has told
    // its serial number.
    void connect(simulation::SimulatedLegacyPedal& pedal) {
        pedal.setSerialNumber(4242);
        pedal.plugIn();
        startCore([](int) { return std::vector<int>{}; });
        ASSERT_TRUE(runUntil([this] { return appModel->isConnected() && !core->getSelectorSlotRecord().isWaiting(); }));
        content.clear();
    }

    void toggle(int switchId, int position) {
        core->handleMessage(device::ToggleSwitchChangedMessage(switchId, position));
    }
};

TEST_F(ToggleSwitchTest, ASlotSelectorSelectsTheSlotOfItsPositionAndTheLibraryFollows) {
    simulation::SimulatedLegacyPedal pedal{ports, "Marlin Triple Delay", 16, 0x00040612};
    connect(pedal);
    ASSERT_EQ(appModel->getCurrentProductSlotCount(), 3);
    librarian::AppModelBrowseSource source(*appModel);
    librarian::LibraryBrowseState::Services services;
    services.storage = &appModel->getStorage();
    services.model = &source;
    librarian::LibraryBrowseState browseState(services);
    core->setLibraryBrowseState(&browseState);

    // Position 3 selects the middle slot, 2 the last, 1 and any other the first.
    const struct {
        int position;
        int slot;
    } positions[] = {{3, 1}, {2, 2}, {1, 0}, {4, 0}, {3, 1}, {0, 0}};
    for (const auto& each : positions) {
        const auto reports = content.count("onSlotReported");
        toggle(1, each.position);
        // A slot reported: the prompt to choose one goes; a report that
        // names no position leaves it.
        const bool names = each.position >= 1 && each.position <= 3;
        EXPECT_EQ(content.count("onSlotReported"), reports + (names ? 1 : 0)) << each.position;
        EXPECT_EQ(appModel->getCurrentSlotIndex(), each.slot) << each.position;
        // No slot holds a SonoCraft: the editor closes.
        EXPECT_EQ(content.calls.back(), "showContentOfKind 0") << each.position;
    }

    // A SonoCraft in the middle slot: selecting it shows its detail, leaving it closes the editor.
    toggle(1, 3);
    juce::String id;
    EXPECT_TRUE(core->getController().saveUserSonocraft("Mine", id).saved);
    ASSERT_TRUE(appModel->loadSonocraftForEditing(id));
    toggle(1, 1);
    EXPECT_EQ(content.calls.back(), "showContentOfKind 0");
    EXPECT_TRUE(appModel->getSelectedSonocraftId().isEmpty());
    toggle(1, 3);
    EXPECT_EQ(content.calls.back(), "showContentOfKind 2");
    EXPECT_EQ(appModel->getSelectedSonocraftId(), id);
    EXPECT_EQ(content.count("setPlayEditPopup"), 0);
}

// The selector turned away from a slot whose preset has edits not saved:
// the pedal has moved already, so the edits are offered for saving, and the
// slot turned back to holds what is stored, the edits saved or not.
TEST_F(ToggleSwitchTest, ASelectorTurnedAwayFromAnEditOffersToSaveItAndTheSlotComesBackAsStored) {
    simulation::SimulatedLegacyPedal pedal{ports, "Marlin Triple Delay", 16, 0x00040612};
    connect(pedal);
    librarian::AppModelBrowseSource source(*appModel);
    librarian::LibraryBrowseState::Services services;
    services.storage = &appModel->getStorage();
    services.model = &source;
    librarian::LibraryBrowseState browseState(services);
    core->setLibraryBrowseState(&browseState);

    toggle(1, 1);
    juce::String id;
    ASSERT_TRUE(core->getController().saveUserSonocraft("Mine", id).saved);
    ASSERT_TRUE(appModel->loadSonocraftForEditing(id));
    auto& states = appModel->getProductStates();
    auto* first = states.getCurrentSlotPresetModel();
    const int stored = first->getParameterValue(1, 0);
    const int edited = stored == states.getParameterMinimum(1, 0) ? states.getParameterMaximum(1, 0)
                                                                  : states.getParameterMinimum(1, 0);
    const auto edit = [&] {
        ASSERT_TRUE(states.setParameterValue(1, 0, edited));
        first->hasUnsavedEdits = true;
    };

    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "saved" : "discarded");
        edit();
        toggle(1, 3);  // the second slot, which holds nothing
        ASSERT_EQ(content.count("offerToSaveLeftEdits Mine 0"), save ? 2 : 1);
        EXPECT_FALSE(first->hasUnsavedEdits);
        if (save) {
            ASSERT_TRUE(content.leftEditsSave({}).saved);
        }
        toggle(1, 1);
        EXPECT_EQ(states.getCurrentSlotPresetModel(), first);
        EXPECT_EQ(first->getParameterValue(1, 0), save ? edited : stored);
        EXPECT_FALSE(first->hasUnsavedEdits);
    }
    // Nothing unsaved: a turn asks nothing.
    toggle(1, 3);
    EXPECT_EQ(content.count("offerToSaveLeftEdits"), 2);
}

TEST_F(ToggleSwitchTest, APlayEditSwitchShowsThePopupOncePerChangeAndReentersBoardModeForEditing) {
    simulation::SimulatedLegacyPedal pedal{ports, "Palisade", 52, 0x01040000};  // firmware 1.4.0
    connect(pedal);
    content.boardModeActive = true;

    toggle(2, 0);
    EXPECT_TRUE(appModel->getSwitchState().isPedalInEditMode());
    EXPECT_EQ(content.count("setPlayEditPopup 1"), 1);
    EXPECT_EQ(content.count("awaitBoardModeAnswer"), 1);
    EXPECT_TRUE(pedal.waitForReceived(device::sysexCommand::kEnterBoardMode, 1, kWaitMs));

    // The same switch reported again changes nothing.
    toggle(2, 0);
    EXPECT_EQ(content.count("setPlayEditPopup"), 1);

    // Play mode, and edit mode again while the librarian is not in board mode.
    content.boardModeActive = false;
    toggle(1, 0);
    toggle(2, 0);
    EXPECT_EQ(content.count("setPlayEditPopup 0"), 1);
    EXPECT_EQ(content.count("setPlayEditPopup 1"), 2);
    EXPECT_EQ(content.count("awaitBoardModeAnswer"), 1);
    EXPECT_EQ(pedal.countReceived(device::sysexCommand::kEnterBoardMode), 1);
    EXPECT_EQ(content.count("showContentOfKind"), 0);
    EXPECT_EQ(content.count("onSlotReported"), 0);
}

// Every legacy product whose selector picks one of its slots: the pedal's
// selector turned to position n brings up the n-th slot, the one whose
// sections are numbered n, from the report its decoder reads to the model.
struct SelectorPosition {
    int productId;
    int position;
};

void PrintTo(const SelectorPosition& each, std::ostream* out) {
    *out << "product " << each.productId << ", position " << each.position;
}

std::vector<SelectorPosition> everySelectorPosition() {
    std::vector<SelectorPosition> positions;
    for (const auto& product : catalogue::products::productModelTable())
        if (product.speaksLegacyProtocol && product.slotCount > 1 && product.toggleSwitchRole == 1)
            for (int position = 1; position <= product.slotCount; ++position)
                positions.push_back({product.productId, position});
    return positions;
}

class PresetSelectorTest : public ToggleSwitchTest, public ::testing::WithParamInterface<SelectorPosition> {};

TEST_P(PresetSelectorTest, APositionBringsUpTheSlotOfItsNumber) {
    const auto [productId, position] = GetParam();
    const auto* product = catalogue::products::findProductModel(productId);
    ASSERT_NE(product, nullptr);
    simulation::SimulatedLegacyPedal pedal{ports, product->productName, productId, 0x00040612};
    pedal.setSlotSelector(position);
    connect(pedal);
    // The selector is read from the status the pedal answers each keep-alive with.
    ASSERT_TRUE(runUntil([this] { return appModel->getSwitchState().isToggleSwitchStateKnown(); }));
    EXPECT_EQ(appModel->getCurrentSlotIndex(), position - 1);
    const auto* slot = appModel->getProductStates().getCurrentSlotPresetModel();
    ASSERT_NE(slot, nullptr);
    ASSERT_GT(slot->getCurrentEffectSectionCount(), 0);
    for (int s = 0; s < slot->getCurrentEffectSectionCount(); ++s)
        EXPECT_TRUE(slot->getSectionName(s).endsWith(" " + juce::String(position))) << slot->getSectionName(s);
}

INSTANTIATE_TEST_SUITE_P(EveryLegacyProductWithASelector, PresetSelectorTest,
                         ::testing::ValuesIn(everySelectorPosition()),
                         [](const ::testing::TestParamInfo<SelectorPosition>& info) {
                             return "Product" + std::to_string(info.param.productId) + "Position" +
                                    std::to_string(info.param.position);
                         });

TEST(PresetSelectorProducts, TheThreePresetDelayIsAmongThem) {
    const auto positions = everySelectorPosition();
    EXPECT_EQ(std::count_if(positions.begin(), positions.end(), [](const auto& each) { return each.productId == 16; }),
              3);
}

TEST_F(DeviceEventHandlersTest, AHardwareStatusTextIsShownAsItIs) {
    connect();
    core->handleMessage(device::HardwareStatusTextMessage("Battery: 80%\n"));
    EXPECT_EQ(content.calls.back(), "setHardwareStatusText Battery: 80%\n");
}

TEST(HardwareStatusText, EverySettingIsItsKeyAndValueFollowedByTwoLineFeeds) {
    framework::datamodel::SettingsGroup group("status", {{"A", "1"}, {"B", "2"}});
    EXPECT_EQ(app::DeviceEventHandlers::formatHardwareStatus(group), "A: 1\n\nB: 2\n\n");
    EXPECT_EQ(app::DeviceEventHandlers::formatHardwareStatus(framework::datamodel::SettingsGroup("status", {})), "");
}

}  // namespace
