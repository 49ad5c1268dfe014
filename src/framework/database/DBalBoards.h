/*
 * Answers board requests by overriding virtual operations and running the statements it inherits.
 * The class adds no data of its own: statement holders come from DBalBoardsQueries, whose
 * constructors it also takes over. Values travel through the datamodel records, while the
 * EntityDescriptor carries filters, requested children and write fields. Because statements and
 * their bindings are reused from call to call, overlapping calls on one object would disturb each
 * other.
 */
#pragma once

#include "framework/database/DBalBoardsQueries.h"

namespace framework::database {

// Answers a pedalboard's entity requests about its own content from the board
// database. Every value from a request is bound as a statement parameter.
// Calls are made one at a time; the object keeps no lock.
class DBalBoards : public DBalBoardsQueries {
public:
    using DBalBoardsQueries::DBalBoardsQueries;

    // The descriptor's children set how deep the result goes: groups, their settings, and the
    // allowed values.
    std::int32_t getSettingsGroups(std::vector<datamodel::SettingsGroup>& groups,
                                   const EntityDescriptor& descriptor) override;
    std::int32_t updateSettings(const std::vector<datamodel::SettingsGroup>& groups,
                                const EntityDescriptor& descriptor) override;
    std::int32_t getPcMappingsIn(std::vector<datamodel::MidiPCMapping>& mappings,
                                 const EntityDescriptor& descriptor) override;
    std::int32_t getPcMappingsOut(std::vector<datamodel::MidiPCMapping>& mappings,
                                  const EntityDescriptor& descriptor) override;
    // The two updates accept mixed lists; each one writes only the mappings of its own direction.
    std::int32_t updatePcMappingsIn(const std::vector<datamodel::MidiPCMapping>& mappings) override;
    std::int32_t updatePcMappingsOut(const std::vector<datamodel::MidiPCMapping>& mappings) override;
    std::int32_t deletePcMappingsIn(const EntityDescriptor& descriptor) override;
    std::int32_t deletePcMappingsOut(const EntityDescriptor& descriptor) override;
    // Takes a mutable record because a generated id is stored in it, even if the preset is then
    // refused.
    std::int32_t createSonocraft(datamodel::Sonocraft& sonocraft) override;
    std::int32_t getSonocraft(std::vector<datamodel::Sonocraft>& sonocrafts,
                              const EntityDescriptor& descriptor) override;
    std::int32_t updateSonocraft(const datamodel::Sonocraft& sonocraft, const EntityDescriptor& descriptor) override;
    std::int32_t deleteSonocraft(const EntityDescriptor& descriptor) override;
    std::int32_t addArtist(const datamodel::Artist& artist) override;
    std::int32_t getArtist(datamodel::Artist& artist, const EntityDescriptor& descriptor) override;
    std::int32_t getSystemState(datamodel::SettingsGroup& group) override;
    std::int32_t updateSystemState(const datamodel::SettingsGroup& group) override;
    std::int32_t getSystemInfo(datamodel::SettingsGroup& group) override;
    std::int32_t getEffects(std::vector<datamodel::Effect>& effects, const EntityDescriptor& descriptor) override;
    // Requires "defaultSc" among the write fields and a non-empty value in every effect.
    std::int32_t updateEffects(const std::vector<datamodel::Effect>& effects,
                               const EntityDescriptor& descriptor) override;
    std::int32_t getAssignedSonocrafts(std::vector<datamodel::views::AssignedSonocraft>& assignments,
                                       const EntityDescriptor& descriptor) override;
    std::int32_t updateAssignedSonocrafts(const std::vector<datamodel::views::AssignedSonocraft>& assignments) override;
    bool execScript(const std::string& script) override;
    std::int32_t getChangeCount() const override;

private:
    // Does the work of updatePcMappingsIn and updatePcMappingsOut. The query must belong to the
    // given direction, because the direction only selects list entries and is not bound to the
    // statement.
    std::int32_t updatePcMappings(StatementHolder& query, const std::vector<datamodel::MidiPCMapping>& mappings,
                                  std::uint8_t direction);
};

}  // namespace framework::database
