/*
 * Shows the progress of a running job as a bar and a status text with a wait line. The bar reads
 * the progress member by reference, while a new status waits in statusText until the next timer
 * tick writes it into the message. This class only stops the timer; it has to be started from
 * outside.
 */
#include "ui/dialogs/ProgressBarDialog.h"

namespace ui {

ProgressBarDialog::ProgressBarDialog(const juce::String& title, const juce::String& message, const juce::Image& icon,
                                     const juce::StringArray& buttonLabels)
    : ButtonDialog(title, message, icon, buttonLabels), statusText(getMessageText()) {
    // The bar redraws itself many times a second while it is visible: it
    // is shown only with the dialog.
    addChildComponent(progressBar);
    setHeaderProportion(0.62f);
    setDialogSize(510, 290);
    resized();
}

ProgressBarDialog::~ProgressBarDialog() {
    stopTimer();
}

void ProgressBarDialog::reset() {
    stopTimer();
    progress = 0.0;
    statusText = {};
    resetTitle();
    resetMessage();
}

void ProgressBarDialog::setProgress(float value, const juce::String& status) {
    progress = value;
    statusText = status;
}

// The outcome is ignored here: the bar fills after a failure too.
void ProgressBarDialog::processFinished(bool) {
    progress = 1.0;
    stopTimer();
}

void ProgressBarDialog::visibilityChanged() {
    ButtonDialog::visibilityChanged();
    progressBar.setVisible(isVisible());
}

int ProgressBarDialog::getFooterTop() const {
    // Counted up from the bottom edge: margin, button, spacing, then the bar, whose top is the
    // footer's top.
    return getHeight() - progressBarHeight - bottomMargin - spacing - buttonHeight;
}

void ProgressBarDialog::timerCallback() {
    if (waitText == "Please wait...")
        waitText = "Please wait.";
    else
        waitText << ".";
    setMessage(statusText + "\n" + waitText);
    repaint();
}

void ProgressBarDialog::resized() {
    progressBar.setBounds(sideMargin, getFooterTop(), getWidth() - 2 * sideMargin, progressBarHeight);
    ButtonDialog::resized();
}

}  // namespace ui
