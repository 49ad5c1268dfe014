#pragma once

#include "appdatabase/BE_Effect.h"
#include "appdatabase/BE_Product.h"

#include <vector>

namespace appdatabase {

// An artist (creator of presets); "local" is the user of this installation.
class BE_Artist : public BE_Base {
public:
    using Ptr = juce::ReferenceCountedObjectPtr<BE_Artist>;

    // Creator of the presets made on this installation while no one is signed in.
    static constexpr const char* kLocalCreatorId = "local";

    BE_Artist() = default;
    explicit BE_Artist(const juce::XmlElement& record);

    juce::String creatorId;
    juce::StringArray bands;
    juce::String urlWebsite;
    juce::String urlImageMain;
    std::vector<int> productIds;
    std::vector<int> effectIds;
    juce::ReferenceCountedArray<BE_Product> products;
    juce::ReferenceCountedArray<BE_Effect> effects;
    juce::String locationImageMain;
    bool canBeEdited = false;
};

}  // namespace appdatabase
