#pragma once

#include "appdatabase/request/SonocraftQueryBase.h"

namespace appdatabase::request {

// Looks one preset up by id.
class GetSonocraftById : public SonocraftQueryBase {
public:
    static constexpr const char* kSuffix = "WHERE id=?1";

    explicit GetSonocraftById(sqlite3* database);

    // The preset, or null when no preset has the id (or the step fails).
    BE_Sonocraft::Ptr execute(const juce::String& id);
};

}  // namespace appdatabase::request
