#pragma once

#include "framework/commands/CRUDCommands.h"
#include "framework/datamodel/SonocraftModifiableParameter.h"
#include "framework/datamodel/SonocraftParameter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace framework::commands {

// The requests the application sends to a pedalboard, each with its
// descriptor and argument filled in. Every call draws a new session id from
// the shared protocol context.

using SettingPairs = std::vector<std::pair<std::string, std::string>>;

// Reads
std::shared_ptr<EffectReadRequest> makeEffectReadRequest();
// Every effect type the device holds.
std::shared_ptr<EffectReadRequest> makeEffectListReadRequest();
// direction: 1 for the inbound mappings, 0 for the outbound ones.
std::shared_ptr<MidiPCMappingReadRequest> makeMidiPCMappingReadRequest(int32_t direction);
std::shared_ptr<SettingsReadRequest> makeSettingsReadAllRequest(const std::string& group);
std::shared_ptr<SettingsReadRequest> makeSettingsReadValuesRequest(const std::string& group);
std::shared_ptr<LiveSonocraftReadRequest> makeLiveSonocraftReadRequest();
std::shared_ptr<SonocraftReadRequest> makeSonocraftReadRequest(const std::string& presetId, bool withArtist);

// Updates and deletes
std::shared_ptr<SonocraftUpdateRequest> makeSonocraftUpdateRequest(const datamodel::Sonocraft& preset, bool withData);
std::shared_ptr<SonocraftDeleteRequest> makeSonocraftDeleteRequest(const std::string& presetId);
std::shared_ptr<AssignedSonocraftUpdateRequest> makeSlotAssignmentRequest(uint32_t boardNumber, uint32_t slotNumber,
                                                                          const std::string& presetId);
std::shared_ptr<AssignedSonocraftUpdateRequest> makeAssignedSonocraftUpdateRequest(
    const std::vector<datamodel::views::AssignedSonocraft>& assignments);
// A later pair with the key of an earlier one replaces it in place.
std::shared_ptr<SettingsUpdateRequest> makeSettingsUpdateRequest(const std::string& group, const SettingPairs& pairs);
std::shared_ptr<SettingsUpdateRequest> makeSettingUpdateRequest(const std::string& group, const std::string& key,
                                                                const std::string& value);
// Live edits of one value, merged into layers 1 and 2 of an otherwise empty live preset.
std::shared_ptr<LiveSonocraftUpdateRequest> makeLiveSonocraftEffectSectionUpdateRequest(
    int32_t slotNumber, int32_t sectionId, const datamodel::SonocraftParameter& parameter);
std::shared_ptr<LiveSonocraftUpdateRequest> makeLiveSonocraftModifierSectionUpdateRequest(
    int32_t slotNumber, int32_t sectionId, const datamodel::SonocraftModifiableParameter& parameter);

}  // namespace framework::commands
