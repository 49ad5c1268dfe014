/*
 * Merges live edits into one layer and keeps track of what they altered. The apply methods find a
 * section by id, insert it when missing, and take over parameter values that differ, logging each
 * one in a change record. The two setters write by position from flat words and bypass those
 * records, and toPresetData flattens the sections into such words again. The records and the
 * changed flag only accumulate here; no method in this code clears them.
 */
#include "framework/datamodel/LiveSonocraftLayer.h"

#include "framework/datamodel/IdOrderedList.h"
#include "framework/datamodel/SonocraftData.h"

#include <algorithm>

namespace framework::datamodel {

namespace {

using FindOrInsertParameter = SonocraftParameter& (SonocraftEffectSection::*)(int32_t);

// Takes over every received value that differs and records it; true when any did.
bool mergeParameterValues(const std::vector<SonocraftParameter>& received, SonocraftEffectSection& target,
                          FindOrInsertParameter findOrInsert, LiveSonocraftLayer::ParameterChanges& changes) {
    bool anyChanged = false;
    for (const SonocraftParameter& parameter : received) {
        // May insert the parameter. A new one is compared like an old one, so if the received
        // value equals its initial value it stays in the list but is not recorded.
        SonocraftParameter& held = (target.*findOrInsert)(parameter.id);
        if (held.value == parameter.value)
            continue;
        // Indexing only after a difference is found keeps sections without changes out of the
        // record. Parameter 3 going from 10 to 20 appends (3, 20).
        changes[target.id].emplace_back(parameter.id, parameter.value);
        held.value = parameter.value;
        anyChanged = true;
    }
    return anyChanged;
}

}  // namespace

SonocraftEffectSection* LiveSonocraftLayer::findEffectSection(int32_t sectionId) {
    return idOrderedList::find(effects, sectionId);
}

const SonocraftEffectSection* LiveSonocraftLayer::findEffectSection(int32_t sectionId) const {
    return idOrderedList::find(effects, sectionId);
}

SonocraftModifierSection* LiveSonocraftLayer::findModifierSection(int32_t sectionId) {
    return idOrderedList::find(modifiers, sectionId);
}

const SonocraftModifierSection* LiveSonocraftLayer::findModifierSection(int32_t sectionId) const {
    return idOrderedList::find(modifiers, sectionId);
}

// An insert can move the vector's elements, so pointers and references to effect sections obtained
// earlier must not be used afterwards.
SonocraftEffectSection& LiveSonocraftLayer::findOrInsertEffectSection(int32_t sectionId) {
    return idOrderedList::findOrInsert(effects, sectionId, [sectionId] { return SonocraftEffectSection(sectionId); });
}

SonocraftModifierSection& LiveSonocraftLayer::findOrInsertModifierSection(int32_t sectionId) {
    return idOrderedList::findOrInsert(modifiers, sectionId,
                                       [sectionId] { return SonocraftModifierSection(sectionId, {}); });
}

// An id that is not in the list leaves the list empty.
void LiveSonocraftLayer::keepOnlyEffectSection(int32_t sectionId) {
    idOrderedList::keepOnly(effects, sectionId);
}

void LiveSonocraftLayer::keepOnlyModifierSection(int32_t sectionId) {
    idOrderedList::keepOnly(modifiers, sectionId);
}

bool LiveSonocraftLayer::applyEffectSection(const SonocraftEffectSection& received) {
    SonocraftEffectSection& target = findOrInsertEffectSection(received.id);
    // Both merges run before their results are tested; joining the calls with || would skip the
    // status values whenever a preset value changed.
    const bool presetChanged =
        mergeParameterValues(received.presetParameters, target, &SonocraftEffectSection::findOrInsertPresetParameter,
                             presetParameterChanges);
    const bool statusChanged =
        mergeParameterValues(received.statusParameters, target, &SonocraftEffectSection::findOrInsertStatusParameter,
                             statusParameterChanges);
    // A section inserted above remains in the layer even when this returns false.
    if (!presetChanged && !statusChanged)
        return false;
    changed = true;
    return true;
}

bool LiveSonocraftLayer::applyModifierSection(const SonocraftModifierSection& received) {
    SonocraftModifierSection& target = findOrInsertModifierSection(received.id);
    // A potmeter value that is present is stored without comparison, so it sets the flag even when
    // equal, and it gets no entry in modifierChanges.
    if (received.potmeterValue.hasValue()) {
        target.potmeterValue.set(received.potmeterValue.get());
        changed = true;
    }
    for (const SonocraftModifiableParameter& parameter : received.parameters)
        applyModifiableParameter(parameter, received.id);  // sets `changed` itself
    return true;
}

bool LiveSonocraftLayer::applyModifiableParameter(const SonocraftModifiableParameter& received, int32_t sectionId) {
    SonocraftModifiableParameter& held = findOrInsertModifierSection(sectionId).findOrInsertParameter(received.id);
    bool anyChanged = false;
    const auto take = [&](int32_t& field, int32_t value, int32_t fieldIndex) {
        if (field == value)
            return;
        field = value;
        modifierChanges[sectionId][received.id].emplace_back(fieldIndex, value);
        anyChanged = true;
    };

    take(held.effectId, received.effectId, kEffectIdField);
    take(held.parameterId, received.parameterId, kParameterIdField);
    // Curves are merged only into entries of the layer's curve length, and
    // only over the points the received entry carries.
    if (curvepoints != 0 && held.curvepoints.size() == curvepoints) {
        // With 5 curve points in the layer and 3 received, points 0 to 2 are compared and logged
        // as fields 2 to 4, while points 3 and 4 keep their values.
        const size_t count = std::min<size_t>(curvepoints, received.curvepoints.size());
        for (size_t i = 0; i < count; ++i)
            take(held.curvepoints[i], received.curvepoints[i], kFirstCurvePointField + static_cast<int32_t>(i));
    }

    // The flag is only raised, so a merge without differences does not hide an earlier change.
    if (anyChanged)
        changed = true;
    return anyChanged;
}

bool LiveSonocraftLayer::setEffectParameterValues(int32_t sectionId, const std::vector<int32_t>& values) {
    SonocraftEffectSection& target = findOrInsertEffectSection(sectionId);
    std::vector<SonocraftParameter>& parameters = target.presetParameters;
    // With equal length the parameters keep their ids and only the values are replaced; two empty
    // lists count as no change.
    if (values.size() == parameters.size()) {
        bool anyChanged = false;
        for (size_t i = 0; i < values.size(); ++i) {
            if (parameters[i].value == values[i])
                continue;
            parameters[i].value = values[i];
            anyChanged = true;
        }
        if (!anyChanged)
            return false;
    } else {
        parameters.clear();
        for (size_t i = 0; i < values.size(); ++i)
            parameters.emplace_back(static_cast<int32_t>(i), values[i]);
    }
    changed = true;
    return true;
}

void LiveSonocraftLayer::setModifierParametersFromData(int32_t sectionId, const std::vector<int32_t>& data) {
    const size_t blockWords = parmsPerModif;
    const size_t curveWords = curvepoints;
    const size_t leadWords = kFirstCurvePointField;
    // Ensures that the curve copy below stays inside its block: 7 words hold 2 + 5, but with 6
    // curve points the layer is left untouched.
    if (blockWords < leadWords + curveWords || blockWords == 0)
        return;
    // Whole blocks only: 17 words in blocks of 7 give 2 blocks, and the last 3 words are ignored.
    const size_t blocks = data.size() / blockWords;
    if (blocks == 0)
        return;

    SonocraftModifierSection& target = findOrInsertModifierSection(sectionId);
    for (size_t i = 0; i < blocks; ++i) {
        const auto block = data.begin() + static_cast<std::ptrdiff_t>(i * blockWords);
        // The block's position serves as the parameter id, so parameters with ids beyond the last
        // block are not overwritten.
        SonocraftModifiableParameter& parameter = target.findOrInsertParameter(static_cast<uint32_t>(i));
        parameter.effectId = block[0];
        parameter.parameterId = block[1];
        // Resizes the curve to the layer's curve length, which applyModifiableParameter requires
        // before it merges points.
        parameter.curvepoints.assign(block + static_cast<std::ptrdiff_t>(leadWords),
                                     block + static_cast<std::ptrdiff_t>(leadWords + curveWords));
    }
    changed = true;
}

std::vector<int32_t> LiveSonocraftLayer::toPresetData() const {
    std::vector<int32_t> words(SonocraftData::kLeadWords, SonocraftData::kLeadWordValue);
    for (const SonocraftEffectSection& section : effects)
        for (const SonocraftParameter& parameter : section.presetParameters)
            words.push_back(parameter.value);
    // Curves are written at their own length without padding, so the output splits evenly into
    // blocks of parmsPerModif only if each entry fills one. Status parameters and potmeter values
    // are left out.
    for (const SonocraftModifierSection& section : modifiers)
        for (const SonocraftModifiableParameter& parameter : section.parameters) {
            words.push_back(parameter.effectId);
            words.push_back(parameter.parameterId);
            words.insert(words.end(), parameter.curvepoints.begin(), parameter.curvepoints.end());
        }
    return words;
}

}  // namespace framework::datamodel
