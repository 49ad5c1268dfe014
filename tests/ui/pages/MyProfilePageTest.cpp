#include "CommandRecorder.h"
#include "KeyboardLeavesTheField.h"
#include "cloud/FakeCloudAccount.h"
#include "ui/ComponentRendering.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"
#include "ui/pages/MyProfilePage.h"

#include <gtest/gtest.h>

namespace {

using support::cloud::FakeAccountPreferences;
using support::cloud::FakeCloudAccount;
using ui::MyProfilePage;

class MyProfilePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(juce::Font::findAllTypefaceNames().size(), 0);
        juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel);
        account.loggedIn = true;
        account.loginName = "alice";
        account.email = "alice@example.com";
        account.artistName = "Alice Example";
    }
    void TearDown() override { juce::LookAndFeel::setDefaultLookAndFeel(nullptr); }

    // Whether the control a user finds at the area's centre takes input.
    static bool enabledAt(MyProfilePage& page, juce::Rectangle<int> area) {
        auto* control = page.getComponentAt(area.getCentre());
        return control != nullptr && control != &page && control->isEnabled();
    }
    // How many of the fields and buttons that start a change take input:
    // none while a change waits for its answer, all of them otherwise.
    static constexpr int kChangeControls = 9;
    static int enabledChangeControls(MyProfilePage& page) {
        const auto layout = MyProfilePage::computeLayout(page.getWidth(), page.getHeight());
        int enabled = 0;
        for (const auto area :
             {layout.artistName, layout.submitArtistName, layout.email, layout.emailPassword, layout.submitEmail,
              layout.oldPassword, layout.newPassword, layout.confirmPassword, layout.submitPassword})
            enabled += enabledAt(page, area) ? 1 : 0;
        return enabled;
    }

    std::unique_ptr<MyProfilePage> makePage() {
        auto page = std::make_unique<MyProfilePage>(account, preferences);
        page->setBounds(0, 0, 800, 1100);
        page->setVisible(true);
        return page;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    ui::qz_LookAndFeel lookAndFeel;
    FakeCloudAccount account;
    FakeAccountPreferences preferences;
};

TEST_F(MyProfilePageTest, LayoutRowsAndButtonWidth) {
    const auto layout = MyProfilePage::computeLayout(800, 1000);
    EXPECT_EQ(layout.ok, juce::Rectangle<int>(697, 0, 100, 54));
    EXPECT_EQ(layout.loginNameCaption, juce::Rectangle<int>(10, 100, 780, 25));
    EXPECT_EQ(layout.loginName.getY(), 135);
    EXPECT_EQ(layout.submitArtistName, juce::Rectangle<int>(10, 240, 200, 54));
    EXPECT_EQ(layout.stayLoggedIn.getWidth(), 320);
    EXPECT_EQ(layout.stayLoggedIn.getHeight(), 60);
    EXPECT_EQ(layout.status.getY(), layout.logOut.getBottom() + 10);
    EXPECT_EQ(layout.picture, juce::Point<int>(50, layout.status.getBottom() + 10));

    // Each action's caption fits its button on one line, unsquashed.
    juce::ScopedJuceInitialiser_GUI juce;
    const auto font = ui::makeSansFont16();
    const std::pair<juce::Rectangle<int>, const char*> actions[] = {{layout.submitArtistName, "Submit new artist name"},
                                                                    {layout.submitEmail, "Submit new email"},
                                                                    {layout.submitPassword, "Submit new password"},
                                                                    {layout.logOut, "log out"}};
    for (const auto& [bounds, caption] : actions)
        EXPECT_LE(font.getStringWidthFloat(caption), static_cast<float>(bounds.getWidth())) << caption;
    // A narrow page keeps the buttons inside its column.
    EXPECT_EQ(MyProfilePage::computeLayout(150, 1000).submitEmail.getWidth(), 130);

    // In the library column of a window of the first start's height, rows
    // move closer so that log-out and the status line stay on the page.
    for (const int height : {768, 700, 600}) {
        SCOPED_TRACE(height);
        const auto compact = MyProfilePage::computeLayout(383, height);
        EXPECT_LE(compact.status.getBottom(), height);
        EXPECT_GE(compact.loginNameCaption.getY(), compact.title.getBottom());
        EXPECT_FALSE(compact.loginNameCaption.intersects(compact.loginName));
        EXPECT_FALSE(compact.artistName.intersects(compact.submitArtistName));
        EXPECT_LE(font.getStringWidthFloat("Submit new artist name"),
                  static_cast<float>(compact.submitArtistName.getWidth()));
    }
}

// The page asks for the password; whether it is the right one only the
// backend says, through the account.
TEST_F(MyProfilePageTest, EmailChangeAsksForThePasswordAndSendsItAlong) {
    auto page = makePage();
    page->getEmailEditor().setText("new@example.com");
    page->submitEmail();
    EXPECT_EQ(page->getStatusText(), "Password required!");
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(account.requests.empty());

    page->getEmailPasswordEditor().setText("typed-pass");
    page->submitEmail();
    EXPECT_EQ(enabledChangeControls(*page), 0);
    EXPECT_EQ(account.requests, (std::vector<juce::String>{"updateEmail|new@example.com|typed-pass"}));

    // A refusal keeps the address for another try, never the password.
    page->setStatusText("Wrong password!");
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->getEmailEditor().getText(), "new@example.com");
    EXPECT_EQ(page->getEmailPasswordEditor().getText(), "");
}

TEST_F(MyProfilePageTest, MissingValuesAreHintsNeverSentAsValues) {
    account.artistName = {};
    account.email = {};
    auto page = makePage();
    EXPECT_EQ(page->getArtistNameEditor().getTextToShowWhenEmpty(), "your artist name");
    page->refreshFromAccount();
    EXPECT_EQ(page->getArtistNameEditor().getText(), "");
    EXPECT_EQ(page->getArtistNameEditor().getTextToShowWhenEmpty(), "No artist name");
    EXPECT_EQ(page->getEmailEditor().getTextToShowWhenEmpty(), "No email address");
    page->submitArtistName();
    EXPECT_EQ(account.requests, (std::vector<juce::String>{"updateArtistName|"}));
    page->setStatusText("Artist name required!");

    account.loginName = {};
    page->refreshFromAccount();
    EXPECT_EQ(page->getLoginNameLabel().getText(), "No login name");
}

// Artist name and e-mail the account has not read (a sign-up could not read
// them back) are hinted as not known, never as missing, and opening the page
// has them read, the page waiting for that as for a change; it asks only
// when it is free to, and only for texts not read.
TEST_F(MyProfilePageTest, TextsNotReadAreHintedAsUnknownAndReadWhenThePageOpens) {
    const struct {
        const char* what;
        bool read, busy, waiting;
        bool asks;
    } cases[] = {
        {"not read", false, false, false, true},
        {"read", true, false, false, false},
        {"not read, the account busy", false, true, false, false},
        {"not read, a change waiting", false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        account.requests.clear();
        account.profileRead = c.read;
        account.busy = c.busy;
        account.artistName = c.read ? "Alice Example" : "";
        account.email = c.read ? "alice@example.com" : "";
        auto page = makePage();
        page->setVisible(false);
        if (c.waiting)
            page->showWaiting("Saving your artist name... waiting for the account server");
        page->refreshFromAccount();
        // A waiting change keeps its fields as they were sent.
        if (!c.waiting) {
            EXPECT_EQ(page->getArtistNameEditor().getTextToShowWhenEmpty(),
                      c.read ? "your artist name" : "Not known yet");
            EXPECT_EQ(page->getEmailEditor().getTextToShowWhenEmpty(), c.read ? "your email address" : "Not known yet");
        }
        page->show();
        EXPECT_EQ(account.requests, c.asks ? std::vector<juce::String>{"readProfile"} : std::vector<juce::String>());
        if (!c.asks)
            continue;
        EXPECT_EQ(page->getStatusText(), "Reading your artist name and e-mail address from the account server...");
        EXPECT_EQ(enabledChangeControls(*page), 0);
        EXPECT_TRUE(uitest::writeArtifact(uitest::render(*page, juce::Colours::black), "profile-page-reading.png"));

        // Not read after all: said so, the texts still unknown, the page takes changes.
        page->setStatusText(
            "Your artist name and e-mail address could not be read: the account server did not answer.");
        page->refreshFromAccount();
        EXPECT_EQ(page->getArtistNameEditor().getTextToShowWhenEmpty(), "Not known yet");
        EXPECT_EQ(enabledChangeControls(*page), kChangeControls);
        EXPECT_TRUE(uitest::writeArtifact(uitest::render(*page, juce::Colours::black), "profile-page-not-read.png"));
    }
}

TEST_F(MyProfilePageTest, PasswordChangeSendsAllThree) {
    auto page = makePage();
    page->getOldPasswordEditor().setText("secret123");
    page->getNewPasswordEditor().setText("another99");
    page->getConfirmPasswordEditor().setText("another98");
    page->submitPassword();
    EXPECT_EQ(account.requests, (std::vector<juce::String>{"updatePassword|another99|another98|secret123"}));
    page->setStatusText("Password and confirm password does not match!");
    EXPECT_EQ(enabledChangeControls(*page), kChangeControls);
}

// Whatever ends a change, made, refused, refused at once as busy or cut short
// by a log-out, its password fields are empty after it, also when its end
// comes before the toolkit has caught up with the click that took the
// keyboard from the field typed last; the fields of a change not sent keep
// what was typed, until the page is left.
TEST_F(MyProfilePageTest, TheAnswerToAChangeEmptiesItsPasswords) {
    using Fields = std::function<std::vector<juce::TextEditor*>(MyProfilePage&)>;
    const Fields emailPassword = [](MyProfilePage& page) {
        return std::vector<juce::TextEditor*>{&page.getEmailPasswordEditor()};
    };
    const Fields passwordChange = [](MyProfilePage& page) {
        return std::vector<juce::TextEditor*>{&page.getOldPasswordEditor(), &page.getNewPasswordEditor(),
                                              &page.getConfirmPasswordEditor()};
    };
    const struct {
        const char* what;
        std::function<void(MyProfilePage&)> submit;
        Fields sent, notSent;
    } changes[] = {
        {"e-mail", [](MyProfilePage& page) { page.submitEmail(); }, emailPassword, passwordChange},
        {"password", [](MyProfilePage& page) { page.submitPassword(); }, passwordChange, emailPassword},
    };
    const struct {
        const char* how;
        bool busy;
        const char* answer;
    } endings[] = {
        {"made", false, "Email successfully updated"},
        {"refused", false, "Wrong password!"},
        {"busy", true, "Busy"},
        {"cut short by a log-out", false, ""},
    };
    for (const auto& change : changes)
        for (const auto& ending : endings) {
            SCOPED_TRACE(std::string(change.what) + ", " + ending.how);
            account.refuseRequests = ending.busy;
            auto page = makePage();
            // Typed as the keyboard types, the last sent field last.
            for (auto* editor : change.notSent(*page))
                editor->insertTextAtCaret("kept-pass");
            for (auto* editor : change.sent(*page))
                editor->insertTextAtCaret("typed-pass");
            change.submit(*page);
            for (auto* editor : change.sent(*page))
                EXPECT_EQ(editor->getText(), "typed-pass") << "sent, not answered yet";
            ASSERT_TRUE(
                endAfterTheKeyboardLeft(*change.sent(*page).back(), [&] { page->setStatusText(ending.answer); }));
            for (auto* editor : change.sent(*page))
                EXPECT_EQ(editor->getText(), "");
            for (auto* editor : change.notSent(*page))
                EXPECT_EQ(editor->getText(), "kept-pass");
            page->setVisible(false);
            for (auto* editor : change.notSent(*page))
                EXPECT_EQ(editor->getText(), "") << "left";
        }
}

TEST_F(MyProfilePageTest, ToggleLogOutAndOk) {
    CommandRecorder commands({MyProfilePage::kMyProfileDoneCommand});
    auto page = makePage();
    page->getStayLoggedInToggle().setToggleState(true, juce::sendNotificationSync);
    page->getStayLoggedInToggle().setToggleState(false, juce::sendNotificationSync);
    EXPECT_EQ(preferences.writes, (std::vector<juce::String>{"1", "0"}));

    // Leaving, by OK or by logging out, drops every typed password.
    const auto typePasswords = [&page] {
        for (auto* editor : {&page->getEmailPasswordEditor(), &page->getOldPasswordEditor(),
                             &page->getNewPasswordEditor(), &page->getConfirmPasswordEditor()})
            editor->setText("typed-pass");
    };
    const auto passwordsLeft = [&page] {
        return (page->getEmailPasswordEditor().getText() + page->getOldPasswordEditor().getText() +
                page->getNewPasswordEditor().getText() + page->getConfirmPasswordEditor().getText());
    };
    typePasswords();
    // A click on OK reaches it: nothing lies over it.
    const auto ok = MyProfilePage::computeLayout(page->getWidth(), page->getHeight()).ok.getCentre();
    auto* clicked = dynamic_cast<juce::Button*>(page->getComponentAt(ok));
    ASSERT_NE(clicked, nullptr);
    EXPECT_EQ(clicked->getButtonText(), "OK");
    clicked->triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
    EXPECT_EQ(commands.performed, (std::vector<juce::CommandID>{MyProfilePage::kMyProfileDoneCommand}));
    EXPECT_EQ(passwordsLeft(), "");

    typePasswords();
    page->logOut();
    EXPECT_EQ(account.requests, (std::vector<juce::String>{"logOut"}));
    EXPECT_EQ(passwordsLeft(), "");
}

// A change waits on the page for its answer, however late: the page stays,
// says what it waits for and starts no other change, while OK, "Stay logged
// in" and log-out still work. The answer ends the wait and the fields show
// what the account holds then.
TEST_F(MyProfilePageTest, AChangeWaitsOnThePageForItsAnswer) {
    const struct {
        const char* what;
        std::function<void(MyProfilePage&)> submit;
        const char* waiting;
    } cases[] = {
        {"artist name", [](MyProfilePage& page) { page.submitArtistName(); },
         "Saving your artist name... waiting for the account server"},
        {"e-mail",
         [](MyProfilePage& page) {
             page.getEmailPasswordEditor().setText("typed-pass");
             page.submitEmail();
         },
         "Saving your e-mail address... waiting for the account server"},
        {"password",
         [](MyProfilePage& page) {
             page.getOldPasswordEditor().setText("secret123");
             page.submitPassword();
         },
         "Changing your password... waiting for the account server"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        account.artistName = "Alice Example";
        auto page = makePage();
        const auto layout = MyProfilePage::computeLayout(page->getWidth(), page->getHeight());
        page->getArtistNameEditor().setText("Sent Name");
        c.submit(*page);
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(enabledChangeControls(*page), 0);
        EXPECT_EQ(page->getStatusText(), c.waiting);
        for (const auto area : {layout.ok, layout.stayLoggedIn, layout.logOut})
            EXPECT_TRUE(enabledAt(*page, area));

        // Told that the answer is late, and opened again meanwhile: still waiting.
        page->showWaiting("not confirmed yet");
        page->refreshFromAccount();
        EXPECT_EQ(page->getArtistNameEditor().getText(), "Sent Name");
        EXPECT_FALSE(enabledAt(*page, layout.submitArtistName));
        if (std::string(c.what) == "artist name") {
            EXPECT_TRUE(uitest::writeArtifact(uitest::render(*page, juce::Colours::black), "profile-page-waiting.png"));
        }

        account.artistName = "Held Name";
        page->setStatusText("done");
        page->refreshFromAccount();
        EXPECT_EQ(enabledChangeControls(*page), kChangeControls);
        EXPECT_EQ(page->getArtistNameEditor().getText(), "Held Name");
    }

    // A request the account does not take (it answers "busy" by itself) leaves nothing waiting.
    account.refuseRequests = true;
    auto page = makePage();
    page->submitArtistName();
    EXPECT_EQ(enabledChangeControls(*page), kChangeControls);
}

// In the library column what an unanswered change says is wider than the
// status line: it goes on to a second line at full width, never squeezed
// into one however little it overhangs, and stays inside the line's area.
TEST_F(MyProfilePageTest, ALongStatusTextTakesASecondLineUnsqueezed) {
    auto page = makePage();
    page->setBounds(0, 0, 383, 768);
    const auto status = MyProfilePage::computeLayout(383, 768).status;
    for (const char* text :
         {"Your e-mail address was not changed: the account server did not answer the password check.",
          "Your new artist name is not confirmed yet: the account server has not answered. Waiting "
          "for its answer..."}) {
        SCOPED_TRACE(text);
        page->showWaiting(text);
        const auto image = uitest::render(*page, juce::Colours::black);
        EXPECT_EQ(uitest::countLitLines(image, status), 2);
        EXPECT_TRUE(uitest::writeArtifact(image, "profile-page-waiting.png"));
    }
}

TEST_F(MyProfilePageTest, ShowsTheStoredPictureUnderTheStatusLine) {
    juce::TemporaryFile file(".png");
    juce::Image picture(juce::Image::RGB, 120, 120, true);
    {
        juce::Graphics g(picture);
        g.fillAll(juce::Colour(0xff2a657b));
        g.setColour(juce::Colour(0xffe2e2e2));
        g.fillEllipse(20.0f, 20.0f, 80.0f, 80.0f);
    }
    {
        juce::FileOutputStream out(file.getFile());
        ASSERT_TRUE(juce::PNGImageFormat().writeImageToStream(picture, out));
    }
    preferences.profileImagePath = file.getFile().getFullPathName();
    auto page = makePage();
    ASSERT_TRUE(page->getProfilePicture().isValid());
    page->setStatusText("Artist name successfully updated");

    const auto image = uitest::render(*page, juce::Colours::black);
    const auto at = MyProfilePage::computeLayout(800, 1100).picture;
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(at.x + 2, at.y + 2), juce::Colour(0xff2a657b)));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(5, 80), juce::Colour(0xff0e222c)));
    EXPECT_TRUE(uitest::writeArtifact(image, "profile-page.png"));

    preferences.profileImagePath = "/no/such/picture.png";
    EXPECT_FALSE(makePage()->getProfilePicture().isValid());
}

}  // namespace
