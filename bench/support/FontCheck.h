#pragma once

#include <benchmark/benchmark.h>
#include <juce_graphics/juce_graphics.h>

namespace bench {

// Without a font the toolkit draws no text, and says nothing: a case that
// paints text would measure a paint that leaves it out. True, the case ended
// in error, when no font is installed.
inline bool failsWithoutAFont(benchmark::State& state) {
    if (!juce::Font::findAllTypefaceNames().isEmpty())
        return false;
    state.SkipWithError("finding a font: none is installed, so no text would be painted");
    return true;
}

}  // namespace bench
