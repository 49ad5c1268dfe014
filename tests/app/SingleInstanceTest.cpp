#include "app/SingleInstance.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <functional>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The first start on a data folder listens on the message thread, which the
// test runs while a later start hands over from a thread of its own, as a
// second process would. The user's runtime folder is one of the test's own.
class SingleInstanceTest : public ::testing::Test {
protected:
    SingleInstanceTest() {
        runtime.createDirectory();
        ::chmod(runtime.getFullPathName().toRawUTF8(), 0700);
        ::setenv("XDG_RUNTIME_DIR", runtime.getFullPathName().toRawUTF8(), 1);
    }
    ~SingleInstanceTest() override {
        ::unsetenv("XDG_RUNTIME_DIR");
        root.deleteRecursively();
    }

    // The later start's answer, the message loop running until it comes.
    static bool handOverFromAnotherStart(const juce::File& dataFolder, const juce::String& commandLine, int timeoutMs) {
        auto answer = std::async(std::launch::async, [dataFolder, commandLine, timeoutMs] {
            return app::SingleInstance::handOver(dataFolder, commandLine, timeoutMs);
        });
        while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        return answer.get();
    }
    bool handOverFromAnotherStart(const juce::String& commandLine, int timeoutMs) const {
        return handOverFromAnotherStart(folder, commandLine, timeoutMs);
    }

    const juce::ScopedJuceInitialiser_GUI toolkit;
    const juce::File root = juce::File::createTempFile("sonocraft-instance");
    const juce::File folder = root.getChildFile("SonoCraft");
    const juce::File runtime = root.getChildFile("runtime");
};

TEST_F(SingleInstanceTest, TheRunningOneAnswersEachHandoverOnceItHasHandledIt) {
    app::SingleInstance first(folder);
    ASSERT_TRUE(first.isFirst());
    juce::StringArray received;
    first.listen([&](const juce::String& commandLine) { received.add(commandLine); });

    // Each next start is answered; one without arguments is a hand-over too.
    for (const auto* commandLine : {"--simulated-pedal legacy", "", "--developer"})
        EXPECT_TRUE(handOverFromAnotherStart(commandLine, 10000)) << commandLine;
    EXPECT_EQ(received, juce::StringArray({"--simulated-pedal legacy", "", "--developer"}));
}

TEST_F(SingleInstanceTest, AHandoverNobodyAnswersFails) {
    app::SingleInstance first(folder);
    ASSERT_TRUE(first.isFirst());
    // Holding the folder but not listening: the later start is told it was not taken.
    EXPECT_FALSE(handOverFromAnotherStart("--developer", 500));
}

// Two data folders side by side each have their own instance, wherever the
// lock is kept; the same folder, also reached through a link, has one.
TEST_F(SingleInstanceTest, EachDataFolderHasItsOwnInstance) {
    const juce::File sibling = root.getChildFile("SonoCraft-other");
    app::SingleInstance first(folder);
    app::SingleInstance other(sibling);
    ASSERT_TRUE(first.isFirst());
    EXPECT_TRUE(other.isFirst());
    const juce::File link = root.getChildFile("link-to-folder");
    ASSERT_TRUE(folder.createSymbolicLink(link, true));
    EXPECT_FALSE(app::SingleInstance(folder).isFirst());
    EXPECT_FALSE(app::SingleInstance(link).isFirst());
    EXPECT_NE(app::SingleInstance::lockFileFor(folder), app::SingleInstance::lockFileFor(sibling));

    // A hand-over reaches the instance of its own folder, not its sibling's.
    juce::StringArray toFirst, toOther;
    first.listen([&](const juce::String& commandLine) { toFirst.add(commandLine); });
    other.listen([&](const juce::String& commandLine) { toOther.add(commandLine); });
    EXPECT_TRUE(handOverFromAnotherStart(sibling, "--to-the-sibling", 10000));
    EXPECT_TRUE(handOverFromAnotherStart(link, "--to-the-first", 10000));
    EXPECT_EQ(toFirst, juce::StringArray("--to-the-first"));
    EXPECT_EQ(toOther, juce::StringArray("--to-the-sibling"));
}

// The data folder holds nothing of the hand-over, so a folder that cannot be
// written keeps the rule; what older versions left of their pipes goes, a
// plain file of their name stays.
TEST_F(SingleInstanceTest, TheHandoverLeavesTheDataFolderAlone) {
    ASSERT_TRUE(folder.createDirectory());
    const juce::File olderPipe = folder.getChildFile(juce::String(app::SingleInstance::kOlderPipeName) + "_in");
    const juce::File olderFile = folder.getChildFile(juce::String(app::SingleInstance::kOlderPipeName) + "_out");
    ASSERT_EQ(::mkfifo(olderPipe.getFullPathName().toRawUTF8(), 0600), 0);
    ASSERT_TRUE(olderFile.replaceWithText("a backup restored over the older pipe"));

    app::SingleInstance first(folder);
    ASSERT_TRUE(first.isFirst());
    first.listen([](const juce::String&) {});
    EXPECT_TRUE(handOverFromAnotherStart("", 10000));
    EXPECT_FALSE(olderPipe.exists());
    EXPECT_EQ(olderFile.loadFileAsString(), "a backup restored over the older pipe");
    EXPECT_EQ(folder.getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1);
    EXPECT_TRUE(app::SingleInstance::socketFileFor(folder).isAChildOf(runtime));
}

// Without a runtime folder of the user's (CI, a start from a script), lock
// and socket go to a folder only the user can enter in the temporary folder.
TEST_F(SingleInstanceTest, WithoutARuntimeFolderTheUsersOwnTemporaryFolderIsUsed) {
    ::unsetenv("XDG_RUNTIME_DIR");
    const juce::File lock = app::SingleInstance::lockFileFor(folder);
    ASSERT_NE(lock, juce::File());
    EXPECT_TRUE(lock.isAChildOf(juce::File::getSpecialLocation(juce::File::tempDirectory)));
    struct stat info {};
    ASSERT_EQ(::stat(lock.getParentDirectory().getFullPathName().toRawUTF8(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, ::getuid());
    {
        app::SingleInstance first(folder);
        EXPECT_TRUE(first.isFirst());
        EXPECT_FALSE(app::SingleInstance(folder).isFirst());
    }
    // Nothing is left there once the running one has ended.
    EXPECT_FALSE(lock.exists());
    EXPECT_FALSE(app::SingleInstance::socketFileFor(folder).exists());
}

// A program that connects and sends nothing, or a file left where the
// socket goes (a run that ended without cleaning up), does not stand between
// a later start and the running one.
TEST_F(SingleInstanceTest, StrayConnectionsAndFilesDoNotKeepLaterStartsOut) {
    const juce::File socketFile = app::SingleInstance::socketFileFor(folder);
    ASSERT_TRUE(socketFile.replaceWithText("left behind"));
    // Nobody listens there: a later start gives up within its time.
    EXPECT_FALSE(handOverFromAnotherStart("--developer", 300));

    app::SingleInstance first(folder);
    ASSERT_TRUE(first.isFirst());
    juce::StringArray received;
    first.listen([&](const juce::String& commandLine) { received.add(commandLine); });

    const int silent = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketFile.getFullPathName().copyToUTF8(address.sun_path, sizeof(address.sun_path));
    ASSERT_EQ(::connect(silent, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);

    EXPECT_TRUE(handOverFromAnotherStart("--developer", 10000));
    EXPECT_EQ(received, juce::StringArray({"--developer"}));
    ::close(silent);
}

// What another local user, or a loose umask, may have left in a shared
// temporary folder where the user's own folder goes.
struct TemporaryFolderLeftover {
    const char* name;
    std::function<void(const juce::File& place, const juce::File& elsewhere)> make;
};

void PrintTo(const TemporaryFolderLeftover& leftover, std::ostream* out) {
    *out << leftover.name;
}

constexpr uid_t kOtherUser = 65534;

const TemporaryFolderLeftover kLeftovers[] = {
    {"OwnFolderOpenToAll",
     [](const juce::File& place, const juce::File&) {
         ASSERT_EQ(::mkdir(place.getFullPathName().toRawUTF8(), 0700), 0);
         ASSERT_EQ(::chmod(place.getFullPathName().toRawUTF8(), 0777), 0);
     }},
    {"AnotherUsersFolder",
     [](const juce::File& place, const juce::File&) {
         ASSERT_EQ(::mkdir(place.getFullPathName().toRawUTF8(), 0700), 0);
         ASSERT_EQ(::chmod(place.getFullPathName().toRawUTF8(), 0777), 0);
         ASSERT_EQ(::chown(place.getFullPathName().toRawUTF8(), kOtherUser, kOtherUser), 0);
     }},
    {"LinkToAnotherUsersFolder",
     [](const juce::File& place, const juce::File& elsewhere) {
         ASSERT_TRUE(elsewhere.createDirectory());
         ASSERT_EQ(::chown(elsewhere.getFullPathName().toRawUTF8(), kOtherUser, kOtherUser), 0);
         ASSERT_EQ(::symlink(elsewhere.getFullPathName().toRawUTF8(), place.getFullPathName().toRawUTF8()), 0);
     }},
};

// Without a runtime folder, in a temporary folder open to every user (as
// /tmp is), the one-instance rule holds whatever is already where the
// user's own folder goes: that place is never taken, nor changed.
class SingleInstanceTemporaryFolderTest : public SingleInstanceTest,
                                          public ::testing::WithParamInterface<TemporaryFolderLeftover> {
protected:
    SingleInstanceTemporaryFolderTest() {
        ::unsetenv("XDG_RUNTIME_DIR");
        shared.createDirectory();
        ::chmod(shared.getFullPathName().toRawUTF8(), 01777);
        ::setenv("TMPDIR", shared.getFullPathName().toRawUTF8(), 1);
    }
    ~SingleInstanceTemporaryFolderTest() override { ::unsetenv("TMPDIR"); }

    juce::File ownName(int index) const {
        const juce::String name = "sonocraft-" + juce::String(static_cast<juce::int64>(::getuid()));
        return shared.getChildFile(index == 0 ? name : name + "." + juce::String(index));
    }
    static juce::String modeOf(const juce::File& file) {
        struct stat info {};
        return ::lstat(file.getFullPathName().toRawUTF8(), &info) == 0
                   ? juce::String::toHexString(static_cast<int>(info.st_mode)) + ":" + juce::String(info.st_uid)
                   : juce::String();
    }

    const juce::File shared = root.getChildFile("shared-tmp");
};

TEST_P(SingleInstanceTemporaryFolderTest, IsNeverTakenAsTheUsersOwn) {
    const juce::File place = ownName(0);
    GetParam().make(place, root.getChildFile("theirs"));
    const juce::String before = modeOf(place);

    const juce::File lock = app::SingleInstance::lockFileFor(folder);
    ASSERT_NE(lock, juce::File());
    EXPECT_FALSE(lock.isAChildOf(place));
    EXPECT_EQ(lock.getParentDirectory(), ownName(1));
    app::SingleInstance first(folder);
    ASSERT_TRUE(first.isFirst());
    EXPECT_FALSE(first.isUnguarded());
    EXPECT_FALSE(app::SingleInstance(folder).isFirst());
    juce::StringArray received;
    first.listen([&](const juce::String& commandLine) { received.add(commandLine); });
    EXPECT_TRUE(handOverFromAnotherStart("--developer", 10000));
    EXPECT_EQ(received, juce::StringArray("--developer"));
    EXPECT_EQ(modeOf(place), before);
    EXPECT_EQ(place.getNumberOfChildFiles(juce::File::findFilesAndDirectories), 0);

    // The other user clears the place while the first runs: a later start
    // still finds the running one.
    ASSERT_TRUE(::unlink(place.getFullPathName().toRawUTF8()) == 0 ||
                ::rmdir(place.getFullPathName().toRawUTF8()) == 0);
    EXPECT_FALSE(app::SingleInstance(folder).isFirst());
    EXPECT_TRUE(handOverFromAnotherStart("", 10000));
}

INSTANTIATE_TEST_SUITE_P(Leftovers, SingleInstanceTemporaryFolderTest, ::testing::ValuesIn(kLeftovers),
                         [](const auto& info) { return std::string(info.param.name); });

// Every name the user's folder may take is someone else's: the start runs,
// and knows that nothing keeps a second one out, so that it can say so.
TEST_F(SingleInstanceTest, WithNoFolderOfTheUsersOwnTheStartKnowsItIsUnguarded) {
    ::unsetenv("XDG_RUNTIME_DIR");
    const juce::File shared = root.getChildFile("shared-tmp");
    ASSERT_TRUE(shared.createDirectory());
    ::setenv("TMPDIR", shared.getFullPathName().toRawUTF8(), 1);
    const juce::String name = "sonocraft-" + juce::String(static_cast<juce::int64>(::getuid()));
    for (int index = 0; index < 8; ++index) {
        const auto place = shared.getChildFile(index == 0 ? name : name + "." + juce::String(index));
        ASSERT_EQ(::mkdir(place.getFullPathName().toRawUTF8(), 0777), 0);
        ASSERT_EQ(::chown(place.getFullPathName().toRawUTF8(), kOtherUser, kOtherUser), 0);
    }
    EXPECT_EQ(app::SingleInstance::lockFileFor(folder), juce::File());
    app::SingleInstance first(folder);
    EXPECT_TRUE(first.isFirst());
    EXPECT_TRUE(first.isUnguarded());
    ::unsetenv("TMPDIR");
}

}  // namespace
