#pragma once

#include "appdatabase/BE_Sonocraft.h"

#include <vector>

namespace cloud {

// One group of the import summary: the new presets of one product and effect type.
struct SonocraftSummaryEntry {
    juce::String productName;
    int modelId = 0;
    juce::String effectName;
    juce::String effectTypeText;
    int count = 0;
};

// The groups of an import summary, in the order their first preset came.
class SonocraftSummaryList {
public:
    void add(const appdatabase::BE_Sonocraft& sonocraft);
    void clear() { entries.clear(); }
    const std::vector<SonocraftSummaryEntry>& getEntries() const { return entries; }

private:
    std::vector<SonocraftSummaryEntry> entries;
};

// "Added <n> new SonoCraft(s) for <product>[, <effect type>]" per group, one
// line each, then "Updated <n> existing SonoCrafts".
juce::String buildSonocraftImportSummary(const juce::ReferenceCountedArray<appdatabase::BE_Sonocraft>& newSonocrafts,
                                         int updatedExisting);

}  // namespace cloud
