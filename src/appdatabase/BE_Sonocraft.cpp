/*
 * Builds library presets from a content record or from the values of a user preset, and works out
 * their instrument mask and whether they may be listed. The preset bytes of a record pass through
 * base64 decoding and then frame unpacking, while those of a user preset are only decoded. Artist,
 * product and effect are not linked by these constructors, so isListed answers false until they
 * are attached.
 */
#include "appdatabase/BE_Sonocraft.h"

#include "appdatabase/Base64Decode.h"
#include "device/sysex/SysexFrame.h"

#include <cstdint>
#include <vector>

namespace appdatabase {

namespace {

// The preset data inside a content record's SysEx preset frame; empty when
// the record holds no frame.
juce::MemoryBlock presetDataFromFrame(const juce::MemoryBlock& frame) {
    device::ByteArray unpacked;
    // Text that fails to decode arrives as a frame of length 0. A result of zero or less yields an
    // empty block, so a bad frame leaves a preset without data and does not stop its construction.
    if (device::unpackFramePayload(unpacked, static_cast<const std::uint8_t*>(frame.getData()), frame.getSize()) <= 0)
        return {};
    return juce::MemoryBlock(unpacked.data(), unpacked.size());
}

// Whether the text, each character lower-cased, contains the lower-case ASCII
// needle: the test of toLowerCase().contains(needle) without building the copy
// (every preset read from the database runs it).
bool containsWhenLowerCased(const juce::String& text, const char* needle) {
    for (auto start = text.getCharPointer(); !start.isEmpty(); ++start) {
        auto character = start;
        const char* wanted = needle;
        // The terminating zero never equals a needle character, so a match that runs into the end
        // of the text stops there and reads no further.
        while (*wanted != 0 && juce::CharacterFunctions::toLowerCase(character.getAndAdvance()) ==
                                   static_cast<juce::juce_wchar>(*wanted))
            ++wanted;
        if (*wanted == 0)
            return true;
    }
    return false;
}

}  // namespace

BE_Sonocraft::BE_Sonocraft(const juce::XmlElement& record, int modelId_)
    : BE_Sonocraft(framework::xml::XmlRecord::of(record), modelId_) {}

BE_Sonocraft::BE_Sonocraft(const framework::xml::XmlRecord& record, int modelId_)
    : BE_Base(record),
      id(textField(record, "Id")),
      creatorId(textField(record, "ArtistId")),
      productId(intField(record, "ProductId")),
      effectId(intField(record, "EffectId")),
      sonocraftEffectName(textField(record, "SonocraftEffectName")),
      modelId(modelId_),
      segment(textField(record, "Segment")),
      videoHeadline(textField(record, "VideoHeadline")),
      youtubeId(textField(record, "VideoYoutubeId")),
      videoDescription(textField(record, "VideoDescription")),
      soundcloudId(textField(record, "SoundCloudId")),
      soundcloudType(textField(record, "SoundCloudType")),
      data(presetDataFromFrame(base64Decode(textField(record, "SysexData")))),
      readPermission(true),
      isFeatured(flagField(record, "Featured")) {
    setSegmentsFromText();
}

BE_Sonocraft::BE_Sonocraft(const juce::String& id_, const juce::String& name_, juce::Time created_,
                           const juce::String& creatorId_, int productId_, int modelId_,
                           const juce::String& effectIdText, const juce::String& sonocraftEffectName_,
                           const juce::String& dataText)
    : id(id_),
      creatorId(creatorId_),
      productId(productId_),
      effectId(intFromText(effectIdText)),
      sonocraftEffectName(sonocraftEffectName_),
      modelId(modelId_),
      data(base64Decode(dataText)),
      readPermission(true),
      isUser(true) {
    // These are members of the base, which this constructor default-constructs, so they cannot
    // stand in the initializer list.
    name = name_;
    created = created_;
}

bool BE_Sonocraft::isListed() const {
    // The null tests come first because a preset can refer to an entity that was not attached;
    // such a preset is not listed.
    return artist != nullptr && artist->canBeEdited && effect != nullptr && effect->canBeEdited && product != nullptr &&
           product->canBeEdited && readPermission;
}

void BE_Sonocraft::setSegmentsFromText() {
    // addSegment merges into the present mask, so without this reset a preset going from "guitar"
    // to "bass" would end as both (3).
    segments = kSegmentNone;
    // Guitar wins when the text names both: "Bass Guitar" gives guitar alone.
    if (containsWhenLowerCased(segment, "guitar"))
        addSegment(kSegmentGuitar);
    else if (containsWhenLowerCased(segment, "bass"))
        addSegment(kSegmentBass);
}

}  // namespace appdatabase
