/*
 * Stands in for the device in tests by answering from public maps, vectors and flags. Mutating
 * calls and live preset reads are logged in `calls`, while the fill methods and the mapping read
 * leave no entry. Accepted system state and hardware status are stored, so the next fill call
 * reports them back, while settings and assignments are only kept for inspection.
 */
#include "support/loopback/FakeDeviceController.h"

namespace support::loopback {

namespace {
using namespace framework::datamodel;
using framework::datamodel::views::AssignedLiveSonocraft;

// A whole preset sent to a slot replaces it; anything else is merged.
constexpr uint32_t kWholePresetUpdate = 4;
}  // namespace

void FakeDeviceController::readAllLivePresets(std::vector<AssignedLiveSonocraft>& presets) {
    calls.emplace_back("readAllLivePresets");
    for (const auto& [slot, live] : livePresets)
        presets.emplace_back(slot, live);
}

// The layer argument is ignored, so the slot's whole preset is returned. On an unknown slot
// `preset` stays as the caller passed it.
bool FakeDeviceController::readLivePreset(int32_t slotNumber, int32_t, AssignedLiveSonocraft& preset) {
    calls.emplace_back("readLivePreset");
    const auto it = livePresets.find(slotNumber);
    if (it == livePresets.end())
        return false;
    preset = AssignedLiveSonocraft(slotNumber, it->second);
    return true;
}

// Logged before the slot lookup, so a refused update shows up in `calls` too.
bool FakeDeviceController::applyLivePreset(const AssignedLiveSonocraft& preset) {
    calls.emplace_back("applyLivePreset");
    const auto it = livePresets.find(preset.slotNumber);
    if (it == livePresets.end())
        return false;

    if (preset.liveSonocraft.updateType == kWholePresetUpdate) {
        it->second = preset.liveSonocraft;
        return true;
    }

    // Sections are applied one by one onto the stored preset, so layers the update does not carry
    // keep their content.
    for (const auto& [key, layer] : preset.liveSonocraft.layers) {
        auto& target = it->second.getOrCreateLayer(key);
        for (const auto& section : layer.effects)
            target.applyEffectSection(section);
        for (const auto& section : layer.modifiers)
            target.applyModifierSection(section);
    }
    return true;
}

void FakeDeviceController::fillHardwareStatus(SettingsGroup& group) {
    group.settings = hardwareStatus;
}

void FakeDeviceController::applyHardwareStatus(const SettingsGroup& group) {
    calls.emplace_back("applyHardwareStatus");
    hardwareStatus = group.settings;
}

void FakeDeviceController::fillSystemState(SettingsGroup& group) {
    group.settings = systemState;
}

// A refused update is logged but leaves `systemState` as it was.
bool FakeDeviceController::applySystemState(const SettingsGroup& group) {
    calls.emplace_back("applySystemState");
    if (systemStateAccepted)
        systemState = group.settings;
    return systemStateAccepted;
}

void FakeDeviceController::fillProductInfo(SettingsGroup& group) {
    group.settings = productInfo;
}

// Keeps the groups of the latest call only; `hardwareStatus` and `systemState` are not touched.
void FakeDeviceController::applySettings(const std::vector<SettingsGroup>& groups) {
    calls.emplace_back("applySettings");
    appliedSettings = groups;
}

bool FakeDeviceController::applyAssignments(const std::vector<views::AssignedSonocraft>& assignments) {
    calls.emplace_back("applyAssignments");
    if (assignmentsAccepted)
        appliedAssignments = assignments;
    return assignmentsAccepted;
}

// Appends, so entries already in `mappings` stay.
void FakeDeviceController::readCcMappings(std::vector<MidiCCMapping>& mappings) {
    mappings.insert(mappings.end(), ccMappings.begin(), ccMappings.end());
}

bool FakeDeviceController::isCommandAllowed(int32_t commandId) {
    // An id never refused gets a zero entry here and is allowed. After refuseCommand(id, 2) the
    // count goes 2, 1, 0: two calls return false and the third returns true.
    auto& remaining = refusals[commandId];
    if (remaining <= 0)
        return true;
    --remaining;
    return false;
}

bool FakeDeviceController::runEvent(int event) {
    calls.push_back("runEvent" + std::to_string(event));
    const auto it = eventResults.find(event);
    return it == eventResults.end() || it->second;
}

}  // namespace support::loopback
