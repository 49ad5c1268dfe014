#pragma once

#include "developer/ConfirmAction.h"
#include "developer/DeveloperServicesIf.h"
#include "ui/pages/ImageAndTextButtonWithBorder.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace developer {

// "Database Tools" tab: turns the content database file into a plain SQLite
// file and back. Decrypting asks first, since the file then lies open on disk.
class ZaziredAriveDatabaseToolsView : public juce::Component {
public:
    static constexpr const char* kEncryptedText = "The database is encrypted.";
    static constexpr const char* kEncryptFailedText = "Encrypting the database failed; the file is unchanged.";
    static constexpr const char* kDecryptedText = "The database is a plain SQLite file now.";
    static constexpr const char* kDecryptFailedText = "Decrypting the database failed; the file is unchanged.";

    explicit ZaziredAriveDatabaseToolsView(DeveloperServicesIf& services);
    ~ZaziredAriveDatabaseToolsView() override;

    void encryptDatabase();
    void decryptDatabase();
    juce::String getResultText() const { return resultLabel.getText(); }

    void resized() override;

    ConfirmAction confirmAction = makeDialogConfirmation();

private:
    ui::ImageAndTextButtonWithBorder encryptButton{"encryptButton"};
    ui::ImageAndTextButtonWithBorder decryptButton{"decryptButton"};
    juce::Label resultLabel;
    DeveloperServicesIf& services;
};

}  // namespace developer
