#pragma once

#include "ui/dialogs/ButtonDialog.h"

namespace ui {

// A one-button notice; shown by no command yet.
class OKMessageDialog : public ButtonDialog {
public:
    OKMessageDialog();

    void acknowledge();

private:
    juce::String titleText{"title_placeholder"};
    juce::String messageText{"message_placeholder"};
};

}  // namespace ui
