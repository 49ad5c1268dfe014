/*
 * Produces the MT19937 sequence from a block of 624 words. Seeding fills the block and marks it
 * used up, so the next draw twists the whole block first; each draw then tempers one word until
 * the block runs out.
 */
#include "framework/uuid/MersenneTwister.h"

namespace framework::uuid {

namespace {
constexpr std::size_t kShift = 397;
constexpr std::uint32_t kMatrixA = 0x9908b0dfu;
constexpr std::uint32_t kUpperMask = 0x80000000u;
constexpr std::uint32_t kLowerMask = 0x7fffffffu;
constexpr std::uint32_t kInitMultiplier = 1812433253u;
}  // namespace

MersenneTwister::MersenneTwister(std::uint32_t seedValue) {
    seed(seedValue);
}

void MersenneTwister::seed(std::uint32_t seedValue) {
    state[0] = seedValue;
    for (std::size_t i = 1; i < kStateSize; ++i)
        state[i] = kInitMultiplier * (state[i - 1] ^ (state[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    index = kStateSize;
}

void MersenneTwister::twist() {
    // Works in place and must run in ascending order: from i = 227 on, the word kShift ahead wraps
    // round to one already renewed in this pass.
    for (std::size_t i = 0; i < kStateSize; ++i) {
        const std::uint32_t y = (state[i] & kUpperMask) | (state[(i + 1) % kStateSize] & kLowerMask);
        std::uint32_t value = state[(i + kShift) % kStateSize] ^ (y >> 1);
        if ((y & 1u) != 0)
            value ^= kMatrixA;
        state[i] = value;
    }
    index = 0;
}

std::uint32_t MersenneTwister::next() {
    if (index >= kStateSize)
        twist();

    // Tempering changes only the returned copy; the stored word feeds the next twist unaltered.
    std::uint32_t y = state[index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

}  // namespace framework::uuid
