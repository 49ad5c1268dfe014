/*
 * Wires two buttons to the encrypt and decrypt calls of the services object and puts the outcome
 * of the latest call in a label. Both calls hand back their result directly, so the thread that
 * makes them waits until they are done.
 */
#include "developer/ZaziredAriveDatabaseToolsView.h"

#include "developer/DeveloperStyle.h"

namespace developer {

ZaziredAriveDatabaseToolsView::ZaziredAriveDatabaseToolsView(DeveloperServicesIf& developerServices)
    : services(developerServices) {
    style::setUpTextButton(*this, encryptButton, "Encrypt database", [this] { encryptDatabase(); });
    style::setUpTextButton(*this, decryptButton, "Decrypt database", [this] {
        // The question belongs to the button only: a direct call of the public decryptDatabase()
        // asks nothing.
        confirmAction(
            "Decrypt database",
            "The content database will be stored unencrypted until it is encrypted again. Continue?",
            [safeThis = juce::Component::SafePointer(this)] {
                // The answer can come after this view is deleted; the SafePointer is null by then.
                if (safeThis != nullptr)
                    safeThis->decryptDatabase();
            },
            nullptr);
    });
    style::setUpCaptionLabel(*this, resultLabel, {});
}

ZaziredAriveDatabaseToolsView::~ZaziredAriveDatabaseToolsView() = default;

void ZaziredAriveDatabaseToolsView::encryptDatabase() {
    resultLabel.setText(services.encryptDatabase() ? kEncryptedText : kEncryptFailedText, juce::dontSendNotification);
}

void ZaziredAriveDatabaseToolsView::decryptDatabase() {
    resultLabel.setText(services.decryptDatabase() ? kDecryptedText : kDecryptFailedText, juce::dontSendNotification);
}

void ZaziredAriveDatabaseToolsView::resized() {
    const int w = getWidth();
    encryptButton.setBounds(style::centredButtonRow(w, 5));
    decryptButton.setBounds(style::centredButtonRow(w, encryptButton.getBottom() + 5));
    resultLabel.setBounds(style::fullRow(w, decryptButton.getBottom() + 20));
}

}  // namespace developer
