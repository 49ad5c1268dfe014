#pragma once

#include "ui/dialogs/ButtonDialog.h"

namespace ui {

// A one-button notice: what could not be done, and why; with an address,
// that address in a field below, selected, to copy from.
class OKMessageDialog : public ButtonDialog {
public:
    OKMessageDialog();

    // The title, text and address (none when empty) of the next showing.
    void prepare(const juce::String& title, const juce::String& text, const juce::String& address = {});
    void acknowledge() { close(); }

    const juce::TextEditor& getAddressField() const { return addressField; }
    juce::Component* getInitialFocus() override;
    void resized() override;

private:
    juce::TextEditor addressField;
};

}  // namespace ui
