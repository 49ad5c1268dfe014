#pragma once

#include "ui/dialogs/ButtonDialog.h"

namespace ui {

// A one-button notice: what could not be done, and why.
class OKMessageDialog : public ButtonDialog {
public:
    OKMessageDialog();

    // The title and text of the next showing.
    void prepare(const juce::String& title, const juce::String& text);
    void acknowledge() { close(); }
};

}  // namespace ui
