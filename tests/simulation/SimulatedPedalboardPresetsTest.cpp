#include "simulation/SimulatedPedalboard.h"

#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/effects/PresetDataLayout.h"
#include "framework/datamodel/SonocraftData.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

namespace simulation {
namespace {

constexpr int kPedalboardProduct = 258;  // the product the simulated pedalboard stands in for
constexpr int kSustainerProduct = 62;    // one effect type, none of the pedal's

struct StoredPreset {
    int effectId = 0;
    std::vector<int32_t> words;

    bool operator==(const StoredPreset& other) const { return effectId == other.effectId && words == other.words; }
};

// Every preset the pedal's database holds, by id.
std::map<std::string, StoredPreset> presetsOf(const SimulatedPedalboard& pedal) {
    std::map<std::string, StoredPreset> presets;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(pedal.file.connection(), "SELECT pk_scId, fk_scFxId, scData FROM sonocraft;", -1, &statement,
                           nullptr) != SQLITE_OK)
        return presets;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        StoredPreset& preset = presets[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))];
        preset.effectId = sqlite3_column_int(statement, 1);
        preset.words =
            framework::datamodel::decodeBigEndianInt32s(static_cast<const uint8_t*>(sqlite3_column_blob(statement, 2)),
                                                        static_cast<size_t>(sqlite3_column_bytes(statement, 2)));
    }
    sqlite3_finalize(statement);
    return presets;
}

// The check the application makes before it keeps a preset read from a pedal.
bool acceptedBy(int productId, const StoredPreset& preset) {
    const std::string effectType = catalogue::effects::getEffectTypeNameById(productId, preset.effectId);
    return !effectType.empty() && catalogue::effects::validatePresetData(productId, effectType, preset.words);
}

TEST(SimulatedPedalboardPresets, EveryPresetPassesTheChecksOfTheProductItStandsFor) {
    SimulatedPedalboard pedal;
    ASSERT_TRUE(pedal.isReady());
    const auto seeded = presetsOf(pedal);
    ASSERT_TRUE(pedal.stockPresets(kPedalboardProduct));
    const auto stocked = presetsOf(pedal);
    ASSERT_EQ(stocked.size(), seeded.size()) << "no preset added or lost";
    ASSERT_GT(stocked.size(), 2u);
    for (const auto& [id, preset] : stocked) {
        if (id == "2")
            continue;  // the empty preset marks an empty slot; it is never kept as a preset
        EXPECT_TRUE(acceptedBy(kPedalboardProduct, preset))
            << "preset " << id << ": effect " << preset.effectId << ", " << preset.words.size() << " words";
    }
    // Slots keep their presets, and stocking twice changes nothing.
    EXPECT_EQ(pedal.file.queryText("SELECT fk_scId FROM scFxState WHERE fk_boardId = 1 AND slot = 0;"), "30");
    ASSERT_TRUE(pedal.stockPresets(kPedalboardProduct));
    EXPECT_TRUE(presetsOf(pedal) == stocked);
}

TEST(SimulatedPedalboardPresets, APresetWhoseEffectTypeTheProductLacksStaysAsItIs) {
    SimulatedPedalboard pedal;
    ASSERT_TRUE(pedal.isReady());
    const auto seeded = presetsOf(pedal);
    ASSERT_TRUE(pedal.stockPresets(kSustainerProduct));
    EXPECT_TRUE(presetsOf(pedal) == seeded);
}

}  // namespace
}  // namespace simulation
