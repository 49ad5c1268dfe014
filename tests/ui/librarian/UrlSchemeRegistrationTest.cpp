/*
 * Checks how the program registers itself as the handler of sonocraft links, in the Windows
 * registry and on XDG desktops. The registry tests run registerInRegistry against an in-memory map
 * that logs successful writes and can refuse one path, so they see both the final values and what
 * a repeat start writes. The desktop tests pin the quoting of the Exec value, then let
 * registerDesktopEntry work under temporary folders and read its files back as text. In both
 * halves a second start from the same path must write nothing.
 */
#include "ui/librarian/UrlSchemeRegistration.h"

#include <gtest/gtest.h>

#include <map>

namespace urlscheme = librarian::urlscheme;

namespace {

// Registry values by path; a path under a deleted key disappears with it.
struct InMemoryRegistry : urlscheme::RegistryIf {
    std::map<juce::String, juce::String> values;
    juce::StringArray writes;
    juce::String failOn;

    bool valueExists(const juce::String& path) override { return values.count(path) > 0; }
    juce::String getValue(const juce::String& path) override { return values[path]; }
    bool setValue(const juce::String& path, const juce::String& value) override {
        // Refuses before storing or logging, so the failed path shows up in neither values nor
        // writes.
        if (path == failOn)
            return false;
        values[path] = value;
        writes.add(path);
        return true;
    }
    void deleteKey(const juce::String& key) override {
        // The added backslash keeps siblings out: deleting Classes\sonocraft takes
        // Classes\sonocraft\shell but leaves Classes\sonocraft2. The loop goes on from the
        // iterator erase returns, because the erased one is no longer valid.
        for (auto it = values.begin(); it != values.end();)
            it = it->first.startsWith(key + "\\") ? values.erase(it) : std::next(it);
    }
};

// Ends in a backslash, so by JUCE's registry convention the bare path names the default value of
// the key itself.
const juce::String kKey = "HKEY_CURRENT_USER\\Software\\Classes\\sonocraft\\";

TEST(UrlSchemeRegistryTest, FirstStartMovedStartAndSameStart) {
    InMemoryRegistry registry;
    urlscheme::registerInRegistry(registry, "C:\\Apps\\SonoCraft.exe");
    EXPECT_EQ(registry.values[kKey], "URL:Sonocraft Protocol");
    EXPECT_EQ(registry.values[kKey + "URL Protocol"], "");
    EXPECT_EQ(registry.values[kKey + "shell\\open\\command\\"], "\"C:\\Apps\\SonoCraft.exe\" \"%l\"");
    EXPECT_EQ(registry.values[kKey + "DefaultIcon\\"], "\"C:\\Apps\\SonoCraft.exe\",0");
    EXPECT_EQ(registry.writes.size(), 4);

    registry.writes.clear();
    urlscheme::registerInRegistry(registry, "C:\\Apps\\SonoCraft.exe");
    EXPECT_TRUE(registry.writes.isEmpty());

    urlscheme::registerInRegistry(registry, "D:\\New\\SonoCraft.exe");
    // After a move just the command is written again; the icon still names the C: path, which the
    // next check pins.
    EXPECT_EQ(registry.writes, juce::StringArray({kKey + "shell\\open\\command\\"}));
    EXPECT_EQ(registry.values[kKey + "DefaultIcon\\"], "\"C:\\Apps\\SonoCraft.exe\",0");
}

TEST(UrlSchemeRegistryTest, APartialRegistrationIsRemoved) {
    InMemoryRegistry registry;
    // Refusing the icon leaves the rollback to clear whatever was stored before it. The map's
    // deleteKey matches those paths when it is given the key without its trailing backslash.
    registry.failOn = kKey + "DefaultIcon\\";
    urlscheme::registerInRegistry(registry, "C:\\Apps\\SonoCraft.exe");
    EXPECT_TRUE(registry.values.empty());
}

// Two layers of escaping add up here. Quoting puts one backslash before $, a backtick, a quote or
// a backslash, and the string rules of desktop files then double each backslash. So $ ends up
// behind two backslashes and a single backslash becomes four, while % is doubled because a lone
// one would start a field code.
TEST(UrlSchemeDesktopEntryTest, ExecQuotesAndEscapesThePath) {
    const struct {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/opt/sonocraft/SonoCraft", "\"/opt/sonocraft/SonoCraft\" %u"},
        {"/home/a b/Sono Craft", "\"/home/a b/Sono Craft\" %u"},
        {"/x/$HOME/`id`/\"q\"", "\"/x/\\\\$HOME/\\\\`id\\\\`/\\\\\"q\\\\\"\" %u"},
        {"/x/back\\slash", "\"/x/back\\\\\\\\slash\" %u"},
        {"/x/100%", "\"/x/100%%\" %u"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(urlscheme::makeExecValue(c.path), c.exec) << c.path;
}

class UrlSchemeXdgTest : public ::testing::Test {
protected:
    // Supplies a unique path that serves as a parent folder. Neither subfolder exists after SetUp,
    // so in the first test the registration has to create them itself.
    juce::TemporaryFile root;
    urlscheme::XdgFolders folders;

    void SetUp() override { folders = {root.getFile().getChildFile("data"), root.getFile().getChildFile("config")}; }
    juce::File entry() const { return folders.dataHome.getChildFile("applications/sonocraft-url-handler.desktop"); }
    juce::File mimeApps() const { return folders.configHome.getChildFile("mimeapps.list"); }
};

TEST_F(UrlSchemeXdgTest, TheEntryIsCreatedOnceAndNamedTheDefault) {
    EXPECT_TRUE(urlscheme::registerDesktopEntry(folders, "/opt/sono craft/SonoCraft"));
    const juce::String text = entry().loadFileAsString();
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nMimeType=x-scheme-handler/sonocraft;\n"));
    EXPECT_TRUE(text.contains("\nExec=\"/opt/sono craft/SonoCraft\" %u\n"));
    EXPECT_TRUE(mimeApps().loadFileAsString().contains(
        "[Default Applications]\nx-scheme-handler/sonocraft=sonocraft-url-handler.desktop\n"));

    // A second start from the same path writes nothing.
    const auto before = entry().getLastModificationTime();
    EXPECT_FALSE(urlscheme::registerDesktopEntry(folders, "/opt/sono craft/SonoCraft"));
    EXPECT_EQ(entry().getLastModificationTime(), before);

    // A start from elsewhere rewrites the entry.
    EXPECT_TRUE(urlscheme::registerDesktopEntry(folders, "/usr/bin/SonoCraft"));
    EXPECT_TRUE(entry().loadFileAsString().contains("\nExec=\"/usr/bin/SonoCraft\" %u\n"));
}

TEST_F(UrlSchemeXdgTest, OtherHandlersInMimeAppsAreKept) {
    ASSERT_TRUE(folders.configHome.createDirectory());
    ASSERT_TRUE(
        mimeApps().replaceWithText("[Added Associations]\ntext/plain=editor.desktop\n\n"
                                   "[Default Applications]\nx-scheme-handler/sonocraft=old.desktop\n"
                                   "x-scheme-handler/http=browser.desktop\n"));
    EXPECT_TRUE(urlscheme::registerDesktopEntry(folders, "/opt/SonoCraft"));
    // Comparing the whole text shows that the old handler is replaced in place and that its
    // neighbours keep their order.
    EXPECT_EQ(mimeApps().loadFileAsString(),
              "[Added Associations]\ntext/plain=editor.desktop\n\n[Default Applications]\n"
              "x-scheme-handler/sonocraft=sonocraft-url-handler.desktop\nx-scheme-handler/http=browser.desktop\n");
}

}  // namespace
