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

}  // namespace appdatabase
