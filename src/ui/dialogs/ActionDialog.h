#pragma once

#include "ui/dialogs/DialogBase.h"
#include "ui/dialogs/DialogServicesIf.h"
#include "ui/pages/RedButton.h"

namespace ui {

// The prompt the application raises and withdraws itself: select a SonoCraft
// slot, or switch to edit mode, depending on the connected product. It goes
// once the pedal reports what it asks for; its Close button (or Escape or
// Return) lets the user put it away before then.
class ActionDialog : public DialogBase {
public:
    static constexpr const char* kCloseCaption = "Close";

    explicit ActionDialog(DialogServicesIf& services);

    void updateForConnectedProduct();

    const juce::String& getTitle() const { return title; }
    const juce::String& getMessage() const { return message; }
    RedButton& getCloseButton() { return closeButton; }

    void confirm() override { dismiss(); }

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    // Where the message goes: the white body above the button.
    juce::Rectangle<int> messageArea() const;

    DialogServicesIf& services;
    juce::String title;
    juce::String message;
    RedButton closeButton{kCloseCaption};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ActionDialog)
};

}  // namespace ui
