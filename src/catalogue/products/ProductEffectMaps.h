#pragma once

#include <juce_core/juce_core.h>

#include <map>

namespace catalogue::products {

// The content services' record of which effects belong to which content
// product: the effect objects and their content ids, per content product id.
// Effect is the content database's effect entity (reference counted, with a
// cmsId); it stays a parameter so the catalogue does not depend on the
// content database. Used from the message thread only.
template <typename Effect>
class ProductEffectMaps {
public:
    using EffectPtr = juce::ReferenceCountedObjectPtr<Effect>;

    // Appends the effect and its content id to the product's entries (created
    // when missing); duplicates are kept. A null effect is ignored.
    void addEffectToProduct(int cmsProductId, EffectPtr effect) {
        if (effect == nullptr)
            return;
        effects[cmsProductId].add(effect);
        effectIds[cmsProductId].add(effect->cmsId);
    }

    void clear() {
        effects.clear();
        effectIds.clear();
    }

    const std::map<int, juce::ReferenceCountedArray<Effect>>& getProductEffectsMap() const { return effects; }
    const std::map<int, juce::Array<int>>& getProductEffectIdsMap() const { return effectIds; }

private:
    std::map<int, juce::ReferenceCountedArray<Effect>> effects;
    std::map<int, juce::Array<int>> effectIds;
};

// The process-wide maps for one effect entity type.
template <typename Effect>
ProductEffectMaps<Effect>& productEffectMaps() {
    static ProductEffectMaps<Effect> maps;
    return maps;
}

template <typename Effect>
void addEffectToProduct(int cmsProductId, juce::ReferenceCountedObjectPtr<Effect> effect) {
    productEffectMaps<Effect>().addEffectToProduct(cmsProductId, std::move(effect));
}

template <typename Effect>
void clearProductEffectMaps() {
    productEffectMaps<Effect>().clear();
}

}  // namespace catalogue::products
