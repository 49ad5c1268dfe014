#pragma once

#include "appdatabase/storage/LegacyPresetSizeIf.h"
#include "appdatabase/storage/LegacyUserSonocraft.h"
#include "appdatabase/storage/LegacyUserSonocraftsFile.h"
#include "appdatabase/storage/PresetValidatorIf.h"
#include "appdatabase/storage/SonocraftStorage.h"

namespace appdatabase {

// Brings the user presets that the older application kept in its own
// properties file into the content database; runs at every start.
class LegacyPresetImport {
public:
    // The name the older file is kept under when some of it could not be
    // imported for good, so that it is neither lost nor tried at every start.
    static constexpr const char* kSetAsideSuffix = ".not-imported";
    // Entries named one by one in the report; the rest are counted.
    static constexpr int kMaxReportedEntries = 10;

    // The validator may be null; its verdict decides nothing.
    LegacyPresetImport(SonocraftStorage& storage, const LegacyPresetSizeIf& sizes, PresetValidatorIf* validator);

    // When the older file is there: normalises it and stores every entry it
    // can place as a user preset. Then the file is deleted when everything is
    // in the database; kept in place (normalised) when the database refused a
    // write, to be tried again; and set aside under kSetAsideSuffix, with a
    // report, when the file or some entries cannot be imported at all. Then
    // brings the table indices up to date (SonocraftStorage::bringIndicesUpToDate)
    // and answers true.
    // The library is taken for the import alone first, waiting as the
    // thread's LibraryWriteWait allows; while another program holds it, and
    // `mayDefer`, nothing is read or written and wasHeldOff() tells, for the
    // caller to try again.
    bool importLegacyUserSonocrafts(bool mayDefer = false);
    bool wasHeldOff() const { return heldOff; }

    // What the last import could not do, in words for the user; empty when
    // nothing was left out.
    const juce::StringArray& getReport() const { return report; }

    // Rewrites the file's entries in normalised form when that changes them; always true.
    bool normaliseLegacyFile(LegacyUserSonocraftsFile& file) const;

private:
    enum class Outcome { stored, refused, failed };

    // The outcome, and for a refusal why.
    Outcome store(const LegacyUserSonocraft& record, juce::String& reason);
    void validate(const LegacyUserSonocraft& record, int cmsProductId, const juce::String& effectName);
    // `began`: the result of the import's transaction's begin.
    void importFile(const juce::File& legacyFile, int began);
    void setAside(const juce::File& legacyFile, const juce::String& why);

    SonocraftStorage& storage;
    const LegacyPresetSizeIf& sizes;
    PresetValidatorIf* validator;
    juce::StringArray report;
    bool heldOff = false;
};

}  // namespace appdatabase
