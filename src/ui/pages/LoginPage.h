#pragma once

#include "ui/pages/CommandIds.h"
#include "cloud/CloudAccountIf.h"
#include "ui/pages/RedButton.h"
#include "ui/pages/SwitchButton.h"
#include "ui/pages/WhiteButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// The full-window page for signing in to the cloud account, creating one, or
// going on without one. Log-in mode shows login name and password; sign-up
// mode adds e-mail, artist name and confirmation on the same fields. The
// requests go to the account; its answers come back through the main content
// component (show, setStatusText, resetForLogIn). While a request waits, the
// form is disabled but Skip is not; opened again before its answer, the page
// still waits. The status tells what came of the request sent last, and after
// a log-out, until a request is sent, what the server made of the log-out.
// Above it, a note tells what came of the session before: a change of the
// profile that a log-out cut short, and what the server made of the log-out
// when that comes after a request was sent; it stays until the next request
// sent from the page or the next log-out. Return in a field submits the form;
// Escape does what the sign-up form's Cancel does, and skips elsewhere. No
// password outlives its form: an answer, a change of mode and hiding the page
// empty the password fields.
// Message thread only.
class LoginPage : public juce::Component {
public:
    static constexpr juce::CommandID kNoLoginCommand = commands::noLogin;
    // The mode button's text in log-in mode, the same whichever way the page came to it.
    static constexpr const char* kJoinText = "Join Now";

    // Where each control goes for a page of the given size.
    struct Layout {
        juce::Rectangle<int> note, status, email, loginName, artistName, password, confirm;
        juce::Rectangle<int> logIn, stayLoggedIn, mode, skip;
        juce::Rectangle<int> invitationTop, invitationBottom;
    };
    static Layout computeLayout(int width, int height, bool signUpMode);

    LoginPage(cloud::CloudAccountIf& account, cloud::AccountPreferencesIf& preferences);
    ~LoginPage() override;

    // Opened, the page puts the keyboard on the first field of its mode; shown
    // again with an answer, back where it was when the request went out.
    // Opened while a request the user skipped is still unanswered, it waits
    // for that answer again.
    void show();
    void setStatusText(const juce::String& text);
    // What came of a change of the profile that a log-out cut short.
    void setChangeNote(const juce::String& text);
    // What the server made of the log-out that led to the page: in the status
    // while that still tells of the log-out, in the note once a request has
    // been sent from the page since.
    void showLogOutAnswer(const juce::String& text);
    // After a log-out: log-in mode, every field empty but the login name,
    // which offers the account's last one again, and no note.
    void resetForLogIn();

    bool isSignUpMode() const { return signUpMode; }
    // True while a sign-up or log-in sent from the page is unanswered.
    bool isWaitingForAnswer() const { return waitingForAnswer; }
    // True once, for the answer to a request the user skipped while it was
    // unanswered: that answer no longer brings the page back.
    bool takeSkippedRequest();
    juce::String getStatusText() const { return statusLabel.getText(); }
    juce::String getNote() const { return noteLabel.getText(); }

    // The controls' actions.
    void submit();
    void toggleSignUpMode();
    void skip();
    void toggleStayLoggedIn();

    void paint(juce::Graphics& g) override;
    void resized() override;
    bool keyPressed(const juce::KeyPress& key) override;
    void visibilityChanged() override;

    // For tests and the main content component.
    juce::TextEditor& getEmailField() { return emailField; }
    juce::TextEditor& getLoginNameField() { return loginNameField; }
    juce::TextEditor& getArtistNameField() { return artistNameField; }
    juce::TextEditor& getPasswordField() { return passwordField; }
    juce::TextEditor& getConfirmField() { return confirmField; }
    juce::Button& getLogInButton() { return logInButton; }
    juce::Button& getModeButton() { return modeButton; }
    juce::Button& getSkipButton() { return skipButton; }
    SwitchButton& getStayLoggedInSwitch() { return stayLoggedInSwitch; }

private:
    void setUpField(juce::TextEditor& field, juce::Label& label, bool visible);
    void clearPasswords();
    // The fields of the current mode, top to bottom.
    juce::Array<juce::TextEditor*> getFormFields();
    void focusField(juce::TextEditor& field);
    // Every control but Skip, which stays usable while a request waits.
    void setFormEnabled(bool enabled);
    void setNotes(const juce::String& change, const juce::String& logOut);

    cloud::CloudAccountIf& account;
    cloud::AccountPreferencesIf& preferences;

    juce::Label statusLabel;
    juce::Label noteLabel;
    juce::String changeNote, logOutNote;
    juce::Label emailLabel{{}, "Email:"};
    juce::Label artistNameLabel{{}, "Artist name"};
    juce::Label loginNameLabel{{}, "Login name:"};
    juce::Label passwordLabel{{}, "Password:"};
    juce::Label confirmLabel{{}, "Confirm password:"};
    juce::Label stayLoggedInLabel{{}, "Stay logged in"};
    juce::TextEditor emailField;
    juce::TextEditor artistNameField;
    juce::TextEditor loginNameField;
    juce::TextEditor passwordField{"Password Texteditor", '*'};
    juce::TextEditor confirmField{"Password Texteditor", '*'};
    RedButton logInButton{"Log in"};
    WhiteButton modeButton{kJoinText};
    juce::TextButton skipButton{"Skip"};
    SwitchButton stayLoggedInSwitch;
    bool signUpMode = false;
    bool waitingForAnswer = false;
    bool skippedRequest = false;
    // The status tells of the log-out that led here: no request sent since.
    bool statusOfLogOut = false;
    // The field that had the keyboard when the request went out.
    juce::Component::SafePointer<juce::TextEditor> focusAtSubmit;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LoginPage)
};

}  // namespace ui
