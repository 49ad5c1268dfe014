#pragma once

#include "framework/commandProtocol/handler/BoardListStoreIf.h"
#include "framework/commandProtocol/handler/BoardRowStoreIf.h"
#include "framework/commandProtocol/handler/CommandRequestHandler.h"
#include "framework/commandProtocol/handler/DeviceControllerIf.h"

namespace framework::commandProtocol {

// Answers requests the way a pedalboard does: stored content from its board
// database, live state from its device controller. Unless noted a request is
// first offered to the controller's isCommandAllowed; a refusal is answered
// with 13 ("not now") and changes nothing.
class DeviceRequestHandler : public CommandRequestHandler {
public:
    // All three must outlive the handler.
    DeviceRequestHandler(BoardRowStoreIf& boardRows, BoardListStoreIf& boardList, DeviceControllerIf& controller);

    Answer<command::VersionResponse> answer(const command::VersionRequest& request) override;
    Answer<command::EventResponse> answer(const command::EventRequest& request) override;
    Answer<commands::SonocraftCreateResponse> answer(const commands::SonocraftCreateRequest& request) override;
    Answer<commands::SonocraftReadResponse> answer(const commands::SonocraftReadRequest& request) override;
    Answer<commands::SonocraftUpdateResponse> answer(const commands::SonocraftUpdateRequest& request) override;
    Answer<commands::SonocraftDeleteResponse> answer(const commands::SonocraftDeleteRequest& request) override;
    Answer<commands::BoardReadResponse> answer(const commands::BoardReadRequest& request) override;
    Answer<commands::BoardUpdateResponse> answer(const commands::BoardUpdateRequest& request) override;
    Answer<commands::SettingsReadResponse> answer(const commands::SettingsReadRequest& request) override;
    Answer<commands::SettingsUpdateResponse> answer(const commands::SettingsUpdateRequest& request) override;
    Answer<commands::MidiPCMappingReadResponse> answer(const commands::MidiPCMappingReadRequest& request) override;
    Answer<commands::MidiPCMappingUpdateResponse> answer(const commands::MidiPCMappingUpdateRequest& request) override;
    Answer<commands::MidiPCMappingDeleteResponse> answer(const commands::MidiPCMappingDeleteRequest& request) override;
    Answer<commands::MidiCCMappingReadResponse> answer(const commands::MidiCCMappingReadRequest& request) override;
    Answer<commands::LiveSonocraftReadResponse> answer(const commands::LiveSonocraftReadRequest& request) override;
    Answer<commands::LiveSonocraftUpdateResponse> answer(const commands::LiveSonocraftUpdateRequest& request) override;
    Answer<commands::EffectReadResponse> answer(const commands::EffectReadRequest& request) override;
    Answer<commands::EffectUpdateResponse> answer(const commands::EffectUpdateRequest& request) override;
    Answer<commands::AssignedSonocraftReadResponse> answer(
        const commands::AssignedSonocraftReadRequest& request) override;
    Answer<commands::AssignedSonocraftUpdateResponse> answer(
        const commands::AssignedSonocraftUpdateRequest& request) override;

private:
    // The response with 13 when the controller refuses the request now, else nothing.
    template <typename Response, typename Request>
    Answer<Response> refusal(const Request& request);

    // The system state and the hardware status: taken by the device's live
    // state at once, never stored with the settings.
    static bool isLiveSettingsGroup(const datamodel::SettingsGroup& group);
    bool applyLiveSettingsGroup(const datamodel::SettingsGroup& group);
    bool assignmentsFitBoards(const std::vector<datamodel::views::AssignedSonocraft>& assignments);
    void ensureArtist(const datamodel::Sonocraft& preset);

    BoardRowStoreIf& boardRows;
    BoardListStoreIf& boardList;
    DeviceControllerIf& controller;
};

}  // namespace framework::commandProtocol
