/*
 * Sets the contract between code that handles requests and the store that answers them. Reads fill
 * a caller-owned list or record, writes take records by reference, and an EntityDescriptor narrows
 * or shapes the work where one is passed. An implementation has to supply every operation, as all
 * but the destructor are pure virtual.
 */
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

namespace framework::database {

// The board-list operations: what a pedalboard answers about its own content
// (settings, system state, effect types, slot assignments, presets, artists and
// program-change maps). Each returns a status code of boardStatus; out lists are
// appended to, never cleared.
class DBalBoardsIf {
public:
    using EntityDescriptor = commands::EntityDescriptor;

    // Virtual so that an implementation can be deleted through a pointer to this interface.
    virtual ~DBalBoardsIf() = default;

    // In DBalBoards, a filter without a match counts as done here, so callers must look at the
    // list itself.
    virtual std::int32_t getSettingsGroups(std::vector<datamodel::SettingsGroup>& groups,
                                           const EntityDescriptor& descriptor) = 0;
    virtual std::int32_t updateSettings(const std::vector<datamodel::SettingsGroup>& groups,
                                        const EntityDescriptor& descriptor) = 0;
    virtual std::int32_t getPcMappingsIn(std::vector<datamodel::MidiPCMapping>& mappings,
                                         const EntityDescriptor& descriptor) = 0;
    // DBalBoards refuses partial filters: a slot needs its board, and a group needs both.
    virtual std::int32_t getPcMappingsOut(std::vector<datamodel::MidiPCMapping>& mappings,
                                          const EntityDescriptor& descriptor) = 0;
    virtual std::int32_t updatePcMappingsIn(const std::vector<datamodel::MidiPCMapping>& mappings) = 0;
    virtual std::int32_t updatePcMappingsOut(const std::vector<datamodel::MidiPCMapping>& mappings) = 0;
    virtual std::int32_t deletePcMappingsIn(const EntityDescriptor& descriptor) = 0;
    // Without any filter this removes all sent mappings, so a caller must not drop its filters by
    // accident.
    virtual std::int32_t deletePcMappingsOut(const EntityDescriptor& descriptor) = 0;
    // Gives a preset without id a new one, written back into the record.
    virtual std::int32_t createSonocraft(datamodel::Sonocraft& sonocraft) = 0;
    virtual std::int32_t getSonocraft(std::vector<datamodel::Sonocraft>& sonocrafts,
                                      const EntityDescriptor& descriptor) = 0;
    virtual std::int32_t updateSonocraft(const datamodel::Sonocraft& sonocraft, const EntityDescriptor& descriptor) = 0;
    // DBalBoards refuses to delete a preset that is in use and reports kPresetInUse.
    virtual std::int32_t deleteSonocraft(const EntityDescriptor& descriptor) = 0;
    virtual std::int32_t addArtist(const datamodel::Artist& artist) = 0;
    virtual std::int32_t getArtist(datamodel::Artist& artist, const EntityDescriptor& descriptor) = 0;
    virtual std::int32_t getSystemState(datamodel::SettingsGroup& group) = 0;
    // The group must hold the current board; the slot is optional.
    virtual std::int32_t updateSystemState(const datamodel::SettingsGroup& group) = 0;
    virtual std::int32_t getSystemInfo(datamodel::SettingsGroup& group) = 0;
    virtual std::int32_t getEffects(std::vector<datamodel::Effect>& effects, const EntityDescriptor& descriptor) = 0;
    virtual std::int32_t updateEffects(const std::vector<datamodel::Effect>& effects,
                                       const EntityDescriptor& descriptor) = 0;
    // Board and slot filters may be given separately or together.
    virtual std::int32_t getAssignedSonocrafts(std::vector<datamodel::views::AssignedSonocraft>& assignments,
                                               const EntityDescriptor& descriptor) = 0;
    virtual std::int32_t updateAssignedSonocrafts(
        const std::vector<datamodel::views::AssignedSonocraft>& assignments) = 0;
    // The result is a bool, not a status code.
    virtual bool execScript(const std::string& script) = 0;
    // Returns a count and not a status, so 0 does not mean "done" here.
    virtual std::int32_t getChangeCount() const = 0;
};

}  // namespace framework::database
