#pragma once

#include "framework/commandProtocol/ContextObj.h"
#include "framework/commands/CRUDCommands.h"

#include <memory>
#include <utility>

namespace framework::commands {

// A new request on the shared protocol context (so with the next session id),
// its descriptor holding only the entity key. Command and control block are
// one allocation.
template <typename Request, typename... Args>
std::shared_ptr<Request> newRequest(Args&&... argument) {
    return std::make_shared<Request>(commandProtocol::getProtocolContext(), std::forward<Args>(argument)...);
}

// The bare builders. The request factories fill descriptors and arguments on
// top of them; some are used as they are.
std::shared_ptr<AssignedSonocraftReadRequest> newAssignedSonocraftReadRequest();
std::shared_ptr<AssignedSonocraftUpdateRequest> newAssignedSonocraftUpdateRequest();
std::shared_ptr<LiveSonocraftReadRequest> newLiveSonocraftReadRequest();
std::shared_ptr<LiveSonocraftUpdateRequest> newLiveSonocraftUpdateRequest(
    const datamodel::views::AssignedLiveSonocraft& live);
std::shared_ptr<SonocraftUpdateRequest> newSonocraftUpdateRequest(const datamodel::Sonocraft& preset);
std::shared_ptr<SettingsReadRequest> newSettingsReadRequest();
std::shared_ptr<SettingsUpdateRequest> newSettingsUpdateRequest();
std::shared_ptr<MidiPCMappingReadRequest> newMidiPCMappingReadRequest();
std::shared_ptr<MidiCCMappingReadRequest> newMidiCCMappingReadRequest();

}  // namespace framework::commands
