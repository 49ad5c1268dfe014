/*
 * Runs a validation on a background thread while a one-second timer writes progress marks into the
 * console. The validator's report is the state both threads share: it is cleared before the worker
 * starts and read once the worker has posted that it is done. Timer, counters and console are used
 * on the message thread only, so the worker reaches them through a posted call.
 */
#include "developer/ZaziredAriveSonocraftValidatorTestView.h"

#include "developer/DeveloperStyle.h"

namespace developer {

ZaziredAriveSonocraftValidatorTestView::ValidateEntireDatabaseThread::ValidateEntireDatabaseThread(
    ZaziredAriveSonocraftValidatorTestView& owner, conversion::SonocraftValidator& sharedValidator,
    std::function<void()> startDownload)
    : juce::Thread("ValidateEntireDatabaseThread"),
      view(owner),
      validator(sharedValidator),
      startBetaDownload(std::move(startDownload)) {}

// A stop request skips both the report and the download, so closing the view starts no new work.
void ZaziredAriveSonocraftValidatorTestView::ValidateEntireDatabaseThread::run() {
    validator.validateEntireDatabase([this] { return threadShouldExit(); });
    if (threadShouldExit())
        return;
    juce::MessageManager::callAsync(
        [safeView = juce::Component::SafePointer<ZaziredAriveSonocraftValidatorTestView>(&view)] {
            if (safeView != nullptr)
                safeView->showReport();
        });
    // Runs on this worker thread right after the report is posted, without waiting for it to be
    // shown. An empty function means no download.
    if (startBetaDownload)
        startBetaDownload();
}

ZaziredAriveSonocraftValidatorTestView::ZaziredAriveSonocraftValidatorTestView(
    conversion::SonocraftValidator& sharedValidator, std::function<void()> startBetaDownload)
    : validator(sharedValidator), worker(*this, sharedValidator, std::move(startBetaDownload)) {
    style::setUpTextButton(*this, validateButton, "Validate sonocrafts", [this] { startValidation(); });
    style::setUpTextButton(*this, copyButton, "Copy to clipboard", [this] { copyToClipboard(); });
    style::setUpConsole(*this, outputEditor, juce::Colour(0xff00ff00));
    outputEditor.setText("Validation output will go here...", false);
}

// The worker must have ended before the view goes, since run() uses it. A report already posted
// then finds a null pointer and is dropped.
ZaziredAriveSonocraftValidatorTestView::~ZaziredAriveSonocraftValidatorTestView() {
    stopTimer();
    stopWorker();
}

void ZaziredAriveSonocraftValidatorTestView::stopWorker() {
    // The worker looks for the request between presets, so this wait is short.
    worker.stopThread(style::kWorkerStopTimeoutMs);
}

// A click during a run restarts the text and the clock but not the validation, whose report still
// arrives at its end.
void ZaziredAriveSonocraftValidatorTestView::startValidation() {
    outputEditor.setText(kStartText, true);
    // The report is shared with the running worker: it is cleared only between runs.
    if (!worker.isThreadRunning()) {
        validator.clearReport();
        worker.startThread(juce::Thread::Priority::background);
    }
    startTimer(1000);
    elapsedMinutes = 0;
    elapsedSeconds = 0;
}

void ZaziredAriveSonocraftValidatorTestView::showReport() {
    // Stopped first so that no mark lands behind the report.
    stopTimer();
    append("\n" + validator.getReportText());
}

void ZaziredAriveSonocraftValidatorTestView::copyToClipboard() {
    juce::SystemClipboard::copyTextToClipboard(outputEditor.getText());
}

// Seconds 1 to 4 add dots, 5 starts a line with "5", 6 to 9 add dots again, and so on to 55. At 60
// the line reads "1 minute(s)" instead of the number.
void ZaziredAriveSonocraftValidatorTestView::markSecond() {
    // The tick after a full minute is already second 1 of the next, hence 1 and not 0.
    if (elapsedSeconds == 60) {
        elapsedSeconds = 1;
        append(".");
        return;
    }
    ++elapsedSeconds;
    if (elapsedSeconds % 5 != 0) {
        append(".");
    } else if (elapsedSeconds == 60) {
        ++elapsedMinutes;
        append("\n" + juce::String(elapsedMinutes) + " minute(s)");
    } else {
        append("\n" + juce::String(elapsedSeconds));
    }
}

void ZaziredAriveSonocraftValidatorTestView::append(const juce::String& piece) {
    outputEditor.setText(outputEditor.getText() + piece, true);
}

// With a width of 630 the buttons are 210 wide and start at 90 and 330; the console takes
// everything from 65 down.
void ZaziredAriveSonocraftValidatorTestView::resized() {
    const int w = getWidth();
    const int t = w / 3;
    validateButton.setBounds((w - 2 * t - 30) / 2, 5, t, 55);
    copyButton.setBounds(validateButton.getRight() + 30, 5, t, 55);
    const int y = validateButton.getBottom() + 5;
    outputEditor.setBounds(5, y, w - 10, getHeight() - y);
}

}  // namespace developer
