/*
 * Answers the device-side handlers from two places: live presets, control-change mappings and
 * hardware status come from stores held in the object, system state and product information from
 * the board database. Methods that fill a group pass the caller's group straight to its source and
 * report no failure.
 */
#include "simulation/SimulatedDeviceController.h"

#include <utility>

namespace simulation {

namespace {
using namespace framework::datamodel;
using framework::datamodel::views::AssignedLiveSonocraft;
}  // namespace

// The two stores are taken by value and moved in, so the controller has its own; the board list is
// only referred to.
SimulatedDeviceController::SimulatedDeviceController(framework::database::DBalBoardsIf& list,
                                                     framework::database::LivePresetStore presets,
                                                     framework::database::MidiCCMappingStore mappings)
    : livePresets(std::move(presets)), ccMappings(std::move(mappings)), boardList(list) {}

// Reads into a vector of its own and appends, so entries already in presets stay whatever getAll
// does to its argument.
void SimulatedDeviceController::readAllLivePresets(std::vector<AssignedLiveSonocraft>& presets) {
    std::vector<AssignedLiveSonocraft> all;
    livePresets.getAll(all);
    presets.insert(presets.end(), all.begin(), all.end());
}

bool SimulatedDeviceController::readLivePreset(int32_t slotNumber, int32_t layer, AssignedLiveSonocraft& preset) {
    return livePresets.getLivePreset(preset, slotNumber, layer);
}

bool SimulatedDeviceController::applyLivePreset(const AssignedLiveSonocraft& preset) {
    return livePresets.applyLivePreset(preset);
}

void SimulatedDeviceController::fillHardwareStatus(SettingsGroup& group) {
    hardwareStatus.getValues(group);
}

void SimulatedDeviceController::applyHardwareStatus(const SettingsGroup& group) {
    hardwareStatus.setValues(group);
}

void SimulatedDeviceController::fillSystemState(SettingsGroup& group) {
    boardList.getSystemState(group);
}

void SimulatedDeviceController::fillProductInfo(SettingsGroup& group) {
    boardList.getSystemInfo(group);
}

void SimulatedDeviceController::readCcMappings(std::vector<MidiCCMapping>& mappings) {
    std::vector<MidiCCMapping> stored;
    ccMappings.getMappings(stored);
    mappings.insert(mappings.end(), stored.begin(), stored.end());
}

}  // namespace simulation
