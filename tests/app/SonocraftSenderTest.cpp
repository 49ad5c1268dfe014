#include "ApplicationCoreFixture.h"

#include "app/BrowseEvents.h"

#include "catalogue/effects/ModelRegistry.h"
#include "events/ApplicationMessages.h"
#include "device/sysex/SysexFrame.h"
#include "model/events/SendSettingToConnectedProductMessage.h"
#include "model/events/StoreSonocraftToTargetMessage.h"
#include "pedal/FullPedalMemory.h"
#include "simulation/BoardDatabaseFile.h"
#include "simulation/SimulatedLegacyPedal.h"
#include "simulation/SimulatedPedalboardDevice.h"
#include "ui/librarian/browse/AppModelBrowseSource.h"
#include "ui/librarian/browse/LibraryBrowseState.h"

#include "device/sysex/SysexCommand.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kSingleEffectLegacy = 10;  // ports named "Halcyon Mini"
constexpr int kPedalboard = 258;         // ports named "Palisade V1"
constexpr int kChunkingLegacy = 14;      // ports named "Bass product"
constexpr int kSelectorPedal = 16;       // ports named "Marlin Triple Delay"
constexpr uint8_t kFullResend = 0x1E;
constexpr uint8_t kParameterValue = 0x0D;
constexpr uint8_t kPresetSelect = 0x41;

// The core connected to a simulated pedal, with the edited SonoCraft stored
// as a user SonoCraft and selected in the library.
class SonocraftSenderTest : public ApplicationCoreFixture {
protected:
    ~SonocraftSenderTest() override { core.reset(); }

    void connectAndSelectOwnSonocraft() {
        startCore();
        ASSERT_TRUE(runUntil([this] { return appModel->isConnected(); }));
        ASSERT_TRUE(runUntil([this] { return content.count("onDeviceReady") > 0; }));
        juce::String id;
        EXPECT_TRUE(core->getController().saveUserSonocraft("Mine", id).saved);
        ASSERT_TRUE(id.isNotEmpty());
        appModel->getStorage().setCurrentSonocraft(id);
        ASSERT_NE(appModel->getStorage().getCurrentSonocraft(), nullptr);
    }

    int countUsage(const juce::String& name) const {
        int n = 0;
        for (const auto& entry : usageLog.getEntries())
            n += entry.name == name ? 1 : 0;
        return n;
    }

    void load() { core->handleMessage(events::SendSonoCraftToPedalMessage()); }
};

class LegacySingleEffectSendTest : public SonocraftSenderTest {
protected:
    simulation::SimulatedLegacyPedal pedal{ports, "Halcyon Mini", kSingleEffectLegacy, 0x00040612};
};

TEST_F(LegacySingleEffectSendTest, ALoadAsksForAFullResendAndTheNextFlushSendsEveryParameter) {
    pedal.plugIn();
    connectAndSelectOwnSonocraft();
    const int valuesBefore = pedal.countReceived(kParameterValue);

    load();
    ASSERT_TRUE(pedal.waitForReceived(kFullResend, 1, kWaitMs));
    advanceAndSettle(300);
    ASSERT_TRUE(pedal.waitForReceived(kParameterValue, valuesBefore + 1, kWaitMs));

    // The resend request comes first, then the values; the pages stay enabled.
    const auto frames = pedal.getReceivedFrames();
    size_t resendAt = frames.size();
    size_t firstValueAfter = frames.size();
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i][device::kCommandOffset] == kFullResend && resendAt == frames.size())
            resendAt = i;
        if (frames[i][device::kCommandOffset] == kParameterValue && i > resendAt && firstValueAfter == frames.size())
            firstValueAfter = i;
    }
    EXPECT_LT(resendAt, firstValueAfter);
    EXPECT_LT(firstValueAfter, frames.size());
    EXPECT_EQ(pedal.countReceived(kPresetSelect), 0);
    EXPECT_FALSE(core->isSendInProgress());
    EXPECT_EQ(countUsage("send sonocraft to pedal"), 1);
    EXPECT_TRUE(appModel->getProductStates().getCurrentSlotPresetModel()->isLoaded);
}

TEST_F(LegacySingleEffectSendTest, NothingSelectedOrNotConnectedSendsNothing) {
    pedal.plugIn();
    startCore();
    ASSERT_TRUE(runUntil([this] { return appModel->isConnected(); }));
    ASSERT_TRUE(runUntil([this] { return !core->isAwaitingInitialResponses(); }));
    load();
    advanceAndSettle(300);
    EXPECT_EQ(pedal.countReceived(kFullResend), 0);
    EXPECT_EQ(countUsage("send sonocraft to pedal"), 0);
}

class PedalboardSendTest : public SonocraftSenderTest {
protected:
    simulation::SimulatedPedalboardDevice pedalboard{ports, "Palisade V1", kPedalboard};
};

TEST_F(PedalboardSendTest, ALoadSendsOneLivePresetUpdateAndNoLegacyFrame) {
    ASSERT_TRUE(pedalboard.isReady());
    pedalboard.plugIn();
    connectAndSelectOwnSonocraft();
    const int updatesBefore = pedalboard.countReceived(1014);

    load();
    ASSERT_TRUE(runUntil([&] { return pedalboard.countReceived(1014) > updatesBefore; }));
    EXPECT_EQ(pedalboard.countReceived(1014), updatesBefore + 1);
    EXPECT_FALSE(core->isSendInProgress());
    EXPECT_EQ(countUsage("send sonocraft to pedal"), 1);
}

// The pedalboard shaped as its product, with a preset of the user selected:
// a store into the slot it plays changes the slot in the window only once
// the pedal has confirmed both the preset and the slot.
class PedalboardStoreTest : public SonocraftSenderTest {
protected:
    ~PedalboardStoreTest() override { core.reset(); }

    void SetUp() override {
        ASSERT_TRUE(pedalboard.plugInShapedAsItsProduct());
        connectAndSelectOwnSonocraft();
        ASSERT_EQ(appModel->getCurrentBoardIndex(), 0);
        mine = appModel->getSelectedSonocraftId();
    }

    // The pedal plays the board at that index, as it reports.
    void playBoard(int index) {
        core->getBoardEventHandlers().onBoardChosen(appModel->getBoard(index)->id);
        ASSERT_TRUE(runUntil([&] { return appModel->getCurrentBoardIndex() == index; }));
        appModel->getStorage().setCurrentSonocraft(mine);
    }

    // The pedal's own database, looked into as a person with the file would.
    simulation::BoardDatabaseFile database() const { return pedalboard.database(); }
    // The preset id the pedal keeps in the first slot of that board (from 1).
    std::string pedalSlot(int boardNumber) const {
        return database().queryText(
            "SELECT x.fk_scId FROM scFxState AS x JOIN board AS b ON b.pk_boardId = "
            "x.fk_boardId WHERE x.slot = 0 AND b.boardNumber = " +
            std::to_string(boardNumber) + ";");
    }

    // A new user preset of the pedal's product, selected in the library.
    juce::String selectNewUserPreset(const juce::String& name) {
        juce::String id;
        EXPECT_TRUE(core->getController().saveUserSonocraft(name, id).saved);
        appModel->getStorage().setCurrentSonocraft(id);
        return id;
    }

    void store() {
        content.clear();
        core->handleMessage(model::StoreSonocraftToTargetMessage());
    }
    bool finished() { return content.count("onStoreFinished") > 0; }
    // The store, over, was told as not stored with that text.
    bool toldNotStored(const juce::String& text) {
        return content.count("onStoreFinished 0") == 1 &&
               content.count(juce::String("showNotice ") + app::SonocraftSender::kNotStoredTitle + " " + text) == 1;
    }

    juce::String mine;
    FilePedalboard pedalboard{ports, "Palisade V1", kPedalboard};
};

TEST_F(PedalboardStoreTest, AnEmptySlotNamesThePresetOnceThePedalHasItThere) {
    playBoard(2);
    const int assignmentsBefore = pedalboard.countReceived(1004);
    store();
    // Nothing shows before the pedal's word.
    EXPECT_EQ(appModel->getBoardSlotSonocraftId(2, 0), "");
    EXPECT_EQ(content.count("confirmReplacingSlotPreset"), 0);
    ASSERT_TRUE(runUntil([&] { return finished(); }));
    EXPECT_EQ(content.count("onStoreFinished 1"), 1);
    EXPECT_EQ(appModel->getBoardSlotSonocraftId(2, 0), mine);
    EXPECT_EQ(content.count("refreshList"), 1);
    EXPECT_EQ(content.count("showNotice"), 0);
    EXPECT_EQ(pedalboard.countReceived(1004), assignmentsBefore + 1);
    EXPECT_EQ(pedalSlot(3), mine.toStdString());
}

// Board 1 holds "Edge of Breakup": the user is asked first. Kept, nothing
// goes to the pedal; replaced, it is stored as into an empty slot.
TEST_F(PedalboardStoreTest, AnOccupiedSlotIsReplacedOnlyWhenTheUserSaysSo) {
    const auto held = pedalSlot(1);
    ASSERT_EQ(appModel->getBoardSlotSonocraftId(0, 0), juce::String(held));
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "kept");
        const int writesBefore = pedalboard.countReceived(34);
        store();
        ASSERT_EQ(content.calls.size(), 1u);
        EXPECT_EQ(content.calls[0],
                  "confirmReplacingSlotPreset \"Edge of Breakup\" is stored in board 1A of "
                  "Palisade V1.\nReplace it with \"Mine\"?");
        ASSERT_TRUE(content.replaceAnswer);
        auto answer = std::move(content.replaceAnswer);
        answer(replace);
        ASSERT_TRUE(runUntil([&] { return finished(); }));
        EXPECT_EQ(content.count(replace ? "onStoreFinished 1" : "onStoreFinished 0"), 1);
        EXPECT_EQ(pedalboard.countReceived(34), writesBefore + (replace ? 1 : 0));
        EXPECT_EQ(appModel->getBoardSlotSonocraftId(0, 0), replace ? mine : juce::String(held));
        EXPECT_EQ(pedalSlot(1), replace ? mine.toStdString() : held);
    }
    // The same preset again replaces nothing: no question.
    store();
    EXPECT_EQ(content.count("confirmReplacingSlotPreset"), 0);
    ASSERT_TRUE(runUntil([&] { return finished(); }));
    EXPECT_EQ(content.count("onStoreFinished 1"), 1);
}

// A pedal whose memory is full refuses the write of a preset whose effect it
// holds: the slot is not asked for, and the user reads why.
TEST_F(PedalboardStoreTest, ARefusedPresetLeavesTheSlotAsThePedalHoldsItAndSaysWhy) {
    playBoard(2);
    ASSERT_TRUE(support::pedal::fillPedalMemory(database()));
    const int assignmentsBefore = pedalboard.countReceived(1004);
    store();
    ASSERT_TRUE(runUntil([&] { return finished(); }));
    EXPECT_TRUE(toldNotStored(
        "Palisade V1 did not store \"Mine\": it could not write the preset into its memory, which may be full."
        "\nBoard 3A stays empty."))
        << content.describeCalls();
    EXPECT_EQ(appModel->getBoardSlotSonocraftId(2, 0), "");
    EXPECT_EQ(pedalboard.countReceived(1004), assignmentsBefore);
    EXPECT_EQ(pedalSlot(3), "2");
}

// The pedal tells the effect types it holds as it connects: a preset of one
// its firmware lacks, though its product has it, is not sent when stored, and
// the user reads why; the library's detail says the same on the store
// button. One of an effect it holds is stored.
TEST_F(PedalboardStoreTest, APresetOfAnEffectThePedalLacksIsNotSentAndTheUserReadsWhy) {
    playBoard(2);
    const librarian::AppModelBrowseSource browseModel(*appModel);
    EXPECT_EQ(browseModel.pedalLacksEffect("Lantern Quasar 2 Phaser", 32998),
              "Palisade V1 has no Quasar Phaser effect");
    EXPECT_EQ(browseModel.pedalLacksEffect("Lantern Copper Vibe", 33003), "");

    juce::String phaser;
    ASSERT_TRUE(appModel->getStorage()
                    .createUserSonocraft("Phaser", phaser, juce::MemoryBlock(64, true), kPedalboard, 32998,
                                         "Lantern Quasar 2 Phaser", {})
                    .isStored());
    appModel->getStorage().setCurrentSonocraft(phaser);
    const int writesBefore = pedalboard.countReceived(34);
    store();
    ASSERT_TRUE(runUntil([&] { return finished(); }));
    EXPECT_TRUE(
        toldNotStored("Palisade V1 did not store \"Phaser\": it has no Quasar Phaser effect.\nBoard 3A stays empty."))
        << content.describeCalls();
    EXPECT_EQ(pedalboard.countReceived(34), writesBefore);
    EXPECT_EQ(pedalSlot(3), "2");

    appModel->getStorage().setCurrentSonocraft(mine);
    store();
    ASSERT_TRUE(runUntil([&] { return finished(); }));
    EXPECT_EQ(content.count("onStoreFinished 1"), 1);
    EXPECT_EQ(pedalSlot(3), mine.toStdString());
}

// A pedal that stops answering: once the time is up the user reads that the
// store is not confirmed, never that it failed; when the pedal answers after
// all, the user reads what it did in place of that notice, and the slot shows
// it. Late stored, and late refused for a memory that is full.
TEST_F(PedalboardStoreTest, AStoreAnsweredLateIsToldAsNotConfirmedThenAsWhatThePedalDid) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "stored");
        playBoard(refused ? 3 : 2);
        if (refused) {
            ASSERT_TRUE(
                database().exec("CREATE TRIGGER memoryFull BEFORE INSERT ON sonocraft BEGIN SELECT "
                                "RAISE(ABORT, 'memory full'); END;"));
            mine = selectNewUserPreset("Late");
        }
        const auto place = juce::String(refused ? "board 4A" : "board 3A");
        const auto name = juce::String(refused ? "\"Late\"" : "\"Mine\"");
        pedalboard.setAnswersAfterVersion(false);
        const int writes = pedalboard.countReceived(34);
        store();
        ASSERT_TRUE(runUntil([&] { return pedalboard.countReceived(34) > writes; }));
        EXPECT_FALSE(finished());
        advanceAndSettle(app::SonocraftSender::kStoreAnswerLimitMs);
        EXPECT_EQ(content.count("onStoreFinished 0"), 1);
        const auto notConfirmed = juce::String(app::SonocraftSender::kNotConfirmedTitle) + " Palisade V1 did not " +
                                  "confirm that it stored " + name + ": it did not answer within 4 seconds.\nThe " +
                                  "list shows " + place + " as the pedal last reported it, until the pedal answers.";
        EXPECT_EQ(content.count("showNotice " + notConfirmed), 1) << content.describeCalls();
        EXPECT_EQ(content.count(juce::String("showNotice ") + app::SonocraftSender::kNotStoredTitle), 0);

        // The pedal answers the resent write.
        content.clear();
        pedalboard.setAnswersAfterVersion(true);
        ASSERT_TRUE(runUntil([&] { return !core->getSonocraftSender().isStoreAwaitingAnswer(); }, 100));
        const int board = refused ? 3 : 2;
        if (refused) {
            EXPECT_EQ(content.count("replaceNotice " + notConfirmed + " " + app::SonocraftSender::kNotStoredTitle +
                                    " Palisade V1 did not store \"Late\": it could not write the preset into "
                                    "its memory, which may be full.\nBoard 4A stays empty."),
                      1)
                << content.describeCalls();
            EXPECT_EQ(appModel->getBoardSlotSonocraftId(board, 0), "");
            EXPECT_EQ(pedalSlot(board + 1), "2");
        } else {
            EXPECT_EQ(content.count("replaceNotice " + notConfirmed + " " + app::SonocraftSender::kStoredAfterAllTitle +
                                    " Palisade V1 answered late: it stored \"Mine\" in board 3A after all.\nThe "
                                    "list shows it there."),
                      1)
                << content.describeCalls();
            EXPECT_EQ(appModel->getBoardSlotSonocraftId(board, 0), mine);
            EXPECT_EQ(pedalSlot(board + 1), mine.toStdString());
            EXPECT_EQ(content.count("refreshList"), 1);
        }
        // One story per store: the store button was told once, before.
        EXPECT_EQ(content.count("onStoreFinished"), 0);
        EXPECT_EQ(content.count("showNotice"), 0);
        EXPECT_EQ(content.count("replaceNotice"), 1);
    }
}

// While a store waits for the pedal's word the window takes no click, and
// the shade counts the seconds down to the wait's limit, the resends of the
// command handler notwithstanding; a second store meanwhile is refused. At
// the limit the window is the user's again, and stays so while the silent
// pedal's command waits on; its late answer is still told.
TEST_F(PedalboardStoreTest, AStoreHoldsTheWindowUntilThePedalsWordOrTheWaitsLimit) {
    playBoard(2);
    pedalboard.setAnswersAfterVersion(false);
    store();
    const auto waitText = [](const char* first, int seconds) {
        return juce::String("setStoreWait ") + first + " for Palisade V1 to confirm the store of \"Mine\" in board 3A" +
               juce::String::charToString(0x2026) +
               "\nThe window takes clicks again once it answers, at the latest in " + juce::String(seconds) +
               " seconds.";
    };
    EXPECT_EQ(content.count(waitText("Waiting", 15)), 1) << content.describeCalls();
    EXPECT_FALSE(content.isContentEnabled());
    advanceAndSettle(app::SonocraftSender::kStoreWaitTickMs);
    EXPECT_EQ(content.count(waitText("Waiting", 14)), 1) << content.describeCalls();

    // The handler's resends come and go; the time for the answer runs out.
    advanceAndSettle(app::SonocraftSender::kStoreAnswerLimitMs - app::SonocraftSender::kStoreWaitTickMs);
    EXPECT_EQ(content.count(juce::String("showNotice ") + app::SonocraftSender::kNotConfirmedTitle), 1);
    EXPECT_EQ(content.count(waitText("Still waiting", 11)), 1) << content.describeCalls();
    EXPECT_FALSE(content.isContentEnabled());
    core->handleMessage(model::StoreSonocraftToTargetMessage());
    EXPECT_EQ(content.count(juce::String("showNotice ") + app::SonocraftSender::kNotStoredTitle + " " +
                            app::SonocraftSender::kStoreBusyText),
              1);

    for (int waited = app::SonocraftSender::kStoreAnswerLimitMs; waited < app::SonocraftSender::kStoreWaitLimitMs;
         waited += app::SonocraftSender::kStoreWaitTickMs) {
        EXPECT_FALSE(content.isContentEnabled()) << waited;
        advanceAndSettle(app::SonocraftSender::kStoreWaitTickMs);
    }
    EXPECT_EQ(content.count("setStoreWait "), 1);
    EXPECT_TRUE(core->getSonocraftSender().hasStoppedWaitingForAnswer());
    // Two more resends of the store: the window stays the user's.
    using Handler = framework::commandProtocol::CommandProtocolHandler;
    for (int resend = 0; resend < 2; ++resend) {
        advanceAndSettle(Handler::kFirstResponseWaitMs + Handler::kResendWaitMs);
        EXPECT_TRUE(content.isContentEnabled()) << resend;
    }

    content.clear();
    pedalboard.setAnswersAfterVersion(true);
    ASSERT_TRUE(runUntil([&] { return !core->getSonocraftSender().isStoreAwaitingAnswer(); }, 100));
    EXPECT_EQ(content.count(juce::String("replaceNotice ") + app::SonocraftSender::kNotConfirmedTitle), 1)
        << content.describeCalls();
    EXPECT_EQ(pedalSlot(3), mine.toStdString());
    EXPECT_FALSE(core->getSonocraftSender().hasStoppedWaitingForAnswer());
    EXPECT_TRUE(content.isContentEnabled());
}

// A pedal that answers the slot assignment with "all" or "some assignments
// failed" has not put the preset in the slot: the slot stays as it holds it,
// and the user reads why.
TEST_F(PedalboardStoreTest, ASlotAssignmentAnsweredWithFailuresIsNotCountedAsStored) {
    playBoard(2);
    for (const int32_t answer : {10, 11}) {
        SCOPED_TRACE(answer);
        pedalboard.setSlotAssignmentAnswer(answer);
        const int assignments = pedalboard.countReceived(1004);
        store();
        ASSERT_TRUE(runUntil([&] { return finished(); }));
        EXPECT_EQ(pedalboard.countReceived(1004), assignments + 1);
        EXPECT_EQ(content.count("onStoreFinished 0"), 1);
        EXPECT_EQ(content.count(juce::String("showNotice ") + app::SonocraftSender::kNotStoredTitle +
                                " Palisade V1 did not store \"Mine\": it could not put the preset in the slot."
                                "\nBoard 3A stays empty."),
                  1)
            << content.describeCalls();
        EXPECT_EQ(appModel->getBoardSlotSonocraftId(2, 0), "");
        EXPECT_EQ(content.count("refreshList"), 0);
        EXPECT_EQ(pedalSlot(3), "2");
    }
}

// Unplugged before it answered, the pedal's store is told as cut short, with
// where its outcome shows; plugged in again, the slot shows what the pedal holds.
TEST_F(PedalboardStoreTest, AStoreCutShortByAnUnplugSaysWhatBecameOfIt) {
    playBoard(2);
    pedalboard.setAnswersAfterVersion(false);
    store();
    ASSERT_TRUE(runUntil([&] { return pedalboard.countReceived(34) > 0; }));
    pedalboard.unplug();
    ASSERT_TRUE(runUntil([&] { return finished(); }));
    EXPECT_EQ(content.count("onStoreFinished 0"), 1);
    EXPECT_EQ(content.count(juce::String("showNotice ") + app::SonocraftSender::kNotConfirmedTitle +
                            " Palisade V1 was unplugged before it confirmed that it stored \"Mine\" in board 3A."
                            "\nWhether it kept it shows once it is plugged in again: the list then shows the slot "
                            "as the pedal holds it."),
              1)
        << content.describeCalls();
    EXPECT_FALSE(core->getSonocraftSender().isStoreAwaitingAnswer());
    // No late answer, and no second time over.
    advanceAndSettle(app::SonocraftSender::kStoreAnswerLimitMs);
    EXPECT_EQ(content.count("showNotice"), 1);
}

// The pedal goes on to another board while "Replace ...?" is open: Replace
// then writes nowhere, and the user reads that nothing was stored and why.
TEST_F(PedalboardStoreTest, ThePedalMovingWhileReplaceIsAskedStoresNothing) {
    const auto held = pedalSlot(1);
    store();
    ASSERT_TRUE(content.replaceAnswer);
    auto answer = std::move(content.replaceAnswer);
    playBoard(2);
    const int writes = pedalboard.countReceived(34);
    content.clear();
    answer(true);
    EXPECT_EQ(content.count("onStoreFinished 0"), 1);
    EXPECT_EQ(content.count(juce::String("showNotice ") + app::SonocraftSender::kNotStoredTitle +
                            " Nothing was stored: while you were asked about board 1A, Palisade V1 went on to board "
                            "3A.\nStore again to store \"Mine\" there."),
              1)
        << content.describeCalls();
    // A later request shows that nothing went before it.
    playBoard(0);
    EXPECT_EQ(pedalboard.countReceived(34), writes);
    EXPECT_EQ(pedalSlot(1), held);
    EXPECT_EQ(pedalSlot(3), "2");
    EXPECT_EQ(appModel->getBoardSlotSonocraftId(2, 0), "");
}

// A pedalboard whose boards are not those of its product names no board the
// window knows: a store sends nothing and tells the user why.
TEST_F(PedalboardSendTest, AStoreWithoutABoardThePedalPlaysSendsNothingAndSaysWhy) {
    ASSERT_TRUE(pedalboard.isReady());
    pedalboard.plugIn();
    connectAndSelectOwnSonocraft();
    ASSERT_EQ(appModel->getCurrentBoardId(), "");
    const auto sent = pedalboard.getReceivedCommandIds().size();

    core->handleMessage(model::StoreSonocraftToTargetMessage());
    EXPECT_EQ(content.count(juce::String("showNotice ") + app::SonocraftSender::kNotStoredTitle), 1);
    for (int tick = 0; tick < 3; ++tick) {
        clock.advance(100);
        clock.runPending();
    }
    EXPECT_EQ(pedalboard.getReceivedCommandIds().size(), sent);
}

TEST_F(PedalboardSendTest, AnUnknownSettingSendsNothing) {
    ASSERT_TRUE(pedalboard.isReady());
    pedalboard.plugIn();
    connectAndSelectOwnSonocraft();
    const int updatesBefore = pedalboard.countReceived(94);
    for (const auto& [key, value] : std::vector<std::pair<juce::String, juce::String>>{
             {"", "x"}, {"no such group", "no such setting"}, {"no such group", ""}})
        core->handleMessage(model::SendSettingToConnectedProductMessage(key, value));
    for (int tick = 0; tick < 3; ++tick) {
        clock.advance(100);
        clock.runPending();
    }
    EXPECT_EQ(pedalboard.countReceived(94), updatesBefore);
}

// A legacy product that takes long preset frames in chunks.
class ChunkedSendTest : public SonocraftSenderTest {
protected:
    simulation::SimulatedLegacyPedal pedal{ports, "Bass product", kChunkingLegacy, 0x00040612};
};

TEST_F(ChunkedSendTest, ALongPresetReachesThePedalInNumberedChunksThatRebuildItAndAShortOneWhole) {
    pedal.plugIn();
    startCore([](int) { return std::vector<int>{}; });
    ASSERT_TRUE(runUntil([this] { return appModel->isConnected(); }));
    const auto sonocraftOfSize = [](size_t size) {
        appdatabase::BE_Sonocraft::Ptr sonocraft = new appdatabase::BE_Sonocraft();
        sonocraft->id = "long-one";
        sonocraft->data.setSize(size);
        for (size_t i = 0; i < size; ++i)
            static_cast<uint8_t*>(sonocraft->data.getData())[i] = static_cast<uint8_t>(i * 7);
        return sonocraft;
    };

    const auto longOne = sonocraftOfSize(700);
    core->getSonocraftSender().sendSonocraftToPedalLegacy(longOne);
    constexpr int kChunks = (700 + 63) / 64;
    ASSERT_TRUE(runUntil([&] { return pedal.countReceived(device::sysexCommand::kPresetChunk) >= kChunks; }));
    device::ByteArray rebuilt;
    int number = 0;
    for (const auto& frame : pedal.getReceivedFrames()) {
        if (frame[device::kCommandOffset] != device::sysexCommand::kPresetChunk)
            continue;
        device::ByteArray chunk;
        ASSERT_GE(device::unpackFramePayload(chunk, frame), 0);
        ASSERT_GE(chunk.size(), 3u);
        EXPECT_EQ(chunk[0], ++number);
        EXPECT_EQ(chunk[1], kChunks);
        rebuilt.insert(rebuilt.end(), chunk.begin() + 2, chunk.end());
    }
    const auto* bytes = static_cast<const uint8_t*>(longOne->data.getData());
    EXPECT_EQ(rebuilt, device::ByteArray(bytes, bytes + longOne->data.getSize()));
    EXPECT_EQ(pedal.countReceived(device::sysexCommand::kPresetData), 0);

    const auto shortOne = sonocraftOfSize(100);
    core->getSonocraftSender().sendSonocraftToPedalLegacy(shortOne);
    ASSERT_TRUE(runUntil([&] { return pedal.countReceived(device::sysexCommand::kPresetData) == 1; }));
    EXPECT_EQ(pedal.countReceived(device::sysexCommand::kPresetChunk), kChunks);
}

// The three-preset delay, its selector on the first slot. Presets are
// chosen in the library as a click on a row chooses them.
class SelectorPedalSendTest : public SonocraftSenderTest {
protected:
    // The core goes before the pedal and the library state it uses.
    ~SelectorPedalSendTest() override { core.reset(); }

    void SetUp() override {
        pedal.setSlotSelector(1);
        pedal.plugIn();
        startCore();
        ASSERT_TRUE(runUntil([this] { return appModel->isConnected(); }));
        source = std::make_unique<librarian::AppModelBrowseSource>(*appModel);
        librarian::LibraryBrowseState::Services services;
        services.storage = &appModel->getStorage();
        services.model = source.get();
        browseState = std::make_unique<librarian::LibraryBrowseState>(services);
        core->setLibraryBrowseState(browseState.get());
        ASSERT_TRUE(tellSerialNumber(0));
        browse = std::make_unique<app::BrowseEvents>(*core, *appModel);
    }

    // The pedal tells its serial number; true once the application follows
    // its selector to that slot.
    bool tellSerialNumber(int slotIndex) {
        return pedal.sendSerialNumber(4242) && runUntil([&] { return appModel->getCurrentSlotIndex() == slotIndex; });
    }

    // Unplugged, its selector turned to a position, and plugged in again;
    // true once the application has heard where the selector stands.
    bool replugAt(int position) {
        pedal.unplug();
        if (!runUntil([this] { return !appModel->isConnected(); }))
            return false;
        pedal.setSlotSelector(position);
        content.clear();
        pedal.plugIn();
        return runUntil([this] {
            return std::any_of(content.calls.begin(), content.calls.end(), [](const juce::String& call) {
                return call.startsWith("setHardwareStatusText") && call.contains("Toggle switch");
            });
        });
    }

    // The selector turned to a position (1 to 3, the slot of that number);
    // true once the application follows it.
    bool turnTo(int position) {
        pedal.setSlotSelector(position);
        return runUntil([&] { return appModel->getCurrentSlotIndex() == position - 1; });
    }

    // A preset chosen and sent; true once everything sent for it has reached
    // the pedal: the sending thread sends every queued frame before its next
    // keep-alive but one.
    bool chooseAndSend(const juce::String& id) {
        const int sends = pedal.countReceived(kFullResend);
        browse->selectedSonocraftChanged(id);
        browse->postSendSonocraftToPedal();
        if (!runUntil([&] {
                return pedal.countReceived(kFullResend) > sends && !core->getParameterFlush().isFullResendPending();
            }))
            return false;
        const auto keepAlives = pedal.getKeepAlives().size();
        return runUntil([&] { return pedal.getKeepAlives().size() >= keepAlives + 2; });
    }

    // Every value of a slot's sections, as the pedal plays it, is the slot's own.
    void expectThePedalPlays(int slotIndex) {
        const auto* slot = appModel->getProductStates().getCurrentProductState()->getSlot(slotIndex);
        ASSERT_NE(slot, nullptr);
        ASSERT_GT(slot->getCurrentEffectSectionCount(), 0);
        for (int s = 0; s < slot->getCurrentEffectSectionCount(); ++s)
            for (const auto& value : slot->getCurrentEffectSection(s)->parameters)
                EXPECT_EQ(pedal.getParameterValue(value.ownerId, value.index), value.value)
                    << "section " << int(value.ownerId) << ", parameter " << int(value.index);
    }

    simulation::SimulatedLegacyPedal pedal{ports, "Marlin Triple Delay", kSelectorPedal, 0x00040612};
    std::unique_ptr<librarian::AppModelBrowseSource> source;
    std::unique_ptr<librarian::LibraryBrowseState> browseState;
    std::unique_ptr<app::BrowseEvents> browse;
};

// A preset chosen at each position in turn, the later slots still empty:
// the pedal plays the chosen preset, not the values of the slots after it.
TEST_F(SelectorPedalSendTest, APresetChosenAtAPositionReachesThePedalWithItsOwnValues) {
    auto& states = appModel->getProductStates();
    const int lowest = states.getParameterMinimum(1, 0);
    const int highest = states.getParameterMaximum(1, 0);
    ASSERT_GT(highest - lowest, 2);
    const int values[] = {lowest + 1, highest, lowest + 2};
    juce::String ids[3];
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(states.setParameterValue(1, 0, values[i]));
        ASSERT_TRUE(core->getController().saveUserSonocraft("Slot " + juce::String(i + 1), ids[i]).saved);
    }

    for (const int position : {1, 2, 3}) {
        SCOPED_TRACE(position);
        ASSERT_TRUE(turnTo(position));
        ASSERT_TRUE(chooseAndSend(ids[position - 1]));
        EXPECT_EQ(pedal.getParameterValue(1, 0), values[position - 1]);
        expectThePedalPlays(position - 1);
    }
}

// Plugged in again, the pedal reports its selector before its serial
// number, while its slots are still empty in the window: the report waits
// for their presets, so the slot shows what it holds, not the preset shown
// last, which would have gone into it.
TEST_F(SelectorPedalSendTest, ASelectorReportedBeforeTheSerialNumberWaitsForTheSlotsPresets) {
    juce::String first, second;
    ASSERT_TRUE(core->getController().saveUserSonocraft("First", first).saved);
    ASSERT_TRUE(core->getController().saveUserSonocraft("Second", second).saved);
    ASSERT_TRUE(chooseAndSend(first));
    ASSERT_TRUE(turnTo(2));
    ASSERT_TRUE(chooseAndSend(second));

    ASSERT_TRUE(replugAt(1));
    EXPECT_EQ(appModel->getCurrentSlotIndex(), -1);
    EXPECT_EQ(content.count("showContentOfKind"), 0);
    EXPECT_EQ(content.count("onSlotReported"), 0);

    ASSERT_TRUE(tellSerialNumber(0));
    EXPECT_EQ(appModel->getSelectedSonocraftId(), first);
    EXPECT_EQ(content.count("showContentOfKind 2"), 1) << content.describeCalls();
    EXPECT_EQ(content.count("onSlotReported"), 1);
}

// A pedal that never tells its serial number has its selector followed once
// the time for its first answers is up.
TEST_F(SelectorPedalSendTest, WithoutASerialNumberTheSelectorIsFollowedOnceItsTimeIsUp) {
    const auto pluggedAt = clock.now();
    ASSERT_TRUE(replugAt(3));
    EXPECT_EQ(appModel->getCurrentSlotIndex(), -1);
    ASSERT_TRUE(runUntil([this] { return appModel->getCurrentSlotIndex() == 2; }, 100));
    EXPECT_GE(clock.now() - pluggedAt, static_cast<uint32_t>(app::ApplicationCore::kResponseTimeoutMs));
    EXPECT_EQ(content.count("onSlotReported"), 1);
}

}  // namespace
