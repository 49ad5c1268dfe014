/*
 * Turns a yes-or-no question into an asynchronous warning box and runs the callback that fits the
 * answer.
 */
#include "developer/ConfirmAction.h"

namespace developer {

ConfirmAction makeDialogConfirmation(const juce::String& confirmText) {
    // The box outlives this call, so the callbacks are captured by copy; whatever they refer to
    // must still exist when the user answers.
    return [confirmText](const juce::String& title, const juce::String& question, std::function<void()> onConfirmed,
                         std::function<void()> onCancelled) {
        juce::AlertWindow::showOkCancelBox(juce::MessageBoxIconType::WarningIcon, title, question, confirmText,
                                           "Cancel", nullptr,
                                           juce::ModalCallbackFunction::create([onConfirmed, onCancelled](int result) {
                                               // Cancel gives 0. Either callback may be empty,
                                               // hence the test before the call.
                                               const auto& answer = result != 0 ? onConfirmed : onCancelled;
                                               if (answer)
                                                   answer();
                                           }));
    };
}

}  // namespace developer
