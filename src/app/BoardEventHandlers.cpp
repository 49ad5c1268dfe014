/*
 * Carries board changes both ways between the pedal, the model and the pages. Incoming JSON goes
 * through parseBoardData, which updates the model and then posts a message; the handler for that
 * message refreshes the page later. Changes made by the user arrive as model messages, and their
 * handlers choose between command-protocol requests, legacy commands and sending nothing. A board
 * chosen in the library starts a request that BoardMove then follows, or on older pedalboards
 * opens the slot being played. registerHandlers must run before any of the message-driven paths
 * work.
 */
#include "app/BoardEventHandlers.h"

#include "app/ApplicationCore.h"
#include "app/DeviceEventHandlers.h"
#include "app/LibraryEventHandlers.h"
#include "events/ApplicationMessages.h"
#include "device/events/AsyncDataReceivedMessage.h"
#include "device/sysex/HostCommandPayloads.h"
#include "device/sysex/SysexCommand.h"
#include "framework/commands/RequestFactories.h"
#include "framework/datamodel/constants/SharedConstants.h"
#include "framework/text/JsonText.h"
#include "model/ProductBoards.h"
#include "model/events/BoardMovedMessage.h"
#include "model/events/BoardRenamedMessage.h"
#include "model/events/BoardSwappedMessage.h"
#include "model/events/SonocraftRenamedMessage.h"

#include <algorithm>
#include <utility>

namespace app {

using namespace device::sysexCommand;

// Keeps references only, so the core and the sender must both outlive this object.
BoardEventHandlers::BoardEventHandlers(ApplicationCore& core_, PedalSenderIf& sender_) : core(core_), sender(sender_) {}

// The handlers capture the bare this pointer, so the core may dispatch these message types only
// while this object exists.
void BoardEventHandlers::registerHandlers() {
    // The cast guards the handler: a message with this type number but another class is dropped
    // instead of being misread.
    core.setHandler(device::AsyncDataReceivedMessage::kType, [this](const juce::Message& m) {
        if (const auto* event = dynamic_cast<const device::AsyncDataReceivedMessage*>(&m))
            parseBoardData(event->json);
    });
    core.setHandler(events::OnBoardReceivedReceivedMessage::kType, [this](const juce::Message&) {
        // The boards of a transfer come in bursts: the pages follow once per
        // burst, after the messages that came with it, not once per board.
        if (std::exchange(progressShowPending, true))
            return;
        // A weak pointer does not prolong the token's life. Once this object is gone lock() gives
        // null, and the captured this is not touched. If 12 board messages are handled before this
        // call runs, the first posts it and the other 11 return above.
        core.getMessageThread().post([this, alive = std::weak_ptr<int>(lifetime)] {
            if (alive.lock() != nullptr)
                showBoardLoadProgress();
        });
    });
    core.setHandler(events::OnBoardSignalChainDirectionChangedMessage::kType,
                    [this](const juce::Message&) { core.getMainContent().refreshBoardsList(); });
    core.setHandler(model::SonocraftRenamedMessage::kType, [this](const juce::Message& m) {
        if (const auto* event = dynamic_cast<const model::SonocraftRenamedMessage*>(&m))
            onSonocraftRenamed(event->sonocraftId, event->newName);
    });
    core.setHandler(model::BoardRenamedMessage::kType, [this](const juce::Message& m) {
        if (const auto* event = dynamic_cast<const model::BoardRenamedMessage*>(&m))
            onBoardRenamed(event->boardId, event->newName);
    });
    core.setHandler(model::BoardMovedMessage::kType, [this](const juce::Message& m) {
        if (const auto* event = dynamic_cast<const model::BoardMovedMessage*>(&m))
            onBoardMoved(event->boardId, event->firstPosition, event->secondPosition);
    });
    core.setHandler(model::BoardSwappedMessage::kType, [this](const juce::Message& m) {
        if (const auto* event = dynamic_cast<const model::BoardSwappedMessage*>(&m))
            onBoardSwapped(event->boardId, event->firstPosition, event->secondPosition);
    });
}

namespace {

// A missing key gives a void value, for which -1 is passed as the fallback. The range checks in
// parseBoardData then reject it like any other bad number.
int readInt(const juce::var& object, const char* key) {
    return framework::text::JsonText::toInt(object.getProperty(key, {}), -1);
}

// The range of a MIDI program number, both ends included.
bool isProgramNumber(int number) {
    return number >= 0 && number <= 127;
}

}  // namespace

// Works in a fixed order: identify the record, count it towards the transfer, check it, store or
// remove the board, then announce it. A record with another command is ignored without touching
// the model.
void BoardEventHandlers::parseBoardData(const juce::String& json) {
    auto& model = core.getModel();
    juce::var record;
    // Valid JSON that is no object, such as a bare number or an array, is refused too, since it
    // has no properties to read.
    if (framework::text::JsonText::parse(json, record).failed() || record.getDynamicObject() == nullptr)
        return;
    const auto command = record.getProperty("Command", {}).toString();
    if (command == "ChainDirection") {
        const auto& flag = record.getProperty("boardSignalChainDirectionIsLeftToRight", {});
        // An absent flag is void and would cast to false, so it is tested first: absent means left
        // to right.
        const bool leftToRight = flag.isVoid() || static_cast<bool>(flag);
        {
            // The product state is looked up and written under the same lock, so it cannot change
            // in between. The inner scope releases the lock before the message is posted.
            const juce::ScopedLock locked(model.getLock());
            if (auto* state = model.getCurrentProductState(); state != nullptr && model.isConnected())
                state->signalChainLeftToRight = leftToRight;
        }
        core.post(new events::OnBoardSignalChainDirectionChangedMessage());
        return;
    }
    if (command != "Board")
        return;

    const auto& board = record.getProperty("Board", {});
    const auto id = board.getProperty("Id", {}).toString();
    const auto name = board.getProperty("Name", {}).toString();
    const int index = readInt(board, "Index");
    const int programNumber = readInt(board, "PCnum");
    {
        // A record that is not stored still counts towards the transfer.
        const juce::ScopedLock locked(model.getLock());
        // A missing total or sequence number reaches the model as -1.
        model.setExpectedBoardCount(readInt(record, "SeqTot"));
        model.addReceivedBoardId(readInt(record, "SeqNum"));
    }

    // This stands before the removal branch as well, so a record with an empty id also needs a
    // valid position and program number to clear anything.
    if (index < 0 || !isProgramNumber(programNumber))
        return;
    if (id.isNotEmpty()) {
        // The pointer leads into the array held by the board value and is null when Slots is not
        // an array. An incomplete board leaves the stored one unchanged and posts no message.
        const auto* slots = board.getProperty("Slots", {}).getArray();
        if (name.isEmpty() || slots == nullptr)
            return;
        // The position in this list is the slot number. A slot without an id adds an empty string,
        // so slots "a", none, "c" keep "c" at position 2.
        juce::StringArray sonocraftIds;
        for (const auto& slot : *slots)
            sonocraftIds.add(slot.getProperty("Scid", {}).toString());
        model.setBoardSlotsFromData(id, name, sonocraftIds, programNumber, index);
    } else {
        // An empty id: the pedal removed the board at that position.
        model.clearBoardId(index);
    }
    // While responses are still pending the model is updated silently, and no progress showing is
    // asked for.
    if (core.getPendingResponseTypes().empty())
        core.post(new events::OnBoardReceivedReceivedMessage());
}

void BoardEventHandlers::showBoardLoadProgress() {
    // Lowered before the counts are read: a board that arrives after the reading has its own
    // message, which must find the flag down to post another showing.
    progressShowPending = false;
    auto& model = core.getModel();
    int received = 0;
    int expected = -1;
    {
        // Both counts are copied under one lock so that they belong together. The page is called
        // after the lock is released.
        const juce::ScopedLock locked(model.getLock());
        received = model.getReceivedBoardIds().size();
        expected = model.getExpectedBoardCount();
    }
    core.getMainContent().showBoardLoadProgress(received, expected, false);
}

bool BoardEventHandlers::connectedPedalKeepsTexts() const {
    auto& model = core.getModel();
    return model.isConnected() && model.getProductStates().productSendsSonocraftTexts(model.getConnectedProductId());
}

// Tells the pedal first, then refreshes the editor, the slot names and the page. With no pedal
// connected the local steps still run.
void BoardEventHandlers::onSonocraftRenamed(const juce::String& id, const juce::String& newName) {
    auto& model = core.getModel();
    const juce::ScopedLock handler(core.getHandlerLock());
    if (model.isConnected() && model.connectedProductUsesCommandProtocol()) {
        // An id unknown to the storage sends no request. The record takes the name from the
        // message, not from the stored preset.
        if (const auto sonocraft = model.getStorage().getSonocraftById(id)) {
            framework::datamodel::Sonocraft record;
            record.scId = sonocraft->id.toStdString();
            record.name = newName.toStdString();
            sender.sendRequest(framework::commands::makeSonocraftUpdateRequest(record, false));
        }
    } else if (connectedPedalKeepsTexts()) {
        sender.sendLegacyCommand(kSonocraftRenamed, device::makeSonocraftRenamedPayload(newName, id));
    }
    // Only the preset open in the editor needs reloading. This happens under the handler lock, as
    // in openPlayedSlot.
    if (model.getSelectedSonocraftId() == id) {
        LibraryEventHandlers::reloadEditedSonocraft(core, id);
    }
    // The boards name the presets of their slots; the list reloads below.
    model.renameBoardSlotSonocraft(id, newName);
    core.getMainContent().onSonocraftRenamed(id, newName);
}

// Without a connected pedal that keeps texts, this handler sends nothing.
void BoardEventHandlers::onBoardRenamed(const juce::String& boardId, const juce::String& newName) {
    if (connectedPedalKeepsTexts())
        sender.sendLegacyCommand(kBoardRenamed, device::makeBoardRenamedPayload(newName, boardId));
}

void BoardEventHandlers::onBoardMoved(const juce::String& boardId, int from, int to) {
    auto& model = core.getModel();
    if (!model.isConnected())
        return;
    if (model.connectedProductUsesCommandProtocol()) {
        // The model has moved the board already: every board between the two
        // positions now holds what the pedal must learn.
        std::vector<framework::datamodel::views::AssignedSonocraft> assignments;
        const int slots = model.getSlotsPerBoard();
        // The smaller position comes first whichever way the board moved. From 4 to 1 with 3 slots
        // per board covers boards 1 to 4, which makes 12 assignments.
        for (int board = std::min(from, to); board <= std::max(from, to); ++board)
            for (int slot = 0; slot < slots; ++slot) {
                framework::datamodel::views::AssignedSonocraft assignment;
                // The model counts boards from 0 and the request from 1, so index 0 is sent as 1.
                // Slots count from 0 in both.
                assignment.boardNumber = static_cast<uint32_t>(board + 1);
                assignment.slotNumber = static_cast<uint32_t>(slot);
                assignment.sonocraftId =
                    model::ProductBoards::toPedalSlotId(model.getBoardSlotSonocraftId(board, slot)).toStdString();
                assignments.push_back(assignment);
            }
        // With no slots per board the list stays empty, and no request goes out.
        if (!assignments.empty())
            sender.sendRequest(framework::commands::makeAssignedSonocraftUpdateRequest(assignments));
    } else if (connectedPedalKeepsTexts()) {
        // A legacy pedal is told only about the move itself. Each position travels as one byte, so
        // it must lie between 0 and 255.
        sender.sendLegacyCommand(
            kBoardMoved, device::makeBoardMovedPayload(boardId, static_cast<uint8_t>(from), static_cast<uint8_t>(to)));
    }
}

// No connection and an empty id both end in -1 before the model is searched, so callers need only
// test for a negative index.
int BoardEventHandlers::chosenBoardIndex(const juce::String& boardId) const {
    auto& model = core.getModel();
    return model.isConnected() && boardId.isNotEmpty() ? model.getBoardIndex(boardId) : -1;
}

// Mirrors the branches of onBoardChosen, so the two must change together. If an older pedalboard
// plays index 2, choosing index 2 gives true and index 5 gives false.
bool BoardEventHandlers::choiceMayReplaceTheEdit(const juce::String& boardId) const {
    auto& model = core.getModel();
    const int index = chosenBoardIndex(boardId);
    return index >= 0 && (model.connectedProductUsesCommandProtocol() || index == model.getCurrentBoardIndex());
}

void BoardEventHandlers::onBoardChosen(const juce::String& boardId) {
    auto& model = core.getModel();
    const int index = chosenBoardIndex(boardId);
    if (index < 0)
        return;
    if (!model.connectedProductUsesCommandProtocol()) {
        if (index == model.getCurrentBoardIndex()) {
            openPlayedSlot(index);
            return;
        }
        // The older pedalboards take no board from the host: the window
        // frames, and stores into, the board the pedal plays.
        core.getMainContent().showNotice(kChooseOnThePedalTitle,
                                         juce::String(kChooseOnThePedalText)
                                             .replace("<pedal>", model.getProductName(model.getConnectedProductId())));
        return;
    }
    namespace datamodel = framework::datamodel;
    // The setting is written as text counted from 1: index 0 becomes "1".
    const auto move = framework::commands::makeSettingUpdateRequest(
        datamodel::kSystemStateGroup, datamodel::kCurrentBoardKey, std::to_string(index + 1));
    // Awaited before it goes: the answer may come while it is sent.
    core.getBoardMove().asked(index, move->sessionId);
    sender.sendRequest(move);
    // Sent after the write, so that the report describes the board played after the move was asked
    // for.
    sender.sendRequest(framework::commands::makeSettingsReadValuesRequest(datamodel::kSystemStateGroup));
}

void BoardEventHandlers::openPlayedSlot(int boardIndex) {
    auto& model = core.getModel();
    const auto id = model.getBoardSlotSonocraftId(boardIndex, model.getCurrentSlotIndex());
    // An empty id and "-1" both stand for a slot without a preset.
    if (id.isEmpty() || id == "-1") {
        model.setNoticeText(DeviceEventHandlers::kNoSonocraftSelectedNotice);
        core.getMainContent().showDetailOrEmpty(false);
        return;
    }
    // The slot's preset goes to the pedal again, so the page shows what it plays.
    if (id != model.getSelectedSonocraftId()) {
        // The preset becomes current in the storage, is loaded into the editor and only then sent.
        // One that is already selected skips all three steps and is just shown.
        model.getStorage().setCurrentSonocraft(id);
        {
            // Covers the reload only; the lock is released before the preset is sent.
            const juce::ScopedLock handler(core.getHandlerLock());
            LibraryEventHandlers::reloadEditedSonocraft(core, id);
        }
        core.getSonocraftSender().sendPresetToPedal();
    }
    core.getMainContent().showDetailOrEmpty(true);
}

// Both positions are passed on in the order given, one byte each.
void BoardEventHandlers::onBoardSwapped(const juce::String& boardId, int first, int second) {
    if (connectedPedalKeepsTexts())
        sender.sendLegacyCommand(kBoardsSwapped, device::makeBoardsSwappedPayload(boardId, static_cast<uint8_t>(first),
                                                                                  static_cast<uint8_t>(second)));
}

}  // namespace app
