#pragma once

#include "appdatabase/BE_Base.h"

namespace appdatabase {

// A product type. The overlay fields hold the service's URLs when built from a
// content record and the downloaded locations when read from the database.
class BE_ProductType : public BE_Base {
public:
    using Ptr = juce::ReferenceCountedObjectPtr<BE_ProductType>;

    BE_ProductType() = default;
    explicit BE_ProductType(const juce::XmlElement& record);

    int cmsId = 0;
    juce::String beamButtonOverlay;
    juce::String sendButtonOverlay;
};

}  // namespace appdatabase
