#pragma once

#include "ui/librarian/DetailHostIf.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace librarian {

// The right-hand pane while nothing is selected: the model's notice about
// the pedal's current preset in the middle third.
class EmptyContentView : public juce::Component {
public:
    explicit EmptyContentView(DetailHostIf& host);

    void refreshMessage();
    juce::Label& getMessageLabel() { return messageLabel; }

    void resized() override;

private:
    DetailHostIf& host;
    juce::Label messageLabel;
};

}  // namespace librarian
