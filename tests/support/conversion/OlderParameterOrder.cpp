/*
 * Exchanges two parameters of one preset section, kLatencyMode and kVoiceOneFine, in the section's
 * values and in the modifiers that refer to them. withTradedPlaces works on parsed values,
 * inOtherOrder wraps it in parsing and serialising one preset, and makeLibraryOfOlderOrder applies
 * that to the matching shipped presets of a database in one transaction. readValues returns the
 * same kind of parsed values without changing them.
 */
#include "conversion/OlderParameterOrder.h"

#include "appdatabase/DBalSqlite3.h"
#include "catalogue/effects/ModelRegistry.h"
#include "conversion/ParsedSonocraftData.h"

#include <sqlite3.h>

#include <utility>
#include <vector>

namespace conversiontest {

namespace ce = catalogue::effects;

// Works on its own copy, so the caller's values stay as they were. Applying it twice restores the
// original, as a swap undoes itself. The section must exist and hold both positions.
PresetValues withTradedPlaces(PresetValues values, int pedalProductId) {
    auto& section = values.sections.at(kTradedSection);
    std::swap(section.at(kLatencyMode), section.at(kVoiceOneFine));
    for (size_t k = 0; k < values.modifiers.size(); ++k) {
        // A modifier list is a row of records: section, parameter, then the curve points. With 3
        // points a record takes 5 entries, so sections stand at 0, 5 and 10 and parameters at 1, 6
        // and 11.
        const int slot = ce::getModifierCurvePointCount(pedalProductId, static_cast<int>(k)) + 2;
        auto& list = values.modifiers[k];
        // A modifier without curve points has a slot of 2 and is skipped. The check also keeps the
        // step positive, without which the loop might not advance. The bound at + 1 ignores a last
        // record that is cut off after its section.
        for (size_t at = 0; slot > 2 && at + 1 < list.size(); at += static_cast<size_t>(slot)) {
            if (list[at] != kTradedSection)
                continue;
            // The else matters: with two separate ifs, the second would turn the first one's
            // result straight back.
            if (list[at + 1] == kLatencyMode)
                list[at + 1] = kVoiceOneFine;
            else if (list[at + 1] == kVoiceOneFine)
                list[at + 1] = kLatencyMode;
        }
    }
    return values;
}

bool readValues(const appdatabase::BE_Sonocraft& preset, PresetValues& values) {
    const conversion::ParsedSonocraftData parsed(preset);
    // On false the caller's values are left untouched.
    if (!parsed.isParsed())
        return false;
    values.sections = parsed.sectionValues;
    values.modifiers = parsed.modifierValues;
    return true;
}

juce::MemoryBlock inOtherOrder(const appdatabase::BE_Sonocraft& preset) {
    conversion::ParsedSonocraftData parsed(preset);
    // The empty block tells the caller that the preset did not parse.
    if (!parsed.isParsed())
        return {};
    // The curve point counts are looked up with the preset's modelId.
    const auto traded = withTradedPlaces({parsed.sectionValues, parsed.modifierValues}, preset.modelId);
    parsed.sectionValues = traded.sections;
    parsed.modifierValues = traded.modifiers;
    const auto bytes = parsed.serialise();
    return juce::MemoryBlock(bytes.data(), bytes.size());
}

juce::StringArray makeLibraryOfOlderOrder(const juce::File& database, const juce::String& key) {
    appdatabase::DBalSqlite3 library(database.getFullPathName(), key);
    sqlite3* db = library.getDatabase();
    sqlite3_stmt* reader = nullptr;
    sqlite3_stmt* writer = nullptr;
    juce::StringArray changed;
    // This flag carries success through the whole function: after the first failure the loop stops
    // and the version update and commit are skipped.
    bool done = library.isOpened() && library.beginTransaction() == SQLITE_OK &&
                sqlite3_prepare_v2(db,
                                   "SELECT id, productId, modelId, sonocraftEffectName, data FROM sonocraft WHERE "
                                   "isUser=0 AND sonocraftEffectName LIKE '%Parsec Pitch Shifter'",
                                   -1, &reader, nullptr) == SQLITE_OK &&
                sqlite3_prepare_v2(db, "UPDATE sonocraft SET data=?1 WHERE id=?2", -1, &writer, nullptr) == SQLITE_OK;
    while (done && sqlite3_step(reader) == SQLITE_ROW) {
        appdatabase::BE_Sonocraft preset;
        preset.id = juce::String::fromUTF8(reinterpret_cast<const char*>(sqlite3_column_text(reader, 0)));
        preset.productId = sqlite3_column_int(reader, 1);
        preset.modelId = sqlite3_column_int(reader, 2);
        preset.sonocraftEffectName =
            juce::String::fromUTF8(reinterpret_cast<const char*>(sqlite3_column_text(reader, 3)));
        preset.data =
            juce::MemoryBlock(sqlite3_column_blob(reader, 4), static_cast<size_t>(sqlite3_column_bytes(reader, 4)));
        const auto older = inOtherOrder(preset);
        done = older.getSize() > 0;
        // A preset whose bytes come out the same, for example with equal values in both places and
        // no modifier on either, is neither written nor listed. After a failed conversion,
        // continue leads to the loop condition, which ends the loop.
        if (!done || older == preset.data)
            continue;
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the binding does not depend on the
        // lifetime of these buffers.
        sqlite3_bind_blob(writer, 1, older.getData(), static_cast<int>(older.getSize()), SQLITE_TRANSIENT);
        sqlite3_bind_text(writer, 2, preset.id.toRawUTF8(), -1, SQLITE_TRANSIENT);
        done = sqlite3_step(writer) == SQLITE_DONE;
        // Makes the statement ready for the next preset; the outcome of the step was stored
        // before.
        sqlite3_reset(writer);
        changed.add(preset.id);
    }
    sqlite3_finalize(reader);
    sqlite3_finalize(writer);
    done = done && library.exec("UPDATE databaseInfo SET version=1") && library.commitTransaction() == SQLITE_OK;
    // An empty list therefore means either a failure or that no preset had to change.
    return done ? changed : juce::StringArray();
}

}  // namespace conversiontest
