#pragma once

#include "appdatabase/BE_Effect.h"
#include "appdatabase/BE_Product.h"
#include "framework/datamodel/constants/SharedConstants.h"

#include <vector>

namespace appdatabase {

// An artist (creator of presets); "local" is the user of this installation.
class BE_Artist : public BE_Base {
public:
    using Ptr = juce::ReferenceCountedObjectPtr<BE_Artist>;

    // Creator of the presets made on this installation while no one is signed in.
    static constexpr const char* kLocalCreatorId = framework::datamodel::kLocalCreatorId;

    BE_Artist() = default;
    explicit BE_Artist(const juce::XmlElement& record);

    juce::String creatorId;
    juce::StringArray bands;
    juce::String urlWebsite;
    juce::String urlImageMain;
    // Append the id unless the list holds it already (first-seen order).
    void addProductId(int productId);
    const std::vector<int>& getProductIds() const { return productIds; }

    // Shared references kept with the artist; duplicates are kept.
    void addEntityRefA(juce::ReferenceCountedObjectPtr<juce::ReferenceCountedObject> entity);
    void addEntityRefB(juce::ReferenceCountedObjectPtr<juce::ReferenceCountedObject> entity);
    int getEntityRefACount() const { return entityRefsA.size(); }

    // The products the artist has presets for, from the counts kept with
    // the presets (so loading every artist reads no preset).
    std::vector<int> productIds;
    juce::ReferenceCountedArray<juce::ReferenceCountedObject> entityRefsA;
    juce::ReferenceCountedArray<juce::ReferenceCountedObject> entityRefsB;
    juce::ReferenceCountedArray<BE_Product> products;
    juce::String locationImageMain;
    bool canBeEdited = false;
};

}  // namespace appdatabase
