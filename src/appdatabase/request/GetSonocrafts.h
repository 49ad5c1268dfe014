#pragma once

#include "appdatabase/request/SonocraftQueryBase.h"

namespace appdatabase::request {

// Reads presets that have an artist and a product row, by artist, product and preset name.
class GetSonocrafts : public SonocraftQueryBase {
public:
    static constexpr const char* kSuffix =
        "JOIN artist ON sonocraft.creatorId=artist.creatorId JOIN product ON "
        "productId=product.cmsId WHERE (sonocraft.creatorId=?1 OR ?2=true) AND (modelId=?3 OR "
        "?4=true) AND (id=?5 OR ?6=true) ORDER BY artist.name, product.name, sonocraft.name";

    // Variants for one preset id and for one creator's presets; none when both are empty.
    static constexpr const char* kIdCondition = "sonocraft.id=?5";
    static constexpr const char* kCreatorCondition = "sonocraft.creatorId=?1";

    explicit GetSonocrafts(sqlite3* database);

    // Presets of one creator and/or with one id; an empty argument does not restrict.
    bool execute(SonocraftList& result, const juce::String& creatorId, const juce::String& sonocraftId);
};

}  // namespace appdatabase::request
