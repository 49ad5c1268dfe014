/*
 * Checks the hand-written generator against the outputs of the standard mt19937, and that seeding
 * restarts it.
 */
#include "framework/uuid/MersenneTwister.h"

#include <gtest/gtest.h>

#include <random>

namespace framework::uuid {
namespace {

TEST(MersenneTwisterTest, DefaultSeedGivesTheStandardTenThousandthOutput) {
    // The C++ standard fixes this value for a default-seeded mt19937.
    MersenneTwister engine;
    std::uint32_t value = 0;
    for (int i = 0; i < 10000; ++i)
        value = engine.next();
    EXPECT_EQ(value, 4123659995u);
}

// The state holds 624 words, so 2000 outputs pass three refills, at 624, 1248 and 1872.
TEST(MersenneTwisterTest, MatchesTheStandardEngineForSeveralSeedsAcrossBlocks) {
    for (std::uint32_t seed : {0u, 1u, 5489u, 0x12345678u, 0xffffffffu}) {
        MersenneTwister engine(seed);
        std::mt19937 reference(seed);
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(engine.next(), reference()) << "seed " << seed << " output " << i;
    }
}

TEST(MersenneTwisterTest, ReseedingRestartsTheSequence) {
    MersenneTwister engine(42);
    const std::uint32_t first = engine.next();
    engine.next();
    // Seeding must also drop the position reached within the current block.
    engine.seed(42);
    EXPECT_EQ(engine.next(), first);
}

}  // namespace
}  // namespace framework::uuid
