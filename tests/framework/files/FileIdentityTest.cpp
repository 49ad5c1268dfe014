#include "framework/files/FileIdentity.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

using framework::files::FileIdentity;
using framework::files::realPathOf;

// A folder holding a file, a second file, a link to the first and a
// sub-folder, all gone with the fixture.
class FileIdentityTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.createDirectory().wasOk());
        ASSERT_TRUE(file.replaceWithText("one"));
        ASSERT_TRUE(other.replaceWithText("two"));
        ASSERT_TRUE(folder.createDirectory().wasOk());
        ASSERT_TRUE(file.createSymbolicLink(link, true));
    }
    void TearDown() override { root.deleteRecursively(); }

    // The root by its real path: the temporary folder may itself be reached through a link.
    juce::File real(const juce::String& name) const { return realPathOf(root).getChildFile(name); }

    const juce::File root = juce::File::createTempFile("file-identity");
    const juce::File file = root.getChildFile("file");
    const juce::File other = root.getChildFile("other");
    const juce::File folder = root.getChildFile("folder");
    const juce::File link = root.getChildFile("link");
};

TEST_F(FileIdentityTest, TheRealPathResolvesLinksAndParentSteps) {
    const struct {
        juce::String path;
        juce::File expected;
    } cases[] = {
        {file.getFullPathName(), real("file")},
        {link.getFullPathName(), real("file")},
        {folder.getFullPathName() + "/../other", real("other")},
        {root.getChildFile("missing").getFullPathName(), {}},
        {link.getFullPathName() + "/beyond", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(realPathOf(juce::File(c.path)), c.expected) << c.path;
}

TEST_F(FileIdentityTest, PathsToOneFileShareItsIdentity) {
    const auto identity = FileIdentity::of(file);
    ASSERT_TRUE(identity.has_value());
    EXPECT_EQ(FileIdentity::of(link), identity);
    EXPECT_EQ(FileIdentity::of(juce::File(folder.getFullPathName() + "/../file")), identity);
    EXPECT_NE(FileIdentity::of(other), identity);
    EXPECT_FALSE(FileIdentity::of(root.getChildFile("missing")).has_value());
}

// An open descriptor keeps what it opened, whatever then stands at its path.
TEST_F(FileIdentityTest, AnOpenFileKeepsTheIdentityOfWhatWasOpened) {
    const auto opened = FileIdentity::of(file);
    const int fd = ::open(file.getFullPathName().toRawUTF8(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(FileIdentity::ofOpen(fd), opened);
    ASSERT_TRUE(other.moveFileTo(file));
    EXPECT_EQ(FileIdentity::ofOpen(fd), opened);
    EXPECT_NE(FileIdentity::of(file), opened);
    ::close(fd);
    EXPECT_FALSE(FileIdentity::ofOpen(-1).has_value());
}

}  // namespace
