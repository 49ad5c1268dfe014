#pragma once

#include "framework/datamodel/PersistenceLayer.h"
#include "framework/datamodel/SonocraftEffectSection.h"
#include "framework/datamodel/SonocraftModifierSection.h"
#include "framework/serializer/DumpTypeName.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace framework::datamodel {

// One layer of a live preset: its effect and modifier sections, and the
// record of what the merges of live edits altered.
struct LiveSonocraftLayer {
    static constexpr const char* kEntityKey = "LiveSonocraftLayer";

    // (parameter id, new value) per effect-section id, in the order the changes were made.
    using ParameterChanges = std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>>;
    // (field index, new value) per modifiable-parameter id per modifier-section id.
    // Field index 0 is effectId, 1 parameterId, 2 + i curve point i.
    using ModifierChanges = std::map<int32_t, std::map<uint32_t, std::vector<std::pair<int32_t, int32_t>>>>;

    static constexpr int32_t kEffectIdField = 0;
    static constexpr int32_t kParameterIdField = 1;
    static constexpr int32_t kFirstCurvePointField = 2;

    uint32_t id = 0;
    PersistenceLayer persistence = kUnplacedLayer;
    std::vector<SonocraftEffectSection> effects;
    std::vector<SonocraftModifierSection> modifiers;

    // In memory only.
    bool changed = false;
    ParameterChanges presetParameterChanges;
    ParameterChanges statusParameterChanges;
    ModifierChanges modifierChanges;
    uint32_t modifPerSection = 0;
    uint32_t curvepoints = 0;
    uint32_t parmsPerModif = 0;

    bool isEmpty() const { return effects.empty() && modifiers.empty(); }
    bool hasEffectSections() const { return !effects.empty(); }
    bool hasModifierSections() const { return !modifiers.empty(); }

    SonocraftEffectSection* findEffectSection(int32_t sectionId);
    const SonocraftEffectSection* findEffectSection(int32_t sectionId) const;
    SonocraftModifierSection* findModifierSection(int32_t sectionId);
    const SonocraftModifierSection* findModifierSection(int32_t sectionId) const;
    SonocraftEffectSection& findOrInsertEffectSection(int32_t sectionId);
    SonocraftModifierSection& findOrInsertModifierSection(int32_t sectionId);
    void keepOnlyEffectSection(int32_t sectionId);
    void keepOnlyModifierSection(int32_t sectionId);

    // Merges of received sections. Every value that differs is taken over and
    // recorded in the change records; each returns whether a value changed
    // (applyModifierSection always returns true) and then also sets `changed`.
    bool applyEffectSection(const SonocraftEffectSection& section);
    bool applyModifierSection(const SonocraftModifierSection& section);
    bool applyModifiableParameter(const SonocraftModifiableParameter& parameter, int32_t sectionId);

    // Sets the preset-parameter values of one section by position; a list of
    // another length replaces the parameters, numbering them from 0.
    bool setEffectParameterValues(int32_t sectionId, const std::vector<int32_t>& values);

    // Fills the modifiable parameters of one section from blocks of
    // `parmsPerModif` flat words (effectId, parameterId, curve points).
    // Changes nothing when the layer's counts do not describe such blocks or
    // the data holds no whole block.
    void setModifierParametersFromData(int32_t sectionId, const std::vector<int32_t>& data);

    // The flat preset data of this layer.
    std::vector<int32_t> toPresetData() const;

    template <typename Visitor, typename Self>
    static void fields(Visitor& v, Self& self) {
        v.field("id", self.id);
        v.field("persistence", self.persistence);
        v.field("effects", self.effects);
        v.field("modifiers", self.modifiers);
    }
};

}  // namespace framework::datamodel

template <>
struct framework::serializer::DumpTypeName<framework::datamodel::LiveSonocraftLayer> {
    static constexpr const char* kWord = "struct framework::datamodel::LiveSonocraftLayer";
};
