#pragma once

#include "appdatabase/storage/LegacyEntry.h"
#include "appdatabase/storage/LegacyPresetSizeIf.h"
#include "appdatabase/storage/LegacyUserSonocraft.h"

#include <vector>

namespace appdatabase {

// The entries of the older preset file: reading them, and bringing them into
// the current form (32-character ids, the "~|~" separator, preset data with
// its 24-byte header).
class LegacyEntries {
public:
    static constexpr const char* kSeparator = "~|~";
    static constexpr const char* kOldSeparator = ":";
    static constexpr int kHeaderSize = 24;
    static constexpr int kHeaderNameSize = 20;
    static constexpr juce::uint8 kHeaderMarker = 0x78;  // "xxxx"
    // What the name dialogs accept.
    static constexpr int kMaxNameLength = 255;
    static constexpr int kMaxKeyLength = 256;
    // Far above any preset's Base64 text.
    static constexpr int kMaxValueLength = 256 * 1024;

    // The version entry, told by its key wherever it stands.
    static bool isVersionEntry(const LegacyEntry& entry);
    // Why a preset entry cannot be imported as it stands (a key without "_"
    // and two hex digits, a key, name or value over its bound); empty when it can.
    static juce::String findEntryProblem(const LegacyEntry& entry);

    // The two hex digits after the first "_" (other characters skipped); 0 without "_".
    static int getLegacyProductId(const juce::String& key);
    // The text before the last "~|~"; empty when there is none.
    static juce::String getLegacyName(const juce::String& value);
    // The text after the last "~|~"; empty when there is none.
    static juce::String getLegacyDataText(const juce::String& value);
    static juce::String removeLegacySeparators(const juce::String& text);
    // name (the default preset name when empty), "~|~", Base64 of the data.
    static juce::String makeLegacyValue(const juce::String& name, const juce::MemoryBlock& data);

    // The normalised form of every preset entry (the version entry and entries
    // with a problem are copied through): a new 32-digit id where the key's id
    // has another length, "~|~" where a value still uses ":", and the header put
    // in front of raw preset data whose size matches its product.
    static LegacyEntryList normaliseLegacyEntries(const LegacyEntryList& entries, const LegacyPresetSizeIf& sizes);

    static LegacyUserSonocraft readLegacyUserSonocraft(const juce::String& key, const juce::String& value);
    // One record per preset entry without a problem.
    static std::vector<LegacyUserSonocraft> readLegacyUserSonocrafts(const LegacyEntryList& entries);

private:
    static juce::String normaliseKey(const juce::String& key);
    static juce::String normaliseValue(const juce::String& key, const juce::String& value,
                                       const LegacyPresetSizeIf& sizes);
    static juce::MemoryBlock makeHeader(const juce::String& name);
};

}  // namespace appdatabase
