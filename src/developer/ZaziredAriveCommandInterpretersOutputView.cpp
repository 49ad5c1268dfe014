/*
 * Shows incoming lines in a text console beside a column of buttons. appendLine reads the filter
 * toggles as each line arrives, so a filtered line is dropped for good and does not return when
 * its toggle is switched off. The stress test and clear buttons act on the click itself.
 */
#include "developer/ZaziredAriveCommandInterpretersOutputView.h"

#include "events/ApplicationMessages.h"
#include "developer/DeveloperStyle.h"

namespace developer {

ZaziredAriveCommandInterpretersOutputView::ZaziredAriveCommandInterpretersOutputView(device::EventSinkIf& eventSink)
    : events(eventSink) {
    style::setUpConsole(*this, outputText, juce::Colour(0xff00ff00));

    for (auto* toggle : {&stressTestButton, &ignoreOutputButton, &excludeSerialNumberButton, &excludeRawMidiButton})
        toggle->setClickingTogglesState(true);
    stressTestButton.onClick = [this] {
        // The button flips its state before onClick runs, so the first click sends true and the
        // next false.
        const events::StressTestStartStopMessage message(stressTestButton.getToggleState());
        events.handleEvent(message);
    };
    clearOutputButton.onClick = [this] { outputText.clear(); };
    for (auto* button : {&stressTestButton, &ignoreOutputButton, &clearOutputButton, &excludeSerialNumberButton,
                         &excludeRawMidiButton})
        addAndMakeVisible(*button);
}

ZaziredAriveCommandInterpretersOutputView::~ZaziredAriveCommandInterpretersOutputView() = default;

void ZaziredAriveCommandInterpretersOutputView::appendLine(const juce::String& line) {
    // The whole line has to match; a longer line that merely contains this text is still shown.
    if (line == "SerialNumberMessage" && excludeSerialNumberButton.getToggleState())
        return;
    if (line == "RawMidiMessages" && excludeRawMidiButton.getToggleState())
        return;
    if (ignoreOutputButton.getToggleState())
        return;
    outputText.moveCaretToEnd();
    outputText.insertTextAtCaret("\n\n" + line);
    if (const int total = outputText.getTotalNumChars(); total > kMaxChars) {
        // Selects the oldest text, and inserting nothing over it deletes it. Cutting down to half
        // the limit keeps trimming infrequent: with a limit of 1000, a total of 1010 loses its
        // first 510 characters and keeps 500.
        outputText.setHighlightedRegion({0, total - kMaxChars / 2});
        outputText.insertTextAtCaret({});
        outputText.moveCaretToEnd();
    }
}

void ZaziredAriveCommandInterpretersOutputView::resized() {
    // The text starts at 170, past the 10 margin, the 150 wide buttons and a gap of 10.
    outputText.setBounds(170, 10, getWidth() - 180, getHeight() - 20);
    int y = 10;
    for (auto* button : {&stressTestButton, &ignoreOutputButton, &clearOutputButton, &excludeSerialNumberButton,
                         &excludeRawMidiButton}) {
        button->setBounds(10, y, 150, 40);
        y = button->getBottom() + 10;
    }
}

}  // namespace developer
