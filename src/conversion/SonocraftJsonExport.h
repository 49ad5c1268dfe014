#pragma once

#include "appdatabase/SonocraftGroups.h"
#include "appdatabase/storage/SonocraftStorage.h"
#include "conversion/ConversionSummary.h"
#include "conversion/SonocraftValidator.h"

#include <functional>
#include <optional>

namespace conversion {

// The developer export: converts the stored presets of one origin product and
// effect type into another, keeps the conversions that the validator accepts
// and writes them as JSON into "palisadeV5Sonocrafts.json" under the content
// folder's "Zazired Arive/Palisade json". Runs on the caller's thread.
class SonocraftJsonExport {
public:
    // What an export did: the conversions (kept: the converted ones), and
    // whether the presets could be read and the file written.
    struct ExportResult {
        ConversionSummary summary;
        bool presetsRead = false;
        bool written = false;
        juce::File file;  // the export file

        bool succeeded() const { return presetsRead && written && summary.allSucceeded(); }
    };

    struct Services {
        // Every stored preset (the storage's getAllSonocrafts); false when the read failed.
        std::function<bool(appdatabase::SonocraftList&)> readAllSonocrafts;
        juce::File contentFolder;
        SonocraftValidator::Services validator;
        // Moves the new file over the target in one step; null: the file system's rename.
        std::function<bool(const juce::File& from, const juce::File& to)> replaceFile;
    };

    static constexpr const char* kFileName = "palisadeV5Sonocrafts.json";

    explicit SonocraftJsonExport(Services services);
    // Reads the presets from the storage, which must outlive the export.
    SonocraftJsonExport(appdatabase::SonocraftStorage& storage, SonocraftValidator::Services validator = {});

    // The export file under the content folder.
    static juce::File getExportFile(const juce::File& contentFolder);

    // The file text of the records (one JSON object each).
    static juce::String formatExport(const juce::StringArray& records);

    // The artist key is a creator id, or empty for every artist. A failure to
    // write leaves the old file as it was.
    ExportResult exportConvertedSonocraftsJson(int originProductId, const juce::String& originEffect,
                                               int destinationProductId, const juce::String& destinationEffect,
                                               const juce::String& artistKey);

    // Converts every stored preset that some converter takes (the preset
    // converter's convert-all); none when the presets could not be read.
    // shouldStop as there.
    std::optional<ConversionSummary> convertAllStoredSonocrafts(const std::function<bool()>& shouldStop = {});

private:
    bool writeReplacing(const juce::File& target, const juce::String& text) const;

    Services services;
};

}  // namespace conversion
