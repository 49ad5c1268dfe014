/*
 * Checks how an environment variable chooses the folder under which the application keeps its
 * data. A test sets the variable, has it applied and looks at the data root that results. A folder
 * that can be used becomes the root, made first if it is missing, and has a SonoCraft folder
 * inside; one that cannot gives an error and leaves the root alone. The variable and the root
 * belong to the whole process, so the fixture puts both back after a test.
 */
#include "settings/DataFolder.h"

#include "appdatabase/storage/ContentFiles.h"
#include "storage/FolderFaultSkip.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>

using settings::DataFolder;

namespace {

// The root in force while none is set. Giving setApplicationDataRoot an empty File brings it back.
juce::File userProfile() {
    return juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory);
}

class DataFolderTest : public ::testing::Test {
protected:
    void TearDown() override {
        ::unsetenv(DataFolder::kEnvironmentVariable);
        // Comes before the deletion, so that the root does not go on naming a folder that is gone.
        appdatabase::setApplicationDataRoot({});
        root.deleteRecursively();
    }

    // Replaces whatever value an earlier call left in the variable and applies it with a new
    // DataFolder, so one test can try many folders in turn.
    juce::Result applyWith(const juce::String& path) {
        ::setenv(DataFolder::kEnvironmentVariable, path.toRawUTF8(), 1);
        return DataFolder().applyEnvironmentOverride();
    }

    // Only a free name: createTempFile makes nothing on disk, so a test that needs the folder
    // creates it.
    const juce::File root = juce::File::createTempFile("dataroot");
};

TEST_F(DataFolderTest, TheFolderNamedBecomesTheRootAndIsMadeWhenMissing) {
    // Neither this folder nor the two above it exist yet, so the whole path has to be made.
    const auto named = root.getChildFile("not yet/there");
    EXPECT_TRUE(applyWith(named.getFullPathName()).wasOk());
    EXPECT_EQ(appdatabase::getApplicationDataRoot(), named);
    EXPECT_EQ(appdatabase::getContentFolder(), named.getChildFile("SonoCraft"));
    EXPECT_TRUE(named.getChildFile("SonoCraft").isDirectory());

    appdatabase::setApplicationDataRoot({});
    ::unsetenv(DataFolder::kEnvironmentVariable);
    // With the variable unset the call succeeds too and sets no root.
    EXPECT_TRUE(DataFolder().applyEnvironmentOverride().wasOk());
    EXPECT_EQ(appdatabase::getApplicationDataRoot(), userProfile());
}

// Every entry under the folder, links not followed.
juce::StringArray entriesUnder(const juce::File& folder) {
    juce::StringArray entries;
    for (const auto& entry : juce::RangedDirectoryIterator(folder, true, "*", juce::File::findFilesAndDirectories,
                                                           juce::File::FollowSymlinks::no))
        entries.add(entry.getFile().getFullPathName());
    // A directory walk promises no order, and lists taken at different times are compared entry by
    // entry.
    entries.sort(false);
    return entries;
}

// A folder that cannot be used is refused, naming it and why, and the data
// root stays where it was: nothing is used in its place, and no folder the
// refused start made is left behind. A link to a folder that can be used is
// as good as the folder.
TEST_F(DataFolderTest, AFolderThatCannotBeUsedIsRefusedWithItsCause) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    ASSERT_TRUE(root.createDirectory().wasOk());
    const auto file = root.getChildFile("a file");
    ASSERT_TRUE(file.replaceWithText("not a folder"));
    const auto readOnly = root.getChildFile("read-only");
    const auto readOnlyEmpty = root.getChildFile("read-only, no library");
    ASSERT_TRUE(readOnlyEmpty.getChildFile("SonoCraft").createDirectory().wasOk());
    const auto readOnlyWithLibrary = root.getChildFile("read-only, a library");
    // create() also makes the SonoCraft folder above the file. The text written next is no
    // database, yet the file's presence is enough for the read-only folder to be accepted below.
    ASSERT_TRUE(readOnlyWithLibrary.getChildFile("SonoCraft/databaseV1.sqlite3").create().wasOk());
    ASSERT_TRUE(readOnlyWithLibrary.getChildFile("SonoCraft/databaseV1.sqlite3").replaceWithText("a library"));
    // Links that lead nowhere: to themselves, and to nothing.
    const auto link = [](const juce::File& link, const juce::File& target) {
        return juce::File::createSymbolicLink(link, target.getFullPathName(), false);
    };
    const auto loop = root.getChildFile("loop");
    ASSERT_TRUE(link(loop, loop));
    const auto toNothing = root.getChildFile("to nothing");
    ASSERT_TRUE(link(toNothing, root.getChildFile("nothing")));
    const auto loopAsDataFolder = root.getChildFile("its data folder a loop");
    ASSERT_TRUE(loopAsDataFolder.createDirectory().wasOk());
    ASSERT_TRUE(link(loopAsDataFolder.getChildFile("SonoCraft"), loopAsDataFolder.getChildFile("SonoCraft")));
    const auto fileAsDataFolder = root.getChildFile("its data folder a file");
    ASSERT_TRUE(fileAsDataFolder.createDirectory().wasOk());
    ASSERT_TRUE(fileAsDataFolder.getChildFile("SonoCraft").replaceWithText("not a folder"));
    const auto usable = root.getChildFile("usable");
    ASSERT_TRUE(usable.createDirectory().wasOk());
    const auto toUsable = root.getChildFile("to a usable folder");
    ASSERT_TRUE(link(toUsable, usable));
    const auto linkAsDataFolder = root.getChildFile("its data folder a link");
    ASSERT_TRUE(linkAsDataFolder.createDirectory().wasOk());
    const auto usableDataFolder = root.getChildFile("usable data folder");
    ASSERT_TRUE(usableDataFolder.createDirectory().wasOk());
    ASSERT_TRUE(link(linkAsDataFolder.getChildFile("SonoCraft"), usableDataFolder));
    // Twenty folders under the root, each name a long one, that together pass the system's limit.
    juce::File tooLong = root.getChildFile("too long");
    for (int depth = 0; depth < 20; ++depth)
        tooLong = tooLong.getChildFile(juce::String::repeatedString("x", 250));
    // Each name of 250 characters is within the usual limit of 255 for one name. It is the whole
    // path that is too long: 20 names with their separators make 5020 characters, against 4096 on
    // Linux.
    ASSERT_GT(tooLong.getFullPathName().length(), PATH_MAX);

    // The folders turn read-only only after their contents have been made. As locals the faults
    // last through all the cases and end before TearDown deletes the root.
    const storage::FolderFault mountedReadOnly(readOnly, storage::FolderFault::Kind::readOnly);
    ASSERT_TRUE(mountedReadOnly.isActive()) << mountedReadOnly.getError();
    const storage::FolderFault emptyReadOnly(readOnlyEmpty.getChildFile("SonoCraft"),
                                             storage::FolderFault::Kind::readOnly);
    ASSERT_TRUE(emptyReadOnly.isActive()) << emptyReadOnly.getError();
    const storage::FolderFault libraryReadOnly(readOnlyWithLibrary.getChildFile("SonoCraft"),
                                               storage::FolderFault::Kind::readOnly);
    ASSERT_TRUE(libraryReadOnly.isActive()) << libraryReadOnly.getError();

    // The fault may lie in the folder named, in something above it, or in the SonoCraft folder
    // inside it, and the cause says which. A SonoCraft folder that cannot be written is refused
    // when empty but used when it holds a library, since there is then something to show.
    const struct {
        const char* name;
        juce::String path;
        juce::String cause;  // empty: the folder is used
    } cases[] = {
        {"under /proc", "/proc/x", "it cannot be created (No such file or directory)"},
        {"a file", file.getFullPathName(), "it is a file, not a folder"},
        {"under a file", file.getChildFile("x").getFullPathName(), "it cannot be created (Not a directory)"},
        {"relative", "relative/path", "it is not an absolute path"},
        {"read-only, empty", readOnly.getFullPathName(),
         "its folder \"SonoCraft\" cannot be created (Read-only file system)"},
        {"read-only, no library", readOnlyEmpty.getFullPathName(),
         "its folder \"SonoCraft\" cannot be written (Read-only file system) and holds no library to show"},
        {"a link to itself", loop.getFullPathName(),
         "it is a link that leads to no folder (Too many levels of symbolic links)"},
        {"a link to nothing", toNothing.getFullPathName(),
         "it is a link that leads to no folder (No such file or directory)"},
        {"under a link to itself", loop.getChildFile("x").getFullPathName(),
         "it cannot be created (" + loop.getFullPathName() +
             " is a link that leads to no folder: Too many levels of symbolic links)"},
        {"its data folder a link to itself", loopAsDataFolder.getFullPathName(),
         "its folder \"SonoCraft\" is a link that leads to no folder (Too many levels of symbolic links)"},
        {"its data folder a file", fileAsDataFolder.getFullPathName(),
         "its folder \"SonoCraft\" is a file, not a folder"},
        {"too long", tooLong.getFullPathName(), "it cannot be created (File name too long)"},
        {"read-only, a library", readOnlyWithLibrary.getFullPathName(), {}},
        {"a link to a folder", toUsable.getFullPathName(), {}},
        {"its data folder a link to a folder", linkAsDataFolder.getFullPathName(), {}},
    };
    for (const auto& c : cases) {
        // Cases that are accepted change the root, so each case starts from the user's own folder;
        // otherwise a refusal after one of them would find the wrong root.
        appdatabase::setApplicationDataRoot({});
        const auto before = entriesUnder(root);
        const auto result = applyWith(c.path);
        // Here the entries are not compared with those before, as an accepted folder may rightly
        // gain a SonoCraft folder.
        if (c.cause.isEmpty()) {
            EXPECT_TRUE(result.wasOk()) << c.name << ": " << result.getErrorMessage();
            // The root keeps the path as it was given: for a link that is the link's own path, not
            // the one it leads to.
            EXPECT_EQ(appdatabase::getApplicationDataRoot(), juce::File(c.path)) << c.name;
            EXPECT_TRUE(appdatabase::getContentFolder().isDirectory()) << c.name;
            continue;
        }
        // Only the start of the message is fixed, up to the end of its first line. A result that
        // was ok has an empty message and so fails here as well.
        EXPECT_TRUE(result.getErrorMessage().startsWith("SonoCraft cannot keep its data in " + c.path +
                                                        ", the folder SONOCRAFT_DATA_DIR names: " + c.cause + ".\n"))
            << c.name << ": " << result.getErrorMessage();
        EXPECT_EQ(appdatabase::getApplicationDataRoot(), userProfile()) << c.name;
        EXPECT_EQ(entriesUnder(root), before) << c.name;
    }
    // This folder was named only through a link, and SonoCraft was made in the folder the link
    // leads to.
    EXPECT_TRUE(usable.getChildFile("SonoCraft").isDirectory());
    // Lies outside the root, where the comparison of entries does not reach, so it is looked at by
    // itself.
    EXPECT_FALSE(juce::File("/proc/x").exists());
    EXPECT_EQ(readOnlyEmpty.getChildFile("SonoCraft").getNumberOfChildFiles(juce::File::findFilesAndDirectories), 0);
}

}  // namespace
