/*
 * Keeps the layers of a live preset in a map and routes reads and edits to them. The constructors
 * here all end in the two-string one, which creates layers 1 and 2; the section constructors then
 * merge one section into both. Const lookups fall back to emptyLayer, while getOrCreateLayer and
 * the apply methods insert.
 */
#include "framework/datamodel/LiveSonocraft.h"

#include <utility>

namespace framework::datamodel {

LiveSonocraft::LiveSonocraft() : LiveSonocraft(std::string(), std::string()) {}

LiveSonocraft::LiveSonocraft(std::string scId_, std::string name_) : scId(std::move(scId_)), name(std::move(name_)) {
    // A new layer starts with its counts at 0, and then its curve merge and block decoding do
    // nothing, so the counts are copied before a section is applied.
    for (const PersistenceLayer key : liveSonocraftLayerIds) {
        LiveSonocraftLayer& layer = layers[key];
        layer.modifPerSection = modifPerSection;
        layer.curvepoints = curvepoints;
        layer.parmsPerModif = parmsPerModif;
    }
}

LiveSonocraft::LiveSonocraft(const SonocraftEffectSection& section) : LiveSonocraft() {
    applyEffectSectionToLayers(section);
}

LiveSonocraft::LiveSonocraft(const SonocraftModifierSection& section) : LiveSonocraft() {
    applyModifierSectionToLayers(section);
}

const LiveSonocraftLayer& LiveSonocraft::getLayer(PersistenceLayer key) const {
    const auto it = layers.find(key);
    return it == layers.end() ? emptyLayer : it->second;
}

bool LiveSonocraft::hasLayer(PersistenceLayer key) const {
    return layers.count(key) != 0;
}

bool LiveSonocraft::hasLayerContent(PersistenceLayer key) const {
    return !getLayer(key).isEmpty();
}

LiveSonocraftLayer& LiveSonocraft::getOrCreateLayer(PersistenceLayer key) {
    // Replaced by a real key before the map access, so kUnplacedLayer is not inserted here. With
    // sections in both layers the result is layer 1.
    if (key == kUnplacedLayer) {
        key = kLayer2;
        for (const PersistenceLayer candidate : liveSonocraftLayerIds)
            if (hasLayerContent(candidate)) {
                key = candidate;
                break;
            }
    }
    LiveSonocraftLayer& layer = layers[key];
    layer.persistence = key;
    return layer;
}

const LiveSonocraftLayer& LiveSonocraft::getEffectLayer() const {
    for (const PersistenceLayer key : liveSonocraftLayerIds)
        if (getLayer(key).hasEffectSections())
            return getLayer(key);
    return emptyLayer;
}

const LiveSonocraftLayer& LiveSonocraft::getModifierLayer() const {
    for (const PersistenceLayer key : liveSonocraftLayerIds)
        if (getLayer(key).hasModifierSections())
            return getLayer(key);
    return emptyLayer;
}

void LiveSonocraft::removeLayersExcept(PersistenceLayer key) {
    // Goes through the known ids only, so an entry under another key, such as kUnplacedLayer,
    // stays.
    for (const PersistenceLayer known : liveSonocraftLayerIds)
        if (known != key)
            layers.erase(known);
}

bool LiveSonocraft::applyEffectSectionToLayers(const SonocraftEffectSection& section) {
    for (const PersistenceLayer key : liveSonocraftLayerIds)
        layers[key].applyEffectSection(section);
    return true;
}

bool LiveSonocraft::applyModifierSectionToLayers(const SonocraftModifierSection& section) {
    for (const PersistenceLayer key : liveSonocraftLayerIds)
        layers[key].applyModifierSection(section);
    return true;
}

}  // namespace framework::datamodel
