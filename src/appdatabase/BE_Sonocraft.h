#pragma once

#include "appdatabase/BE_Artist.h"
#include "appdatabase/BE_Effect.h"
#include "appdatabase/BE_Product.h"

namespace appdatabase {

// One preset of the library, with links to its artist, product and effect
// (attached from the content cache by the preset readers).
class BE_Sonocraft : public BE_Base {
public:
    using Ptr = juce::ReferenceCountedObjectPtr<BE_Sonocraft>;

    BE_Sonocraft() = default;
    // From a content-service record; modelId is the pedal product id that the
    // catalogue gives for the record's content product id.
    BE_Sonocraft(const juce::XmlElement& record, int modelId);
    BE_Sonocraft(const framework::xml::XmlRecord& record, int modelId);
    // A user preset brought over from the older application's preset file:
    // productId is the content product id, modelId the pedal product id, the
    // effect id is read from effectIdText as a decimal number, and dataText is
    // only base64-decoded (it holds the preset data itself, not a SysEx frame).
    BE_Sonocraft(const juce::String& id, const juce::String& name, juce::Time created, const juce::String& creatorId,
                 int productId, int modelId, const juce::String& effectIdText, const juce::String& sonocraftEffectName,
                 const juce::String& dataText);

    void setArtist(BE_Artist::Ptr newArtist) { artist = std::move(newArtist); }
    // Artist, effect and product may serve as templates and the preset may be listed.
    bool isListed() const;

    // Sets `segments` from `segment`: guitar when the lower-cased text contains
    // "guitar", else bass when it contains "bass", else none.
    void setSegmentsFromText();

    juce::String id;
    juce::String cloudId;
    juce::String creatorId;
    int productId = 0;
    int effectId = 0;
    juce::String sonocraftEffectName;
    int modelId = 0;
    BE_Artist::Ptr artist;
    BE_Product::Ptr product;
    BE_Effect::Ptr effect;
    juce::String segment;
    juce::String videoHeadline;
    juce::String youtubeId;
    juce::String videoDescription;
    juce::String soundcloudId;
    juce::String soundcloudType;
    juce::MemoryBlock data;
    // False on the rows of preset lists, which leave `data` empty: the preset
    // read by id carries its data.
    bool dataRead = true;
    bool readPermission = false;
    bool isUser = false;
    bool isFavorite = false;
    bool isFeatured = false;
};

}  // namespace appdatabase
