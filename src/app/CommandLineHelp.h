#pragma once

#include <juce_core/juce_core.h>

namespace app {

// What "--help" prints: the command line's options, the environment
// variables the application reads, and the signals a simulated pedal follows.
struct CommandLineHelp {
    static constexpr const char* kOption = "--help";
    static constexpr const char* kShortOption = "-h";

    static bool isAsked(const juce::StringArray& arguments);
    static juce::String text();
};

}  // namespace app
