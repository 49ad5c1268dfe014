#pragma once

#include <juce_graphics/juce_graphics.h>

// The application's fixed palette, shared by the look-and-feel and every
// widget that paints itself.
namespace ui::palette {

inline const juce::Colour darkest{0xff0e222c};
inline const juce::Colour dark{0xff16323f};
inline const juce::Colour blueTeal{0xff2a657b};
inline const juce::Colour greyBlue{0xff445b65};
inline const juce::Colour darkGrey{0xff595c5d};
inline const juce::Colour grey{0xff999999};
inline const juce::Colour lightGrey{0xffcfcfcf};
inline const juce::Colour nearWhite{0xffe2e2e2};

}  // namespace ui::palette
