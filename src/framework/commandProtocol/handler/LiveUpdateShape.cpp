/*
 * Reduces an update to the ids it touches and leaves out the values, so two updates compare equal
 * when they write the same places. First of() turns away updates that do not carry exactly one
 * kind of section, then it records the slot, the update type and one entry per layer through
 * shapeOfLayer. The nested comparisons check those records level by level.
 */
#include "framework/commandProtocol/handler/LiveUpdateShape.h"

#include <algorithm>

namespace framework::commandProtocol {

namespace {
bool anyLayerHas(const datamodel::LiveSonocraft& live, bool modifierSections) {
    return std::any_of(live.layers.begin(), live.layers.end(), [modifierSections](const auto& entry) {
        return modifierSections ? entry.second.hasModifierSections() : entry.second.hasEffectSections();
    });
}
}  // namespace

std::optional<LiveUpdateShape> LiveUpdateShape::of(const datamodel::views::AssignedLiveSonocraft& update) {
    const auto& live = update.liveSonocraft;
    const auto& layer1 = live.getLayer(datamodel::kLayer1);

    const bool carriesEffects = anyLayerHas(live, false);
    const bool carriesModifiers = anyLayerHas(live, true);
    // Equal flags mean both kinds or neither. Past this point exactly one kind is present in the
    // whole update.
    if (carriesEffects == carriesModifiers)
        return std::nullopt;

    // The kind may come from another layer alone, so layer 1 is tested separately: modifiers only
    // in a second layer give no shape.
    if (carriesModifiers ? !layer1.hasModifierSections() : !layer1.hasEffectSections())
        return std::nullopt;

    LiveUpdateShape shape;
    shape.modifierSections = carriesModifiers;
    shape.slotNumber = update.slotNumber;
    shape.updateType = live.updateType;
    // Layers without sections are recorded too, so an update holding keys 1 and 2 differs from one
    // holding key 1 alone.
    for (const auto& [key, layer] : live.layers)
        shape.layers.push_back(shapeOfLayer(key, layer, carriesModifiers));
    return shape;
}

LiveUpdateShape::LayerShape LiveUpdateShape::shapeOfLayer(int32_t key, const datamodel::LiveSonocraftLayer& layer,
                                                          bool modifierSections) {
    LayerShape shape;
    shape.key = key;

    // Reading one list loses nothing here, since of() lets through updates of one kind only.
    // statusParameterIds stays empty on this path.
    if (modifierSections) {
        for (const auto& section : layer.modifiers) {
            SectionShape sectionShape;
            sectionShape.id = section.id;
            for (const auto& parameter : section.parameters)
                sectionShape.parameterIds.push_back(parameter.id);
            shape.sections.push_back(std::move(sectionShape));
        }
        return shape;
    }

    for (const auto& section : layer.effects) {
        SectionShape sectionShape;
        sectionShape.id = section.id;
        for (const auto& parameter : section.presetParameters)
            sectionShape.parameterIds.push_back(parameter.id);
        for (const auto& parameter : section.statusParameters)
            sectionShape.statusParameterIds.push_back(parameter.id);
        shape.sections.push_back(std::move(sectionShape));
    }
    return shape;
}

bool LiveUpdateShape::SectionShape::operator==(const SectionShape& other) const {
    // Order counts: parameters {1, 2} and {2, 1} give different shapes although they touch the
    // same values.
    return id == other.id && parameterIds == other.parameterIds && statusParameterIds == other.statusParameterIds;
}

bool LiveUpdateShape::LayerShape::operator==(const LayerShape& other) const {
    return key == other.key && sections == other.sections;
}

bool LiveUpdateShape::operator==(const LiveUpdateShape& other) const {
    // The kind flag must take part: effect section 3 with parameter 1 and modifier section 3 with
    // parameter 1 would otherwise look alike.
    return modifierSections == other.modifierSections && slotNumber == other.slotNumber &&
           updateType == other.updateType && layers == other.layers;
}

}  // namespace framework::commandProtocol
