/*
 * Each function names one request type and hands it to newRequest, which builds the command on the
 * shared protocol context, so two calls give two separate objects with a session id each. The live
 * preset update and the preset update also forward their value to the request's constructor. The
 * other builders start with an unfilled argument, which the caller sets where the request needs
 * one.
 */
#include "framework/commands/RequestBuilders.h"

namespace framework::commands {

std::shared_ptr<AssignedSonocraftReadRequest> newAssignedSonocraftReadRequest() {
    return newRequest<AssignedSonocraftReadRequest>();
}

std::shared_ptr<AssignedSonocraftUpdateRequest> newAssignedSonocraftUpdateRequest() {
    return newRequest<AssignedSonocraftUpdateRequest>();
}

std::shared_ptr<LiveSonocraftReadRequest> newLiveSonocraftReadRequest() {
    return newRequest<LiveSonocraftReadRequest>();
}

std::shared_ptr<LiveSonocraftUpdateRequest> newLiveSonocraftUpdateRequest(
    const datamodel::views::AssignedLiveSonocraft& live) {
    return newRequest<LiveSonocraftUpdateRequest>(live);
}

std::shared_ptr<SonocraftUpdateRequest> newSonocraftUpdateRequest(const datamodel::Sonocraft& preset) {
    return newRequest<SonocraftUpdateRequest>(preset);
}

std::shared_ptr<SettingsReadRequest> newSettingsReadRequest() {
    return newRequest<SettingsReadRequest>();
}

std::shared_ptr<SettingsUpdateRequest> newSettingsUpdateRequest() {
    return newRequest<SettingsUpdateRequest>();
}

std::shared_ptr<MidiPCMappingReadRequest> newMidiPCMappingReadRequest() {
    return newRequest<MidiPCMappingReadRequest>();
}

std::shared_ptr<MidiCCMappingReadRequest> newMidiCCMappingReadRequest() {
    return newRequest<MidiCCMappingReadRequest>();
}

}  // namespace framework::commands
