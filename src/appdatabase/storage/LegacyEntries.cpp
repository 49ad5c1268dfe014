/*
 * Checks, splits and rewrites the key and value texts of old preset entries, keeping no state
 * between calls. Entries go through findEntryProblem first, and the steps after it count on the
 * key shape it has checked. Normalising then settles the id in the key and the separator and
 * header in the value, and readLegacyUserSonocraft cuts the result into a record with decoded
 * data. Reading an entry before it is normalised would give a record with the old id and
 * headerless data.
 */
#include "appdatabase/storage/LegacyEntries.h"

#include "appdatabase/Base64Decode.h"
#include "appdatabase/storage/LegacyUserSonocraftsFile.h"
#include "appdatabase/storage/PresetIds.h"

namespace appdatabase {

bool LegacyEntries::isVersionEntry(const LegacyEntry& entry) {
    return entry.key == LegacyUserSonocraftsFile::kVersionKey;
}

juce::String LegacyEntries::findEntryProblem(const LegacyEntry& entry) {
    const juce::String& key = entry.key;
    if (key.length() > kMaxKeyLength)
        return "its key is longer than " + juce::String(kMaxKeyLength) + " characters";
    const int underscore = key.indexOfChar('_');
    // containsOnly answers true for an empty text, so the length is checked too: "p_4" has length
    // 3, below 1 + 3, and is refused, while "p_4C" has length 4 and passes.
    if (underscore < 0 || !key.substring(underscore + 1, underscore + 3).containsOnly("0123456789abcdefABCDEF") ||
        key.length() < underscore + 3)
        return "its key names no pedal product";
    if (entry.value.length() > kMaxValueLength)
        return "it is longer than " + juce::String(kMaxValueLength / 1024) + " KB";
    if (getLegacyName(entry.value).length() > kMaxNameLength)
        return "its name is longer than " + juce::String(kMaxNameLength) + " characters";
    return {};
}

int LegacyEntries::getLegacyProductId(const juce::String& key) {
    const int underscore = key.indexOfChar('_');
    if (underscore < 0)
        return 0;
    // In "p_1F_abc" the underscore is at 1, so characters 2 and 3, "1F", are read as hexadecimal
    // and give 31.
    return key.substring(underscore + 1, underscore + 3).getHexValue32();
}

juce::String LegacyEntries::getLegacyName(const juce::String& value) {
    if (!value.contains(kSeparator))
        return {};
    // Base64 holds neither "~" nor "|", so the last separator is the one before the data, even
    // when the name holds another: "a~|~b~|~QUJD" gives the name "a~|~b".
    return value.upToLastOccurrenceOf(kSeparator, false, false);
}

juce::String LegacyEntries::getLegacyDataText(const juce::String& value) {
    if (!value.contains(kSeparator))
        return {};
    return value.fromLastOccurrenceOf(kSeparator, false, false);
}

juce::String LegacyEntries::removeLegacySeparators(const juce::String& text) {
    return text.replace(kSeparator, "");
}

juce::String LegacyEntries::makeLegacyValue(const juce::String& name, const juce::MemoryBlock& data) {
    const juce::String shownName = name.isNotEmpty() ? name : PresetIds::makeDefaultPresetName();
    return shownName + kSeparator + juce::Base64::toBase64(data.getData(), data.getSize());
}

// Only keys that name a product come here. The id is what follows the product
// digits and the one character after them; a new id keeps the prefix and the
// product, so the product is never read from the new id's digits.
juce::String LegacyEntries::normaliseKey(const juce::String& key) {
    // For "p_1F_abc" productStart is 2 and the id begins at 5. "abc" has the wrong length, so the
    // key becomes "p_1F_" and a new id. The caller has to keep the result if the preset is to be
    // recognised later.
    const int productStart = key.indexOfChar('_') + 1;
    if (key.substring(productStart + 3).length() == PresetIds::kIdLength)
        return key;
    return key.substring(0, productStart + 2) + "_" + PresetIds::makeNewPresetId();
}

// "xxxx", then the name in UTF-8 cut at a character boundary so that it and a
// terminating zero fit the 20 bytes, zero-filled.
juce::MemoryBlock LegacyEntries::makeHeader(const juce::String& name) {
    juce::MemoryBlock header(kHeaderSize, true);
    auto* bytes = static_cast<juce::uint8*>(header.getData());
    for (int i = 0; i < 4; ++i)
        bytes[i] = kHeaderMarker;

    size_t used = 0;
    for (auto p = name.getCharPointer(); !p.isEmpty(); ++p) {
        const size_t width = juce::CharPointer_UTF8::getBytesRequiredFor(*p);
        // The last of the 20 bytes stays zero as the terminator. After 18 bytes of ASCII, a
        // two-byte character would make 20, more than 19, so the name ends before it.
        if (used + width > static_cast<size_t>(kHeaderNameSize - 1))
            break;
        juce::CharPointer_UTF8 out(reinterpret_cast<juce::CharPointer_UTF8::CharType*>(bytes + 4 + used));
        out.write(*p);
        used += width;
    }
    return header;
}

juce::String LegacyEntries::normaliseValue(const juce::String& key, const juce::String& value,
                                           const LegacyPresetSizeIf& sizes) {
    juce::String normalised = value;
    // Only values without the current separator still use ":"; a ":" in the
    // name of a current value is part of the name.
    if (!normalised.contains(kSeparator) && normalised.contains(kOldSeparator)) {
        // Base64 has no ":", so the last one stands before the data: "My:Lead:QUJD" becomes
        // "My:Lead~|~QUJD".
        const int last = normalised.lastIndexOf(kOldSeparator);
        normalised = normalised.substring(0, last) + kSeparator + normalised.substring(last + 1);
    }

    const juce::MemoryBlock data = base64Decode(getLegacyDataText(normalised));
    const int expectedSize = sizes.getRawPresetDataSize(getLegacyProductId(key));
    // An exact size match is the sign of raw data. Zero and below are ruled out first, since a
    // negative size cast to size_t would turn into a huge number. Data that has its header is 24
    // bytes longer, say 64 where 40 are expected, so a second pass does not add another header.
    if (expectedSize <= 0 || data.getSize() != static_cast<size_t>(expectedSize))
        return normalised;

    const juce::String name = PresetIds::limitNameLength(removeLegacySeparators(getLegacyName(normalised)));
    juce::MemoryBlock upgraded = makeHeader(name);
    upgraded.append(data.getData(), data.getSize());
    return makeLegacyValue(name, upgraded);
}

LegacyEntryList LegacyEntries::normaliseLegacyEntries(const LegacyEntryList& entries, const LegacyPresetSizeIf& sizes) {
    LegacyEntryList result;
    result.reserve(entries.size());
    for (const auto& entry : entries) {
        // Entries with a problem stay in the list unchanged, so that the importer can still find
        // and report them.
        if (isVersionEntry(entry) || findEntryProblem(entry).isNotEmpty())
            result.push_back(entry);
        else
            result.push_back({normaliseKey(entry.key), normaliseValue(entry.key, entry.value, sizes)});
    }
    return result;
}

LegacyUserSonocraft LegacyEntries::readLegacyUserSonocraft(const juce::String& key, const juce::String& value) {
    LegacyUserSonocraft record;
    record.productId = getLegacyProductId(key);
    // Steps over the underscore, the two digits and the character after them: 1 + 4 = 5 in
    // "p_1F_abc". The key must have passed findEntryProblem; without an underscore the index would
    // be -1 and the cut would fall at 3.
    record.id = key.substring(key.indexOfChar('_') + 4);
    record.name = getLegacyName(value);
    record.dataText = getLegacyDataText(value);
    record.data = base64Decode(record.dataText);
    return record;
}

std::vector<LegacyUserSonocraft> LegacyEntries::readLegacyUserSonocrafts(const LegacyEntryList& entries) {
    std::vector<LegacyUserSonocraft> records;
    for (const auto& entry : entries)
        if (!isVersionEntry(entry) && findEntryProblem(entry).isEmpty())
            records.push_back(readLegacyUserSonocraft(entry.key, entry.value));
    return records;
}

}  // namespace appdatabase
