/*
 * Draws preset ids and default names from a random generator that each call seeds anew, so calls
 * share no state and can come in any order. Nothing here looks an id up in the library.
 */
#include "appdatabase/storage/PresetIds.h"

namespace appdatabase {

namespace {

constexpr int kUuidBytes = 16;
constexpr int kVersionByte = 6;
constexpr int kVariantByte = 8;

juce::Random makeSeededRandom() {
    juce::Random random;
    random.setSeedRandomly();
    return random;
}

}  // namespace

juce::String PresetIds::makeNewPresetId() {
    juce::Random random = makeSeededRandom();
    juce::uint8 bytes[kUuidBytes];
    for (auto& byte : bytes)
        byte = static_cast<juce::uint8>(random.nextInt(256));

    // The high half of this byte becomes 4, the UUID's version, and the top two bits of the
    // variant byte become 10: 0xab turns into 0x4b here, 0xff into 0xbf below.
    bytes[kVersionByte] = static_cast<juce::uint8>((bytes[kVersionByte] & 0x0f) | 0x40);
    bytes[kVariantByte] = static_cast<juce::uint8>((bytes[kVariantByte] & 0x3f) | 0x80);
    return juce::String::toHexString(bytes, kUuidBytes, 0).toLowerCase();
}

juce::String PresetIds::makeShortRandomId() {
    juce::Random random = makeSeededRandom();
    const juce::String alphabet(kShortIdAlphabet);
    juce::String id;
    for (int i = 0; i < kShortIdLength; ++i)
        id += alphabet[random.nextInt(alphabet.length())];
    return id;
}

juce::String PresetIds::makeDefaultPresetName() {
    return juce::String(kDefaultNamePrefix) + " " + makeShortRandomId();
}

juce::String PresetIds::limitNameLength(const juce::String& name) {
    return name.substring(0, kMaxNameLength);
}

}  // namespace appdatabase
