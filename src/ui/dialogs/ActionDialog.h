#pragma once

#include "ui/dialogs/DialogBase.h"
#include "ui/dialogs/DialogServicesIf.h"

namespace ui {

// The prompt the application raises and withdraws itself: select a SonoCraft
// slot, or switch to edit mode, depending on the connected product.
class ActionDialog : public DialogBase {
public:
    explicit ActionDialog(DialogServicesIf& services);

    void updateForConnectedProduct();

    const juce::String& getTitle() const { return title; }
    const juce::String& getMessage() const { return message; }

    void paint(juce::Graphics& g) override;

private:
    DialogServicesIf& services;
    juce::String title;
    juce::String message;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ActionDialog)
};

}  // namespace ui
