#include "ui/dialogs/AddressOpener.h"

#include <gtest/gtest.h>

namespace {

// A folder of stand-in openers: each a shell script that leaves the address
// it was given in a file and ends as told.
class OpenerFolder {
public:
    OpenerFolder() { folder.getFile().createDirectory(); }

    void add(const juce::String& name, const juce::String& body) const {
        const auto script = folder.getFile().getChildFile(name);
        script.replaceWithText("#!/bin/sh\necho \"$1\" > \"$0.got\"\n" + body + "\n", false, false, "\n");
        script.setExecutePermission(true);
    }
    juce::String got(const juce::String& name) const {
        return folder.getFile().getChildFile(name + ".got").loadFileAsString().trim();
    }
    juce::String path() const { return "relative/folder:" + folder.getFile().getFullPathName(); }

private:
    juce::TemporaryFile folder;
};

constexpr const char* kAddress = "https://example.invalid/firmware/update";

// Opened when an opener on the PATH ends well or keeps running (a browser it
// waits for); not opened when there is none or every one fails, and each
// failed one hands over to the next.
TEST(AddressOpenerTest, AnAddressCountsAsOpenedOnlyWhenAnOpenerTookIt) {
    const struct {
        const char* what;
        std::vector<std::pair<const char*, const char*>> openers;
        bool opened;
    } cases[] = {
        {"no opener", {}, false},
        {"one that fails", {{"xdg-open", "exit 3"}}, false},
        {"one that ends well", {{"xdg-open", "exit 0"}}, true},
        {"a failed one, then one that ends well", {{"xdg-open", "exit 4"}, {"x-www-browser", "exit 0"}}, true},
        {"one that waits for its browser", {{"firefox", "sleep 5"}}, true},
        {"a program of another name", {{"open-it", "exit 0"}}, false},
    };
    for (const auto& c : cases) {
        const OpenerFolder folder;
        for (const auto& [name, body] : c.openers)
            folder.add(name, body);
        EXPECT_EQ(ui::AddressOpener::tryOpeners(kAddress, folder.path(), 1000), c.opened) << c.what;
        if (!c.openers.empty() && c.opened) {
            EXPECT_EQ(folder.got(c.openers.back().first), kAddress) << c.what;
        }
    }
}

}  // namespace
