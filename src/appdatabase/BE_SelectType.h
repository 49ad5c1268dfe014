#pragma once

#include "appdatabase/BE_Base.h"

namespace appdatabase {

// A select type: the service sends only a text, kept as the description.
class BE_SelectType : public BE_Base {
public:
    using Ptr = juce::ReferenceCountedObjectPtr<BE_SelectType>;

    BE_SelectType() = default;
    explicit BE_SelectType(const juce::XmlElement& record);

    int cmsId = 0;
    juce::String urlImage;
    juce::String locationImage;
};

}  // namespace appdatabase
