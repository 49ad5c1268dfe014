#pragma once

#include <juce_core/juce_core.h>

namespace appdatabase {

// The page-encryption key of the content database. The program derives it,
// but callers take it from the settings entry kSettingName whose default is
// the derived value, so an installation can be re-keyed without a rebuild.
// The key is never written to a log.
class ContentDatabaseKey {
public:
    static constexpr const char* kSettingName = "contentDatabaseKey";

    // The same text on every run and every machine: the shipped database is keyed with it.
    static juce::String deriveDefault();

    // The bytes that key the cipher for a key text. A text of 64 hex digits
    // is a whole 256-bit key and keys the cipher as it is ("raw:" form): a
    // passphrase derivation adds nothing to a key of full strength and costs
    // every open tens of milliseconds. Any other text is a passphrase.
    static juce::MemoryBlock cipherKey(const juce::String& keyText);
    // The form files written by earlier versions were keyed with: the text as
    // a passphrase, through the cipher's key derivation.
    static juce::MemoryBlock passphraseKey(const juce::String& keyText);
};

}  // namespace appdatabase
