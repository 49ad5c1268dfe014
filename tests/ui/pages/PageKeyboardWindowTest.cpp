// The keyboard on the login, profile and settings pages in a real window (run
// under Xvfb): where it goes when a page opens, and what Return and Escape do.
// Keys go in through the window's peer, as the display's key events do.
#include "CommandRecorder.h"
#include "cloud/FakeCloudAccount.h"
#include "ui/ComponentRendering.h"
#include "ui/FakeSettingsPageModel.h"
#include "ui/TickCounter.h"
#include "ui/lookandfeel/FocusedCaret.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"
#include "ui/pages/LoginPage.h"
#include "ui/pages/MyProfilePage.h"
#include "ui/pages/SettingsPageScrollable.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using support::cloud::FakeAccountPreferences;
using support::cloud::FakeCloudAccount;

constexpr juce::uint32 kDeadlineMs = 10000;
// A caret comes to rest after a few seconds of blinks, counted by a timer
// of half-second ticks: within eight of those seconds, a busy machine slowing
// the caret's blinks and the ticks alike. The failsafe only bounds a wait
// for timers that never tick.
constexpr int kRestPaceMs = 500;
constexpr int kRestWithinTicks = 16;
constexpr juce::uint32 kRestFailsafeMs = 60000;

bool runUntil(const std::function<bool()>& done, juce::uint32 deadlineMs = kDeadlineMs) {
    const auto until = juce::Time::getMillisecondCounter() + deadlineMs;
    while (!done() && juce::Time::getMillisecondCounter() < until)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    return done();
}

// The caret a text field shows, or nullptr when it has none of ours.
const ui::FocusedCaret* caretOf(const juce::Component& component) {
    for (const auto* child : component.getChildren()) {
        if (const auto* caret = dynamic_cast<const ui::FocusedCaret*>(child))
            return caret;
        if (const auto* caret = caretOf(*child))
            return caret;
    }
    return nullptr;
}

class PageKeyboardWindowTest : public ::testing::Test {
protected:
    void SetUp() override { juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel); }
    void TearDown() override {
        window.reset();
        juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
    }

    // A window holding the keyboard, with the page as a hidden child that
    // the test shows as the application does.
    bool openWindowWith(juce::Component& page) {
        host.addChildComponent(page);
        host.setSize(900, 700);
        page.setBounds(host.getLocalBounds());
        window = std::make_unique<juce::DocumentWindow>("Keys", juce::Colours::black, 0);
        window->setContentNonOwned(&host, true);
        window->setVisible(true);
        return runUntil([this] {
            window->toFront(true);
            return window->getPeer() != nullptr && window->getPeer()->isFocused();
        });
    }

    void press(const juce::KeyPress& key) { window->getPeer()->handleKeyPress(key); }
    void press(int keyCode) { press(juce::KeyPress(keyCode)); }
    void type(const juce::String& text) {
        for (const auto character : text)
            press(juce::KeyPress(static_cast<int>(character), {}, character));
    }

    juce::ScopedJuceInitialiser_GUI juce;
    ui::qz_LookAndFeel lookAndFeel;
    FakeCloudAccount account;
    FakeAccountPreferences preferences;
    juce::Component host;
    std::unique_ptr<juce::DocumentWindow> window;
};

// Typed at once, the login name lands in its field; Tab, the password,
// Return: the log-in goes out. Refused, the page takes the keyboard back to
// where it was, the wrong password selected, so typing replaces it.
TEST_F(PageKeyboardWindowTest, LoginPageTakesTypingAtOnceAndLogsInOnReturn) {
    ui::LoginPage page(account, preferences);
    ASSERT_TRUE(openWindowWith(page));
    page.show();
    EXPECT_TRUE(page.getLoginNameField().hasKeyboardFocus(false));

    type("player1");
    press(juce::KeyPress::tabKey);
    type("Tone-pass-7731");
    EXPECT_TRUE(uitest::writeArtifact(host.createComponentSnapshot(host.getLocalBounds()), "login-page-typed.png"));
    press(juce::KeyPress::returnKey);
    ASSERT_EQ(account.requests, (std::vector<juce::String>{"logIn|player1|Tone-pass-7731"}));
    EXPECT_TRUE(page.isWaitingForAnswer());

    page.show();
    page.setStatusText("Invalid login name/password.");
    EXPECT_TRUE(page.getPasswordField().hasKeyboardFocus(false));
    type("Tone-pass-7732");
    press(juce::KeyPress::returnKey);
    EXPECT_EQ(account.requests.back(), "logIn|player1|Tone-pass-7732");

    // Return in the login-name field sends the form as well.
    page.show();
    page.getLoginNameField().grabKeyboardFocus();
    press(juce::KeyPress::returnKey);
    EXPECT_EQ(account.requests.size(), 3u);
}

// Only the field holding the keyboard blinks its caret. The other fields,
// the hidden sign-up ones included, and every field of a page put away run
// no blink timer, so a window nobody uses is not woken for them.
TEST_F(PageKeyboardWindowTest, OnlyTheFocusedFieldBlinksItsCaret) {
    ui::LoginPage page(account, preferences);
    ASSERT_TRUE(openWindowWith(page));
    const std::vector<std::pair<const char*, juce::TextEditor*>> fields{{"email", &page.getEmailField()},
                                                                        {"login name", &page.getLoginNameField()},
                                                                        {"artist", &page.getArtistNameField()},
                                                                        {"password", &page.getPasswordField()},
                                                                        {"confirm", &page.getConfirmField()}};
    const auto blinking = [&fields] {
        std::vector<std::string> names;
        for (const auto& [name, field] : fields)
            if (const auto* caret = caretOf(*field); caret != nullptr && caret->isBlinking())
                names.emplace_back(name);
        return names;
    };
    // The window's own focus event from the display can land after the page
    // took the keyboard, and the toolkit then hands it to the window: the
    // field takes it back until it holds it and it alone blinks.
    const auto settlesOn = [&](juce::TextEditor& field, const char* name) {
        return runUntil([&] {
            if (!field.hasKeyboardFocus(false))
                field.grabKeyboardFocus();
            return field.hasKeyboardFocus(false) && blinking() == std::vector<std::string>{name};
        });
    };

    page.show();
    ASSERT_NE(caretOf(page.getLoginNameField()), nullptr);
    EXPECT_TRUE(settlesOn(page.getLoginNameField(), "login name"));
    // It does blink: off and on again while its field holds the keyboard.
    const auto& caret = *caretOf(page.getLoginNameField());
    int changes = 0;
    bool wasVisible = caret.isVisible();
    EXPECT_TRUE(runUntil([&] {
        if (!page.getLoginNameField().hasKeyboardFocus(false))
            page.getLoginNameField().grabKeyboardFocus();
        changes += caret.isVisible() != std::exchange(wasVisible, caret.isVisible()) ? 1 : 0;
        return changes >= 2;
    }));

    press(juce::KeyPress::tabKey);
    EXPECT_TRUE(settlesOn(page.getPasswordField(), "password"));

    page.setVisible(false);
    EXPECT_TRUE(runUntil([&blinking] { return blinking().empty(); }));
    EXPECT_FALSE(caret.isVisible());

    page.show();
    EXPECT_TRUE(settlesOn(page.getLoginNameField(), "login name"));
    page.toggleSignUpMode();
    EXPECT_TRUE(settlesOn(page.getEmailField(), "email"));
}

// Whether the caret of the field holding the keyboard comes to rest shown
// within a few seconds from now: a caret that rests late, or never, fails
// in those seconds. As in the test above, the window's own focus event can
// take the keyboard from the field once: the field takes it back, which
// places its caret, and the count starts over.
bool restsShownWithinItsBlinks(juce::TextEditor& field) {
    const auto restsShown = [&field] {
        const auto* caret = caretOf(field);
        return field.hasKeyboardFocus(false) && caret != nullptr && !caret->isBlinking() && caret->isVisible();
    };
    uitest::TickCounter pace;
    pace.startTimer(kRestPaceMs);
    runUntil(
        [&] {
            if (!field.hasKeyboardFocus(false)) {
                field.grabKeyboardFocus();
                pace.ticks = 0;
            }
            return restsShown() || pace.ticks >= kRestWithinTicks;
        },
        kRestFailsafeMs);
    return restsShown();
}

// A caret left alone stops blinking and stays shown, so a page that waits
// for typing lets the application sleep; typing sets it blinking again.
TEST_F(PageKeyboardWindowTest, ACaretLeftAloneComesToRestShown) {
    ui::LoginPage page(account, preferences);
    ASSERT_TRUE(openWindowWith(page));
    page.show();
    auto& field = page.getLoginNameField();
    ASSERT_TRUE(runUntil([&field] { return caretOf(field) != nullptr && caretOf(field)->isBlinking(); }));
    EXPECT_TRUE(restsShownWithinItsBlinks(field)) << "the caret does not rest shown after its blinks";

    type("p");
    EXPECT_TRUE(caretOf(field)->isBlinking()) << "typing does not wake the caret";
    EXPECT_TRUE(restsShownWithinItsBlinks(field));
}

// In sign-up mode the keyboard starts in the first field, Tab walks the form
// top to bottom, and Return creates the account.
TEST_F(PageKeyboardWindowTest, SignUpFormIsFilledWithTabAndSentWithReturn) {
    ui::LoginPage page(account, preferences);
    ASSERT_TRUE(openWindowWith(page));
    page.show();
    page.toggleSignUpMode();
    EXPECT_TRUE(page.getEmailField().hasKeyboardFocus(false));
    for (const auto* text : {"p1@example.com", "player1", "First Artist", "Tone-pass-7731"}) {
        type(text);
        press(juce::KeyPress::tabKey);
    }
    type("Tone-pass-7731");
    EXPECT_TRUE(page.getConfirmField().hasKeyboardFocus(false));
    press(juce::KeyPress::returnKey);
    EXPECT_EQ(account.requests,
              (std::vector<juce::String>{"signUp|p1@example.com|player1|First Artist|Tone-pass-7731|Tone-pass-7731"}));
}

// Return in a field of the profile page sends the change the field belongs
// to, with what its fields hold; in no field, it sends nothing.
TEST_F(PageKeyboardWindowTest, ProfilePageSendsTheChangeOfTheFieldOnReturn) {
    account.loggedIn = true;
    account.loginName = "player1";
    ui::MyProfilePage page(account, preferences);
    ASSERT_TRUE(openWindowWith(page));
    const struct {
        const char* what;
        juce::TextEditor& field;
        const char* request;  // null: none
    } cases[] = {
        {"artist name", page.getArtistNameEditor(), "updateArtistName|New Artist"},
        {"e-mail", page.getEmailEditor(), "updateEmail|new@example.com|mail-pass"},
        {"password for the e-mail", page.getEmailPasswordEditor(), "updateEmail|new@example.com|mail-pass"},
        {"old password", page.getOldPasswordEditor(), "updatePassword|new-pass|new-pass|old-pass"},
        {"new password", page.getNewPasswordEditor(), "updatePassword|new-pass|new-pass|old-pass"},
        {"confirmation", page.getConfirmPasswordEditor(), "updatePassword|new-pass|new-pass|old-pass"},
        {"the page itself", page.getEmailEditor(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        account.requests.clear();
        page.show();
        for (const auto& [editor, text] :
             {std::pair{&page.getArtistNameEditor(), "New Artist"},
              std::pair{&page.getEmailEditor(), "new@example.com"},
              std::pair{&page.getEmailPasswordEditor(), "mail-pass"},
              std::pair{&page.getOldPasswordEditor(), "old-pass"}, std::pair{&page.getNewPasswordEditor(), "new-pass"},
              std::pair{&page.getConfirmPasswordEditor(), "new-pass"}})
            editor->setText(text, false);
        if (c.request != nullptr)
            c.field.grabKeyboardFocus();
        else
            page.grabKeyboardFocus();
        press(juce::KeyPress::returnKey);
        EXPECT_EQ(account.requests,
                  c.request != nullptr ? std::vector<juce::String>{c.request} : std::vector<juce::String>());
        EXPECT_TRUE(page.isVisible());
        // The answer ends the change, as the application's would.
        page.setStatusText("done");
        page.setVisible(false);
    }
}

// Escape leaves each page as its own way out does, from the page or from a
// field on it, and on the login page also while a request waits.
TEST_F(PageKeyboardWindowTest, EscapeLeavesEachPageAsItsButtonDoes) {
    ui::LoginPage login(account, preferences);
    ui::MyProfilePage profile(account, preferences);
    uitest::FakeSettingsPageModel model;
    ui::SettingsPageScrollable settings(model);
    ASSERT_TRUE(openWindowWith(login));
    for (auto* page : {static_cast<juce::Component*>(&profile), static_cast<juce::Component*>(&settings)}) {
        host.addChildComponent(page);
        page->setBounds(host.getLocalBounds());
    }

    const struct {
        const char* what;
        juce::CommandID command;
        std::function<void()> open;
    } cases[] = {
        {"login page", ui::LoginPage::kNoLoginCommand, [&] { login.show(); }},
        {"login page waiting for an answer", ui::LoginPage::kNoLoginCommand,
         [&] {
             login.show();
             login.getPasswordField().setText("Tone-pass-7731");
             login.submit();
         }},
        {"profile page", ui::MyProfilePage::kMyProfileDoneCommand, [&] { profile.show(); }},
        {"profile page, in a password field", ui::MyProfilePage::kMyProfileDoneCommand,
         [&] {
             profile.show();
             profile.getOldPasswordEditor().grabKeyboardFocus();
             type("typed-pass");
         }},
        {"settings page", ui::SettingsPageScrollable::kSettingsDoneCommand, [&] { settings.setVisible(true); }},
        {"settings page, on a filter", ui::SettingsPageScrollable::kSettingsDoneCommand,
         [&] {
             settings.setVisible(true);
             settings.getPage().getRadioButton("Bass").grabKeyboardFocus();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CommandRecorder commands({c.command});
        c.open();
        press(juce::KeyPress::escapeKey);
        EXPECT_TRUE(runUntil([&commands] { return !commands.performed.empty(); }));
        EXPECT_EQ(commands.performed, (std::vector<juce::CommandID>{c.command}));
        for (auto* page : host.getChildren())
            page->setVisible(false);
    }
    EXPECT_EQ(profile.getOldPasswordEditor().getText(), "");
    EXPECT_TRUE(account.requests.size() == 1u && account.requests[0].startsWith("logIn|"));
}

}  // namespace
