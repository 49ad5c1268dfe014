#pragma once

#include "framework/datamodel/views/AssignedLiveSonocraft.h"

#include <cstdint>
#include <vector>

namespace framework::database {

// The live (edited, unsaved) preset of every slot, held in memory. A slot
// number occurs at most once; lookups take the first entry of a slot. A
// layer argument of -1 picks the first of layers 1 and 2 that has sections,
// else layer 2; a layer the preset lacks is created empty. Every operation
// reports false when the slot, section or parameter is not there; nothing is
// ever added but layers.
class LivePresetStore {
public:
    using AssignedLiveSonocraft = datamodel::views::AssignedLiveSonocraft;

    explicit LivePresetStore(std::vector<AssignedLiveSonocraft> presets = {});
    virtual ~LivePresetStore() = default;

    bool getAll(std::vector<AssignedLiveSonocraft>& presets) const;
    // A copy of the slot's live preset; with a layer other than -1, only that layer of layers 1 and 2.
    bool getLivePreset(AssignedLiveSonocraft& preset, std::int32_t slot, std::int32_t layer);
    // The live preset of slot 0, or a default live preset when the store has none.
    bool getDefault(datamodel::LiveSonocraft& preset);
    // Applies the sections of the record's layers 1 and 2 to the sections of
    // the stored preset that have their ids, through the operations below.
    bool applyLivePreset(const AssignedLiveSonocraft& record);

    // Sets the value of the section's parameter with the pair's id.
    virtual bool setPresetParameter(const datamodel::SonocraftParameter& parameter, std::int32_t slot,
                                    std::int32_t layer, std::int32_t effectId);
    virtual bool setStatusParameter(const datamodel::SonocraftParameter& parameter, std::int32_t slot,
                                    std::int32_t layer, std::int32_t effectId);
    bool getPresetParameter(datamodel::SonocraftParameter& parameter, std::int32_t slot, std::int32_t layer,
                            std::int32_t effectId, std::int32_t parameterId);
    bool getStatusParameter(datamodel::SonocraftParameter& parameter, std::int32_t slot, std::int32_t layer,
                            std::int32_t effectId, std::int32_t parameterId);
    bool getEffectSection(datamodel::SonocraftEffectSection& section, std::int32_t slot, std::int32_t layer,
                          std::int32_t effectId);
    // Sets every parameter of the given section that the stored section has.
    virtual bool applyEffectSection(const datamodel::SonocraftEffectSection& section, std::int32_t slot,
                                    std::int32_t layer, std::int32_t effectId);
    // Copies all fields of the parameter over the stored one with its id.
    virtual bool setModifiableParameter(const datamodel::SonocraftModifiableParameter& parameter, std::int32_t slot,
                                        std::int32_t layer, std::int32_t modifierId);
    virtual bool applyModifierSection(const datamodel::SonocraftModifierSection& section, std::int32_t slot,
                                      std::int32_t layer, std::int32_t modifierId);
    bool getModifierSection(datamodel::SonocraftModifierSection& section, std::int32_t slot, std::int32_t layer,
                            std::int32_t modifierId);

private:
    AssignedLiveSonocraft* findSlot(std::int32_t slot);
    datamodel::LiveSonocraftLayer* findLayer(std::int32_t slot, std::int32_t layer);
    datamodel::SonocraftEffectSection* findEffectSection(std::int32_t slot, std::int32_t layer, std::int32_t effectId);
    datamodel::SonocraftModifierSection* findModifierSection(std::int32_t slot, std::int32_t layer,
                                                             std::int32_t modifierId);

    std::vector<AssignedLiveSonocraft> presets;
};

}  // namespace framework::database
