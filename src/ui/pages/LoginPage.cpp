#include "ui/pages/LoginPage.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/KeyboardNavigation.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/pages/ApplicationCommandManager.h"
#include "ui/pages/EmptyField.h"

#include <utility>

namespace ui {

namespace {

const juce::Colour kPageColour(0xff14222b);
const juce::Colour kFieldBackground = palette::dark;
const juce::Colour kNoOutline(0x00ff6464);

int scaled(int size, double factor) {
    return static_cast<int>(size * factor);
}

}  // namespace

LoginPage::Layout LoginPage::computeLayout(int width, int height, bool signUpMode) {
    Layout layout;
    const int column = scaled(width, 0.4);
    const int x = scaled(width, 0.5) - scaled(column, 0.5);
    const int row = scaled(height, 0.06);
    const auto below = [&](const juce::Rectangle<int>& above) {
        return juce::Rectangle<int>(x, above.getBottom() + 10, column, row);
    };

    const juce::Rectangle<int> statusRow{x, scaled(height, 0.2), column, row};
    layout.status = statusRow;
    // From near the top down to the status: room for two notes of three lines.
    layout.note = {x, 4, column, statusRow.getY() - 8};
    juce::Rectangle<int> last;
    if (signUpMode) {
        layout.email = below(statusRow);
        layout.loginName = below(layout.email);
        layout.artistName = below(layout.loginName);
        layout.password = below(layout.artistName);
        layout.confirm = below(layout.password);
        last = layout.confirm;
    } else {
        layout.loginName = {x, scaled(height, 0.3), column, row};
        layout.password = below(layout.loginName);
        last = layout.password;
        // Down to the first field: what a log-out says takes three lines in
        // the narrowest window.
        layout.status.setBottom(layout.loginName.getY() - 4);
    }
    layout.logIn = below(last);
    layout.stayLoggedIn = below(layout.logIn);
    // Below the stay-logged-in switch even when the sign-up fields push it down.
    layout.mode = {x, juce::jmax(scaled(height, 0.75), layout.stayLoggedIn.getBottom() + 10), column, row};
    layout.skip = {width / 2 - 20, scaled(height, 0.95), 40, 20};

    const int boxX = scaled(width, 0.06521739);
    const int boxWidth = scaled(width, 0.86956525);
    const int boxHeight = scaled(height, 0.08152174);
    layout.invitationTop = {boxX, scaled(height, 0.66), boxWidth, boxHeight};
    layout.invitationBottom = {boxX, scaled(height, 0.85), boxWidth, boxHeight};
    return layout;
}

LoginPage::LoginPage(cloud::CloudAccountIf& accountToUse, cloud::AccountPreferencesIf& preferencesToUse)
    : account(accountToUse), preferences(preferencesToUse) {
    setWantsKeyboardFocus(true);
    setFocusContainerType(FocusContainerType::keyboardFocusContainer);
    statusLabel.setColour(juce::Label::textColourId, juce::Colours::white);
    // From the top, under the change note when there is one.
    statusLabel.setJustificationType(juce::Justification::centredTop);
    // A long answer goes on to the next line instead of being squeezed.
    statusLabel.setMinimumHorizontalScale(1.0f);
    addAndMakeVisible(statusLabel);
    // Apart from the status, in the accent that asks for a look: the change
    // may have been made on the server after all.
    noteLabel.setColour(juce::Label::textColourId, palette::gold);
    noteLabel.setJustificationType(juce::Justification::centredBottom);
    noteLabel.setMinimumHorizontalScale(1.0f);
    addAndMakeVisible(noteLabel);

    setUpField(emailField, emailLabel, false);
    setUpField(artistNameField, artistNameLabel, false);
    setUpField(loginNameField, loginNameLabel, true);
    setUpField(passwordField, passwordLabel, true);
    setUpField(confirmField, confirmLabel, false);

    for (juce::Button* button : {static_cast<juce::Button*>(&logInButton), static_cast<juce::Button*>(&modeButton),
                                 static_cast<juce::Button*>(&skipButton)})
        addAndMakeVisible(*button);
    logInButton.setButtonText("Log in");
    modeButton.setButtonText(kJoinText);
    addAndMakeVisible(stayLoggedInSwitch);
    stayLoggedInLabel.attachToComponent(&stayLoggedInSwitch, true);
    stayLoggedInSwitch.setToggleState(preferences.getShouldSaveAccountCredentials(), juce::dontSendNotification);

    logInButton.onClick = [this] { submit(); };
    modeButton.onClick = [this] { toggleSignUpMode(); };
    skipButton.onClick = [this] { skip(); };
    stayLoggedInSwitch.onClick = [this] { toggleStayLoggedIn(); };

    // Only the login name is kept between runs; a password never is.
    if (preferences.getShouldSaveAccountCredentials()) {
        const auto credentials = juce::JSON::parse(preferences.getAccountCredentialsJson());
        loginNameField.setText(credentials["accountIdentifier"].toString(), true);
    }

    if (auto* parent = getParentComponent())
        setSize(parent->getWidth(), parent->getHeight());
    else if (auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        setSize(display->userArea.getWidth(), display->userArea.getHeight());
}

LoginPage::~LoginPage() = default;

void LoginPage::setUpField(juce::TextEditor& field, juce::Label& label, bool visible) {
    field.setColour(juce::TextEditor::backgroundColourId, kFieldBackground);
    field.setColour(juce::TextEditor::outlineColourId, kNoOutline);
    field.setColour(juce::TextEditor::focusedOutlineColourId, kNoOutline);
    field.setColour(juce::TextEditor::textColourId, juce::Colours::white);
    field.setJustification(juce::Justification::centredLeft);
    // One size for every field, so the form does not mix large and small text.
    field.setFont(makeSansFont20());
    // Return and Escape go on to the page, which submits or skips.
    field.setEscapeAndReturnKeysConsumed(false);
    addChildComponent(field);
    field.setVisible(visible);
    label.attachToComponent(&field, true);
}

void LoginPage::setFormEnabled(bool enabled) {
    // What the page says while it waits is read in full colour.
    for (auto* child : getChildren())
        if (child != &skipButton && child != &statusLabel && child != &noteLabel)
            child->setEnabled(enabled);
}

bool LoginPage::takeSkippedRequest() {
    return std::exchange(skippedRequest, false);
}

juce::Array<juce::TextEditor*> LoginPage::getFormFields() {
    if (signUpMode)
        return {&emailField, &loginNameField, &artistNameField, &passwordField, &confirmField};
    return {&loginNameField, &passwordField};
}

void LoginPage::focusField(juce::TextEditor& field) {
    if (!field.isShowing())
        return;
    field.grabKeyboardFocus();
    // Typing replaces a kept text.
    field.selectAll();
}

void LoginPage::show() {
    const bool opening = !isVisible();
    // An answer takes the mark first: still marked, the request is still out,
    // and a request sent meanwhile would only be refused as busy.
    const bool stillWaiting = opening && std::exchange(skippedRequest, false);
    const bool answered = std::exchange(waitingForAnswer, stillWaiting);
    setFormEnabled(!stillWaiting);
    setEnabled(true);
    setVisible(true);
    keyboard::showFocusRings(*this);
    stayLoggedInSwitch.setToggleState(preferences.getShouldSaveAccountCredentials(), juce::dontSendNotification);
    if (stillWaiting) {
        // The keyboard on the page, so that Escape skips again.
        if (isShowing())
            grabKeyboardFocus();
        return;
    }
    // The request has been answered: its passwords are not kept for another try.
    if (answered)
        clearPasswords();
    if (answered && !opening && focusAtSubmit != nullptr && focusAtSubmit->isVisible())
        focusField(*focusAtSubmit);
    else if (opening || answered)
        focusField(*getFormFields().getFirst());
    focusAtSubmit = nullptr;
}

void LoginPage::setStatusText(const juce::String& text) {
    statusLabel.setText(text, juce::dontSendNotification);
}

void LoginPage::setChangeNote(const juce::String& text) {
    setNotes(text, logOutNote);
}

void LoginPage::showLogOutAnswer(const juce::String& text) {
    if (statusOfLogOut)
        setStatusText(text);
    else
        setNotes(changeNote, text);
}

void LoginPage::setNotes(const juce::String& change, const juce::String& logOut) {
    changeNote = change;
    logOutNote = logOut;
    juce::StringArray lines{change, logOut};
    lines.removeEmptyStrings();
    noteLabel.setText(lines.joinIntoString("\n"), juce::dontSendNotification);
}

void LoginPage::resetForLogIn() {
    setNotes({}, {});
    statusOfLogOut = true;
    if (signUpMode)
        toggleSignUpMode();
    for (auto* field : {&emailField, &loginNameField, &artistNameField, &passwordField, &confirmField})
        emptyField(*field);
    loginNameField.setText(account.getLastLoginName(), false);
}

bool LoginPage::keyPressed(const juce::KeyPress& key) {
    if (keyboard::enterWithTab(*this, key))
        return true;
    if (key == juce::KeyPress::escapeKey) {
        // The sign-up form's Cancel, while it takes clicks; Skip otherwise.
        if (signUpMode && modeButton.isEnabled())
            toggleSignUpMode();
        else
            skip();
        return true;
    }
    if (key == juce::KeyPress::returnKey &&
        getFormFields().contains(dynamic_cast<juce::TextEditor*>(juce::Component::getCurrentlyFocusedComponent()))) {
        submit();
        return true;
    }
    return false;
}

void LoginPage::visibilityChanged() {
    if (!isVisible())
        clearPasswords();
}

void LoginPage::clearPasswords() {
    emptyField(passwordField);
    emptyField(confirmField);
}

void LoginPage::submit() {
    auto* focused = dynamic_cast<juce::TextEditor*>(juce::Component::getCurrentlyFocusedComponent());
    focusAtSubmit = getFormFields().contains(focused) ? focused : nullptr;
    // What came of the session before is not this request's answer.
    setNotes({}, {});
    statusOfLogOut = false;
    if (signUpMode) {
        account.requestSignUp(emailField.getText(), loginNameField.getText(), artistNameField.getText(),
                              passwordField.getText(), confirmField.getText());
        setStatusText("Signing up");
    } else {
        account.requestLogIn(loginNameField.getText(), passwordField.getText());
        setStatusText("Signing in");
    }
    // Until the answer (a refusal included) shows or hides the page; Skip
    // stays, as the answer of a server that hangs comes only at its time-out.
    waitingForAnswer = true;
    setFormEnabled(false);
    // The page keeps the keyboard from the disabled form, so Escape still skips.
    if (isShowing())
        grabKeyboardFocus();
}

void LoginPage::toggleSignUpMode() {
    signUpMode = !signUpMode;
    // A password typed for one form is never handed to the other.
    clearPasswords();
    if (signUpMode) {
        logInButton.setButtonText("Create account");
        modeButton.setButtonText("Cancel");
        for (auto* field : {&emailField, &loginNameField, &artistNameField})
            emptyField(*field);
    } else {
        logInButton.setButtonText("Log in");
        modeButton.setButtonText(kJoinText);
    }
    for (auto* field : {&emailField, &artistNameField, &confirmField})
        field->setVisible(signUpMode);
    resized();
    repaint();
    focusField(*getFormFields().getFirst());
}

void LoginPage::skip() {
    if (std::exchange(waitingForAnswer, false))
        skippedRequest = true;
    setFormEnabled(true);
    getApplicationCommandManager().invokeDirectly(kNoLoginCommand, true);
}

void LoginPage::toggleStayLoggedIn() {
    // Stores what the switch now shows.
    preferences.setShouldSaveAccountCredentials(stayLoggedInSwitch.getToggleState());
}

void LoginPage::paint(juce::Graphics& g) {
    g.fillAll(kPageColour);
    if (signUpMode)
        return;
    const auto layout = computeLayout(getWidth(), getHeight(), false);
    g.setColour(juce::Colours::white);
    g.setFont(juce::Font(getUiTypefaceName(), 10.0f, juce::Font::plain));
    g.drawText("Don't have an account?", layout.invitationTop, juce::Justification::centredBottom, true);
    g.drawText("and enter the SonoCraft community", layout.invitationBottom, juce::Justification::centredTop, true);
}

void LoginPage::resized() {
    const auto layout = computeLayout(getWidth(), getHeight(), signUpMode);
    statusLabel.setBounds(layout.status);
    noteLabel.setBounds(layout.note);
    if (signUpMode) {
        emailField.setBounds(layout.email);
        artistNameField.setBounds(layout.artistName);
        confirmField.setBounds(layout.confirm);
    }
    loginNameField.setBounds(layout.loginName);
    passwordField.setBounds(layout.password);
    logInButton.setBounds(layout.logIn);
    stayLoggedInSwitch.setBounds(layout.stayLoggedIn);
    modeButton.setBounds(layout.mode);
    skipButton.setBounds(layout.skip);
}

}  // namespace ui
