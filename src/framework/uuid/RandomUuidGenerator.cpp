#include "framework/uuid/RandomUuidGenerator.h"

#include <chrono>
#include <random>
#include <utility>

namespace framework::uuid {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

std::uint32_t platformRandomValue() {
    try {
        std::random_device device;
        return device();
    } catch (...) {
        // No entropy device: the clock still keeps two generators apart.
        const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        return static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) >> 32);
    }
}

}  // namespace

RandomUuidGenerator::RandomUuidGenerator() : RandomUuidGenerator(platformRandomValue) {}

RandomUuidGenerator::RandomUuidGenerator(SeedSource source) : seedSource(std::move(source)) {
    reseed();
}

void RandomUuidGenerator::reseed() {
    engine.seed(seedSource());
}

std::string RandomUuidGenerator::generate() {
    std::string id;
    id.reserve(kIdLength);
    // 16 divides 2^32, so the low four bits are a uniform draw over 16 values.
    for (int i = 0; i < kIdLength; ++i)
        id.push_back(kHexDigits[engine() & 0x0fu]);
    return id;
}

}  // namespace framework::uuid
