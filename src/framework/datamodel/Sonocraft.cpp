/*
 * Assembles a stored preset from its parts, wrapping the flat words in a SonocraftData when there
 * are some; artist and effect stay default-constructed.
 */
#include "framework/datamodel/Sonocraft.h"

#include <utility>

namespace framework::datamodel {

Sonocraft::Sonocraft(std::string scId_, std::string name_, std::vector<int32_t> data, std::string artistId_,
                     uint32_t effectId_)
    : scId(std::move(scId_)), name(std::move(name_)), artistId(std::move(artistId_)), effectId(effectId_) {
    if (!data.empty())
        scData.set(SonocraftData{std::move(data)});
}

}  // namespace framework::datamodel
