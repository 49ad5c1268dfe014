#pragma once

#include "ui/dialogs/DialogBase.h"

namespace ui {

// A notice without buttons that the application raises and withdraws (the
// sync error).
class SimpleTextDialog : public DialogBase {
public:
    SimpleTextDialog();

    void setTexts(const juce::String& newTitle, const juce::String& newMessage);
    const juce::String& getTitle() const { return title; }
    const juce::String& getMessage() const { return message; }

    void paint(juce::Graphics& g) override;

private:
    juce::String title;
    juce::String message;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SimpleTextDialog)
};

}  // namespace ui
