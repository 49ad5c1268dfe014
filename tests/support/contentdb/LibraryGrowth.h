#pragma once

#include <juce_core/juce_core.h>

namespace contentdb {

// A library as a user has it after years of content: the shipped library's
// presets copied under new ids and names until it holds `presets`, spread
// over `artists` new artists and over the shipped products and effects in
// the shipped proportions; one in kUserPresetEvery a preset of the local
// user, one in kFavoriteEvery a favourite. The benchmarks grow an installed
// library this way and start the application, or import content, over it.
struct LibraryGrowth {
    static constexpr int kUserPresetEvery = 50;
    static constexpr int kFavoriteEvery = 997;
    static constexpr const char* kArtistIdPrefix = "grown-artist-";

    int presets = 100000;
    int artists = 1500;

    // Grows the keyed library file in place (the presets it holds count
    // towards `presets`); its indices and counts are rebuilt once at the end,
    // as a long-used file would have them. False, with the reason on stderr,
    // when the file cannot be grown.
    bool grow(const juce::File& databaseFile, const juce::String& key) const;

    // The presets a keyed library file holds, read without changing it; -1
    // when there is no such file or it does not open with the key.
    static long long heldPresets(const juce::File& databaseFile, const juce::String& key);
};

}  // namespace contentdb
