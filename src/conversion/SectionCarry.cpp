#include "conversion/SectionCarry.h"

#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/effects/ParameterChecks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace conversion {

namespace ce = catalogue::effects;

namespace carrytables {

namespace {

ParameterSource from(const char* destination, const char* origin) {
    return {destination, origin, 0, true};
}

// A second copy of an origin value; its modifiers stay with the first.
ParameterSource alsoFrom(const char* destination, const char* origin) {
    return {destination, origin, 0, false};
}

ParameterSource fixed(const char* destination, int32_t value) {
    return {destination, nullptr, value, false};
}

}  // namespace

// The trailing comments give the pedal firmware's own names where they differ
// from the catalogue's: the destination parameter's, then after "<-" the
// origin parameter's, so each line can be checked against the firmware's
// parameter layouts.

// clang-format off

// First-generation pedal router into the second generation's. The old router
// has one input and one output gain for both bypass states; its dry level,
// bypass mode, stereo mode, dry phase and spillover have no place in the new one.
const SectionCarryTable kOldRouterToAdvancedRouter{
    "first-generation router to advanced router",
    {"Input Gain", "Output Gain", "Dry Level", "Bypass Mode", "Stereo Mode", "Dry Phase", "FX Level", "Spillover",
     "Kill Dry"},
    {
        alsoFrom("In Level Bypassed",     "Input Gain"),       // <- "In Level Bypassed"
        alsoFrom("Out Level Bypassed",    "Output Gain"),      // <- "Out Level Bypassed"
        fixed   ("FX Chain Mix Bypassed", 0),                  // bypassed: the dry signal only
        from    ("Input Level",           "Input Gain"),       // "In Level" <- "In Level"
        from    ("Output Level",          "Output Gain"),      // "Out Level UnBypassed" <- "Out Level UnBypassed"
        fixed   ("FX Chain Mix",          100),                // "FX Chain Mix UnBypassed"; engaged: the whole chain
        from    ("FX Level",              "FX Level"),
        fixed   ("Octaver to FX",         -100),               // "Octaver to Effect"
        fixed   ("Input to Effect",       0),
        fixed   ("Effect to Octaver",     -100),
        fixed   ("Input to Octaver",      -100),
        fixed   ("Octaver Out",           -100),
        fixed   ("Effect Out",            0),
        from    ("Kill Dry Always",       "Kill Dry"),         // <- "Kill dry (while effect is engaged)"
    }};

// First-generation delay into the second generation's. The old delay's
// level is its output level; its tap multiplier, duck amount and spillover
// have no place in the new one, which has no separate reverse time: that
// starts at half a second.
const SectionCarryTable kOldDelayToNewDelay{
    "first-generation delay to second-generation delay",
    {"Sub Type", "Delay Enable", "Delay", "Delay 2", "Feedback", "Feedback 2", "Delay Level", "Feedback HiCut",
     "Feedback LoCut", "Saturation", "Pan 1", "Pan 2", "Subdiv", "Tap Multiplier", "Duck Amount",
     "Dynamic Delay Sens", "Dynamic Damping", "Dynamic Release", "Width", "Spillover"},
    {
        from ("Sub Type",              "Sub Type"),            // "Subtype" <- "Subtype"; both list Digital, Dual, PingPong, Reverse
        from ("Enable",                "Delay Enable"),        // <- "Off On"
        from ("Delay 1",               "Delay"),               // <- "Delay Time"
        from ("Delay 2",               "Delay 2"),             // "Delay 2 (DUAL)" <- "Delay2 (DUAL)"
        from ("Feedback",              "Feedback"),            // "Fb 1" <- "Feedback"
        from ("Feedback 2",            "Feedback 2"),          // "Fb 2 (DUAL)" <- "Fb2 (DUAL)"
        from ("Saturation",            "Saturation"),          // "Drive" <- "Saturation"
        from ("Feedback HiCut",        "Feedback HiCut"),      // "Fb Hi Cut" <- "FB HiCut"
        from ("Feedback LoCut",        "Feedback LoCut"),      // "Fb Lo Cut" <- "FB LoCut"
        fixed("Feedback EQ Type",      0),                     // "Fb EQ Type"
        fixed("Feedback EQ Freq",      0),
        fixed("Feedback EQ Gain",      0),
        fixed("Feedback EQ BW",        536),
        fixed("Feedback EQ Slope",     0),
        fixed("Feedback EQ Cut Order", 1),
        from ("Pan 1",                 "Pan 1"),               // <- "Panning"
        from ("Pan 2",                 "Pan 2"),               // <- "Pan2"
        from ("Output Level",          "Delay Level"),         // "Outlev" <- "Output Level"
        from ("Width",                 "Width"),
        fixed("(reserved)",            0),
        from ("Dynamic Delay Sens",    "Dynamic Delay Sens"),  // "Sense" <- "Dynamic Delay Sensitivity"
        from ("Dynamic Damping",       "Dynamic Damping"),     // "Damp" <- "Damping"
        from ("Dynamic Release",       "Dynamic Release"),     // "Rel" <- "Release Time"
        fixed("Reverse Delay",         500),                   // "RevTime"; the old delay has no reverse time of its own
        from ("Subdiv",                "Subdiv"),              // "Subdiv Up"; the old seven choices lead the new list
        fixed("Subdiv Mid",            3),
        fixed("Subdiv Down",           8),
    }};

// First-generation reverb into the second generation's: the same parameters
// in another order; the old spillover and width have no place in the new
// one, whose freeze starts off.
const SectionCarryTable kOldReverbToNewReverb{
    "first-generation reverb to second-generation reverb",
    {"Reverb Type", "Decay", "Tone", "Pre delay", "Reverb Level", "HiCut", "LoCut", "Reverb Enable", "Diffusion",
     "Size", "Mod Depth", "Mod Speed", "Early Level", "Early Type", "Density", "Shimmer Level", "Shimmer Interval",
     "Lo-Fi Bits", "Lo-Fi Rate", "Spillover", "Width"},
    {
        from ("Reverb Type",      "Reverb Type"),              // "RevType" <- "RevType"
        from ("Decay",            "Decay"),
        from ("Enable",           "Reverb Enable"),
        from ("Tone",             "Tone"),
        from ("Pre delay",        "Pre delay"),                // "PreDelay Short" <- "PreDelayShort"
        from ("Reverb Level",     "Reverb Level"),             // "Reverb" <- "Reverb"
        from ("HiCut",            "HiCut"),
        from ("LoCut",            "LoCut"),
        from ("Diffusion",        "Diffusion"),                // "Diffuse" <- "Diffuse"
        from ("Size",             "Size"),
        from ("Mod Depth",        "Mod Depth"),                // "Modulation Depth" <- "Modulation Depth"
        from ("Mod Speed",        "Mod Speed"),                // "Modulation Rate" <- "Modulation Rate"
        from ("Early Type",       "Early Type"),
        from ("Density",          "Density"),
        from ("Early Level",      "Early Level"),              // "Early" <- "Early"
        from ("Shimmer Level",    "Shimmer Level"),
        from ("Shimmer Interval", "Shimmer Interval"),
        from ("Lo-Fi Bits",       "Lo-Fi Bits"),
        from ("Lo-Fi Rate",       "Lo-Fi Rate"),
        fixed("Freeze",           0),
    }};

// First-generation pedal router into the nine-parameter router of a board
// slot, as into the advanced router above.
const SectionCarryTable kPedalRouterToBoardRouter{
    "first-generation router to board router",
    {"Input Gain", "Output Gain", "Dry Level", "Bypass Mode", "Stereo Mode", "Dry Phase", "FX Level", "Spillover",
     "Kill Dry"},
    {
        alsoFrom("In Level Bypassed",     "Input Gain"),
        alsoFrom("Out Level Bypassed",    "Output Gain"),
        fixed   ("FX Chain Mix Bypassed", 0),
        from    ("Input Level",           "Input Gain"),
        from    ("Output Level",          "Output Gain"),
        fixed   ("FX Chain Mix",          100),
        from    ("FX Level",              "FX Level"),
        from    ("Stereo Mode",           "Stereo Mode"),
        from    ("Kill Dry",              "Kill Dry"),
    }};

// The pedal's advanced router into a board slot's: the same parameters, two
// of them named differently.
const SectionCarryTable kAdvancedRouterToBoardRouter{
    "advanced router to board router",
    {"In Level Bypassed", "Out Level Bypassed", "FX Chain Mix Bypassed", "Input Level", "Output Level",
     "FX Chain Mix", "FX Level", "Octaver to FX", "Input to Effect", "Effect to Octaver", "Input to Octaver",
     "Octaver Out", "Effect Out", "Kill Dry Always"},
    {
        from("Input Level Bypassed",  "In Level Bypassed"),
        from("Out Level Bypassed",    "Out Level Bypassed"),
        from("FX Chain Mix Bypassed", "FX Chain Mix Bypassed"),
        from("Input Level",           "Input Level"),
        from("Output Level",          "Output Level"),
        from("FX Chain Mix",          "FX Chain Mix"),
        from("FX Level",              "FX Level"),
        from("Octaver to FX",         "Octaver to FX"),
        from("Input to Effect",       "Input to Effect"),
        from("Effect to Octaver",     "Effect to Octaver"),
        from("Input to Octaver",      "Input to Octaver"),
        from("Octaver Out",           "Octaver Out"),
        from("Effect Out",            "Effect Out"),
        from("Kill Dry",              "Kill Dry Always"),
    }};

// clang-format on

const std::vector<const SectionCarryTable*>& all() {
    static const std::vector<const SectionCarryTable*> tables = {&kOldRouterToAdvancedRouter, &kOldDelayToNewDelay,
                                                                 &kOldReverbToNewReverb, &kPedalRouterToBoardRouter,
                                                                 &kAdvancedRouterToBoardRouter};
    return tables;
}

}  // namespace carrytables

namespace {

bool namesAre(const ce::EffectSectionDefinition& section, const std::vector<const char*>& names) {
    if (section.parameters == nullptr || section.parameterCount < 1 ||
        static_cast<size_t>(section.parameterCount) != names.size())
        return false;
    for (size_t n = 0; n < names.size(); ++n)
        if (std::strcmp(section.parameters[n].name, names[n]) != 0)
            return false;
    return true;
}

int32_t within(const ce::EffectParameterDefinition& parameter, int32_t value) {
    return std::clamp(value, parameter.min, parameter.max);
}

}  // namespace

int findParameterIndex(const ce::EffectSectionDefinition& section, const char* name) {
    for (int p = 0; section.parameters != nullptr && p < section.parameterCount; ++p)
        if (std::strcmp(section.parameters[p].name, name) == 0)
            return p;
    return -1;
}

int32_t rescaleValue(int32_t value, const ce::EffectParameterDefinition& from,
                     const ce::EffectParameterDefinition& to) {
    const double a = from.min;
    const double b = from.max;
    const double lo = to.min;
    const double hi = to.max;
    const float fraction = static_cast<float>((value - a) / ((b - a) / 100.0));
    const double w = fraction * ((hi - lo) / 100.0);
    const double result = std::nearbyint(lo + w);  // ties to even in the default rounding mode
    return static_cast<int32_t>(std::fmax(-2147483648.0, std::fmin(2147483647.0, result)));
}

SectionCarry::SectionCarry(const ce::EffectSectionDefinition& from, const ce::EffectSectionDefinition& to)
    : origin(&from), destination(&to), followOf(static_cast<size_t>(from.parameterCount), -1) {}

void SectionCarry::addDestination(int source, int32_t fixedValue, bool modifiersFollow) {
    if (source >= 0 && modifiersFollow)
        followOf[static_cast<size_t>(source)] = static_cast<int>(sourceOf.size());
    sourceOf.push_back(source);
    fixedValueOf.push_back(fixedValue);
}

int32_t SectionCarry::carry(size_t d, int32_t value) const {
    const auto& from = origin->parameters[sourceOf[d]];
    const auto& to = destination->parameters[d];
    const bool narrower = to.min > from.min || to.max < from.max;
    return narrower && from.max > from.min ? rescaleValue(value, from, to) : value;
}

std::optional<SectionCarry> SectionCarry::byTable(const SectionCarryTable& table,
                                                  const ce::EffectSectionDefinition& from,
                                                  const ce::EffectSectionDefinition& to) {
    std::vector<const char*> destinationNames;
    for (const auto& source : table.destination)
        destinationNames.push_back(source.destination);
    if (!namesAre(from, table.originNames) || !namesAre(to, destinationNames))
        return std::nullopt;

    SectionCarry carry(from, to);
    for (const auto& source : table.destination) {
        int origin = -1;
        if (source.origin != nullptr) {
            origin = findParameterIndex(from, source.origin);
            // A table naming a parameter its origin list lacks is a broken table: it rewrites nothing.
            if (origin < 0)
                return std::nullopt;
        }
        carry.addDestination(origin, source.fixedValue, source.modifiersFollow);
    }
    return carry;
}

std::optional<SectionCarry> SectionCarry::between(const ce::EffectSectionDefinition& from,
                                                  const ce::EffectSectionDefinition& to) {
    if (ce::haveSameParameterNames(from.parameters, from.parameterCount, to.parameters, to.parameterCount)) {
        SectionCarry carry(from, to);
        for (int p = 0; p < to.parameterCount; ++p)
            carry.addDestination(p, 0, true);
        return carry;
    }
    for (const auto* table : carrytables::all())
        if (auto carry = byTable(*table, from, to))
            return carry;
    return std::nullopt;
}

std::vector<int32_t> SectionCarry::carryValues(const std::vector<int32_t>& values, int sectionIndex,
                                               ValueAdjustments& adjustments) const {
    std::vector<int32_t> carried;
    for (size_t d = 0; d < sourceOf.size(); ++d) {
        const int s = sourceOf[d];
        const int32_t value =
            s < 0 ? fixedValueOf[d]
                  : carry(d, static_cast<size_t>(s) < values.size() ? values[static_cast<size_t>(s)] : 0);
        const int32_t fitted = within(destination->parameters[d], value);
        if (fitted != value)
            adjustments.push_back({sectionIndex, static_cast<int>(d), -1, -1, -1, value, fitted});
        carried.push_back(fitted);
    }
    return carried;
}

int SectionCarry::followingParameter(int32_t p) const {
    return p >= 0 && static_cast<size_t>(p) < followOf.size() ? followOf[static_cast<size_t>(p)] : -1;
}

void SectionCarry::repointModifiers(ParsedSonocraftData& data, int sectionIndex, int productId,
                                    ValueAdjustments& adjustments) const {
    for (size_t j = 0; j < data.modifierValues.size(); ++j) {
        auto& modifier = data.modifierValues[j];
        const int e = ce::getModifierCurvePointCount(productId, static_cast<int>(j));
        if (e < 0)
            continue;
        const size_t slotSize = static_cast<size_t>(e) + 2;
        for (size_t k = 0; (k + 1) * slotSize <= modifier.size(); ++k) {
            const size_t at = k * slotSize;
            if (modifier[at] != sectionIndex)
                continue;
            const int32_t p = modifier[at + 1];
            const int q = followingParameter(p);
            // A parameter the destination lacks takes no modifier: the slot is freed.
            if (q < 0) {
                modifier[at] = -1;
                modifier[at + 1] = -1;
                continue;
            }
            modifier[at + 1] = q;
            for (size_t l = 0; l < static_cast<size_t>(e); ++l) {
                auto& point = modifier[at + 2 + l];
                point = carry(static_cast<size_t>(q), point);
                const int32_t value = within(destination->parameters[q], point);
                if (value != point)
                    adjustments.push_back(
                        {sectionIndex, q, static_cast<int>(j), static_cast<int>(k), static_cast<int>(l), point, value});
                point = value;
            }
        }
    }
}

bool carryIntoDestination(ParsedSonocraftData& data, SectionLayouts& layouts,
                          const ce::EffectTypeDefinition& destination, int destinationProductId,
                          ValueAdjustments& adjustments) {
    const size_t count = std::min({data.sectionValues.size(), layouts.size(), destination.sections.size()});
    for (size_t i = 0; i < count; ++i) {
        const auto* from = layouts[i];
        const auto& to = destination.sections[i];
        if (from == nullptr || from == &to)
            continue;
        const auto carry = SectionCarry::between(*from, to);
        if (!carry)
            return false;
        const int index = static_cast<int>(i);
        data.sectionValues[i] = carry->carryValues(data.sectionValues[i], index, adjustments);
        carry->repointModifiers(data, index, destinationProductId, adjustments);
        layouts[i] = &to;
    }
    return true;
}

}  // namespace conversion
