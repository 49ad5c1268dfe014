#pragma once

#include "framework/commandProtocol/handler/DeviceControllerIf.h"
#include "framework/database/DBalBoardsIf.h"
#include "framework/database/LivePresetStore.h"
#include "framework/database/MidiCCMappingStore.h"
#include "framework/database/SettingsValueStore.h"

namespace simulation {

// The live side of a simulated pedalboard: live presets, control-change
// mappings and hardware status kept in memory stores, system state and
// product information read from the board database. It accepts every
// command and event.
class SimulatedDeviceController : public framework::commandProtocol::DeviceControllerIf {
public:
    // boardList must outlive the controller.
    SimulatedDeviceController(framework::database::DBalBoardsIf& boardList,
                              framework::database::LivePresetStore livePresets,
                              framework::database::MidiCCMappingStore ccMappings);

    void readAllLivePresets(std::vector<framework::datamodel::views::AssignedLiveSonocraft>& presets) override;
    bool readLivePreset(int32_t slotNumber, int32_t layer,
                        framework::datamodel::views::AssignedLiveSonocraft& preset) override;
    bool applyLivePreset(const framework::datamodel::views::AssignedLiveSonocraft& preset) override;
    void fillHardwareStatus(framework::datamodel::SettingsGroup& group) override;
    void applyHardwareStatus(const framework::datamodel::SettingsGroup& group) override;
    bool runEvent11() override { return true; }
    void fillSystemState(framework::datamodel::SettingsGroup& group) override;
    // The handler has stored the state already; the device takes it as it is.
    bool applySystemState(const framework::datamodel::SettingsGroup&) override { return true; }
    bool runEvent12() override { return true; }
    bool runEvent13() override { return true; }
    void fillProductInfo(framework::datamodel::SettingsGroup& group) override;
    // The handler has stored the settings in the board database, which is all
    // the simulated pedal reads them from; it has no circuit to set.
    void applySettings(const std::vector<framework::datamodel::SettingsGroup>&) override {}
    bool runEvent10() override { return true; }
    bool runEvent101() override { return true; }
    bool runEvent102() override { return true; }
    bool applyAssignments(const std::vector<framework::datamodel::views::AssignedSonocraft>&) override { return true; }
    void readCcMappings(std::vector<framework::datamodel::MidiCCMapping>& mappings) override;
    bool isCommandAllowed(int32_t) override { return true; }
    // Where a pedal readies itself before a stored preset changes; the simulated
    // one keeps its presets in the board database alone and needs nothing.
    void beforePresetUpdate() override {}

    framework::database::LivePresetStore livePresets;
    framework::database::MidiCCMappingStore ccMappings;
    framework::database::SettingsValueStore hardwareStatus;

private:
    framework::database::DBalBoardsIf& boardList;
};

}  // namespace simulation
