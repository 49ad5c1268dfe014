#include "ui/pages/MyProfilePage.h"

#include "appdatabase/storage/OutsideImageDecoder.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/pages/ApplicationCommandManager.h"
#include "ui/pages/EmptyField.h"

namespace ui {

namespace {

const juce::Colour kHintColour = palette::greyBlue;
// The application stores pictures under 100000000 bytes.
constexpr juce::int64 kMaxPictureBytes = 100000000;

// Wide enough for "Submit new artist name" on one line in the page's font.
constexpr int kActionButtonWidth = 200;
// Three lines: what a change waits for takes more than one in the library column.
constexpr int kStatusHeight = 50;

// Places rows at the left margin, top to bottom, 10 pixels apart.
class RowCursor {
public:
    explicit RowCursor(int top) : y(top) {}

    juce::Rectangle<int> row(int w, int h) {
        const juce::Rectangle<int> bounds(10, y, w, h);
        y = bounds.getBottom() + 10;
        return bounds;
    }

    int y;
};

// Rows top to bottom, 10 pixels apart, each caption above its field.
MyProfilePage::Layout layOutInRows(int width, int height) {
    MyProfilePage::Layout layout;
    const int buttonWidth = width / 8;
    const int column = width - 20;
    const int actionWidth = juce::jmin(column, juce::jmax(buttonWidth, kActionButtonWidth));
    RowCursor cursor(100);
    layout.title = {0, 0, width, 54};
    layout.ok = {width - buttonWidth - 3, 0, buttonWidth, 54};
    layout.loginNameCaption = cursor.row(column, 25);
    layout.loginName = cursor.row(column, 25);
    layout.artistNameCaption = cursor.row(column, 25);
    layout.artistName = cursor.row(column, 25);
    layout.submitArtistName = cursor.row(actionWidth, 54);
    layout.emailCaption = cursor.row(column, 25);
    layout.email = cursor.row(column, 25);
    layout.emailPasswordCaption = cursor.row(column, 25);
    layout.emailPassword = cursor.row(column, 25);
    layout.submitEmail = cursor.row(actionWidth, 54);
    layout.oldPasswordCaption = cursor.row(column, 25);
    layout.oldPassword = cursor.row(column, 25);
    layout.newPasswordCaption = cursor.row(column, 25);
    layout.newPassword = cursor.row(column, 25);
    layout.confirmPasswordCaption = cursor.row(column, 25);
    layout.confirmPassword = cursor.row(column, 25);
    layout.submitPassword = cursor.row(actionWidth, 54);
    layout.stayLoggedIn = cursor.row(static_cast<int>(0.4 * width), static_cast<int>(0.06 * height));
    layout.logOut = cursor.row(actionWidth, 54);
    layout.status = cursor.row(column, kStatusHeight);
    layout.picture = {50, layout.status.getBottom() + 10};
    return layout;
}

// The same order in fewer rows, each caption left of its field: for a page
// too short for the rows above (the library column of a window under about
// 1000 pixels high), where log-out and the status line would fall off it.
MyProfilePage::Layout layOutSideBySide(int width) {
    MyProfilePage::Layout layout;
    const int buttonWidth = width / 8;
    const int column = width - 20;
    const int captionWidth = column * 9 / 20;
    const int fieldX = 10 + captionWidth + 6;
    const int fieldWidth = column - captionWidth - 6;
    const int actionWidth = juce::jmin(column, juce::jmax(buttonWidth, kActionButtonWidth));
    RowCursor cursor(66);
    const auto pair = [&](juce::Rectangle<int>& caption, juce::Rectangle<int>& field) {
        caption = {10, cursor.y, captionWidth, 25};
        field = {fieldX, cursor.y, fieldWidth, 25};
        cursor.y += 25 + 6;
    };
    layout.title = {0, 0, width, 54};
    layout.ok = {width - buttonWidth - 3, 0, buttonWidth, 54};
    pair(layout.loginNameCaption, layout.loginName);
    pair(layout.artistNameCaption, layout.artistName);
    layout.submitArtistName = cursor.row(actionWidth, 34);
    pair(layout.emailCaption, layout.email);
    pair(layout.emailPasswordCaption, layout.emailPassword);
    layout.submitEmail = cursor.row(actionWidth, 34);
    pair(layout.oldPasswordCaption, layout.oldPassword);
    pair(layout.newPasswordCaption, layout.newPassword);
    pair(layout.confirmPasswordCaption, layout.confirmPassword);
    layout.submitPassword = cursor.row(actionWidth, 34);
    layout.stayLoggedIn = cursor.row(juce::jmin(column, 240), 30);
    layout.logOut = cursor.row(actionWidth, 34);
    layout.status = cursor.row(column, kStatusHeight);
    layout.picture = {50, layout.status.getBottom() + 10};
    return layout;
}

}  // namespace

MyProfilePage::Layout MyProfilePage::computeLayout(int width, int height) {
    const auto rows = layOutInRows(width, height);
    return rows.status.getBottom() <= height ? rows : layOutSideBySide(width);
}

MyProfilePage::MyProfilePage(cloud::CloudAccountIf& accountToUse, cloud::AccountPreferencesIf& preferencesToUse)
    : account(accountToUse), preferences(preferencesToUse) {
    const std::pair<CustomTextButton*, const char*> buttons[] = {{&okButton, "OK"},
                                                                 {&submitArtistNameButton, "Submit new artist name"},
                                                                 {&submitEmailButton, "Submit new email"},
                                                                 {&submitPasswordButton, "Submit new password"},
                                                                 {&logOutButton, "log out"}};
    for (const auto& [button, text] : buttons) {
        button->setButtonText(text);
        addAndMakeVisible(*button);
    }
    okButton.onClick = [this] { done(); };
    submitArtistNameButton.onClick = [this] { submitArtistName(); };
    submitEmailButton.onClick = [this] { submitEmail(); };
    submitPasswordButton.onClick = [this] { submitPassword(); };
    logOutButton.onClick = [this] { logOut(); };

    titleLabel.setFont(makeSansFont16());
    titleLabel.setJustificationType(juce::Justification::centred);
    // Across the page's head, over OK: the clicks go through to it.
    titleLabel.setInterceptsMouseClicks(false, false);
    addAndMakeVisible(titleLabel);
    for (auto* caption : {&loginNameCaption, &loginNameLabel, &artistNameCaption, &emailCaption, &emailPasswordCaption,
                          &oldPasswordCaption, &newPasswordCaption, &confirmPasswordCaption})
        addCaption(*caption);

    for (auto* editor : {&artistNameEditor, &emailEditor, &emailPasswordEditor, &oldPasswordEditor, &newPasswordEditor,
                         &confirmPasswordEditor})
        setUpEditor(*editor);

    addAndMakeVisible(stayLoggedInToggle);
    stayLoggedInToggle.setColour(juce::ToggleButton::textColourId, findColour(juce::Label::textColourId));
    toggleCaption.attachToComponent(&stayLoggedInToggle, true);
    stayLoggedInToggle.setToggleState(preferences.getShouldSaveAccountCredentials(), juce::dontSendNotification);
    stayLoggedInToggle.onClick = [this] { toggleStayLoggedIn(); };

    statusLabel.setColour(juce::Label::textColourId, juce::Colours::white);
    statusLabel.setJustificationType(juce::Justification::centred);
    // A long answer goes on to the next line instead of being squeezed.
    statusLabel.setMinimumHorizontalScale(1.0f);
    addAndMakeVisible(statusLabel);

    // Shown, the page holds the keyboard, so Escape reaches it.
    setWantsKeyboardFocus(true);
    showAccountTexts("your artist name", "your email address");
    // The picture file is outside data: decoded with the size-checked reader.
    if (const auto path = preferences.getUserProfileImagePath(); juce::File::isAbsolutePath(path))
        profilePicture = appdatabase::OutsideImageDecoder::decodeFile(juce::File(path), kMaxPictureBytes);
}

MyProfilePage::~MyProfilePage() = default;

void MyProfilePage::addCaption(juce::Label& label) {
    label.setFont(makeSansFont16());
    label.setJustificationType(juce::Justification::topLeft);
    addAndMakeVisible(label);
}

void MyProfilePage::setUpEditor(juce::TextEditor& editor) {
    // The page's own text size: a larger one fills the 25-pixel row to its edges.
    editor.setFont(makeSansFont16());
    editor.setJustification(juce::Justification::centredLeft);
    editor.setMultiLine(false);
    editor.setReadOnly(false);
    editor.setColour(juce::TextEditor::focusedOutlineColourId, palette::lightGrey);
    editor.setColour(juce::TextEditor::outlineColourId, palette::lightGrey);
    editor.setColour(juce::TextEditor::backgroundColourId, juce::Colours::white);
    editor.setColour(juce::TextEditor::highlightColourId, palette::dark);
    editor.setColour(juce::TextEditor::highlightedTextColourId, juce::Colours::white);
    editor.setColour(juce::TextEditor::textColourId, palette::darkest);
    // Escape and Return go on to the page, which leaves or sends the change.
    editor.setEscapeAndReturnKeysConsumed(false);
    addAndMakeVisible(editor);
}

void MyProfilePage::refreshFromAccount() {
    // Unread, an empty text is not the account's: no hint says it has none.
    if (account.isProfileRead())
        showAccountTexts("No artist name", "No email address");
    else
        showAccountTexts("Not known yet", "Not known yet");
}

void MyProfilePage::showAccountTexts(const juce::String& noArtistName, const juce::String& noEmail) {
    const auto loginName = account.getLoginName();
    loginNameLabel.setText(loginName.isNotEmpty() ? loginName : "No login name", juce::dontSendNotification);
    if (waitingForAnswer)
        return;
    // Missing values show as grey hints, so they are never sent as values.
    const auto artistName = account.getArtistName();
    artistNameEditor.setText(artistName, false);
    artistNameEditor.setTextToShowWhenEmpty(artistName.isEmpty() ? noArtistName : "your artist name", kHintColour);
    const auto email = account.getEmail();
    emailEditor.setText(email, false);
    emailEditor.setTextToShowWhenEmpty(email.isEmpty() ? noEmail : "your email address", kHintColour);
}

void MyProfilePage::show() {
    setVisible(true);
    stayLoggedInToggle.setToggleState(preferences.getShouldSaveAccountCredentials(), juce::dontSendNotification);
    // What a sign-up could not read back is read now, the page waiting for it.
    if (!waitingForAnswer && account.isLoggedIn() && !account.isProfileRead() && !account.isBusy() &&
        account.requestReadProfile())
        showWaiting("Reading your artist name and e-mail address from the account server...");
}

void MyProfilePage::setStatusText(const juce::String& text) {
    statusLabel.setText(text, juce::dontSendNotification);
    waitingForAnswer = false;
    setChangesEnabled(true);
    // The change has ended, whatever came of it: its passwords are not kept.
    for (auto* editor : sentPasswords)
        emptyField(*editor);
    sentPasswords.clear();
}

void MyProfilePage::showWaiting(const juce::String& text) {
    statusLabel.setText(text, juce::dontSendNotification);
    waitingForAnswer = true;
    setChangesEnabled(false);
}

// Dimmed while disabled: the fields and buttons paint alike either way.
void MyProfilePage::setChangesEnabled(bool enabled) {
    for (auto* control : std::initializer_list<juce::Component*>{
             &artistNameEditor, &submitArtistNameButton, &emailEditor, &emailPasswordEditor, &submitEmailButton,
             &oldPasswordEditor, &newPasswordEditor, &confirmPasswordEditor, &submitPasswordButton}) {
        control->setEnabled(enabled);
        control->setAlpha(enabled ? 1.0f : 0.5f);
    }
}

void MyProfilePage::clearPasswords() {
    for (auto* editor : {&emailPasswordEditor, &oldPasswordEditor, &newPasswordEditor, &confirmPasswordEditor})
        emptyField(*editor);
    sentPasswords.clear();
}

void MyProfilePage::visibilityChanged() {
    ClosablePage::visibilityChanged();
    if (!isVisible())
        clearPasswords();
}

void MyProfilePage::done() {
    clearPasswords();
    getApplicationCommandManager().invokeDirectly(kMyProfileDoneCommand, false);
}

// Each change waits on the page for its answer: a server that hangs
// answers late, if at all.
void MyProfilePage::submitArtistName() {
    if (account.requestUpdateArtistName(artistNameEditor.getText()))
        showWaiting("Saving your artist name... waiting for the account server");
}

void MyProfilePage::submitEmail() {
    const auto password = emailPasswordEditor.getText();
    if (password.isEmpty()) {
        statusLabel.setText("Password required!", juce::dontSendNotification);
        return;
    }
    // The account has the backend prove the password before it changes anything.
    sentPasswords = {&emailPasswordEditor};
    if (account.requestUpdateEmail(emailEditor.getText(), password))
        showWaiting("Saving your e-mail address... waiting for the account server");
}

void MyProfilePage::submitPassword() {
    sentPasswords = {&oldPasswordEditor, &newPasswordEditor, &confirmPasswordEditor};
    if (account.requestUpdatePassword(newPasswordEditor.getText(), confirmPasswordEditor.getText(),
                                      oldPasswordEditor.getText()))
        showWaiting("Changing your password... waiting for the account server");
}

bool MyProfilePage::keyPressed(const juce::KeyPress& key) {
    if (key != juce::KeyPress::returnKey)
        return ClosablePage::keyPressed(key);
    // A field takes the keyboard only while its change can start.
    const std::pair<const juce::TextEditor*, void (MyProfilePage::*)()> changes[] = {
        {&artistNameEditor, &MyProfilePage::submitArtistName},
        {&emailEditor, &MyProfilePage::submitEmail},
        {&emailPasswordEditor, &MyProfilePage::submitEmail},
        {&oldPasswordEditor, &MyProfilePage::submitPassword},
        {&newPasswordEditor, &MyProfilePage::submitPassword},
        {&confirmPasswordEditor, &MyProfilePage::submitPassword}};
    for (const auto& [field, submit] : changes)
        if (field->hasKeyboardFocus(false)) {
            (this->*submit)();
            return true;
        }
    return false;
}

void MyProfilePage::toggleStayLoggedIn() {
    // Stores what the toggle now shows.
    preferences.setShouldSaveAccountCredentials(stayLoggedInToggle.getToggleState());
}

// The answer, which comes at once, puts the login page in this one's place.
void MyProfilePage::logOut() {
    clearPasswords();
    account.requestLogOut();
}

void MyProfilePage::paint(juce::Graphics& g) {
    g.fillAll(palette::darkest);
    if (profilePicture.isValid()) {
        const auto at = computeLayout(getWidth(), getHeight()).picture;
        g.drawImageAt(profilePicture, at.x, at.y);
    }
}

void MyProfilePage::resized() {
    const auto layout = computeLayout(getWidth(), getHeight());
    titleLabel.setBounds(layout.title);
    okButton.setBounds(layout.ok);
    loginNameCaption.setBounds(layout.loginNameCaption);
    loginNameLabel.setBounds(layout.loginName);
    artistNameCaption.setBounds(layout.artistNameCaption);
    artistNameEditor.setBounds(layout.artistName);
    submitArtistNameButton.setBounds(layout.submitArtistName);
    emailCaption.setBounds(layout.emailCaption);
    emailEditor.setBounds(layout.email);
    emailPasswordCaption.setBounds(layout.emailPasswordCaption);
    emailPasswordEditor.setBounds(layout.emailPassword);
    submitEmailButton.setBounds(layout.submitEmail);
    oldPasswordCaption.setBounds(layout.oldPasswordCaption);
    oldPasswordEditor.setBounds(layout.oldPassword);
    newPasswordCaption.setBounds(layout.newPasswordCaption);
    newPasswordEditor.setBounds(layout.newPassword);
    confirmPasswordCaption.setBounds(layout.confirmPasswordCaption);
    confirmPasswordEditor.setBounds(layout.confirmPassword);
    submitPasswordButton.setBounds(layout.submitPassword);
    stayLoggedInToggle.setBounds(layout.stayLoggedIn);
    logOutButton.setBounds(layout.logOut);
    statusLabel.setBounds(layout.status);
}

}  // namespace ui
