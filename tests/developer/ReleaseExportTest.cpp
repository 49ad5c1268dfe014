#include "model/AppModelFixture.h"
#include "cloud/content/ContentUpdater.h"
#include "cloud/content/ContentXml.h"
#include "contentservice/ContentServiceServer.h"
#include "developer/AppModelDeveloperServices.h"
#include "developer/ReleaseContentBuild.h"
#include "developer/ZaziredAriveExportCleanDBView.h"
#include "settings/AppSettings.h"
#include "storage/TestContentDatabase.h"
#include "ui/ComponentRendering.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

namespace {

using View = developer::ZaziredAriveExportCleanDBView;

constexpr const char* kShippedImageBase = "https://content.sonocraft.example/img/";
constexpr const char* kBetaKey = "beta-release-1";
constexpr const char* kBetaPresetId = "beta-only-preset";

// Every file under the folder, a line each: its relative path and an MD5 of its bytes.
std::string fingerprint(const juce::File& folder) {
    juce::StringArray files;
    for (const auto& file : folder.findChildFiles(juce::File::findFiles, true, "*"))
        files.add(file.getRelativePathFrom(folder) + " " + juce::MD5(file).toHexString());
    files.sort(false);
    return files.joinIntoString("\n").toStdString();
}

juce::MemoryBlock pngBytes() {
    juce::Image image(juce::Image::ARGB, 6, 4, true);
    image.clear(image.getBounds(), juce::Colours::teal);
    juce::MemoryOutputStream out;
    juce::PNGImageFormat().writeImageToStream(image, out);
    return out.getMemoryBlock();
}

// The shipped content served by the loopback content service, with every
// picture it names; the beta key's content adds one preset.
class ReleaseExportTest : public AppModelFixture {
protected:
    static void SetUpTestSuite() {
        serviceFolder = new juce::TemporaryFile();
        const auto publicFolder = serviceFolder->getFile().getChildFile("public");
        const auto betaFolder = serviceFolder->getFile().getChildFile("beta");
        ASSERT_TRUE(publicFolder.getChildFile("files").createDirectory());
        ASSERT_TRUE(betaFolder.createDirectory());
        contentservice::ContentServiceServer::Options options;
        options.publicFolder = publicFolder;
        options.betaFolders = {{kBetaKey, betaFolder}};
        server = new contentservice::ContentServiceServer(options);
        ASSERT_TRUE(server->isRunning());

        const auto picture = pngBytes();
        const juce::String files = "http://" + server->getHost() + "/files/";
        for (const auto& shipped :
             juce::File(SONOCRAFT_CONTENT_FOLDER).findChildFiles(juce::File::findFiles, false, "*.xml")) {
            const auto text = shipped.loadFileAsString();
            for (int at = text.indexOf(kShippedImageBase); at >= 0; at = text.indexOf(at + 1, kShippedImageBase)) {
                const auto name = text.substring(at + juce::String(kShippedImageBase).length())
                                      .upToFirstOccurrenceOf("<", false, false);
                ASSERT_TRUE(publicFolder.getChildFile("files").getChildFile(name).replaceWithData(picture.getData(),
                                                                                                  picture.getSize()));
            }
            const auto served = text.replace(kShippedImageBase, files);
            ASSERT_TRUE(publicFolder.getChildFile(shipped.getFileName()).replaceWithText(served));
            ASSERT_TRUE(betaFolder.getChildFile(shipped.getFileName()).replaceWithText(served));
        }

        // The beta content: the public presets and one more.
        const auto betaPresets = betaFolder.getChildFile("sonocrafts.xml");
        auto presets = cloud::ContentXml::parse(betaPresets.loadFileAsString());
        ASSERT_NE(presets, nullptr);
        auto* extra = new juce::XmlElement(*presets->getChildElement(0));
        for (const auto& [tag, value] : {std::pair{"a:Id", kBetaPresetId}, {"a:Name", "Beta Only"}}) {
            auto* field = extra->getChildByName(tag);
            ASSERT_NE(field, nullptr);
            field->deleteAllTextElements();
            field->addTextElement(value);
        }
        presets->addChildElement(extra);
        ASSERT_TRUE(betaPresets.replaceWithText(presets->toString()));
    }

    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
        serviceFolder->getFile().deleteRecursively();
        delete serviceFolder;
        serviceFolder = nullptr;
    }

    void SetUp() override {
        server->reset();
        model = start();
        useService(server->getHost());
        services = std::make_unique<developer::AppModelDeveloperServices>(*model);

        // The user's own preset and pictures, which no export may touch.
        ASSERT_TRUE(model->copyUserSonocraft("f1", "Mine", userPresetId));
        const auto pictures = profile.getDataFolder().getChildFile("img");
        ASSERT_TRUE(pictures.createDirectory().wasOk());
        ASSERT_TRUE(pictures.getChildFile("UserProfileImage_local.png")
                        .replaceWithData(pngBytes().getData(), pngBytes().getSize()));
        dataFolderBefore = fingerprint(profile.getDataFolder());
        ASSERT_NE(dataFolderBefore.find("databaseV1.sqlite3 "), std::string::npos);
        contentImagePathBefore = cloud::getContentImagePath("x");
    }

    void useService(const juce::String& host) {
        model->getSettings().setString(app::AppSettings::kWebServer, "http://" + host);
        model->getSettings().setInt(app::AppSettings::kHttpTimeout, 5);
    }

    // The data folder (the library, its pictures, the content files) byte for
    // byte as it was, the user's preset in it, and the library browser's
    // picture folder unchanged.
    void expectLibraryUntouched(const juce::String& when) const {
        EXPECT_EQ(fingerprint(profile.getDataFolder()), dataFolderBefore) << when;
        EXPECT_EQ(model->getSonocraftName(userPresetId), "Mine") << when;
        EXPECT_EQ(cloud::getContentImagePath("x"), contentImagePathBefore) << when;
    }

    juce::File exportFolder(const juce::String& name) const {
        const auto folder = profile.getRoot().getChildFile(name);
        EXPECT_TRUE(folder.createDirectory().wasOk());
        return folder;
    }

    juce::String query(const juce::File& database, const juce::String& sql) const {
        return storage::TestContentDatabase::query(database, model->openStorageKey(), sql.toRawUTF8());
    }

    static inline juce::TemporaryFile* serviceFolder = nullptr;
    static inline contentservice::ContentServiceServer* server = nullptr;

    juce::ScopedJuceInitialiser_GUI juce;
    std::unique_ptr<model::AppModel> model;
    std::unique_ptr<developer::AppModelDeveloperServices> services;
    juce::String userPresetId;
    std::string dataFolderBefore;
    juce::String contentImagePathBefore;
};

}  // namespace

TEST_F(ReleaseExportTest, ExportsTheServicesContentWithABetaKeysAndLeavesTheLibraryAsItWas) {
    const auto folder = exportFolder("release");
    {
        const auto release = services->makeReleaseContent();
        ASSERT_TRUE(release->addPublicContent().wasOk());
        ASSERT_TRUE(release->addBetaContent(kBetaKey).wasOk());
        const auto exported = release->exportTo(folder);
        ASSERT_TRUE(exported.wasOk()) << exported.getErrorMessage();
    }
    expectLibraryUntouched("after the export");

    // Downloaded with the beta key and without.
    juce::StringArray keys;
    for (const auto& request : server->getRequests())
        keys.addIfNotAlreadyThere(request.key);
    EXPECT_EQ(keys.size(), 2) << keys.joinIntoString(",");
    EXPECT_TRUE(keys.contains(kBetaKey));

    // The exported database: encrypted, the service's content with the beta
    // preset, the local user, no user preset, every picture counted as fetched.
    const auto copy = folder.getChildFile("databaseV1.sqlite3");
    EXPECT_EQ(storage::TestContentDatabase::query(copy, "", "SELECT COUNT(*) FROM artist"), "");
    EXPECT_GE(query(copy, "SELECT COUNT(*) FROM sonocraft").getIntValue(), 300);
    EXPECT_EQ(query(copy, "SELECT name FROM sonocraft WHERE id='" + juce::String(kBetaPresetId) + "'"), "Beta Only");
    EXPECT_EQ(query(copy, "SELECT COUNT(*) FROM sonocraft WHERE isUser=1 OR id='" + userPresetId + "'"), "0");
    EXPECT_EQ(query(copy, "SELECT name FROM artist WHERE creatorId='local'"), "Local User");
    EXPECT_EQ(query(copy, "SELECT COUNT(*) FROM artist WHERE creatorId='sc-factory'"), "1");
    for (const char* table : {"artist", "product", "effect", "productType", "selectType"})
        EXPECT_EQ(query(copy, "SELECT COUNT(*) FROM " + juce::String(table) + " WHERE graphicsUpdated != updated"), "0")
            << table;

    // Its pictures beside it, the ones its records name among them.
    const auto pictures = folder.getChildFile("img");
    const auto artistPicture = query(copy, "SELECT locationImageMain FROM artist WHERE creatorId='sc-factory'");
    ASSERT_TRUE(artistPicture.isNotEmpty());
    EXPECT_TRUE(pictures.getChildFile(artistPicture).existsAsFile()) << artistPicture;
    EXPECT_FALSE(pictures.getChildFile("UserProfileImage_local.png").exists());

    // The segment files hold the database's bytes in order.
    juce::MemoryBlock copyBytes;
    ASSERT_TRUE(copy.loadFileAsData(copyBytes));
    juce::MemoryOutputStream joined;
    for (int i = 0; i < 26; ++i) {
        const auto piece = folder.getChildFile("dbsegmenta" + juce::String::charToString('a' + i));
        if (!piece.existsAsFile())
            break;
        juce::MemoryBlock pieceBytes;
        ASSERT_TRUE(piece.loadFileAsData(pieceBytes));
        EXPECT_LE(pieceBytes.getSize(), 10000000u);
        joined.write(pieceBytes.getData(), pieceBytes.getSize());
    }
    EXPECT_EQ(joined.getMemoryBlock(), copyBytes);
}

// Each failing step of the build ends the export with its reason; nothing is
// exported and the library stays as it was.
TEST_F(ReleaseExportTest, AFailingStepOfTheBuildFailsTheExportWithItsReason) {
    const juce::String stoppedHost = [] {
        const contentservice::ContentServiceServer stopped({});
        return stopped.getHost();
    }();
    const auto missingPicture = serviceFolder->getFile().getChildFile("public/files/artist-1210.jpg");
    ASSERT_TRUE(missingPicture.existsAsFile());
    const struct {
        const char* name;
        std::function<void()> arrange;
        juce::String result;
    } cases[] = {
        {"service stopped", [&] { useService(stoppedHost); },
         juce::String(View::kRebuildFailedText) + "\nThe content service at http://" + stoppedHost +
             " could not be reached."},
        {"download refused", [] { server->setFault("refused", "GetAllArtistsFullBeta"); },
         juce::String(View::kRebuildFailedText) + "\nCould not download the public content from the content service."},
        {"record refused", [] { server->setFault("foreign", "GetAllSonocraftsFullBeta"); },
         juce::String(View::kRebuildFailedText) + "\nCould not store the public content in the new database."},
        {"picture missing", [&] { missingPicture.moveFileTo(missingPicture.withFileExtension("hidden")); },
         juce::String(View::kRebuildFailedText) + "\nCould not download every picture of the public content."},
    };
    for (const auto& c : cases) {
        server->reset();
        useService(server->getHost());
        c.arrange();
        const auto folder = exportFolder(juce::String("release ") + c.name);
        View view(*services);
        view.exportCleanDatabaseTo(folder);
        ASSERT_TRUE(uitest::dispatchUntil([&] { return !view.isExporting(); })) << c.name;
        EXPECT_EQ(view.getResultText(), c.result) << c.name;
        EXPECT_EQ(folder.getNumberOfChildFiles(juce::File::findFilesAndDirectories), 0) << c.name;
        expectLibraryUntouched(c.name);
    }
    missingPicture.withFileExtension("hidden").moveFileTo(missingPicture);
}

TEST_F(ReleaseExportTest, BetaContentThatCannotBeStoredSaysWhy) {
    const auto release = services->makeReleaseContent();
    ASSERT_TRUE(release->addPublicContent().wasOk());
    server->setFault("foreign", "GetAllSonocraftsFullBeta");
    EXPECT_EQ(release->addBetaContent(kBetaKey).getErrorMessage(),
              "Could not store the beta content in the new database.");
    expectLibraryUntouched("after the beta download");
}

// A write into the chosen folder that fails ends the export with its
// reason; the build itself stays whole and exports elsewhere.
TEST_F(ReleaseExportTest, AWriteThatFailsInTheChosenFolderFailsTheExport) {
    const auto release = services->makeReleaseContent();
    ASSERT_TRUE(release->addPublicContent().wasOk());

    const auto databaseInTheWay = exportFolder("database in the way");
    ASSERT_TRUE(databaseInTheWay.getChildFile("databaseV1.sqlite3").createDirectory().wasOk());
    ASSERT_TRUE(databaseInTheWay.getChildFile("databaseV1.sqlite3").getChildFile("kept").replaceWithText("x"));
    const auto picturesInTheWay = exportFolder("pictures in the way");
    ASSERT_TRUE(picturesInTheWay.getChildFile("img").replaceWithText("a file where the folder goes"));
    const struct {
        const char* name;
        juce::File folder;
        juce::String reason;
    } cases[] = {
        {"database cannot be written", databaseInTheWay,
         "Could not copy the database to " + databaseInTheWay.getChildFile("databaseV1.sqlite3").getFullPathName() +
             "."},
        {"pictures cannot be written", picturesInTheWay,
         "Could not copy the picture folder into " + picturesInTheWay.getFullPathName() + "."},
        {"the application's own folder", profile.getDataFolder(),
         "The folder holds the application's own library. Choose another folder."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(release->exportTo(c.folder).getErrorMessage(), c.reason) << c.name;
        expectLibraryUntouched(c.name);
    }
    EXPECT_TRUE(databaseInTheWay.getChildFile("databaseV1.sqlite3").getChildFile("kept").existsAsFile());
    EXPECT_FALSE(databaseInTheWay.getChildFile("dbsegmentaa").exists());

    EXPECT_TRUE(release->exportTo(exportFolder("elsewhere")).wasOk());
    expectLibraryUntouched("after the export elsewhere");
}

// The application's own folder is refused before the content service is
// asked for anything: the long download is not spent on an export that
// cannot be written.
TEST_F(ReleaseExportTest, TheOwnDataFolderIsRefusedBeforeAnyDownload) {
    View view(*services);
    view.exportCleanDatabaseTo(profile.getDataFolder());
    ASSERT_TRUE(uitest::dispatchUntil([&] { return !view.isExporting(); }));
    EXPECT_EQ(view.getResultText(), juce::String(View::kExportFailedText) +
                                        "\nThe folder holds the application's own library. Choose another folder.");
    EXPECT_TRUE(server->getRequests().empty());
    expectLibraryUntouched("after the refusal");
}

TEST_F(ReleaseExportTest, TheWorkFolderGoesWithTheBuild) {
    const auto work = profile.getRoot().getChildFile("work");
    {
        developer::ReleaseContentBuild::Options options;
        options.settings = &model->getSettings();
        options.databaseKey = model->openStorageKey();
        options.workFolder = work;
        options.applicationDataFolder = profile.getDataFolder();
        developer::ReleaseContentBuild release(options);
        ASSERT_TRUE(release.addPublicContent().wasOk());
        EXPECT_TRUE(work.getChildFile("databaseV1.sqlite3").existsAsFile());
        EXPECT_GT(work.getChildFile("img").getNumberOfChildFiles(juce::File::findFiles), 0);
    }
    EXPECT_FALSE(work.exists());
}
