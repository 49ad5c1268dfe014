/*
 * Holds a compile-time list of command classes and a way to run the same code for each of them, so
 * that one test can cover them all. A visitor receives an empty tag instead of a command and takes
 * the class from the tag's type member. The list is kept by hand: a class left out of it is
 * silently not visited.
 */
#pragma once

#include "framework/commandProtocol/EventRequest.h"
#include "framework/commandProtocol/EventResponse.h"
#include "framework/commandProtocol/VersionRequest.h"
#include "framework/commandProtocol/VersionResponse.h"
#include "framework/commands/CRUDCommands.h"

namespace support::commands {

// Carries a type as a value, so visiting needs no command object and no default constructor. A
// generic lambda gets the class with typename decltype(tag)::type.
template <typename T>
struct TypeTag {
    using type = T;
};

// The comma fold runs strictly left to right on one visitor object, so a visitor may gather state
// from class to class. An empty list makes no calls.
template <typename... Commands>
struct CommandTypeList {
    // Calls visit (TypeTag<Command>{}) once per class, in list order.
    template <typename Visitor>
    static void forEach(Visitor&& visit) {
        (visit(TypeTag<Commands>{}), ...);
    }
};

namespace fc = framework::commands;
namespace fcp = framework::commandProtocol::command;

// Every command class that can be read from bytes.
using AllCommandTypes = CommandTypeList<
    fcp::VersionRequest, fcp::VersionResponse, fcp::EventRequest, fcp::EventResponse, fc::SonocraftCreateRequest,
    fc::SonocraftCreateResponse, fc::SonocraftReadRequest, fc::SonocraftReadResponse, fc::SonocraftUpdateRequest,
    fc::SonocraftUpdateResponse, fc::SonocraftDeleteRequest, fc::SonocraftDeleteResponse, fc::EffectReadRequest,
    fc::EffectReadResponse, fc::EffectUpdateRequest, fc::EffectUpdateResponse, fc::BoardReadRequest,
    fc::BoardReadResponse, fc::BoardUpdateRequest, fc::BoardUpdateResponse, fc::SettingsReadRequest,
    fc::SettingsReadResponse, fc::SettingsUpdateRequest, fc::SettingsUpdateResponse, fc::MidiPCMappingReadRequest,
    fc::MidiPCMappingReadResponse, fc::MidiPCMappingUpdateRequest, fc::MidiPCMappingUpdateResponse,
    fc::MidiPCMappingDeleteRequest, fc::MidiPCMappingDeleteResponse, fc::MidiCCMappingReadRequest,
    fc::MidiCCMappingReadResponse, fc::AssignedSonocraftReadRequest, fc::AssignedSonocraftReadResponse,
    fc::AssignedSonocraftUpdateRequest, fc::AssignedSonocraftUpdateResponse, fc::LiveSonocraftReadRequest,
    fc::LiveSonocraftReadResponse, fc::LiveSonocraftUpdateRequest, fc::LiveSonocraftUpdateResponse>;

}  // namespace support::commands
