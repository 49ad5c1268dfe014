#pragma once

#include "ui/pages/CommandIds.h"
#include "cloud/CloudAccountIf.h"
#include "ui/pages/RedButton.h"
#include "ui/pages/WhiteButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// The full-window page for signing in to the cloud account, creating one, or
// going on without one. Log-in mode shows login name and password; sign-up
// mode adds e-mail, artist name and confirmation on the same fields. The
// requests go to the account; its answers come back through the main content
// component (show, setStatusText, clearFields). Message thread only.
class LoginPage : public juce::Component {
public:
    static constexpr juce::CommandID kNoLoginCommand = commands::noLogin;

    // Where each control goes for a page of the given size.
    struct Layout {
        juce::Rectangle<int> status, email, loginName, artistName, password, confirm;
        juce::Rectangle<int> logIn, stayLoggedIn, mode, skip;
        juce::Rectangle<int> invitationTop, invitationBottom;
    };
    static Layout computeLayout(int width, int height, bool signUpMode);

    LoginPage(cloud::CloudAccountIf& account, cloud::AccountPreferencesIf& preferences);
    ~LoginPage() override;

    void show();
    void setStatusText(const juce::String& text);
    // After a log-out: every field but the artist name.
    void clearFields();

    bool isSignUpMode() const { return signUpMode; }
    juce::String getStatusText() const { return statusLabel.getText(); }

    // The controls' actions.
    void submit();
    void toggleSignUpMode();
    void skip();
    void toggleStayLoggedIn();

    void paint(juce::Graphics& g) override;
    void resized() override;

    // For tests and the main content component.
    juce::TextEditor& getEmailField() { return emailField; }
    juce::TextEditor& getLoginNameField() { return loginNameField; }
    juce::TextEditor& getArtistNameField() { return artistNameField; }
    juce::TextEditor& getPasswordField() { return passwordField; }
    juce::TextEditor& getConfirmField() { return confirmField; }
    juce::Button& getLogInButton() { return logInButton; }
    juce::Button& getModeButton() { return modeButton; }
    juce::Button& getSkipButton() { return skipButton; }
    juce::ToggleButton& getStayLoggedInSwitch() { return stayLoggedInSwitch; }

private:
    void setUpField(juce::TextEditor& field, juce::Label& label, bool visible);

    cloud::CloudAccountIf& account;
    cloud::AccountPreferencesIf& preferences;

    juce::Label statusLabel;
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
    WhiteButton modeButton{"Join Now"};
    juce::TextButton skipButton{"Skip"};
    juce::ToggleButton stayLoggedInSwitch;
    bool signUpMode = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LoginPage)
};

}  // namespace ui
