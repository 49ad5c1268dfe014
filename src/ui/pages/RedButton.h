#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// The dialog button: red with white text, or white with a red outline and
// red text when it reads "Cancel"; pale when disabled. The button Return
// presses carries the look-and-feel's default mark.
class RedButton : public juce::TextButton {
public:
    explicit RedButton(const juce::String& name) : juce::TextButton(name) {}

    void setDefault(bool isDefault);
    bool isDefault() const { return isDefaultButton; }

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    bool isDefaultButton = false;
};

}  // namespace ui
