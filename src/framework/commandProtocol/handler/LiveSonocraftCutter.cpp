/*
 * Narrows a live preset in place, from the outside in: first the layers, then the effect and
 * modifier sections of each remaining layer, and last the parameters of the section kept. A
 * section node that is absent removes that kind of section, while a node without an id keeps all
 * of them. Both descriptors are held by reference, so they must outlive the object.
 */
#include "framework/commandProtocol/handler/LiveSonocraftCutter.h"

#include "framework/commandProtocol/handler/DescriptorLookup.h"

#include <cstdint>
#include <iterator>

namespace framework::commandProtocol {

namespace {
using commands::EntityDescriptor;
using namespace datamodel;

constexpr const char* kIdKey = "id";
}  // namespace

LiveSonocraftCutter::LiveSonocraftCutter(const EntityDescriptor& requestRoot, const EntityDescriptor& layerDescriptor)
    : request(requestRoot), layerNode(layerDescriptor) {}

void LiveSonocraftCutter::cutDown(LiveSonocraft& live) const {
    const auto namedLayer = DescriptorLookup::intAttribute(&request, kLayerKey);
    // Without a layer attribute all layers stay; a number that matches no key empties the map.
    if (namedLayer.has_value()) {
        for (auto it = live.layers.begin(); it != live.layers.end();)
            it = it->first == *namedLayer ? std::next(it) : live.layers.erase(it);
    }

    for (auto& [key, layer] : live.layers) {
        if (!namedLayer.has_value() && layer.isEmpty())
            continue;

        cutDownEffects(layer);
        cutDownModifiers(layer);
    }
}

void LiveSonocraftCutter::cutDownEffects(LiveSonocraftLayer& layer) const {
    // findChild returns the first match, so a second section node of the same name has no effect.
    const auto* sectionNode = layerNode.findChild(SonocraftEffectSection::kEntityKey);
    if (sectionNode == nullptr) {
        layer.effects.clear();
        return;
    }

    const auto sectionId = DescriptorLookup::intAttribute(sectionNode, kIdKey);
    // A section the layer does not hold is left alone.
    if (!sectionId.has_value() || layer.findEffectSection(*sectionId) == nullptr)
        return;

    layer.keepOnlyEffectSection(*sectionId);
    const auto parameterId =
        DescriptorLookup::intAttribute(sectionNode->findChild(SonocraftParameter::kEntityKey), kIdKey);
    // The section is looked up anew after the cut, so no pointer has to survive the removal.
    if (parameterId.has_value())
        layer.findEffectSection(*sectionId)->keepOnlyPresetParameter(*parameterId);
}

void LiveSonocraftCutter::cutDownModifiers(LiveSonocraftLayer& layer) const {
    const auto* sectionNode = layerNode.findChild(SonocraftModifierSection::kEntityKey);
    if (sectionNode == nullptr) {
        layer.modifiers.clear();
        return;
    }

    // As with effects, an id that is absent or that the layer does not hold leaves the modifier
    // sections as they are.
    const auto sectionId = DescriptorLookup::intAttribute(sectionNode, kIdKey);
    if (!sectionId.has_value() || layer.findModifierSection(*sectionId) == nullptr)
        return;

    layer.keepOnlyModifierSection(*sectionId);
    const auto parameterId =
        DescriptorLookup::intAttribute(sectionNode->findChild(SonocraftModifiableParameter::kEntityKey), kIdKey);
    if (parameterId.has_value())
        layer.findModifierSection(*sectionId)->keepOnlyParameter(static_cast<uint32_t>(*parameterId));
}

}  // namespace framework::commandProtocol
