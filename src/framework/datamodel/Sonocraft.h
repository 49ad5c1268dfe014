/*
 * Carries a stored preset together with optional parts: its flat parameter data, its artist and
 * its effect. The one fields list serves both directions, as Self is deduced const for writing and
 * non-const for reading.
 */
#pragma once

#include "framework/datamodel/Artist.h"
#include "framework/datamodel/Effect.h"
#include "framework/datamodel/Optional.h"
#include "framework/datamodel/SonocraftData.h"
#include "framework/serializer/DumpTypeName.h"

#include <cstdint>
#include <string>
#include <vector>

namespace framework::datamodel {

// A stored preset as exchanged with a pedalboard.
struct Sonocraft {
    static constexpr const char* kEntityKey = "sonocraft";

    std::string scId;
    std::string name;
    Optional<SonocraftData> scData;
    std::string artistId;
    // Nothing here ties this to artistId, so code that changes one has to update the other; the
    // same holds for effect and effectId.
    Optional<Artist> artist;
    uint32_t effectId = 0;
    Optional<Effect> effect;

    Sonocraft() = default;
    // Empty data leaves `scData` absent.
    Sonocraft(std::string scId_, std::string name_, std::vector<int32_t> data, std::string artistId_,
              uint32_t effectId_);

    template <typename Visitor, typename Self>
    static void fields(Visitor& v, Self& self) {
        // RecordReader and RecordWriter ignore the keys, so the order of these calls is the wire
        // layout, and moving one breaks exchange with a peer.
        v.field("scId", self.scId);
        v.field("name", self.name);
        v.field("scData", self.scData);
        v.field("artistId", self.artistId);
        v.field("artist", self.artist);
        v.field("effectId", self.effectId);
        v.field("effect", self.effect);
    }
};

}  // namespace framework::datamodel

template <>
struct framework::serializer::DumpTypeName<framework::datamodel::Sonocraft> {
    static constexpr const char* kWord = "struct framework::datamodel::Sonocraft";
};
