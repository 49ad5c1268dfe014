#pragma once

#include "developer/ConfirmAction.h"
#include "device/services/EventSinkIf.h"
#include "ui/pages/WhiteButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

namespace developer {

// Editor "Options" tab: seven service commands for the connected pedal and a
// read-only area for developer text. Erasing the user page asks first.
class ZaziredAriveOptionsComponent : public juce::Component {
public:
    static constexpr int kButtonCount = 7;

    explicit ZaziredAriveOptionsComponent(device::EventSinkIf& events);
    ~ZaziredAriveOptionsComponent() override;

    // Inserts at the caret, with no separator.
    void appendText(const juce::String& text);
    juce::String getText() const { return outputText.getText(); }
    juce::Button& getButton(int index) { return *buttons[static_cast<size_t>(index)]; }

    void paint(juce::Graphics& g) override;
    void resized() override;

    ConfirmAction confirmAction = makeDialogConfirmation();

private:
    device::EventSinkIf& events;
    juce::TextEditor outputText;
    std::array<std::unique_ptr<ui::WhiteButton>, kButtonCount> buttons;
};

}  // namespace developer
