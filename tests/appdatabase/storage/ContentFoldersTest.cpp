/*
 * Checks the files the content store keeps under the profile's data folder: downloaded XML, flag
 * files and images. A download passes through writeContentXmlFile(), which checks the text and
 * puts it in a .tmp file, then commitContentXmlFile(), which puts it in place of the installed
 * file and tells whether the content changed. ContentFolders is given no path and finds its
 * folders through the current profile, so a TemporaryProfile must exist before one is built. The
 * last tests cover the file names derived from image URLs, which getImageFile() resolves inside
 * the image folder.
 */
#include "appdatabase/storage/ContentFolders.h"
#include "appdatabase/storage/ImageFileName.h"
#include "storage/TemporaryProfile.h"

#include <gtest/gtest.h>

using appdatabase::ContentFlag;
using appdatabase::ContentFolders;
using appdatabase::ContentKind;

namespace {

// Plain std::string lets gtest compare with literals and print readable text on failure.
std::string str(const juce::String& s) {
    return s.toStdString();
}

// Reads the bytes as UTF-8, so it suits text contents only.
std::string str(const juce::MemoryBlock& bytes) {
    return bytes.toString().toStdString();
}

class ContentFoldersTest : public ::testing::Test {
protected:
    // The paths are spelled out here instead of being asked of ContentFolders, so the tests notice
    // if the class puts its folders elsewhere.
    juce::File xmlFolder() const { return profile.getDataFolder().getChildFile("XML"); }
    juce::File imageFolder() const { return profile.getDataFolder().getChildFile("img"); }

    // As a fixture member it is built before the test body and destroyed after it, so it outlives
    // each ContentFolders the body makes. Every test gets a new profile.
    storage::TemporaryProfile profile;
};

}  // namespace

TEST(ContentFileNames, KindsAndFlagsNameTheirFiles) {
    // Numbers 0 to 5 have an XML file, but only 0 and 1 have a flag file. Numbers outside the
    // range give "NA" instead of failing, and the temporary name follows suit as "NA.tmp".
    const struct {
        int number;
        const char* xml;
        const char* flag;
    } cases[] = {
        {0, "products.xml", "force_online.flag"},
        {1, "effects.xml", "force_init_from_xml.flag"},
        {2, "artists.xml", "NA"},
        {3, "sonocrafts.xml", "NA"},
        {4, "producttypes.xml", "NA"},
        {5, "selecttypes.xml", "NA"},
        {6, "NA", "NA"},
        {-1, "NA", "NA"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(str(appdatabase::getContentXmlFileName(c.number)), c.xml) << c.number;
        EXPECT_EQ(str(appdatabase::getTempContentXmlFileName(c.number)), std::string(c.xml) + ".tmp") << c.number;
        EXPECT_EQ(str(appdatabase::getContentFlagFileName(c.number)), c.flag) << c.number;
    }
    // The enum overloads must agree with the numbers: sonocrafts gives the name listed for 3, and
    // forceInitFromXml the flag listed for 1.
    EXPECT_EQ(str(appdatabase::getContentXmlFileName(ContentKind::sonocrafts)), "sonocrafts.xml");
    EXPECT_EQ(str(appdatabase::getContentFlagFileName(ContentFlag::forceInitFromXml)), "force_init_from_xml.flag");
}

TEST_F(ContentFoldersTest, FreshProfileGetsDataFolderAndBothSubfolders) {
    const juce::File dataFolder = profile.getRoot().getChildFile("SonoCraft");
    EXPECT_FALSE(dataFolder.exists());
    // Asking for the folder also creates it: it is absent on the line before and a directory on
    // the line after. The two subfolders are checked only after a ContentFolders has been built.
    EXPECT_EQ(appdatabase::getContentFolder(), dataFolder);
    EXPECT_TRUE(dataFolder.isDirectory());
    EXPECT_EQ(appdatabase::getStorageFolder(), dataFolder);

    const ContentFolders folders;
    EXPECT_TRUE(folders.isReady());
    EXPECT_TRUE(xmlFolder().isDirectory());
    EXPECT_TRUE(imageFolder().isDirectory());
    EXPECT_EQ(folders.getContentRoot(), dataFolder);
    EXPECT_EQ(folders.getImageFolder(), imageFolder());
}

TEST_F(ContentFoldersTest, FolderThatCannotBeMadeLeavesRecordNotReady) {
    // A file where the XML folder belongs.
    xmlFolder().replaceWithText("in the way");
    const ContentFolders folders;
    // One blocked folder makes the whole record unusable. Even the image folder, which nothing
    // blocks, is then given as an empty File, reads return nothing, writes are refused and the
    // image folder counts as empty.
    EXPECT_FALSE(folders.isReady());
    EXPECT_EQ(folders.getImageFolder(), juce::File());
    EXPECT_TRUE(folders.readContentXmlFile(0).isEmpty());
    EXPECT_FALSE(folders.writeContentXmlFile(0, "<a/>"));
    EXPECT_TRUE(folders.isImageFolderEmpty());
}

TEST_F(ContentFoldersTest, FlagCountsOnlyAsFile) {
    const ContentFolders folders;
    EXPECT_FALSE(folders.hasContentFlagFile(0));
    xmlFolder().getChildFile("force_online.flag").createDirectory();
    EXPECT_FALSE(folders.hasContentFlagFile(0));
    // create() makes a file of zero bytes, so the presence of the flag file counts and not its
    // contents.
    xmlFolder().getChildFile("force_init_from_xml.flag").create();
    EXPECT_TRUE(folders.hasContentFlagFile(1));
}

TEST_F(ContentFoldersTest, WriteRefusesEmptyTextAndBadXml) {
    const ContentFolders folders;
    const juce::File temp = xmlFolder().getChildFile("products.xml.tmp");

    // Empty text is refused before the temporary file is touched. Malformed XML, tried next,
    // leaves a file of zero bytes, so the existence of the .tmp file alone does not mean that a
    // download was accepted.
    EXPECT_FALSE(folders.writeContentXmlFile(0, {}));
    EXPECT_FALSE(temp.exists());

    EXPECT_FALSE(folders.writeContentXmlFile(0, "<open>"));
    EXPECT_TRUE(temp.existsAsFile());
    EXPECT_EQ(temp.getSize(), 0);

    EXPECT_TRUE(folders.writeContentXmlFile(0, "<products><p id=\"1\"/></products>"));
    EXPECT_EQ(str(temp.loadFileAsString()), "<products><p id=\"1\"/></products>");
}

// Texts that once hung or overflowed the validity check are refused at once.
TEST_F(ContentFoldersTest, WriteRefusesHostileXmlQuickly) {
    const ContentFolders folders;
    const juce::File temp = xmlFolder().getChildFile("artists.xml.tmp");
    // The tags are balanced, 200000 opened and 200000 closed, so this text is refused for its
    // depth and not for a syntax error.
    const juce::String deep =
        juce::String::repeatedString("<a>", 200000) + juce::String::repeatedString("</a>", 200000);
    for (const juce::String& text : {juce::String("<a><?"
                                                  "?>-"),
                                     deep}) {
        EXPECT_FALSE(folders.writeContentXmlFile(2, text));
        // getSize() is 0 for a missing file too, so this holds whether the refused write leaves an
        // empty file or none.
        EXPECT_EQ(temp.getSize(), 0);
    }
}

TEST_F(ContentFoldersTest, CommitReportsWhetherContentChanged) {
    const ContentFolders folders;
    const juce::File temp = xmlFolder().getChildFile("effects.xml.tmp");
    const juce::File target = xmlFolder().getChildFile("effects.xml");
    bool changed = false;

    // First download: no installed file yet.
    ASSERT_TRUE(folders.writeContentXmlFile(1, "<e>1</e>"));
    EXPECT_TRUE(folders.commitContentXmlFile(1, changed));
    EXPECT_TRUE(changed);
    EXPECT_FALSE(temp.exists());
    EXPECT_EQ(str(folders.readContentXmlFile(1)), "<e>1</e>");

    // Same bytes again: unchanged, the installed file is touched, the download removed.
    const juce::Time old(2001, 1, 1, 0, 0);
    // Without the date moved back, a touch so soon after the first commit might not show as a
    // later time.
    ASSERT_TRUE(target.setLastModificationTime(old));
    ASSERT_TRUE(folders.writeContentXmlFile(1, "<e>1</e>"));
    EXPECT_TRUE(folders.commitContentXmlFile(1, changed));
    EXPECT_FALSE(changed);
    EXPECT_FALSE(temp.exists());
    EXPECT_GT(target.getLastModificationTime(), old);

    // Different bytes replace the file.
    ASSERT_TRUE(folders.writeContentXmlFile(1, "<e>2</e>"));
    EXPECT_TRUE(folders.commitContentXmlFile(1, changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(str(folders.readContentXmlFile(1)), "<e>2</e>");
}

TEST_F(ContentFoldersTest, FailedCommitKeepsInstalledFileAndDownload) {
    const ContentFolders folders;
    bool changed = false;
    ASSERT_TRUE(folders.writeContentXmlFile(2, "<a>old</a>"));
    ASSERT_TRUE(folders.commitContentXmlFile(2, changed));

    // Nothing downloaded: the installed file is not lost.
    EXPECT_FALSE(folders.commitContentXmlFile(2, changed));
    EXPECT_EQ(str(folders.readContentXmlFile(2)), "<a>old</a>");

    // A target that cannot be replaced (a non-empty directory) keeps the download.
    ASSERT_TRUE(folders.writeContentXmlFile(3, "<s/>"));
    const juce::File blocked = xmlFolder().getChildFile("sonocrafts.xml");
    // create() also makes the missing parent, so sonocrafts.xml becomes a directory with one file
    // in it, which a file cannot replace.
    blocked.getChildFile("inside").create();
    EXPECT_FALSE(folders.commitContentXmlFile(3, changed));
    EXPECT_TRUE(xmlFolder().getChildFile("sonocrafts.xml.tmp").existsAsFile());

    // A failed commit leaves the download in place, so it has to be removed by its own call.
    folders.deleteTempContentXmlFile(3);
    EXPECT_FALSE(xmlFolder().getChildFile("sonocrafts.xml.tmp").exists());
}

TEST_F(ContentFoldersTest, ImageFolderEmptinessCountsFilesOnly) {
    const ContentFolders folders;
    EXPECT_TRUE(folders.isImageFolderEmpty());
    imageFolder().getChildFile("sub").createDirectory();
    // Neither a subfolder nor a file inside it counts; only files directly in the image folder do.
    imageFolder().getChildFile("sub").getChildFile("deep.png").create();
    EXPECT_TRUE(folders.isImageFolderEmpty());
    imageFolder().getChildFile("a.png").create();
    EXPECT_FALSE(folders.isImageFolderEmpty());
}

TEST_F(ContentFoldersTest, ClearContentFolderEmptiesOnlyTheImages) {
    appdatabase::clearContentFolder();
    EXPECT_FALSE(imageFolder().exists());  // nothing made on a profile without "img"

    const ContentFolders folders;
    imageFolder().getChildFile("a.png").create();
    xmlFolder().getChildFile("products.xml").replaceWithText("<p/>");
    profile.getDataFolder().getChildFile("databaseV1.sqlite3").replaceWithText("db");

    // The image folder itself must survive, because the ContentFolders built earlier goes on using
    // it.
    appdatabase::clearContentFolder();
    EXPECT_TRUE(imageFolder().isDirectory());
    EXPECT_TRUE(folders.isImageFolderEmpty());
    EXPECT_TRUE(xmlFolder().getChildFile("products.xml").existsAsFile());
    EXPECT_TRUE(profile.getDataFolder().getChildFile("databaseV1.sqlite3").existsAsFile());
}

TEST_F(ContentFoldersTest, WriteStreamToFileReplacesWholeContent) {
    const juce::File file = profile.getDataFolder().getChildFile("image.png");
    // The old text is longer than the new one, so writing over it without truncating would leave a
    // tail behind "new".
    file.replaceWithText("a much longer previous content");

    juce::MemoryInputStream input("new", 3, false);
    input.skipNextBytes(2);  // the whole stream is written, whatever was read of it
    EXPECT_TRUE(appdatabase::writeStreamToFile(file, input));
    EXPECT_EQ(str(file.loadFileAsString()), "new");

    juce::MemoryInputStream again("x", 1, false);
    EXPECT_FALSE(appdatabase::writeStreamToFile(profile.getDataFolder(), again));  // a directory cannot be written
}

TEST(ImageFileName, NamesFromUrlsAsTheServiceUsesThem) {
    // The name is what follows the last slash. Parameters after & lose their = and go before the
    // extension, joined by one underscore: a.png&w=4&h=3 becomes a_w4h3.png. A name without an
    // extension drops them, so a&w=4 gives a.
    const struct {
        const char* url;
        const char* name;
    } cases[] = {
        {"pics/a.png", "a.png"},
        {"pics/a.png&w=400", "a_w400.png"},
        {"pics/a.png&w=4&h=3", "a_w4h3.png"},
        {"pics/a&w=4", "a"},
        {"a.png", "a.png"},
        {"https://cdn.example/x/y/artist-12.jpg", "artist-12.jpg"},
        {"img.png&v=2", "img_v2.png"},
        {"../../x.png", "x.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(appdatabase::getImageFileName(c.url)), c.name) << c.url;
}

TEST(ImageFileName, HostileUrlsGiveSafeDistinctNamesInsideTheImageFolder) {
    // This is a plain TEST without the fixture, so it needs its own profile, declared before the
    // ContentFolders that depends on it.
    storage::TemporaryProfile profile;
    const ContentFolders folders;
    // The control character stands in a literal of its own because a hex escape takes in every hex
    // digit that follows: "\x01ctl" would read the c as part of the number.
    const char* urls[] = {"a/b\\c.png",
                          "",
                          "pics/",
                          "..",
                          "x/..",
                          "a/b:c.png",
                          "a/b_c.png",
                          "a/b?c.png",
                          "a/CON.png",
                          "a/name.",
                          "a/..&x=1",
                          "a/"
                          "\x01"
                          "ctl.png",
                          "a/b c.png"};
    juce::StringArray names;
    for (const char* url : urls) {
        const juce::String name = appdatabase::getImageFileName(url);
        SCOPED_TRACE(url);
        EXPECT_TRUE(name.isNotEmpty());
        EXPECT_NE(name, ".");
        EXPECT_NE(name, "..");
        // These are the characters Windows does not accept in file names, plus the space. It does
        // not keep a trailing dot either, hence the next check.
        EXPECT_FALSE(name.containsAnyOf("/\\:*?\"<>| "));
        EXPECT_FALSE(name.endsWithChar('.'));
        for (auto p = name.getCharPointer(); !p.isEmpty(); ++p)
            EXPECT_GE(static_cast<int>(*p), 0x20);
        // The parent must be the image folder itself, so an URL ending in .. may not lead one
        // level up.
        EXPECT_EQ(folders.getImageFile(url).getParentDirectory(), folders.getImageFolder());
        names.add(name);
    }
    // Each cleaned name is its own: "b\c", "b:c", "b?c" and the plain "b_c" do not meet.
    juce::StringArray distinct(names);
    // The false argument makes the comparison case-sensitive, so names that differ only in case
    // would count as distinct here.
    distinct.removeDuplicates(false);
    EXPECT_EQ(distinct.size(), names.size()) << names.joinIntoString(" | ");
    EXPECT_TRUE(appdatabase::getImageFileName("a/b\\c.png").endsWith(".png"));
}
