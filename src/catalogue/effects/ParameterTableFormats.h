#pragma once

// Building blocks of the static parameter tables: one line per parameter,
// naming its value format. Everything here is constant-initialised, so the
// tables exist before any code runs.

#include "catalogue/effects/EffectTypeDefinition.h"
#include "framework/values/Unit.h"
#include "framework/values/ValueKind.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>

namespace catalogue::effects::tables {

// How a linear number is shown: units, scale, addend, knee and format flags.
struct NumberFormat {
    const framework::values::Unit* unit;
    const framework::values::Unit* secondUnit;
    double scale;
    double addend;
    double breakpoint;
    double upperSlope;
    int32_t flags;
};

using framework::values::kUnitDbGain;
using framework::values::kUnitGain;
using framework::values::kUnitHz;
using framework::values::kUnitMSec;
using framework::values::kUnitNull;
using framework::values::kUnitPct;
using framework::values::kUnitSec;

// Levels and gains.
constexpr NumberFormat kDbLevel{&kUnitDbGain, &kUnitDbGain, 1.0, 0.0, 0.0, 0.0, 0x8011};
constexpr NumberFormat kDbGain{&kUnitDbGain, &kUnitGain, 1.0, 0.0, 0.0, 0.0, 0x8010};
constexpr NumberFormat kTrimDb{&kUnitDbGain, &kUnitDbGain, 0.1, 0.0, 0.0, 0.0, 0x8011};
constexpr NumberFormat kRefLevel{&kUnitDbGain, &kUnitDbGain, 1.0, -50.0, 0.0, 0.0, 0x8010};  // raw 0..50 is -50..0 dB
constexpr NumberFormat kGainFactor{&kUnitGain, &kUnitGain, 1.0, 0.0, 0.0, 0.0, 0x8010};
// Percentages.
constexpr NumberFormat kMixPercent{&kUnitPct, &kUnitNull, 1.0, 0.0, 0.0, 0.0, 0};
constexpr NumberFormat kPercent{&kUnitPct, &kUnitPct, 1.0, 0.0, 0.0, 0.0, 0x8010};
constexpr NumberFormat kPercentTenths{&kUnitPct, &kUnitPct, 0.1, 0.0, 0.0, 0.0, 0x8011};
constexpr NumberFormat kPercentHundredths{&kUnitPct, &kUnitPct, 0.01, 0.0, 0.0, 0.0, 0x8012};
constexpr NumberFormat kDepthPercent{&kUnitPct, &kUnitPct, 0.01, 0.0, 0.0, 0.0, 0x8011};
// Times.
constexpr NumberFormat kMs{&kUnitMSec, &kUnitMSec, 1.0, 0.0, 0.0, 0.0, 0x8010};
constexpr NumberFormat kMsThousandths{&kUnitMSec, &kUnitMSec, 0.001, 0.0, 0.0, 0.0, 0x8011};
constexpr NumberFormat kSecondsTenths{&kUnitSec, &kUnitSec, 0.1, 0.0, 0.0, 0.0, 0x8011};
// The delay unit stores these two scales in single precision.
constexpr NumberFormat kDelayTimeTenths{&kUnitMSec, &kUnitMSec, static_cast<double>(0.1f), 0.0, 0.0, 0.0, 0x8011};
constexpr NumberFormat kModSpeedHundredths{&kUnitHz, &kUnitHz, static_cast<double>(0.01f), 0.0, 0.0, 0.0, 0x8012};
constexpr NumberFormat kHertz{&kUnitHz, &kUnitHz, 1.0, 0.0, 0.0, 0.0, 0x8010};
// Plain numbers.
constexpr NumberFormat kNumber{&kUnitNull, &kUnitNull, 1.0, 0.0, 0.0, 0.0, 0x8010};
constexpr NumberFormat kCount{&kUnitNull, &kUnitNull, 1.0, 0.0, 0.0, 0.0, 0x8011};
constexpr NumberFormat kNumberTenths{&kUnitNull, &kUnitNull, 0.1, 0.0, 0.0, 0.0, 0x8011};
constexpr NumberFormat kNumberHundredths{&kUnitNull, &kUnitNull, 0.01, 0.0, 0.0, 0.0, 0x8012};
constexpr NumberFormat kRatioHalves{&kUnitNull, &kUnitNull, 0.5, 0.0, 0.0, 0.0, 0x8011};
// Pitch intervals: raw 0 is two octaves down; semitones, or half semitones.
constexpr NumberFormat kSemitones{&kUnitNull, &kUnitNull, 1.0, -24.0, 0.0, 0.0, 0x8010};
constexpr NumberFormat kHalfSemitones{&kUnitNull, &kUnitNull, 0.5, -24.0, 0.0, 0.0, 0x8011};

// A linear number.
constexpr EffectParameterDefinition number(const char* name, int32_t index, int32_t min, int32_t max,
                                           const NumberFormat& format) {
    return {name,
            index,
            min,
            max,
            1,
            0,
            &framework::values::kKindLinear,
            format.unit,
            format.secondUnit,
            nullptr,
            format.scale,
            format.addend,
            format.breakpoint,
            format.upperSlope,
            format.flags};
}

// An option list: the labels, one line each, select by raw x step + offset from 0.
constexpr EffectParameterDefinition options(const char* name, int32_t index, int32_t min, int32_t max,
                                            const char* labels) {
    return {name,
            index,
            min,
            max,
            1,
            0,
            &framework::values::kKindEnumeration,
            &framework::values::kUnitEnum,
            &framework::values::kUnitEnum,
            labels,
            1.0,
            0.0,
            0.0,
            0.0,
            0};
}

// A frequency on the 80-steps-per-decade scale: 10^((raw x step + offset) / 80) Hz.
constexpr EffectParameterDefinition frequency(const char* name, int32_t index, int32_t min, int32_t max, int32_t step,
                                              int32_t offset) {
    return {name,    index, min, max, step, offset, &framework::values::kKindLog80, &kUnitHz, &kUnitHz,
            nullptr, 1.0,   0.0, 0.0, 0.0,  0};
}

// A modulation rate on the same scale, one decade lower (raw 104 is 1 Hz), also shown in beats per minute.
constexpr EffectParameterDefinition speed(const char* name, int32_t index, int32_t min, int32_t max) {
    return {name,    index, min, max, 1,   -104, &framework::values::kKindLog80, &kUnitHz, &framework::values::kUnitBpm,
            nullptr, 1.0,   0.0, 0.0, 0.0, 0};
}

// The parameters of `base`, each of `changes` in place of the base's parameter
// of the same index: an array that differs from another in a few parameters.
// With a `Size` beyond the base's, the changes also give the parameters that
// follow the base's last. A change naming an index outside the array, or a
// place no parameter fills, does not compile.
template <size_t Size, typename Base>
constexpr std::array<EffectParameterDefinition, Size> withChanges(
    const Base& base, std::initializer_list<EffectParameterDefinition> changes) {
    static_assert(Size >= std::size(Base{}), "an array with changes holds every parameter of its base");
    std::array<EffectParameterDefinition, Size> result{};
    for (size_t i = 0; i < std::size(base); ++i)
        result[i] = base[i];
    for (const auto& changed : changes)
        result[static_cast<size_t>(changed.id - base[0].id)] = changed;
    for (const auto& parameter : result)
        if (parameter.name == nullptr)
            throw "a place after the base that no change fills";  // stops the compile-time evaluation
    return result;
}

template <typename Base>
constexpr auto withChanges(const Base& base, std::initializer_list<EffectParameterDefinition> changes) {
    return withChanges<std::size(Base{})>(base, changes);
}

// Parameter `index` of `base` under another name: the same parameter as
// another device shows it.
template <typename Base>
constexpr EffectParameterDefinition renamed(const Base& base, int32_t index, const char* name) {
    EffectParameterDefinition parameter = base[static_cast<size_t>(index - base[0].id)];
    parameter.name = name;
    return parameter;
}

// An array of its own with the parameters of `base`.
template <typename Base>
constexpr auto copyOf(const Base& base) {
    return withChanges(base, {});
}

}  // namespace catalogue::effects::tables
