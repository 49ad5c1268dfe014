#include "app/SingleInstance.h"
#include "storage/FolderFaultSkip.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <utility>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Handover = app::SingleInstance::Handover;

constexpr uid_t kOtherUser = 65534;

void makeFolder(const juce::File& place, mode_t mode, uid_t owner = ::getuid()) {
    ASSERT_TRUE(place.createDirectory());
    ASSERT_EQ(::chmod(place.getFullPathName().toRawUTF8(), mode), 0);
    ASSERT_EQ(::chown(place.getFullPathName().toRawUTF8(), owner, owner), 0);
}

// The first start on a data folder listens on the message thread, which the
// test runs while a later start hands over from a thread of its own, as a
// second process would. Each start's session is the environment as it is
// when the start is made: the user's runtime folder is one of the test's own
// unless a test says otherwise, and so is the temporary folder.
class SingleInstanceTest : public ::testing::Test {
protected:
    SingleInstanceTest() {
        ::chmod(root.getFullPathName().toRawUTF8(), 0755);
        folder.createDirectory();
        makeFolder(runtime, 0700);
        makeFolder(temporary, 01777);
        ::setenv("XDG_RUNTIME_DIR", runtime.getFullPathName().toRawUTF8(), 1);
        ::setenv("TMPDIR", temporary.getFullPathName().toRawUTF8(), 1);
    }
    ~SingleInstanceTest() override {
        ::unsetenv("XDG_RUNTIME_DIR");
        ::unsetenv("TMPDIR");
        root.deleteRecursively();
    }

    // The later start's answer, the message loop running until it comes.
    static Handover handOverFromAnotherStart(const juce::File& dataFolder, const juce::String& commandLine,
                                             int timeoutMs) {
        auto answer = std::async(std::launch::async, [dataFolder, commandLine, timeoutMs] {
            return app::SingleInstance::handOver(dataFolder, commandLine, timeoutMs);
        });
        while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        return answer.get();
    }
    Handover handOverFromAnotherStart(const juce::String& commandLine, int timeoutMs) const {
        return handOverFromAnotherStart(folder, commandLine, timeoutMs);
    }

    // A later start on the folder in the session as it is now: it does not
    // run, and its hand-over ends as `expected`.
    void expectALaterStartKeptOut(Handover expected, const juce::String& commandLine = "--developer") const {
        EXPECT_FALSE(app::SingleInstance(folder).isFirst());
        EXPECT_EQ(handOverFromAnotherStart(commandLine, expected == Handover::taken ? 10000 : 300), expected);
    }

    static juce::String modeOf(const juce::File& file) {
        struct stat info {};
        return ::lstat(file.getFullPathName().toRawUTF8(), &info) == 0
                   ? juce::String::toHexString(static_cast<int>(info.st_mode)) + ":" + juce::String(info.st_uid)
                   : juce::String();
    }

    // `first` listens, and a later start hands its command line to it; the
    // place that is not fit for the socket is left as it was (`before`).
    void expectHandedOverPassingOver(app::SingleInstance& first, const juce::File& place,
                                     const juce::String& before) const {
        const auto received = std::make_shared<juce::StringArray>();
        first.listen([received](const juce::String& commandLine) { received->add(commandLine); });
        expectALaterStartKeptOut(Handover::taken);
        EXPECT_EQ(*received, juce::StringArray("--developer"));
        EXPECT_EQ(modeOf(place), before);
        EXPECT_EQ(place.getNumberOfChildFiles(juce::File::findFilesAndDirectories), 0);
    }

    const juce::ScopedJuceInitialiser_GUI toolkit;
    const juce::File root = juce::File::createTempFile("sonocraft-instance");
    const juce::File folder = root.getChildFile("SonoCraft");
    const juce::File runtime = root.getChildFile("runtime");
    const juce::File temporary = root.getChildFile("tmp");
};

TEST_F(SingleInstanceTest, TheRunningOneAnswersEachHandoverOnceItHasHandledIt) {
    app::SingleInstance first(folder);
    ASSERT_TRUE(first.isFirst());
    EXPECT_FALSE(first.isUnguarded());
    juce::StringArray received;
    first.listen([&](const juce::String& commandLine) { received.add(commandLine); });

    // Each next start is answered; one without arguments is a hand-over too.
    for (const auto* commandLine : {"--simulated-pedal legacy", "", "--developer"})
        EXPECT_EQ(handOverFromAnotherStart(commandLine, 10000), Handover::taken) << commandLine;
    EXPECT_EQ(received, juce::StringArray({"--simulated-pedal legacy", "", "--developer"}));
}

// Holding the folder and listening, but its message thread never comes to
// the command line: reached, not answered. Not listening at all: not reached.
TEST_F(SingleInstanceTest, AHandoverNobodyAnswersFailsSayingWhetherItReachedTheRunningOne) {
    {
        app::SingleInstance first(folder);
        ASSERT_TRUE(first.isFirst());
        EXPECT_EQ(handOverFromAnotherStart("--developer", 300), Handover::notReached);
    }
    app::SingleInstance first(folder);
    ASSERT_TRUE(first.isFirst());
    first.listen([](const juce::String&) {});
    EXPECT_EQ(app::SingleInstance::handOver(folder, "--developer", 300), Handover::notAnswered);
}

// Two data folders side by side each have their own instance; the same
// folder, also reached through a link, has one.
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
    EXPECT_NE(app::SingleInstance::socketFileFor(folder), app::SingleInstance::socketFileFor(sibling));
    EXPECT_EQ(app::SingleInstance::socketFileFor(folder), app::SingleInstance::socketFileFor(link));

    // A hand-over reaches the instance of its own folder, not its sibling's.
    juce::StringArray toFirst, toOther;
    first.listen([&](const juce::String& commandLine) { toFirst.add(commandLine); });
    other.listen([&](const juce::String& commandLine) { toOther.add(commandLine); });
    EXPECT_EQ(handOverFromAnotherStart(sibling, "--to-the-sibling", 10000), Handover::taken);
    EXPECT_EQ(handOverFromAnotherStart(link, "--to-the-first", 10000), Handover::taken);
    EXPECT_EQ(toFirst, juce::StringArray("--to-the-first"));
    EXPECT_EQ(toOther, juce::StringArray("--to-the-sibling"));
}

// The data folder holds only the note of where the running one listens, for
// as long as it runs; what older versions left of their pipes goes, a plain
// file of their name stays.
TEST_F(SingleInstanceTest, TheDataFolderHoldsOnlyTheNoteOfTheSocketWhileItRuns) {
    const juce::File olderPipe = folder.getChildFile(juce::String(app::SingleInstance::kOlderPipeName) + "_in");
    const juce::File olderFile = folder.getChildFile(juce::String(app::SingleInstance::kOlderPipeName) + "_out");
    ASSERT_EQ(::mkfifo(olderPipe.getFullPathName().toRawUTF8(), 0600), 0);
    ASSERT_TRUE(olderFile.replaceWithText("a backup restored over the older pipe"));
    const juce::File note = folder.getChildFile(app::SingleInstance::kSocketNoteName);
    const juce::File socketFile = app::SingleInstance::socketFileFor(folder);
    EXPECT_TRUE(socketFile.isAChildOf(runtime));
    {
        app::SingleInstance first(folder);
        ASSERT_TRUE(first.isFirst());
        first.listen([](const juce::String&) {});
        EXPECT_EQ(handOverFromAnotherStart("", 10000), Handover::taken);
        EXPECT_FALSE(olderPipe.exists());
        EXPECT_EQ(olderFile.loadFileAsString(), "a backup restored over the older pipe");
        EXPECT_EQ(note.loadFileAsString().trim(), socketFile.getFullPathName());
        EXPECT_EQ(folder.getNumberOfChildFiles(juce::File::findFilesAndDirectories), 2);
    }
    EXPECT_FALSE(note.exists());
    EXPECT_FALSE(socketFile.exists());
    EXPECT_EQ(folder.getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1);
}

// Without a runtime folder (CI, a start from a script), the socket goes to
// a folder only the user can enter in the temporary folder.
TEST_F(SingleInstanceTest, WithoutARuntimeFolderTheUsersOwnTemporaryFolderIsUsed) {
    ::unsetenv("XDG_RUNTIME_DIR");
    const juce::File socketFile = app::SingleInstance::socketFileFor(folder);
    ASSERT_NE(socketFile, juce::File());
    EXPECT_TRUE(socketFile.isAChildOf(temporary));
    struct stat info {};
    ASSERT_EQ(::stat(socketFile.getParentDirectory().getFullPathName().toRawUTF8(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, ::getuid());
    {
        app::SingleInstance first(folder);
        EXPECT_TRUE(first.isFirst());
        first.listen([](const juce::String&) {});
        expectALaterStartKeptOut(Handover::taken, "");
    }
    // Nothing is left there once the running one has ended.
    EXPECT_FALSE(socketFile.exists());
}

// A program that connects and sends nothing, a file left where the socket
// goes (a run that ended without cleaning up) or a note of a run that ended
// does not stand between a later start and the running one.
TEST_F(SingleInstanceTest, StrayConnectionsAndFilesDoNotKeepLaterStartsOut) {
    const juce::File socketFile = app::SingleInstance::socketFileFor(folder);
    ASSERT_TRUE(socketFile.replaceWithText("left behind"));
    ASSERT_TRUE(folder.getChildFile(app::SingleInstance::kSocketNoteName)
                    .replaceWithText(temporary.getChildFile("sonocraft-gone").getFullPathName()));

    app::SingleInstance first(folder);
    ASSERT_TRUE(first.isFirst());
    juce::StringArray received;
    first.listen([&](const juce::String& commandLine) { received.add(commandLine); });

    const int silent = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketFile.getFullPathName().copyToUTF8(address.sun_path, sizeof(address.sun_path));
    ASSERT_EQ(::connect(silent, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);

    EXPECT_EQ(handOverFromAnotherStart("--developer", 10000), Handover::taken);
    EXPECT_EQ(received, juce::StringArray({"--developer"}));
    ::close(silent);
}

// The session of a start: its runtime folder and its temporary folder, each
// a folder under the test's root made with that mode (its parents before it),
// or none.
struct Session {
    const char* runtime;
    const char* temporary;
};

struct SessionPair {
    const char* name;
    Session first;
    Session later;
    Handover handover;  // what the later start is answered
};

void PrintTo(const SessionPair& pair, std::ostream* out) {
    *out << pair.name;
}

// Of two starts on one library in different sessions, exactly one runs, and
// the later one hands over wherever the first listens; where the first found
// no folder fit for its socket, the later one is kept out all the same and
// knows that it could not reach it.
const SessionPair kSessionPairs[] = {
    {"RuntimeFolderThenNone", {"runtime", "tmp"}, {nullptr, nullptr}, Handover::taken},
    {"NoneThenRuntimeFolder", {nullptr, "tmp"}, {"runtime", nullptr}, Handover::taken},
    {"RuntimeFolderThenATemporaryFolderInOneOpenToAll", {"runtime", "tmp"}, {nullptr, "open/tmp"}, Handover::taken},
    {"ATemporaryFolderInOneOpenToAllThenRuntimeFolder",
     {nullptr, "open/tmp"},
     {"runtime", "tmp"},
     Handover::notReached},
    {"ATemporaryFolderInAStickyOneThenRuntimeFolder", {nullptr, "sticky/tmp"}, {"runtime", "tmp"}, Handover::taken},
    {"TwoTemporaryFolders", {nullptr, "tmp"}, {nullptr, "sticky/tmp"}, Handover::taken},
};

class SingleInstanceSessionTest : public SingleInstanceTest, public ::testing::WithParamInterface<SessionPair> {
protected:
    SingleInstanceSessionTest() {
        makeFolder(root.getChildFile("open"), 0777);
        makeFolder(root.getChildFile("open/tmp"), 01777);
        makeFolder(root.getChildFile("sticky"), 01777);
        makeFolder(root.getChildFile("sticky/tmp"), 01777);
    }

    void enter(const Session& session) const {
        for (const auto& [name, place] :
             {std::pair{"XDG_RUNTIME_DIR", session.runtime}, std::pair{"TMPDIR", session.temporary}}) {
            if (place == nullptr)
                ::unsetenv(name);
            else
                ::setenv(name, root.getChildFile(place).getFullPathName().toRawUTF8(), 1);
        }
    }
};

TEST_P(SingleInstanceSessionTest, ExactlyOneRunsAndTheLaterOneHandsOverOrKnowsWhyNot) {
    enter(GetParam().first);
    app::SingleInstance first(folder);
    ASSERT_TRUE(first.isFirst());
    juce::StringArray received;
    first.listen([&](const juce::String& commandLine) { received.add(commandLine); });

    enter(GetParam().later);
    expectALaterStartKeptOut(GetParam().handover);
    EXPECT_EQ(received.size(), GetParam().handover == Handover::taken ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Sessions, SingleInstanceSessionTest, ::testing::ValuesIn(kSessionPairs),
                         [](const auto& info) { return std::string(info.param.name); });

// A runtime folder the socket must never go in: one another user owns, one
// its group or others can enter or write, or one in a folder another user
// could move it out of. The socket goes to the temporary folder; what the runtime folder
// named is left as it was.
struct UnfitFolder {
    const char* name;
    std::function<void(const juce::File& place)> make;
};

void PrintTo(const UnfitFolder& unfit, std::ostream* out) {
    *out << unfit.name;
}

const UnfitFolder kUnfitFolders[] = {
    {"AnotherUsersPrivateFolder", [](const juce::File& place) { makeFolder(place, 0700, kOtherUser); }},
    {"AnotherUsersFolderOpenToRead", [](const juce::File& place) { makeFolder(place, 0755, kOtherUser); }},
    {"OwnFolderOpenToAll", [](const juce::File& place) { makeFolder(place, 0777, ::getuid()); }},
    {"OwnFolderOthersCanEnter", [](const juce::File& place) { makeFolder(place, 0755, ::getuid()); }},
    {"OwnFolderItsGroupCanEnter", [](const juce::File& place) { makeFolder(place, 0750, ::getuid()); }},
    {"OwnFolderItsGroupCanWrite", [](const juce::File& place) { makeFolder(place, 0770, ::getuid()); }},
    {"OwnFolderInOneOpenToAll",
     [](const juce::File& place) {
         makeFolder(place.getParentDirectory(), 0777, ::getuid());
         makeFolder(place, 0700, ::getuid());
     }},
    {"OwnFolderInAnotherUsersFolder",
     [](const juce::File& place) {
         makeFolder(place.getParentDirectory(), 0755, kOtherUser);
         makeFolder(place, 0700, ::getuid());
     }},
    {"OwnFolderInOneGroupMayWrite",
     [](const juce::File& place) {
         makeFolder(place.getParentDirectory(), 0775, ::getuid());
         makeFolder(place, 0700, ::getuid());
     }},
};

class SingleInstanceUnfitFolderTest : public SingleInstanceTest, public ::testing::WithParamInterface<UnfitFolder> {};

TEST_P(SingleInstanceUnfitFolderTest, IsNeverTakenForTheSocket) {
    const juce::File place = root.getChildFile("above/runtime-" + juce::String(GetParam().name));
    GetParam().make(place);
    ::setenv("XDG_RUNTIME_DIR", place.getFullPathName().toRawUTF8(), 1);
    const juce::String before = modeOf(place);

    EXPECT_TRUE(app::SingleInstance::socketFileFor(folder).isAChildOf(temporary));
    app::SingleInstance first(folder);
    ASSERT_TRUE(first.isFirst());
    expectHandedOverPassingOver(first, place, before);
}

INSTANTIATE_TEST_SUITE_P(Folders, SingleInstanceUnfitFolderTest, ::testing::ValuesIn(kUnfitFolders),
                         [](const auto& info) { return std::string(info.param.name); });

// A note in the data folder that names a socket a later start must not
// trust: one in a folder others may change (a listening one, as another
// user would leave), one of another library's name, or one of another user
// where the running one would listen. Nothing connects to any of them; the
// later start knows it reached no running one.
TEST_F(SingleInstanceTest, ANoteNamingASocketNotToBeTrustedIsPassedOver) {
    const juce::File open = root.getChildFile("open");
    makeFolder(open, 0777);
    app::SingleInstance first(folder);
    ASSERT_TRUE(first.isFirst());
    const juce::String name = app::SingleInstance::socketFileFor(folder).getFileName();

    const struct {
        juce::File file;
        uid_t owner;
    } decoys[] = {{open.getChildFile(name), ::getuid()},
                  {runtime.getChildFile("sonocraft-0-0.socket"), ::getuid()},
                  {runtime.getChildFile(name), kOtherUser}};
    for (const auto& [decoy, owner] : decoys) {
        SCOPED_TRACE(decoy.getFullPathName());
        const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        decoy.getFullPathName().copyToUTF8(address.sun_path, sizeof(address.sun_path));
        ASSERT_EQ(::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        ASSERT_EQ(::listen(server, 4), 0);
        ASSERT_EQ(::lchown(decoy.getFullPathName().toRawUTF8(), owner, owner), 0);
        ASSERT_TRUE(folder.getChildFile(app::SingleInstance::kSocketNoteName).replaceWithText(decoy.getFullPathName()));

        EXPECT_EQ(handOverFromAnotherStart("--developer", 300), Handover::notReached);
        EXPECT_LT(::accept(server, nullptr, nullptr), 0);
        ::close(server);
    }
}

// Without a runtime folder, in a temporary folder open to every user (as
// /tmp is), where another user has left something at the name the user's
// own folder takes: that place is never taken, nor changed.
struct TemporaryFolderLeftover {
    const char* name;
    std::function<void(const juce::File& place, const juce::File& elsewhere)> make;
};

void PrintTo(const TemporaryFolderLeftover& leftover, std::ostream* out) {
    *out << leftover.name;
}

const TemporaryFolderLeftover kLeftovers[] = {
    {"OwnFolderOpenToAll", [](const juce::File& place, const juce::File&) { makeFolder(place, 0777, ::getuid()); }},
    {"AnotherUsersFolder", [](const juce::File& place, const juce::File&) { makeFolder(place, 0777, kOtherUser); }},
    {"LinkToAnotherUsersFolder",
     [](const juce::File& place, const juce::File& elsewhere) {
         makeFolder(elsewhere, 0700, kOtherUser);
         ASSERT_EQ(::symlink(elsewhere.getFullPathName().toRawUTF8(), place.getFullPathName().toRawUTF8()), 0);
     }},
};

class SingleInstanceTemporaryFolderTest : public SingleInstanceTest,
                                          public ::testing::WithParamInterface<TemporaryFolderLeftover> {
protected:
    SingleInstanceTemporaryFolderTest() { ::unsetenv("XDG_RUNTIME_DIR"); }

    juce::File ownName(int index) const {
        const juce::String name = "sonocraft-" + juce::String(static_cast<juce::int64>(::getuid()));
        return temporary.getChildFile(index == 0 ? name : name + "." + juce::String(index));
    }
};

TEST_P(SingleInstanceTemporaryFolderTest, IsNeverTakenAsTheUsersOwn) {
    const juce::File place = ownName(0);
    GetParam().make(place, root.getChildFile("theirs"));
    const juce::String before = modeOf(place);

    EXPECT_EQ(app::SingleInstance::socketFileFor(folder).getParentDirectory(), ownName(1));
    app::SingleInstance first(folder);
    ASSERT_TRUE(first.isFirst());
    expectHandedOverPassingOver(first, place, before);

    // The other user clears the place while the first runs: a later start
    // still finds the running one.
    ASSERT_TRUE(::unlink(place.getFullPathName().toRawUTF8()) == 0 ||
                ::rmdir(place.getFullPathName().toRawUTF8()) == 0);
    expectALaterStartKeptOut(Handover::taken, "");
}

INSTANTIATE_TEST_SUITE_P(Leftovers, SingleInstanceTemporaryFolderTest, ::testing::ValuesIn(kLeftovers),
                         [](const auto& info) { return std::string(info.param.name); });

// Every name the user's folder may take in the temporary folder is another
// user's, and there is no runtime folder: the first start runs and listens
// nowhere, a later one is still kept out and knows it reached no one.
TEST_F(SingleInstanceTest, WithNoFolderFitForTheSocketALaterStartIsStillKeptOut) {
    ::unsetenv("XDG_RUNTIME_DIR");
    const juce::String name = "sonocraft-" + juce::String(static_cast<juce::int64>(::getuid()));
    for (int index = 0; index < 8; ++index)
        makeFolder(temporary.getChildFile(index == 0 ? name : name + "." + juce::String(index)), 0777, kOtherUser);
    EXPECT_EQ(app::SingleInstance::socketFileFor(folder), juce::File());
    app::SingleInstance first(folder);
    EXPECT_TRUE(first.isFirst());
    EXPECT_FALSE(first.isUnguarded());
    first.listen([](const juce::String&) {});
    expectALaterStartKeptOut(Handover::notReached);
}

// A data folder that cannot be written (a read-only mount) keeps the rule: a
// later start in the same session hands over, one in another session (it
// cannot read where the running one listens) is kept out all the same.
TEST_F(SingleInstanceTest, AReadOnlyDataFolderKeepsOneInstance) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    storage::FolderFault readOnly(folder, storage::FolderFault::Kind::readOnly);
    ASSERT_TRUE(readOnly.isActive()) << readOnly.getError();
    {
        app::SingleInstance first(folder);
        ASSERT_TRUE(first.isFirst());
        EXPECT_FALSE(first.isUnguarded());
        juce::StringArray received;
        first.listen([&](const juce::String& commandLine) { received.add(commandLine); });
        EXPECT_TRUE(first.getNoteFailure().isEmpty()) << first.getNoteFailure();
        expectALaterStartKeptOut(Handover::taken);
        EXPECT_EQ(received, juce::StringArray("--developer"));

        ::unsetenv("XDG_RUNTIME_DIR");
        expectALaterStartKeptOut(Handover::notReached);
    }
    EXPECT_TRUE(app::SingleInstance(folder).isFirst());
}

// A data folder on a full disk, or on one with no file entry left: the
// running one cannot note where it listens, says why, naming the room that is
// short and the bytes free, and leaves no empty note behind, during the run
// or after it; a later start of the same session is kept out all the same.
TEST_F(SingleInstanceTest, ANoteAFullDiskRefusesIsToldAndLeftNowhere) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    const struct {
        const char* name;
        std::function<bool(storage::FolderFault&)> fill;
        const char* told;
    } disks[] = {
        {"no byte free", [](storage::FolderFault& disk) { return disk.fillUp(); },
         "the disk that holds it has 0 bytes free"},
        {"no file free", [](storage::FolderFault& disk) { return disk.useUpFiles(); },
         "free but no room for another file"},
    };
    for (const auto& full : disks) {
        SCOPED_TRACE(full.name);
        storage::FolderFault disk(folder, storage::FolderFault::Kind::smallDisk, 8 * 1024 * 1024, 16);
        ASSERT_TRUE(disk.isActive()) << disk.getError();
        ASSERT_TRUE(full.fill(disk));
        const juce::File note = folder.getChildFile(app::SingleInstance::kSocketNoteName);
        {
            app::SingleInstance first(folder);
            ASSERT_TRUE(first.isFirst());
            first.listen([](const juce::String&) {});
            EXPECT_FALSE(note.exists());
            const auto failure = first.getNoteFailure();
            EXPECT_TRUE(failure.contains(folder.getFullPathName())) << failure;
            EXPECT_TRUE(failure.contains(full.told)) << failure;
            expectALaterStartKeptOut(Handover::taken);
        }
        EXPECT_FALSE(note.exists());
    }
}

// A data folder that cannot even be made (its parent is read-only): the
// start runs, and knows that nothing keeps a second one out, and why.
TEST_F(SingleInstanceTest, AFolderThatCannotBeLockedLeavesTheStartUnguarded) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    const juce::File parent = root.getChildFile("read-only");
    storage::FolderFault readOnly(parent, storage::FolderFault::Kind::readOnly);
    ASSERT_TRUE(readOnly.isActive()) << readOnly.getError();
    app::SingleInstance first(parent.getChildFile("SonoCraft"));
    EXPECT_TRUE(first.isFirst());
    EXPECT_TRUE(first.isUnguarded());
    EXPECT_TRUE(first.getUnguardedReason().isNotEmpty());
}

}  // namespace
