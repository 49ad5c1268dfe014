#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace librarian {

// The description editor of the preset page: no outline and no empty-text
// hint drawn over it.
class SonoCraftViewTextEditor : public juce::TextEditor {
public:
    void paintOverChildren(juce::Graphics&) override {}
};

}  // namespace librarian
