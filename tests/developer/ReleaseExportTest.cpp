#include "model/AppModelFixture.h"
#include "cloud/content/ContentUpdater.h"
#include "cloud/content/ContentXml.h"
#include "contentservice/ContentServiceServer.h"
#include "contentservice/ShippedContent.h"
#include "developer/AppModelDeveloperServices.h"
#include "developer/ReleaseContentBuild.h"
#include "developer/ReleaseExportFolder.h"
#include "developer/ZaziredAriveExportCleanDBView.h"
#include "settings/AppSettings.h"
#include "storage/FolderFaultSkip.h"
#include "storage/TestContentDatabase.h"
#include "ui/ComponentRendering.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

using View = developer::ZaziredAriveExportCleanDBView;

constexpr const char* kBetaKey = "beta-release-1";
constexpr const char* kBetaPresetId = "beta-only-preset";

// Every file and folder under the folder, a line each: its relative path and
// an MD5 of its bytes, or "/" for a folder.
std::string fingerprint(const juce::File& folder) {
    juce::StringArray entries;
    for (const auto& entry : folder.findChildFiles(juce::File::findFilesAndDirectories, true, "*"))
        entries.add(entry.getRelativePathFrom(folder) + " " +
                    (entry.isDirectory() ? juce::String("/") : juce::MD5(entry).toHexString()));
    entries.sort(false);
    return entries.joinIntoString("\n").toStdString();
}

// A folder mounted on another for the test's time.
class BindMount {
public:
    BindMount(const juce::File& from, const juce::File& onto_) : onto(onto_) {
        mounted = onto.createDirectory().wasOk() &&
                  ::mount(from.getFullPathName().toRawUTF8(), onto.getFullPathName().toRawUTF8(), nullptr, MS_BIND,
                          nullptr) == 0;
    }
    ~BindMount() {
        if (mounted)
            ::umount2(onto.getFullPathName().toRawUTF8(), MNT_DETACH);
    }
    bool mounted = false;

private:
    juce::File onto;
};

// A library an earlier export left in a folder: its database, pictures and
// two segment files, beside a file of the user's own.
void writeEarlierLibrary(const juce::File& folder) {
    ASSERT_TRUE(folder.getChildFile("databaseV1.sqlite3").replaceWithText("the earlier database"));
    ASSERT_TRUE(folder.getChildFile("img").createDirectory().wasOk());
    ASSERT_TRUE(folder.getChildFile("img/earlier.png").replaceWithText("an earlier picture"));
    ASSERT_TRUE(folder.getChildFile("dbsegmentaa").replaceWithText("the earlier first segment"));
    ASSERT_TRUE(folder.getChildFile("dbsegmentab").replaceWithText("the earlier second segment"));
    ASSERT_TRUE(folder.getChildFile("notes.txt").replaceWithText("the user's own"));
}

const juce::StringArray kEarlierLibrary{"databaseV1.sqlite3", "img", "dbsegmentaa", "dbsegmentab"};

// What files take on a tmpfs: whole pages.
juce::int64 pagesOf(juce::int64 bytes) {
    return (bytes + 4095) / 4096 * 4096;
}

juce::int64 pagesUnder(const juce::File& folder) {
    juce::int64 total = 0;
    for (const auto& file : folder.findChildFiles(juce::File::findFiles, true, "*"))
        total += pagesOf(file.getSize());
    return total;
}

// The shipped content served by the loopback content service, with every
// picture it names; the beta key's content adds one preset.
class ReleaseExportTest : public AppModelFixture {
protected:
    static void SetUpTestSuite() {
        service = new contentservice::TemporaryContentService("public", {{kBetaKey, "beta"}});
        server = &service->getServer();
        ASSERT_TRUE(server->isRunning());
        const auto publicFolder = service->getFolder().getChildFile("public");
        const auto betaFolder = service->getFolder().getChildFile("beta");
        ASSERT_TRUE(publicFolder.getChildFile("files").createDirectory());

        ASSERT_TRUE(
            contentservice::writeShippedContent(publicFolder, server->getHost(), publicFolder.getChildFile("files")));
        ASSERT_TRUE(contentservice::writeShippedContent(betaFolder, server->getHost()));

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
        server = nullptr;
        delete service;
        service = nullptr;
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
        const auto picture = contentservice::makePicture();
        ASSERT_TRUE(
            pictures.getChildFile("UserProfileImage_local.png").replaceWithData(picture.getData(), picture.getSize()));
        dataFolderBefore = fingerprint(profile.getDataFolder());
        ASSERT_NE(dataFolderBefore.find("databaseV1.sqlite3 "), std::string::npos);
        contentImagePathBefore = cloud::getContentImagePath("x");
    }

    void useService(const juce::String& host) {
        model->getSettings().setString(settings::AppSettings::kWebServer, "http://" + host);
        model->getSettings().setInt(settings::AppSettings::kHttpTimeout, 5);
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

    // A build whose work folder the test can look into.
    std::unique_ptr<developer::ReleaseContentBuild> makeBuild(const juce::File& work) {
        developer::ReleaseContentBuild::Options options;
        options.settings = &model->getSettings();
        options.databaseKey = model->openStorageKey();
        options.workFolder = work;
        options.applicationDataFolder = profile.getDataFolder();
        options.liveLibrary = databaseFile();
        return std::make_unique<developer::ReleaseContentBuild>(options);
    }

    juce::String query(const juce::File& database, const juce::String& sql) const {
        return storage::TestContentDatabase::query(database, model->openStorageKey(), sql.toRawUTF8());
    }

    static inline contentservice::TemporaryContentService* service = nullptr;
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
        const auto exported = release->exportTo(folder, {});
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

// Each failing step of the build ends the export with its reason, a request
// the service failed named with what came instead of its answer; nothing is
// exported and the library stays as it was.
TEST_F(ReleaseExportTest, AFailingStepOfTheBuildFailsTheExportWithItsReason) {
    const juce::String stoppedHost = [] {
        const contentservice::ContentServiceServer stopped({});
        return stopped.getHost();
    }();
    const auto missingPicture = service->getFolder().getChildFile("public/files/artist-1210.jpg");
    ASSERT_TRUE(missingPicture.existsAsFile());
    const struct {
        const char* name;
        std::function<void()> arrange;
        juce::String result;
    } cases[] = {
        {"service stopped", [&] { useService(stoppedHost); },
         juce::String(View::kRebuildFailedText) + "\nThe content service at http://" + stoppedHost +
             " did not send its version: the version request got no answer (Couldn't connect to server)."},
        {"version status 500", [] { server->setFault("status500", "GetVersionsAndInfo"); },
         juce::String(View::kRebuildFailedText) + "\nThe content service at http://" + server->getHost() +
             " did not send its version: the version request got status 500."},
        {"download refused", [] { server->setFault("refused", "GetAllArtistsFullBeta"); },
         juce::String(View::kRebuildFailedText) + "\nThe content service at http://" + server->getHost() +
             " did not send the public content: the download of artists.xml got no answer (Server returned nothing "
             "(no headers, no data))."},
        {"download status 500", [] { server->setFault("status500", "GetAllProductsFullBeta"); },
         juce::String(View::kRebuildFailedText) + "\nThe content service at http://" + server->getHost() +
             " did not send the public content: the download of products.xml got status 500."},
        {"download empty", [] { server->setFault("empty", "GetAllEffectsFullBeta"); },
         juce::String(View::kRebuildFailedText) + "\nThe content service at http://" + server->getHost() +
             " did not send the public content: the download of effects.xml got an empty answer."},
        {"download without its result", [] { server->setFault("noresult", "GetAllSelectTypes"); },
         juce::String(View::kRebuildFailedText) + "\nThe content service at http://" + server->getHost() +
             " did not send the public content: the download of selecttypes.xml got an answer without the "
             "GetAllSelectTypes result."},
        {"record refused", [] { server->setFault("foreign", "GetAllSonocraftsFullBeta"); },
         juce::String(View::kRebuildFailedText) +
             "\nCould not store the public content in the new database: a record the content service sent cannot be "
             "stored."},
        {"picture missing", [&] { missingPicture.moveFileTo(missingPicture.withFileExtension("hidden")); },
         juce::String(View::kRebuildFailedText) +
             "\nThe content service did not send a picture of the public content: artist-1210.jpg."},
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
              "Could not store the beta content in the new database: a record the content service sent cannot be "
              "stored.");
    expectLibraryUntouched("after the beta download");
}

// Each picture the service refuses is named, the first three by name, with
// how many in all.
TEST_F(ReleaseExportTest, PicturesTheServiceRefusesAreNamed) {
    const auto files = service->getFolder().getChildFile("public/files");
    const juce::StringArray refused{"artist-1210.jpg", "artist-sc-artist-01.jpg", "artist-sc-artist-02.jpg",
                                    "artist-sc-artist-03.jpg"};
    for (const auto& name : refused)
        ASSERT_TRUE(files.getChildFile(name).moveFileTo(files.getChildFile(name + ".hidden"))) << name;
    const auto release = services->makeReleaseContent();
    const auto built = release->addPublicContent().getErrorMessage();
    for (const auto& name : refused)
        files.getChildFile(name + ".hidden").moveFileTo(files.getChildFile(name));
    EXPECT_EQ(built,
              "The content service did not send 4 pictures of the public content: artist-sc-artist-01.jpg, "
              "artist-sc-artist-02.jpg, artist-sc-artist-03.jpg and 1 more.");
    expectLibraryUntouched("after the refused pictures");
}

// A library in the chosen folder is replaced only when the export may; then
// every earlier file of it goes, the stale segment files too, and the
// folder's other files stay. The folder is checked again at the end: one
// that has become the data folder under another name is refused.
TEST_F(ReleaseExportTest, AnEarlierLibraryIsReplacedOnlyWhenAllowed) {
    const auto release = services->makeReleaseContent();
    ASSERT_TRUE(release->addPublicContent().wasOk());

    const auto folder = exportFolder("earlier export");
    writeEarlierLibrary(folder);
    const auto before = fingerprint(folder);
    EXPECT_EQ(developer::ReleaseExportFolder::findLibraryEntries(folder), kEarlierLibrary);
    EXPECT_EQ(release->exportTo(folder, {"databaseV1.sqlite3", "img"}).getErrorMessage(),
              "The folder holds \"dbsegmentaa\", which was not to be replaced. Nothing was exported.");
    EXPECT_EQ(fingerprint(folder), before);

    const auto link = profile.getRoot().getChildFile("now the data folder");
    ASSERT_TRUE(profile.getDataFolder().createSymbolicLink(link, true));
    EXPECT_EQ(release->exportTo(link, {}).getErrorMessage(),
              "The folder is the application's data folder, which holds its library. Choose another folder.");
    expectLibraryUntouched("after the export into the link");

    const auto exported = release->exportTo(folder, kEarlierLibrary);
    ASSERT_TRUE(exported.wasOk()) << exported.getErrorMessage();
    EXPECT_EQ(query(folder.getChildFile("databaseV1.sqlite3"), "SELECT name FROM artist WHERE creatorId='local'"),
              "Local User");
    EXPECT_FALSE(folder.getChildFile("img/earlier.png").exists());
    EXPECT_GT(folder.getChildFile("img").getNumberOfChildFiles(juce::File::findFiles), 0);
    EXPECT_TRUE(folder.getChildFile("dbsegmentaa").existsAsFile());
    EXPECT_FALSE(folder.getChildFile("dbsegmentab").exists());  // the database fits in one
    EXPECT_EQ(folder.getChildFile("notes.txt").loadFileAsString(), "the user's own");
    EXPECT_FALSE(folder.getChildFile(developer::ReleaseContentBuild::kStagingFolderName).exists());
    expectLibraryUntouched("after the export");
}

// A step that finds the disk full says so, whichever step it is: here the
// third (the local user added to the copy), the fourth (the copy prepared for
// release, which rewrites it) and, on a disk filled up, the first. The chosen
// folder keeps what it held, the earlier library in it included.
TEST_F(ReleaseExportTest, AnExportThatFindsTheDiskFullSaysSoAndLeavesTheFolderAsItWas) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    const auto work = profile.getRoot().getChildFile("work");
    const auto release = makeBuild(work);
    ASSERT_TRUE(release->addPublicContent().wasOk());

    const juce::TemporaryFile earlier;
    ASSERT_TRUE(earlier.getFile().createDirectory().wasOk());
    writeEarlierLibrary(earlier.getFile());
    // Room for the earlier library, the database's copy and its pictures, to the page.
    const auto copied = pagesUnder(earlier.getFile()) + pagesOf(work.getChildFile("databaseV1.sqlite3").getSize()) +
                        pagesUnder(work.getChildFile("img"));
    // Enough for the local user's row, and far from enough for a journal of the whole copy.
    constexpr juce::int64 kRoomForTheLocalUser = 128 * 1024;
    ASSERT_GT(work.getChildFile("databaseV1.sqlite3").getSize(), 3 * kRoomForTheLocalUser);
    const struct {
        const char* name;
        juce::int64 room;
        bool filledUp;
        const char* failedStep;
    } cases[] = {
        {"room for the copies only", copied, false, "add the local user to the exported database"},
        {"room for the local user too", copied + kRoomForTheLocalUser, false,
         "prepare the exported database for release"},
        {"filled up", 8 * 1024 * 1024, true, nullptr},
    };
    for (const auto& c : cases) {
        const auto folder = profile.getRoot().getChildFile(juce::String("small disk, ") + c.name);
        storage::FolderFault disk(folder, storage::FolderFault::Kind::smallDisk, c.room);
        ASSERT_TRUE(disk.isActive()) << disk.getError();
        writeEarlierLibrary(folder);
        if (c.filledUp) {
            ASSERT_TRUE(disk.fillUp());
        }
        const auto before = fingerprint(folder);

        EXPECT_EQ(release->exportTo(folder, kEarlierLibrary).getErrorMessage(),
                  c.failedStep != nullptr
                      ? "Could not " + juce::String(c.failedStep) + ": the disk that holds " +
                            folder.getFullPathName() + " is full."
                      : "Could not copy the database into " + folder.getFullPathName() + ": its disk is full.")
            << c.name;
        EXPECT_EQ(fingerprint(folder), before) << c.name;
        expectLibraryUntouched(c.name);
    }
}

// A folder no file can be made in is refused before the content service is
// asked for anything, and one that became so while the content was fetched
// is refused before anything is written.
TEST_F(ReleaseExportTest, AFolderThatCannotBeWrittenIsRefusedBeforeAnyRequest) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    const auto folder = exportFolder("read-only");
    writeEarlierLibrary(folder);
    const auto before = fingerprint(folder);
    const auto refusal = "The folder " + folder.getFullPathName() +
                         " cannot be written to (Read-only file system). Choose another folder.";
    {
        const storage::FolderFault readOnly(folder, storage::FolderFault::Kind::readOnly);
        ASSERT_TRUE(readOnly.isActive()) << readOnly.getError();
        View view(*services);
        view.confirmReplace = [](const juce::String&, const juce::String& question, std::function<void()>,
                                 std::function<void()>) { ADD_FAILURE() << "asked: " << question; };
        view.exportCleanDatabaseTo(folder);
        EXPECT_FALSE(view.isExporting());
        EXPECT_EQ(view.getResultText(), juce::String(View::kExportFailedText) + "\n" + refusal);
        EXPECT_TRUE(server->getRequests().empty());
    }

    const auto release = services->makeReleaseContent();
    ASSERT_TRUE(release->addPublicContent().wasOk());
    const storage::FolderFault readOnly(folder, storage::FolderFault::Kind::readOnly);
    ASSERT_TRUE(readOnly.isActive()) << readOnly.getError();
    EXPECT_EQ(release->exportTo(folder, kEarlierLibrary).getErrorMessage(), refusal);
    EXPECT_EQ(fingerprint(folder), before);
    expectLibraryUntouched("after the read-only folder");
}

// A folder whose disk cannot take a library as large as the application's
// is refused before the content service is asked for anything: one short of
// the bytes, twice its database plus its pictures, saying how much the export
// needs, what for, and how much is free, and one short of the file entries (inodes),
// one for each file and folder the export makes, saying how many it makes
// and how many are left. One with that room is taken.
TEST_F(ReleaseExportTest, AFolderWhoseDiskCannotHoldTheLibraryIsRefusedBeforeAnyRequest) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    const auto library = pagesOf(databaseFile().getSize());
    const auto pictures = pagesUnder(profile.getDataFolder().getChildFile("img"));
    const auto needed = 2 * library + pictures;
    ASSERT_GT(pictures, 0);
    ASSERT_EQ(profile.getDataFolder().getChildFile("img").getNumberOfChildFiles(juce::File::findFilesAndDirectories),
              1);
    // The picture folder and its one picture; the database, its journal and
    // its one segment; the staging folder and the one for replaced files.
    constexpr juce::int64 kFilesMade = 2 + 3 + 2;
    constexpr juce::int64 kSlack = 64 * 1024;
    constexpr juce::int64 kRoomy = 8 * 1024 * 1024;
    const auto size = [](juce::int64 bytes) { return juce::File::descriptionOfSizeInBytes(bytes); };
    const auto shortOfBytes = [&](const juce::File& folder) {
        return "The disk that holds " + folder.getFullPathName() + " has " + size(folder.getBytesFreeOnVolume()) +
               " free, and the export needs about " + size(needed) + ": " + size(2 * library) + " for the library of " +
               size(library) + ", written as a database and again as segment files, and " + size(pictures) +
               " for its pictures. Choose another folder.";
    };
    const auto shortOfFiles = [](const juce::File& folder) {
        return "The disk that holds " + folder.getFullPathName() +
               " has room for 6 more files, and the export makes about 7 files and folders: the database, its "
               "journal and 1 segment file, 2 for the pictures, and the two folders it works in. Choose another "
               "folder.";
    };
    const struct {
        const char* name;
        juce::int64 room;
        juce::int64 files;  // 0: as many as the room allows
        bool filledUp;
        std::function<juce::String(const juce::File&)> refusal;  // none: taken
    } cases[] = {
        {"filled up", kRoomy, 0, true, shortOfBytes},
        {"short of the room", needed - kSlack, 0, false, shortOfBytes},
        {"with the room", needed + kSlack, 0, false, nullptr},
        {"short of files", kRoomy, kFilesMade - 1, false, shortOfFiles},
        {"with the files", kRoomy, kFilesMade, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->reset();
        const auto folder = profile.getRoot().getChildFile(juce::String("small disk, ") + c.name);
        storage::FolderFault disk(folder, storage::FolderFault::Kind::smallDisk, c.room, c.files);
        ASSERT_TRUE(disk.isActive()) << disk.getError();
        if (c.filledUp) {
            ASSERT_TRUE(disk.fillUp());
        }
        const auto before = fingerprint(folder);
        const auto checked = services->checkExportFolder(folder);
        EXPECT_EQ(checked.failed(), c.refusal != nullptr) << checked.getErrorMessage();
        if (c.refusal == nullptr)
            continue;
        const auto refusal = c.refusal(folder);
        EXPECT_EQ(checked.getErrorMessage(), refusal);

        View view(*services);
        view.exportCleanDatabaseTo(folder);
        EXPECT_FALSE(view.isExporting());
        EXPECT_EQ(view.getResultText(), juce::String(View::kExportFailedText) + "\n" + refusal);
        EXPECT_TRUE(server->getRequests().empty());
        EXPECT_EQ(fingerprint(folder), before);
        expectLibraryUntouched(c.name);
    }
}

// The work folder's disk full is told as such, not as the service's refusal:
// a disk with room for the new database but not for the content it fetches.
TEST_F(ReleaseExportTest, AFullWorkDiskIsToldAsSuchRatherThanAsTheServices) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    const auto disk = profile.getRoot().getChildFile("small work disk");
    const storage::FolderFault small(disk, storage::FolderFault::Kind::smallDisk, 512 * 1024);
    ASSERT_TRUE(small.isActive()) << small.getError();
    const auto work = disk.getChildFile("work");
    const auto release = makeBuild(work);
    EXPECT_EQ(release->addPublicContent().getErrorMessage(),
              "Could not download the public content: the disk that holds " + work.getFullPathName() + " is full.");
    EXPECT_FALSE(server->getRequests().empty());
    expectLibraryUntouched("after the full work disk");
}

// A new export puts the last one's outcome away as it starts: while the
// user is asked about the library the last export left, and after Cancel,
// which says that nothing was written and asks the service for nothing.
TEST_F(ReleaseExportTest, ANewExportClearsTheLastOutcomeAndCancelSaysNothingWasWritten) {
    const auto folder = exportFolder("exported twice");
    View view(*services);
    view.exportCleanDatabaseTo(folder);
    ASSERT_TRUE(uitest::dispatchUntil([&] { return !view.isExporting(); }));
    ASSERT_EQ(view.getResultText(), View::kSucceededText + folder.getFullPathName());
    const auto exported = fingerprint(folder);

    server->reset();
    juce::String shownWhileAsked;
    std::function<void()> cancel;
    view.confirmReplace = [&](const juce::String&, const juce::String&, std::function<void()>,
                              std::function<void()> onCancelled) {
        shownWhileAsked = view.getResultText();
        cancel = std::move(onCancelled);
    };
    view.exportCleanDatabaseTo(folder);
    EXPECT_EQ(shownWhileAsked, View::kAwaitingResultText);
    ASSERT_TRUE(cancel != nullptr);
    cancel();
    EXPECT_FALSE(view.isExporting());
    EXPECT_EQ(view.getResultText(), View::kReplaceCancelledText + folder.getFullPathName() + ".");
    EXPECT_TRUE(server->getRequests().empty());
    EXPECT_EQ(fingerprint(folder), exported);
}

// The files set aside are put back when a move into place fails: here the
// earlier picture folder is a mount point, which cannot be moved.
TEST_F(ReleaseExportTest, AMoveIntoPlaceThatFailsPutsTheEarlierLibraryBack) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    const auto release = services->makeReleaseContent();
    ASSERT_TRUE(release->addPublicContent().wasOk());
    const auto folder = exportFolder("pictures mounted");
    writeEarlierLibrary(folder);
    const storage::FolderFault mountedPictures(folder.getChildFile("img"), storage::FolderFault::Kind::smallDisk);
    ASSERT_TRUE(mountedPictures.isActive()) << mountedPictures.getError();
    ASSERT_TRUE(folder.getChildFile("img/earlier.png").replaceWithText("an earlier picture"));
    const auto before = fingerprint(folder);

    EXPECT_EQ(release->exportTo(folder, kEarlierLibrary).getErrorMessage(),
              "Could not move the exported files into " + folder.getFullPathName() +
                  " (Device or resource busy); the folder was left as it was.");
    EXPECT_EQ(fingerprint(folder), before);
    expectLibraryUntouched("after the failed move");
}

// The data folder under any name, a folder inside it, and a folder where the
// export would replace the live library or what leads to the data folder are
// refused before the content service is asked for anything.
TEST_F(ReleaseExportTest, TheDataFolderUnderAnyNameIsRefusedBeforeAnyRequest) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    const auto data = profile.getDataFolder();
    const auto root = profile.getRoot();
    const auto pictures = data.getChildFile("img");

    const auto link = root.getChildFile("link to the data folder");
    ASSERT_TRUE(data.createSymbolicLink(link, true));
    const auto mountPoint = root.getChildFile("mounted data folder");
    const BindMount mounted(data, mountPoint);
    ASSERT_TRUE(mounted.mounted);
    const auto picturesLink = root.getChildFile("link to its pictures");
    ASSERT_TRUE(pictures.createSymbolicLink(picturesLink, true));
    const auto linkedPictures = exportFolder("its pictures as img");
    ASSERT_TRUE(pictures.createSymbolicLink(linkedPictures.getChildFile("img"), true));
    const auto hardLinked = exportFolder("the library hard-linked");
    ASSERT_EQ(::link(databaseFile().getFullPathName().toRawUTF8(),
                     hardLinked.getChildFile("databaseV1.sqlite3").getFullPathName().toRawUTF8()),
              0);
    const auto holding = exportFolder("img holds the data folder");
    const BindMount inside(data, holding.getChildFile("img/SonoCraft"));
    ASSERT_TRUE(inside.mounted);

    const juce::String itself = "The folder is the application's data folder, which holds its library.";
    const juce::String within = "The folder lies inside the application's data folder " + data.getFullPathName() + ".";
    const auto replaced = [](const char* name) {
        return "The folder's \"" + juce::String(name) +
               "\" is the application's own library or leads to its data folder, and the export would replace it.";
    };
    const struct {
        const char* name;
        juce::File folder;
        juce::String reason;
    } cases[] = {
        {"the data folder", data, itself},
        {"a symbolic link to it", link, itself},
        {"a path through .. to it", juce::File(root.getFullPathName() + "/elsewhere/../SonoCraft"), itself},
        {"a bind mount of it", mountPoint, itself},
        {"its picture folder", pictures, within},
        {"a link to its picture folder", picturesLink, within},
        {"a folder whose img is a link to its pictures", linkedPictures, replaced("img")},
        {"a folder holding the live library", hardLinked, replaced("databaseV1.sqlite3")},
        {"a folder whose img holds a mount of it", holding, replaced("img")},
    };
    for (const auto& c : cases) {
        server->reset();
        View view(*services);
        view.confirmReplace = [&c](const juce::String&, const juce::String& question, std::function<void()>,
                                   std::function<void()>) {
            ADD_FAILURE() << c.name << " was offered for replacing: " << question;
        };
        view.exportCleanDatabaseTo(c.folder);
        EXPECT_FALSE(view.isExporting()) << c.name;
        EXPECT_EQ(view.getResultText(),
                  juce::String(View::kExportFailedText) + "\n" + c.reason + " Choose another folder.")
            << c.name;
        EXPECT_TRUE(server->getRequests().empty()) << c.name;
        expectLibraryUntouched(c.name);
    }

    // The data folder beside the chosen one is no reason to refuse it.
    EXPECT_TRUE(services->checkExportFolder(root).wasOk());
}

TEST_F(ReleaseExportTest, TheWorkFolderGoesWithTheBuild) {
    const auto work = profile.getRoot().getChildFile("work");
    {
        const auto release = makeBuild(work);
        ASSERT_TRUE(release->addPublicContent().wasOk());
        EXPECT_TRUE(work.getChildFile("databaseV1.sqlite3").existsAsFile());
        EXPECT_GT(work.getChildFile("img").getNumberOfChildFiles(juce::File::findFiles), 0);
    }
    EXPECT_FALSE(work.exists());
}
