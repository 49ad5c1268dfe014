/*
 * Selects stored presets by origin product, effect and artist, converts them to the requested
 * destination and writes the accepted ones into one JSON file. A conversion goes through the
 * converter and then a validator, and ends either as a record of the file or as a left-out entry
 * of the summary. The file is written last, and under a spare name when an export already exists,
 * so the old export gives way only to a fully written one. A second path converts the whole store
 * and returns just the summary.
 */
#include "conversion/SonocraftJsonExport.h"

#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/products/SonocraftJson.h"
#include "conversion/PresetConverter.h"
#include "conversion/PresetConverterTable.h"

#include <cstdio>

namespace conversion {

namespace ce = catalogue::effects;

namespace {

// rename(2) replaces the target atomically: either file survives a crash.
bool renameOver(const juce::File& from, const juce::File& to) {
    return std::rename(from.getFullPathName().toRawUTF8(), to.getFullPathName().toRawUTF8()) == 0;
}

}  // namespace

SonocraftJsonExport::SonocraftJsonExport(Services services_) : services(std::move(services_)) {}

SonocraftJsonExport::SonocraftJsonExport(appdatabase::SonocraftStorage& storage, SonocraftValidator::Services validator)
    : services{[&storage](appdatabase::SonocraftList& list) { return storage.getAllSonocrafts(list); },
               storage.getContentDataFolder(), validator, nullptr} {}

juce::File SonocraftJsonExport::getExportFile(const juce::File& contentFolder) {
    return contentFolder.getChildFile("Zazired Arive").getChildFile("Palisade json").getChildFile(kFileName);
}

// A comma follows a record only when another one comes after it: two records give one comma, and
// no records leave an empty array. The second array is written empty in either case.
juce::String SonocraftJsonExport::formatExport(const juce::StringArray& records) {
    juce::String text = "{ \n    \"customSonocrafts\":\n    [\n";
    for (int i = 0; i < records.size(); ++i)
        text << "        " << records[i] << (i + 1 < records.size() ? ",\n" : "");
    text << "\n    ],\n\n    \"appSonocrafts\":\n    [\n\n    ]\n}";
    return text;
}

SonocraftJsonExport::ExportResult SonocraftJsonExport::exportConvertedSonocraftsJson(
    int originProductId, const juce::String& originEffect, int destinationProductId,
    const juce::String& destinationEffect, const juce::String& artistKey) {
    ExportResult result;
    result.file = getExportFile(services.contentFolder);
    appdatabase::SonocraftList all;
    // A failed read would write an export that silently lacks presets.
    if (!services.readAllSonocrafts || !services.readAllSonocrafts(all))
        return result;
    result.presetsRead = true;

    juce::StringArray records;
    const int destinationContentProductId = ce::getCmsProductId(destinationProductId);
    for (const auto& sonocraft : all) {
        // Presets of another origin are passed over without a row, so the summary speaks only of
        // presets that were candidates.
        if (sonocraft->sonocraftEffectName != originEffect || sonocraft->modelId != originProductId)
            continue;
        for (const auto& target :
             getConverterDestinationEffectTypes(sonocraft->modelId, sonocraft->sonocraftEffectName)) {
            if (juce::String(target.fullName) != destinationEffect ||
                !ce::productSupportsEffectType(destinationProductId, target.fullName))
                continue;
            // A preset without an artist is skipped even when the key is empty and would otherwise
            // accept every artist.
            if (sonocraft->artist == nullptr || (artistKey.isNotEmpty() && sonocraft->artist->creatorId != artistKey))
                continue;

            const auto converted =
                PresetConverter::convert(destinationProductId, destinationContentProductId, target.fullName, sonocraft);
            if (converted.sonocraft == nullptr) {
                // No converter of the table leads there from this product: a row of its own.
                PresetConverterDefinition asked;
                asked.originEffectName = originEffect;
                asked.destinationEffectName = destinationEffect;
                result.summary.addLeftOut(result.summary.rowFor(0, asked), sonocraft->name,
                                          "no converter leads to product " + juce::String(destinationProductId));
                continue;
            }
            // Converter numbers count from 1 and the table from 0, so converter 1 is described by
            // entry 0. Number 0 is thereby free for the row of requests that no converter serves.
            auto& row = result.summary.rowFor(
                converted.converterNumber, presetConverterTable()[static_cast<size_t>(converted.converterNumber - 1)]);
            // A new validator for each conversion holds one row and one text block, so
            // describeFailure is handed nothing left from an earlier preset.
            SonocraftValidator validator(services.validator);
            if (!validator.validateAndReport(*converted.sonocraft, true)) {
                result.summary.addLeftOut(row, sonocraft->name, PresetConverter::describeFailure(validator));
                continue;
            }
            result.summary.addConverted(row, converted.changes);
            records.add(catalogue::products::writeSonocraftJson(*converted.sonocraft));
        }
    }

    // If the folder cannot be made, the && stops here and no file is attempted.
    result.written = result.file.getParentDirectory().createDirectory().wasOk() &&
                     writeReplacing(result.file, formatExport(records));
    return result;
}

// Looks for a name that is not taken: with "a.json" present it tries "a(2).json", then
// "a(3).json". The text goes there first and is then moved over the target; if the target did not
// exist, it is written directly.
bool SonocraftJsonExport::writeReplacing(const juce::File& target, const juce::String& text) const {
    juce::File file = target;
    for (int n = 2; file.exists(); ++n)
        file = target.getSiblingFile(target.getFileNameWithoutExtension() + "(" + juce::String(n) + ")" +
                                     target.getFileExtension());

    bool written = false;
    {
        // The block closes the stream before the file is renamed or deleted below.
        juce::FileOutputStream out(file);
        written = out.openedOk() && out.writeText(text, false, false, nullptr);
        // Buffered text may reach the disk only at the flush, so the status is read after it.
        out.flush();
        written = written && out.getStatus().wasOk();
    }
    if (written && file == target)
        return true;
    if (written && (services.replaceFile ? services.replaceFile(file, target) : renameOver(file, target)))
        return true;
    // This name was unused before the call, so deleting it removes only the failed attempt and not
    // the earlier export.
    file.deleteFile();
    return false;
}

std::optional<ConversionSummary> SonocraftJsonExport::convertAllStoredSonocrafts(
    const std::function<bool()>& shouldStop) {
    appdatabase::SonocraftList all;
    // An empty optional tells a failed read apart from a summary in which nothing was converted.
    if (!services.readAllSonocrafts || !services.readAllSonocrafts(all))
        return std::nullopt;
    return PresetConverter::convertAllSonocrafts(all, services.validator, shouldStop);
}

}  // namespace conversion
