// Feeds raw bytes, as they lie in the older application's preset file, to
// the bounded reader, then through normalisation and record reading. The
// bytes go through a file, as the import reads them.
#include "appdatabase/storage/LegacyEntries.h"
#include "appdatabase/storage/LegacyUserSonocraftsFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class FixedSizes : public appdatabase::LegacyPresetSizeIf {
public:
    // Sizes are multiples of four: product 13 gives 20, product 8 gives 0, and a negative id such
    // as -3 gives -12.
    int getRawPresetDataSize(int productId) const override { return (productId % 8) * 4; }
};

// The static local fixes one name per process, so each input overwrites the same file. Time and a
// random number keep parallel processes apart.
const juce::File& scratchFile() {
    static const juce::File file =
        juce::File::getSpecialLocation(juce::File::tempDirectory)
            .getChildFile("legacy-file-fuzzer-" + juce::String(juce::Time::currentTimeMillis()) + "-" +
                          juce::String(juce::Random::getSystemRandom().nextInt()));
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const juce::File& file = scratchFile();
    // A failed write says nothing about the reader, so the input is skipped.
    if (!file.replaceWithData(data, size))
        return 0;

    const appdatabase::LegacyUserSonocraftsFile legacy(file);
    if (!legacy.isReadable()) {
        // A refusal must come with an error text.
        if (legacy.getError().isEmpty())
            std::abort();
        return 0;
    }
    const auto& entries = legacy.getAllValues();
    // A count of kMaxEntries + 1 still passes; the abort begins one above that.
    if (entries.size() > static_cast<size_t>(appdatabase::LegacyUserSonocraftsFile::kMaxEntries) + 1)
        std::abort();

    const FixedSizes sizes;
    const auto normalised = appdatabase::LegacyEntries::normaliseLegacyEntries(entries, sizes);
    // Normalising may rewrite entries but must neither drop nor add one.
    if (normalised.size() != entries.size())
        std::abort();
    // The verdict is discarded; the call runs only to exercise the check on each entry.
    for (const auto& entry : normalised)
        (void)appdatabase::LegacyEntries::findEntryProblem(entry);
    // Every record read must have a product id that fits in one byte.
    for (const auto& record : appdatabase::LegacyEntries::readLegacyUserSonocrafts(normalised))
        if (record.productId < 0 || record.productId > 255)
            std::abort();
    return 0;
}
