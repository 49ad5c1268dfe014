/*
 * Joins two handler-side store interfaces to two database interfaces in one object, so that the
 * handlers need not know the database classes. Requests on settings, mappings, presets, artists,
 * effects and assignments go to the board-list interface, and only the board rows come from the
 * other one. The object holds nothing but the two references.
 */
#pragma once

#include "framework/commandProtocol/handler/BoardListStoreIf.h"
#include "framework/commandProtocol/handler/BoardRowStoreIf.h"
#include "framework/database/DBal.h"
#include "framework/database/DBalBoards.h"

namespace simulation {

// What the device-side request handlers ask of a pedalboard's stored
// content, answered from its board database: the board list through the
// board-list operations, the board rows through the full access object.
class BoardDatabaseStore : public framework::commandProtocol::BoardListStoreIf,
                           public framework::commandProtocol::BoardRowStoreIf {
public:
    // Both must outlive the store.
    BoardDatabaseStore(framework::database::DBalBoardsIf& boardList, framework::database::DBalIf& boards);

    // The int32_t results from here to updateAssignedSonocrafts are the database interface's own
    // status codes, handed on without translation.
    int32_t readSettingsGroups(std::vector<framework::datamodel::SettingsGroup>& groups,
                               const EntityDescriptor& descriptor) override;
    int32_t updateSettingsGroups(const std::vector<framework::datamodel::SettingsGroup>& groups,
                                 const EntityDescriptor& descriptor) override;
    int32_t readPcMappingsIn(std::vector<framework::datamodel::MidiPCMapping>& mappings,
                             const EntityDescriptor& descriptor) override;
    int32_t readPcMappingsOut(std::vector<framework::datamodel::MidiPCMapping>& mappings,
                              const EntityDescriptor& descriptor) override;
    int32_t updatePcMappingsIn(const std::vector<framework::datamodel::MidiPCMapping>& mappings) override;
    int32_t updatePcMappingsOut(const std::vector<framework::datamodel::MidiPCMapping>& mappings) override;
    int32_t deletePcMappingsIn(const EntityDescriptor& descriptor) override;
    int32_t deletePcMappingsOut(const EntityDescriptor& descriptor) override;
    int32_t createSonocraft(framework::datamodel::Sonocraft& preset) override;
    int32_t readSonocrafts(std::vector<framework::datamodel::Sonocraft>& presets,
                           const EntityDescriptor& descriptor) override;
    int32_t updateSonocraft(const framework::datamodel::Sonocraft& preset, const EntityDescriptor& descriptor) override;
    int32_t deleteSonocraft(const EntityDescriptor& descriptor) override;
    int32_t addArtist(const framework::datamodel::Artist& artist) override;
    // Writes name only when the status is 0; otherwise the caller's string stays as it was.
    int32_t readArtist(const std::string& artistId, std::string& name) override;
    int32_t updateSystemState(const framework::datamodel::SettingsGroup& systemState) override;
    int32_t readEffects(std::vector<framework::datamodel::Effect>& effects,
                        const EntityDescriptor& descriptor) override;
    int32_t updateEffects(const std::vector<framework::datamodel::Effect>& effects,
                          const EntityDescriptor& descriptor) override;
    int32_t readAssignedSonocrafts(std::vector<framework::datamodel::views::AssignedSonocraft>& assignments,
                                   const EntityDescriptor& descriptor) override;
    int32_t updateAssignedSonocrafts(
        const std::vector<framework::datamodel::views::AssignedSonocraft>& assignments) override;

    // Appends to rows without clearing them, sorted by board number and then slot. Without
    // withSlots each board gives one row. Unlike the status methods it answers true for success,
    // and on false rows is unchanged.
    bool readBoardRows(std::vector<framework::commandProtocol::BoardRow>& rows, bool withSlots) override;

private:
    // References, not owned: the store neither closes nor deletes what they refer to, and being
    // references they cannot be pointed at another database later.
    framework::database::DBalBoardsIf& boardList;
    framework::database::DBalIf& boards;
};

}  // namespace simulation
