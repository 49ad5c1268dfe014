/*
 * Follows the content updater through its whole path: the version request, the download of the
 * packages into stored XML files, the import of those files into the database, and the pictures.
 * The fixture supplies the updater, its database, the data folders and the test service; a test
 * that needs other services builds a further ContentUpdater on the same settings. Many tests break
 * one step on purpose, with a server fault, a thread asked to stop, a full disk or a killed
 * process. They then check that the earlier state is kept, or that a later run makes up for what
 * is missing.
 */
#include "contentservice/ContentUpdaterFixture.h"

#include "analytics/UsageLogIf.h"
#include "cloud/content/ContentXml.h"
#include "storage/FolderFaultSkip.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

using cloudtest::ContentUpdaterFixture;

// A thread that is never started, only asked to stop.
class StoppedThread : public juce::Thread {
public:
    // The stop flag can be set without a running thread, so the code under test sees the request
    // at its first check and no test depends on timing.
    StoppedThread() : Thread("stopped") { signalThreadShouldExit(); }
    void run() override {}
};

class RecordingUsageLog : public analytics::UsageLogIf {
public:
    // Flattens an event into its name, seconds and dimension, parted by blanks, so that a whole
    // log compares as one string array. A parameter that was not sent reads as empty text.
    void logEvent(const juce::String& name, const juce::StringPairArray& parameters) override {
        events.add(name + " " + parameters["seconds"] + " " + parameters["dimension"]);
    }
    juce::StringArray events;
};

using ContentUpdaterTest = ContentUpdaterFixture;

TEST_F(ContentUpdaterTest, VersionCheckOffersOnlyStrictlyNewerVersionsAndNewerContent) {
    ASSERT_TRUE(updater->prepareForFirstUse(nullptr));  // the image folder was empty
    storeServiceContent();
    ASSERT_TRUE(updater->updateDatabaseFromXml(true, nullptr, nullptr));
    // The latest stamp exactly as the import stored it, for the row that offers content of the
    // same age, which must not count as newer.
    const auto stored = queryText("SELECT max(updated) FROM sonocraft");
    ASSERT_TRUE(stored.isNotEmpty());

    struct Case {
        const char* version;
        juce::String stamp;
        bool updateAvailable;
        bool contentChanged;
    };
    // The running version is 4.6.18. Versions compare number by number, so 4.10.0 is newer
    // although it sorts lower as text, and a fourth number does not count. Newer content is judged
    // apart from the version. A row without a stamp sends an empty message list and is judged by
    // the list kept from before, so the order matters: 4.10.0 follows the stamp of 2000, and below
    // a row of 2099 it would report changed content.
    const Case cases[] = {
        {"4.6.18", {}, false, false},  // the same version is not offered
        {"4.6.17", stored, false, false},
        {"4.6", "2099-01-01T00:00:00Z", false, true},
        {"4.6.19", "2099-01-01T00:00:00.000Z", true, true},
        {"5.0.0", "2000-01-01T00:00:00Z", true, false},
        {"4.10.0", {}, true, false},
        {"4.6.18.1", {}, false, false},
    };
    for (const auto& c : cases) {
        serveVersions(c.version, c.stamp);
        EXPECT_EQ(updater->checkForUpdates(false), c.contentChanged) << c.version << " " << c.stamp;
        const auto info = updater->getVersionInfo();
        EXPECT_TRUE(info.isOnline);
        EXPECT_EQ(info.updateAvailable, c.updateAvailable) << c.version;
        EXPECT_EQ(updater->getVersionCheckState(), c.updateAvailable ? 1 : 0);
    }

    // A present but empty message list keeps the old one.
    serveVersions("4.6.18", "2099-01-01T00:00:00Z");
    updater->checkForUpdates(false);
    serveVersions("4.6.18", {});
    // Still true because the kept stamp of 2099 is newer than the stored content.
    EXPECT_TRUE(updater->checkForUpdates(false));
    EXPECT_EQ(updater->getVersionInfo().messages1, juce::StringArray("2099-01-01T00:00:00Z"));

    // No answer: offline, the record's other fields kept; skip makes no request.
    server->setFault("wrongroot", "GetVersionsAndInfo");
    // The answer still rests on the kept stamp; that the service could not be reached shows only
    // in isOnline and in the state 3.
    EXPECT_TRUE(updater->checkForUpdates(false));
    EXPECT_FALSE(updater->isOnline());
    EXPECT_EQ(updater->getVersionInfo().latestVersionString, "4.6.18");
    EXPECT_EQ(updater->getVersionCheckState(), 3);
    server->reset();
    // The reset before this line cleared the recorded requests, so an empty list proves that
    // skipping sends nothing.
    EXPECT_FALSE(updater->checkForUpdates(true));
    EXPECT_TRUE(server->getRequests().empty());
}

TEST_F(ContentUpdaterTest, VersionCheckStateIsZeroUntilPreparedAndTheStepLogTimesEachStage) {
    // The service refuses throughout this test. The same refusal gives the state 0 for an updater
    // that is not prepared and 3 for one that is.
    server->setFault("refused");
    EXPECT_FALSE(updater->checkOnline());
    EXPECT_EQ(updater->getVersionCheckState(), 0);

    RecordingUsageLog log;
    // A separate updater, since the usage log and the dimensions are handed over with the services
    // when it is constructed.
    cloud::ContentUpdater::Services services;
    services.database = database.get();
    services.usageLog = &log;
    services.analyticsDimensions = [] {
        juce::StringPairArray dimensions;
        dimensions.set("dimension", "d1");
        return dimensions;
    };
    cloud::ContentUpdater prepared(*settings, services);
    // The version text is empty until prepareForFirstUse has run.
    EXPECT_EQ(prepared.getFullVersionText(), "");
    ASSERT_TRUE(prepared.prepareForFirstUse(nullptr));
    EXPECT_TRUE(prepared.isInitialised());
    EXPECT_EQ(prepared.getVersionText(), "4.6.18-public.3");
    EXPECT_EQ(prepared.getFullVersionText(), "4.6.18-public.3+1854fc48");
    EXPECT_EQ(prepared.getVersionCheckState(), 3);
    prepared.reportStepTimes();
    // In the second event the 1 belongs to the step's name and the 0 is its seconds, so the check
    // relies on both steps being too short to count.
    EXPECT_EQ(log.events, juce::StringArray({"unpack content 0 d1", "create business entities 1 0 d1"}));

    // A stop request ends the preparation before the cache is loaded.
    StoppedThread stopped;
    cloud::ContentUpdater interrupted(*settings, services);
    EXPECT_FALSE(interrupted.prepareForFirstUse(&stopped));
    EXPECT_FALSE(interrupted.isInitialised());
}

// The return value tells whether this was a first use, not whether the preparation worked: one
// file in the image folder makes it false, while the updater still ends up initialised.
TEST_F(ContentUpdaterTest, AStartThatFindsPicturesIsNoFirstUse) {
    ASSERT_TRUE(imageFolder().getChildFile("existing.png").replaceWithText("x"));
    EXPECT_FALSE(updater->prepareForFirstUse(nullptr));
    EXPECT_TRUE(updater->isInitialised());
}

// An image archive of the executable with these entries.
juce::MemoryBlock zipOf(const std::vector<std::pair<juce::String, juce::MemoryBlock>>& entries) {
    juce::ZipFile::Builder builder;
    // The stream keeps its own copy of the bytes and the builder takes ownership of the stream, so
    // neither depends on the entries afterwards. Level 0 stores the bytes uncompressed.
    for (const auto& [name, bytes] : entries)
        builder.addEntry(new juce::MemoryInputStream(bytes, true), 0, name, juce::Time());
    juce::MemoryOutputStream out;
    // A non-fatal check, because the fatal ones of GoogleTest return without a value and so work
    // only in functions that return void.
    EXPECT_TRUE(builder.writeToStream(out, nullptr));
    return out.getMemoryBlock();
}

// A missing file gives an empty block, which never equals a carried picture, so callers need no
// separate check that the file exists.
juce::MemoryBlock fileBytes(const juce::File& file) {
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    return bytes;
}

// Every start brings the pictures the executable carries into the image
// folder, judged by what the folder holds: one missing, empty or cut short
// (as a full disk left it) is written again; one as carried, or another
// whole picture the service sent in its place, is kept. An entry named to
// climb out of the folder does not land.
TEST_F(ContentUpdaterTest, EachStartWritesTheCarriedPicturesThatAreNotWhole) {
    using OnDisk = std::optional<juce::MemoryBlock>;  // nullopt: no file
    // The function receives the carried bytes and returns what lies in the folder before the
    // start. The flag selects the bytes expected afterwards: those from before, or the carried
    // ones.
    const struct {
        const char* name;
        std::function<OnDisk(const juce::MemoryBlock& carried)> onDisk;
        bool kept;
    } cases[] = {
        {"missing", [](const auto&) { return OnDisk(); }, false},
        {"empty", [](const auto&) { return OnDisk(juce::MemoryBlock()); }, false},
        {"cut short",
         [](const auto& carried) {
             return OnDisk({carried.getData(), carried.getSize() / 2});
         },
         false},
        {"as carried", [](const auto& carried) { return OnDisk(carried); }, true},
        {"another whole picture", [](const auto&) { return OnDisk(pngBytes(9, 9)); }, true},
    };
    std::vector<std::pair<juce::String, juce::MemoryBlock>> entries;
    std::map<juce::String, juce::MemoryBlock> before;
    // Gives every picture its own size, 20 by 21, then 30 by 31 and so on, so that one written
    // under another's name would show.
    int side = 20;
    for (const auto& c : cases) {
        const auto name = juce::String(c.name).replaceCharacter(' ', '-') + ".png";
        entries.emplace_back(name, pngBytes(side, side + 1));
        side += 10;
        // Remembers what was put on disk only where there is a file. The missing case has no entry
        // in the map, and needs none as it is not marked as kept.
        if (const auto onDisk = c.onDisk(entries.back().second)) {
            ASSERT_TRUE(imageFolder().getChildFile(name).replaceWithData(onDisk->getData(), onDisk->getSize()));
            before[name] = *onDisk;
        }
    }
    // The five pictures are spread over two archives, two in the first and three in the second, so
    // the test fails if only one of them is unpacked.
    storage::FakeResources carried;
    carried.add("zip_img1_zip", zipOf({entries.begin(), entries.begin() + 2}));
    auto rest = std::vector<std::pair<juce::String, juce::MemoryBlock>>(entries.begin() + 2, entries.end());
    // Would land beside the image folder if its name were followed. It is left out without being
    // reported as a picture that could not be written.
    rest.emplace_back("../outside.png", pngBytes());
    carried.add("zip_img2_zip", zipOf(rest));

    cloud::ContentUpdater::Services withPictures;
    withPictures.resources = &carried;
    cloud::ContentUpdater start(*settings, withPictures);
    start.setDatabase(database.get());
    start.prepareForFirstUse(nullptr);

    EXPECT_TRUE(start.getPicturesNotWritten().isEmpty()) << start.getPicturesNotWritten();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& [name, bytes] = entries[i];
        EXPECT_TRUE(fileBytes(imageFolder().getChildFile(name)) == (cases[i].kept ? before[name] : bytes))
            << cases[i].name;
    }
    EXPECT_FALSE(imageFolder().getSiblingFile("outside.png").exists());
    EXPECT_TRUE(imageFolder().findChildFiles(juce::File::findFiles, false, "*.partial").isEmpty());
}

// A disk that takes only some of the carried pictures: the start says how
// many of them it could not write and why, and leaves no picture cut short
// under its name; a later start with room writes the rest.
TEST_F(ContentUpdaterTest, PicturesAFullDiskRefusesAreToldAndWrittenByALaterStartWithRoom) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    std::vector<std::pair<juce::String, juce::MemoryBlock>> entries;
    // The fixed seed repeats the same bytes in every run. Random bytes are no real pictures, which
    // is enough here, as each is compared only with what was carried.
    juce::Random random(5);
    for (int i = 0; i < 6; ++i) {
        // A picture of 5000 bytes needs two blocks of 4096, so the three blocks left free further
        // down hold one whole picture but not two.
        juce::MemoryBlock bytes(5000);
        random.fillBitsRandomly(bytes.getData(), bytes.getSize());
        entries.emplace_back("picture-" + juce::String(i) + ".png", bytes);
    }
    storage::FakeResources carried;
    carried.add("zip_img1_zip", zipOf(entries));
    cloud::ContentUpdater::Services withPictures;
    withPictures.resources = &carried;
    // Counts the pictures whose bytes are complete on disk; one that is cut short or missing
    // counts as 0.
    const auto written = [&] {
        int whole = 0;
        for (const auto& [name, bytes] : entries)
            whole += fileBytes(imageFolder().getChildFile(name)) == bytes ? 1 : 0;
        return whole;
    };

    storage::FolderFault disk(imageFolder(), storage::FolderFault::Kind::smallDisk);
    ASSERT_TRUE(disk.isActive()) << disk.getError();
    ASSERT_TRUE(disk.fillUp(3 * 4096));  // room for one picture and a half
    {
        cloud::ContentUpdater full(*settings, withPictures);
        full.setDatabase(database.get());
        full.prepareForFirstUse(nullptr);
        // The exact number is left open between 1 and 5, and the message has to agree with it:
        // with one whole picture it must speak of 5 of its 6 pictures.
        const int whole = written();
        EXPECT_GE(whole, 1);
        EXPECT_LT(whole, 6);
        const auto told = full.getPicturesNotWritten();
        EXPECT_TRUE(told.contains("could not write " + juce::String(6 - whole) + " of its 6 pictures")) << told;
        EXPECT_TRUE(told.contains(imageFolder().getFullPathName())) << told;
        EXPECT_TRUE(told.contains(std::strerror(ENOSPC))) << told;
        // Only whole pictures, and the filler.
        EXPECT_EQ(imageFolder().getNumberOfChildFiles(juce::File::findFiles), whole + 1);
    }

    // Only the free space changes. The folder keeps the pictures already written, and a new
    // updater has to find and fill the gaps.
    ASSERT_TRUE(disk.makeRoom());
    cloud::ContentUpdater roomy(*settings, withPictures);
    roomy.setDatabase(database.get());
    roomy.prepareForFirstUse(nullptr);
    EXPECT_TRUE(roomy.getPicturesNotWritten().isEmpty()) << roomy.getPicturesNotWritten();
    EXPECT_EQ(written(), 6);
}

// A stop request, the shutdown's, ends the writing of the carried pictures
// before the next one, so the shutdown does not wait for them all: a start
// leaves the pictures it had not written missing, and the next start writes
// them. The first start after an update writes every one whatever comes, as
// a picture of the older version left in place would be kept for good.
TEST_F(ContentUpdaterTest, AStopEndsThePicturesOfAStartButNotTheReplacementOfOlderOnes) {
    const std::vector<std::pair<juce::String, juce::MemoryBlock>> entries = {{"first.png", pngBytes(20, 21)},
                                                                             {"second.png", pngBytes(30, 31)}};
    storage::FakeResources carried;
    carried.add("zip_img1_zip", zipOf(entries));
    const auto onDisk = [&] {
        juce::StringArray found;
        for (const auto& [name, bytes] : entries)
            found.add(name + (fileBytes(imageFolder().getChildFile(name)) == bytes ? " carried" : " not carried"));
        return found.joinIntoString(", ");
    };
    // The first and the third row both claim an update and differ only in the older pictures. So
    // it is their presence, not the update alone, that makes a start go on writing after a stop
    // request.
    const struct {
        const char* how;
        bool afterUpdate;
        bool olderPictures;
        const char* stopped;  // what a start asked to stop leaves
    } cases[] = {
        {"the first start", true, false, "first.png not carried, second.png not carried"},
        {"a start that finds them missing", false, false, "first.png not carried, second.png not carried"},
        {"the first start after an update", true, true, "first.png carried, second.png carried"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Clears what the row before left behind, since the result depends on what the folder
        // holds.
        ASSERT_TRUE(imageFolder().deleteRecursively() && imageFolder().createDirectory());
        // A whole picture in its own right. A later start would keep it as one the service may
        // have sent, so it has to be replaced during the first start after the update.
        const auto older = pngBytes(9, 9);
        if (c.olderPictures) {
            for (const auto& [name, bytes] : entries)
                ASSERT_TRUE(imageFolder().getChildFile(name).replaceWithData(older.getData(), older.getSize()));
        }
        cloud::ContentUpdater::Services withPictures;
        withPictures.resources = &carried;
        withPictures.isFirstStartAfterUpdate = [&c] { return c.afterUpdate; };
        StoppedThread stopped;
        cloud::ContentUpdater start(*settings, withPictures);
        start.setDatabase(database.get());
        // False even where the image folder was empty, because the stop request ends the
        // preparation early.
        EXPECT_FALSE(start.prepareForFirstUse(&stopped));
        EXPECT_EQ(onDisk(), juce::String(c.stopped));
        // Pictures left out because of the stop are not reported as failed writes.
        EXPECT_TRUE(start.getPicturesNotWritten().isEmpty()) << start.getPicturesNotWritten();

        // The following start no longer counts as the first after an update, so it has to find the
        // missing pictures from the folder alone.
        withPictures.isFirstStartAfterUpdate = [] { return false; };
        cloud::ContentUpdater next(*settings, withPictures);
        next.setDatabase(database.get());
        next.prepareForFirstUse(nullptr);
        EXPECT_EQ(onDisk(), juce::String("first.png carried, second.png carried"));
        EXPECT_TRUE(imageFolder().findChildFiles(juce::File::findFiles, false, "*.partial").isEmpty());
    }
}

TEST_F(ContentUpdaterTest, UnchangedPackagesLeaveNoTempFilesAndReportNoChange) {
    ASSERT_TRUE(updater->checkOnline());
    bool changed = false;
    ASSERT_TRUE(updater->downloadContentXml(changed, false, nullptr, nullptr));
    EXPECT_TRUE(changed);
    // Each of the six kinds of content has its own stored file, named by its number.
    for (int kind = 0; kind < 6; ++kind)
        EXPECT_TRUE(xmlFolder().getChildFile(appdatabase::getContentXmlFileName(kind)).existsAsFile()) << kind;
    EXPECT_TRUE(tempFiles(xmlFolder()).isEmpty());

    // The service offers the same packages again, so they match the stored files. That leaves no
    // change to report and no temporary file behind.
    ASSERT_TRUE(updater->downloadContentXml(changed, false, nullptr, nullptr));
    EXPECT_FALSE(changed);
    EXPECT_TRUE(tempFiles(xmlFolder()).isEmpty());
    ASSERT_TRUE(updater->downloadContentXml(changed, true, nullptr, nullptr));
    EXPECT_TRUE(changed);  // always with full

    // Six calls in download order, each with the client's key.
    server->reset();
    ASSERT_TRUE(updater->downloadContentXml(changed, false, nullptr, nullptr));
    juce::StringArray paths;
    for (const auto& request : server->getRequests()) {
        EXPECT_EQ(request.key, updater->getDefaultBetaKey());
        // Cuts the action out of the raw header text, up to the end of its line, so the list shows
        // which method each call named and in what order.
        paths.add(request.headers.fromFirstOccurrenceOf("SOAPAction: ", false, false)
                      .upToFirstOccurrenceOf("\r", false, false));
    }
    ASSERT_EQ(paths.size(), 6);
    // AFailingPackageLeavesTheStoredFilesUntouched builds on this order: it breaks the last call,
    // after the other packages have arrived.
    EXPECT_TRUE(paths[0].contains("GetAllSonocraftsFullBeta"));
    EXPECT_TRUE(paths[5].contains("GetAllSelectTypes"));
}

TEST_F(ContentUpdaterTest, AFailingPackageLeavesTheStoredFilesUntouched) {
    ASSERT_TRUE(updater->checkOnline());
    bool changed = false;
    ASSERT_TRUE(updater->downloadContentXml(changed, false, nullptr, nullptr));
    const auto products = xmlFolder().getChildFile("products.xml").loadFileAsString();
    const auto serviceProducts = getServiceFolder().getChildFile("products.xml");
    // Makes the products on offer differ from the stored ones, so a file replaced too early would
    // show in the comparison.
    ASSERT_TRUE(serviceProducts.replaceWithText(serviceProducts.loadFileAsString().replace("Palisade", "Renamed")));

    // The fault hits the last package only. The changed products have been received by then and
    // must still not replace the stored file.
    for (const char* fault : {"nonxml", "soapfault", "refused"}) {
        server->setFault(fault, "GetAllSelectTypes");
        EXPECT_FALSE(updater->downloadContentXml(changed, false, nullptr, nullptr)) << fault;
        // The flag was true after the first download, so a failed one has to clear it.
        EXPECT_FALSE(changed);
        EXPECT_EQ(xmlFolder().getChildFile("products.xml").loadFileAsString(), products) << fault;
        EXPECT_TRUE(tempFiles(xmlFolder()).isEmpty()) << fault;
    }

    // A stop request between packages fails the same way.
    server->reset();
    StoppedThread stopped;
    EXPECT_FALSE(updater->downloadContentXml(changed, false, &stopped, nullptr));
    EXPECT_EQ(xmlFolder().getChildFile("products.xml").loadFileAsString(), products);
    EXPECT_TRUE(tempFiles(xmlFolder()).isEmpty());
}

TEST_F(ContentUpdaterTest, TheImportIsAllOrNothing) {
    storeServiceContent();
    // Only the presets are unreadable. The files of the product types and products are whole, yet
    // nothing of them may stay in the database either.
    ASSERT_TRUE(xmlFolder().getChildFile("sonocrafts.xml").replaceWithText("<broken"));
    EXPECT_FALSE(updater->updateDatabaseFromXml(true, nullptr, nullptr));
    EXPECT_EQ(count("productType"), 0);
    EXPECT_EQ(count("product"), 0);
    // A failed import does not get as far as the validation that writes the reports.
    EXPECT_TRUE(reports.isEmpty());

    // Cut short after hundreds of whole records: those were stored while the
    // rest was read, and go again with the rest of the import.
    storeServiceContent();
    const auto sonocrafts = xmlFolder().getChildFile("sonocrafts.xml");
    // Cuts off the end of the document, closing tags included, so the error shows only after the
    // records before it have been read.
    ASSERT_TRUE(sonocrafts.replaceWithText(sonocrafts.loadFileAsString().dropLastCharacters(200)));
    EXPECT_FALSE(updater->updateDatabaseFromXml(true, nullptr, nullptr));
    for (const char* table : {"productType", "product", "artist", "sonocraft"})
        EXPECT_EQ(count(table), 0) << table;
    EXPECT_TRUE(reports.isEmpty());

    storeServiceContent();
    StoppedThread stopped;
    EXPECT_FALSE(updater->updateDatabaseFromXml(true, &stopped, nullptr));
    EXPECT_EQ(count("product"), 0);

    // The key is set for the report's text, which names it.
    updater->setBetaKey("beta-1");
    ASSERT_TRUE(updater->updateDatabaseFromXml(true, nullptr, nullptr));
    EXPECT_GE(count("sonocraft"), 300);
    // Objects are fetched through the updater as well, so a successful import is visible there and
    // not only in the tables.
    EXPECT_NE(updater->getProduct(45368), nullptr);
    EXPECT_NE(updater->getArtist("sc-factory"), nullptr);
    EXPECT_EQ(reports, juce::StringArray("Validate online content from XML to Database update with beta key: beta-1"));
}

// A record the database refuses to store: the application's import passes it
// over; an import of whole packages only fails and stores nothing.
TEST_F(ContentUpdaterTest, ARefusedRecordFailsAnImportOfWholePackagesOnly) {
    storeServiceContent();
    // The trigger makes the insert of one single artist fail inside SQLite, while the content
    // files themselves stay valid.
    ASSERT_TRUE(
        database->exec("CREATE TRIGGER refuse BEFORE INSERT ON artist WHEN new.creatorId = 'sc-factory' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));

    cloud::ContentUpdater::Services services;
    services.validation.shared = &validator;
    // The one setting under test; the database, the settings and the validator are the same as for
    // the fixture's updater.
    services.wholePackagesOnly = true;
    cloud::ContentUpdater wholeOnly(*settings, services);
    wholeOnly.setDatabase(database.get());
    EXPECT_FALSE(wholeOnly.updateDatabaseFromXml(true, nullptr, nullptr));
    for (const char* table : {"artist", "product", "effect", "sonocraft"})
        EXPECT_EQ(count(table), 0) << table;
    EXPECT_TRUE(reports.isEmpty());

    // The trigger is still in place. The fixture's updater loses only the refused artist, and the
    // presets come in full number.
    EXPECT_TRUE(updater->updateDatabaseFromXml(true, nullptr, nullptr));
    EXPECT_EQ(count("artist", "creatorId = 'sc-factory'"), 0);
    EXPECT_GT(count("artist"), 0);
    EXPECT_GE(count("sonocraft"), 300);
}

TEST_F(ContentUpdaterTest, FactoryPresetsAreReplacedInOneStepAndUserPresetsStay) {
    storeServiceContent();
    ASSERT_TRUE(updater->updateDatabaseFromXml(true, nullptr, nullptr));
    const int before = count("sonocraft");
    const auto userId = queryText("SELECT id FROM sonocraft ORDER BY id LIMIT 1");
    // Turns one factory preset into a user preset that keeps its id, so the service may go on
    // offering a record with the same id.
    ASSERT_TRUE(database->exec(("UPDATE sonocraft SET isUser=1 WHERE id='" + userId + "'").toRawUTF8()));

    // The service now offers every second preset, renamed.
    auto presets = cloud::ContentXml::parse(getServiceFolder().getChildFile("sonocrafts.xml").loadFileAsString());
    ASSERT_NE(presets, nullptr);
    juce::StringArray offered;
    // Runs from the end because removing a child shifts the ones after it. With five records, 3
    // and 1 are removed while 4, 2 and 0 stay and are renamed.
    for (int i = presets->getNumChildElements(); --i >= 0;) {
        if (i % 2 == 1) {
            presets->removeChildElement(presets->getChildElement(i), true);
            continue;
        }
        auto* record = presets->getChildElement(i);
        offered.add(cloud::ContentXml::childText(*record, "a:Id"));
        auto* name = record->getChildByName("a:Name");
        name->deleteAllTextElements();
        name->addTextElement("New " + juce::String(i));
    }
    ASSERT_TRUE(getServiceFolder().getChildFile("sonocrafts.xml").replaceWithText(presets->toString()));
    ASSERT_TRUE(updater->checkOnline());

    // A failed reload after the clean-up loses nothing.
    ASSERT_TRUE(updater->removeFactorySonocrafts(nullptr));
    EXPECT_EQ(count("sonocraft"), before);
    // Breaks the last package, so the reload fails although the presets themselves were delivered.
    server->setFault("nonxml", "GetAllSelectTypes");
    EXPECT_FALSE(updater->reloadAllContent(nullptr, nullptr));
    EXPECT_EQ(count("sonocraft"), before);
    EXPECT_EQ(count("sonocraft", "name LIKE 'New %'"), 0);

    server->reset();
    ASSERT_TRUE(updater->removeFactorySonocrafts(nullptr));
    updater->reloadAllContent(nullptr, nullptr);
    offered.sort(false);
    juce::StringArray factory;
    // Takes the ids as one text and splits it at the blanks. Both lists are then sorted by the
    // same function, as the order SQLite gives need not match.
    for (const auto& id : juce::StringArray::fromTokens(
             queryText("SELECT group_concat(id, ' ') FROM (SELECT id FROM sonocraft WHERE isUser=0 ORDER BY id)"), " ",
             ""))
        factory.add(id);
    factory.sort(false);
    // If the user's preset is among those offered, it must not come back as a factory one. Where
    // its record was removed from the offer, this line changes nothing.
    offered.removeString(userId);
    EXPECT_EQ(factory, offered);
    EXPECT_EQ(count("sonocraft", "isUser=0 AND name NOT LIKE 'New %'"), 0);
    EXPECT_EQ(count("sonocraft", "id='" + userId + "' AND isUser=1"), 1);
}

TEST_F(ContentUpdaterTest, TheStartUpdateFollowsTheFlagFiles) {
    // The three conditions of a start, and what it should lead to: the number of package requests,
    // and whether the library holds presets afterwards.
    struct Case {
        bool forceOnline, forceInit, firstUse;
        int packageCalls;
        bool imported;
    };
    const Case cases[] = {
        {false, false, false, 0, false},  // nothing newer: the version request only
        {true, true, false, 0, false},    // both flags count as none
        {true, false, false, 6, true},    // download everything
        {false, true, false, 0, true},    // import the stored files without a download
        {false, false, true, 6, true},    // first use
    };
    for (const auto& c : cases) {
        // A fresh library each time.
        updater.reset();
        database.reset();
        ASSERT_TRUE(databaseFile.getFile().deleteFile());
        ASSERT_TRUE(databaseFile.createSchema({}));
        database = std::make_unique<appdatabase::DBal>(databaseFile.path(), "");
        makeUpdater();
        storeServiceContent();
        // Writes the flag file or makes sure that it is absent; deleting a file that does not
        // exist counts as success. A failed assertion in here ends only the lambda, not the test.
        const auto flag = [&](const char* name, bool present) {
            const auto file = xmlFolder().getChildFile(name);
            ASSERT_TRUE(present ? file.replaceWithText("1") : file.deleteFile());
        };
        flag("force_online.flag", c.forceOnline);
        flag("force_init_from_xml.flag", c.forceInit);
        server->reset();
        updater->checkAndUpdateAtStart(c.firstUse, nullptr);
        int packageCalls = 0;
        // Leaves out the version request, so that only the downloads of packages are counted.
        for (const auto& request : server->getRequests())
            packageCalls += request.body.contains("GetVersionsAndInfo") ? 0 : 1;
        EXPECT_EQ(packageCalls, c.packageCalls) << c.forceOnline << c.forceInit << c.firstUse;
        EXPECT_EQ(count("sonocraft") > 0, c.imported) << c.forceOnline << c.forceInit << c.firstUse;
    }
}

// Starts from an imported library in which no record waits for pictures, so each test lists just
// the records it is about.
class ContentImagesTest : public ContentUpdaterFixture {
protected:
    void SetUp() override {
        ContentUpdaterFixture::SetUp();
        storeServiceContent();
        ASSERT_TRUE(updater->updateDatabaseFromXml(true, nullptr, nullptr));
        // Stamps compare as text, so "9999" lies after every date of the form 2099-01-01 and no
        // record counts as outdated.
        for (const char* table : {"artist", "product", "effect", "productType", "selectType"})
            ASSERT_TRUE(database->exec((juce::String("UPDATE ") + table + " SET graphicsUpdated='9999'").toRawUTF8()));
        ASSERT_TRUE(updater->checkOnline());
    }

    void serveFile(const juce::String& name, const juce::MemoryBlock& bytes) {
        ASSERT_TRUE(getServiceFolder().getChildFile("files").getChildFile(name).replaceWithData(bytes.getData(),
                                                                                                bytes.getSize()));
    }

    // An empty stamp sorts before any date, which puts the artist back on the list of records
    // whose pictures are to be fetched.
    void listArtist(const juce::String& creatorId, const juce::String& url) {
        ASSERT_TRUE(database->exec(
            ("UPDATE artist SET graphicsUpdated='', urlImageMain='" + url + "' WHERE creatorId='" + creatorId + "'")
                .toRawUTF8()));
    }

    // A record waits for pictures while its content stamp is later than its picture stamp. This is
    // how the tests see whether a download was recorded.
    bool isListed(const juce::String& creatorId) {
        return count("artist", "creatorId='" + creatorId + "' AND updated>graphicsUpdated") == 1;
    }
};

TEST_F(ContentImagesTest, OnlyDecodablePicturesFromA2xxAnswerAreStoredUnderSafeNames) {
    // The name carries a query-like tail behind the extension. It is stored as "img_v2.png", so
    // the file still ends in its picture type.
    serveFile("img.png&v=2", pngBytes());
    serveFile("text.png", juce::MemoryBlock("not a picture", 13));
    // The percent signs are part of the file's real name in the service folder, so the slashes
    // appear only to someone who decodes it.
    serveFile("..%2F..%2Fx.png", pngBytes());
    listArtist("sc-factory", serviceUrl("files/img.png&v=2"));
    listArtist("sc-artist-01", serviceUrl("files/missing.png"));
    listArtist("sc-artist-02", serviceUrl("files/text.png"));
    listArtist("sc-artist-03", serviceUrl("files/..%2F..%2Fx.png"));

    // The result reads as false as soon as one picture is not stored, and it lists the addresses
    // concerned. The two good pictures are stored all the same.
    const auto pictures = updater->downloadMissingImages(false, nullptr, nullptr);
    EXPECT_FALSE(pictures);
    EXPECT_EQ(pictures.unstored, juce::StringArray(serviceUrl("files/missing.png"), serviceUrl("files/text.png")));
    EXPECT_FALSE(isListed("sc-factory"));
    EXPECT_EQ(queryText("SELECT locationImageMain FROM artist WHERE creatorId='sc-factory'"), "img_v2.png");
    EXPECT_TRUE(imageFolder().getChildFile("img_v2.png").existsAsFile());
    // The object the updater hands out has to carry the new file name too, not only the database
    // row.
    EXPECT_EQ(updater->getArtist("sc-factory")->locationImageMain, "img_v2.png");
    EXPECT_EQ(cloud::getContentImagePath("img_v2.png"), imageFolder().getFullPathName() + "/img_v2.png");

    // A 404 and a body that is no picture: nothing stored, still listed.
    EXPECT_TRUE(isListed("sc-artist-01"));
    EXPECT_TRUE(isListed("sc-artist-02"));
    EXPECT_FALSE(imageFolder().getChildFile("missing.png").exists());
    EXPECT_FALSE(imageFolder().getChildFile("text.png").exists());

    // The encoded traversal ends up as one file inside the folder.
    EXPECT_FALSE(isListed("sc-artist-03"));
    const auto location = queryText("SELECT locationImageMain FROM artist WHERE creatorId='sc-artist-03'");
    EXPECT_FALSE(location.containsAnyOf("/\\"));
    EXPECT_TRUE(imageFolder().getChildFile(location).existsAsFile());
    // Two steps up from the image folder, or one, is where a decoded name might have put the file.
    EXPECT_FALSE(profile.getRoot().getChildFile("x.png").exists());
    EXPECT_FALSE(profile.getDataFolder().getChildFile("x.png").exists());

    // The database holds file names only; no temporary file is left.
    EXPECT_EQ(count("artist", "locationImageMain LIKE '%/%' OR locationImageMain LIKE '%\\%'"), 0);
    EXPECT_TRUE(tempFiles(imageFolder()).isEmpty());
}

// The picture's header as a PNG of that size declares it; the pixels do not follow.
juce::MemoryBlock pngClaiming(const juce::MemoryBlock& png, juce::uint32 width, juce::uint32 height) {
    juce::MemoryBlock bytes(png);
    auto* data = static_cast<juce::uint8*>(bytes.getData());
    // A PNG holds its width at byte 16 and its height at byte 20, each as four bytes with the
    // highest first. The shifts are 24, 16, 8 and 0, so 4097 becomes 0, 0, 16, 1.
    for (int i = 0; i < 4; ++i) {
        data[16 + i] = static_cast<juce::uint8>(width >> (24 - 8 * i));
        data[20 + i] = static_cast<juce::uint8>(height >> (24 - 8 * i));
    }
    return bytes;
}

// Pictures the service sends are judged by their header before any pixel
// memory is taken, and stored no larger than the window shows them, so the
// window never decodes a huge one.
TEST_F(ContentImagesTest, PicturesAreStoredReducedAndHugeOnesRefusedFromTheirHeader) {
    struct Case {
        const char* name;
        juce::MemoryBlock bytes;
        int storedWidth;  // 0: refused
        int storedHeight;
    };
    // A picture that fits is stored as it is. The one of 3000 by 1500 shrinks to 1024 by 512 and
    // keeps its proportions. The last row claims just one column more than 4096 by 4096 and is
    // refused.
    const Case cases[] = {
        {"small.png", pngBytes(40, 30), 40, 30},
        {"wide.png", pngBytes(3000, 1500), 1024, 512},
        {"huge.png", pngClaiming(pngBytes(), 20000, 20000), 0, 0},
        {"beyond-cap.png", pngClaiming(pngBytes(), 4097, 4096), 0, 0},
    };
    for (const auto& c : cases) {
        serveFile(c.name, c.bytes);
        juce::String name;
        EXPECT_EQ(updater->downloadImage(serviceUrl("files/") + c.name, name, false), c.storedWidth > 0) << c.name;
        // A file that is missing gives a null image with a width and height of 0, so the same two
        // checks cover the refused pictures.
        const auto stored = juce::ImageFileFormat::loadFrom(imageFolder().getChildFile(c.name));
        EXPECT_EQ(stored.getWidth(), c.storedWidth) << c.name;
        EXPECT_EQ(stored.getHeight(), c.storedHeight) << c.name;
    }
}

// The outcome of the download does not matter here. Whatever name comes back must be empty or a
// plain file name directly inside the image folder.
TEST_F(ContentImagesTest, HostileNamesNeverLeaveTheImageFolder) {
    for (const juce::String url : {"../../x.png", "http://h/a/..\\..\\x.png", "/etc/passwd", "http://h/..",
                                   "C:\\data\\x.png", "http://h/files/"}) {
        juce::String name;
        updater->downloadImage(url, name, true);
        if (name.isNotEmpty()) {
            EXPECT_FALSE(name.containsAnyOf("/\\")) << url;
            EXPECT_NE(name, "..") << url;
            EXPECT_EQ(imageFolder().getChildFile(name).getParentDirectory(), imageFolder()) << url;
        }
    }
    EXPECT_FALSE(profile.getRoot().getChildFile("x.png").exists());
}

TEST_F(ContentImagesTest, AProductKeepsItsOldImagesUntilBothDownload) {
    // Only this one of the product's two pictures exists at the service. The address of the other
    // leads to no file.
    serveFile("pancake.png", pngBytes());
    ASSERT_TRUE(database->exec(("UPDATE product SET graphicsUpdated='', locationImageProductListUpdate='old-list', "
                                "locationImageProductPancakeListUpdate='old-pancake', "
                                "urlImageProductPancakeListUpdate='" +
                                serviceUrl("files/pancake.png") + "', urlImageProductListUpdate='" +
                                serviceUrl("files/none.png") + "' WHERE cmsId=45368")
                                   .toRawUTF8()));
    // Product types copy their overlay URLs without a download.
    ASSERT_TRUE(database->exec("UPDATE productType SET graphicsUpdated=''"));
    server->reset();

    const auto pictures = updater->downloadMissingImages(false, nullptr, nullptr);
    EXPECT_FALSE(pictures);
    EXPECT_EQ(pictures.unstored, juce::StringArray(serviceUrl("files/none.png")));
    // The pancake picture arrived, yet its column keeps the old name too: the two change together
    // or not at all.
    EXPECT_EQ(queryText("SELECT locationImageProductListUpdate || ' ' || locationImageProductPancakeListUpdate "
                        "FROM product WHERE cmsId=45368"),
              "old-list old-pancake");
    // The product stays listed, so the next run tries again, while the product types are done
    // without any download.
    EXPECT_EQ(count("product", "cmsId=45368 AND updated>graphicsUpdated"), 1);
    EXPECT_EQ(count("productType", "updated>graphicsUpdated"), 0);
    EXPECT_EQ(queryText("SELECT locationImageBeamButtonOverlay FROM productType LIMIT 1"),
              queryText("SELECT urlImageBeamButtonOverlay FROM productType LIMIT 1"));

    // Offline: an image that exists locally counts as stored, others fail.
    serveFile("list.png", pngBytes());
    server->setFault("refused", "GetVersionsAndInfo");
    ASSERT_FALSE(updater->checkOnline());
    // Puts the missing picture into the folder by hand. Its partner is there from the first run,
    // so the product can be completed without the service.
    ASSERT_TRUE(imageFolder().getChildFile("none.png").replaceWithData(pngBytes().getData(), pngBytes().getSize()));
    EXPECT_TRUE(updater->downloadMissingImages(false, nullptr, nullptr));
    EXPECT_EQ(count("product", "cmsId=45368 AND updated>graphicsUpdated"), 0);
}

// A product's two pictures and an effect's two, all refused by the service:
// each is asked for and named, the second of a pair as well as the first,
// and both records wait for their pictures.
TEST_F(ContentImagesTest, BothRefusedPicturesOfARecordAreAskedForAndNamed) {
    const auto effect = queryText("SELECT cmsId FROM effect ORDER BY cmsId LIMIT 1");
    ASSERT_TRUE(effect.isNotEmpty());
    // Listed in the order in which they are to be reported: the product's pair with the pancake
    // picture first, then the effect's pair with the icon first.
    const juce::StringArray refused{serviceUrl("files/gone-pancake-list.png"), serviceUrl("files/gone-list.png"),
                                    serviceUrl("files/gone-icon.png"), serviceUrl("files/gone-pancake-icon.png")};
    ASSERT_TRUE(database->exec(("UPDATE product SET graphicsUpdated='', urlImageProductPancakeListUpdate='" +
                                refused[0] + "', urlImageProductListUpdate='" + refused[1] + "' WHERE cmsId=45368")
                                   .toRawUTF8()));
    ASSERT_TRUE(database->exec(("UPDATE effect SET graphicsUpdated='', urlImageEffectIconUpdate='" + refused[2] +
                                "', urlImagePancakeEffectIconUpdate='" + refused[3] + "' WHERE cmsId=" + effect)
                                   .toRawUTF8()));

    const auto pictures = updater->downloadMissingImages(false, nullptr, nullptr);
    EXPECT_FALSE(pictures);
    // Joined by line breaks, so a failure prints both lists in full and shows a missing or
    // misplaced address at once.
    EXPECT_EQ(pictures.unstored.joinIntoString("\n"), refused.joinIntoString("\n"));
    EXPECT_EQ(count("product", "cmsId=45368 AND updated>graphicsUpdated"), 1);
    EXPECT_EQ(count("effect", "cmsId=" + effect + " AND updated>graphicsUpdated"), 1);
}

TEST_F(ContentUpdaterTest, AnUpdateKilledAtAnyMomentLeavesTheOldOrTheNewSet) {
    storeServiceContent();
    ASSERT_TRUE(updater->updateDatabaseFromXml(true, nullptr, nullptr));
    const int presets = count("sonocraft");
    ASSERT_GE(presets, 300);
    const int artists = count("artist");
    // Releases the updater and then the database, so that the file is closed and complete before
    // it is copied for each child.
    updater.reset();
    database.reset();

    // The new set: every artist and every preset renamed.
    for (const char* name : {"artists.xml", "sonocrafts.xml"}) {
        const auto stored = xmlFolder().getChildFile(name);
        // Puts "New " in front of each name, so that a count of names with this start tells the
        // new set from the old one.
        ASSERT_TRUE(stored.replaceWithText(stored.loadFileAsString().replace("<a:Name>", "<a:Name>New ")));
    }

    int runLength = 0;
    const auto work = databaseFile.getFile().getSiblingFile("work.sqlite3");
    // Each child gets a fresh copy of the old database. The journal of a killed run has to go
    // first, since SQLite would otherwise play it back into the new copy and mix two runs.
    const auto startChild = [&](juce::ChildProcess& child) {
        work.getSiblingFile("work.sqlite3-journal").deleteFile();
        return databaseFile.getFile().copyFileTo(work) &&
               child.start(juce::StringArray(juce::String(SONOCRAFT_CONTENT_UPDATE_CHILD),
                                             profile.getRoot().getFullPathName(), work.getFullPathName()));
    };
    // One whole run: the new set arrives, and it tells how long a run lasts.
    {
        juce::ChildProcess child;
        // The time runs from before the copying of the database until the child's exit, so the
        // random moments below cover the start of the process as well as the import.
        const auto started = juce::Time::getMillisecondCounter();
        ASSERT_TRUE(startChild(child));
        ASSERT_TRUE(child.waitForProcessToFinish(60000));
        ASSERT_EQ(child.getExitCode(), 0u);
        const int runMs = static_cast<int>(juce::Time::getMillisecondCounter() - started);
        appdatabase::DBal finished(work.getFullPathName(), "");
        ASSERT_EQ(contentdb::queryText(finished.getDatabase(), "SELECT count(*) FROM sonocraft WHERE name LIKE 'New %'")
                      .getIntValue(),
                  presets);
        // The lower bound keeps the range for the random moments from shrinking to nothing on a
        // very fast run.
        runLength = juce::jmax(50, runMs);
    }

    // The fixed seed repeats the same waiting times, though how far a child gets in that time
    // still varies with the machine.
    juce::Random random(29);
    for (int round = 0; round < 20; ++round) {
        juce::ChildProcess child;
        ASSERT_TRUE(startChild(child));
        // A random moment of the run (juce::ChildProcess::kill sends SIGKILL).
        juce::Thread::sleep(random.nextInt(runLength));
        child.kill();
        child.waitForProcessToFinish(10000);

        // Opening the file again is part of the test: whatever the killed process left unfinished
        // has to be undone here, without help from the updater.
        appdatabase::DBal reopened(work.getFullPathName(), "");
        ASSERT_TRUE(reopened.isOpened());
        const auto ask = [&](const juce::String& sql) { return contentdb::queryText(reopened.getDatabase(), sql); };
        EXPECT_EQ(ask("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(ask("SELECT count(*) FROM sonocraft").getIntValue(), presets) << round;
        const int renamed = ask("SELECT count(*) FROM sonocraft WHERE name LIKE 'New %'").getIntValue();
        const int renamedArtists = ask("SELECT count(*) FROM artist WHERE name LIKE 'New %'").getIntValue();
        // Artists and presets come from different packages, so the two counts must agree. Renamed
        // artists beside old presets would mean that a part of the import had become permanent by
        // itself.
        EXPECT_TRUE((renamed == 0 && renamedArtists == 0) || (renamed == presets && renamedArtists == artists))
            << "round " << round << ": " << renamed << " presets, " << renamedArtists << " artists";
    }
}

}  // namespace
