#pragma once

#include "cloud/CloudAccountIf.h"
#include "ui/pages/ClosablePage.h"
#include "ui/pages/CommandIds.h"
#include "ui/pages/CustomTextButton.h"
#include "ui/pages/SwitchButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// The signed-in user's page: login name, artist name, e-mail (changed after
// typing the password again), password change, "Stay logged in", log-out,
// and the profile picture kept on this computer. Each change goes to the
// account; until its last answer the page says what it waits for and takes
// no other change, while OK, "Stay logged in" and log-out still work.
// Return in a field sends the change the field belongs to. The answer to a change, whatever it is, empties the password
// fields that went with it; leaving empties them all. Message thread only.
class MyProfilePage : public ClosablePage {
public:
    static constexpr juce::CommandID kMyProfileDoneCommand = commands::myProfileDone;

    // Where each control goes for a page of the given size; rows run top to
    // bottom, 10 pixels apart.
    struct Layout {
        juce::Rectangle<int> title, ok;
        juce::Rectangle<int> loginNameCaption, loginName, artistNameCaption, artistName, submitArtistName;
        juce::Rectangle<int> emailCaption, email, emailPasswordCaption, emailPassword, submitEmail;
        juce::Rectangle<int> oldPasswordCaption, oldPassword, newPasswordCaption, newPassword;
        juce::Rectangle<int> confirmPasswordCaption, confirmPassword, submitPassword;
        juce::Rectangle<int> stayLoggedIn, logOut, status;
        juce::Point<int> picture;
    };
    static Layout computeLayout(int width, int height);

    MyProfilePage(cloud::CloudAccountIf& account, cloud::AccountPreferencesIf& preferences);
    ~MyProfilePage() override;

    // Reads login name, artist name and e-mail from the account again; while
    // a change waits for its answer, its fields keep what was sent. Texts the
    // account has not read yet are hinted as not known.
    void refreshFromAccount();
    // Shown with texts the account has not read, the page has it read them
    // and waits for that.
    void show();
    // The answer to a change: the wait is over.
    void setStatusText(const juce::String& text);
    void clearStatusText() { statusLabel.setText({}, juce::dontSendNotification); }
    // A change went out and its answer is still to come: the text says what
    // the page waits for, and no other change can start.
    void showWaiting(const juce::String& text);

    juce::String getStatusText() const { return statusLabel.getText(); }

    // The controls' actions.
    void done() override;
    void submitArtistName();
    void submitEmail();
    void submitPassword();
    void toggleStayLoggedIn();
    void logOut();

    void paint(juce::Graphics& g) override;
    void resized() override;
    bool keyPressed(const juce::KeyPress& key) override;
    void visibilityChanged() override;

    // For tests.
    juce::Label& getLoginNameLabel() { return loginNameLabel; }
    juce::TextEditor& getArtistNameEditor() { return artistNameEditor; }
    juce::TextEditor& getEmailEditor() { return emailEditor; }
    juce::TextEditor& getEmailPasswordEditor() { return emailPasswordEditor; }
    juce::TextEditor& getOldPasswordEditor() { return oldPasswordEditor; }
    juce::TextEditor& getNewPasswordEditor() { return newPasswordEditor; }
    juce::TextEditor& getConfirmPasswordEditor() { return confirmPasswordEditor; }
    SwitchButton& getStayLoggedInToggle() { return stayLoggedInToggle; }
    const juce::Image& getProfilePicture() const { return profilePicture; }

private:
    void setUpEditor(juce::TextEditor& editor);
    // The account's texts; the hints say what is missing.
    void showAccountTexts(const juce::String& noArtistName, const juce::String& noEmail);
    void addCaption(juce::Label& label);
    void clearPasswords();
    // The fields and the buttons that start a change.
    void setChangesEnabled(bool enabled);

    CustomTextButton okButton;
    juce::Label titleLabel{{}, "My Profile"};
    juce::Label loginNameCaption{{}, "login name"};
    juce::Label loginNameLabel;
    juce::Label artistNameCaption{{}, "Artist name:"};
    juce::TextEditor artistNameEditor;
    CustomTextButton submitArtistNameButton;
    juce::Label emailCaption{{}, "Email:"};
    juce::TextEditor emailEditor;
    juce::Label emailPasswordCaption{{}, "Password on email update:"};
    juce::TextEditor emailPasswordEditor{"Password on email update Texteditor", '*'};
    CustomTextButton submitEmailButton;
    juce::TextEditor oldPasswordEditor{"Old Password Texteditor", '*'};
    juce::TextEditor newPasswordEditor{"New Password Texteditor", '*'};
    juce::TextEditor confirmPasswordEditor{"Confirm Password Texteditor", '*'};
    juce::Label oldPasswordCaption{{}, "Old password:"};
    juce::Label newPasswordCaption{{}, "Create new password:"};
    juce::Label confirmPasswordCaption{{}, "Confirm new password:"};
    CustomTextButton submitPasswordButton;
    juce::Label toggleCaption;
    SwitchButton stayLoggedInToggle{"Stay logged in"};
    CustomTextButton logOutButton;
    juce::Label statusLabel;
    juce::Image profilePicture;
    bool waitingForAnswer = false;
    // The password fields of the change sent last, emptied by its answer.
    juce::Array<juce::TextEditor*> sentPasswords;
    cloud::CloudAccountIf& account;
    cloud::AccountPreferencesIf& preferences;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MyProfilePage)
};

}  // namespace ui
