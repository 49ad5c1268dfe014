#pragma once

#include <juce_core/juce_core.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// The shape of the generated libraries the benchmarks browse: many artists
// with a few dozen presets each, a few dozen products, most of them
// single-effect pedals; and the option reader of their command lines.
namespace contentdb::generated {

constexpr int kProducts = 60;
constexpr int kMultiEffectProducts = 4;
constexpr int kEffectsPerMultiEffectProduct = 19;
constexpr int kFirstProductId = 1000;
constexpr int kFirstEffectId = 5000;

inline juce::String artistId(int index) {
    return "artist" + juce::String(index);
}

inline int effectCountOf(int productIndex) {
    return productIndex < kMultiEffectProducts ? kEffectsPerMultiEffectProduct : 1;
}

inline int effectIdOf(int productIndex, int effectIndex) {
    return kFirstEffectId + productIndex * kEffectsPerMultiEffectProduct + effectIndex;
}

// A fixed scramble of the preset index into [0, range), independent of the
// product, so that an artist's presets spread over many products.
inline int scatter(int index, int range) {
    std::uint64_t x = static_cast<std::uint64_t>(index) + 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<int>((x ^ (x >> 31)) % static_cast<std::uint64_t>(range));
}

// Presets spread evenly over the products.
inline int productIndexOf(int presetIndex) {
    return static_cast<int>((static_cast<long long>(presetIndex) * 7919) % kProducts);
}

// Takes "--name=value" out of argv; true when it was there.
inline bool takeTextOption(int& argc, char** argv, const char* name, std::string& value) {
    const std::string prefix = std::string("--") + name + "=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) != 0)
            continue;
        value = argv[i] + prefix.size();
        for (int j = i; j + 1 < argc; ++j)
            argv[j] = argv[j + 1];
        --argc;
        return true;
    }
    return false;
}

// The same for a whole number. Any other value ends the program (status 1)
// with a message: read as far as it goes, "1e6" would run on a library of one.
inline bool takeOption(int& argc, char** argv, const char* name, long long& value) {
    std::string text;
    if (!takeTextOption(argc, argv, name, text))
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0) {
        std::fprintf(stderr, "--%s=%s: not a whole number\n", name, text.c_str());
        std::exit(1);
    }
    return true;
}

}  // namespace contentdb::generated
