#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Records a product type's downloaded overlays and that its images are current.
class ProductTypesGraphicsUpdated : public QueryBase {
public:
    static constexpr const char* kSql =
        "UPDATE ProductType SET locationImageBeamButtonOverlay=?1, "
        "locationImageSendButtonOverlay=?2, graphicsUpdated=?3 WHERE cmsId=?4 ";

    explicit ProductTypesGraphicsUpdated(sqlite3* database);

    bool execute(int cmsId, const juce::String& beamOverlayLocation, const juce::String& sendOverlayLocation);
};

}  // namespace appdatabase::request
