/*
 * Sets the contract between the code that reads request bytes and the code that answers them. The
 * dispatcher holds a reference to this interface and hands over each request once it has its
 * concrete type, so overload resolution on the request type picks the operation. Every signature
 * ties one request type to its response type, which lets the compiler reject an answer of the
 * wrong kind. The interface holds no state and sets no order between calls.
 */
#pragma once

#include "framework/commandProtocol/EventRequest.h"
#include "framework/commandProtocol/EventResponse.h"
#include "framework/commandProtocol/VersionRequest.h"
#include "framework/commandProtocol/VersionResponse.h"
#include "framework/commands/CRUDCommands.h"

#include <memory>

namespace framework::commandProtocol {

// Answers the requests a pedalboard receives, one operation per request id.
// Each returns the response command, or nothing for no answer.
class CommandRequestHandler {
public:
    // An empty pointer stands for no answer. DeviceRequestHandler also uses the empty value
    // internally, to signal that a request was not refused.
    template <typename Response>
    using Answer = std::shared_ptr<Response>;

    virtual ~CommandRequestHandler() = default;

    // The overloads share one name so that templated callers can pass any request without naming
    // its operation. In C++ a derived class that declares one of them hides the rest under that
    // name, and it stays abstract until it overrides the full set.
    virtual Answer<command::VersionResponse> answer(const command::VersionRequest& request) = 0;
    virtual Answer<command::EventResponse> answer(const command::EventRequest& request) = 0;
    virtual Answer<commands::SonocraftCreateResponse> answer(const commands::SonocraftCreateRequest& request) = 0;
    virtual Answer<commands::SonocraftReadResponse> answer(const commands::SonocraftReadRequest& request) = 0;
    virtual Answer<commands::SonocraftUpdateResponse> answer(const commands::SonocraftUpdateRequest& request) = 0;
    virtual Answer<commands::SonocraftDeleteResponse> answer(const commands::SonocraftDeleteRequest& request) = 0;
    virtual Answer<commands::BoardReadResponse> answer(const commands::BoardReadRequest& request) = 0;
    virtual Answer<commands::BoardUpdateResponse> answer(const commands::BoardUpdateRequest& request) = 0;
    virtual Answer<commands::SettingsReadResponse> answer(const commands::SettingsReadRequest& request) = 0;
    virtual Answer<commands::SettingsUpdateResponse> answer(const commands::SettingsUpdateRequest& request) = 0;
    virtual Answer<commands::MidiPCMappingReadResponse> answer(const commands::MidiPCMappingReadRequest& request) = 0;
    virtual Answer<commands::MidiPCMappingUpdateResponse> answer(
        const commands::MidiPCMappingUpdateRequest& request) = 0;
    virtual Answer<commands::MidiPCMappingDeleteResponse> answer(
        const commands::MidiPCMappingDeleteRequest& request) = 0;
    // CC mappings can only be read through this interface, while PC mappings also have update and
    // delete.
    virtual Answer<commands::MidiCCMappingReadResponse> answer(const commands::MidiCCMappingReadRequest& request) = 0;
    virtual Answer<commands::LiveSonocraftReadResponse> answer(const commands::LiveSonocraftReadRequest& request) = 0;
    virtual Answer<commands::LiveSonocraftUpdateResponse> answer(
        const commands::LiveSonocraftUpdateRequest& request) = 0;
    virtual Answer<commands::EffectReadResponse> answer(const commands::EffectReadRequest& request) = 0;
    virtual Answer<commands::EffectUpdateResponse> answer(const commands::EffectUpdateRequest& request) = 0;
    virtual Answer<commands::AssignedSonocraftReadResponse> answer(
        const commands::AssignedSonocraftReadRequest& request) = 0;
    virtual Answer<commands::AssignedSonocraftUpdateResponse> answer(
        const commands::AssignedSonocraftUpdateRequest& request) = 0;
};

}  // namespace framework::commandProtocol
