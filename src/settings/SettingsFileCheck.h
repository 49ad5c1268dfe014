#pragma once

#include <juce_core/juce_core.h>

namespace settings {

// Whether a settings file reads whole in one of the forms the toolkit's
// properties file writes: compressed binary (whose packed stream must end
// where it says, its checksum right), binary, or XML. In the binary forms
// every entry the count announces must be there, each with a key, and
// nothing after them. The toolkit itself takes in what it can of a file cut
// short, which leaves half a set of settings and a key of garbage.
class SettingsFileCheck {
public:
    // The mark at the start of the compressed binary form.
    static constexpr int kCompressedMark = static_cast<int>(juce::ByteOrder::makeInt('C', 'P', 'R', 'P'));
    // Larger files are no settings file of ours.
    static constexpr juce::int64 kLargestFile = 4 * 1024 * 1024;
    static constexpr size_t kLargestContent = 16 * 1024 * 1024;

    static bool readsWhole(const juce::File& file);
    // The same for the file's bytes.
    static bool readsWhole(const juce::MemoryBlock& bytes);
};

}  // namespace settings
