// Feeds untrusted text to what reads the older application's preset file and
// names image files after content URLs. The input is split at its first line
// feed into a key and a value; the first byte also picks the raw size the
// entry's product is given.
#include "appdatabase/storage/ImageFileName.h"
#include "appdatabase/storage/LegacyEntries.h"
#include "framework/text/Utf8Text.h"

#include <cstdlib>

namespace {

class FixedSizes : public appdatabase::LegacyPresetSizeIf {
public:
    explicit FixedSizes(int size) : size(size) {}
    int getRawPresetDataSize(int) const override { return size; }
    int size;
};

void checkImageName(const juce::String& url) {
    const juce::String name = appdatabase::getImageFileName(url);
    if (name.isEmpty() || name == "." || name == ".." || name.containsAnyOf("/\\:*?\"<>|"))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The texts reach these functions as JUCE strings, already decoded by the
    // XML and properties readers, so only valid UTF-8 stands for real input.
    if (size > 1 << 16 || !framework::text::Utf8Text::isValid(reinterpret_cast<const char*>(data), size))
        return 0;
    const juce::String text = juce::String::fromUTF8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const juce::String key = text.upToFirstOccurrenceOf("\n", false, false);
    const juce::String value = text.fromFirstOccurrenceOf("\n", false, false);
    const FixedSizes sizes(size > 0 ? (data[0] % 16) * 4 : 0);

    const appdatabase::LegacyEntryList entries{{"version", "1"}, {key, value}};
    const appdatabase::LegacyEntryList normalised = appdatabase::LegacyEntries::normaliseLegacyEntries(entries, sizes);
    for (const auto& record : appdatabase::LegacyEntries::readLegacyUserSonocrafts(normalised))
        if (record.productId < 0 || record.productId > 255)
            std::abort();

    checkImageName(key);
    checkImageName(value);
    return 0;
}
