#include "appdatabase/ContentDatabaseKey.h"

#include <juce_cryptography/juce_cryptography.h>

namespace appdatabase {

juce::String ContentDatabaseKey::deriveDefault() {
    // Built at run time from fixed pieces so the key text does not sit in the
    // binary as one literal.
    static const char* const kPieces[] = {"SonoCraft", "content", "library", "databaseV1"};
    juce::String seed;
    int index = 0;
    for (const char* piece : kPieces)
        seed << piece << ':' << index++ << ';';
    const juce::SHA256 digest(seed.toRawUTF8(), seed.getNumBytesAsUTF8());
    return digest.toHexString();
}

juce::MemoryBlock ContentDatabaseKey::cipherKey(const juce::String& keyText) {
    constexpr int kRawKeyDigits = 64;
    if (keyText.length() != kRawKeyDigits || !keyText.containsOnly("0123456789abcdefABCDEF"))
        return passphraseKey(keyText);
    const juce::String raw = "raw:" + keyText;
    return juce::MemoryBlock(raw.toRawUTF8(), raw.getNumBytesAsUTF8());
}

juce::MemoryBlock ContentDatabaseKey::passphraseKey(const juce::String& keyText) {
    return juce::MemoryBlock(keyText.toRawUTF8(), keyText.getNumBytesAsUTF8());
}

}  // namespace appdatabase
