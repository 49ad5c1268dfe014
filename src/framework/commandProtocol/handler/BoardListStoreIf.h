#pragma once

#include "framework/commands/EntityDescriptor.h"
#include "framework/datamodel/Artist.h"
#include "framework/datamodel/Effect.h"
#include "framework/datamodel/MidiPCMapping.h"
#include "framework/datamodel/SettingsGroup.h"
#include "framework/datamodel/Sonocraft.h"
#include "framework/datamodel/views/AssignedSonocraft.h"

#include <cstdint>
#include <string>
#include <vector>

namespace framework::commandProtocol {

// What the device-side request handlers need of a pedalboard's stored
// content (the board list of the board database). Filters come from the
// request's entity descriptor. Each operation returns a result code, 0 for
// success; out lists are appended to.
class BoardListStoreIf {
public:
    using EntityDescriptor = commands::EntityDescriptor;

    virtual ~BoardListStoreIf() = default;

    virtual int32_t readSettingsGroups(std::vector<datamodel::SettingsGroup>& groups,
                                       const EntityDescriptor& descriptor) = 0;
    virtual int32_t updateSettingsGroups(const std::vector<datamodel::SettingsGroup>& groups,
                                         const EntityDescriptor& descriptor) = 0;
    // Direction 1: mappings received; direction 0: mappings sent.
    virtual int32_t readPcMappingsIn(std::vector<datamodel::MidiPCMapping>& mappings,
                                     const EntityDescriptor& descriptor) = 0;
    virtual int32_t readPcMappingsOut(std::vector<datamodel::MidiPCMapping>& mappings,
                                      const EntityDescriptor& descriptor) = 0;
    // Each stores the entries of its own direction from the whole list.
    virtual int32_t updatePcMappingsIn(const std::vector<datamodel::MidiPCMapping>& mappings) = 0;
    virtual int32_t updatePcMappingsOut(const std::vector<datamodel::MidiPCMapping>& mappings) = 0;
    virtual int32_t deletePcMappingsIn(const EntityDescriptor& descriptor) = 0;
    virtual int32_t deletePcMappingsOut(const EntityDescriptor& descriptor) = 0;
    // A preset without id is given one, written back into the record.
    virtual int32_t createSonocraft(datamodel::Sonocraft& preset) = 0;
    virtual int32_t readSonocrafts(std::vector<datamodel::Sonocraft>& presets, const EntityDescriptor& descriptor) = 0;
    // 9 when the preset is not stored.
    virtual int32_t updateSonocraft(const datamodel::Sonocraft& preset, const EntityDescriptor& descriptor) = 0;
    virtual int32_t deleteSonocraft(const EntityDescriptor& descriptor) = 0;
    virtual int32_t addArtist(const datamodel::Artist& artist) = 0;
    // Fills the artist's name; nonzero when no artist has that id.
    virtual int32_t readArtist(const std::string& artistId, std::string& name) = 0;
    virtual int32_t updateSystemState(const datamodel::SettingsGroup& systemState) = 0;
    virtual int32_t readEffects(std::vector<datamodel::Effect>& effects, const EntityDescriptor& descriptor) = 0;
    virtual int32_t updateEffects(const std::vector<datamodel::Effect>& effects,
                                  const EntityDescriptor& descriptor) = 0;
    virtual int32_t readAssignedSonocrafts(std::vector<datamodel::views::AssignedSonocraft>& assignments,
                                           const EntityDescriptor& descriptor) = 0;
    virtual int32_t updateAssignedSonocrafts(const std::vector<datamodel::views::AssignedSonocraft>& assignments) = 0;
};

}  // namespace framework::commandProtocol
