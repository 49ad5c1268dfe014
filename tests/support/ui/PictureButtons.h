#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace uitest {

// The buttons under a component, shown or not yet, that show a picture and
// no words of their own (an image button, or one without text); those among
// them that say nothing under the pointer are listed by type and place.
struct PictureButtons {
    int count = 0;
    juce::StringArray withoutTooltip;

    void collect(const juce::Component& parent);
};

}  // namespace uitest
