#pragma once

#include <juce_graphics/juce_graphics.h>

// The application's fixed palette, shared by the look-and-feel and every
// widget that paints itself.
namespace ui::palette {

inline const juce::Colour darkest{0xff0e222c};
inline const juce::Colour dark{0xff16323f};
inline const juce::Colour darkGreyBlue{0xff35454d};
inline const juce::Colour blueTeal{0xff2a657b};
inline const juce::Colour greyBlue{0xff445b65};
inline const juce::Colour darkGrey{0xff595c5d};
inline const juce::Colour grey{0xff999999};
inline const juce::Colour paleGrey{0xffb2b2b2};
inline const juce::Colour lightGrey{0xffcfcfcf};
inline const juce::Colour nearWhite{0xffe2e2e2};

// Accents.
inline const juce::Colour blue{0xff527bb6};
inline const juce::Colour gold{0xffbe9f5c};
inline const juce::Colour red{0xffe34f3d};
inline const juce::Colour deepRed{0xff9b0000};
inline const juce::Colour skyBlue{0xff67c7ea};
// The body of a red or white button that takes no clicks.
inline const juce::Colour paleRed{0xffe4b6b2};

}  // namespace ui::palette
