/*
 * Holds one modifier: the parameters it steers, searched by entry id, and its current and previous
 * potmeter values. The two values are optional and are not set by the constructor that takes the
 * parameters.
 */
#pragma once

#include "framework/datamodel/Optional.h"
#include "framework/datamodel/SonocraftModifiableParameter.h"
#include "framework/serializer/DumpTypeName.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace framework::datamodel {

// One modifier of a live preset and the parameters it steers.
struct SonocraftModifierSection {
    static constexpr const char* kEntityKey = "scModifierSection";

    int32_t id = 0;
    std::vector<SonocraftModifiableParameter> parameters;
    Optional<uint32_t> potmeterValue;
    Optional<uint32_t> previousPotmeterValue;

    SonocraftModifierSection() = default;
    SonocraftModifierSection(int32_t id_, std::vector<SonocraftModifiableParameter> parameters_)
        : id(id_), parameters(std::move(parameters_)) {}

    // The argument is matched against an entry's unsigned id, not its signed parameterId member.
    // The pointer refers into the vector, so an insertion or removal can invalidate it.
    SonocraftModifiableParameter* findParameter(uint32_t parameterId);
    const SonocraftModifiableParameter* findParameter(uint32_t parameterId) const;

    // A missing parameter is inserted, in id order, as a fresh unassigned entry.
    SonocraftModifiableParameter& findOrInsertParameter(uint32_t parameterId);

    void keepOnlyParameter(uint32_t parameterId);

    template <typename Visitor, typename Self>
    static void fields(Visitor& v, Self& self) {
        // These calls fix the wire order, with the potmeter values after the whole parameter list.
        v.field("id", self.id);
        v.field("parameters", self.parameters);
        v.field("potmeterValue", self.potmeterValue);
        v.field("previousPotmeterValue", self.previousPotmeterValue);
    }
};

}  // namespace framework::datamodel

template <>
struct framework::serializer::DumpTypeName<framework::datamodel::SonocraftModifierSection> {
    static constexpr const char* kWord = "struct framework::datamodel::SonocraftModifierSection";
};
