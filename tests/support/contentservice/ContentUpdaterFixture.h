/*
 * Gives GoogleTest cases a content updater with its own profile, settings and database, wired to a
 * loopback server shared by the suite. The server starts once per suite; before each test the
 * served folder is rewritten, the server is reset, and settings, database and updater are built in
 * that order. A test can then alter the served files, run the updater, and check the result
 * through the database queries and the profile's folders.
 */
#pragma once

#include "settings/AppSettings.h"
#include "appdatabase/DBal.h"
#include "appdatabase/storage/ContentFiles.h"
#include "cloud/content/ContentUpdater.h"
#include "contentdb/ContentDbFiles.h"
#include "contentservice/ContentServiceServer.h"
#include "contentservice/ShippedContent.h"
#include "pedal/ManualMessageThread.h"
#include "storage/StorageFakes.h"
#include "storage/TemporaryProfile.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

namespace cloudtest {

// A content updater in a fresh profile with its own database, pointed at the
// loopback content service. The service serves a copy of the shipped content
// (its folder may be changed by a test; each test starts from the copy).
class ContentUpdaterFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Both pointers are set before the assertion, which returns from this function on failure,
        // so the suite's tear-down can still delete the service.
        service = new contentservice::TemporaryContentService();
        server = &service->getServer();
        ASSERT_TRUE(server->isRunning());
    }

    static void TearDownTestSuite() {
        server = nullptr;
        delete service;
        service = nullptr;
    }

    void SetUp() override {
        const auto folder = getServiceFolder();
        // Removes whatever the previous test added to or changed in the served folder. Creating
        // "files" next also brings back the folder itself, as createDirectory makes missing
        // parents.
        folder.deleteRecursively();
        ASSERT_TRUE(folder.getChildFile("files").createDirectory());
        // Content images are served by the loopback service too.
        ASSERT_TRUE(contentservice::writeShippedContent(folder, server->getHost()));
        // The server process outlives single tests, so the requests and the fault of the previous
        // one are cleared here.
        server->reset();

        settings = std::make_unique<settings::AppSettings>(profile.getDataFolder(), messageThread);
        settings->setString(settings::AppSettings::kWebServer, "http://" + server->getHost());
        settings->setInt(settings::AppSettings::kHttpTimeout, 2);
        ASSERT_TRUE(databaseFile.createSchema({}));
        database = std::make_unique<appdatabase::DBal>(databaseFile.path(), "");
        ASSERT_TRUE(database->isOpened());
        makeUpdater();
    }

    void TearDown() override {
        // The reverse of the order of construction: the updater was given a raw pointer to the
        // database and a reference to the settings, so it goes first.
        updater.reset();
        database.reset();
        settings.reset();
    }

    // Can be called again within a test for a fresh updater over the same settings and database.
    // The new one is built before the assignment destroys the old one, so both exist for a moment.
    void makeUpdater() {
        cloud::ContentUpdater::Services services;
        // The updater receives a pointer to a member of the fixture, and the report callback
        // captures the fixture itself, so neither may be used after the fixture is gone.
        services.validation.shared = &validator;
        services.validation.makeValidator = [] { return std::make_unique<storage::FakeValidator>(); };
        services.writeValidationReport = [this](const juce::String& title) { reports.add(title); };
        // As the application builds it: the database is opened after the updater.
        updater = std::make_unique<cloud::ContentUpdater>(*settings, services);
        updater->setDatabase(database.get());
    }

    static juce::File getServiceFolder() { return service->getFolder(); }
    static juce::String serviceUrl(const juce::String& path) { return "http://" + server->getHost() + "/" + path; }

    // Versions answer of the service, with the content stamp as its first message.
    static void serveVersions(const juce::String& latestVersion, const juce::String& contentStamp) {
        // An empty stamp gives an empty Messages1 element instead of one with a blank string. Both
        // arguments go into the XML as they are, so they must not contain markup characters.
        const auto messages = contentStamp.isEmpty()
                                  ? juce::String("<a:Messages1/>")
                                  : "<a:Messages1><a:string>" + contentStamp + "</a:string></a:Messages1>";
        // ASSERT_TRUE returns without a value, which is why this helper and storeServiceContent
        // return void.
        ASSERT_TRUE(getServiceFolder()
                        .getChildFile("versionsandinfo.xml")
                        .replaceWithText(
                            "<GetVersionsAndInfoResult "
                            "xmlns:a=\"urn:x\"><a:LatestVersion>1</a:LatestVersion><a:LatestVersionString>" +
                            latestVersion + "</a:LatestVersionString>" + messages + "</GetVersionsAndInfoResult>"));
    }

    // The default size differs from the 6 by 4 picture of makePicture, so the two can be told
    // apart once decoded.
    static juce::MemoryBlock pngBytes(int width = 4, int height = 3) {
        juce::Image image(juce::Image::ARGB, width, height, true);
        image.clear(image.getBounds(), juce::Colours::red);
        juce::MemoryOutputStream out;
        juce::PNGImageFormat().writeImageToStream(image, out);
        return out.getMemoryBlock();
    }

    // The service's content files as the stored content, without a download.
    void storeServiceContent() const {
        for (const auto& file : getServiceFolder().findChildFiles(juce::File::findFiles, false, "*.xml")) {
            // The versions answer lies in the same folder but is not content. Files of the same
            // name that are already stored are replaced.
            if (file.getFileName() != "versionsandinfo.xml") {
                ASSERT_TRUE(file.copyFileTo(xmlFolder().getChildFile(file.getFileName())));
            }
        }
    }

    // Names of the ".tmp" files anywhere under the folder.
    static juce::StringArray tempFiles(const juce::File& folder) {
        juce::StringArray names;
        for (const auto& file : folder.findChildFiles(juce::File::findFiles, true, "*.tmp"))
            names.add(file.getFileName());
        return names;
    }

    juce::File xmlFolder() const { return profile.getDataFolder().getChildFile("XML"); }
    juce::File imageFolder() const { return profile.getDataFolder().getChildFile("img"); }

    juce::String queryText(const juce::String& sql) const { return contentdb::queryText(database->getDatabase(), sql); }
    // The default condition "1" is true for every row and counts the whole table. Empty text from
    // queryText reads as 0.
    int count(const juce::String& table, const juce::String& where = "1") const {
        return queryText("SELECT count(*) FROM " + table + " WHERE " + where).getIntValue();
    }

    // These statics are shared by every fixture derived from this class. That works because
    // GoogleTest runs suites one after another and each tear-down clears them.
    static inline contentservice::TemporaryContentService* service = nullptr;
    static inline contentservice::ContentServiceServer* server = nullptr;

    // Members are destroyed in reverse order of declaration. Keep the updater last and each owner
    // of a file or folder before its users, so that the order also holds when TearDown has not
    // run.
    storage::TemporaryProfile profile;
    support::pedal::ManualMessageThread messageThread;
    std::unique_ptr<settings::AppSettings> settings;
    contentdb::ContentDbFiles databaseFile;
    std::unique_ptr<appdatabase::DBal> database;
    storage::FakeValidator validator;
    juce::StringArray reports;
    std::unique_ptr<cloud::ContentUpdater> updater;
};

}  // namespace cloudtest
