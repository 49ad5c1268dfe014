#pragma once

#include "framework/commandProtocol/handler/BoardListStoreIf.h"
#include "framework/commandProtocol/handler/BoardRowStoreIf.h"
#include "framework/datamodel/Board.h"

#include <map>
#include <string>
#include <vector>

namespace support::loopback {

// An in-memory pedalboard database with what the device-side request
// handlers ask of it. Tests fill the public tables, force result codes of
// single operations and read the log of the operations called.
class FakeBoardDatabase : public framework::commandProtocol::BoardListStoreIf,
                          public framework::commandProtocol::BoardRowStoreIf {
public:
    // Makes every later call of the named operation return the code without
    // changing anything.
    void forceResult(const std::string& operation, int32_t resultCode) { forcedResults[operation] = resultCode; }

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
    int32_t readArtist(const std::string& artistId, std::string& name) override;
    int32_t updateSystemState(const framework::datamodel::SettingsGroup& group) override;
    int32_t readEffects(std::vector<framework::datamodel::Effect>& effects,
                        const EntityDescriptor& descriptor) override;
    int32_t updateEffects(const std::vector<framework::datamodel::Effect>& effects,
                          const EntityDescriptor& descriptor) override;
    int32_t readAssignedSonocrafts(std::vector<framework::datamodel::views::AssignedSonocraft>& assignments,
                                   const EntityDescriptor& descriptor) override;
    int32_t updateAssignedSonocrafts(
        const std::vector<framework::datamodel::views::AssignedSonocraft>& assignments) override;
    bool readBoardRows(std::vector<framework::commandProtocol::BoardRow>& rows, bool withSlots) override;

    // Tables
    std::vector<framework::datamodel::SettingsGroup> settingsGroups;
    framework::datamodel::SettingsGroup systemState;
    std::vector<framework::datamodel::MidiPCMapping> pcMappingsIn;
    std::vector<framework::datamodel::MidiPCMapping> pcMappingsOut;
    std::vector<framework::datamodel::Sonocraft> presets;
    std::vector<framework::datamodel::Artist> artists;
    std::vector<framework::datamodel::Effect> effects;
    std::vector<framework::datamodel::views::AssignedSonocraft> assignments;
    // Boards with their slots (number and preset id of each slot).
    std::vector<framework::datamodel::Board> boards;
    bool boardRowsReadable = true;

    // Names of the operations called, in order.
    std::vector<std::string> calls;

private:
    // Logs the call; true (and the forced code in `code`) when its result is forced.
    bool isForced(const char* operation, int32_t& code);
    void storePcMappings(std::vector<framework::datamodel::MidiPCMapping>& table,
                         const std::vector<framework::datamodel::MidiPCMapping>& mappings, uint8_t direction);

    std::map<std::string, int32_t> forcedResults;
    int nextPresetNumber = 1;
};

}  // namespace support::loopback
