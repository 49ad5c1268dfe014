#include "CommandRecorder.h"
#include "KeyboardLeavesTheField.h"
#include "cloud/FakeCloudAccount.h"
#include "ui/ComponentRendering.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"
#include "ui/pages/LoginPage.h"

#include <gtest/gtest.h>

namespace {

using support::cloud::FakeAccountPreferences;
using support::cloud::FakeCloudAccount;
using ui::LoginPage;

const juce::Colour kPageColour(0xff14222b);

// The lines of the text wrapped at the width a label of that width writes in.
int linesAt(const juce::String& text, int labelWidth) {
    juce::AttributedString attributed;
    attributed.append(text, juce::Label().getFont());
    juce::TextLayout wrapped;
    wrapped.createLayout(attributed, static_cast<float>(labelWidth - 10));
    return wrapped.getNumLines();
}

class LoginPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(juce::Font::findAllTypefaceNames().size(), 0);
        juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel);
    }
    void TearDown() override { juce::LookAndFeel::setDefaultLookAndFeel(nullptr); }

    std::unique_ptr<LoginPage> makePage() {
        auto page = std::make_unique<LoginPage>(account, preferences);
        page->setBounds(0, 0, 1000, 800);
        return page;
    }

    // Whether any pixel in the box is near white.
    static bool hasWhiteText(const juce::Image& image, juce::Rectangle<int> box) {
        for (int y = box.getY(); y < box.getBottom(); ++y)
            for (int x = box.getX(); x < box.getRight(); ++x)
                if (image.getPixelAt(x, y).getBrightness() > 0.8f)
                    return true;
        return false;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    ui::qz_LookAndFeel lookAndFeel;
    FakeCloudAccount account;
    FakeAccountPreferences preferences;
};

TEST_F(LoginPageTest, LayoutFollowsThePageSize) {
    auto layout = LoginPage::computeLayout(1000, 800, false);
    EXPECT_EQ(layout.note, juce::Rectangle<int>(300, 4, 400, 152));
    EXPECT_EQ(layout.status, juce::Rectangle<int>(300, 160, 400, 76));
    EXPECT_EQ(layout.loginName, juce::Rectangle<int>(300, 240, 400, 48));
    EXPECT_EQ(layout.password.getY(), 298);
    EXPECT_EQ(layout.logIn.getY(), 356);
    EXPECT_EQ(layout.stayLoggedIn.getY(), 414);
    EXPECT_EQ(layout.mode, juce::Rectangle<int>(300, 600, 400, 48));
    EXPECT_EQ(layout.skip, juce::Rectangle<int>(480, 760, 40, 20));
    EXPECT_EQ(layout.invitationTop, juce::Rectangle<int>(65, 528, 869, 65));

    layout = LoginPage::computeLayout(1000, 800, true);
    EXPECT_EQ(layout.status, juce::Rectangle<int>(300, 160, 400, 48));
    EXPECT_EQ(layout.email.getY(), 218);
    EXPECT_EQ(layout.loginName.getY(), 276);
    EXPECT_EQ(layout.artistName.getY(), 334);
    EXPECT_EQ(layout.password.getY(), 392);
    EXPECT_EQ(layout.confirm.getY(), 450);
    EXPECT_EQ(layout.logIn.getY(), 508);
    EXPECT_EQ(layout.stayLoggedIn.getY(), 566);
    EXPECT_EQ(layout.mode.getY(), 624);  // under the switch, not over it
    EXPECT_LT(layout.mode.getBottom(), layout.skip.getY());
}

TEST_F(LoginPageTest, EveryFieldWritesInTheSameFont) {
    auto page = makePage();
    page->getEmailField().setText("alice@example.com");
    page->getLoginNameField().setText("alice");
    const auto height = page->getLoginNameField().getFont().getHeight();
    EXPECT_GE(height, 16.0f);
    for (auto* field :
         {&page->getEmailField(), &page->getArtistNameField(), &page->getPasswordField(), &page->getConfirmField()})
        EXPECT_FLOAT_EQ(field->getFont().getHeight(), height);
}

TEST_F(LoginPageTest, ModeButtonSwitchesTheFields) {
    preferences.shouldSave = true;
    // A password left in the settings by an older version is never filled in.
    preferences.credentialsJson = R"({"accountIdentifier": "alice", "accountPassword": "old-secret"})";
    auto page = makePage();
    EXPECT_EQ(page->getLoginNameField().getText(), "alice");
    EXPECT_EQ(page->getPasswordField().getText(), "");
    EXPECT_EQ(page->getModeButton().getButtonText(), "Join Now");
    EXPECT_FALSE(page->getEmailField().isVisible());

    page->toggleSignUpMode();
    EXPECT_TRUE(page->isSignUpMode());
    EXPECT_EQ(page->getLogInButton().getButtonText(), "Create account");
    EXPECT_EQ(page->getModeButton().getButtonText(), "Cancel");
    for (auto* field : {&page->getEmailField(), &page->getArtistNameField(), &page->getConfirmField()})
        EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(page->getLoginNameField().getText(), "");

    // Back in log-in mode, the mode button reads as it did at the start.
    page->getEmailField().setText("kept@x");
    page->toggleSignUpMode();
    EXPECT_EQ(page->getLogInButton().getButtonText(), "Log in");
    EXPECT_EQ(page->getModeButton().getButtonText(), "Join Now");
    EXPECT_FALSE(page->getEmailField().isVisible());
    EXPECT_EQ(page->getEmailField().getText(), "kept@x");
}

TEST_F(LoginPageTest, SubmitSendsTheFieldsAndWaitsWithOnlySkipUsable) {
    auto page = makePage();
    page->getLoginNameField().setText("al");
    page->getPasswordField().setText("secret123");
    page->submit();
    EXPECT_EQ(page->getStatusText(), "Signing in");
    EXPECT_TRUE(page->isWaitingForAnswer());
    const std::initializer_list<juce::Component*> form = {&page->getLoginNameField(), &page->getPasswordField(),
                                                          &page->getLogInButton(), &page->getModeButton(),
                                                          &page->getStayLoggedInSwitch()};
    for (auto* control : form)
        EXPECT_FALSE(control->isEnabled());
    EXPECT_TRUE(page->getSkipButton().isEnabled());
    // What the page says while it waits is not dimmed with the form.
    page->setStatusText("No answer yet from the account server: your account may still be created. Waiting...");
    EXPECT_TRUE(hasWhiteText(uitest::render(*page, juce::Colours::black),
                             LoginPage::computeLayout(page->getWidth(), page->getHeight(), false).status));

    page->show();
    page->toggleSignUpMode();
    page->getEmailField().setText("a@b");
    page->getLoginNameField().setText("al");
    page->getArtistNameField().setText("Al");
    page->getPasswordField().setText("pw1");
    page->getConfirmField().setText("pw2");
    page->submit();
    EXPECT_EQ(page->getStatusText(), "Signing up");
    ASSERT_EQ(account.requests.size(), 2u);
    EXPECT_EQ(account.requests[0], "logIn|al|secret123");
    EXPECT_EQ(account.requests[1], "signUp|a@b|al|Al|pw1|pw2");

    page->setStatusText("Invalid login name/password.");
    page->show();
    EXPECT_FALSE(page->isWaitingForAnswer());
    EXPECT_TRUE(page->getLogInButton().isEnabled());
    EXPECT_TRUE(page->getPasswordField().isEnabled());
    EXPECT_EQ(page->getStatusText(), "Invalid login name/password.");
}

// While a request waits, the buttons of the form look as they take no click,
// in either mode: the log-in or create button and the mode button (Join Now,
// or the sign-up form's Cancel) pale; answered, they are as before.
TEST_F(LoginPageTest, TheFormsButtonsLookDisabledWhileARequestWaits) {
    const juce::Colour white(0xffffffff), red(0xff9b0000), pale(0xffe4b6b2);
    for (const bool signUp : {false, true}) {
        SCOPED_TRACE(signUp ? "sign-up form" : "log-in form");
        auto page = makePage();
        page->show();
        if (signUp)
            page->toggleSignUpMode();
        const auto layout = LoginPage::computeLayout(page->getWidth(), page->getHeight(), signUp);
        // Inside each button, clear of its caption.
        const auto body = [](const juce::Image& image, juce::Rectangle<int> button) {
            return image.getPixelAt(button.getX() + 6, button.getCentreY());
        };
        auto image = uitest::render(*page, juce::Colours::black);
        EXPECT_TRUE(uitest::isNear(body(image, layout.logIn), red));
        EXPECT_TRUE(uitest::isNear(body(image, layout.mode), white));

        page->submit();
        image = uitest::render(*page, juce::Colours::black);
        EXPECT_TRUE(uitest::writeArtifact(image, signUp ? "login-page-sign-up-waiting.png" : "login-page-waiting.png"));
        EXPECT_TRUE(uitest::isNear(body(image, layout.logIn), pale));
        EXPECT_TRUE(uitest::isNear(body(image, layout.mode), pale));

        page->setStatusText("Invalid login name/password.");
        page->show();
        image = uitest::render(*page, juce::Colours::black);
        EXPECT_TRUE(uitest::isNear(body(image, layout.logIn), red));
        EXPECT_TRUE(uitest::isNear(body(image, layout.mode), white));
    }
}

// A server that hangs answers only at its time-out: Skip leaves at once, and
// that late answer is known as one the user skipped, once.
TEST_F(LoginPageTest, SkipWhileWaitingLeavesAndMarksTheLateAnswer) {
    CommandRecorder commands({LoginPage::kNoLoginCommand});
    auto page = makePage();
    page->getLoginNameField().setText("al");
    page->getPasswordField().setText("secret123");
    page->submit();
    page->getSkipButton().triggerClick();
    for (int round = 0; round < 100 && commands.performed.empty(); ++round)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    EXPECT_EQ(commands.performed, (std::vector<juce::CommandID>{LoginPage::kNoLoginCommand}));
    EXPECT_FALSE(page->isWaitingForAnswer());
    EXPECT_TRUE(page->getLogInButton().isEnabled());
    EXPECT_TRUE(page->takeSkippedRequest());
    EXPECT_FALSE(page->takeSkippedRequest());

    // Skipped without a request waiting: no answer is marked.
    page->skip();
    EXPECT_FALSE(page->takeSkippedRequest());
}

TEST_F(LoginPageTest, StayLoggedInStoresWhatTheSwitchShows) {
    preferences.shouldSave = true;
    auto page = makePage();
    EXPECT_TRUE(page->getStayLoggedInSwitch().getToggleState());
    page->getStayLoggedInSwitch().setToggleState(false, juce::sendNotificationSync);
    page->getStayLoggedInSwitch().setToggleState(true, juce::sendNotificationSync);
    EXPECT_EQ(preferences.writes, (std::vector<juce::String>{"0", "1"}));

    preferences.shouldSave = false;
    page->show();
    EXPECT_FALSE(page->getStayLoggedInSwitch().getToggleState());
}

TEST_F(LoginPageTest, SkipInvokesNoLoginWithoutRequest) {
    CommandRecorder commands({LoginPage::kNoLoginCommand});
    auto page = makePage();
    page->toggleSignUpMode();
    page->skip();
    for (int round = 0; round < 100 && commands.performed.empty(); ++round)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    EXPECT_EQ(commands.performed, (std::vector<juce::CommandID>{LoginPage::kNoLoginCommand}));
    EXPECT_TRUE(account.requests.empty());
}

// After a log-out (here from an account made on this page), the page is
// for logging in again, with the account's login name and nothing else.
TEST_F(LoginPageTest, ResetForLogInKeepsOnlyTheLastLoginName) {
    account.lastLoginName = "alice";
    auto page = makePage();
    page->toggleSignUpMode();
    for (auto* field : {&page->getEmailField(), &page->getLoginNameField(), &page->getArtistNameField(),
                        &page->getPasswordField(), &page->getConfirmField()})
        field->setText("x");
    page->resetForLogIn();
    EXPECT_FALSE(page->isSignUpMode());
    EXPECT_EQ(page->getLogInButton().getButtonText(), "Log in");
    EXPECT_EQ(page->getLoginNameField().getText(), "alice");
    for (auto* field :
         {&page->getEmailField(), &page->getArtistNameField(), &page->getPasswordField(), &page->getConfirmField()})
        EXPECT_EQ(field->getText(), "");
    for (auto* field : {&page->getEmailField(), &page->getArtistNameField(), &page->getConfirmField()})
        EXPECT_FALSE(field->isVisible());

    // Without an earlier account the login name is empty too.
    account.lastLoginName = {};
    page->resetForLogIn();
    EXPECT_EQ(page->getLoginNameField().getText(), "");
}

// A hidden page (after a log-in, or skipped) holds no password.
TEST_F(LoginPageTest, HidingThePageForgetsThePasswords) {
    auto page = makePage();
    page->show();
    page->toggleSignUpMode();
    page->getLoginNameField().setText("al");
    page->getPasswordField().setText("secret123");
    page->getConfirmField().setText("secret123");
    page->setVisible(false);
    EXPECT_EQ(page->getPasswordField().getText(), "");
    EXPECT_EQ(page->getConfirmField().getText(), "");
    EXPECT_EQ(page->getLoginNameField().getText(), "al");
}

// No password outlives its form: the answer to a log-in or a sign-up, made
// or refused, and a change of form (the sign-up's Cancel, its Escape, Join
// Now) empty both password fields, also when it comes before the toolkit has
// caught up with the click that took the keyboard from the field typed last;
// the login name stays for another try.
TEST_F(LoginPageTest, NoPasswordOutlivesItsForm) {
    const auto escape = [](LoginPage& page) { page.keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)); };
    const auto answered = [](LoginPage& page) {
        page.submit();
        page.setStatusText("Invalid login name/password.");
        page.show();
    };
    const auto changeForm = [](LoginPage& page) { page.getModeButton().onClick(); };
    const struct {
        const char* how;
        bool signUp;
        std::function<void(LoginPage&)> end;
    } cases[] = {
        {"log-in answered", false, answered},
        {"sign-up answered", true, answered},
        {"sign-up cancelled", true, changeForm},
        {"sign-up left with Escape", true, escape},
        {"log-in left for the sign-up", false, changeForm},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        auto page = makePage();
        page->show();
        if (c.signUp)
            page->toggleSignUpMode();
        // Typed as the keyboard types.
        page->getLoginNameField().insertTextAtCaret("al");
        page->getPasswordField().insertTextAtCaret("secret123");
        auto& typedLast = c.signUp ? page->getConfirmField() : page->getPasswordField();
        if (c.signUp)
            typedLast.insertTextAtCaret("secret123");
        ASSERT_TRUE(endAfterTheKeyboardLeft(typedLast, [&] { c.end(*page); }));
        EXPECT_EQ(page->getPasswordField().getText(), "");
        EXPECT_EQ(page->getConfirmField().getText(), "");
        if (page->isSignUpMode() == c.signUp) {
            EXPECT_EQ(page->getLoginNameField().getText(), "al");
        }
    }
}

// Escape does what the visible way out does: on the sign-up form its Cancel,
// back to logging in; on the log-in form, and while a request waits (when
// Cancel takes no clicks), Skip.
TEST_F(LoginPageTest, EscapeLeavesAsTheVisibleWayOutDoes) {
    CommandRecorder commands({LoginPage::kNoLoginCommand});
    auto page = makePage();
    page->show();
    const auto escape = [&page] { return page->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)); };
    const auto skippedOnce = [&commands] {
        for (int round = 0; round < 100 && commands.performed.empty(); ++round)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        return std::exchange(commands.performed, {}) == std::vector<juce::CommandID>{LoginPage::kNoLoginCommand};
    };

    page->toggleSignUpMode();
    ASSERT_EQ(page->getModeButton().getButtonText(), "Cancel");
    EXPECT_TRUE(escape());
    EXPECT_FALSE(page->isSignUpMode());
    juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    EXPECT_TRUE(commands.performed.empty()) << "Cancel stays on the page";

    EXPECT_TRUE(escape());
    EXPECT_TRUE(skippedOnce());

    page->toggleSignUpMode();
    page->submit();
    ASSERT_FALSE(page->getModeButton().isEnabled());
    EXPECT_TRUE(escape());
    EXPECT_TRUE(skippedOnce());
    EXPECT_TRUE(page->takeSkippedRequest());
}

// What a log-out the server has not answered says is wider than the status
// line: it goes on to a second line at full width, never squeezed into one
// however little it overhangs, and stays inside the line's area.
TEST_F(LoginPageTest, ALongStatusTextTakesASecondLineUnsqueezed) {
    auto page = makePage();
    const auto status = LoginPage::computeLayout(1000, 800, false).status;
    for (const char* text : {"Logged out. The account server did not confirm that it ended the session.",
                             "Logged out. The account server has not confirmed yet that it ended the session - waiting "
                             "for its answer..."}) {
        SCOPED_TRACE(text);
        page->setStatusText(text);
        const auto image = uitest::render(*page, juce::Colours::black);
        EXPECT_EQ(uitest::countLitLines(image, status), 2);
        EXPECT_TRUE(uitest::writeArtifact(image, "login-page-long-status.png"));
    }
}

// What came of a change a log-out cut short stands above the status, apart
// from it; both are drawn whole, every line in its own area, down to the
// smallest window.
TEST_F(LoginPageTest, AChangeNoteShowsWholeAboveTheStatus) {
    const juce::String status =
        "Logged out. The account server has not confirmed yet that it ended the session - waiting for its answer...";
    auto page = makePage();
    page->setStatusText(status);
    for (const auto size : {juce::Rectangle<int>(1000, 800), juce::Rectangle<int>(790, 600)}) {
        page->setBounds(size);
        const auto layout = LoginPage::computeLayout(size.getWidth(), size.getHeight(), false);
        EXPECT_GE(layout.note.getY(), 0);
        EXPECT_LE(layout.note.getBottom(), layout.status.getY());
        for (const char* text :
             {"Your new artist name was not confirmed when the session ended: the account server may still apply it.",
              "Your new e-mail address was not confirmed when the session ended: the account server may still apply "
              "it.",
              "Your password change was not confirmed when the session ended: the account server may still apply "
              "it."}) {
            SCOPED_TRACE(size.toString() + " " + text);
            page->setChangeNote(text);
            const auto image = uitest::render(*page, juce::Colours::black);
            EXPECT_EQ(uitest::countLitLines(image, layout.note), linesAt(text, layout.note.getWidth()));
            EXPECT_EQ(uitest::countLitLines(image, layout.status), linesAt(status, layout.status.getWidth()));
            EXPECT_TRUE(uitest::writeArtifact(image, "login-page-change-note.png"));
        }
    }
    page->resetForLogIn();
    EXPECT_EQ(page->getNote(), "");
}

// Once a request has gone out after a log-out, what the server made of the
// log-out is a note under what came of a change the log-out cut short; the
// status keeps the request's own answer. Both notes and the status are drawn
// whole, each line in its area, down to the smallest window; before any
// request, the log-out's answer is the status itself.
TEST_F(LoginPageTest, ALogOutAnswerAfterARequestIsANoteUnderTheChangesNote) {
    const juce::String change =
        "Your new e-mail address was not confirmed when the session ended: the account server may still apply it.";
    const juce::String logOut =
        "Logged out. The account server has not confirmed yet that it ended the session - waiting for its answer...";
    const juce::String status =
        "Not logged in: the account server could not be reached - check your internet "
        "connection.";
    for (const auto size : {juce::Rectangle<int>(1000, 800), juce::Rectangle<int>(790, 600)}) {
        SCOPED_TRACE(size.toString());
        auto page = makePage();
        page->setBounds(size);
        page->resetForLogIn();
        page->setStatusText("Logged out. Ending the session at the account server...");
        page->showLogOutAnswer("Logged out. The account server has ended the session.");
        EXPECT_EQ(page->getStatusText(), "Logged out. The account server has ended the session.");
        EXPECT_EQ(page->getNote(), "");

        page->submit();
        page->setChangeNote(change);
        page->showLogOutAnswer(logOut);
        page->setStatusText(status);
        page->show();
        EXPECT_EQ(page->getNote(), change + "\n" + logOut);
        const auto layout = LoginPage::computeLayout(size.getWidth(), size.getHeight(), false);
        const auto image = uitest::render(*page, juce::Colours::black);
        // Faint as well as full pixels: a line's thin descenders are faint in the accent.
        EXPECT_EQ(uitest::countLitLines(image, layout.note, 0.4f),
                  linesAt(change, layout.note.getWidth()) + linesAt(logOut, layout.note.getWidth()));
        EXPECT_EQ(uitest::countLitLines(image, layout.status), linesAt(status, layout.status.getWidth()));
        EXPECT_TRUE(uitest::writeArtifact(image, "login-page-two-notes.png"));
    }
}

// What a note tells of the session before is no answer to a request sent
// since: the next request, from either form, takes every note away.
TEST_F(LoginPageTest, ANewRequestTakesTheNotesOfTheSessionBeforeAway) {
    const juce::String change =
        "Your password change was not confirmed when the session ended: the account server may still apply it.";
    const juce::String logOut = "Logged out. The account server has ended the session.";
    for (const bool signUp : {false, true}) {
        SCOPED_TRACE(signUp ? "sign-up form" : "log-in form");
        auto page = makePage();
        page->resetForLogIn();
        // A first request makes the log-out's answer a note.
        page->submit();
        page->setChangeNote(change);
        page->showLogOutAnswer(logOut);
        page->setStatusText("Invalid login name/password.");
        page->show();
        ASSERT_EQ(page->getNote(), change + "\n" + logOut);
        if (signUp)
            page->toggleSignUpMode();
        page->submit();
        EXPECT_EQ(page->getNote(), "");
        EXPECT_EQ(page->getStatusText(), signUp ? "Signing up" : "Signing in");
        const auto layout = LoginPage::computeLayout(page->getWidth(), page->getHeight(), signUp);
        EXPECT_EQ(uitest::countLitLines(uitest::render(*page, juce::Colours::black), layout.note, 0.4f), 0);
    }
}

// Skipped while its request waits, the page opened again still waits for
// that answer: the form closed, Escape skips again, and the answer, which
// finds the page open, brings the form back.
TEST_F(LoginPageTest, OpenedAgainBeforeTheAnswerToASkippedRequestItStillWaits) {
    auto page = makePage();
    page->show();
    page->getLoginNameField().setText("al");
    page->getPasswordField().setText("secret123");
    page->submit();
    page->skip();
    page->setVisible(false);  // as the skip's command does

    page->show();
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(page->isWaitingForAnswer());
    EXPECT_EQ(page->getStatusText(), "Signing in");
    for (auto* control : std::initializer_list<juce::Component*>{&page->getLoginNameField(), &page->getPasswordField(),
                                                                 &page->getLogInButton(), &page->getModeButton()})
        EXPECT_FALSE(control->isEnabled());
    EXPECT_TRUE(page->getSkipButton().isEnabled());
    EXPECT_FALSE(page->takeSkippedRequest()) << "the answer finds the page open";
    EXPECT_TRUE(page->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_TRUE(page->takeSkippedRequest());

    page->setVisible(false);
    page->show();
    EXPECT_FALSE(page->takeSkippedRequest());
    page->setStatusText("Invalid login name/password.");
    page->show();
    EXPECT_FALSE(page->isWaitingForAnswer());
    EXPECT_TRUE(page->getLogInButton().isEnabled());
    EXPECT_TRUE(page->getLoginNameField().isEnabled());
    EXPECT_EQ(page->getLoginNameField().getText(), "al");
    EXPECT_EQ(account.requests, std::vector<juce::String>{"logIn|al|secret123"});
}

// What a sign-up or a log-in the server did not answer says is drawn whole
// in the status line of its form, down to the smallest window.
TEST_F(LoginPageTest, AnUnansweredRequestIsToldWholeInItsForm) {
    const struct {
        bool signUp;
        const char* text;
    } cases[] = {
        {true, "No answer yet from the account server: your account may still be created. Waiting..."},
        {true, "The account server did not answer: your account may have been created. Try logging in later."},
        {true, "Your account was not created: the account server could not be reached."},
        {false, "Not logged in: the account server did not answer in time."},
        {false, "Not logged in: the account server could not be reached - check your internet connection."},
    };
    for (const auto size : {juce::Rectangle<int>(1000, 800), juce::Rectangle<int>(790, 600)})
        for (const auto& c : cases) {
            SCOPED_TRACE(size.toString() + " " + c.text);
            auto page = makePage();
            page->setBounds(size);
            if (c.signUp)
                page->toggleSignUpMode();
            page->setStatusText(c.text);
            const auto image = uitest::render(*page, juce::Colours::black);
            const auto status = LoginPage::computeLayout(size.getWidth(), size.getHeight(), c.signUp).status;
            EXPECT_EQ(uitest::countLitLines(image, status), linesAt(c.text, status.getWidth()));
            EXPECT_TRUE(uitest::writeArtifact(image, "login-page-unanswered.png"));
        }
}

TEST_F(LoginPageTest, PaintsTheInvitationOnlyInLogInMode) {
    auto page = makePage();
    page->getLoginNameField().setText("alice");
    page->getPasswordField().setText("secret123");
    const auto layout = LoginPage::computeLayout(1000, 800, false);
    auto image = uitest::render(*page, juce::Colours::black);
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(5, 5), kPageColour));
    EXPECT_TRUE(hasWhiteText(image, layout.invitationTop));
    EXPECT_TRUE(uitest::writeArtifact(image, "login-page.png"));

    page->toggleSignUpMode();
    page->getEmailField().setText("alice@example.com");
    page->getLoginNameField().setText("alice");
    page->getArtistNameField().setText("Alice Example");
    page->getPasswordField().setText("secret123");
    page->getConfirmField().setText("secret123");
    page->setStatusText("Password and confirm password does not match!");
    image = uitest::render(*page, juce::Colours::black);
    EXPECT_FALSE(hasWhiteText(image, layout.invitationTop.withTrimmedTop(layout.invitationTop.getHeight() - 12)
                                         .withTrimmedLeft(340)
                                         .withWidth(220)));
    EXPECT_TRUE(uitest::writeArtifact(image, "signup-page.png"));
}

}  // namespace
