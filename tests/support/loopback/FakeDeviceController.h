#pragma once

#include "framework/commandProtocol/handler/DeviceControllerIf.h"

#include <map>
#include <string>
#include <vector>

namespace support::loopback {

// The live side of a simulated pedalboard: live presets per slot, the
// settings groups it reports, events that succeed or fail as configured, and
// commands it refuses a given number of times.
class FakeDeviceController : public framework::commandProtocol::DeviceControllerIf {
public:
    // The next `times` requests with this id are answered "not now".
    void refuseCommand(int32_t commandId, int times) { refusals[commandId] = times; }

    void readAllLivePresets(std::vector<framework::datamodel::views::AssignedLiveSonocraft>& presets) override;
    bool readLivePreset(int32_t slotNumber, int32_t layer,
                        framework::datamodel::views::AssignedLiveSonocraft& preset) override;
    bool applyLivePreset(const framework::datamodel::views::AssignedLiveSonocraft& preset) override;
    void fillHardwareStatus(framework::datamodel::SettingsGroup& group) override;
    void applyHardwareStatus(const framework::datamodel::SettingsGroup& group) override;
    bool runEvent11() override { return runEvent(11); }
    void fillSystemState(framework::datamodel::SettingsGroup& group) override;
    bool applySystemState(const framework::datamodel::SettingsGroup& group) override;
    bool runEvent12() override { return runEvent(12); }
    bool runEvent13() override { return runEvent(13); }
    void fillProductInfo(framework::datamodel::SettingsGroup& group) override;
    void applySettings(const std::vector<framework::datamodel::SettingsGroup>& groups) override;
    bool runEvent10() override { return runEvent(10); }
    bool runEvent101() override { return runEvent(101); }
    bool runEvent102() override { return runEvent(102); }
    bool applyAssignments(const std::vector<framework::datamodel::views::AssignedSonocraft>& assignments) override;
    void readCcMappings(std::vector<framework::datamodel::MidiCCMapping>& mappings) override;
    bool isCommandAllowed(int32_t commandId) override;
    void beforePresetUpdate() override { calls.emplace_back("beforePresetUpdate"); }

    // Live presets by slot number. An update of a slot the device lacks fails.
    std::map<int32_t, framework::datamodel::LiveSonocraft> livePresets;
    std::vector<framework::datamodel::Setting> systemState;
    std::vector<framework::datamodel::Setting> hardwareStatus;
    std::vector<framework::datamodel::Setting> productInfo;
    std::vector<framework::datamodel::MidiCCMapping> ccMappings;
    // Events not listed succeed.
    std::map<int, bool> eventResults;
    bool systemStateAccepted = true;
    bool assignmentsAccepted = true;

    // What reached the device, in order.
    std::vector<std::string> calls;
    std::vector<framework::datamodel::views::AssignedSonocraft> appliedAssignments;
    std::vector<framework::datamodel::SettingsGroup> appliedSettings;

private:
    bool runEvent(int event);

    std::map<int32_t, int> refusals;
};

}  // namespace support::loopback
