/*
 * Groups the parameter values of one effect section into a preset list and a status list, both
 * searched by parameter id. The constructors leave the status list empty; it fills through
 * findOrInsertStatusParameter, by reading a record or by direct access.
 */
#pragma once

#include "framework/datamodel/SonocraftParameter.h"
#include "framework/serializer/DumpTypeName.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace framework::datamodel {

// The parameters of one effect section of a live preset.
struct SonocraftEffectSection {
    static constexpr const char* kEntityKey = "scEffectSection";

    int32_t id = 0;
    // New entries are inserted in id order, but nothing here sorts a list passed to the
    // constructor or read from a serializer.
    std::vector<SonocraftParameter> presetParameters;  // stored with the preset
    std::vector<SonocraftParameter> statusParameters;  // live status only

    SonocraftEffectSection() = default;
    explicit SonocraftEffectSection(int32_t id_) : id(id_) {}
    SonocraftEffectSection(int32_t id_, std::vector<SonocraftParameter> presetParameters_)
        : id(id_), presetParameters(std::move(presetParameters_)) {}

    // The result points into the vector, so do not keep it across a call that inserts or removes
    // parameters.
    SonocraftParameter* findPresetParameter(int32_t parameterId);
    const SonocraftParameter* findPresetParameter(int32_t parameterId) const;
    SonocraftParameter* findStatusParameter(int32_t parameterId);
    const SonocraftParameter* findStatusParameter(int32_t parameterId) const;

    // A missing parameter is inserted, in id order, with the value -1.
    SonocraftParameter& findOrInsertPresetParameter(int32_t parameterId);
    SonocraftParameter& findOrInsertStatusParameter(int32_t parameterId);

    void keepOnlyPresetParameter(int32_t parameterId);

    template <typename Visitor, typename Self>
    static void fields(Visitor& v, Self& self) {
        // Both lists travel, status values included, and the order of these calls is the wire
        // layout.
        v.field("id", self.id);
        v.field("presetParameters", self.presetParameters);
        v.field("statusParameters", self.statusParameters);
    }
};

}  // namespace framework::datamodel

template <>
struct framework::serializer::DumpTypeName<framework::datamodel::SonocraftEffectSection> {
    static constexpr const char* kWord = "struct framework::datamodel::SonocraftEffectSection";
};
