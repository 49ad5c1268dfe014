#include "appdatabase/storage/StoredPresetUpgrade.h"

#include "appdatabase/DBalSqlite3.h"
#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/effects/PresetDataLayout.h"
#include "framework/datamodel/SonocraftData.h"

#include <sqlite3.h>

#include <utility>
#include <vector>

namespace appdatabase {

namespace {

namespace ce = catalogue::effects;

// Two parameters of a section that traded places.
struct ParameterSwap {
    const char* effectTypeName;
    int section;
    int first;
    int second;
};

// The pedal's and the pedalboards' pitch shifter share their parameter list.
constexpr ParameterSwap kSwaps[] = {
    {"Parsec Pitch Shifter", 1, 4, 14},
    {"Lantern Parsec Pitch Shifter", 1, 4, 14},
};

// -1 when the mark cannot be read.
int readVersion(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    int version = -1;
    if (sqlite3_prepare_v2(db, "SELECT version FROM databaseInfo", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return version;
}

struct StoredPreset {
    juce::String id;
    juce::MemoryBlock data;
};

// The effect type a stored preset runs: its own effect name when its product
// has that effect type, else the product's only one.
std::string effectTypeOf(int productId, const juce::String& effectName) {
    if (effectName.isNotEmpty())
        return ce::productSupportsEffectType(productId, effectName.toStdString()) ? effectName.toStdString()
                                                                                  : std::string();
    const auto names = ce::getProductEffectTypeNames(productId);
    return names.size() == 1 ? names.front() : std::string();
}

// The user presets whose data changes; false when they cannot be read.
bool collectMoved(sqlite3* db, std::vector<StoredPreset>& moved) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT id, modelId, sonocraftEffectName, data FROM sonocraft WHERE isUser=1", -1,
                           &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return false;
    }
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto text = [statement](int column) {
            return juce::String::fromUTF8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        };
        const int productId = sqlite3_column_int(statement, 1);
        StoredPreset preset{text(0), juce::MemoryBlock(sqlite3_column_blob(statement, 3),
                                                       static_cast<size_t>(sqlite3_column_bytes(statement, 3)))};
        if (StoredPresetUpgrade::moveToCurrentOrder(preset.data, productId, effectTypeOf(productId, text(2))))
            moved.push_back(std::move(preset));
    }
    sqlite3_finalize(statement);
    return result == SQLITE_DONE;
}

bool storeMoved(sqlite3* db, const std::vector<StoredPreset>& moved) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "UPDATE sonocraft SET data=?1 WHERE id=?2 AND isUser=1", -1, &statement, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(statement);
        return false;
    }
    bool stored = true;
    for (const auto& preset : moved) {
        sqlite3_bind_blob(statement, 1, preset.data.getData(), static_cast<int>(preset.data.getSize()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, preset.id.toRawUTF8(), -1, SQLITE_TRANSIENT);
        stored = stored && sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    return stored;
}

}  // namespace

bool StoredPresetUpgrade::moveToCurrentOrder(juce::MemoryBlock& data, int productId,
                                             const std::string& effectTypeName) {
    const ParameterSwap* swap = nullptr;
    for (const auto& candidate : kSwaps)
        if (effectTypeName == candidate.effectTypeName)
            swap = &candidate;
    const auto* effectType = ce::findEffectType(effectTypeName);
    if (swap == nullptr || effectType == nullptr || static_cast<size_t>(swap->section) >= effectType->sections.size())
        return false;
    const int parameterWords = effectType->totalParameterCount();
    const int words = ce::getPresetDataWordCount(productId, effectTypeName);
    if (words < 0 || data.getSize() != static_cast<size_t>(4 * words))
        return false;

    auto values =
        framework::datamodel::decodeBigEndianInt32s(static_cast<const uint8_t*>(data.getData()), data.getSize());
    const auto word = [&values](int index) -> int32_t& { return values[static_cast<size_t>(index)]; };
    int sectionStart = ce::kPresetHeaderWordCount;
    for (int s = 0; s < swap->section; ++s)
        sectionStart += effectType->sections[static_cast<size_t>(s)].parameterCount;
    std::swap(word(sectionStart + swap->first), word(sectionStart + swap->second));

    // A modifier slot is its section, its parameter and its curve points.
    int block = ce::kPresetHeaderWordCount + parameterWords;
    for (int k = 0; k < ce::getModifierCountForEffect(productId, effectTypeName); ++k) {
        const auto* modifier = ce::getModifierByIndex(productId, k);
        const int size = ce::getModifierDataSize(modifier, effectTypeName);
        const int slots = modifier != nullptr ? modifier->getParameterCountForEffect(effectTypeName) : 0;
        for (int j = 0; size > 0 && slots > 0 && j < slots; ++j) {
            const int at = block + j * (size / slots);
            if (at + 1 >= words || word(at) != swap->section)
                continue;
            auto& parameter = word(at + 1);
            if (parameter == swap->first || parameter == swap->second)
                parameter = parameter == swap->first ? swap->second : swap->first;
        }
        block += juce::jmax(0, size);
    }
    const auto bytes = framework::datamodel::encodeBigEndianInt32s(values);
    data.replaceAll(bytes.data(), bytes.size());
    return true;
}

bool StoredPresetUpgrade::upgrade(const juce::File& databaseFile, const juce::String& key) {
    DBalSqlite3 database(databaseFile.getFullPathName(), key);
    sqlite3* db = database.getDatabase();
    if (!database.isOpened() || db == nullptr)
        return false;
    const int version = readVersion(db);
    if (version < 0)
        return false;
    if (version >= kCurrentVersion)
        return true;

    std::vector<StoredPreset> moved;
    if (!collectMoved(db, moved))
        return false;
    // The copy holds the presets as they were stored; without it nothing moves.
    if (!moved.empty() && !database.backupTo(juce::File(databaseFile.getFullPathName() + kCopySuffix)))
        return false;
    // The copy opens the file anew: the connection before it is gone.
    db = database.getDatabase();

    if (db == nullptr || database.beginTransaction() != SQLITE_OK)
        return false;
    const juce::String mark = "UPDATE databaseInfo SET version=" + juce::String(kCurrentVersion);
    if (!storeMoved(db, moved) || !database.exec(mark.toRawUTF8())) {
        database.rollbackTransaction();
        return false;
    }
    return database.commitTransaction() == SQLITE_OK;
}

}  // namespace appdatabase
