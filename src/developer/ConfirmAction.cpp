#include "developer/ConfirmAction.h"

namespace developer {

ConfirmAction makeDialogConfirmation(const juce::String& confirmText) {
    return [confirmText](const juce::String& title, const juce::String& question, std::function<void()> onConfirmed) {
        juce::AlertWindow::showOkCancelBox(juce::MessageBoxIconType::WarningIcon, title, question, confirmText,
                                           "Cancel", nullptr,
                                           juce::ModalCallbackFunction::create([onConfirmed](int result) {
                                               if (result != 0 && onConfirmed)
                                                   onConfirmed();
                                           }));
    };
}

}  // namespace developer
