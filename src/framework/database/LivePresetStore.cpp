/*
 * Keeps live presets in memory and lets callers read or edit them by slot, layer, section and
 * parameter id. A lookup narrows from slot to layer to section and yields a pointer into the
 * shared presets vector, so setters write in place while getters copy out. Applying a whole preset
 * fans out to its sections and from there to single parameters, through virtual methods that a
 * derived class can override. Given items with no stored counterpart are skipped on that path, not
 * added.
 */
#include "framework/database/LivePresetStore.h"

#include <algorithm>
#include <utility>

namespace framework::database {

using datamodel::LiveSonocraftLayer;
using datamodel::PersistenceLayer;
using datamodel::SonocraftEffectSection;
using datamodel::SonocraftModifiableParameter;
using datamodel::SonocraftModifierSection;
using datamodel::SonocraftParameter;

namespace {

constexpr std::int32_t kAnyLayer = datamodel::kUnplacedLayer;
constexpr std::int32_t kDefaultSlot = 0;

// Leaves the caller's parameter untouched when nothing was found, so a failed get does not
// overwrite what it held.
bool copyParameter(const SonocraftParameter* found, SonocraftParameter& parameter) {
    if (found == nullptr)
        return false;
    parameter = *found;
    return true;
}

// Only the value is taken over; the other fields of the stored parameter stay as they are, unlike
// setModifiableParameter, which replaces the whole parameter.
bool setParameterValue(SonocraftParameter* found, const SonocraftParameter& parameter) {
    if (found == nullptr)
        return false;
    found->value = parameter.value;
    return true;
}

}  // namespace

LivePresetStore::LivePresetStore(std::vector<AssignedLiveSonocraft> presets_) : presets(std::move(presets_)) {}

// The pointer refers to an element of presets, so it holds only as long as that vector is not
// resized or replaced.
LivePresetStore::AssignedLiveSonocraft* LivePresetStore::findSlot(std::int32_t slot) {
    const auto it = std::find_if(presets.begin(), presets.end(),
                                 [slot](const AssignedLiveSonocraft& entry) { return entry.slotNumber == slot; });
    return it == presets.end() ? nullptr : &*it;
}

// Not a pure lookup: for a known slot it may add an empty layer to the stored preset, which is why
// the getters built on it are not const. Null therefore means that the slot is unknown.
LiveSonocraftLayer* LivePresetStore::findLayer(std::int32_t slot, std::int32_t layer) {
    AssignedLiveSonocraft* entry = findSlot(slot);
    if (entry == nullptr)
        return nullptr;
    return &entry->liveSonocraft.getOrCreateLayer(static_cast<PersistenceLayer>(layer));
}

SonocraftEffectSection* LivePresetStore::findEffectSection(std::int32_t slot, std::int32_t layer,
                                                           std::int32_t effectId) {
    LiveSonocraftLayer* found = findLayer(slot, layer);
    return found == nullptr ? nullptr : found->findEffectSection(effectId);
}

SonocraftModifierSection* LivePresetStore::findModifierSection(std::int32_t slot, std::int32_t layer,
                                                               std::int32_t modifierId) {
    LiveSonocraftLayer* found = findLayer(slot, layer);
    return found == nullptr ? nullptr : found->findModifierSection(modifierId);
}

bool LivePresetStore::getAll(std::vector<AssignedLiveSonocraft>& list) const {
    list = presets;
    return true;
}

// The preset is written only on success; getDefault relies on that.
bool LivePresetStore::getLivePreset(AssignedLiveSonocraft& preset, std::int32_t slot, std::int32_t layer) {
    // The lookup creates a missing layer, as every lookup does.
    if (findLayer(slot, layer) == nullptr)
        return false;
    // The slot is known to exist here, because findLayer would have returned null otherwise. The
    // layers are trimmed on a copy, so the stored preset keeps both.
    AssignedLiveSonocraft copy = *findSlot(slot);
    if (layer != kAnyLayer)
        copy.liveSonocraft.removeLayersExcept(static_cast<PersistenceLayer>(layer));
    preset = std::move(copy);
    return true;
}

bool LivePresetStore::getDefault(datamodel::LiveSonocraft& preset) {
    AssignedLiveSonocraft found(kDefaultSlot, datamodel::LiveSonocraft());
    // The result is ignored on purpose: when slot 0 is missing, found still holds the default
    // preset it was built with, and that is handed out.
    getLivePreset(found, kDefaultSlot, kAnyLayer);
    preset = std::move(found.liveSonocraft);
    return true;
}

bool LivePresetStore::applyLivePreset(const AssignedLiveSonocraft& record) {
    if (findSlot(record.slotNumber) == nullptr)
        return false;

    // A working copy is needed because getOrCreateLayer may add a missing layer, and the record is
    // const. A layer created this way has no sections, so its loops do nothing.
    datamodel::LiveSonocraft given = record.liveSonocraft;
    for (const PersistenceLayer layer : datamodel::liveSonocraftLayerIds) {
        const LiveSonocraftLayer& sections = given.getOrCreateLayer(layer);
        // Results of the section calls are dropped: a section the stored preset lacks is skipped,
        // and the method still reports true once the slot exists.
        for (const SonocraftEffectSection& section : sections.effects)
            applyEffectSection(section, record.slotNumber, layer, section.id);
        for (const SonocraftModifierSection& section : sections.modifiers)
            applyModifierSection(section, record.slotNumber, layer, section.id);
    }
    return true;
}

bool LivePresetStore::setPresetParameter(const SonocraftParameter& parameter, std::int32_t slot, std::int32_t layer,
                                         std::int32_t effectId) {
    SonocraftEffectSection* section = findEffectSection(slot, layer, effectId);
    // The section test comes first, so an unknown slot or section gives false without being
    // dereferenced.
    return section != nullptr && setParameterValue(section->findPresetParameter(parameter.id), parameter);
}

bool LivePresetStore::setStatusParameter(const SonocraftParameter& parameter, std::int32_t slot, std::int32_t layer,
                                         std::int32_t effectId) {
    SonocraftEffectSection* section = findEffectSection(slot, layer, effectId);
    return section != nullptr && setParameterValue(section->findStatusParameter(parameter.id), parameter);
}

bool LivePresetStore::getPresetParameter(SonocraftParameter& parameter, std::int32_t slot, std::int32_t layer,
                                         std::int32_t effectId, std::int32_t parameterId) {
    const SonocraftEffectSection* section = findEffectSection(slot, layer, effectId);
    return section != nullptr && copyParameter(section->findPresetParameter(parameterId), parameter);
}

bool LivePresetStore::getStatusParameter(SonocraftParameter& parameter, std::int32_t slot, std::int32_t layer,
                                         std::int32_t effectId, std::int32_t parameterId) {
    const SonocraftEffectSection* section = findEffectSection(slot, layer, effectId);
    return section != nullptr && copyParameter(section->findStatusParameter(parameterId), parameter);
}

bool LivePresetStore::getEffectSection(SonocraftEffectSection& section, std::int32_t slot, std::int32_t layer,
                                       std::int32_t effectId) {
    const SonocraftEffectSection* found = findEffectSection(slot, layer, effectId);
    if (found == nullptr)
        return false;
    section = *found;
    return true;
}

// The target is chosen by effectId alone; the id inside the given section is not looked at.
bool LivePresetStore::applyEffectSection(const SonocraftEffectSection& section, std::int32_t slot, std::int32_t layer,
                                         std::int32_t effectId) {
    // Checked up front because the results of the setters below are ignored; without this test a
    // missing section would be reported as applied.
    if (findEffectSection(slot, layer, effectId) == nullptr)
        return false;
    // Parameters are matched by id. If the given section has ids 3 and 7 and the stored one only
    // 3, the value of 3 is set, 7 is skipped and the result is true.
    for (const SonocraftParameter& parameter : section.presetParameters)
        setPresetParameter(parameter, slot, layer, effectId);
    for (const SonocraftParameter& parameter : section.statusParameters)
        setStatusParameter(parameter, slot, layer, effectId);
    return true;
}

bool LivePresetStore::setModifiableParameter(const SonocraftModifiableParameter& parameter, std::int32_t slot,
                                             std::int32_t layer, std::int32_t modifierId) {
    SonocraftModifierSection* section = findModifierSection(slot, layer, modifierId);
    // A missing section and a missing parameter both end as null here, so one test covers the two
    // cases.
    SonocraftModifiableParameter* stored = section == nullptr ? nullptr : section->findParameter(parameter.id);
    if (stored == nullptr)
        return false;
    *stored = parameter;
    return true;
}

bool LivePresetStore::applyModifierSection(const SonocraftModifierSection& section, std::int32_t slot,
                                           std::int32_t layer, std::int32_t modifierId) {
    // As in applyEffectSection, this test alone decides the result; parameters without a stored
    // counterpart are passed over silently.
    if (findModifierSection(slot, layer, modifierId) == nullptr)
        return false;
    for (const SonocraftModifiableParameter& parameter : section.parameters)
        setModifiableParameter(parameter, slot, layer, modifierId);
    return true;
}

bool LivePresetStore::getModifierSection(SonocraftModifierSection& section, std::int32_t slot, std::int32_t layer,
                                         std::int32_t modifierId) {
    const SonocraftModifierSection* found = findModifierSection(slot, layer, modifierId);
    if (found == nullptr)
        return false;
    section = *found;
    return true;
}

}  // namespace framework::database
