#pragma once

// The parameter layouts the conversion steps require of a section. Each is the
// parameter list of one section of the effect-type catalogue; a section has
// the layout when its parameter names equal that list's, position by position.
namespace conversion::layouts {

struct Layout {
    const char* effectTypeName;
    const char* sectionName;
};

// clang-format off
constexpr Layout kOldRouter       {"Marlin Delay",         "Router"};
constexpr Layout kAdvancedRouter  {"Marlin 2 Delay",       "Router"};
constexpr Layout kOldDelay        {"Marlin Delay",         "Delay"};
constexpr Layout kNewDelay        {"Marlin 2 Delay",       "Delay"};
constexpr Layout kChorus          {"Marlin Delay",         "Modulation"};
constexpr Layout kModulation      {"Marlin 2 Delay",       "Modulation"};
constexpr Layout kOldReverb       {"Cobalt Hall Reverb",   "Reverb"};
constexpr Layout kNewReverb       {"Cobalt Hall 2 Reverb", "Reverb"};
constexpr Layout kTapeDelay       {"Marlin 2 Delay",       "Tape Delay"};
constexpr Layout kAdvancedOctaver {"Marlin 2 Delay",       "Octaver"};
constexpr Layout kOctaver         {"Cobalt Hall 2 Reverb", "Octaver"};
constexpr Layout kLooper          {"Marlin 2 Delay",       "Looper"};
constexpr Layout kMultiOctaver    {"Kismet Octaver",       "Octaver"};
// clang-format on

}  // namespace conversion::layouts
