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
    // The validator may be null; its verdict decides nothing.
    LegacyPresetImport(SonocraftStorage& storage, const LegacyPresetSizeIf& sizes, PresetValidatorIf* validator);

    // When the older file is there: normalises it, stores every entry it can
    // place as a user preset and deletes the file once every entry is in the
    // database (an entry that failed keeps the file for the next start). Then
    // brings the table indices up to date and answers that result.
    bool importLegacyUserSonocrafts();

    // Rewrites the file's entries in normalised form when that changes them; always true.
    bool normaliseLegacyFile(LegacyUserSonocraftsFile& file) const;

    // True when the preset is stored now or was already. Refused: a pedal
    // product the catalogue does not hold, a model with more or fewer than one
    // effect type or without a content effect id, data that does not decode.
    bool storeImportedPreset(const LegacyUserSonocraft& record);

private:
    void validate(const LegacyUserSonocraft& record, int cmsProductId, const juce::String& effectName);

    SonocraftStorage& storage;
    const LegacyPresetSizeIf& sizes;
    PresetValidatorIf* validator;
};

}  // namespace appdatabase
