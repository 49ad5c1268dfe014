#include "appdatabase/storage/StoredPresetUpgrade.h"

#include "appdatabase/DBalSqlite3.h"
#include "appdatabase/storage/DatabaseInstaller.h"
#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/effects/ParameterChecks.h"
#include "catalogue/effects/PresetDataLayout.h"
#include "framework/datamodel/SonocraftData.h"

#include <sqlite3.h>

#include <optional>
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

const ParameterSwap* swapOf(const std::string& effectTypeName) {
    for (const auto& candidate : kSwaps)
        if (effectTypeName == candidate.effectTypeName)
            return &candidate;
    return nullptr;
}

// Where the swapped section and the modifier slots lie in a preset's words.
struct Layout {
    const ParameterSwap* swap = nullptr;
    const ce::EffectSectionDefinition* section = nullptr;
    std::string effectTypeName;
    int sectionStart = 0;
    // First word of each modifier slot (its target section, its parameter,
    // its curve points) and the slot's length.
    std::vector<std::pair<int, int>> slots;
};

// Nothing for an effect type that kept its order or data of another length.
std::optional<Layout> layoutOf(size_t bytes, int productId, const std::string& effectTypeName) {
    const auto* swap = swapOf(effectTypeName);
    const auto* effectType = ce::findEffectType(effectTypeName);
    const int words = ce::getPresetDataWordCount(productId, effectTypeName);
    if (swap == nullptr || effectType == nullptr || static_cast<size_t>(swap->section) >= effectType->sections.size() ||
        words < 0 || bytes != static_cast<size_t>(4 * words))
        return std::nullopt;

    Layout layout;
    layout.swap = swap;
    layout.section = &effectType->sections[static_cast<size_t>(swap->section)];
    layout.effectTypeName = effectTypeName;
    layout.sectionStart = ce::kPresetHeaderWordCount;
    for (int s = 0; s < swap->section; ++s)
        layout.sectionStart += effectType->sections[static_cast<size_t>(s)].parameterCount;
    int block = ce::kPresetHeaderWordCount + effectType->totalParameterCount();
    for (const auto& group : ce::getModifierGroupsForEffect(productId, effectTypeName))
        for (const auto& modifier : group.modifiers) {
            const int size = ce::getModifierDataSize(&modifier, effectTypeName);
            const int count = ce::getModifierParameterCountForEffect(productId, modifier.name, effectTypeName);
            for (int j = 0; size > 0 && count > 0 && j < count; ++j)
                layout.slots.emplace_back(block + j * (size / count), size / count);
            block += juce::jmax(0, size);
        }
    if (block != words || layout.sectionStart + layout.section->parameterCount > words)
        return std::nullopt;
    return layout;
}

std::vector<int32_t> wordsOf(const juce::MemoryBlock& data) {
    return framework::datamodel::decodeBigEndianInt32s(static_cast<const uint8_t*>(data.getData()), data.getSize());
}

// The two parameters trade places, with the modifier slots aimed at either.
void tradePlaces(std::vector<int32_t>& words, const Layout& layout) {
    const auto& swap = *layout.swap;
    std::swap(words[static_cast<size_t>(layout.sectionStart + swap.first)],
              words[static_cast<size_t>(layout.sectionStart + swap.second)]);
    for (const auto& [at, length] : layout.slots) {
        if (length < 2 || words[static_cast<size_t>(at)] != swap.section)
            continue;
        auto& parameter = words[static_cast<size_t>(at + 1)];
        if (parameter == swap.first || parameter == swap.second)
            parameter = parameter == swap.first ? swap.second : swap.first;
    }
}

// The section's values and the curve points of the slots aimed at it, each
// within its parameter's range in this build's order.
bool fitsCurrentOrder(const std::vector<int32_t>& words, const Layout& layout) {
    const auto& name = layout.section->name;
    for (int j = 0; j < layout.section->parameterCount; ++j)
        if (!ce::isParameterValueInRange(layout.effectTypeName, name, j,
                                         words[static_cast<size_t>(layout.sectionStart + j)]))
            return false;
    for (const auto& [at, length] : layout.slots) {
        const int parameter = length >= 2 ? words[static_cast<size_t>(at + 1)] : -1;
        if (words[static_cast<size_t>(at)] != layout.swap->section || parameter < 0)
            continue;
        for (int point = at + 2; point < at + length; ++point)
            if (!ce::isParameterValueInRange(layout.effectTypeName, name, parameter, words[static_cast<size_t>(point)]))
                return false;
    }
    return true;
}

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
    bool isUser = false;
    int productId = 0;
    std::string effectTypeName;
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

juce::MemoryBlock blobOf(sqlite3_stmt* statement, int column) {
    return juce::MemoryBlock(sqlite3_column_blob(statement, column),
                             static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// The presets of the effect types whose order changed; false when they
// cannot be read.
bool readPresetsOfChangedOrder(sqlite3* db, std::vector<StoredPreset>& presets) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT id, isUser, modelId, sonocraftEffectName, data FROM sonocraft", -1, &statement,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return false;
    }
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto text = [statement](int column) {
            return juce::String::fromUTF8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        };
        StoredPreset preset{text(0), sqlite3_column_int(statement, 1) != 0, sqlite3_column_int(statement, 2), {}, {}};
        preset.effectTypeName = effectTypeOf(preset.productId, text(3));
        if (swapOf(preset.effectTypeName) == nullptr)
            continue;
        preset.data = blobOf(statement, 4);
        presets.push_back(std::move(preset));
    }
    sqlite3_finalize(statement);
    return result == SQLITE_DONE;
}

// The shipped presets' data as the executable carries it, by id, read from a
// temporary install of the carried library; false when it cannot be read.
bool readCarriedData(const ResourceProviderIf& carried, const juce::String& key, std::vector<StoredPreset>& presets) {
    const juce::TemporaryFile install(".sqlite3");
    if (!DatabaseInstaller::installDatabaseFile(install.getFile(), carried, key))
        return false;
    DBalSqlite3 content(install.getFile().getFullPathName(), key);
    sqlite3_stmt* statement = nullptr;
    if (!content.isOpened() ||
        sqlite3_prepare_v2(content.getDatabase(), "SELECT data FROM sonocraft WHERE id=?1 AND isUser=0", -1, &statement,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return false;
    }
    bool read = true;
    for (auto& preset : presets) {
        sqlite3_bind_text(statement, 1, preset.id.toRawUTF8(), -1, SQLITE_TRANSIENT);
        const int result = sqlite3_step(statement);
        // A preset the carried content no longer has keeps its data.
        if (result == SQLITE_ROW)
            preset.data = blobOf(statement, 0);
        read = read && (result == SQLITE_ROW || result == SQLITE_DONE);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    return read;
}

bool storeChanges(sqlite3* db, const std::vector<StoredPreset>& changes) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "UPDATE sonocraft SET data=?1 WHERE id=?2 AND isUser=?3", -1, &statement, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(statement);
        return false;
    }
    bool stored = true;
    for (const auto& preset : changes) {
        sqlite3_bind_blob(statement, 1, preset.data.getData(), static_cast<int>(preset.data.getSize()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, preset.id.toRawUTF8(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(statement, 3, preset.isUser ? 1 : 0);
        stored = stored && sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    return stored;
}

// What the upgrade makes of a user preset's data; true when it moved it.
bool upgradeUserPreset(juce::MemoryBlock& data, int productId, const std::string& effectTypeName, int storedVersion) {
    const auto fit = StoredPresetUpgrade::fitOf(data, productId, effectTypeName);
    return StoredPresetUpgrade::decide(fit, storedVersion) == StoredPresetUpgrade::Decision::move &&
           StoredPresetUpgrade::moveToCurrentOrder(data, productId, effectTypeName);
}

juce::String wasOrWere(int count) {
    return count == 1 ? " was" : " were";
}

}  // namespace

StoredPresetUpgrade::Fit StoredPresetUpgrade::fitOf(const juce::MemoryBlock& data, int productId,
                                                    const std::string& effectTypeName) {
    const auto layout = layoutOf(data.getSize(), productId, effectTypeName);
    if (!layout)
        return {};
    auto words = wordsOf(data);
    Fit fit;
    fit.current = fitsCurrentOrder(words, *layout);
    tradePlaces(words, *layout);
    fit.older = fitsCurrentOrder(words, *layout);
    return fit;
}

StoredPresetUpgrade::Decision StoredPresetUpgrade::decide(Fit fit, int storedVersion) {
    // A library of the current mark was upgraded, or made by a build that
    // stores this order: none of its presets is read.
    if (storedVersion >= kCurrentVersion)
        return Decision::keep;
    if (!fit.current && !fit.older)
        return Decision::leaveUnfitting;
    return fit.older ? Decision::move : Decision::keep;
}

bool StoredPresetUpgrade::moveToCurrentOrder(juce::MemoryBlock& data, int productId,
                                             const std::string& effectTypeName) {
    const auto layout = layoutOf(data.getSize(), productId, effectTypeName);
    if (!layout)
        return false;
    auto words = wordsOf(data);
    tradePlaces(words, *layout);
    const auto bytes = framework::datamodel::encodeBigEndianInt32s(words);
    data.replaceAll(bytes.data(), bytes.size());
    return true;
}

bool StoredPresetUpgrade::toCurrentOrder(juce::MemoryBlock& data, int productId, const juce::String& effectName,
                                         int storedVersion) {
    return upgradeUserPreset(data, productId, effectTypeOf(productId, effectName), storedVersion);
}

bool StoredPresetUpgrade::toOrderOfMark(juce::MemoryBlock& data, int productId, const juce::String& effectName,
                                        int storedVersion) {
    if (storedVersion >= kCurrentVersion)
        return false;
    // The trade is its own inverse: data that fits this order, traded, fits
    // the older one, which the upgrade moves back.
    const auto effectTypeName = effectTypeOf(productId, effectName);
    return fitOf(data, productId, effectTypeName).current && moveToCurrentOrder(data, productId, effectTypeName);
}

juce::String StoredPresetUpgrade::Outcome::describe() const {
    if (!changedPresets())
        return {};
    juce::StringArray done;
    if (moved > 0)
        done.add(juce::String(moved) + " of your own presets" + wasOrWere(moved) +
                 " brought into this version's order of parameters");
    if (rewritten > 0)
        done.add(juce::String(rewritten) +
                 (rewritten == 1 ? " factory or artist preset" : " factory or artist presets") + wasOrWere(rewritten) +
                 " restored from the library SonoCraft comes with");
    return "SonoCraft updated your library for this version: " + done.joinIntoString(", and ") +
           ". Your library as it was before is kept as " + copy.getFullPathName().quoted() + ".";
}

StoredPresetUpgrade::Outcome StoredPresetUpgrade::upgrade(const juce::File& databaseFile, const juce::String& key,
                                                          const ResourceProviderIf* carried) {
    Outcome outcome;
    DBalSqlite3 database(databaseFile.getFullPathName(), key);
    sqlite3* db = database.getDatabase();
    if (!database.isOpened() || db == nullptr)
        return {};
    const int version = readVersion(db);
    if (version < 0)
        return {};
    if (version >= kCurrentVersion) {
        outcome.upToDate = true;
        return outcome;
    }

    // Until the changes are written, the library is read in this order, as
    // they would leave it, while it keeps the order of its mark: what a save
    // writes then is stored in that order too, and the next start moves it once.
    auto unwritten = std::make_shared<PresetsInCurrentOrder>(
        [version](juce::MemoryBlock& data, int productId, const juce::String& effectName) {
            return toCurrentOrder(data, productId, effectName, version);
        });
    const auto unchanged = [&] {
        Outcome kept;
        kept.unwritten = unwritten;
        kept.storedVersion = version;
        return kept;
    };

    std::vector<StoredPreset> presets;
    if (!readPresetsOfChangedOrder(db, presets))
        return unchanged();
    std::vector<StoredPreset> changes;
    std::vector<StoredPreset> shipped;
    for (auto& preset : presets) {
        if (!preset.isUser) {
            shipped.push_back(preset);
            continue;
        }
        // A preset whose values fit neither order is the user's as it is.
        if (upgradeUserPreset(preset.data, preset.productId, preset.effectTypeName, version))
            changes.push_back(std::move(preset));
    }
    outcome.moved = static_cast<int>(changes.size());
    if (carried != nullptr && !shipped.empty()) {
        auto fromContent = shipped;
        if (!readCarriedData(*carried, key, fromContent))
            return unchanged();
        for (size_t i = 0; i < shipped.size(); ++i)
            if (fromContent[i].data != shipped[i].data) {
                unwritten->addShipped(shipped[i].id, shipped[i].data, fromContent[i].data);
                changes.push_back(std::move(fromContent[i]));
                ++outcome.rewritten;
            }
    }

    // The copy holds the presets as they were stored; without it nothing changes.
    const juce::File copy(databaseFile.getFullPathName() + kCopySuffix);
    if (!changes.empty() && !database.backupTo(copy))
        return unchanged();
    // The copy opens the file anew: the connection before it is gone.
    db = database.getDatabase();
    const auto giveUp = [&] {
        if (!changes.empty())
            copy.deleteFile();
        return unchanged();
    };
    if (db == nullptr || database.beginTransaction() != SQLITE_OK)
        return giveUp();
    const juce::String mark = "UPDATE databaseInfo SET version=" + juce::String(kCurrentVersion);
    if (!storeChanges(db, changes) || !database.exec(mark.toRawUTF8())) {
        database.rollbackTransaction();
        return giveUp();
    }
    if (database.commitTransaction() != SQLITE_OK)
        return giveUp();
    outcome.upToDate = true;
    if (!changes.empty())
        outcome.copy = copy;
    return outcome;
}

}  // namespace appdatabase
