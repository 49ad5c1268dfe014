/*
 * Builds an effect's sections from the catalogue entry of its name, pairing each with the
 * product's parameter mask.
 */
#include "model/EffectModel.h"

#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"

namespace model {

EffectModel::EffectModel(const juce::String& effectName, int32_t productId) : name(effectName) {
    const std::string typeName = effectName.toStdString();
    const auto* effectType = catalogue::effects::findEffectType(typeName);
    if (effectType == nullptr)
        return;
    for (size_t i = 0; i < effectType->sections.size(); ++i) {
        // The mask is looked up by the section's position in the type; a null mask leaves all its
        // parameters unexposed.
        const auto* mask = catalogue::effects::getProductParameterMask(static_cast<int32_t>(i), productId, typeName);
        sections.add(EffectSectionModel(effectType->sections[i], mask));
    }
}

}  // namespace model
