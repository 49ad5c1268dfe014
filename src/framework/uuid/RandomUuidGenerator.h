#pragma once

#include "framework/uuid/UuidGeneratorIf.h"

#include <cstdint>
#include <functional>
#include <random>

namespace framework::uuid {

// Makes 32 lower-case hexadecimal digits (no hyphens, no version digits) from
// a Mersenne Twister seeded from the platform's random source.
class RandomUuidGenerator : public UuidGeneratorIf {
public:
    using SeedSource = std::function<std::uint32_t()>;

    static constexpr int kIdLength = 32;

    // Seeds from the platform's non-deterministic source.
    RandomUuidGenerator();
    // Seeds from the given source; tests pass a fixed one.
    explicit RandomUuidGenerator(SeedSource seedSource);

    std::string generate() override;
    void reseed() override;

private:
    SeedSource seedSource;
    // The standard engine: a seed gives the same ids with every standard library.
    std::mt19937 engine;
};

}  // namespace framework::uuid
