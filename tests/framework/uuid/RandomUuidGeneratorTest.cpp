/*
 * Checks that an id is 32 hex digits, each taken from one output of a Mersenne Twister engine. The
 * generator gets its seed from a callable, which lets the tests fix the seed and predict the id
 * with std::mt19937.
 */
#include "framework/uuid/RandomUuidGenerator.h"

#include <gtest/gtest.h>

#include <random>

namespace framework::uuid {
namespace {

// Each digit uses the low four bits of one output, so one id consumes 32 outputs.
std::string expectedIdForSeed(std::uint32_t seed) {
    std::mt19937 reference(seed);
    std::string id;
    for (int i = 0; i < 32; ++i)
        id.push_back("0123456789abcdef"[reference() & 0x0fu]);
    return id;
}

TEST(RandomUuidGeneratorTest, IdsAreThirtyTwoLowerCaseHexDigits) {
    RandomUuidGenerator generator;
    for (int i = 0; i < 100; ++i) {
        const std::string id = generator.generate();
        ASSERT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    }
}

TEST(RandomUuidGeneratorTest, IdIsTheLowNibbleOfEachEngineOutput) {
    RandomUuidGenerator generator([] { return 7u; });
    EXPECT_EQ(generator.generate(), expectedIdForSeed(7));
}

TEST(RandomUuidGeneratorTest, ConstructorReseedsSoTheDefaultSequenceNeverAppears) {
    int seedRequests = 0;
    RandomUuidGenerator generator([&seedRequests] {
        ++seedRequests;
        return 99u;
    });
    EXPECT_EQ(seedRequests, 1);
    const std::string id = generator.generate();
    EXPECT_NE(id, expectedIdForSeed(std::mt19937::default_seed));
    EXPECT_EQ(id, expectedIdForSeed(99));
}

TEST(RandomUuidGeneratorTest, ReseedTakesAFreshValueAndStartsANewBlock) {
    std::uint32_t nextSeed = 1;
    // The constructor takes seed 1 and reseed() takes 2. The outputs used by the first id must not
    // shift the second.
    RandomUuidGenerator generator([&nextSeed] { return nextSeed++; });
    generator.generate();
    generator.reseed();
    EXPECT_EQ(generator.generate(), expectedIdForSeed(2));
}

// Generators built back to back still need different seeds.
TEST(RandomUuidGeneratorTest, TwoGeneratorsBuiltInTurnDiffer) {
    RandomUuidGenerator first;
    RandomUuidGenerator second;
    EXPECT_NE(first.generate(), second.generate());
}

}  // namespace
}  // namespace framework::uuid
