/*
 * Turns the window's load, store, copy and setting messages into requests or SysEx frames for the
 * connected pedal, choosing the route by protocol and by whether the pedal holds several effects.
 * A store into a pedalboard slot is a small state machine kept in pendingStore: the write is sent,
 * a one-second timer counts the wait, and the pedal's answer confirms or refuses it.
 * Command-protocol pedals answer twice, first to the preset write and then to the slot assignment,
 * while older boards answer with a report of the slot they play. The model's slot changes only in
 * confirmStore. A store that timed out stays pending, so a late answer can still replace its
 * notice.
 */
#include "app/SonocraftSender.h"

#include "app/ApplicationCore.h"
#include "app/LibraryEventHandlers.h"
#include "events/ApplicationMessages.h"
#include "catalogue/effects/ModelRegistry.h"
#include "device/sysex/HostCommandPayloads.h"
#include "device/sysex/PresetFrames.h"
#include "device/sysex/SysexCommand.h"
#include "device/sysex/SysexFrame.h"
#include "framework/commands/RequestBuilders.h"
#include "framework/commands/RequestFactories.h"
#include "framework/commandProtocol/handler/ResultCode.h"
#include "framework/datamodel/SonocraftData.h"
#include "model/ProductBoards.h"
#include "model/PresetImage.h"
#include "model/events/SendSettingToConnectedProductMessage.h"
#include "model/events/SonocraftCopiedMessage.h"
#include "model/events/StoreSonocraftToTargetMessage.h"

namespace app {

namespace {

constexpr uint32_t kWholePresetUpdate = 4;
constexpr int kBeamCurrentSonocraft = 31;

}  // namespace

SonocraftSender::SonocraftSender(ApplicationCore& core_, PedalSenderIf& sender_) : core(core_), sender(sender_) {}

// The handlers capture a bare this, so the core must not dispatch these messages once the sender
// is destroyed.
void SonocraftSender::registerHandlers() {
    core.setHandler(events::SendSonoCraftToPedalMessage::kType, [this](const juce::Message&) { sendPresetToPedal(); });
    // Nothing beams a SonoCraft anywhere; the type stays handled.
    core.setHandler(kBeamCurrentSonocraft, [](const juce::Message&) {});
    core.setHandler(model::StoreSonocraftToTargetMessage::kType,
                    [this](const juce::Message&) { storeSonocraftToTarget(); });
    core.setHandler(model::SendSettingToConnectedProductMessage::kType, [this](const juce::Message& m) {
        if (const auto* setting = dynamic_cast<const model::SendSettingToConnectedProductMessage*>(&m))
            sendSettingToProduct(setting->key, setting->value);
    });
    core.setHandler(model::SonocraftCopiedMessage::kType, [this](const juce::Message& m) {
        const auto* copied = dynamic_cast<const model::SonocraftCopiedMessage*>(&m);
        auto& model = core.getModel();
        // A copy goes out only to a connected older pedal whose product takes SonoCraft texts; in
        // the other cases the message is dropped without a word.
        if (copied == nullptr || !model.isConnected() || model.connectedProductUsesCommandProtocol() ||
            !model.getProductStates().productSendsSonocraftTexts(model.getConnectedProductId()))
            return;
        sendSonocraftByIdLegacy(copied->sonocraftId);
    });
}

void SonocraftSender::sendPresetToPedal() {
    auto& model = core.getModel();
    const auto sonocraft = model.getStorage().getCurrentSonocraft();
    if (!model.isConnected() || sonocraft == nullptr)
        return;
    // A legacy multi-effect pedal takes one load at a time: a load while one is
    // sent, or before its first answers, is dropped whole and the slot keeps
    // what the pedal holds.
    const bool commandProtocol = model.connectedProductUsesCommandProtocol();
    // Only older multi-effect pedals are held back here. Command-protocol pedals and older
    // single-effect ones may be sent a new load at any moment.
    const bool multiEffect = model.isConnectedProductMultiEffect();
    if (!commandProtocol && multiEffect && (core.isAwaitingInitialResponses() || core.isSendInProgress()))
        return;

    if (model.currentProductEditorAvailable() && model.getCurrentEffectSectionCount() > 0)
        core.getMainContent().createEditorContent();

    // The slot is marked as loaded before sending. The third argument is true only for an id of
    // exactly 32 characters, and the slot's own user flag is handed back to it as it stands.
    if (auto* slot = model.getProductStates().getCurrentSlotPresetModel())
        slot->setLoadedSonocraft(sonocraft->id, true, sonocraft->id.length() == 32, slot->isUserSonocraft);
    sendSlotPreset(*sonocraft);
}

// Picks one of three routes. A command-protocol pedal gets a live update with the stored values;
// an older single-effect pedal gets its parameters again through the flush, and the selector
// record notes the id; an older multi-effect pedal gets the preset with its image, and beginSend
// opens the send under the preset's name.
void SonocraftSender::sendSlotPreset(const appdatabase::BE_Sonocraft& sonocraft) {
    auto& model = core.getModel();
    if (!model.isConnected())
        return;
    if (model.connectedProductUsesCommandProtocol()) {
        sendCommandProtocolLoad(sonocraft);
    } else if (!model.isConnectedProductMultiEffect()) {
        requestFullParameterResend();
        core.getSelectorSlotRecord().remember(sonocraft.id);
    } else {
        sendLegacyPresetSelect(sonocraft);
        core.beginSend(sonocraft.name);
    }
    core.logEvent("send sonocraft to pedal");
}

// The stored preset is looked up first, so an unknown id returns false before the slot or the
// selection is touched. True means the slot was put back, not that the pedal was reached: without
// a connection sendSlotPreset returns quietly.
bool SonocraftSender::putStoredPresetBack(const juce::String& presetId) {
    auto& storage = core.getModel().getStorage();
    const auto stored = storage.getSonocraftById(presetId);
    if (stored == nullptr)
        return false;
    // Read before the reload and set again after it, so the library's selection survives whatever
    // the reload selects.
    const auto shown = storage.getCurrentSonocraftId();
    {
        // The handler lock covers the reload alone and is released before the selection is
        // restored and the preset is sent.
        const juce::ScopedLock handler(core.getHandlerLock());
        LibraryEventHandlers::reloadEditedSonocraft(core, presetId);
    }
    storage.setCurrentSonocraft(shown);
    sendSlotPreset(*stored);
    return true;
}

// Builds the live update from the values stored for the preset's id, not from the current slot's
// model. The position of each list in sections and modifiers becomes its index in the layer. When
// the values cannot be read, nothing is sent.
void SonocraftSender::sendCommandProtocolLoad(const appdatabase::BE_Sonocraft& sonocraft) {
    std::vector<std::vector<int32_t>> sections;
    std::vector<std::vector<int32_t>> modifiers;
    auto& model = core.getModel();
    if (!model.readSonocraftLayerValues(sonocraft.id, sections, modifiers))
        return;

    framework::datamodel::LiveSonocraft live;
    live.scId = sonocraft.id.toStdString();
    live.name = sonocraft.name.toStdString();
    live.effectId = static_cast<uint32_t>(sonocraft.effectId);
    live.updateType = kWholePresetUpdate;
    auto& layer = live.getOrCreateLayer(framework::datamodel::PersistenceLayer{1});
    for (size_t j = 0; j < sections.size(); ++j)
        layer.setEffectParameterValues(static_cast<int32_t>(j), sections[j]);
    for (size_t j = 0; j < modifiers.size(); ++j)
        layer.setModifierParametersFromData(static_cast<int32_t>(j), modifiers[j]);

    // The layer reference points into live, so every value has to be set before live is moved from
    // here.
    const framework::datamodel::views::AssignedLiveSonocraft assigned(model.getCurrentSlotIndex(), std::move(live));
    sender.sendRequest(framework::commands::newLiveSonocraftUpdateRequest(assigned));
}

void SonocraftSender::requestFullParameterResend() {
    if (!core.getModel().connectedProductUsesCommandProtocol())
        sender.sendLegacyCommand(device::sysexCommand::kSonocraftSent, {});
    core.getParameterFlush().requestFullParameterResend();
}

// Reads the values from the slot's model and not from a stored record, so edits the user has not
// saved are part of the image.
device::ByteArray SonocraftSender::buildCurrentSlotImage(const juce::String& name) {
    device::ByteArray image;
    auto& model = core.getModel();
    if (const auto* slot = model.getProductStates().getCurrentSlotPresetModel())
        model::buildSonocraftData(*slot, model.getDeviceVersionWord(), name, image);
    return image;
}

// Name, id and effect come from the record, but the values come from the current slot. The slot
// must therefore already hold this preset when the method runs, or the pedal would get one
// preset's name with another's values.
void SonocraftSender::sendLegacyPresetSelect(const appdatabase::BE_Sonocraft& sonocraft) {
    sender.sendLegacyCommand(
        device::sysexCommand::kSonocraftWithDescription,
        device::makeSonocraftWithDescriptionPayload(sonocraft.name, sonocraft.id, sonocraft.effectId,
                                                    buildCurrentSlotImage(sonocraft.name)));
}

// Sorts the store by what the pedal can do: without an editor the stored record is queued as it
// is, a pedal without boards is written at once, and a pedalboard goes through the checks below,
// perhaps a question, and then storeIntoPlayedSlot.
void SonocraftSender::storeSonocraftToTarget() {
    auto& model = core.getModel();
    if (!model.currentProductEditorAvailable()) {
        sendSonocraftToPedalLegacy(model.getStorage().getCurrentSonocraft());
        return;
    }
    const auto* state = model.getCurrentProductState();
    if (state == nullptr || !state->isBoardProduct) {
        // A pedal without boards has no slot to report back: what went out is what can be told.
        core.getMainContent().onStoreFinished(storeCurrentSonocraftToPedal());
        return;
    }
    // The id is copied under the model's lock, and the copy is used from here on, so the lock is
    // not held while notices or questions are shown.
    juce::String boardId;
    {
        const juce::ScopedLock locked(model.getLock());
        boardId = state->currentBoardId;
    }
    // A pedalboard stores into the slot it plays: without that board the
    // preset would land where the window cannot show it, so nothing goes.
    if (boardId.isEmpty()) {
        core.getMainContent().showNotice(kNotStoredTitle, kNoCurrentBoardText);
        core.getMainContent().onStoreFinished(false);
        return;
    }
    const auto sonocraft = model.getStorage().getCurrentSonocraft();
    const int slot = model.getCurrentSlotIndex();
    const int slotsPerBoard = model.getSlotsPerBoard();
    // Slots count from 0. With three slots per board 0, 1 and 2 pass, while -1 and 3 end the store
    // without a notice.
    if (sonocraft == nullptr || sonocraft->id.isEmpty() || slot < 0 || slot >= slotsPerBoard) {
        core.getMainContent().onStoreFinished(false);
        return;
    }
    // Only a store that still holds the window blocks a new one. One whose wait reached its limit
    // is overwritten in storeIntoPlayedSlot, and on a command-protocol pedal its late answer then
    // no longer matches the awaited session id.
    if (pendingStore.has_value() && pendingStore->holdsWindow) {
        core.getMainContent().showNotice(kNotStoredTitle, kStoreBusyText);
        core.getMainContent().onStoreFinished(false);
        return;
    }

    // Everything the later texts and checks need is gathered now, because the user's answer and
    // the pedal's come later, when the model may already show another board or preset.
    SlotStore store;
    store.presetId = sonocraft->id;
    store.presetName = sonocraft->name;
    store.boardId = boardId;
    store.boardIndex = model.getBoardIndex(boardId);
    store.slot = slot;
    const int productId = model.getConnectedProductId();
    store.productName = model.getProductName(productId);
    const auto boardLabel = model::ProductBoards::boardLabel(productId, store.boardIndex);
    store.placeText = SlotStore::describePlace(boardLabel, slot, slotsPerBoard, store.productName);
    // An empty label means the board's place in the list is unknown; the place is then described
    // through the product's name.
    store.placeNamesProduct = boardLabel.isEmpty();
    // A preset of an effect the pedal cannot hold is not sent: the user learns why.
    if (const auto lacked = model.lackedEffectOnPedal(sonocraft->sonocraftEffectName, sonocraft->effectId)) {
        core.getMainContent().showNotice(kNotStoredTitle,
                                         store.notStoredText(model::PedalEffects::lackedEffectText("it", *lacked)));
        core.getMainContent().onStoreFinished(false);
        return;
    }
    // Kept with the store because refusalReason needs it when the pedal's answer arrives.
    store.pedalReportsEffect = model.pedalReportsEffect(sonocraft->effectId);
    // An empty slot, or one that already holds this same preset, is written without a question.
    const auto occupant = presetIdInPlayedSlot(store.boardIndex, slot);
    store.occupantName = occupant.isEmpty() ? juce::String() : presetName(occupant);
    // Another preset is stored there: it goes only when the user says so.
    if (occupant.isNotEmpty() && occupant != store.presetId) {
        const auto question = store.replaceQuestion();
        // The callback owns a copy of the store, since this method returns before the user
        // answers. The weak pointer keeps it from calling into a sender that is gone.
        core.getMainContent().confirmReplacingSlotPreset(
            question, [this, store, alive = std::weak_ptr<int>(lifetime)](bool replace) {
                if (alive.lock() != nullptr)
                    onReplaceAnswered(store, replace);
            });
        return;
    }
    storeIntoPlayedSlot(std::move(store));
}

void SonocraftSender::onReplaceAnswered(const SlotStore& store, bool replace) {
    // Agreement alone is not enough: the place, the selected preset and the pending store are
    // checked again, as any of them may have changed while the question was open.
    if (replace && isStillPlayedSlot(store)) {
        storeIntoPlayedSlot(store);
        return;
    }
    // The pedal went on while the question was open: the answer was about
    // another place, so nothing goes, and the user learns why.
    auto& model = core.getModel();
    const auto boardNow = model.getCurrentBoardId();
    const int slotNow = model.getCurrentSlotIndex();
    // The notice is shown only when the user agreed and the board or slot differs. A plain no, a
    // lost connection or a changed selection ends without one.
    if (replace && model.isConnected() && (boardNow != store.boardId || slotNow != store.slot)) {
        // Another slot of the same board is named by its number alone.
        const auto placeNow =
            boardNow == store.boardId ? "slot " + juce::String(slotNow + 1) : describePlayedPlace(boardNow, slotNow);
        core.getMainContent().showNotice(kNotStoredTitle, store.withdrawnText(placeNow));
    }
    core.getMainContent().onStoreFinished(false);
}

juce::String SonocraftSender::describePlayedPlace(const juce::String& boardId, int slot) const {
    auto& model = core.getModel();
    const int productId = model.getConnectedProductId();
    return SlotStore::describePlace(model::ProductBoards::boardLabel(productId, model.getBoardIndex(boardId)), slot,
                                    model.getSlotsPerBoard(), model.getProductName(productId));
}

// The selected preset is compared too, because storeIntoPlayedSlot fetches the current SonoCraft
// again: with another one selected, a different preset would be written than the one the user
// agreed to. The last test keeps a store still being waited for from being overwritten.
bool SonocraftSender::isStillPlayedSlot(const SlotStore& store) {
    auto& model = core.getModel();
    return model.isConnected() && model.getCurrentBoardId() == store.boardId &&
           model.getCurrentSlotIndex() == store.slot && model.getSelectedSonocraftId() == store.presetId &&
           !(pendingStore.has_value() && pendingStore->holdsWindow);
}

void SonocraftSender::storeIntoPlayedSlot(SlotStore store) {
    const auto sonocraft = core.getModel().getStorage().getCurrentSonocraft();
    if (sonocraft == nullptr)
        return;
    // Set before holdWindow and awaitAnswer, which both use pendingStore without checking it.
    pendingStore = std::move(store);
    // Before anything goes: an answer may come while the request is sent.
    holdWindow();
    if (core.getModel().connectedProductUsesCommandProtocol()) {
        // The preset first; the slot takes it once the pedal has it.
        awaitAnswer(SlotStore::Awaiting::presetWrite, writePresetToCommandProtocolPedal(*sonocraft));
    } else {
        sendPresetDataToLegacyPedal(sonocraft);
        // A slot report carries no session id, so 0 is recorded and takeSlotReport matches by
        // board and slot instead.
        awaitAnswer(SlotStore::Awaiting::slotReport, 0);
    }
}

// Needs a pending store. The time waited is left alone, so the preset write and the slot
// assignment share one wait: an answer to the first does not give the second a fresh limit.
void SonocraftSender::awaitAnswer(SlotStore::Awaiting awaiting, uint32_t sessionId) {
    pendingStore->awaiting = awaiting;
    pendingStore->sessionId = sessionId;
}

void SonocraftSender::holdWindow() {
    pendingStore->holdsWindow = true;
    pendingStore->waitedMs = 0;
    core.getTimers().startTimer(ApplicationCore::storeAnswerTimer, kStoreWaitTickMs);
    // Shown at once, so the shade does not wait for the first tick.
    showWait();
}

void SonocraftSender::showWait() {
    // Whole seconds left, rounded up: 15 at the start, 11 after four ticks, and 13500 ms would
    // still read 14.
    const int leftMs = kStoreWaitLimitMs - pendingStore->waitedMs;
    core.getMainContent().setStoreWait(pendingStore->waitText((leftMs + 999) / 1000));
}

// Can be called again without effect. It leaves pendingStore in place, so at the wait's limit a
// late answer still finds its store; callers that end the store reset it themselves.
void SonocraftSender::releaseWindow() {
    core.getTimers().stopTimer(ApplicationCore::storeAnswerTimer);
    if (!pendingStore.has_value() || !pendingStore->holdsWindow)
        return;
    pendingStore->holdsWindow = false;
    core.getMainContent().setStoreWait({});
}

juce::String SonocraftSender::presetIdInPlayedSlot(int boardIndex, int slot) const {
    auto& model = core.getModel();
    juce::String id;
    {
        const juce::ScopedLock locked(model.getLock());
        // The board list comes first. Only when the board is missing from it, or has no id yet,
        // does the pedal's last report count, and then only if it was about this very board and
        // slot.
        const auto* board = boardIndex >= 0 ? model.getBoard(boardIndex) : nullptr;
        if (board != nullptr && board->id.isNotEmpty())
            id = model.getBoardSlotSonocraftId(boardIndex, slot);
        else if (lastSlotReport.boardId == model.getCurrentBoardId() && lastSlotReport.slot == slot)
            id = lastSlotReport.presetId;
    }
    // Both marks of an empty slot become an empty string, so callers need a single test.
    return id == "-1" || model::ProductBoards::isEmptyPresetId(id) ? juce::String() : id;
}

juce::String SonocraftSender::presetName(const juce::String& id) const {
    const auto sonocraft = core.getModel().getStorage().getSonocraftById(id);
    return sonocraft != nullptr ? sonocraft->name : "a SonoCraft unknown to the app";
}

// First of the two answers. One that belongs to another step or another request is ignored; a
// refusal ends the store here, and success moves it on to the slot assignment.
void SonocraftSender::onPresetWriteAnswered(uint32_t sessionId, int32_t resultCode) {
    if (!pendingStore.has_value() || pendingStore->awaiting != SlotStore::Awaiting::presetWrite ||
        pendingStore->sessionId != sessionId)
        return;
    if (resultCode != framework::commandProtocol::ResultCode::kSuccess) {
        refuseStore(SlotStore::refusalReason(pendingStore->awaiting, resultCode, pendingStore->pedalReportsEffect));
        return;
    }
    // Late or not, the pedal has the preset: the slot takes it, and the user
    // hears how that ends.
    awaitAnswer(SlotStore::Awaiting::slotAssignment,
                sendAssignedSonocraftUpdate(pendingStore->presetId, pendingStore->boardIndex, pendingStore->slot));
}

// Second answer, matched the same way. Only success here lets the window's slot change.
void SonocraftSender::onSlotAssignmentAnswered(uint32_t sessionId, int32_t resultCode) {
    if (!pendingStore.has_value() || pendingStore->awaiting != SlotStore::Awaiting::slotAssignment ||
        pendingStore->sessionId != sessionId)
        return;
    if (resultCode == framework::commandProtocol::ResultCode::kSuccess)
        confirmStore();
    else
        refuseStore(SlotStore::refusalReason(pendingStore->awaiting, resultCode, pendingStore->pedalReportsEffect));
}

bool SonocraftSender::takeSlotReport(const juce::String& boardId, int slot, const juce::String& presetId) {
    // Recorded even when no store is pending, since presetIdInPlayedSlot falls back on it while
    // the board list has not come.
    lastSlotReport = {boardId, slot, model::ProductBoards::isEmptyPresetId(presetId) ? juce::String() : presetId};
    if (!pendingStore.has_value() || pendingStore->awaiting != SlotStore::Awaiting::slotReport)
        return false;
    // A report about another place means the pedal has moved on. The store is refused, but false
    // is returned so that the caller still treats the report as a choice made on the pedal.
    if (boardId != pendingStore->boardId || slot != pendingStore->slot) {
        refuseStore(SlotStore::movedReason(describePlayedPlace(boardId, slot)));
        return false;
    }
    if (lastSlotReport.presetId == pendingStore->presetId)
        confirmStore();
    else
        refuseStore(SlotStore::reportedReason(lastSlotReport.presetId.isEmpty() ? juce::String()
                                                                                : presetName(lastSlotReport.presetId)));
    // Confirmed or refused, the report was about the awaited slot and so counts as the store's
    // answer.
    return true;
}

// With ticks of 1000 ms, the fourth tick reaches 4000 ms and tells the user that the store is not
// confirmed, and the fifteenth reaches 15000 ms and frees the window. In between the shade keeps
// counting down.
void SonocraftSender::onStoreWaitTick() {
    if (!pendingStore.has_value() || !pendingStore->holdsWindow) {
        core.getTimers().stopTimer(ApplicationCore::storeAnswerTimer);
        return;
    }
    pendingStore->waitedMs += kStoreWaitTickMs;
    if (pendingStore->waitedMs >= kStoreWaitLimitMs) {
        // The pedal stays silent: the window is the user's again, and what it
        // does waits in the command handler's queue behind the store. A late
        // answer is still told.
        releaseWindow();
        core.getMainContent().setContentEnabled(true);
        return;
    }
    // The overdue test lets the notice appear once and not on each later tick.
    if (!pendingStore->isOverdue() && pendingStore->waitedMs >= kStoreAnswerLimitMs)
        leaveStoreUnconfirmed(SlotStore::noAnswerReason(kStoreAnswerLimitMs));
    showWait();
}

void SonocraftSender::onPedalGone() {
    // Forgotten so that an old report is not taken for the slot of the pedal connected next.
    lastSlotReport = {};
    // No answer comes now, late or not: what the pedal kept shows in the
    // boards it reports once it is back.
    if (pendingStore.has_value()) {
        releaseWindow();
        tellOutcome(*pendingStore, kNotConfirmedTitle, pendingStore->cutShortText());
        // An overdue store was already reported as finished by leaveStoreUnconfirmed, so it is not
        // reported a second time.
        if (!pendingStore->isOverdue())
            core.getMainContent().onStoreFinished(false);
    }
    pendingStore.reset();
    core.getTimers().stopTimer(ApplicationCore::storeAnswerTimer);
}

// Needs a pending store. The window is released first, because releaseWindow reads pendingStore;
// the store is then moved out and cleared before the window is called, so calls made from there
// see no store awaiting an answer.
void SonocraftSender::confirmStore() {
    releaseWindow();
    const auto store = std::move(*pendingStore);
    pendingStore.reset();
    core.getModel().assignSonocraftToBoardSlot(store.boardId, store.presetId, store.slot);
    core.getMainContent().refreshList(false);
    if (store.isOverdue())
        tellOutcome(store, kStoredAfterAllTitle, store.storedAfterAllText());
    else
        core.getMainContent().onStoreFinished(true);
}

// Runs in the same order as confirmStore but leaves the model's slot as it was. The reason must
// not refer to a string inside pendingStore, which is emptied before the text is built.
void SonocraftSender::refuseStore(const juce::String& reason) {
    releaseWindow();
    const auto store = std::move(*pendingStore);
    pendingStore.reset();
    tellOutcome(store, kNotStoredTitle, store.notStoredText(reason));
    if (!store.isOverdue())
        core.getMainContent().onStoreFinished(false);
}

void SonocraftSender::leaveStoreUnconfirmed(const juce::String& reason) {
    // Storing the text is what makes isOverdue true. It is kept word for word because tellOutcome
    // later passes it to replaceNotice to name the notice to replace.
    pendingStore->notConfirmedNotice = pendingStore->notConfirmedText(reason);
    core.getMainContent().showNotice(kNotConfirmedTitle, pendingStore->notConfirmedNotice);
    core.getMainContent().onStoreFinished(false);
}

void SonocraftSender::tellOutcome(const SlotStore& store, const juce::String& title, const juce::String& text) {
    if (store.isOverdue())
        core.getMainContent().replaceNotice(kNotConfirmedTitle, store.notConfirmedNotice, title, text);
    else
        core.getMainContent().showNotice(title, text);
}

// True says only that the preset went out, not that the pedal kept it. The selector record is
// updated only on the older route, and only after the send succeeded.
bool SonocraftSender::storeCurrentSonocraftToPedal() {
    auto& model = core.getModel();
    const auto sonocraft = model.getStorage().getCurrentSonocraft();
    if (sonocraft == nullptr)
        return false;
    if (model.connectedProductUsesCommandProtocol())
        return writePresetToCommandProtocolPedal(*sonocraft) != 0;
    if (!sendPresetDataToLegacyPedal(sonocraft))
        return false;
    core.getSelectorSlotRecord().remember(sonocraft->id);
    return true;
}

// Sends the stored record's data, not the slot's live values. The bytes are read as big-endian
// 32-bit numbers, so 00 00 01 02 becomes 258.
uint32_t SonocraftSender::writePresetToCommandProtocolPedal(const appdatabase::BE_Sonocraft& sonocraft) {
    const auto* bytes = static_cast<const uint8_t*>(sonocraft.data.getData());
    const framework::datamodel::Sonocraft record(
        sonocraft.id.toStdString(), sonocraft.name.toStdString(),
        framework::datamodel::decodeBigEndianInt32s(bytes, sonocraft.data.getSize()), sonocraft.creatorId.toStdString(),
        static_cast<uint32_t>(sonocraft.effectId));
    const auto request = framework::commands::makeSonocraftUpdateRequest(record, true);
    sender.sendRequest(request);
    return request->sessionId;
}

// The preset must not be null, since its name is read here. A multi-effect pedal gets a record
// header ahead of the image, and the image carries the slot's live values.
bool SonocraftSender::sendPresetDataToLegacyPedal(const appdatabase::BE_Sonocraft::Ptr& sonocraft) {
    device::ByteArray payload;
    if (core.getModel().isConnectedProductMultiEffect())
        model::appendPresetRecordHeader(payload, sonocraft);
    const auto image = buildCurrentSlotImage(sonocraft->name);
    payload.insert(payload.end(), image.begin(), image.end());
    return sender.sendLegacyCommand(device::sysexCommand::kPresetData, payload);
}

// Unlike sendPresetDataToLegacyPedal, this builds the payload from the stored record alone, so it
// also serves presets that are not in the current slot.
void SonocraftSender::sendSonocraftToPedalLegacy(const appdatabase::BE_Sonocraft::Ptr& sonocraft) {
    if (sonocraft == nullptr)
        return;
    device::ByteArray payload;
    if (core.getModel().isConnectedProductMultiEffect())
        model::appendPresetRecord(payload, sonocraft);
    else
        model::appendSonocraftData(payload, sonocraft);
    queuePresetPayload(payload);
}

void SonocraftSender::queuePresetPayload(const device::ByteArray& payload) {
    auto* connection = core.getMidiConnection();
    // Without a connection or a MIDI id no frame can be addressed, so the payload is dropped.
    if (connection == nullptr || connection->getCurrentMidiId() == device::kNoMidiId)
        return;
    const auto frame =
        device::makeSysexFrame(connection->getCurrentMidiId(), device::sysexCommand::kPresetData, payload);
    std::vector<device::ByteArray> frames;
    // The complete frame is built first and cut up afterwards if the product needs chunks. If that
    // fails nothing is queued, so the pedal never gets part of a preset from here.
    if (!device::makePresetFrames(
            frame, catalogue::effects::getSendsLargeFramesInChunks(core.getModel().getConnectedProductId()), frames))
        return;
    for (auto& each : frames)
        connection->queuePrebuiltFrame(std::move(each));
}

void SonocraftSender::sendSonocraftByIdLegacy(const juce::String& id) {
    if (id.isEmpty())
        return;
    if (const auto sonocraft = core.getModel().getStorage().getSonocraftById(id))
        sendSonocraftToPedalLegacy(sonocraft);
}

uint32_t SonocraftSender::sendAssignedSonocraftUpdate(const juce::String& id, int boardIndex, int slotIndex) {
    // A missing index must stop here: cast to unsigned, slot -1 would become 4294967295, and board
    // -1 would become 0 after the addition below.
    if (id.isEmpty() || boardIndex == -1 || slotIndex == -1)
        return 0;
    framework::datamodel::views::AssignedSonocraft assignment;
    assignment.groupNumber = 0;
    // Boards are numbered from 1 in the request while slots stay counted from 0: board index 4 and
    // slot index 1 go out as board 5, slot 1.
    assignment.boardNumber = static_cast<uint32_t>(boardIndex + 1);
    assignment.slotNumber = static_cast<uint32_t>(slotIndex);
    assignment.sonocraftId = id.toStdString();
    const auto request = framework::commands::makeAssignedSonocraftUpdateRequest({assignment});
    sender.sendRequest(request);
    return request->sessionId;
}

void SonocraftSender::sendSettingToProduct(const juce::String& key, const juce::String& value) {
    int index = 0;
    // The value is sent together with its index, so a key and value for which the model finds no
    // index are not sent at all.
    if (key.isEmpty() || value.isEmpty() || !core.getModel().getSettingValueIndex(key, value, index))
        return;
    sender.sendRequest(framework::commands::makeSettingsUpdateRequest(key.toStdString(),
                                                                      {{value.toStdString(), std::to_string(index)}}));
}

}  // namespace app
