/*
 * Takes in what the connected pedal sends about its presets, slots, settings and live edits, and
 * passes it to the model, the preset store, the main window or the event handler. Preset data and
 * slot positions are checked against the store, the catalogue's layouts and the model's counts
 * before they are used. The pedal's own requests are answered on every path, while its answers to
 * the application's writes go on to writeAnswers with their session id. Several handlers queue
 * follow-up reads with appendInitialRequest, whose answers come back through the read handlers
 * here.
 */
#include "device/appcommands/ApplicationSpecificCommandProtocolHandler.h"

#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/effects/PresetDataLayout.h"
#include "device/appcommands/LiveSonocraftLayerMessage.h"
#include "device/appcommands/onAssignedSonocraftUpdateRequestReceivedMessage.h"
#include "device/appcommands/onHardwareStatusReceived.h"
#include "device/appcommands/onLiveSonocraftReceivedMessage.h"
#include "device/appcommands/onSystemStateCurrentBoardAndSlotReceivedMessage.h"
#include "framework/text/Utf8Text.h"
#include "framework/commandProtocol/handler/ResultCode.h"
#include "framework/commands/RequestFactories.h"
#include "framework/datamodel/constants/SharedConstants.h"

#include <algorithm>
#include <map>

namespace device {

using framework::commandProtocol::ResultCode;
using framework::datamodel::Sonocraft;
namespace commands = framework::commands;
namespace datamodel = framework::datamodel;

namespace {
// An update of slot assignments that names no slot.
constexpr int32_t kNoAssignments = ResultCode::kMissingPresetFields;

// Texts of the pedal are outside bytes: malformed UTF-8 is repaired first.
juce::String toJuce(const std::string& text) {
    return framework::text::Utf8Text::repair(text.data(), text.size());
}

// Gives the preset's words, or a shared empty vector when it carries none, so callers need only
// test empty(). The static outlives every caller; otherwise the reference points into the preset
// and is valid only as long as that is.
const std::vector<int32_t>& presetWords(const Sonocraft& preset) {
    static const std::vector<int32_t> none;
    return preset.scData.hasValue() ? preset.scData.get().data : none;
}

// Preset data as the content database keeps it: 4 bytes per word, most
// significant first.
juce::MemoryBlock toDataBlock(const std::vector<int32_t>& words) {
    const auto bytes = datamodel::encodeBigEndianInt32s(words);
    return juce::MemoryBlock(bytes.data(), bytes.size());
}

// Whether data read back from the pedal fits the layout of the stored preset
// it is meant to replace.
bool fitsStoredPreset(const StoredSonocraft& stored, const std::vector<int32_t>& words) {
    // The stored name comes first and the catalogue is asked only when it is empty. If neither
    // gives a name there is no layout to check against, and the data counts as unfit.
    std::string effectTypeName = stored.effectTypeName.toStdString();
    if (effectTypeName.empty())
        effectTypeName = catalogue::effects::getEffectTypeNameById(stored.modelId, stored.effectId);
    return !effectTypeName.empty() && catalogue::effects::validatePresetData(stored.modelId, effectTypeName, words);
}
}  // namespace

ApplicationSpecificCommandProtocolHandler::ApplicationSpecificCommandProtocolHandler(
    framework::commandProtocol::ContextPtr protocolContext, framework::commandProtocol::TimerServiceIf& timers,
    const framework::commandProtocol::InitialRequestSourceIf& initialRequests,
    const framework::commandProtocol::ConnectionStateIf& connectionState, Services services)
    : CommandProtocolHandler(std::move(protocolContext), timers, initialRequests, connectionState),
      model(services.model),
      store(services.store),
      mainWindow(services.mainWindow),
      events(services.events),
      writeAnswers(services.writeAnswers) {}

//==============================================================================
// 5: a pedalboard is asked for the effect types it holds first of all its
// initial requests (the list is sent from its end): a firmware may lack some
// of its product's, and refuses a preset of one it lacks.
void ApplicationSpecificCommandProtocolHandler::onVersionResponse(
    const framework::commandProtocol::command::VersionResponse& response) {
    // Cleared before the product is looked at, so that a product without boards leaves no session
    // of an earlier read waiting.
    effectListSession = 0;
    if (model.currentProductHasBoards()) {
        const auto request = commands::makeEffectListReadRequest();
        // onEffectReadResponse recognises the full list by this id alone.
        effectListSession = request->sessionId;
        appendInitialRequest(request);
    }
    CommandProtocolHandler::onVersionResponse(response);
}

// 53: the effect types the pedal holds. Only the answer to the read of all of
// them lists them all; an answer that lists none tells nothing.
void ApplicationSpecificCommandProtocolHandler::onEffectReadResponse(const commands::EffectReadResponse& response) {
    // 0 means that no read is awaited. It is tested on its own so that a response with session id
    // 0 is not taken for a match.
    if (effectListSession == 0 || response.sessionId != effectListSession)
        return;
    // The first answer to the session ends the wait, even when it failed or is empty; a repeat of
    // it is ignored.
    effectListSession = 0;
    if (response.resultCode != ResultCode::kSuccess || response.result.empty())
        return;
    std::vector<int> ids;
    for (const auto& effect : response.result)
        ids.push_back(static_cast<int>(effect.id));
    model.setPedalEffectTypes(std::move(ids));
}

//==============================================================================
// 1003: the pedal's table of presets per board and slot.
void ApplicationSpecificCommandProtocolHandler::onAssignedSonocraftReadResponse(
    const commands::AssignedSonocraftReadResponse& response) {
    const int boards = model.getBoardCount();
    const int slots = model.getSlotsPerBoard();
    const auto& entries = response.result;
    // The table must be complete: 2 boards of 4 slots need exactly 8 entries, or nothing is
    // changed. Both counts are known to be positive before they are cast, so a negative one cannot
    // become a huge size.
    if (boards <= 0 || slots <= 0 || entries.size() != static_cast<size_t>(boards) * static_cast<size_t>(slots))
        return;

    // The walk only moves forward through the boards; an entry naming an
    // earlier board or one beyond the count ends it.
    std::map<int, juce::StringArray> slotIdsByBoard;
    // Ids of the accepted entries as the pedal sent them, repeats and empty ones included until
    // the end.
    std::vector<std::string> collected;
    uint32_t cursor = 1;
    for (const auto& entry : entries) {
        // Boards 1, 1, 2, 1 stop at the fourth entry, and the three before it are still applied.
        // As the cursor starts at 1, board 0 ends the walk too.
        if (entry.boardNumber < cursor || entry.boardNumber > static_cast<uint32_t>(boards))
            break;
        cursor = entry.boardNumber;
        // A slot out of range drops this entry only, and the walk goes on.
        if (entry.slotNumber >= static_cast<uint32_t>(slots))
            continue;

        // Boards count from 1 in the entries and from 0 in the model. A board's first entry fills
        // its row with one empty text per slot, because setAssignedSonocrafts ignores a list of
        // any other length. Slots that no entry names stay empty, and a slot named twice keeps the
        // last id.
        auto& slotIds = slotIdsByBoard[static_cast<int>(entry.boardNumber) - 1];
        if (slotIds.isEmpty())
            for (int s = 0; s < slots; ++s)
                slotIds.add({});
        slotIds.set(static_cast<int>(entry.slotNumber), toJuce(entry.sonocraftId));
        collected.push_back(entry.sonocraftId);
    }

    // A board without an accepted entry is not in the map, so the model is not told anything about
    // it.
    for (const auto& [boardIndex, slotIds] : slotIdsByBoard)
        model.setAssignedSonocrafts(model.getBoardName(boardIndex), slotIds, boardIndex);

    // unique drops only neighbouring repeats, hence the sort. A preset placed in several slots is
    // then requested once.
    std::sort(collected.begin(), collected.end());
    collected.erase(std::unique(collected.begin(), collected.end()), collected.end());
    // Presets the store lacks are read from the pedal, and onSonocraftReadResponse decides whether
    // to keep them. The lookup uses the repaired text, the request the id exactly as the pedal
    // sent it.
    for (const auto& id : collected)
        if (!id.empty() && !store.getSonocraftById(toJuce(id)).has_value())
            appendInitialRequest(commands::makeSonocraftReadRequest(id, true));
}

//==============================================================================
// 1004: the pedal placed presets in slots.
void ApplicationSpecificCommandProtocolHandler::onAssignedSonocraftUpdateRequest(
    const commands::AssignedSonocraftUpdateRequest& request) {
    commands::AssignedSonocraftUpdateResponse answer(request, ResultCode::kSuccess);
    answer.result = 0;

    // A request that itself carries an error is refused without a look at its entries.
    if (request.resultCode != ResultCode::kSuccess) {
        answer.resultCode = ResultCode::kFailure;
    } else if (request.argument.empty()) {
        answer.resultCode = kNoAssignments;
    } else {
        const auto boards = static_cast<int64_t>(model.getBoardCount());
        const auto slots = static_cast<int64_t>(model.getCurrentProductSlotCount());
        for (const auto& entry : request.argument) {
            const auto id = toJuce(entry.sonocraftId);
            const bool valid = id.isNotEmpty() && entry.boardNumber >= 1 && entry.boardNumber <= boards &&
                               entry.slotNumber < slots && store.getSonocraftById(id).has_value();
            // Entries are judged one by one: if the second of three is bad, the first and third
            // still raise their events, but the answer reports failure. Nothing sets the code back
            // to success.
            if (!valid) {
                answer.resultCode = ResultCode::kFailure;
                continue;
            }
            // The board number goes out as the pedal counts it, from 1, unlike in the system state
            // event, which counts from 0.
            events.handleEvent(onAssignedSonocraftUpdateRequestReceivedMessage(
                static_cast<int32_t>(entry.boardNumber), static_cast<int32_t>(entry.slotNumber), id));
        }
    }

    sendResponse(answer);
}

// 1005: the pedal's answer to presets the application put in slots.
void ApplicationSpecificCommandProtocolHandler::onAssignedSonocraftUpdateResponse(
    const commands::AssignedSonocraftUpdateResponse& response) {
    writeAnswers.onSlotAssignmentAnswered(response.sessionId, response.resultCode);
}

//==============================================================================
// 33: the pedal answers a read of one preset.
void ApplicationSpecificCommandProtocolHandler::onSonocraftReadResponse(
    const commands::SonocraftReadResponse& response) {
    if (response.result.empty())
        return;

    // The last entry is the one used. A preset new to the store must also be the only one, as
    // tested further down.
    const Sonocraft& preset = response.result.back();
    const auto& words = presetWords(preset);

    // A preset the store knows ends here whether or not it is updated, so it never reaches the
    // creation below. Its stored name and description are handed back as they were; only the data
    // changes.
    if (const auto stored = store.getSonocraftById(toJuce(preset.scId))) {
        // Only a user's own preset takes the pedal's data, and only data that
        // fits its layout: a read must never damage the library.
        if (stored->isUser && fitsStoredPreset(*stored, words))
            store.updateSonocraft(stored->id, stored->name, toDataBlock(words), stored->description);
        return;
    }

    // Creating a preset asks for more than updating one: a successful answer with this single
    // entry, and data, name, artist and effect id all present.
    if (response.resultCode != ResultCode::kSuccess || response.result.size() != 1 || words.empty() ||
        preset.name.empty() || preset.artistId.empty() || preset.effectId == 0)
        return;

    // The connected product and the effect id together select the layout the words must fit.
    // Without an effect type name there is nothing to check against, and the preset is dropped.
    const int productId = model.getConnectedProductId();
    const auto effectTypeName =
        catalogue::effects::getEffectTypeNameById(productId, static_cast<int32_t>(preset.effectId));
    if (effectTypeName.empty() || !catalogue::effects::validatePresetData(productId, effectTypeName, words))
        return;

    juce::String id = toJuce(preset.scId);
    // The slot names are copied from the database, so they are refreshed only after the preset is
    // stored there. This is the step that names slots whose preset was missing when the table
    // arrived.
    if (store.createUserSonocraft(toJuce(preset.name), id, toDataBlock(words), productId,
                                  static_cast<int>(preset.effectId), toJuce(effectTypeName), {}) &&
        model.currentProductHasBoards()) {
        model.refreshBoardSlotNames();
        mainWindow.refreshLibraryList(false);
    }
}

//==============================================================================
// 34: the pedal stored a preset and asks the application to keep it.
void ApplicationSpecificCommandProtocolHandler::onSonocraftUpdateRequest(
    const commands::SonocraftUpdateRequest& request) {
    // The answer starts as a failure and turns to success only once the store has kept the preset,
    // so any path that stops early refuses it.
    commands::SonocraftUpdateResponse answer(request, ResultCode::kFailure);

    if (request.resultCode == ResultCode::kSuccess) {
        const Sonocraft& preset = request.argument;
        const auto stored = store.getSonocraftById(toJuce(preset.scId));
        bool kept = false;
        if (!stored.has_value())
            kept = createSonocraftFromDevice(preset);
        else if (stored->creatorId == datamodel::kLocalCreatorId)
            kept = updateSonocraftFromDevice(preset);
        // Any other creator: presets of the library are never overwritten by the pedal.
        if (kept)
            answer.resultCode = ResultCode::kSuccess;
    }

    sendResponse(answer);
}

// 35: the pedal's answer to a preset the application stored in it.
void ApplicationSpecificCommandProtocolHandler::onSonocraftUpdateResponse(
    const commands::SonocraftUpdateResponse& response) {
    writeAnswers.onPresetWriteAnswered(response.sessionId, response.resultCode);
}

// The gate that creating and updating share: it returns the effect type's name, or an empty text
// when the preset must not be stored. The preset has to name the local creator as its artist,
// carry data and an effect id, and fit the layout for the connected product.
juce::String ApplicationSpecificCommandProtocolHandler::checkedEffectTypeName(const Sonocraft& preset) const {
    const auto& words = presetWords(preset);
    if (preset.artistId != datamodel::kLocalCreatorId || words.empty() || preset.effectId == 0)
        return {};

    const int productId = model.getConnectedProductId();
    const auto effectTypeName =
        catalogue::effects::getEffectTypeNameById(productId, static_cast<int32_t>(preset.effectId));
    if (effectTypeName.empty() || !catalogue::effects::validatePresetData(productId, effectTypeName, words))
        return {};
    return toJuce(effectTypeName);
}

// Returns true only when the store accepted the new preset. The caller has already found the id
// missing, but the test is repeated here so that the method by itself cannot add a second preset
// under one id.
bool ApplicationSpecificCommandProtocolHandler::createSonocraftFromDevice(const Sonocraft& preset) {
    juce::String id = toJuce(preset.scId);
    if (store.getSonocraftById(id).has_value() || preset.name.empty())
        return false;

    const auto effectTypeName = checkedEffectTypeName(preset);
    if (effectTypeName.isEmpty())
        return false;

    // Stored under the connected product, the same one whose layout checkedEffectTypeName used.
    const bool created =
        store.createUserSonocraft(toJuce(preset.name), id, toDataBlock(presetWords(preset)),
                                  model.getConnectedProductId(), static_cast<int>(preset.effectId), effectTypeName, {});
    if (created && model.currentProductHasBoards())
        mainWindow.refreshLibraryList(false);
    return created;
}

// Replaces the data of a stored preset and nothing else: id, name and description go back as they
// were, so a different name sent by the pedal is not taken over. Whether the stored preset may be
// changed at all is the caller's test of its creator; this method checks only the incoming one.
bool ApplicationSpecificCommandProtocolHandler::updateSonocraftFromDevice(const Sonocraft& preset) {
    const auto stored = store.getSonocraftById(toJuce(preset.scId));
    if (!stored.has_value() || checkedEffectTypeName(preset).isEmpty())
        return false;

    const bool updated =
        store.updateSonocraft(stored->id, stored->name, toDataBlock(presetWords(preset)), stored->description);
    if (updated && model.currentProductHasBoards())
        mainWindow.refreshLibraryList(false);
    return updated;
}

//==============================================================================
// 93 and 94: settings groups reported by the pedal.
void ApplicationSpecificCommandProtocolHandler::onSettingsReadResponse(const commands::SettingsReadResponse& response) {
    applySettingsGroups(response.result);
}

void ApplicationSpecificCommandProtocolHandler::onSettingsUpdateRequest(
    const commands::SettingsUpdateRequest& request) {
    applySettingsGroups(request.argument);

    // The pedal's firmware expects -1 here, whatever was applied.
    commands::SettingsUpdateResponse answer(request, ResultCode::kRejected);
    answer.result = 0;
    sendResponse(answer);
}

// 95: the pedal's answer to settings the application wrote.
void ApplicationSpecificCommandProtocolHandler::onSettingsUpdateResponse(
    const commands::SettingsUpdateResponse& response) {
    writeAnswers.onSettingsWriteAnswered(response.sessionId, response.resultCode);
}

bool ApplicationSpecificCommandProtocolHandler::applySettingsGroups(
    const std::vector<datamodel::SettingsGroup>& groups) {
    // Three groups are acted on by name, in the order they arrive. The whole list then goes to the
    // model, groups with other names included, so the events are raised before the model is given
    // the new groups.
    for (const auto& group : groups) {
        if (group.name == datamodel::kProductInfoGroup)
            applyProductInfo(group);
        else if (group.name == datamodel::kSystemStateGroup)
            applySystemState(group);
        else if (group.name == datamodel::kHardwareStatusGroup)
            events.handleEvent(onHardwareStatusReceived(group));
    }

    model.setSettingsGroups(groups);
    return true;
}

void ApplicationSpecificCommandProtocolHandler::applyProductInfo(const datamodel::SettingsGroup& group) {
    model.setFirmwareVersionText(toJuce(group.getSettingValue(datamodel::kSoftwareVersionKey)));
    model.setFirmwareBuildText(toJuce(group.getSettingValue(datamodel::kSemanticVersionKey)));
    model.setSerialNumber(toJuce(group.getSettingValue(datamodel::kSerialNumberKey)));
    // The answer concerns the last setSerialNumber, so this test has to follow that call.
    if (model.isSerialNumberChanged())
        mainWindow.updateDeviceInfo();
}

// Reports the pedal's current board and slot as an event, but only as a pair: if either is absent
// or out of range, neither is used.
void ApplicationSpecificCommandProtocolHandler::applySystemState(const datamodel::SettingsGroup& group) {
    if (!group.hasSetting(datamodel::kCurrentBoardKey) || !group.hasSetting(datamodel::kCurrentSlotKey))
        return;

    // Boards count from 1, slots from 0; an empty value reads as -1 and is no board or slot.
    const int32_t board = group.getSettingIntValue(datamodel::kCurrentBoardKey);
    const int32_t slot = group.getSettingIntValue(datamodel::kCurrentSlotKey);
    // With 4 boards and 16 slots, board 4 and slot 15 pass, while board 5 or slot 16 is dropped.
    if (board < 1 || board > model.getBoardCount() || slot < 0 || slot >= model.getCurrentProductSlotCount())
        return;

    // The event counts both from 0, so board 1 goes out as 0 and the slot unchanged.
    events.handleEvent(onSystemStateCurrentBoardAndSlotReceivedMessage(board - 1, slot));
    // The current preset id is fetched after the event is handed over, so a selection made while
    // handling it decides which preset is read. Outside the initial phase a change of slot queues
    // no read.
    if (isInitialPhase())
        appendInitialRequest(commands::makeSonocraftReadRequest(store.getCurrentSonocraftId().toStdString(), false));
}

//==============================================================================
// 1013 and 1014: live presets and live edits.
void ApplicationSpecificCommandProtocolHandler::onLiveSonocraftReadResponse(
    const commands::LiveSonocraftReadResponse& response) {
    // Each entry raises its own event, in the order received. Unlike a live edit below, it is not
    // compared with the selected preset.
    for (const auto& entry : response.result) {
        const datamodel::LiveSonocraft live = entry.liveSonocraft;
        events.handleEvent(onLiveSonocraftReceivedMessage(live));
    }
}

void ApplicationSpecificCommandProtocolHandler::onLiveSonocraftUpdateRequest(
    const commands::LiveSonocraftUpdateRequest& request) {
    // An edit that names no preset is treated as one of the selected preset.
    const auto& slotNumber = request.argument.slotNumber;
    const auto& live = request.argument.liveSonocraft;

    // An edit of another preset than the one selected here is not shown.
    if (live.scId.empty() || toJuce(live.scId) == store.getCurrentSonocraftId()) {
        // The layers are tested separately, so one edit can raise two events, modifiers first, or
        // none when neither layer has sections.
        if (const auto& modifierLayer = live.getModifierLayer(); modifierLayer.hasModifierSections())
            events.handleEvent(
                LiveSonocraftLayerMessage(LiveSonocraftLayerMessage::Layer::modifiers, slotNumber, modifierLayer));
        if (const auto& effectLayer = live.getEffectLayer(); effectLayer.hasEffectSections())
            events.handleEvent(
                LiveSonocraftLayerMessage(LiveSonocraftLayerMessage::Layer::effects, slotNumber, effectLayer));
    }

    // The code is the same whether the edit was passed on or skipped, so the answer says nothing
    // about what was shown.
    commands::LiveSonocraftUpdateResponse answer(request, ResultCode::kRejected);
    sendResponse(answer);
}

}  // namespace device
