#pragma once

#include "framework/commands/CRUDRequest.h"
#include "framework/commands/CRUDResponse.h"
#include "framework/datamodel/Board.h"
#include "framework/datamodel/Effect.h"
#include "framework/datamodel/MidiCCMapping.h"
#include "framework/datamodel/MidiPCMapping.h"
#include "framework/datamodel/Optional.h"
#include "framework/datamodel/SettingsGroup.h"
#include "framework/datamodel/Sonocraft.h"
#include "framework/datamodel/views/AssignedLiveSonocraft.h"
#include "framework/datamodel/views/AssignedSonocraft.h"

#include <cstdint>
#include <string>
#include <vector>

namespace framework::commands {

namespace crud {
using datamodel::Board;
using datamodel::Effect;
using datamodel::MidiCCMapping;
using datamodel::MidiPCMapping;
using datamodel::Optional;
using datamodel::SettingsGroup;
using datamodel::Sonocraft;
using datamodel::views::AssignedLiveSonocraft;
using datamodel::views::AssignedSonocraft;
using std::string;
using std::vector;
}  // namespace crud

// clang-format off
// The instances of the family. Each response answers the request above it.
//                                        id    entity                        argument / result
using SonocraftCreateRequest           = CRUDRequest<30,   crud::Sonocraft,              crud::Sonocraft>;
using SonocraftCreateResponse          = CRUDResponse<31,  SonocraftCreateRequest,       crud::Optional<crud::string>>;
using SonocraftReadRequest             = CRUDRequest<32,   crud::Sonocraft,              crud::Optional<crud::string>>;
using SonocraftReadResponse            = CRUDResponse<33,  SonocraftReadRequest,         crud::vector<crud::Sonocraft>>;
using SonocraftUpdateRequest           = CRUDRequest<34,   crud::Sonocraft,              crud::Sonocraft>;
using SonocraftUpdateResponse          = CRUDResponse<35,  SonocraftUpdateRequest,       crud::Optional<crud::string>>;
using SonocraftDeleteRequest           = CRUDRequest<36,   crud::Sonocraft,              crud::string>;
using SonocraftDeleteResponse          = CRUDResponse<37,  SonocraftDeleteRequest,       crud::string>;
using EffectReadRequest                = CRUDRequest<52,   crud::Effect,                 crud::Optional<uint32_t>>;
using EffectReadResponse               = CRUDResponse<53,  EffectReadRequest,            crud::vector<crud::Effect>>;
using EffectUpdateRequest              = CRUDRequest<54,   crud::Effect,                 crud::vector<crud::Effect>>;
using EffectUpdateResponse             = CRUDResponse<55,  EffectUpdateRequest,          crud::Optional<uint32_t>>;
using BoardReadRequest                 = CRUDRequest<62,   crud::Board,                  crud::Optional<uint32_t>>;
using BoardReadResponse                = CRUDResponse<63,  BoardReadRequest,             crud::vector<crud::Board>>;
using BoardUpdateRequest               = CRUDRequest<64,   crud::Board,                  crud::vector<crud::Board>>;
using BoardUpdateResponse              = CRUDResponse<65,  BoardUpdateRequest,           crud::vector<crud::Board>>;
using SettingsReadRequest              = CRUDRequest<92,   crud::SettingsGroup,          uint32_t>;
using SettingsReadResponse             = CRUDResponse<93,  SettingsReadRequest,          crud::vector<crud::SettingsGroup>>;
using SettingsUpdateRequest            = CRUDRequest<94,   crud::SettingsGroup,          crud::vector<crud::SettingsGroup>>;
using SettingsUpdateResponse           = CRUDResponse<95,  SettingsUpdateRequest,        uint32_t>;
using MidiPCMappingReadRequest         = CRUDRequest<102,  crud::MidiPCMapping,          uint32_t>;
using MidiPCMappingReadResponse        = CRUDResponse<103, MidiPCMappingReadRequest,     crud::vector<crud::MidiPCMapping>>;
using MidiPCMappingUpdateRequest       = CRUDRequest<104,  crud::MidiPCMapping,          crud::vector<crud::MidiPCMapping>>;
using MidiPCMappingUpdateResponse      = CRUDResponse<105, MidiPCMappingUpdateRequest,   uint32_t>;
using MidiPCMappingDeleteRequest       = CRUDRequest<106,  crud::MidiPCMapping,          uint32_t>;
using MidiPCMappingDeleteResponse      = CRUDResponse<107, MidiPCMappingDeleteRequest,   uint32_t>;
using MidiCCMappingReadRequest         = CRUDRequest<112,  crud::MidiCCMapping,          uint32_t>;
using MidiCCMappingReadResponse        = CRUDResponse<113, MidiCCMappingReadRequest,     crud::vector<crud::MidiCCMapping>>;
using AssignedSonocraftReadRequest     = CRUDRequest<1002, crud::AssignedSonocraft,      uint32_t>;
using AssignedSonocraftReadResponse    = CRUDResponse<1003, AssignedSonocraftReadRequest, crud::vector<crud::AssignedSonocraft>>;
using AssignedSonocraftUpdateRequest   = CRUDRequest<1004, crud::AssignedSonocraft,      crud::vector<crud::AssignedSonocraft>>;
using AssignedSonocraftUpdateResponse  = CRUDResponse<1005, AssignedSonocraftUpdateRequest, uint32_t>;
using LiveSonocraftReadRequest         = CRUDRequest<1012, crud::AssignedLiveSonocraft,  crud::Optional<uint32_t>>;
using LiveSonocraftReadResponse        = CRUDResponse<1013, LiveSonocraftReadRequest,    crud::vector<crud::AssignedLiveSonocraft>>;
using LiveSonocraftUpdateRequest       = CRUDRequest<1014, crud::AssignedLiveSonocraft,  crud::AssignedLiveSonocraft>;
using LiveSonocraftUpdateResponse      = CRUDResponse<1015, LiveSonocraftUpdateRequest,  crud::Optional<uint32_t>>;
// clang-format on

}  // namespace framework::commands
