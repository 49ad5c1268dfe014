#pragma once

#include "device/services/EventSinkIf.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace developer {

// "Command interpreter" tab: a console of text lines with filters, and the
// toggle of the application's stress test.
class ZaziredAriveCommandInterpretersOutputView : public juce::Component {
public:
    explicit ZaziredAriveCommandInterpretersOutputView(device::EventSinkIf& events);
    ~ZaziredAriveCommandInterpretersOutputView() override;

    // Shows the line after an empty line, unless a filter drops it. The
    // oldest half goes once the console holds more than kMaxChars: each line
    // added costs the editor time in proportion to all it holds.
    void appendLine(const juce::String& line);
    static constexpr int kMaxChars = 60000;
    juce::String getText() const { return outputText.getText(); }

    juce::Button& getStressTestButton() { return stressTestButton; }
    juce::Button& getIgnoreOutputButton() { return ignoreOutputButton; }
    juce::Button& getClearOutputButton() { return clearOutputButton; }
    juce::Button& getExcludeSerialNumberButton() { return excludeSerialNumberButton; }
    juce::Button& getExcludeRawMidiButton() { return excludeRawMidiButton; }

    void resized() override;

private:
    juce::TextEditor outputText;
    juce::TextButton stressTestButton{"Test:Start/Stop"};
    juce::TextButton ignoreOutputButton{"Ignore output"};
    juce::TextButton clearOutputButton{"Clear output"};
    juce::TextButton excludeSerialNumberButton{"Exclude serial number message"};
    juce::TextButton excludeRawMidiButton{"Exclude raw midi messages"};
    device::EventSinkIf& events;
};

}  // namespace developer
