#include "ApplicationWindowFixture.h"
#include "app/ApplicationProcess.h"
#include "app/ProcessWakes.h"
#include "app/WindowInput.h"
#include "cloud/CloudBackend.h"
#include "cloud/CloudUserAccount.h"
#include "cloud/FakeCloudAccount.h"
#include "cloud/ScriptedServer.h"
#include "pedal/ManualMessageThread.h"
#include "settings/AppSettings.h"
#include "settings/SessionTokenStore.h"
#include "ui/ComponentRendering.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"
#include "ui/pages/LoginPage.h"
#include "ui/pages/MyProfilePage.h"

#include "cloud/SharedServerTest.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using support::shell::ApplicationProcess;
using support::shell::click;
using support::shell::isNear;
using support::shell::kShutdownLimitMs;
using support::shell::kWindowWaitMs;
using support::shell::pressKey;
using support::shell::typeText;
using support::shell::waitForScreen;

// A sign-up or log-in against the local backend, under load.
constexpr int kAnswerWaitMs = 30000;
// The library column the profile page covers, at the first start's widths.
constexpr int kLibraryCoverWidth = 383;
// The profile button beside the settings gear, in the library column.
constexpr int kProfileButtonX = 306, kProfileButtonY = 22, kSettingsButtonX = 349;

// The login page fills the window with its own colour.
bool showsLoginPage(const juce::Image& image) {
    return isNear(image.getPixelAt(40, image.getHeight() / 2), 0xff14222b, 3) &&
           isNear(image.getPixelAt(image.getWidth() - 40, image.getHeight() / 2), 0xff14222b, 3);
}

// The profile page covers the library column; its artist-name field (white,
// or dimmed while a change waits, beside its caption) lies where the library
// shows a dark row.
bool showsProfilePage(const juce::Image& image) {
    const auto field = ui::MyProfilePage::computeLayout(kLibraryCoverWidth, image.getHeight()).artistName;
    return !showsLoginPage(image) && image.getPixelAt(field.getCentreX(), field.getCentreY()).getBrightness() > 0.5f;
}

// The account pages painted here as the application paints them, from a
// stand-in account: a text a page shows is found on a screenshot by its
// pixels.
class PagePainter {
public:
    PagePainter() { juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel); }
    ~PagePainter() { juce::LookAndFeel::setDefaultLookAndFeel(nullptr); }

    // The profile page in the library column of a window this high, with the
    // status text, and the account's texts or, not read, none known.
    juce::Image profile(int height, const juce::String& status, const juce::String& artistName = {},
                        const juce::String& email = {}, bool read = true) {
        return paintProfile(height, artistName, email, read,
                            [&status](ui::MyProfilePage& page) { page.setStatusText(status); });
    }

    // The profile page of an account not read yet, waiting for what the
    // status says.
    juce::Image profileWaiting(int height, const juce::String& status) {
        return paintProfile(height, {}, {}, false, [&status](ui::MyProfilePage& page) { page.showWaiting(status); });
    }

    // The note, of one line or more, is drawn as the page draws any.
    juce::Image login(juce::Rectangle<int> size, const juce::String& status, const juce::String& note,
                      bool signUp = false) {
        ui::LoginPage page(account, preferences);
        page.setBounds(size);
        if (signUp)
            page.toggleSignUpMode();
        page.setStatusText(status);
        page.setChangeNote(note);
        return uitest::render(page, juce::Colours::black);
    }

private:
    juce::Image paintProfile(int height, const juce::String& artistName, const juce::String& email, bool read,
                             const std::function<void(ui::MyProfilePage&)>& setStatus) {
        account.loggedIn = true;
        account.artistName = artistName;
        account.email = email;
        account.profileRead = read;
        ui::MyProfilePage page(account, preferences);
        page.setBounds(0, 0, kLibraryCoverWidth, height);
        page.refreshFromAccount();
        setStatus(page);
        return uitest::render(page, juce::Colours::black);
    }

    juce::ScopedJuceInitialiser_GUI juce;
    ui::qz_LookAndFeel lookAndFeel;
    support::cloud::FakeCloudAccount account;
    support::cloud::FakeAccountPreferences preferences;
};

// The area of the screenshot shows what the painted page shows there, moved
// down by `shift` rows; the window's partial repaints may round a blended
// pixel the other way.
bool showsAsPainted(const juce::Image& shot, const juce::Image& painted, juce::Rectangle<int> area, int shift = 0) {
    if (!shot.getBounds().contains(area.translated(0, shift)) || !painted.getBounds().contains(area))
        return false;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (!uitest::isNear(shot.getPixelAt(x, y + shift), painted.getPixelAt(x, y), 2))
                return false;
    return true;
}

// The text field of the screenshot holds the painted field's text: the
// field's own scrolling may move its line a few rows up or down.
bool showsFieldTextAsPainted(const juce::Image& shot, const juce::Image& painted, juce::Rectangle<int> field) {
    const auto inside = field.reduced(2, 4);
    for (int shift = -3; shift <= 3; ++shift)
        if (showsAsPainted(shot, painted, inside, shift))
            return true;
    return false;
}

// Neither page: the library column and the right pane.
bool showsLibrary(const juce::Image& image) {
    return !showsLoginPage(image) && !showsProfilePage(image);
}

// The library column's own buttons beside the title, which the settings and
// profile pages cover.
bool showsLibraryButtons(const juce::Image& image) {
    for (int y = kProfileButtonY - 10; y < kProfileButtonY + 10; ++y)
        for (int x = kProfileButtonX - 10; x < kProfileButtonX + 10; ++x)
            if (image.getPixelAt(x, y).getBrightness() > 0.25f)
                return true;
    return false;
}

bool showsSettingsPage(const juce::Image& image) {
    return !showsLoginPage(image) && !showsProfilePage(image) && !showsLibraryButtons(image);
}

bool showsLibraryColumn(const juce::Image& image) {
    return showsLibrary(image) && showsLibraryButtons(image);
}

// How the process's threads woke over one span: the message and timer
// threads, which whatever a page draws wakes, and all the others.
struct SpanWakes {
    long long page = 0, others = 0;
};
constexpr int kRestSpanMs = 3000;
// At rest over a span, the page may wake for a stray event of the display,
// and the others for a waiting transfer's checks, about once a second. Wakes
// alone are counted: how often the program woke, not how often a busy
// machine held it up while it ran.
constexpr long long kPageWakesAtRest = 2, kOtherWakesAtRest = 2 * kRestSpanMs / 1000 + 2;

SpanWakes pageAndOthers(const support::shell::SpanWakes& span) {
    using support::shell::Switches;
    const auto isPage = [&span](int id, const support::shell::ThreadWakes& thread) {
        return id == span.pid || thread.name == "JUCE Timer";
    };
    return {span.count(Switches::wakes, isPage),
            span.count(Switches::wakes, [&](int id, const auto& thread) { return !isPage(id, thread); })};
}

bool atRest(const SpanWakes& span) {
    return span.page <= kPageWakesAtRest && span.others <= kOtherWakesAtRest;
}

// Spans one after the other until one finds the process at rest, for a
// minute at most: a click's repaints and a caret's few seconds of blinking
// have settled long before. The last span.
SpanWakes restOnceSettled(pid_t pid) {
    return pageAndOthers(support::shell::restWithinSpans(pid, kRestSpanMs, 60000 / kRestSpanMs,
                                                         [](const auto& span) { return atRest(pageAndOthers(span)); }));
}

// Lets a backend a test stopped go on, whatever the test's end.
struct ResumeAtTheEnd {
    support::cloud::CloudBackend& backend;
    ~ResumeAtTheEnd() { backend.resume(); }
};

// The account pages driven in the real executable against the cloud backend
// (parse-server on PostgreSQL) the cloud tests use, pointed at it through the
// environment as a user does.
class AccountWindowTest : public support::cloud::SharedServerTest<support::cloud::CloudBackend> {
protected:
    AccountWindowTest() {
        root.createDirectory();
        dataFolder.createDirectory();
        artifacts.createDirectory();
    }
    ~AccountWindowTest() override { root.deleteRecursively(); }

    juce::StringPairArray environmentFor(const juce::String& serverUrl) const {
        juce::StringPairArray environment;
        environment.set(cloud::CloudUserAccount::kServerUrlVariable, serverUrl);
        environment.set(cloud::CloudUserAccount::kApplicationIdVariable, support::cloud::CloudBackend::kApplicationId);
        return environment;
    }

    // The painted main window of a start, with the notes of a first start closed.
    juce::String start(ApplicationProcess& process, const juce::String& shot) const {
        const auto window = process.waitForWindow(kWindowWaitMs);
        if (window.isEmpty() || !process.waitForPaintedWindow(window, artifacts.getChildFile(shot), kWindowWaitMs))
            return {};
        windowtest::closeStartNotes(window, artifacts.getChildFile(shot));
        return window;
    }

    // A start's window, its size and where the account pages put their controls there.
    struct Started {
        juce::String window;
        juce::Rectangle<int> size;
        ui::LoginPage::Layout login;
        ui::MyProfilePage::Layout profile;
    };
    Started startForTheAccountPages(ApplicationProcess& process, const juce::String& shot) const {
        Started started;
        started.window = start(process, shot);
        if (started.window.isEmpty())
            return started;
        started.size = screenshot(started.window, shot).getBounds();
        started.login = ui::LoginPage::computeLayout(started.size.getWidth(), started.size.getHeight(), false);
        started.profile = ui::MyProfilePage::computeLayout(kLibraryCoverWidth, started.size.getHeight());
        return started;
    }

    // The window once it stands still, what came before drawn whole.
    juce::Image screenshot(const juce::String& window, const juce::String& name) const {
        return windowtest::stillLook(window, artifacts.getChildFile(name));
    }

    bool waitFor(const juce::String& window, const juce::String& name,
                 const std::function<bool(const juce::Image&)>& shows, int timeoutMs = kWindowWaitMs) const {
        return waitForScreen(window, artifacts.getChildFile(name), shows, timeoutMs);
    }

    // Gives the input and waits as giveAndWaitForChange does, within the
    // time; the screenshot named so.
    ::testing::AssertionResult giveAndWaitFor(const juce::String& window, const juce::String& name,
                                              const std::function<void()>& give,
                                              const std::function<bool(const juce::Image&)>& shows,
                                              int timeoutMs = kWindowWaitMs) const {
        return windowtest::giveAndWaitForChange(window, artifacts.getChildFile(name), give, shows, timeoutMs);
    }

    // Clicks the profile button until the page shows: on a busy machine a
    // click can come before the window takes input, or while a prompt of the
    // start still covers it (Escape closes that).
    bool openWithProfileButton(const juce::String& window, const juce::String& name,
                               bool (*shows)(const juce::Image&)) const {
        constexpr int kTries = 10, kTryWaitMs = 2000;
        for (int tries = 0; tries < kTries; ++tries) {
            click(window, kProfileButtonX, kProfileButtonY);
            if (waitFor(window, name, shows, kTryWaitMs))
                return true;
            pressKey("Escape");
        }
        return false;
    }

    // Started with a kept session: clicks the profile button until the
    // profile page shows. Until the session check is done the button leads
    // to the login page, which Skip leaves.
    bool openProfileOnceTheSessionIsChecked(const juce::String& window, const juce::String& name) const {
        const auto size = screenshot(window, name).getBounds();
        const auto login = ui::LoginPage::computeLayout(size.getWidth(), size.getHeight(), false);
        for (int tries = 0; tries < 20; ++tries) {
            click(window, kProfileButtonX, kProfileButtonY);
            if (waitFor(window, name, showsProfilePage, 1500))
                return true;
            if (waitFor(window, name, showsLoginPage, 500)) {
                press(window, login.skip);
                waitFor(window, name, showsLibrary);
            }
        }
        return false;
    }

    // From the login page the profile button opens: signed in, at the
    // profile page. Each step's screenshot is named after the prefix.
    bool signInAtTheProfile(const Started& started, const juce::String& name, const juce::String& password,
                            const juce::String& shots) const {
        if (!openWithProfileButton(started.window, shots + "_login.png", showsLoginPage))
            return false;
        fill(started.window, started.login.loginName, name);
        fill(started.window, started.login.password, password);
        press(started.window, started.login.logIn);
        return waitFor(started.window, shots + "_signed_in.png", showsLibrary, kAnswerWaitMs) &&
               openWithProfileButton(started.window, shots + "_profile.png", showsProfilePage);
    }

    // Clicks into a text field, empties it and types the text.
    static void fill(const juce::String& window, juce::Rectangle<int> field, const juce::String& text) {
        click(window, field.getCentreX(), field.getCentreY());
        pressKey("ctrl+a");
        pressKey("BackSpace");
        typeText(text);
    }

    static void press(const juce::String& window, juce::Rectangle<int> control) {
        click(window, control.getCentreX(), control.getCentreY());
    }

    // A control pressed, a key pressed: inputs to give.
    static std::function<void()> pressing(const juce::String& window, juce::Rectangle<int> control) {
        return [window, control] { press(window, control); };
    }
    static std::function<void()> pressingKey(const juce::String& key) {
        return [key] { pressKey(key); };
    }

    // Presses a switch of the profile page; true once it is drawn thrown the
    // other way: its thumb and its caption ("On - ...", "Off - ...") read anew.
    ::testing::AssertionResult switchOver(const juce::String& window, juce::Rectangle<int> control,
                                          const juce::String& name) const {
        return windowtest::giveAndWaitForAnother(
            window, artifacts.getChildFile(name), [&] { press(window, control); },
            [control](const juce::Image& image) { return windowtest::lightTextIn(image, control); }, showsProfilePage);
    }

    // The user record as the backend keeps it, read with the session token.
    juce::var backendUser(const juce::String& token) const { return server->readAsSession("/users/me", token); }

    juce::String keptToken() const { return settings::SessionTokenStore(dataFolder).load(); }

    // Every key and value of the settings file, whatever its storage format.
    juce::String settingsText() const {
        juce::PropertiesFile::Options options;
        options.millisecondsBeforeSaving = -1;
        juce::PropertiesFile file(dataFolder.getChildFile(settings::AppSettings::getSettingsFileName()), options);
        const auto& all = file.getAllProperties();
        return all.getDescription();
    }

    // The files of the data folder (pictures and the library excepted) that
    // hold the text as bytes. Only plain files: reading the running
    // application's pipes would wait for good.
    juce::StringArray filesHolding(const juce::String& text, const juce::String& except = {}) const {
        juce::StringArray found;
        for (const auto& entry : juce::RangedDirectoryIterator(dataFolder, true, "*", juce::File::findFiles)) {
            const auto file = entry.getFile();
            struct stat status {};
            if (file.getFileName() == except || file.getSize() > 64 * 1024 * 1024 ||
                ::stat(file.getFullPathName().toRawUTF8(), &status) != 0 || !S_ISREG(status.st_mode))
                continue;
            juce::MemoryBlock bytes;
            file.loadFileAsData(bytes);
            const juce::String asText(static_cast<const char*>(bytes.getData()), bytes.getSize());
            if (bytes.toString().contains(text) || asText.contains(text))
                found.add(file.getRelativePathFrom(dataFolder));
        }
        return found;
    }

    // The profile page, in the library column of a window this high, shows
    // the text in its status line; and the login page of a window this size.
    std::function<bool(const juce::Image&)> profileStatusReads(int height, const juce::String& text) {
        const auto painted = painter.profile(height, text);
        const auto area = ui::MyProfilePage::computeLayout(kLibraryCoverWidth, height).status;
        return [painted, area](const juce::Image& image) {
            return showsProfilePage(image) && showsAsPainted(image, painted, area);
        };
    }
    // The note above the status is the one given, or none.
    std::function<bool(const juce::Image&)> loginStatusReads(juce::Rectangle<int> size, const juce::String& text,
                                                             const juce::String& note = {}, bool signUp = false) {
        const auto painted = painter.login(size, text, note, signUp);
        const auto layout = ui::LoginPage::computeLayout(size.getWidth(), size.getHeight(), signUp);
        return [painted, layout](const juce::Image& image) {
            return showsLoginPage(image) && showsAsPainted(image, painted, layout.status) &&
                   showsAsPainted(image, painted, layout.note);
        };
    }

    // Requests to the cloud time out after this many seconds.
    void setRequestTimeout(int seconds) const {
        support::pedal::ManualMessageThread clock;
        settings::AppSettings settings(dataFolder, clock);
        settings.setInt(settings::AppSettings::kHttpTimeout, seconds);
        ASSERT_TRUE(settings.saveIfNeeded());
    }

    const juce::File root = juce::File::createTempFile("sonocraft-account-window");
    const juce::File dataFolder = root.getChildFile("SonoCraft");
    const juce::File artifacts{SONOCRAFT_ARTIFACTS_DIR};
    PagePainter painter;
};

TEST_F(AccountWindowTest, SignUpProfileLogOutLogInAndStartAgainSignedInOrOffline) {
    ASSERT_TRUE(server->isRunning()) << server->getStartOutput();
    const auto name = uniqueName("player");
    const juce::String password = "Tone-pass-7731";
    {
        ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"},
                                   environmentFor(server->getServerUrl()));
        ASSERT_TRUE(process.isStarted());
        const auto window = start(process, "account_start.png");
        ASSERT_TRUE(window.isNotEmpty());
        const auto size = screenshot(window, "account_start.png").getBounds();
        ASSERT_GT(size.getWidth(), kLibraryCoverWidth);

        // The profile button: nobody is signed in, so the login page.
        ASSERT_TRUE(openWithProfileButton(window, "account_login_page.png", showsLoginPage));

        // Sign up, with "Stay logged in" on.
        auto login = ui::LoginPage::computeLayout(size.getWidth(), size.getHeight(), false);
        press(window, login.mode);
        auto signUp = ui::LoginPage::computeLayout(size.getWidth(), size.getHeight(), true);
        fill(window, signUp.email, name + "@example.com");
        fill(window, signUp.loginName, name);
        fill(window, signUp.artistName, "First Artist");
        fill(window, signUp.password, password);
        fill(window, signUp.confirm, password);
        press(window, signUp.stayLoggedIn);
        screenshot(window, "account_sign_up_page.png");

        // Signed in: the library again, the line under the buttons says who.
        ASSERT_TRUE(giveAndWaitFor(window, "account_signed_in.png", pressing(window, signUp.logIn), showsLibrary,
                                   kAnswerWaitMs));
        for (int tries = 0; tries < 100 && keptToken().isEmpty(); ++tries)
            juce::Thread::sleep(50);
        const auto token = keptToken();
        ASSERT_TRUE(token.isNotEmpty());
        EXPECT_EQ(backendUser(token)["username"].toString(), name);

        // The profile page: a new artist name reaches the backend.
        ASSERT_TRUE(giveAndWaitFor(window, "account_profile_page.png",
                                   windowtest::clickAt(window, kProfileButtonX, kProfileButtonY), showsProfilePage));
        const auto profile = ui::MyProfilePage::computeLayout(kLibraryCoverWidth, size.getHeight());
        fill(window, profile.artistName, "Second Artist");
        ASSERT_TRUE(giveAndWaitFor(window, "account_profile_updated.png", pressing(window, profile.submitArtistName),
                                   profileStatusReads(size.getHeight(), "Artist name successfully updated"),
                                   kAnswerWaitMs));
        juce::var user;
        for (int tries = 0; tries < kAnswerWaitMs / 100 && user["realName"].toString() != "Second Artist"; ++tries) {
            juce::Thread::sleep(100);
            user = backendUser(token);
        }
        EXPECT_EQ(user["realName"].toString(), "Second Artist");

        // Log out: the login page, the session gone here and at the backend.
        ASSERT_TRUE(giveAndWaitFor(window, "account_logged_out.png", pressing(window, profile.logOut), showsLoginPage,
                                   kAnswerWaitMs));
        for (int tries = 0; tries < 100 && keptToken().isNotEmpty(); ++tries)
            juce::Thread::sleep(50);
        EXPECT_TRUE(keptToken().isEmpty());
        EXPECT_TRUE(
            support::shell::waitUntil([&] { return !backendUser(token).hasProperty("username"); }, kAnswerWaitMs));

        // The page is for logging in again, whatever mode it had, with the
        // login name kept: the white mode button stands where log-in mode
        // puts it, above where sign-up mode would.
        login = ui::LoginPage::computeLayout(size.getWidth(), size.getHeight(), false);
        const auto loggedOutShot = screenshot(window, "account_logged_out.png");
        EXPECT_GT(loggedOutShot.getPixelAt(login.mode.getCentreX() - 100, login.mode.getY() + 3).getBrightness(), 0.9f);
        EXPECT_LT(login.mode.getY() + 3, signUp.mode.getY());

        // A wrong password is refused and the page stays for another try,
        // with the server's refusal in its status line in place of the log-out's.
        fill(window, login.password, "not-the-password");
        ASSERT_TRUE(giveAndWaitFor(window, "account_wrong_password.png", pressing(window, login.logIn),
                                   loginStatusReads(size, "Invalid login name/password."), kAnswerWaitMs));
        EXPECT_TRUE(keptToken().isEmpty());

        // The right one, "Stay logged in" on again (a log-out turns it off).
        fill(window, login.password, password);
        press(window, login.stayLoggedIn);
        ASSERT_TRUE(giveAndWaitFor(window, "account_logged_in_again.png", pressing(window, login.logIn), showsLibrary,
                                   kAnswerWaitMs));
        for (int tries = 0; tries < 100 && keptToken().isEmpty(); ++tries)
            juce::Thread::sleep(50);
        ASSERT_TRUE(keptToken().isNotEmpty());
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    }
    const auto token = keptToken();
    ASSERT_TRUE(token.isNotEmpty());

    // Started again: signed in from the kept session, so the profile button
    // opens the profile page.
    {
        ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"},
                                   environmentFor(server->getServerUrl()));
        const auto window = start(process, "account_restart.png");
        ASSERT_TRUE(window.isNotEmpty());
        EXPECT_TRUE(openProfileOnceTheSessionIsChecked(window, "account_restart_profile.png"));
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    }

    // Started with the backend unreachable: the session is kept, the window
    // says offline, and the profile button explains instead of asking to log in.
    {
        ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"},
                                   environmentFor("http://127.0.0.1:1/parse"));
        const auto window = start(process, "account_offline_start.png");
        ASSERT_TRUE(window.isNotEmpty());
        screenshot(window, "account_offline_start.png");
        EXPECT_TRUE(openWithProfileButton(window, "account_offline_login_page.png", showsLoginPage));
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    }
    EXPECT_EQ(keptToken(), token);

    // The session token only in its own file, the password nowhere.
    EXPECT_FALSE(settingsText().contains(token));
    EXPECT_FALSE(settingsText().contains(password));
    EXPECT_EQ(filesHolding(token, settings::SessionTokenStore::kFileName), juce::StringArray());
    EXPECT_EQ(filesHolding(password), juce::StringArray());
}

// The keyboard on the account pages, and changes that need the password: a
// wrong one changes nothing, also after a start from the kept session, when
// the application holds no password at all. No password typed here ever
// reaches a file of the data folder, the settings or the output.
TEST_F(AccountWindowTest, KeyboardLogInAndChangesThatNeedThePassword) {
    ASSERT_TRUE(server->isRunning()) << server->getStartOutput();
    const auto name = uniqueName("keys");
    const juce::String password = "Tone-pass-8842", wrong = "Guess-pass-1234", newPassword = "Taken-over-5522";
    ASSERT_TRUE(server->createUser(name, password, name + "@example.com"));
    const auto output = root.getChildFile("output.txt");
    const auto leaks = [&] {
        juce::StringArray found;
        for (const auto& secret : {password, wrong, newPassword}) {
            found.addArray(filesHolding(secret));
            if (settingsText().contains(secret))
                found.add("settings: " + secret);
            if (output.loadFileAsString().contains(secret))
                found.add("output: " + secret);
        }
        return found;
    };

    {
        ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"},
                                   environmentFor(server->getServerUrl()), output);
        ASSERT_TRUE(process.isStarted());
        const auto window = start(process, "account_keys_start.png");
        ASSERT_TRUE(window.isNotEmpty());
        const auto size = screenshot(window, "account_keys_start.png").getBounds();
        const auto login = ui::LoginPage::computeLayout(size.getWidth(), size.getHeight(), false);
        const auto profile = ui::MyProfilePage::computeLayout(kLibraryCoverWidth, size.getHeight());

        // Escape leaves the login page as Skip does, and the settings as OK does.
        ASSERT_TRUE(openWithProfileButton(window, "account_keys_login_page.png", showsLoginPage));
        ASSERT_TRUE(
            giveAndWaitFor(window, "account_keys_login_escaped.png", pressingKey("Escape"), showsLibraryColumn));
        ASSERT_TRUE(giveAndWaitFor(window, "account_keys_settings.png",
                                   windowtest::clickAt(window, kSettingsButtonX, kProfileButtonY), showsSettingsPage));
        ASSERT_TRUE(
            giveAndWaitFor(window, "account_keys_settings_escaped.png", pressingKey("Escape"), showsLibraryColumn));

        // Typed at once, the login name lands in its field; Tab, the
        // password, Return: signed in.
        ASSERT_TRUE(openWithProfileButton(window, "account_keys_login_page.png", showsLoginPage));
        typeText(name);
        pressKey("Tab");
        typeText(password);
        screenshot(window, "account_keys_typed.png");
        ASSERT_TRUE(giveAndWaitFor(window, "account_keys_signed_in.png", pressingKey("Return"), showsLibraryColumn,
                                   kAnswerWaitMs));
        ASSERT_TRUE(giveAndWaitFor(window, "account_keys_profile.png",
                                   windowtest::clickAt(window, kProfileButtonX, kProfileButtonY), showsProfilePage));

        // A wrong old password changes nothing: the old one still logs in.
        fill(window, profile.oldPassword, wrong);
        fill(window, profile.newPassword, newPassword);
        fill(window, profile.confirmPassword, newPassword);
        ASSERT_TRUE(giveAndWaitFor(window, "account_keys_wrong_old_password.png",
                                   pressing(window, profile.submitPassword),
                                   profileStatusReads(size.getHeight(), "Wrong password!"), kAnswerWaitMs));
        EXPECT_TRUE(server->acceptsLogIn(name, password));
        EXPECT_FALSE(server->acceptsLogIn(name, newPassword));
        EXPECT_EQ(leaks(), juce::StringArray());

        // Escape leaves the profile page as OK does.
        ASSERT_TRUE(
            giveAndWaitFor(window, "account_keys_profile_escaped.png", pressingKey("Escape"), showsLibraryColumn));

        // Logged out, the page is for logging in with the login name kept:
        // "Stay logged in", the password and Return sign in again.
        ASSERT_TRUE(giveAndWaitFor(window, "account_keys_profile_again.png",
                                   windowtest::clickAt(window, kProfileButtonX, kProfileButtonY), showsProfilePage));
        ASSERT_TRUE(giveAndWaitFor(window, "account_keys_logged_out.png", pressing(window, profile.logOut),
                                   showsLoginPage, kAnswerWaitMs));
        press(window, login.stayLoggedIn);
        click(window, login.password.getCentreX(), login.password.getCentreY());
        typeText(password);
        ASSERT_TRUE(giveAndWaitFor(window, "account_keys_signed_in_again.png", pressingKey("Return"),
                                   showsLibraryColumn, kAnswerWaitMs));
        ASSERT_TRUE(support::shell::waitUntil([&] { return keptToken().isNotEmpty(); }, kAnswerWaitMs));
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    }
    const auto token = keptToken();
    EXPECT_EQ(backendUser(token)["username"].toString(), name);
    EXPECT_EQ(leaks(), juce::StringArray());

    // Started from the kept session, with no password here: the e-mail
    // changes with the right password and not with a wrong one.
    {
        ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"},
                                   environmentFor(server->getServerUrl()), output);
        const auto window = start(process, "account_keys_restart.png");
        ASSERT_TRUE(window.isNotEmpty());
        ASSERT_TRUE(openProfileOnceTheSessionIsChecked(window, "account_keys_restart_profile.png"));
        const auto height = screenshot(window, "account_keys_restart_profile.png").getHeight();
        const auto profile = ui::MyProfilePage::computeLayout(kLibraryCoverWidth, height);

        // Return in the password field sends the change.
        const auto changed = "changed-" + name + "@example.com";
        fill(window, profile.email, changed);
        fill(window, profile.emailPassword, wrong);
        ASSERT_TRUE(giveAndWaitFor(window, "account_keys_email_wrong_password.png", pressingKey("Return"),
                                   profileStatusReads(height, "Wrong password!"), kAnswerWaitMs));
        EXPECT_EQ(backendUser(token)["email"].toString(), name + "@example.com");

        // The refusal put back the e-mail the account holds: typed again.
        fill(window, profile.email, changed);
        fill(window, profile.emailPassword, password);
        ASSERT_TRUE(giveAndWaitFor(window, "account_keys_email_changed.png", pressing(window, profile.submitEmail),
                                   profileStatusReads(height, "Email successfully updated"), kAnswerWaitMs));
        EXPECT_TRUE(support::shell::waitUntil([&] { return backendUser(token)["email"].toString() == changed; },
                                              kAnswerWaitMs));
        EXPECT_EQ(leaks(), juce::StringArray());
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    }
    EXPECT_EQ(leaks(), juce::StringArray());
    EXPECT_TRUE(output.existsAsFile());
}

// No password stays in a field once what it was typed for has ended. The
// sign-up's Cancel hands the log-in form no password (a log-in with the
// account's name alone is refused) and leaves none for the next sign-up (one
// without the confirmation is refused, and no account is made). Once an
// e-mail change has gone through, its password field is empty: a second
// change asks for the password again, and the cloud keeps the first address.
TEST_F(AccountWindowTest, NoPasswordStaysInAFieldOnceItsActionHasEnded) {
    ASSERT_TRUE(server->isRunning()) << server->getStartOutput();
    const auto name = uniqueName("ended"), unmade = uniqueName("unmade");
    const juce::String password = "Tone-pass-6631";
    ASSERT_TRUE(server->createUser(name, password, name + "@example.com"));
    ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"},
                               environmentFor(server->getServerUrl()));
    const auto started = startForTheAccountPages(process, "account_ended_start.png");
    ASSERT_TRUE(started.window.isNotEmpty());
    const auto window = started.window;
    const auto size = started.size;
    const auto login = started.login;
    const auto profile = started.profile;
    const auto signUp = ui::LoginPage::computeLayout(size.getWidth(), size.getHeight(), true);
    // The white mode button where log-in mode puts it, above where sign-up mode would.
    const auto logInForm = [login](const juce::Image& image) {
        return showsLoginPage(image) &&
               image.getPixelAt(login.mode.getCentreX() - 100, login.mode.getY() + 3).getBrightness() > 0.9f;
    };

    ASSERT_TRUE(openWithProfileButton(window, "account_ended_login.png", showsLoginPage));
    press(window, login.mode);
    fill(window, signUp.email, name + "@example.com");
    fill(window, signUp.loginName, name);
    fill(window, signUp.artistName, "Ended Artist");
    fill(window, signUp.password, password);
    fill(window, signUp.confirm, password);
    screenshot(window, "account_ended_sign_up_typed.png");
    // "Cancel"
    ASSERT_TRUE(
        giveAndWaitFor(window, "account_ended_sign_up_cancelled.png", pressing(window, signUp.mode), logInForm));
    EXPECT_TRUE(giveAndWaitFor(window, "account_ended_log_in_without_password.png", pressing(window, login.logIn),
                               loginStatusReads(size, "Password required!"), kAnswerWaitMs));

    press(window, login.mode);
    fill(window, signUp.email, unmade + "@example.com");
    fill(window, signUp.loginName, unmade);
    fill(window, signUp.artistName, "Unmade Artist");
    fill(window, signUp.password, password);
    EXPECT_TRUE(giveAndWaitFor(window, "account_ended_sign_up_unconfirmed.png", pressing(window, signUp.logIn),
                               loginStatusReads(size, "Password and confirm password does not match!", {}, true),
                               kAnswerWaitMs));
    EXPECT_FALSE(server->acceptsLogIn(unmade, password));

    // Signed in, "Stay logged in" on so that the cloud's record can be read.
    ASSERT_TRUE(giveAndWaitFor(window, "account_ended_back_to_log_in.png", pressing(window, signUp.mode), logInForm));
    fill(window, login.loginName, name);
    fill(window, login.password, password);
    press(window, login.stayLoggedIn);
    ASSERT_TRUE(giveAndWaitFor(window, "account_ended_signed_in.png", pressing(window, login.logIn), showsLibrary,
                               kAnswerWaitMs));
    ASSERT_TRUE(support::shell::waitUntil([&] { return keptToken().isNotEmpty(); }, kAnswerWaitMs));
    const auto token = keptToken();
    ASSERT_TRUE(openWithProfileButton(window, "account_ended_profile.png", showsProfilePage));

    const auto first = "first-" + name + "@example.com", second = "second-" + name + "@example.com";
    fill(window, profile.email, first);
    fill(window, profile.emailPassword, password);
    press(window, profile.submitEmail);
    const auto updated = profileStatusReads(size.getHeight(), "Email successfully updated");
    const auto emptyPassword = painter.profile(size.getHeight(), {});
    EXPECT_TRUE(waitFor(
        window, "account_ended_email_updated.png",
        [&](const juce::Image& image) {
            return updated(image) && showsFieldTextAsPainted(image, emptyPassword, profile.emailPassword);
        },
        kAnswerWaitMs));
    EXPECT_EQ(backendUser(token)["email"].toString(), first);

    fill(window, profile.email, second);
    EXPECT_TRUE(giveAndWaitFor(window, "account_ended_email_again.png", pressing(window, profile.submitEmail),
                               profileStatusReads(size.getHeight(), "Password required!"), kAnswerWaitMs));
    EXPECT_EQ(backendUser(token)["email"].toString(), first);
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// Signed in with "Stay logged in" off, the user switches it on in the
// profile: the session is kept, and the next start continues it; switched
// off there, nothing is kept any more.
TEST_F(AccountWindowTest, StayLoggedInSwitchedOnInTheProfileKeepsTheSessionForTheNextStart) {
    ASSERT_TRUE(server->isRunning()) << server->getStartOutput();
    const auto name = uniqueName("stay");
    const juce::String password = "Tone-pass-6612";
    ASSERT_TRUE(server->createUser(name, password, name + "@example.com"));
    const auto waitForKeptToken = [this](bool kept) {
        return support::shell::waitUntil([&] { return keptToken().isNotEmpty() == kept; }, kWindowWaitMs);
    };
    {
        ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"},
                                   environmentFor(server->getServerUrl()));
        const auto [window, size, login, profile] = startForTheAccountPages(process, "account_stay_start.png");
        ASSERT_TRUE(window.isNotEmpty());
        ASSERT_TRUE(openWithProfileButton(window, "account_stay_login.png", showsLoginPage));
        fill(window, login.loginName, name);
        fill(window, login.password, password);
        ASSERT_TRUE(giveAndWaitFor(window, "account_stay_signed_in.png", pressing(window, login.logIn), showsLibrary,
                                   kAnswerWaitMs));
        EXPECT_TRUE(keptToken().isEmpty());

        ASSERT_TRUE(openWithProfileButton(window, "account_stay_profile.png", showsProfilePage));
        EXPECT_TRUE(switchOver(window, profile.stayLoggedIn, "account_stay_switched_on.png"));
        EXPECT_TRUE(waitForKeptToken(true));
        ASSERT_TRUE(giveAndWaitFor(window, "account_stay_done.png", pressing(window, profile.ok), showsLibrary));
        EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    }
    const auto token = keptToken();
    ASSERT_TRUE(token.isNotEmpty());
    EXPECT_EQ(backendUser(token)["username"].toString(), name);

    ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"},
                               environmentFor(server->getServerUrl()));
    const auto window = start(process, "account_stay_restart.png");
    ASSERT_TRUE(window.isNotEmpty());
    ASSERT_TRUE(openProfileOnceTheSessionIsChecked(window, "account_stay_restart_profile.png"));
    const auto size = screenshot(window, "account_stay_restart_profile.png").getBounds();
    EXPECT_TRUE(switchOver(window, ui::MyProfilePage::computeLayout(kLibraryCoverWidth, size.getHeight()).stayLoggedIn,
                           "account_stay_switched_off.png"));
    EXPECT_TRUE(waitForKeptToken(false));
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
    EXPECT_TRUE(keptToken().isEmpty());
}

// A log-in sent to a server that takes it and never answers: Skip leaves the
// login page at once instead of at the request's time-out, set long here.
TEST_F(AccountWindowTest, SkipLeavesALogInThatWaitsOnAServerThatHangs) {
    support::cloud::ScriptedServer hanging;
    ASSERT_TRUE(hanging.isRunning());
    hanging.script({{200, "", "application/json", true}});
    {
        support::pedal::ManualMessageThread clock;
        settings::AppSettings settings(dataFolder, clock);
        settings.setInt(settings::AppSettings::kHttpTimeout, 60);
        ASSERT_TRUE(settings.saveIfNeeded());
    }
    ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"},
                               environmentFor(hanging.getBaseUrl() + "/parse"));
    const auto window = start(process, "account_hanging_start.png");
    ASSERT_TRUE(window.isNotEmpty());
    const auto size = screenshot(window, "account_hanging_start.png").getBounds();
    ASSERT_TRUE(openWithProfileButton(window, "account_hanging_login.png", showsLoginPage));
    const auto login = ui::LoginPage::computeLayout(size.getWidth(), size.getHeight(), false);
    fill(window, login.loginName, "waiting_player");
    fill(window, login.password, "Tone-pass-7731");
    press(window, login.logIn);
    // Wait until the request is at the server, then leave.
    std::vector<support::cloud::ScriptedServer::Request> received;
    for (int tries = 0; tries < kWindowWaitMs / 50 && received.empty(); ++tries) {
        juce::Thread::sleep(50);
        received = hanging.receivedRequests();
    }
    ASSERT_EQ(received.size(), 1u);
    screenshot(window, "account_hanging_waiting.png");
    EXPECT_TRUE(giveAndWaitFor(window, "account_hanging_skipped.png", pressing(window, login.skip), showsLibrary));
}

// The account server hangs (its process stopped): a new artist name is told
// as not confirmed on the page, which stays, and once the server goes on the
// page shows the name it holds; a log-out ends the session here at once and
// tells, once the server goes on, that it has ended it there too. On the way,
// the login page's mode button reads the same after a trip to sign-up mode.
TEST_F(AccountWindowTest, AChangeAndALogOutWhileTheServerHangsAreToldAndTheLateAnswersShown) {
    ASSERT_TRUE(server->isRunning()) << server->getStartOutput();
    const auto name = uniqueName("hung");
    const juce::String password = "Tone-pass-3319";
    ASSERT_TRUE(server->createUser(name, password, name + "@example.com"));
    setRequestTimeout(2);
    const ResumeAtTheEnd resumeAtTheEnd{*server};

    ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"},
                               environmentFor(server->getServerUrl()));
    const auto started = startForTheAccountPages(process, "account_hung_start.png");
    ASSERT_TRUE(started.window.isNotEmpty());
    // Copies, not bindings: the waits' lambdas take them.
    const auto window = started.window;
    const auto size = started.size;
    const auto login = started.login;
    const auto profile = started.profile;
    const auto statusReads = [&](const juce::String& text) { return profileStatusReads(size.getHeight(), text); };
    const auto waitForShot = [&](const char* name, const std::function<bool(const juce::Image&)>& shows) {
        return waitForScreen(window, artifacts.getChildFile(name), shows, kAnswerWaitMs);
    };
    const auto giveAndWaitForShot = [&](const char* name, const std::function<void()>& give,
                                        const std::function<bool(const juce::Image&)>& shows) {
        return giveAndWaitFor(window, name, give, shows, kAnswerWaitMs);
    };

    // "Join Now", then "Cancel": the mode button reads as before.
    ASSERT_TRUE(openWithProfileButton(window, "account_hung_join_before.png", showsLoginPage));
    const auto before = screenshot(window, "account_hung_join_before.png");
    const auto signUp = ui::LoginPage::computeLayout(size.getWidth(), size.getHeight(), true);
    ASSERT_TRUE(
        giveAndWaitForShot("account_hung_sign_up.png", pressing(window, login.mode),
                           [&](const juce::Image& image) { return !showsAsPainted(image, before, signUp.mode); }));
    EXPECT_TRUE(giveAndWaitForShot(
        "account_hung_join_after.png",
        [&] {
            press(window, signUp.mode);
            support::shell::moveTo(window, 5, 5);
        },
        [&](const juce::Image& image) { return showsAsPainted(image, before, login.mode); }));

    // Signed in, with "Stay logged in" on, at the profile page.
    fill(window, login.loginName, name);
    fill(window, login.password, password);
    press(window, login.stayLoggedIn);
    ASSERT_TRUE(giveAndWaitFor(window, "account_hung_signed_in.png", pressing(window, login.logIn), showsLibrary,
                               kAnswerWaitMs));
    ASSERT_TRUE(support::shell::waitUntil([&] { return keptToken().isNotEmpty(); }, kAnswerWaitMs));
    const auto token = keptToken();
    ASSERT_TRUE(openWithProfileButton(window, "account_hung_profile.png", showsProfilePage));

    // The server hangs: the new name is not confirmed, and the page says so and stays.
    ASSERT_TRUE(server->pause());
    fill(window, profile.artistName, "Hung Artist");
    EXPECT_TRUE(giveAndWaitForShot("account_hung_not_confirmed.png", pressing(window, profile.submitArtistName),
                                   statusReads("Your new artist name is not confirmed yet: the account server has not "
                                               "answered. Waiting for its answer...")));

    // It goes on: the page shows the name the server holds, unrestarted.
    ASSERT_TRUE(server->resume());
    EXPECT_TRUE(waitForShot("account_hung_confirmed.png", statusReads("Artist name successfully updated")));
    const auto held = backendUser(token)["realName"].toString();
    EXPECT_EQ(held, "Hung Artist");
    const auto heldPainted = painter.profile(size.getHeight(), "Artist name successfully updated", held);
    EXPECT_TRUE(waitForShot("account_hung_confirmed.png", [&](const juce::Image& image) {
        return showsProfilePage(image) && showsFieldTextAsPainted(image, heldPainted, profile.artistName);
    }));

    // It hangs again, and the user logs out: the session ends here at once,
    // and the login page says the server has not confirmed its end yet.
    ASSERT_TRUE(server->pause());
    ASSERT_TRUE(giveAndWaitFor(window, "account_hung_logged_out.png", pressing(window, profile.logOut), showsLoginPage,
                               kAnswerWaitMs));
    EXPECT_TRUE(support::shell::waitUntil([&] { return keptToken().isEmpty(); }, kWindowWaitMs));
    EXPECT_TRUE(waitForShot("account_hung_logged_out_waiting.png",
                            loginStatusReads(size,
                                             "Logged out. The account server has not confirmed yet that it ended the "
                                             "session - waiting for its answer...")));

    // It goes on: the login page says the server has ended the session, and it has.
    ASSERT_TRUE(server->resume());
    EXPECT_TRUE(waitForShot("account_hung_logged_out_ended.png",
                            loginStatusReads(size, "Logged out. The account server has ended the session.")));
    EXPECT_FALSE(backendUser(token).hasProperty("username"));
    EXPECT_TRUE(keptToken().isEmpty());
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// The account server hangs while a new artist name waits for its answer,
// and the user logs out: the login page says the change was not confirmed
// when the session ended and may still be applied, and still says so once
// the server goes on and ends the session. Logged in again, the profile
// shows the name the server made after all.
TEST_F(AccountWindowTest, ALogOutWhileAChangeWaitsSaysOnTheLoginPageThatTheChangeMayStillBeApplied) {
    ASSERT_TRUE(server->isRunning()) << server->getStartOutput();
    const auto name = uniqueName("cut");
    const juce::String password = "Tone-pass-5521", artistName = "Late Name";
    const juce::String note =
        "Your new artist name was not confirmed when the session ended: the account server may still apply it.";
    ASSERT_TRUE(server->createUser(name, password, name + "@example.com"));
    setRequestTimeout(2);
    const ResumeAtTheEnd resumeAtTheEnd{*server};

    ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"},
                               environmentFor(server->getServerUrl()));
    const auto started = startForTheAccountPages(process, "account_cut_start.png");
    ASSERT_TRUE(started.window.isNotEmpty());
    ASSERT_TRUE(signInAtTheProfile(started, name, password, "account_cut"));
    const auto& [window, size, login, profile] = started;

    // The new name goes out to a server that hangs; the user leaves meanwhile.
    ASSERT_TRUE(server->pause());
    fill(window, profile.artistName, artistName);
    ASSERT_TRUE(
        giveAndWaitFor(window, "account_cut_waiting.png", pressing(window, profile.submitArtistName),
                       profileStatusReads(size.getHeight(),
                                          "Your new artist name is not confirmed yet: the account server has not "
                                          "answered. Waiting for its answer..."),
                       kAnswerWaitMs));
    EXPECT_TRUE(giveAndWaitFor(window, "account_cut_logged_out.png", pressing(window, profile.logOut),
                               loginStatusReads(size, "Logged out. Ending the session at the account server...", note),
                               kAnswerWaitMs));

    // The server goes on: it ends the session, and the note stays.
    ASSERT_TRUE(server->resume());
    EXPECT_TRUE(waitFor(window, "account_cut_session_ended.png",
                        loginStatusReads(size, "Logged out. The account server has ended the session.", note),
                        kAnswerWaitMs));

    // A wrong password is refused: the status says so, and the note, of the
    // session before, is gone.
    fill(window, login.password, "not-the-password");
    EXPECT_TRUE(giveAndWaitFor(window, "account_cut_wrong_password.png", pressing(window, login.logIn),
                               loginStatusReads(size, "Invalid login name/password."), kAnswerWaitMs));

    // Logged in again: the profile shows the name the server made.
    fill(window, login.password, password);
    ASSERT_TRUE(giveAndWaitFor(window, "account_cut_signed_in_again.png", pressing(window, login.logIn), showsLibrary,
                               kAnswerWaitMs));
    ASSERT_TRUE(openWithProfileButton(window, "account_cut_profile_again.png", showsProfilePage));
    const auto held = painter.profile(size.getHeight(), {}, artistName);
    const auto artistNameField = profile.artistName;
    EXPECT_TRUE(waitFor(
        window, "account_cut_profile_again.png",
        [held, artistNameField](const juce::Image& image) {
            return showsProfilePage(image) && showsFieldTextAsPainted(image, held, artistNameField);
        },
        kAnswerWaitMs));
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// The account server hangs while a new account is asked for: the login page
// says the account may still be made and waits, its form closed; once the
// server goes on, the new account is signed in and kept for the next start.
TEST_F(AccountWindowTest, ASignUpWhileTheServerHangsIsToldAsMaybeMadeAndSignedInOnceItGoesOn) {
    ASSERT_TRUE(server->isRunning()) << server->getStartOutput();
    const auto name = uniqueName("join");
    const juce::String password = "Tone-pass-2264";
    setRequestTimeout(2);
    const ResumeAtTheEnd resumeAtTheEnd{*server};

    ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"},
                               environmentFor(server->getServerUrl()));
    const auto started = startForTheAccountPages(process, "account_join_start.png");
    ASSERT_TRUE(started.window.isNotEmpty());
    const auto& [window, size, login, profile] = started;
    ASSERT_TRUE(openWithProfileButton(window, "account_join_login.png", showsLoginPage));
    press(window, login.mode);
    const auto signUp = ui::LoginPage::computeLayout(size.getWidth(), size.getHeight(), true);
    fill(window, signUp.email, name + "@example.com");
    fill(window, signUp.loginName, name);
    fill(window, signUp.artistName, "Joined Late");
    fill(window, signUp.password, password);
    fill(window, signUp.confirm, password);
    press(window, signUp.stayLoggedIn);

    // Told, once the time-out has passed unanswered, in place of "Signing up".
    ASSERT_TRUE(server->pause());
    press(window, signUp.logIn);
    const auto signingUp = loginStatusReads(size, "Signing up", {}, true);
    const auto blank = loginStatusReads(size, {}, {}, true);
    ASSERT_TRUE(waitFor(
        window, "account_join_waiting.png",
        [&](const juce::Image& image) { return showsLoginPage(image) && !signingUp(image) && !blank(image); },
        kAnswerWaitMs));
    const auto waiting = loginStatusReads(size,
                                          "No answer yet from the account server: your account may still be created. "
                                          "Waiting...",
                                          {}, true);
    EXPECT_TRUE(waiting(screenshot(window, "account_join_waiting.png")));
    EXPECT_TRUE(keptToken().isEmpty());

    // Skipped and opened again, the page still waits, its buttons pale with
    // the rest of the form.
    ASSERT_TRUE(giveAndWaitFor(window, "account_join_skipped.png", pressing(window, signUp.skip), showsLibrary));
    ASSERT_TRUE(openWithProfileButton(window, "account_join_opened_again.png", showsLoginPage));
    const auto again = screenshot(window, "account_join_opened_again.png");
    EXPECT_TRUE(waiting(again));
    for (const auto button : {signUp.logIn, signUp.mode})
        EXPECT_TRUE(isNear(again.getPixelAt(button.getX() + 6, button.getCentreY()), 0xffe4b6b2, 3));

    ASSERT_TRUE(server->resume());
    ASSERT_TRUE(waitFor(window, "account_join_signed_in.png", showsLibrary, kAnswerWaitMs));
    ASSERT_TRUE(support::shell::waitUntil([&] { return keptToken().isNotEmpty(); }, kAnswerWaitMs));
    const auto user = backendUser(keptToken());
    EXPECT_EQ(user["username"].toString(), name);
    EXPECT_EQ(user["realName"].toString(), "Joined Late");
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// The account server hangs while the user logs out and then tries to log in
// again: the log-in is told as unanswered, and when the server goes on, what
// it made of the log-out comes as a note above that, which the status keeps.
// A log-out with the server answering tells its end in the status again.
TEST_F(AccountWindowTest, ALateLogOutAnswerAfterALogInIsANoteAboveWhatCameOfTheLogIn) {
    ASSERT_TRUE(server->isRunning()) << server->getStartOutput();
    const auto name = uniqueName("late");
    const juce::String password = "Tone-pass-6604";
    const juce::String unanswered = "Not logged in: the account server did not answer in time.";
    const juce::String ended = "Logged out. The account server has ended the session.";
    ASSERT_TRUE(server->createUser(name, password, name + "@example.com"));
    setRequestTimeout(2);
    const ResumeAtTheEnd resumeAtTheEnd{*server};

    ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"},
                               environmentFor(server->getServerUrl()));
    const auto started = startForTheAccountPages(process, "account_late_start.png");
    ASSERT_TRUE(started.window.isNotEmpty());
    ASSERT_TRUE(signInAtTheProfile(started, name, password, "account_late"));
    const auto& [window, size, login, profile] = started;

    ASSERT_TRUE(server->pause());
    ASSERT_TRUE(
        giveAndWaitFor(window, "account_late_logged_out.png", pressing(window, profile.logOut),
                       loginStatusReads(size,
                                        "Logged out. The account server has not confirmed yet that it ended the "
                                        "session - waiting for its answer..."),
                       kAnswerWaitMs));
    fill(window, login.password, password);
    const auto logInUnanswered = loginStatusReads(size, unanswered);
    ASSERT_TRUE(giveAndWaitFor(window, "account_late_log_in_unanswered.png", pressing(window, login.logIn),
                               logInUnanswered, kAnswerWaitMs));

    // The server goes on and ends the session: told above the log-in's answer.
    ASSERT_TRUE(server->resume());
    ASSERT_TRUE(waitFor(
        window, "account_late_log_out_answered.png",
        [&](const juce::Image& image) { return showsLoginPage(image) && !logInUnanswered(image); }, kAnswerWaitMs));
    EXPECT_TRUE(loginStatusReads(size, unanswered, ended)(screenshot(window, "account_late_log_out_answered.png")));

    // Logged in, and out again: the log-out's answer is the status.
    fill(window, login.password, password);
    ASSERT_TRUE(giveAndWaitFor(window, "account_late_signed_in.png", pressing(window, login.logIn), showsLibrary,
                               kAnswerWaitMs));
    ASSERT_TRUE(openWithProfileButton(window, "account_late_profile.png", showsProfilePage));
    EXPECT_TRUE(giveAndWaitFor(window, "account_late_logged_out_again.png", pressing(window, profile.logOut),
                               loginStatusReads(size, ended), kAnswerWaitMs));
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// A sign-up whose read of the new account failed: the profile page opened
// then shows no artist name or e-mail as the account's but reads them from
// the server, waiting for it with no change at hand, says so when that gets
// no answer, and shows them once read.
TEST_F(AccountWindowTest, TheProfileReadsWhatTheSignUpCouldNotReadBack) {
    support::cloud::ScriptedServer scripted;
    ASSERT_TRUE(scripted.isRunning());
    // Long enough to see the page wait for the read the server takes and does not answer.
    setRequestTimeout(15);
    scripted.script(
        {{201, R"({"objectId":"u9","sessionToken":"r:9"})"},
         {500, R"({"code":1,"error":"Internal server error."})"},
         {200, "", "application/json", true},
         {200, R"({"objectId":"u9","username":"reader","email":"reader@example.com","realName":"Read Back"})"}});
    ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"},
                               environmentFor(scripted.getBaseUrl() + "/parse"));
    const auto started = startForTheAccountPages(process, "account_read_start.png");
    ASSERT_TRUE(started.window.isNotEmpty());
    const auto& [window, size, login, profile] = started;
    ASSERT_TRUE(openWithProfileButton(window, "account_read_login.png", showsLoginPage));
    press(window, login.mode);
    const auto signUp = ui::LoginPage::computeLayout(size.getWidth(), size.getHeight(), true);
    fill(window, signUp.email, "reader@example.com");
    fill(window, signUp.loginName, "reader");
    fill(window, signUp.artistName, "Read Back");
    fill(window, signUp.password, "Tone-pass-8812");
    fill(window, signUp.confirm, "Tone-pass-8812");
    ASSERT_TRUE(giveAndWaitFor(window, "account_read_signed_in.png", pressing(window, signUp.logIn), showsLibrary,
                               kAnswerWaitMs));

    // Opened, the page reads the account at once, its fields dimmed and not
    // taken as empty; the server does not answer: the page says so.
    const auto shows = [&](const juce::Image& painted) {
        return [&, painted](const juce::Image& image) {
            return showsProfilePage(image) && showsAsPainted(image, painted, profile.status) &&
                   showsFieldTextAsPainted(image, painted, profile.artistName) &&
                   showsFieldTextAsPainted(image, painted, profile.email);
        };
    };
    ASSERT_TRUE(openWithProfileButton(window, "account_read_opened.png", showsProfilePage));
    EXPECT_TRUE(
        waitFor(window, "account_read_waiting.png",
                shows(painter.profileWaiting(
                    size.getHeight(), "Reading your artist name and e-mail address from the account server..."))))
        << "the page asked for nothing";
    EXPECT_TRUE(waitFor(window, "account_read_failed.png",
                        shows(painter.profile(size.getHeight(),
                                              "Your artist name and e-mail address could not be read: the account "
                                              "server did not answer.",
                                              {}, {}, false)),
                        kAnswerWaitMs));

    // Left and opened again: read this time, the fields show what the server holds.
    ASSERT_TRUE(giveAndWaitFor(window, "account_read_left.png", pressing(window, profile.ok), showsLibrary));
    ASSERT_TRUE(openWithProfileButton(window, "account_read_read.png", showsProfilePage));
    EXPECT_TRUE(waitFor(window, "account_read_read.png",
                        shows(painter.profile(size.getHeight(), {}, "Read Back", "reader@example.com")),
                        kAnswerWaitMs));
    const auto requests = scripted.takeRequests();
    std::vector<juce::String> asked;
    for (const auto& request : requests)
        asked.push_back(request.method + " " + request.path);
    EXPECT_EQ(asked, (std::vector<juce::String>{"POST /parse/users/", "GET /parse/users/u9/", "GET /parse/users/me/",
                                                "GET /parse/users/me/"}));
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

// A request waiting on a server that hangs lets the program sleep: the
// profile page waiting for a new artist name's answer, and the login page
// waiting for what the server makes of a log-out, draw nothing once settled,
// and the waiting transfer checks about once a second. Without a pedal, whose
// own traffic wakes the program; the pointer rests on the button it pressed,
// as a user's does, once its hover effects have settled.
TEST_F(AccountWindowTest, ARequestWaitingOnAServerThatHangsLetsTheProgramSleep) {
    ASSERT_TRUE(server->isRunning()) << server->getStartOutput();
    const auto name = uniqueName("rest");
    const juce::String password = "Tone-pass-4417";
    ASSERT_TRUE(server->createUser(name, password, name + "@example.com"));
    setRequestTimeout(2);
    const ResumeAtTheEnd resumeAtTheEnd{*server};

    ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {}, environmentFor(server->getServerUrl()));
    const auto started = startForTheAccountPages(process, "account_rest_start.png");
    ASSERT_TRUE(started.window.isNotEmpty());
    ASSERT_TRUE(signInAtTheProfile(started, name, password, "account_rest"));
    const auto& [window, size, login, profile] = started;

    ASSERT_TRUE(server->pause());
    fill(window, profile.artistName, "Resting Name");
    const auto changeWaits = profileStatusReads(
        size.getHeight(),
        "Your new artist name is not confirmed yet: the account server has not answered. Waiting for its answer...");
    ASSERT_TRUE(giveAndWaitFor(window, "account_rest_change_waiting.png", pressing(window, profile.submitArtistName),
                               changeWaits, kAnswerWaitMs));
    auto span = restOnceSettled(process.getPid());
    EXPECT_LE(span.page, kPageWakesAtRest) << "the profile page, waiting";
    EXPECT_LE(span.others, kOtherWakesAtRest) << "the change's transfer, waiting";
    // Still waiting, and saying so.
    EXPECT_TRUE(waitFor(window, "account_rest_change_waiting.png", changeWaits));

    const auto logOutWaits = loginStatusReads(
        size,
        "Logged out. The account server has not confirmed yet that it ended the session - waiting for its answer...",
        "Your new artist name was not confirmed when the session ended: the account server may still apply it.");
    ASSERT_TRUE(giveAndWaitFor(window, "account_rest_log_out_waiting.png", pressing(window, profile.logOut),
                               logOutWaits, kAnswerWaitMs));
    span = restOnceSettled(process.getPid());
    EXPECT_LE(span.page, kPageWakesAtRest) << "the login page, waiting";
    EXPECT_LE(span.others, kOtherWakesAtRest) << "the log-out's transfer, waiting";
    EXPECT_TRUE(waitFor(window, "account_rest_log_out_waiting.png", logOutWaits));
    EXPECT_EQ(process.terminateAndWait(kShutdownLimitMs), 0);
}

}  // namespace
