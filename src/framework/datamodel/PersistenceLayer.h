#pragma once

#include "framework/serializer/DumpTypeName.h"

#include <array>
#include <cstdint>

namespace framework::datamodel {

// Key of the layer map of a live preset. Compared as a signed number.
enum PersistenceLayer : int32_t {
    // A layer no lookup has placed yet; as a lookup argument: "choose the layer".
    kUnplacedLayer = -1,
    kLayer1 = 1,
    kLayer2 = 2,
};

// The layers in the order every layer operation visits them.
inline constexpr std::array<PersistenceLayer, 2> liveSonocraftLayerIds{kLayer1, kLayer2};

}  // namespace framework::datamodel

template <>
struct framework::serializer::DumpTypeName<framework::datamodel::PersistenceLayer> {
    static constexpr const char* kWord = "enum framework::datamodel::PersistenceLayer";
};
