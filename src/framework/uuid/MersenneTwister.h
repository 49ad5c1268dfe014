#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace framework::uuid {

// The 32-bit MT19937 engine, written out so that a given seed yields the same
// sequence with every compiler and standard library.
class MersenneTwister {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    explicit MersenneTwister(std::uint32_t seedValue = kDefaultSeed);

    // Standard single-value seeding; the next output starts a fresh block.
    void seed(std::uint32_t seedValue);
    std::uint32_t next();

private:
    static constexpr std::size_t kStateSize = 624;

    void twist();

    std::array<std::uint32_t, kStateSize> state{};
    std::size_t index = kStateSize;
};

}  // namespace framework::uuid
