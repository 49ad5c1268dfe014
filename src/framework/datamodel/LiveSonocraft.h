#pragma once

#include "framework/datamodel/LiveSonocraftLayer.h"
#include "framework/datamodel/PersistenceLayer.h"
#include "framework/serializer/DumpTypeName.h"

#include <cstdint>
#include <map>
#include <string>

namespace framework::datamodel {

// The live preset of one board slot, structured into layers so that single
// values can be read and updated while the pedal plays.
struct LiveSonocraft {
    static constexpr const char* kEntityKey = "liveSonocraft";

    // Effect and product id of a live preset that does not carry them.
    static constexpr uint32_t kUnknownId = 0x7FFFFFFF;
    static constexpr uint32_t kDefaultModifPerSection = 3;
    static constexpr uint32_t kDefaultCurvepoints = 5;
    static constexpr uint32_t kDefaultParmsPerModif = 7;  // effectId, parameterId and 5 curve points

    using Layers = std::map<PersistenceLayer, LiveSonocraftLayer>;

    uint32_t id = 0;
    std::string scId;
    std::string name;
    std::string scet;                 // from version 6
    uint32_t effectId = kUnknownId;   // from version 6
    uint32_t productId = kUnknownId;  // from version 6
    uint32_t updateType = 0;          // from version 8; 4 marks a whole preset sent to a slot
    Layers layers;
    uint32_t modifPerSection = kDefaultModifPerSection;
    uint32_t curvepoints = kDefaultCurvepoints;
    uint32_t parmsPerModif = kDefaultParmsPerModif;

    // In memory only: what the lookups return for a missing layer.
    LiveSonocraftLayer emptyLayer;

    // Layers 1 and 2, empty, carrying this preset's three counts.
    LiveSonocraft();
    LiveSonocraft(std::string scId_, std::string name_);
    // A live update of one changed section, merged into layers 1 and 2.
    explicit LiveSonocraft(const SonocraftEffectSection& section);
    explicit LiveSonocraft(const SonocraftModifierSection& section);

    // The layer under `key`, or `emptyLayer`; never inserts.
    const LiveSonocraftLayer& getLayer(PersistenceLayer key) const;
    bool hasLayer(PersistenceLayer key) const;
    bool hasLayerContent(PersistenceLayer key) const;

    // The layer under `key`, inserted when missing, with its persistence set
    // to the key. kUnplacedLayer picks the first layer with sections, else 2.
    LiveSonocraftLayer& getOrCreateLayer(PersistenceLayer key);

    // The first layer that has effect (modifier) sections, or `emptyLayer`.
    const LiveSonocraftLayer& getEffectLayer() const;
    const LiveSonocraftLayer& getModifierLayer() const;

    // Erases every known layer other than `key`.
    void removeLayersExcept(PersistenceLayer key);

    // Merge the section into every layer, inserting missing ones; return true.
    bool applyEffectSectionToLayers(const SonocraftEffectSection& section);
    bool applyModifierSectionToLayers(const SonocraftModifierSection& section);

    template <typename Visitor, typename Self>
    static void fields(Visitor& v, Self& self) {
        const uint32_t version = v.protocolVersion();
        v.field("id", self.id);
        v.field("scId", self.scId);
        v.field("name", self.name);
        v.fieldIf(version > 5, "scet", self.scet, std::string());
        v.fieldIf(version > 5, "effectId", self.effectId, kUnknownId);
        v.fieldIf(version > 5, "productId", self.productId, kUnknownId);
        v.fieldIf(version > 7, "updateType", self.updateType, uint32_t(0));
        v.field("layers", self.layers);
        v.field("modifPerSection", self.modifPerSection);
        v.field("curvepoints", self.curvepoints);
        v.field("parmsPerModif", self.parmsPerModif);
    }
};

}  // namespace framework::datamodel

template <>
struct framework::serializer::DumpTypeName<framework::datamodel::LiveSonocraft> {
    static constexpr const char* kWord = "struct framework::datamodel::LiveSonocraft";
};
