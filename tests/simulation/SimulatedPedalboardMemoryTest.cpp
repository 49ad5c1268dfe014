#include "simulation/SimulatedPedalboard.h"

#include "framework/commandProtocol/handler/ResultCode.h"
#include "framework/commands/RequestFactories.h"
#include "support/pedal/FullPedalMemory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace simulation {
namespace {

using framework::commandProtocol::ResultCode;

constexpr int kFilledProduct = 258;      // the product the filled pedal stands in for
constexpr uint32_t kCopperVibe = 33003;  // an effect type the pedal holds once stocked

// A pedal's memory is finite: filled to its end with presets, the pedal
// refuses the write of a new preset and keeps what it holds; its database
// file stays within the memory.
TEST(SimulatedPedalboardMemory, AFullPedalRefusesANewPresetAndKeepsWhatItHolds) {
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "with room");
        SimulatedPedalboard pedal;
        ASSERT_TRUE(pedal.isReady());
        ASSERT_TRUE(pedal.stockPresets(kFilledProduct));
        if (full) {
            ASSERT_TRUE(support::pedal::fillPedalMemory(pedal.file));
        }
        const auto presetsBefore = pedal.file.queryInt("SELECT COUNT(*) FROM sonocraft;");

        const framework::datamodel::Sonocraft preset("new-here", "New here", std::vector<int32_t>(256, 7), "local",
                                                     kCopperVibe);
        const auto answer = pedal.handler.answer(*framework::commands::makeSonocraftUpdateRequest(preset, true));
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->resultCode, full ? ResultCode::kFailure : ResultCode::kSuccess);
        EXPECT_EQ(pedal.file.queryInt("SELECT COUNT(*) FROM sonocraft;"), presetsBefore + (full ? 0 : 1));
        EXPECT_LE(static_cast<std::int64_t>(std::filesystem::file_size(pedal.file.path())),
                  BoardDatabaseFile::kMemoryBytes);
    }
}

}  // namespace
}  // namespace simulation
