// Import of 10,000 SonoCraft records: phase by phase (parse, records from the
// XML, validate), and as the user waits for it, the content updater's whole
// import into an existing library grown to the given size (the package read
// from its file, every record checked and stored, the content cache loaded
// again), beside the rows it stores through one bare SQLite insert into that
// library, one pair of the two, back to back, in each repetition, and the
// import's ratios to that floor. Both sides store the same presets (a
// repetition whose counts differ fails), with the library's indices and
// triggers, and start on a connection just opened to a fresh copy of the
// library (opened, keyed and configured as the application opens it, its page
// cache the same; the open is not timed), so neither finds pages the other
// side's reads left in its cache: the import's time (and import_ms) runs from
// reading the package to the content cache loaded again, bare_ms from BEGIN
// to COMMIT of the insert, and ratio_to_bare is the first over the second;
// import_cpu_ms, bare_cpu_ms and ratio_to_bare_cpu are the same in CPU time,
// the import's second thread, which reads and checks the records while the
// first stores them, included. Read the median of the pairs, and q1 and q3
// for its spread.
//
// Options (before Google Benchmark's own):
//   --presets=N         presets of the existing library (default 100000; the shipped library grown)
//   --make-library=DIR  the library is grown in DIR, a new folder, and kept
//                       there for later runs (default: a temporary one)
//   --library=DIR       the library a run with --make-library=DIR and the same
//                       --presets kept: a run fails when DIR does not hold it
// Each repetition imports into a fresh copy of the library.

#include "appdatabase/BE_Sonocraft.h"
#include "appdatabase/ContentDatabaseKey.h"
#include "appdatabase/DBal.h"
#include "appdatabase/Stamp.h"
#include "appdatabase/storage/DatabaseInstaller.h"
#include "catalogue/products/ProductModelTable.h"
#include "cloud/content/ContentCache.h"
#include "cloud/content/ContentUpdater.h"
#include "cloud/content/ContentXml.h"
#include "cloud/library/ShippedLibraryResources.h"
#include "contentdb/GeneratedLibraryShape.h"
#include "contentdb/LibraryGrowth.h"
#include "conversion/SonocraftValidator.h"
#include "pedal/ManualMessageThread.h"
#include "settings/AppSettings.h"
#include "support/CheckedRun.h"
#include "support/LibraryFolder.h"
#include "support/PairedRuns.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kRecords = 10000;
// Import and bare insert pairs of a run. On a machine shared with other work
// even a side's CPU time spreads by about a sixth from one pair to the next:
// the median of a few pairs would move with it.
constexpr int kPairs = 31;
constexpr const char* kSonocraftsFile = "sonocrafts.xml";

struct Options {
    int presets = 100000;
};

Options& options() {
    static Options instance;
    return instance;
}

// The shipped library's records, repeated under new ids up to kRecords,
// stamped as newer than anything stored (as an update from the service is).
juce::String packageText(const juce::String& idPrefix, const juce::String& updated) {
    const auto shipped =
        cloud::ContentXml::parse(juce::File(SONOCRAFT_CONTENT_FOLDER).getChildFile(kSonocraftsFile).loadFileAsString());
    if (shipped == nullptr)
        bench::fail("reading the shipped package", "it does not parse");
    juce::XmlElement root("GetAllSonocraftsFullBetaResult");
    root.setAttribute("xmlns:a", "http://sonocraft.example/content/data");
    for (int i = 0; i < kRecords; ++i) {
        auto* copy = new juce::XmlElement(*shipped->getChildElement(i % shipped->getNumChildElements()));
        for (const auto& [tag, text] :
             {std::pair{"a:Id", idPrefix + juce::String(i)}, std::pair{"a:Updated", updated}}) {
            auto* field = copy->getChildByName(tag);
            field->deleteAllChildElements();
            field->addTextElement(text);
        }
        root.addChildElement(copy);
    }
    return root.toString();
}

std::vector<appdatabase::BE_Sonocraft::Ptr> entities(const juce::XmlElement& root) {
    std::vector<appdatabase::BE_Sonocraft::Ptr> result;
    for (const auto* record : root.getChildIterator()) {
        const auto productId = cloud::ContentXml::childText(*record, "a:ProductId").getIntValue();
        appdatabase::BE_Sonocraft::Ptr entity(
            new appdatabase::BE_Sonocraft(*record, catalogue::products::resolveContentProductId(productId)));
        entity->setArtist(new appdatabase::BE_Artist());
        result.push_back(entity);
    }
    return result;
}

void BM_Parse(benchmark::State& state) {
    const auto text = packageText("bench-", "2030-01-01T00:00:00.000Z");
    for (auto _ : state)
        benchmark::DoNotOptimize(cloud::ContentXml::parse(text));
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_Entities(benchmark::State& state) {
    const auto root = cloud::ContentXml::parse(packageText("bench-", "2030-01-01T00:00:00.000Z"));
    for (auto _ : state)
        benchmark::DoNotOptimize(entities(*root));
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_Validate(benchmark::State& state) {
    const auto root = cloud::ContentXml::parse(packageText("bench-", "2030-01-01T00:00:00.000Z"));
    const auto rows = entities(*root);
    conversion::SonocraftValidator validator;
    for (auto _ : state) {
        for (const auto& entity : rows)
            benchmark::DoNotOptimize(validator.validateAndReport(*entity, false));
        state.PauseTiming();
        validator.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

// ---- the existing library ----

bench::LibraryFolder& libraryFolder() {
    static bench::LibraryFolder folder("sonocraft-import-bench");
    return folder;
}

juce::File grownFile() {
    return libraryFolder().root().getChildFile("databaseV1.sqlite3");
}

juce::File workFolder() {
    return libraryFolder().root().getChildFile("work");
}

const juce::String& key() {
    static const juce::String derived = appdatabase::ContentDatabaseKey::deriveDefault();
    return derived;
}

// Its indices brought up to date, as every start of the application does.
void updateIndices() {
    appdatabase::DBal database(grownFile().getFullPathName(), key());
    if (!database.isOpened() || !database.createTableIndices.execute())
        bench::fail("updating the library's indices");
}

// The shipped library installed and grown to the chosen size.
void growLibrary() {
    const cloud::ShippedLibraryResources shipped;
    if (!appdatabase::DatabaseInstaller::installDatabaseFile(grownFile(), shipped, key()))
        bench::fail("installing the shipped library", grownFile().getFullPathName().toStdString());
    {
        appdatabase::DBal encrypted(grownFile().getFullPathName(), key());
        if (!encrypted.ensureEncrypted())
            bench::fail("keying the library");
    }
    contentdb::LibraryGrowth growth;
    growth.presets = options().presets;
    if (!growth.grow(grownFile(), key()))
        bench::fail("growing the library");
}

// The library, grown once for the run or kept by an earlier one, its indices
// up to date.
void prepareLibrary() {
    static bench::SharedSteps library([] {
        libraryFolder().prepare(
            "grown-" + juce::String(options().presets),
            [] { return contentdb::LibraryGrowth::heldPresets(grownFile(), key()) >= options().presets; }, growLibrary);
        updateIndices();
    });
    library.ensure();
}

void syncToDisk(const juce::File& file) {
    const int descriptor = ::open(file.getFullPathName().toRawUTF8(), O_RDONLY);
    const bool synced = descriptor >= 0 && ::fsync(descriptor) == 0;
    if (descriptor >= 0)
        ::close(descriptor);
    if (!synced)
        bench::fail("writing the library's copy to the disk");
}

// The content updater over a fresh copy of the grown library, as the
// application builds it, its packages in a content folder of its own.
struct ImportTarget {
    support::pedal::ManualMessageThread clock;
    std::unique_ptr<settings::AppSettings> settings;
    conversion::SonocraftValidator validator;
    std::unique_ptr<appdatabase::DBal> database;
    std::unique_ptr<cloud::ContentUpdater> updater;
    juce::File contentFolder = workFolder().getChildFile("content");

    ImportTarget() {
        prepareLibrary();
        workFolder().deleteRecursively();
        contentFolder.createDirectory();
        const auto databaseFile = workFolder().getChildFile(grownFile().getFileName());
        if (!grownFile().copyFileTo(databaseFile))
            bench::fail("copying the library", databaseFile.getFullPathName().toStdString());
        // Written out before the import: its commit's sync would otherwise
        // wait for the whole copy to reach the disk.
        syncToDisk(databaseFile);
        settings = std::make_unique<settings::AppSettings>(workFolder(), clock);
        database = std::make_unique<appdatabase::DBal>(databaseFile.getFullPathName(), key());
        if (!database->isOpened())
            bench::fail("opening the library's copy");
        cloud::ContentUpdater::Services services;
        services.validation.shared = &validator;
        services.validation.makeValidator = [] { return std::make_unique<conversion::SonocraftValidator>(); };
        services.contentFolder = contentFolder;
        updater = std::make_unique<cloud::ContentUpdater>(*settings, services);
        updater->setDatabase(database.get());
        const auto xmlFolder = contentFolder.getChildFile("XML");
        xmlFolder.createDirectory();
        for (const auto& file :
             juce::File(SONOCRAFT_CONTENT_FOLDER).findChildFiles(juce::File::findFiles, false, "*.xml"))
            file.copyFileTo(xmlFolder.getChildFile(file.getFileName()));
        updater->loadContentCache();
        // Loading the cache read through this connection: both sides of the
        // comparison start on one just opened instead.
        auto opened = std::make_unique<appdatabase::DBal>(databaseFile.getFullPathName(), key());
        if (!opened->isOpened())
            bench::fail("opening the library's copy again");
        updater->setDatabase(opened.get());
        database = std::move(opened);
    }

    // A package of kRecords new presets, newer than the library, in place of the shipped one.
    // Answers the prefix of the package's ids.
    juce::String placePackage(int run) {
        const auto stamp = juce::Time(2030 + run, 0, 1, 0, 0, 0, 0, false).toISO8601(true);
        const auto prefix = idPrefix("import", run);
        if (!contentFolder.getChildFile("XML")
                 .getChildFile(kSonocraftsFile)
                 .replaceWithText(packageText(prefix, stamp)))
            bench::fail("writing the package");
        return prefix;
    }

    // The presets stored whose ids start with the prefix (which ends in '-').
    long long storedUnder(const juce::String& prefix) const {
        sqlite3_stmt* count = nullptr;
        long long stored = -1;
        if (sqlite3_prepare_v2(database->getDatabase(), "SELECT count(*) FROM sonocraft WHERE id >= ?1 AND id < ?2", -1,
                               &count, nullptr) == SQLITE_OK) {
            const auto after = prefix.dropLastCharacters(1) + ".";
            sqlite3_bind_text(count, 1, prefix.toRawUTF8(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(count, 2, after.toRawUTF8(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(count) == SQLITE_ROW)
                stored = sqlite3_column_int64(count, 0);
        }
        sqlite3_finalize(count);
        return stored;
    }

    static juce::String idPrefix(const char* side, int run) {
        return juce::String(side) + "-" + juce::String(run) + "-" + juce::String(juce::Time::currentTimeMillis()) + "-";
    }
};

// A side's time and the presets it stored.
struct Stored {
    bench::Spent spent;
    long long presets = 0;
};

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// What the user waits for: the content updater's import of the package
// into a fresh copy of the library, from reading the files to the content
// cache loaded again.
Stored timeImport(int run) {
    ImportTarget target;
    const auto prefix = target.placePackage(run);
    const bench::Stopwatch stopwatch;
    if (!target.updater->updateDatabaseFromXml(false, nullptr, nullptr))
        bench::fail("the import");
    const bench::Spent spent = stopwatch.spent();
    return {spent, target.storedUnder(prefix)};
}

// The floor: the rows the import stores (every field of each valid record),
// through one bare prepared INSERT into a fresh copy of the same library, in
// one transaction, without reading, checking or looking up anything.
Stored timeBareInsert(int run) {
    ImportTarget target;
    const auto prefix = ImportTarget::idPrefix("bare", run);
    const auto root = cloud::ContentXml::parse(packageText(prefix, "2030-01-01T00:00:00.000Z"));
    std::vector<appdatabase::BE_Sonocraft::Ptr> rows;
    conversion::SonocraftValidator validator;
    for (const auto& row : entities(*root))
        if (validator.validateSonocraft(*row, false))
            rows.push_back(row);
    sqlite3* db = target.database->getDatabase();
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(
            db,
            "INSERT INTO sonocraft (id, creatorId, effectId, modelId, productId, sonocraftEffectName, "
            "name, description, youtubeId, videoHeadline, videoDescription, soundcloudId, soundcloudType, "
            "segment, data, isFeatured, isUser, created, updated) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, "
            "?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19)",
            -1, &insert, nullptr) != SQLITE_OK)
        bench::fail("preparing the bare insert");
    const bench::Stopwatch stopwatch;
    if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        bench::fail("the bare insert", sqlite3_errmsg(db));
    for (const auto& row : rows) {
        const auto text = [&](int parameter, const juce::String& value) {
            sqlite3_bind_text(insert, parameter, value.toRawUTF8(), -1, SQLITE_TRANSIENT);
        };
        text(1, row->id);
        text(2, row->creatorId);
        sqlite3_bind_int(insert, 3, row->effectId);
        sqlite3_bind_int(insert, 4, row->modelId);
        sqlite3_bind_int(insert, 5, row->productId);
        text(6, row->sonocraftEffectName);
        text(7, row->name);
        text(8, row->description);
        text(9, row->youtubeId);
        text(10, row->videoHeadline);
        text(11, row->videoDescription);
        text(12, row->soundcloudId);
        text(13, row->soundcloudType);
        text(14, row->segment);
        sqlite3_bind_blob(insert, 15, row->data.getData(), static_cast<int>(row->data.getSize()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 16, row->isFeatured ? 1 : 0);
        sqlite3_bind_int(insert, 17, row->isUser ? 1 : 0);
        text(18, appdatabase::Stamp::fromTime(row->created));
        text(19, appdatabase::Stamp::fromTime(row->updated));
        if (sqlite3_step(insert) != SQLITE_DONE)
            bench::fail("the bare insert", sqlite3_errmsg(db));
        sqlite3_reset(insert);
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        bench::fail("the bare insert's commit", sqlite3_errmsg(db));
    const bench::Spent spent = stopwatch.spent();
    sqlite3_finalize(insert);
    return {spent, target.storedUnder(prefix)};
}

// One repetition, one pair: the import, then the bare insert of the same
// rows into another fresh copy, each on a connection just opened; the time
// is the import's, the counters the pair's. Both sides must have stored the
// same number of presets.
void BM_ImportBesideBareInsert(benchmark::State& state) {
    static int run = 0;
    for (auto _ : state) {
        const Stored import = timeImport(++run);
        const Stored bare = timeBareInsert(run);
        if (import.presets != bare.presets || bare.presets <= 0)
            bench::fail("comparing like with like", "the import stored " + std::to_string(import.presets) +
                                                        " presets, the bare insert " + std::to_string(bare.presets));
        state.SetIterationTime(import.spent.wallSeconds);
        bench::reportPair(state, {"import", import.spent}, {"bare", bare.spent}, "ratio_to_bare");
    }
    state.counters["records"] = kRecords;
    state.counters["library_presets"] = options().presets;
    state.counters["peak_MB"] = peakMegabytes();
}

}  // namespace

int main(int argc, char** argv) {
    long long value = 0;
    if (contentdb::generated::takeOption(argc, argv, "presets", value))
        options().presets = static_cast<int>(value);
    if (options().presets < 0) {
        std::fprintf(stderr, "--presets must be 0 or more\n");
        return 1;
    }
    if (!libraryFolder().takeOptions(argc, argv))
        return 1;

    bench::registerCase("BM_Parse", BM_Parse)->Unit(benchmark::kMillisecond);
    bench::registerCase("BM_Entities", BM_Entities)->Unit(benchmark::kMillisecond);
    bench::registerCase("BM_Validate", BM_Validate)->Unit(benchmark::kMillisecond);
    bench::repeatWithQuartiles(
        bench::registerCase("BM_ImportBesideBareInsert", BM_ImportBesideBareInsert)->Unit(benchmark::kMillisecond),
        kPairs);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("library_presets", std::to_string(options().presets));
    const int status = bench::runChosenCases();
    benchmark::Shutdown();
    return status;
}
