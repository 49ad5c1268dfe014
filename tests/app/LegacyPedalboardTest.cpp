#include "ApplicationCoreFixture.h"

#include "catalogue/effects/PresetDataLayout.h"
#include "events/ApplicationMessages.h"
#include "device/sysex/SysexCommand.h"
#include "device/sysex/SysexFrame.h"
#include "model/events/BoardRenamedMessage.h"
#include "model/events/StoreSonocraftToTargetMessage.h"
#include "model/events/UserSonocraftDeletedMessage.h"
#include "model/AppController.h"
#include "simulation/BoardDatabaseFile.h"
#include "simulation/SimulatedLegacyPedal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace {

using namespace device::sysexCommand;

// The core connected to the simulated legacy pedalboard that keeps the names
// of its presets and boards and holds several effects.
class LegacyPedalboardTest : public ApplicationCoreFixture {
protected:
    ~LegacyPedalboardTest() override {
        core.reset();
        boardDatabase.deleteFile();
    }

    void SetUp() override {
        pedal.plugIn();
        startCore([](int) { return std::vector<int>{}; });
        ASSERT_TRUE(runUntil([this] { return appModel->isConnected() && !core->isAwaitingInitialResponses(); }));
        ASSERT_TRUE(appModel->isConnectedProductMultiEffect());
        ASSERT_TRUE(appModel->productUsesLegacyPresetData(appModel->getConnectedProductId()));
    }

    // The unpacked payloads of the frames with that command the pedal received, in order.
    std::vector<device::ByteArray> payloadsOf(uint8_t command) const {
        std::vector<device::ByteArray> payloads;
        for (const auto& frame : pedal.getReceivedFrames())
            if (frame.size() > device::kCommandOffset && frame[device::kCommandOffset] == command) {
                device::ByteArray payload;
                EXPECT_GE(device::unpackFramePayload(payload, frame), 0);
                payloads.push_back(payload);
            }
        return payloads;
    }

    bool waitForFrames(uint8_t command, int count) {
        return runUntil([&] { return pedal.countReceived(command) >= count; });
    }

    static device::ByteArray bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

    // Board mode asked for as the Boards tab asks: the pedal acknowledges it
    // and reports every board; false when they did not all come.
    bool enterBoardMode() {
        core->handleMessage(events::SendEnterBoardModeMessage());
        return runUntil([this] {
            const auto* last = appModel->getBoard(appModel->getBoardCount() - 1);
            return content.count("onEnterBoardModeAck") > 0 && last != nullptr && last->id.isNotEmpty();
        });
    }

    // The board names in board order, as the pedal keeps them.
    std::vector<std::string> storedBoardNames() const {
        const simulation::BoardDatabaseFile file(simulation::BoardDatabaseFile::Contents::kSeeded,
                                                 boardDatabase.getFullPathName().toStdString());
        std::vector<std::string> names;
        const auto count = file.queryInt("SELECT COUNT(*) FROM board;", 0);
        for (int64_t number = 1; number <= count; ++number)
            names.push_back(
                file.queryText("SELECT boardName FROM board WHERE boardNumber = " + std::to_string(number) + ";"));
        return names;
    }

    // The preset id in a slot of the board with that number, as the pedal keeps it.
    std::string storedPresetId(int boardNumber, int slot) const {
        const simulation::BoardDatabaseFile file(simulation::BoardDatabaseFile::Contents::kSeeded,
                                                 boardDatabase.getFullPathName().toStdString());
        return file.queryText(
            "SELECT x.fk_scId FROM scFxState AS x JOIN board AS b ON b.pk_boardId = x.fk_boardId"
            " WHERE b.boardNumber = " +
            std::to_string(boardNumber) + " AND x.slot = " + std::to_string(slot) + ";");
    }

    // A preset's name as the pedal keeps it.
    std::string storedPresetName(const juce::String& id) const {
        const simulation::BoardDatabaseFile file(simulation::BoardDatabaseFile::Contents::kSeeded,
                                                 boardDatabase.getFullPathName().toStdString());
        return file.queryText("SELECT scName FROM sonocraft WHERE pk_scId = '" + id.toStdString() + "';");
    }

    // The name a preset's data carries on the pedal: its name field up to the first zero.
    std::string storedDataName(const juce::String& id) const {
        const simulation::BoardDatabaseFile file(simulation::BoardDatabaseFile::Contents::kSeeded,
                                                 boardDatabase.getFullPathName().toStdString());
        juce::MemoryBlock field;
        field.loadFromHexString(file.queryText("SELECT hex(substr(scData, 5, 20)) FROM sonocraft WHERE pk_scId = '" +
                                               id.toStdString() + "';"));
        return nameCarriedBy(field, 0);
    }
    // The same in the library.
    std::string libraryDataName(const juce::String& id) const {
        const auto stored = appModel->getStorage().getSonocraftById(id);
        return stored != nullptr ? nameCarriedBy(stored->data, catalogue::effects::kPresetNameOffset) : std::string();
    }
    static std::string nameCarriedBy(const juce::MemoryBlock& data, size_t offset) {
        if (data.getSize() < offset + catalogue::effects::kPresetNameFieldSize)
            return {};
        const auto* field = static_cast<const char*>(data.getData()) + offset;
        return {field, strnlen(field, catalogue::effects::kPresetNameFieldSize)};
    }

    // The pedal is switched off, set to play that slot of that board (by
    // number; none for 0) and plugged in again; true once the core is
    // connected again and has heard what the pedal plays.
    bool replugPlaying(int boardNumber, int slot) {
        pedal.unplug();
        if (!runUntil([this] { return !appModel->isConnected(); }))
            return false;
        {
            const simulation::BoardDatabaseFile file(simulation::BoardDatabaseFile::Contents::kSeeded,
                                                     boardDatabase.getFullPathName().toStdString());
            const auto board =
                boardNumber == 0
                    ? std::string("NULL")
                    : "(SELECT pk_boardId FROM board WHERE boardNumber = " + std::to_string(boardNumber) + ")";
            if (!file.exec("UPDATE systemState SET fk_boardId = " + board + ";") ||
                !file.exec("UPDATE board SET lastSlotEdited = " + std::to_string(slot) +
                           " WHERE pk_boardId = " + board + ";"))
                return false;
        }
        content.clear();
        pedal.plugIn();
        return runUntil([this] { return appModel->isConnected() && content.count("showDetailOrEmpty") > 0; });
    }

    // A user preset of the pedal's product, selected in the library.
    juce::String selectNewUserPreset(const juce::String& name) {
        juce::String id;
        EXPECT_TRUE(core->getController().saveUserSonocraft(name, id).saved);
        appModel->getStorage().setCurrentSonocraft(id);
        return id;
    }

    std::vector<std::string> modelBoardNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < appModel->getBoardCount(); ++i)
            names.push_back(appModel->getBoardName(i).toStdString());
        return names;
    }

    const juce::File boardDatabase =
        juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("legacy-boards", ".sqlite3");
    // Firmware 1.4.0: a five-slot pedalboard with board mode.
    simulation::SimulatedLegacyPedal pedal{ports, "Palisade", 52, 0x01040000,
                                           boardDatabase.getFullPathName().toStdString()};
};

// The pedal reports its 127 boards of five slots once it is in board mode;
// the model holds them with their names and numbers.
TEST_F(LegacyPedalboardTest, BoardModeBringsEveryBoardOfThePedalIntoTheModel) {
    ASSERT_TRUE(enterBoardMode());
    EXPECT_EQ(pedal.countReceived(kEnterBoardMode), 1);
    EXPECT_EQ(modelBoardNames(), storedBoardNames());
    EXPECT_EQ(modelBoardNames().size(), 127u);
    const auto* fifth = appModel->getBoard(4);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->name, "Board 5");
    EXPECT_EQ(fifth->number, 4);
    EXPECT_EQ(fifth->slots.size(), 5);
}

// What the user does to the boards reaches the pedal, which keeps it: the
// board mode of a later connection reports the boards as they were left.
TEST_F(LegacyPedalboardTest, ARenamedAndAMovedBoardAreKeptByThePedal) {
    ASSERT_TRUE(enterBoardMode());
    const juce::String quoted = "Rock \"n\" Roll, 'live'";
    core->getController().renameBoard(appModel->getBoard(0)->id, quoted);
    ASSERT_TRUE(waitForFrames(kBoardRenamed, 1));
    core->getController().moveBoard(appModel->getBoard(1)->id, 1, 4);
    ASSERT_TRUE(waitForFrames(kBoardMoved, 1));
    // A later frame shows that the pedal has taken both.
    core->handleMessage(events::SendEnterBoardModeMessage());
    ASSERT_TRUE(waitForFrames(kEnterBoardMode, 2));

    const auto expected = modelBoardNames();
    EXPECT_EQ(expected[0], quoted.toStdString());
    EXPECT_EQ(expected[4], "Board 2");
    EXPECT_EQ(expected[1], "Board 3");
    EXPECT_EQ(storedBoardNames(), expected);
}

TEST_F(LegacyPedalboardTest, RenamingBoardB1ToRockSendsTheNameThenTheIdPaddedTo32Bytes) {
    core->handleMessage(model::BoardRenamedMessage("B1", "Rock"));
    ASSERT_TRUE(waitForFrames(kBoardRenamed, 1));
    auto expected = bytesOf("Rock");
    expected.push_back(0x00);
    const auto id = bytesOf("B1" + std::string(30, ' '));
    expected.insert(expected.end(), id.begin(), id.end());
    const auto payloads = payloadsOf(kBoardRenamed);
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_EQ(payloads[0], expected);
}

TEST_F(LegacyPedalboardTest, TheBoardModeAcknowledgementReachesTheMainContent) {
    content.clear();
    ASSERT_TRUE(pedal.sendFrame(kEnterBoardModeAck, {}));
    ASSERT_TRUE(runUntil([this] { return content.count("onEnterBoardModeAck") > 0; }));
    EXPECT_EQ(content.count("onEnterBoardModeAck"), 1);
}

TEST_F(LegacyPedalboardTest, ADeletedUserSonocraftIsNamedToThePedalByItsPaddedId) {
    // A deletion that did not take place tells the pedal nothing.
    core->handleMessage(model::UserSonocraftDeletedMessage(0, "user-7"));
    core->handleMessage(model::UserSonocraftDeletedMessage(1, "user-7"));
    ASSERT_TRUE(waitForFrames(kUserSonocraftDeleted, 1));
    const auto payloads = payloadsOf(kUserSonocraftDeleted);
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_EQ(payloads[0], bytesOf("user-7" + std::string(26, ' ')));
    EXPECT_EQ(content.count("refreshList 1"), 2);  // after each: the list shows what the library holds
}

TEST_F(LegacyPedalboardTest, ASecondLoadWhileTheFirstIsBeingSentIsDroppedAndChangesNothing) {
    juce::String first;
    juce::String second;
    EXPECT_TRUE(core->getController().saveUserSonocraft("First", first).saved);
    EXPECT_TRUE(core->getController().saveUserSonocraft("Second", second).saved);
    ASSERT_TRUE(first.isNotEmpty() && second.isNotEmpty());
    const auto* slot = appModel->getProductStates().getCurrentSlotPresetModel();
    ASSERT_NE(slot, nullptr);
    const auto load = [this](const juce::String& id) {
        appModel->getStorage().setCurrentSonocraft(id);
        core->handleMessage(events::SendSonoCraftToPedalMessage());
    };

    load(first);
    EXPECT_TRUE(core->isSendInProgress());
    EXPECT_EQ(slot->loadedSonocraftId, first);
    content.clear();
    load(second);
    EXPECT_EQ(slot->loadedSonocraftId, first);
    EXPECT_TRUE(content.calls.empty());
    // A later frame shows that everything before it has gone out.
    core->handleMessage(model::BoardRenamedMessage("B1", "Marker"));
    ASSERT_TRUE(waitForFrames(kBoardRenamed, 1));
    EXPECT_EQ(pedal.countReceived(kSonocraftWithDescription), 1);

    // The pedal acknowledges the first: the next load goes out.
    ASSERT_TRUE(pedal.sendFrame(kSonocraftChangedAck, {1, '{', '}', 0}));
    ASSERT_TRUE(runUntil([this] { return !core->isSendInProgress(); }));
    load(second);
    ASSERT_TRUE(waitForFrames(kSonocraftWithDescription, 2));
    EXPECT_EQ(slot->loadedSonocraftId, second);
    EXPECT_NE(payloadsOf(kSonocraftWithDescription)[1], payloadsOf(kSonocraftWithDescription)[0]);
}

// The pedal tells the board and slot it plays when it connects, before it
// reports any board: the model keeps that board as the current one and finds
// it once board mode brings the boards. A preset stored then lands in that
// slot of that board on the pedal, and the model's slot names it once the
// pedal's report of that slot does.
TEST_F(LegacyPedalboardTest, AStoredPresetLandsInTheBoardAndSlotThePedalPlays) {
    ASSERT_TRUE(replugPlaying(4, 2));
    EXPECT_EQ(appModel->getCurrentBoardId(), "4");
    EXPECT_EQ(appModel->getCurrentSlotIndex(), 2);

    // Stored before the boards have come: the pedal has it, and board mode shows it.
    const auto first = selectNewUserPreset("Fourth Board");
    ASSERT_TRUE(first.isNotEmpty());
    content.clear();
    core->handleMessage(model::StoreSonocraftToTargetMessage());
    ASSERT_TRUE(runUntil([this] { return content.count("onStoreFinished") > 0; }));
    EXPECT_EQ(content.count("onStoreFinished 1"), 1);
    EXPECT_EQ(storedPresetId(4, 2), first.toStdString());
    ASSERT_TRUE(enterBoardMode());
    EXPECT_EQ(appModel->getCurrentBoardIndex(), 3);
    EXPECT_EQ(appModel->getBoardSlotSonocraftId(3, 2), first);
    EXPECT_EQ(appModel->getBoard(3)->slots[2]->sonocraftName, "Fourth Board");

    // Stored in board mode over the first: the user is asked, and the slot
    // names the new one once the pedal reports it there.
    const auto second = selectNewUserPreset("Replaced");
    content.clear();
    core->handleMessage(model::StoreSonocraftToTargetMessage());
    EXPECT_EQ(content.count("confirmReplacingSlotPreset \"Fourth Board\" is stored in slot 3 of board 4 of "
                            "Palisade.\nReplace it with \"Replaced\"?"),
              1);
    ASSERT_TRUE(content.replaceAnswer);
    std::exchange(content.replaceAnswer, nullptr)(true);
    ASSERT_TRUE(runUntil([this] { return content.count("onStoreFinished") > 0; }));
    EXPECT_EQ(content.count("onStoreFinished 1"), 1);
    EXPECT_EQ(appModel->getBoardSlotSonocraftId(3, 2), second);
    EXPECT_GE(content.count("refreshList"), 1);
    EXPECT_EQ(storedPresetId(4, 2), second.toStdString());
    EXPECT_EQ(storedPresetId(4, 1), "2");  // the neighbouring slot stays empty
    EXPECT_EQ(storedPresetId(1, 2), "2");
    EXPECT_EQ(content.count("showNotice"), 0);
}

// The pedal's selector takes it to another slot of its board: a store goes
// there, and a question about a stored preset names the slot. Turned while
// the question is open, Replace stores nothing and says why.
TEST_F(LegacyPedalboardTest, TheSelectorMovesTheStoreTargetAndAnOpenQuestionIsWithdrawn) {
    ASSERT_TRUE(replugPlaying(4, 0));
    const auto storeAndWait = [this] {
        content.clear();
        core->handleMessage(model::StoreSonocraftToTargetMessage());
        return runUntil([this] { return content.count("onStoreFinished") > 0; });
    };
    const auto turnTo = [this](int position) {
        pedal.setSlotSelector(position);
        return runUntil([this, position] { return appModel->getCurrentSlotIndex() == position - 1; });
    };
    const auto first = selectNewUserPreset("First Slot");
    ASSERT_TRUE(storeAndWait());
    ASSERT_EQ(storedPresetId(4, 0), first.toStdString());

    ASSERT_TRUE(turnTo(2));
    const auto second = selectNewUserPreset("Second Slot");
    ASSERT_TRUE(storeAndWait());
    EXPECT_EQ(content.count("onStoreFinished 1"), 1);
    EXPECT_EQ(storedPresetId(4, 1), second.toStdString());
    EXPECT_EQ(storedPresetId(4, 0), first.toStdString());

    ASSERT_TRUE(turnTo(1));
    selectNewUserPreset("Third");
    content.clear();
    core->handleMessage(model::StoreSonocraftToTargetMessage());
    EXPECT_EQ(content.count("confirmReplacingSlotPreset \"First Slot\" is stored in slot 1 of the board Palisade "
                            "plays.\nReplace it with \"Third\"?"),
              1)
        << content.describeCalls();
    ASSERT_TRUE(content.replaceAnswer);
    auto answer = std::exchange(content.replaceAnswer, nullptr);
    ASSERT_TRUE(turnTo(2));
    const int stores = pedal.countReceived(kPresetData);
    content.clear();
    answer(true);
    EXPECT_EQ(content.count("onStoreFinished 0"), 1);
    EXPECT_EQ(content.count(juce::String("showNotice ") + app::SonocraftSender::kNotStoredTitle +
                            " Nothing was stored: while you were asked about slot 1 of the board Palisade plays, "
                            "Palisade went on to slot 2.\nStore again to store "
                            "\"Third\" there."),
              1)
        << content.describeCalls();
    // A later frame shows that nothing went before it.
    core->handleMessage(model::BoardRenamedMessage("B1", "Marker"));
    ASSERT_TRUE(waitForFrames(kBoardRenamed, 1));
    EXPECT_EQ(pedal.countReceived(kPresetData), stores);
    EXPECT_EQ(storedPresetId(4, 0), first.toStdString());
    EXPECT_EQ(storedPresetId(4, 1), second.toStdString());
}

// A pedal whose memory takes no preset into the slot reports the slot as it
// holds it: the window keeps the slot so, the user reads why, and the pedal
// plays on what it did before (no new choice is followed).
TEST_F(LegacyPedalboardTest, ARefusedStoreKeepsTheSlotAsThePedalReportsItAndSaysWhy) {
    ASSERT_TRUE(replugPlaying(4, 2));
    ASSERT_TRUE(enterBoardMode());
    const auto id = selectNewUserPreset("Not Kept");
    {
        const simulation::BoardDatabaseFile file(simulation::BoardDatabaseFile::Contents::kSeeded,
                                                 boardDatabase.getFullPathName().toStdString());
        ASSERT_TRUE(file.exec(
            "CREATE TRIGGER memoryFull BEFORE UPDATE ON scFxState BEGIN SELECT RAISE(ABORT, 'memory full'); END;"));
    }
    content.clear();
    core->handleMessage(model::StoreSonocraftToTargetMessage());
    ASSERT_TRUE(runUntil([this] { return content.count("onStoreFinished") > 0; }));
    EXPECT_EQ(content.count("onStoreFinished 0"), 1);
    EXPECT_EQ(content.count(juce::String("showNotice ") + app::SonocraftSender::kNotStoredTitle +
                            " Palisade did not store \"Not Kept\": it reports the slot empty.\nSlot 3 of board 4 "
                            "stays empty."),
              1);
    EXPECT_EQ(appModel->getBoardSlotSonocraftId(3, 2), "");
    EXPECT_EQ(storedPresetId(4, 2), "2");
    EXPECT_EQ(appModel->getSelectedSonocraftId(), id);
    EXPECT_EQ(content.count("showDetailOrEmpty"), 0);

    // Over a preset the slot holds, the pedal reports that one there after
    // the store: the store is not counted as done either.
    {
        const simulation::BoardDatabaseFile file(simulation::BoardDatabaseFile::Contents::kSeeded,
                                                 boardDatabase.getFullPathName().toStdString());
        ASSERT_TRUE(file.exec("DROP TRIGGER memoryFull;"));
        ASSERT_TRUE(
            file.exec("UPDATE scFxState SET fk_scId = '" + id.toStdString() + "' WHERE slot = 2 AND fk_boardId = 4;"));
        ASSERT_TRUE(file.exec(
            "CREATE TRIGGER memoryFull BEFORE UPDATE ON scFxState BEGIN SELECT RAISE(ABORT, 'memory full'); END;"));
    }
    // The boards reported again name it there.
    core->handleMessage(events::SendEnterBoardModeMessage());
    ASSERT_TRUE(runUntil([&] { return appModel->getBoardSlotSonocraftId(3, 2) == id; }));
    selectNewUserPreset("Not Kept Either");
    content.clear();
    core->handleMessage(model::StoreSonocraftToTargetMessage());
    ASSERT_TRUE(content.replaceAnswer);
    std::exchange(content.replaceAnswer, nullptr)(true);
    ASSERT_TRUE(runUntil([this] { return content.count("onStoreFinished") > 0; }));
    EXPECT_EQ(content.count("onStoreFinished 0"), 1);
    EXPECT_EQ(content.count(juce::String("showNotice ") + app::SonocraftSender::kNotStoredTitle +
                            " Palisade did not store \"Not Kept Either\": it reports \"Not Kept\" there.\n\"Not "
                            "Kept\" stays in slot 3 of board 4."),
              1)
        << content.describeCalls();
    EXPECT_EQ(appModel->getBoardSlotSonocraftId(3, 2), id);
    EXPECT_EQ(storedPresetId(4, 2), id.toStdString());
}

// A preset stored in a slot and then renamed: the slot shows the new name
// at once (the list reloads), and the pedal keeps it under that name, in the
// preset's data too, as the library does. A copy of it, which goes to the
// pedal as it is made, carries its own name in its data.
TEST_F(LegacyPedalboardTest, ASlotShowsTheNewNameOfItsRenamedPresetAtOnce) {
    ASSERT_TRUE(enterBoardMode());
    const auto id = selectNewUserPreset("Before");
    core->handleMessage(model::StoreSonocraftToTargetMessage());
    ASSERT_TRUE(runUntil([&] { return appModel->getBoardSlotSonocraftId(0, 0) == id; }));
    ASSERT_TRUE(runUntil([&] { return storedPresetId(1, 0) == id.toStdString(); }));
    ASSERT_EQ(storedDataName(id), "Before");
    const auto dataBefore = appModel->getStorage().getSonocraftById(id)->data;

    content.clear();
    EXPECT_TRUE(core->getController().renameSonocraft(id, "After \"it\" all").isStored());
    ASSERT_TRUE(runUntil([this] { return content.count("onSonocraftRenamed") > 0; }));
    EXPECT_EQ(appModel->getBoard(0)->slots[0]->sonocraftName, "After \"it\" all");
    ASSERT_TRUE(waitForFrames(kSonocraftRenamed, 1));
    ASSERT_TRUE(runUntil([&] { return storedPresetName(id) == "After \"it\" all"; }));
    EXPECT_EQ(storedDataName(id), "After \"it\" all");
    EXPECT_EQ(libraryDataName(id), "After \"it\" all");
    EXPECT_EQ(appModel->getStorage().getSonocraftById(id)->data,
              catalogue::effects::withPresetName(dataBefore, "After \"it\" all"));

    juce::String copyId;
    ASSERT_TRUE(core->getController().copySonocraft(id, "Copied", copyId).isStored());
    ASSERT_TRUE(runUntil([&] { return storedPresetName(copyId) == "Copied"; }));
    EXPECT_EQ(storedDataName(copyId), "Copied");
    EXPECT_EQ(libraryDataName(copyId), "Copied");
}

// A click on the board the pedal plays opens the preset of the slot it plays,
// which goes to the pedal again when another preset was opened since; a
// click on another board tells that the pedal chooses its boards itself; the
// played slot empty, the page says that no preset is selected.
TEST_F(LegacyPedalboardTest, ThePlayedBoardOpensThePresetOfThePlayedSlot) {
    ASSERT_TRUE(replugPlaying(4, 2));
    const auto played = selectNewUserPreset("Played Here");
    core->handleMessage(model::StoreSonocraftToTargetMessage());
    ASSERT_TRUE(runUntil([this] { return content.count("onStoreFinished 1") > 0; }));
    ASSERT_TRUE(enterBoardMode());
    const auto other = selectNewUserPreset("Opened Since");
    const int loads = pedal.countReceived(kSonocraftWithDescription);

    content.clear();
    core->getBoardEventHandlers().onBoardChosen(appModel->getBoard(3)->id);
    EXPECT_EQ(appModel->getSelectedSonocraftId(), played);
    EXPECT_EQ(content.count("showDetailOrEmpty 1"), 1);
    EXPECT_EQ(content.count("showNotice"), 0);
    ASSERT_TRUE(waitForFrames(kSonocraftWithDescription, loads + 1));

    content.clear();
    core->getBoardEventHandlers().onBoardChosen(appModel->getBoard(0)->id);
    EXPECT_EQ(content.count(juce::String("showNotice ") + app::BoardEventHandlers::kChooseOnThePedalTitle), 1);
    EXPECT_EQ(appModel->getSelectedSonocraftId(), played);

    ASSERT_TRUE(replugPlaying(4, 1));
    ASSERT_TRUE(enterBoardMode());
    content.clear();
    core->getBoardEventHandlers().onBoardChosen(appModel->getBoard(3)->id);
    EXPECT_EQ(content.count("showDetailOrEmpty 0"), 1);
    EXPECT_EQ(appModel->getNoticeText(), app::DeviceEventHandlers::kNoSonocraftSelectedNotice);
    EXPECT_NE(other, played);
}

// A pedal that names no board it plays takes no store: nothing is sent, and
// the user is told why. Choosing a board in the list tells the user that this
// pedal chooses its boards itself, and sends nothing either.
TEST_F(LegacyPedalboardTest, WithoutABoardThePedalPlaysAStoreSendsNothingAndSaysWhy) {
    ASSERT_TRUE(replugPlaying(0, 0));
    ASSERT_EQ(appModel->getCurrentBoardId(), "");
    selectNewUserPreset("Nowhere");
    content.clear();
    core->handleMessage(model::StoreSonocraftToTargetMessage());
    EXPECT_EQ(content.count(juce::String("showNotice ") + app::SonocraftSender::kNotStoredTitle), 1);

    ASSERT_TRUE(enterBoardMode());
    core->getBoardEventHandlers().onBoardChosen(appModel->getBoard(3)->id);
    EXPECT_EQ(content.count(juce::String("showNotice ") + app::BoardEventHandlers::kChooseOnThePedalTitle), 1);
    EXPECT_EQ(appModel->getCurrentBoardId(), "");
    // A later frame shows that nothing went before it.
    core->handleMessage(model::BoardRenamedMessage("B1", "Marker"));
    ASSERT_TRUE(waitForFrames(kBoardRenamed, 1));
    EXPECT_EQ(pedal.countReceived(kPresetData), 0);
}

}  // namespace
