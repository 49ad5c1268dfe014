#pragma once

#include "framework/datamodel/MidiCCMapping.h"
#include "framework/datamodel/SettingsGroup.h"
#include "framework/datamodel/views/AssignedLiveSonocraft.h"
#include "framework/datamodel/views/AssignedSonocraft.h"

#include <cstdint>
#include <vector>

namespace framework::commandProtocol {

// The live side of a pedalboard that the device-side request handlers talk
// to: live presets, hardware status, system state, numbered events,
// assignments, and whether a command is accepted right now. Out lists are
// appended to.
class DeviceControllerIf {
public:
    virtual ~DeviceControllerIf() = default;

    virtual void readAllLivePresets(std::vector<datamodel::views::AssignedLiveSonocraft>& presets) = 0;
    // layer -1 when the request names none.
    virtual bool readLivePreset(int32_t slotNumber, int32_t layer, datamodel::views::AssignedLiveSonocraft& preset) = 0;
    virtual bool applyLivePreset(const datamodel::views::AssignedLiveSonocraft& preset) = 0;
    virtual void fillHardwareStatus(datamodel::SettingsGroup& group) = 0;
    virtual void applyHardwareStatus(const datamodel::SettingsGroup& group) = 0;
    virtual bool runEvent11() = 0;
    virtual void fillSystemState(datamodel::SettingsGroup& group) = 0;
    virtual bool applySystemState(const datamodel::SettingsGroup& group) = 0;
    virtual bool runEvent12() = 0;
    virtual bool runEvent13() = 0;
    virtual void fillProductInfo(datamodel::SettingsGroup& group) = 0;
    virtual void applySettings(const std::vector<datamodel::SettingsGroup>& groups) = 0;
    virtual bool runEvent10() = 0;
    virtual bool runEvent101() = 0;
    virtual bool runEvent102() = 0;
    virtual bool applyAssignments(const std::vector<datamodel::views::AssignedSonocraft>& assignments) = 0;
    virtual void readCcMappings(std::vector<datamodel::MidiCCMapping>& mappings) = 0;
    virtual bool isCommandAllowed(int32_t commandId) = 0;
    virtual void beforePresetUpdate() = 0;
};

}  // namespace framework::commandProtocol
