// The validator runs on every preset the content import stores; the
// converter on every stored preset of a convert-all.
#include "catalogue/effects/ModelRegistry.h"
#include "conversion/PresetConverter.h"
#include "conversion/RandomPresets.h"
#include "conversion/SonocraftValidator.h"

#include <benchmark/benchmark.h>

namespace {

appdatabase::BE_Sonocraft::Ptr boardPreset() {
    // The fixed seed gives the generator the same sequence in every run, so figures from different
    // runs can be compared.
    std::mt19937 random(1);
    const std::string effect = "Lantern Marlin 2 Delay";
    return conversiontest::makePreset(52, effect, conversiontest::randomValidValues(52, effect, random));
}

void validateValidPreset(benchmark::State& state) {
    const auto preset = boardPreset();
    conversion::SonocraftValidator validator;
    int rows = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(validator.validateSonocraft(*preset, false));
        // One validator serves every iteration; its reset() falls inside the timed loop after each
        // 1000th validation, so a thousandth of its cost counts in each iteration's time.
        if (++rows == 1000) {
            validator.reset();
            rows = 0;
        }
    }
}
BENCHMARK(validateValidPreset);

void convertChainedPreset(benchmark::State& state) {
    std::mt19937 random(2);
    const auto preset =
        conversiontest::makePreset(103, "Marlin Delay", conversiontest::randomValidValues(103, "Marlin Delay", random));
    // The preset is built for 103 while the conversion asks for 52. This lookup stays before the
    // loop, so only the conversion is timed.
    const int board = catalogue::effects::getCmsProductId(52);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            conversion::PresetConverter::convertSonocraft(52, board, "Lantern Marlin 2 Delay", preset));
}
BENCHMARK(convertChainedPreset);

}  // namespace
