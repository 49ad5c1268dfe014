/*
 * Turns typed requests into responses by checking them, calling the board database or the device
 * controller, and mapping the outcome to a result code. Most answers take the same path: refusal()
 * asks the controller whether the command is accepted now, the descriptor or argument is checked,
 * and respond() builds the response from the request. Reads usually let the store or the device
 * fill the response's own result list. Settings and assignments involve both the database and the
 * device, so there the order of the calls matters. The handler holds only three references and
 * keeps nothing between requests.
 */
#include "framework/commandProtocol/handler/DeviceRequestHandler.h"

#include "framework/commandProtocol/handler/DescriptorLookup.h"
#include "framework/commandProtocol/handler/LiveSonocraftCutter.h"
#include "framework/commandProtocol/handler/ResultCode.h"

#include <algorithm>
#include <memory>

namespace framework::commandProtocol {

namespace {
using namespace commands;
using namespace datamodel;
using datamodel::views::AssignedLiveSonocraft;
using datamodel::views::AssignedSonocraft;

// Group names are compared exactly. A settings update sends the first two to the running device,
// while a settings read fills all three from the controller.
constexpr const char* kSystemStateGroup = "SystemState";
constexpr const char* kHardwareStatusGroup = "HardwareStatus";
constexpr const char* kProductInfoGroup = "ProductInfo";
constexpr const char* kNameKey = "name";
constexpr const char* kDirectionKey = "direction";
constexpr const char* kSlotNumberKey = "slotNumber";
// Given to an artist that has to be added when the request carries no name for it.
constexpr const char* kPlaceholderArtistName = "Placeholder Name";

// Values of the direction attribute. An absent attribute reads as -1, so it matches neither and
// lands in the default branch of the switches below.
constexpr int32_t kInboundDirection = 1;
constexpr int32_t kOutboundDirection = 0;

// An unscoped enum with a fixed unsigned type, so its values can serve directly as case labels for
// the number in the request.
enum DeviceEvent : uint32_t {
    kNoAction = 1,
    kEvent10 = 10,
    kEvent11 = 11,
    kEvent12 = 12,
    kEvent13 = 13,
    kEvent101 = 101,
    kEvent102 = 102,
};

// Response is named by the caller and Request is deduced. The code defaults to success, and
// several callers overwrite resultCode afterwards, once the store has reported its outcome.
template <typename Response, typename Request>
std::shared_ptr<Response> respond(const Request& request, int32_t resultCode = ResultCode::kSuccess) {
    return std::make_shared<Response>(request, resultCode);
}

// Maps a plain yes or no to a result code: successOr(false, kRejected) gives kRejected, and
// successOr(true, kRejected) gives kSuccess.
int32_t successOr(bool succeeded, int32_t failureCode) {
    return succeeded ? ResultCode::kSuccess : failureCode;
}

// Everything a stored preset needs before it can be created from an update.
bool isCompletePreset(const Sonocraft& preset) {
    return !preset.artistId.empty() && !preset.name.empty() && preset.effectId != 0 && preset.scData.hasValue();
}

// One board per run of rows with the same board id, in row order.
std::vector<Board> boardsFromRows(const std::vector<BoardRow>& rows, bool withSlots) {
    std::vector<Board> boards;
    for (const auto& row : rows) {
        // Only the last board is compared, so the rows of one board must be adjacent. Ids 7, 7, 9
        // give two boards, whereas 7, 9, 7 would give three, with 7 appearing twice.
        if (boards.empty() || boards.back().id != row.boardId) {
            Board board;
            board.id = row.boardId;
            board.number = row.number;
            board.name = row.name;
            boards.push_back(std::move(board));
        }

        // A row without a slot still produces its board, which then keeps an empty slot list. With
        // withSlots false, the slot fields are ignored altogether.
        if (withSlots && row.hasSlot) {
            Slot slot;
            slot.number = row.slotNumber;
            slot.scId = row.sonocraftId;
            boards.back().slots.push_back(std::move(slot));
        }
    }
    return boards;
}
}  // namespace

DeviceRequestHandler::DeviceRequestHandler(BoardRowStoreIf& rows, BoardListStoreIf& list, DeviceControllerIf& device)
    : boardRows(rows), boardList(list), controller(device) {}

// An empty result means the request may go on, which is why callers return only when the pointer
// is set. The controller decides by command id alone and does not see the contents of the request.
template <typename Response, typename Request>
CommandRequestHandler::Answer<Response> DeviceRequestHandler::refusal(const Request& request) {
    if (controller.isCommandAllowed(request.commandId))
        return {};
    return respond<Response>(request, ResultCode::kNotAcceptedNow);
}

//==============================================================================
CommandRequestHandler::Answer<command::VersionResponse> DeviceRequestHandler::answer(
    const command::VersionRequest& request) {
    // Needs neither the database nor the device, so a version request is answered whatever the
    // controller currently accepts.
    return command::answerVersionRequest(request);
}

CommandRequestHandler::Answer<command::EventResponse> DeviceRequestHandler::answer(
    const command::EventRequest& request) {
    // Separates an event that failed from one that is not known: 12 with runEvent12() returning
    // false gives kFailure, while 14 has no case and gives kUnknownEvent. Event 1 succeeds without
    // calling the controller.
    switch (request.event) {
        case kNoAction:
            return respond<command::EventResponse>(request);
        case kEvent10:
            return respond<command::EventResponse>(request, successOr(controller.runEvent10(), ResultCode::kFailure));
        case kEvent11:
            return respond<command::EventResponse>(request, successOr(controller.runEvent11(), ResultCode::kFailure));
        case kEvent12:
            return respond<command::EventResponse>(request, successOr(controller.runEvent12(), ResultCode::kFailure));
        case kEvent13:
            return respond<command::EventResponse>(request, successOr(controller.runEvent13(), ResultCode::kFailure));
        case kEvent101:
            return respond<command::EventResponse>(request, successOr(controller.runEvent101(), ResultCode::kFailure));
        case kEvent102:
            return respond<command::EventResponse>(request, successOr(controller.runEvent102(), ResultCode::kFailure));
        default:
            return respond<command::EventResponse>(request, ResultCode::kUnknownEvent);
    }
}

//==============================================================================
CommandRequestHandler::Answer<SonocraftCreateResponse> DeviceRequestHandler::answer(
    const SonocraftCreateRequest& request) {
    const auto& preset = request.argument;
    // Checked before the preset data, so a request lacking both a name and its data is answered
    // with kMissingPresetFields, and one lacking only the data with kFailure.
    if (preset.artistId.empty() || preset.name.empty() || preset.effectId == 0)
        return respond<SonocraftCreateResponse>(request, ResultCode::kMissingPresetFields);

    if (!preset.scData.hasValue())
        return respond<SonocraftCreateResponse>(request, ResultCode::kFailure);

    // The request is const, so the store works on a copy, and the id returned to the sender is
    // read from that copy after the call.
    auto created = preset;
    auto response = respond<SonocraftCreateResponse>(request, boardList.createSonocraft(created));
    response->result.set(created.scId);
    return response;
}

CommandRequestHandler::Answer<SonocraftReadResponse> DeviceRequestHandler::answer(const SonocraftReadRequest& request) {
    if (auto refused = refusal<SonocraftReadResponse>(request))
        return refused;

    // One child of another kind refuses the whole read before the store is asked. A descriptor
    // without children passes.
    for (const auto& child : request.entity.children)
        if (child.name != SonocraftData::kEntityKey && child.name != Artist::kEntityKey)
            return respond<SonocraftReadResponse>(request, ResultCode::kUnsupportedDescriptorChild);

    auto response = respond<SonocraftReadResponse>(request);
    response->resultCode = boardList.readSonocrafts(response->result, request.entity);
    return response;
}

CommandRequestHandler::Answer<SonocraftUpdateResponse> DeviceRequestHandler::answer(
    const SonocraftUpdateRequest& request) {
    // Runs before the id check, so the device is also told about an update that is then turned
    // down for lacking an id.
    controller.beforePresetUpdate();

    const auto& preset = request.argument;
    if (preset.scId.empty())
        return respond<SonocraftUpdateResponse>(request, ResultCode::kMissingPresetFields);

    // The artist has to be looked up, and added if necessary, before the preset that refers to it
    // by artistId is written.
    ensureArtist(preset);

    auto response = respond<SonocraftUpdateResponse>(request, boardList.updateSonocraft(preset, request.entity));
    // An update turns into a create only when the preset is unknown and the request carries
    // everything a new one needs. An unknown id sent with just a new name stays kNotFound, and
    // other failure codes are passed on unchanged.
    if (response->resultCode == ResultCode::kNotFound && isCompletePreset(preset)) {
        auto created = preset;
        response->resultCode = boardList.createSonocraft(created);
    }

    if (response->resultCode == ResultCode::kSuccess)
        response->result.set(preset.scId);
    return response;
}

// Leaves an artist that can be read as it is, so a different name in the request does not rename
// it. Otherwise an artist is added under the preset's artist id.
void DeviceRequestHandler::ensureArtist(const Sonocraft& preset) {
    std::string storedName;
    // Only the result code matters here; the name that was read is not used.
    if (boardList.readArtist(preset.artistId, storedName) == ResultCode::kSuccess)
        return;

    Artist artist;
    artist.id = preset.artistId;
    const auto& sentName = preset.artist.get().name;
    // The sent name is used only if the artist part is present and its name is not empty;
    // otherwise the placeholder stands in.
    artist.name = preset.artist.hasValue() && !sentName.empty() ? sentName : kPlaceholderArtistName;
    boardList.addArtist(artist);
}

CommandRequestHandler::Answer<SonocraftDeleteResponse> DeviceRequestHandler::answer(
    const SonocraftDeleteRequest& request) {
    // The descriptor selects what is deleted. The argument is merely echoed back as the result,
    // and only after a successful delete.
    auto response = respond<SonocraftDeleteResponse>(request, boardList.deleteSonocraft(request.entity));
    if (response->resultCode == ResultCode::kSuccess)
        response->result = request.argument;
    return response;
}

//==============================================================================
CommandRequestHandler::Answer<BoardReadResponse> DeviceRequestHandler::answer(const BoardReadRequest& request) {
    if (auto refused = refusal<BoardReadResponse>(request))
        return refused;

    const auto& entity = request.entity;
    const bool withSlots = entity.hasChild(Slot::kEntityKey);
    // Without children the boards are returned without their slots. With children the descriptor
    // must carry no attributes and must include the slot child; the attribute check comes first
    // and so decides the code when both rules are broken.
    if (!entity.children.empty()) {
        if (!entity.attributes.empty())
            return respond<BoardReadResponse>(request, ResultCode::kBoardReadWithAttributes);
        if (!withSlots)
            return respond<BoardReadResponse>(request, ResultCode::kUnsupportedDescriptorChild);
    }

    // A request that carries an argument is turned down, because this read returns the whole list
    // of boards.
    if (request.argument.hasValue())
        return respond<BoardReadResponse>(request, ResultCode::kSingleBoardReadUnsupported);

    std::vector<BoardRow> rows;
    // A failed read is kFailure, while a successful read that yields no rows is answered with
    // success and an empty list.
    if (!boardRows.readBoardRows(rows, withSlots))
        return respond<BoardReadResponse>(request, ResultCode::kFailure);

    auto response = respond<BoardReadResponse>(request);
    response->result = boardsFromRows(rows, withSlots);
    return response;
}

CommandRequestHandler::Answer<BoardUpdateResponse> DeviceRequestHandler::answer(const BoardUpdateRequest& request) {
    // No board is changed on either path. The refusal check only decides whether the sender sees
    // kNotAcceptedNow or kBoardUpdateUnsupported.
    if (auto refused = refusal<BoardUpdateResponse>(request))
        return refused;
    return respond<BoardUpdateResponse>(request, ResultCode::kBoardUpdateUnsupported);
}

//==============================================================================
CommandRequestHandler::Answer<SettingsReadResponse> DeviceRequestHandler::answer(const SettingsReadRequest& request) {
    if (auto refused = refusal<SettingsReadResponse>(request))
        return refused;

    auto response = respond<SettingsReadResponse>(request);
    auto& groups = response->result;
    response->resultCode = boardList.readSettingsGroups(groups, request.entity);

    // Product information is the device's own, never a stored copy.
    groups.erase(std::remove_if(groups.begin(), groups.end(),
                                [](const SettingsGroup& group) { return group.name == kProductInfoGroup; }),
                 groups.end());

    // An empty name selects all three device groups. With "HardwareStatus" only that group is
    // filled, and a name matching none of them adds nothing to what the store returned.
    const auto requestedName = request.entity.getAttributeText(kNameKey);
    const auto wanted = [&requestedName](const char* name) { return requestedName.empty() || requestedName == name; };

    // emplace_back returns a reference to the new group, which the controller fills in place. Each
    // reference is used up before the next emplace_back, which could move the elements and
    // invalidate it.
    if (wanted(kSystemStateGroup))
        controller.fillSystemState(groups.emplace_back(kSystemStateGroup));
    if (wanted(kHardwareStatusGroup))
        controller.fillHardwareStatus(groups.emplace_back(kHardwareStatusGroup));
    if (wanted(kProductInfoGroup))
        controller.fillProductInfo(groups.emplace_back(kProductInfoGroup));
    return response;
}

CommandRequestHandler::Answer<SettingsUpdateResponse> DeviceRequestHandler::answer(
    const SettingsUpdateRequest& request) {
    if (auto refused = refusal<SettingsUpdateResponse>(request))
        return refused;

    // Success only when every part succeeded: a group the device did not
    // take must not be reported as stored. The live groups are the device's
    // running state, not rows of its settings table, so only the others are
    // stored there.
    bool succeeded = true;
    std::vector<SettingsGroup> storedGroups;
    for (const auto& group : request.argument) {
        // The call stands to the left of && so that it runs even after an earlier group has
        // failed. Swapping the operands would skip the remaining live groups after the first
        // failure.
        if (isLiveSettingsGroup(group))
            succeeded = applyLiveSettingsGroup(group) && succeeded;
        else
            storedGroups.push_back(group);
    }

    // An update made up only of live groups does not touch the settings table.
    if (!storedGroups.empty()) {
        const bool stored = boardList.updateSettingsGroups(storedGroups, request.entity) == ResultCode::kSuccess;
        // The device takes these settings only once they are stored, so a failed write does not
        // leave it running on values the database lacks.
        if (stored)
            controller.applySettings(storedGroups);
        succeeded = stored && succeeded;
    }

    // One failed part is enough for kRejected, even though other groups in the same request may
    // have taken effect.
    return respond<SettingsUpdateResponse>(request, successOr(succeeded, ResultCode::kRejected));
}

bool DeviceRequestHandler::isLiveSettingsGroup(const SettingsGroup& group) {
    return group.name == kSystemStateGroup || group.name == kHardwareStatusGroup;
}

// Expects a group that isLiveSettingsGroup accepted: whatever is not the system state is treated
// as hardware status.
bool DeviceRequestHandler::applyLiveSettingsGroup(const SettingsGroup& group) {
    if (group.name == kSystemStateGroup) {
        // Storing and applying are evaluated separately, so the device still receives the state
        // when storing it fails. Joining both calls with && would change that.
        const bool stored = boardList.updateSystemState(group) == ResultCode::kSuccess;
        const bool applied = controller.applySystemState(group);
        return stored && applied;
    }
    // The controller reports no outcome for hardware status, so this part counts as successful.
    controller.applyHardwareStatus(group);
    return true;
}

//==============================================================================
CommandRequestHandler::Answer<MidiPCMappingReadResponse> DeviceRequestHandler::answer(
    const MidiPCMappingReadRequest& request) {
    if (auto refused = refusal<MidiPCMappingReadResponse>(request))
        return refused;

    auto response = respond<MidiPCMappingReadResponse>(request);
    auto& mappings = response->result;
    // The direction picks the table to read. A missing or unknown direction is rejected without
    // asking the store.
    switch (request.entity.getAttributeInt(kDirectionKey)) {
        case kInboundDirection:
            boardList.readPcMappingsIn(mappings, request.entity);
            break;
        case kOutboundDirection:
            boardList.readPcMappingsOut(mappings, request.entity);
            break;
        default:
            response->resultCode = ResultCode::kRejected;
            return response;
    }
    // The code follows from whether any mapping arrived, so an empty table and a descriptor that
    // matches nothing both give kNotFound.
    response->resultCode = mappings.empty() ? ResultCode::kNotFound : ResultCode::kSuccess;
    return response;
}

CommandRequestHandler::Answer<MidiPCMappingUpdateResponse> DeviceRequestHandler::answer(
    const MidiPCMappingUpdateRequest& request) {
    if (auto refused = refusal<MidiPCMappingUpdateResponse>(request))
        return refused;

    // Both calls receive the full list from the request. The inbound side goes first, and && skips
    // the outbound call if it fails.
    const bool stored = boardList.updatePcMappingsIn(request.argument) == ResultCode::kSuccess &&
                        boardList.updatePcMappingsOut(request.argument) == ResultCode::kSuccess;
    return respond<MidiPCMappingUpdateResponse>(request, successOr(stored, ResultCode::kFailure));
}

CommandRequestHandler::Answer<MidiPCMappingDeleteResponse> DeviceRequestHandler::answer(
    const MidiPCMappingDeleteRequest& request) {
    if (auto refused = refusal<MidiPCMappingDeleteResponse>(request))
        return refused;

    // As with the read, a direction other than 1 or 0 is rejected and nothing is deleted.
    // Otherwise the store's own code becomes the answer.
    switch (request.entity.getAttributeInt(kDirectionKey)) {
        case kInboundDirection:
            return respond<MidiPCMappingDeleteResponse>(request, boardList.deletePcMappingsIn(request.entity));
        case kOutboundDirection:
            return respond<MidiPCMappingDeleteResponse>(request, boardList.deletePcMappingsOut(request.entity));
        default:
            return respond<MidiPCMappingDeleteResponse>(request, ResultCode::kRejected);
    }
}

CommandRequestHandler::Answer<MidiCCMappingReadResponse> DeviceRequestHandler::answer(
    const MidiCCMappingReadRequest& request) {
    if (auto refused = refusal<MidiCCMappingReadResponse>(request))
        return refused;

    auto response = respond<MidiCCMappingReadResponse>(request);
    // These mappings come from the device, not the database. Unlike a PC mapping read, an empty
    // list is still a success.
    controller.readCcMappings(response->result);
    return response;
}

//==============================================================================
CommandRequestHandler::Answer<LiveSonocraftReadResponse> DeviceRequestHandler::answer(
    const LiveSonocraftReadRequest& request) {
    if (auto refused = refusal<LiveSonocraftReadResponse>(request))
        return refused;

    const auto& entity = request.entity;
    auto response = respond<LiveSonocraftReadResponse>(request);
    // Uses the lookup that tells an absent attribute from an explicit -1. No slot number means all
    // live presets, whereas -1 is passed to the controller like any other slot.
    const auto slotNumber = DescriptorLookup::intAttribute(&entity, kSlotNumberKey);
    if (!slotNumber.has_value()) {
        controller.readAllLivePresets(response->result);
        return response;
    }

    const auto* liveNode = entity.findChild(LiveSonocraft::kEntityKey);
    const auto* layerNode = liveNode == nullptr ? nullptr : liveNode->findChild(LiveSonocraftLayer::kEntityKey);
    // Reading a single slot needs a descriptor with a live preset child that in turn has a layer
    // child, since the layer node drives the cutting below. This is checked before the device is
    // asked.
    if (layerNode == nullptr) {
        response->resultCode = ResultCode::kUnsupportedDescriptorChild;
        return response;
    }

    AssignedLiveSonocraft preset;
    // An absent layer reads as -1, which is exactly what the controller expects when the request
    // names none.
    if (!controller.readLivePreset(*slotNumber, entity.getAttributeInt(kLayerKey), preset)) {
        response->resultCode = ResultCode::kNotFound;
        return response;
    }

    // The preset is cut down to what the descriptor asks for before it is moved into the result.
    // layerNode points into the request's descriptor, so the request must stay alive until this is
    // done.
    LiveSonocraftCutter(entity, *layerNode).cutDown(preset.liveSonocraft);
    response->result.push_back(std::move(preset));
    return response;
}

CommandRequestHandler::Answer<LiveSonocraftUpdateResponse> DeviceRequestHandler::answer(
    const LiveSonocraftUpdateRequest& request) {
    if (auto refused = refusal<LiveSonocraftUpdateResponse>(request))
        return refused;
    // A preset the controller does not take is reported as kNotFound. Nothing is written to the
    // database here.
    return respond<LiveSonocraftUpdateResponse>(
        request, successOr(controller.applyLivePreset(request.argument), ResultCode::kNotFound));
}

//==============================================================================
CommandRequestHandler::Answer<EffectReadResponse> DeviceRequestHandler::answer(const EffectReadRequest& request) {
    if (auto refused = refusal<EffectReadResponse>(request))
        return refused;

    auto response = respond<EffectReadResponse>(request);
    // The descriptor goes to the store as it is; the store both fills the list and supplies the
    // result code.
    response->resultCode = boardList.readEffects(response->result, request.entity);
    return response;
}

CommandRequestHandler::Answer<EffectUpdateResponse> DeviceRequestHandler::answer(const EffectUpdateRequest& request) {
    // Goes straight to the store, without asking isCommandAllowed and without informing the
    // controller.
    return respond<EffectUpdateResponse>(request, boardList.updateEffects(request.argument, request.entity));
}

//==============================================================================
CommandRequestHandler::Answer<AssignedSonocraftReadResponse> DeviceRequestHandler::answer(
    const AssignedSonocraftReadRequest& request) {
    if (auto refused = refusal<AssignedSonocraftReadResponse>(request))
        return refused;

    auto response = respond<AssignedSonocraftReadResponse>(request);
    // Assignments are read from the database, not from the device's live state.
    response->resultCode = boardList.readAssignedSonocrafts(response->result, request.entity);
    return response;
}

CommandRequestHandler::Answer<AssignedSonocraftUpdateResponse> DeviceRequestHandler::answer(
    const AssignedSonocraftUpdateRequest& request) {
    if (auto refused = refusal<AssignedSonocraftUpdateResponse>(request))
        return refused;

    // Checked and applied to the device before anything is stored, so a
    // refused or failed assignment leaves the board database as it was.
    const auto& assignments = request.argument;
    // The order of the operands matters: || stops at the first failure, so the device sees the
    // assignments only when every one of them fits. Both kinds of failure give the same code.
    if (!assignmentsFitBoards(assignments) || !controller.applyAssignments(assignments))
        return respond<AssignedSonocraftUpdateResponse>(request, ResultCode::kFailure);

    return respond<AssignedSonocraftUpdateResponse>(request, boardList.updateAssignedSonocrafts(assignments));
}

// Board numbers run from 1 to the board count, slot numbers from 0 to below
// the slot count of their board.
bool DeviceRequestHandler::assignmentsFitBoards(const std::vector<AssignedSonocraft>& assignments) {
    // Slots are requested along with the boards because the check below counts them. If the rows
    // cannot be read, nothing counts as fitting and the update fails.
    std::vector<BoardRow> rows;
    if (!boardRows.readBoardRows(rows, true))
        return false;

    const auto boards = boardsFromRows(rows, true);
    // A single misfit rejects the whole list, while an empty list passes. With three boards
    // numbered 1 to 3 of four slots each, board 3 slot 3 fits, but board 4 or slot 4 does not.
    return std::all_of(assignments.begin(), assignments.end(), [&boards](const AssignedSonocraft& assignment) {
        if (assignment.boardNumber < 1 || assignment.boardNumber > boards.size())
            return false;

        // The board is found by its number, not its position, so row order does not matter. If the
        // numbers have a gap, such as 1, 2, 4, board 3 passes the range check but is not found
        // here.
        const auto board = std::find_if(boards.begin(), boards.end(),
                                        [&assignment](const Board& b) { return b.number == assignment.boardNumber; });
        return board != boards.end() && assignment.slotNumber < board->slots.size();
    });
}

}  // namespace framework::commandProtocol
