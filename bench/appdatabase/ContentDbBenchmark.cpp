// Browse queries on a generated library, and a bulk content upsert of 10,000
// records beside the same inserts through a bare statement.
//
// Options (before Google Benchmark's own):
//   --presets=N     presets in the library (default 100000; measured at 1,000 to 1,000,000)
//   --artists=N     artists (default 1500)
//   --mmap=BYTES    memory-mapped reads on the browse connection (default 0: off)
// Each browse step of the library pane is timed as the pane asks it (its
// first page where the list comes a page at a time); its label names the
// step, or says that the request serves no browse step. Every one runs in
// three forms: warm (the same selection again and again), rotating (another
// selection each iteration) and cold (each repetition a new program on a new
// connection, the library file dropped from the operating system's cache
// first (after an untimed run that warms the program up), the open timed
// with the request, another selection each run; read the median of the
// repetitions, and q1 and q3 for its spread). A cold run is set beside a
// replay of the same request by bare SQLite in the same program (open, key,
// the statements the request ran with their values, every column of every row
// read), each pair back to back, and each ratio compares like with like:
// open_request_ms (the run's time) is the program's open and request,
// bare_open_request_ms the replay's open, key and statements, and
// ratio_to_bare the first over the second; then first_page_ms is the request
// alone on a connection opened before (the file dropped once more after the
// open), bare_first_page_ms the replay's statements alone on a connection
// opened and keyed before (the file dropped the same way), and
// first_page_ratio_to_bare the first over the second. Each time has its CPU
// time beside it (*_cpu_ms), and each ratio its CPU time ratio (*_cpu): the
// work done, without the waits for the disk or for a core. The library is
// built by a child process, so the run's peak memory, printed at its end, is
// what browsing needs (cold runs are children and do not count either). The
// generated library holds user presets (one in kUserPresetEvery), so the
// user's requests return rows (their selections are those of the user's
// presets), and a few hundred templates spread over every product, as a
// shipped library has.
#include "appdatabase/ContentDatabaseKey.h"
#include "appdatabase/DBal.h"
#include "appdatabase/ProductEffectIdsMap.h"
#include "contentdb/ContentDbFiles.h"
#include "contentdb/FakeContentLookup.h"
#include "contentdb/GeneratedLibraryShape.h"
#include "support/CheckedRun.h"
#include "support/PairedRuns.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace appdatabase;

struct Options {
    int presets = 100000;
    int artists = 1500;
    long long mmapBytes = 0;
};

Options& options() {
    static Options instance;
    return instance;
}

using namespace contentdb::generated;

constexpr int kPresetBytes = 320;
constexpr int kBulkRecords = 10000;
constexpr int kUserPresetEvery = 50;
// The lowest preset indices that are not the user's belong to the templates' creator.
constexpr int kTemplatePresets = 300;
const juce::String kTemplateCreator = request::SonocraftQueryBase::kTemplateCreatorId;
// A cold browse step takes milliseconds, much of them the disk's: on a shared
// machine its pairs spread widely, and a steady median wants many of them.
constexpr int kColdRuns = 30;
const juce::String kLocalCreator = "local";

// Whole-library reads build every preset object at once; beyond this size
// they measure the allocator, not the database, and set the peak memory.
constexpr int kWholeLibraryLimit = 100000;

// The artist, product and effect of one generated preset: a selection that exists.
struct Selection {
    int presetIndex = 0;
    juce::String artist;
    int product = 0;
    int effect = 0;
};

Selection selectionOf(int presetIndex) {
    const int productIndex = productIndexOf(presetIndex);
    return {presetIndex, artistId(scatter(presetIndex, options().artists)), kFirstProductId + productIndex,
            effectIdOf(productIndex, presetIndex % effectCountOf(productIndex))};
}

BE_Sonocraft::Ptr makePreset(int index, const juce::String& idPrefix) {
    const Selection selection = selectionOf(index);
    BE_Sonocraft::Ptr sonocraft(new BE_Sonocraft());
    sonocraft->id = idPrefix + juce::String(index);
    sonocraft->creatorId = selection.artist;
    sonocraft->productId = selection.product;
    sonocraft->effectId = selection.effect;
    sonocraft->modelId = 0x2B00 + (selection.product - kFirstProductId);
    sonocraft->sonocraftEffectName = "Effect " + juce::String(sonocraft->effectId);
    sonocraft->name = "Preset " + juce::String(index);
    sonocraft->description = "A preset with a description of moderate length for the detail view.";
    sonocraft->segment = (index / kProducts) % 3 == 0 ? "Bass" : "Guitar";  // both within each product
    sonocraft->youtubeId = "yt" + juce::String(index);
    sonocraft->isFeatured = index % 17 == 0;
    std::vector<char> data(kPresetBytes);
    for (int i = 0; i < kPresetBytes; ++i)
        data[static_cast<size_t>(i)] = static_cast<char>((index + i) & 0xFF);
    sonocraft->data = juce::MemoryBlock(data.data(), data.size());
    sonocraft->created = juce::Time(1600000000000LL + index);
    sonocraft->updated = sonocraft->created;
    if (index % kUserPresetEvery == 0) {
        sonocraft->creatorId = kLocalCreator;
        sonocraft->isUser = true;
    } else if (index < kTemplatePresets) {
        sonocraft->creatorId = kTemplateCreator;
    }
    return sonocraft;
}

// What the application holds in memory beside the library: the artists,
// products and effects the grouped lists name, and each product's effects.
void loadContentCatalogue(contentdb::FakeContentLookup& cache) {
    cache.addArtist(kLocalCreator, "Me");
    cache.addArtist(kTemplateCreator, "Templates");
    for (int a = 0; a < options().artists; ++a)
        cache.addArtist(artistId(a), "Artist " + juce::String(a % 1400), a % 5 != 0);
    for (int p = 0; p < kProducts; ++p) {
        std::vector<int> effects;
        for (int e = 0; e < effectCountOf(p); ++e) {
            cache.addEffect(effectIdOf(p, e), "Effect " + juce::String(effectIdOf(p, e)));
            effects.push_back(effectIdOf(p, e));
        }
        ProductEffectIdsMap::global().set(kFirstProductId + p, effects);
        cache.addProduct(kFirstProductId + p, "Product " + juce::String(p));
    }
}

// A step of the library's build that failed for one of its rows.
[[noreturn]] void failRow(const char* step, const char* row, int index) {
    bench::fail(step, std::string(row) + " " + std::to_string(index));
}

// The library, built once for all browse benchmarks.
struct Library {
    contentdb::ContentDbFiles files;
    contentdb::FakeContentLookup cache;
    std::unique_ptr<DBal> db;

    Library() {
        loadContentCatalogue(cache);
        const juce::String key = ContentDatabaseKey::deriveDefault();
        if (!files.createSchema(key))
            bench::fail("creating the library", files.path().toStdString());
        buildInChild(key);
        // Browse on a fresh connection, as after a start of the application:
        // its page cache is sized for the library as it now is.
        db = std::make_unique<DBal>(files.path(), key);
        if (!db->isOpened())
            bench::fail("opening the library");
        if (options().mmapBytes > 0)
            db->exec(("PRAGMA mmap_size = " + std::to_string(options().mmapBytes)).c_str());

        BE_Sonocraft::Ptr sample = db->getSonocraftById.execute("sc" + juce::String(kSampleIndex));
        if (sample == nullptr)
            failRow("reading the library", "no preset", kSampleIndex);
        artist = sample->creatorId;
        multiProduct = sample->productId;
        multiEffect = sample->effectId;
    }

    // The generator's heap and the writer's page cache stay out of this
    // process's peak memory.
    void buildInChild(const juce::String& key) {
        const pid_t child = ::fork();
        if (child < 0)
            bench::fail("building the library", "no process to build it in");
        if (child == 0) {
            // The child's step that failed goes to the standard error; the parent names the build.
            try {
                build(key);
            } catch (const bench::StepFailed& failed) {
                std::fprintf(stderr, "%s\n", failed.what());
                ::_exit(1);
            }
            ::_exit(0);
        }
        int status = 0;
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            bench::fail("building the library", "the process that built it failed (its step above)");
    }

    void build(const juce::String& key) {
        DBal writer(files.path(), key);
        if (!writer.isOpened() || !writer.createTableIndices.execute() || writer.beginTransaction() != SQLITE_OK)
            bench::fail("opening the library for writing");
        if (!writer.createOrUpdateArtist.execute(cache.getArtist(kLocalCreator)) ||
            !writer.createOrUpdateArtist.execute(cache.getArtist(kTemplateCreator)))
            bench::fail("storing the local and the templates' artists");
        for (int a = 0; a < options().artists; ++a)
            if (!writer.createOrUpdateArtist.execute(cache.getArtist(artistId(a))))
                failRow("storing the artists", "artist", a);
        for (int p = 0; p < kProducts; ++p) {
            for (int e = 0; e < effectCountOf(p); ++e)
                if (!writer.createOrUpdateEffect.execute(cache.getEffect(effectIdOf(p, e))))
                    failRow("storing the effects", "effect", effectIdOf(p, e));
            if (!writer.createOrUpdateProduct.execute(cache.getProduct(kFirstProductId + p)))
                failRow("storing the products", "product", p);
        }
        for (int i = 0; i < options().presets; ++i)
            if (!writer.createOrUpdateSonocraft.execute(makePreset(i, "sc")))
                failRow("storing the presets", "preset", i);
        if (writer.commitTransaction() != SQLITE_OK)
            bench::fail("committing the library");
        for (int i = 0; i < options().presets; i += 997)
            if (!writer.updateSonocraftFavorite.execute("sc" + juce::String(i), true))
                failRow("marking the favourites", "preset", i);
    }

    static constexpr int kSampleIndex = 59;  // lands on multi-effect product index 1
    juce::String artist;
    int multiProduct = 0;
    int multiEffect = 0;
};

Library& library() {
    return bench::sharedObject<Library>();
}

SonocraftFilter guitarFilter() {
    SonocraftFilter filter;
    filter.segment = "Guitar";
    return filter;
}

constexpr int kProduct = kFirstProductId + 10;  // a single-effect product

// One browse request: runs it for a selection and answers the size of its result.
using BrowseQuery = std::function<size_t(DBal&, const Selection&)>;

enum class Form { warm, rotating, cold };

// The library file's pages leave the operating system's cache.
void dropFromOsCache(const juce::String& path) {
    const int fd = ::open(path.toRawUTF8(), O_RDONLY);
    if (fd < 0)
        bench::fail("dropping the library from the system's cache", path.toStdString());
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

struct ColdResult {
    bench::Spent openAndRequest;      // the program's open and request
    bench::Spent bareOpenAndRequest;  // the bare replay: open, key and the request's statements
    bench::Spent request;             // the request alone, on a connection opened before
    bench::Spent bareRequest;         // the request's statements alone, on a bare connection opened before
    size_t rows = 0;
    bool opened = false;
};

// A start of the application as far as one request: a new program (this
// one, started again with the --cold-* options) opens the library (key,
// schema, statements) and runs the request once. A forked copy of this
// process would carry its large heap into the measure: every allocation of
// the copy walked free lists the library build left and copied the pages.
ColdResult coldRun(int queryIndex, const Selection& selection) {
    const juce::String path = library().files.path();
    dropFromOsCache(path);
    int channel[2];
    if (::pipe(channel) != 0)
        bench::fail("starting a cold run", "no pipe to its program");
    std::vector<std::string> arguments = {"appdatabase_bench",
                                          "--cold-library=" + path.toStdString(),
                                          "--cold-query=" + std::to_string(queryIndex),
                                          "--cold-preset=" + std::to_string(selection.presetIndex),
                                          "--cold-fd=" + std::to_string(channel[1]),
                                          "--presets=" + std::to_string(options().presets),
                                          "--artists=" + std::to_string(options().artists)};
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        ::execv("/proc/self/exe", argv.data());
        ::_exit(127);
    }
    ::close(channel[1]);
    ColdResult result;
    const bool received = ::read(channel[0], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    if (!received || !result.opened)
        failRow("a cold run", "its program gave no result for preset", selection.presetIndex);
    return result;
}

// What a request's selections name: a preset's artist, product and effect;
// a single-effect product (product-wide requests); or the product and effect
// of one of the user's own presets.
enum class Selects { preset, product, userPreset };

// The selection the warm form repeats: a busy artist's preset on a
// multi-effect product, a single-effect product, or the user's first preset.
Selection fixedSelection(Selects selects) {
    const Library& lib = library();
    switch (selects) {
        case Selects::preset:
            break;
        case Selects::product:
            return {54321 % options().presets, lib.artist, kProduct, effectIdOf(kProduct - kFirstProductId, 0)};
        case Selects::userPreset:
            return selectionOf(0);
    }
    return {54321 % options().presets, lib.artist, lib.multiProduct, lib.multiEffect};
}

// The selections the rotating and cold forms take in turn: a prime stride
// walks artists, products and effects; `next` goes on from one repetition to
// the next.
Selection nextSelection(int& next, Selects selects) {
    next = (next + 7907) % options().presets;
    return selectionOf(selects == Selects::userPreset ? next - next % kUserPresetEvery : next);
}

// `coldQuery` is the request's place in browseQueries() (-1: opening alone),
// for the cold form's program of its own. A cold run is one repetition of one
// iteration: its figures are read as the median over the repetitions.
void runBrowse(benchmark::State& state, const BrowseQuery& query, Form form, Selects selects, int& next,
               int coldQuery = -1) {
    DBal& db = *library().db;
    const Selection fixed = fixedSelection(selects);
    size_t rows = 0;
    // Warm means the pages are in the cache already, also for the first timed run.
    if (form == Form::warm)
        query(db, fixed);
    for (auto _ : state) {
        if (form == Form::cold) {
            const ColdResult result = coldRun(coldQuery, nextSelection(next, selects));
            state.SetIterationTime(result.openAndRequest.wallSeconds);
            rows = result.rows;
            if (coldQuery >= 0) {
                bench::reportPair(state, {"open_request", result.openAndRequest},
                                  {"bare_open_request", result.bareOpenAndRequest}, "ratio_to_bare");
                bench::reportPair(state, {"first_page", result.request}, {"bare_first_page", result.bareRequest},
                                  "first_page_ratio_to_bare");
            }
        } else {
            rows = query(db, form == Form::rotating ? nextSelection(next, selects) : fixed);
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
}

template <typename Result, typename Run>
BrowseQuery browse(Run run) {
    return [run](DBal& db, const Selection& selection) {
        Result result;
        run(db, selection, result);
        return static_cast<size_t>(result.size());
    };
}

struct NamedQuery {
    const char* name;
    // The browse step of the library pane the request serves, as the pane
    // asks it (tab, level, what the level shows), or kNotABrowseStep.
    const char* step;
    BrowseQuery query;
    Selects selects;
};

constexpr const char* kNotABrowseStep = "not a browse step";

// The templates tab with the guitar filter, as the pane asks it.
SonocraftFilter templatesFilter() {
    SonocraftFilter filter = guitarFilter();
    filter.templatesOnly = true;
    return filter;
}

SonocraftFilter favoritesFilter() {
    SonocraftFilter filter;
    filter.favoritesOnly = true;
    return filter;
}

// The effect list of a level: the effects, and of each the first preset that
// tells whether it has any (firstOf answers that preset's list).
template <typename FirstOf>
size_t effectListStep(const EffectList& effects, FirstOf firstOf) {
    size_t kept = 0;
    for (const BE_Effect* effect : effects) {
        SonocraftList first;
        firstOf(effect->cmsId, first);
        kept += first.isEmpty() ? 0 : 1;
    }
    return kept;
}

std::vector<NamedQuery> browseQueries() {
    return {
        // ---- Library and Templates tabs, by product ----
        {"GetSelectedProducts_Nothing", "by product 1: the products",
         browse<juce::Array<int>>([](DBal& db, const Selection&, juce::Array<int>& products) {
             db.getSelectedProducts.execute(products, {}, kNoSelection, guitarFilter());
         }),
         Selects::preset},
        {"EffectList_Product", "by product 2: a multi-effect product's effects",
         [](DBal& db, const Selection& s) -> size_t {
             EffectList effects;
             db.getEffectsForProduct.execute(effects, s.product, guitarFilter());
             return effectListStep(effects, [&](int effect, SonocraftList& first) {
                 db.getFirstSonocraftForEffectAndProduct.execute(first, effect, s.product, {}, guitarFilter());
             });
         },
         Selects::preset},
        {"GetSonocraftPageGroupedByArtist_Product", "by product 3: a single-effect product's presets by artist",
         browse<SonocraftGroups>([](DBal& db, const Selection& s, SonocraftGroups& groups) {
             SonocraftPagePosition first;
             db.getSonocraftPageGroupedByArtist.execute(groups, s.product, kNoSelection, guitarFilter(), first);
         }),
         Selects::product},
        {"GetSonocraftPageGroupedByArtist_Effect", "by product 3: an effect's presets by artist",
         browse<SonocraftGroups>([](DBal& db, const Selection& s, SonocraftGroups& groups) {
             SonocraftPagePosition first;
             db.getSonocraftPageGroupedByArtist.execute(groups, s.product, s.effect, {}, first);
         }),
         Selects::preset},
        {"GetSonocraftPageForArtistAndProduct", "by product 4: an artist's presets of the product",
         browse<SonocraftList>([](DBal& db, const Selection& s, SonocraftList& list) {
             SonocraftPagePosition first;
             db.getSonocraftPageForArtistAndProduct.execute(list, s.artist, s.product, s.effect, {}, first);
         }),
         Selects::preset},
        // ---- Library and Templates tabs, by artist ----
        {"GetSelectedArtists_Nothing", "by artist 1: the artists",
         browse<juce::StringArray>([](DBal& db, const Selection&, juce::StringArray& artists) {
             db.getSelectedArtists.execute(artists, kNoSelection, kNoSelection, guitarFilter());
         }),
         Selects::preset},
        {"GetSonocraftsForArtistGroupedByProduct", "by artist 2: an artist's presets by product",
         browse<SonocraftGroups>([](DBal& db, const Selection& s, SonocraftGroups& groups) {
             db.getSonocraftsForArtistGroupedByProduct.execute(groups, s.artist, {});
         }),
         Selects::preset},
        {"EffectList_ProductAndArtist", "by artist 3: an artist's effects of a product",
         [](DBal& db, const Selection& s) -> size_t {
             EffectList effects;
             db.getEffectsForProductAndArtist.execute(effects, s.product, s.artist, {});
             if (effects.size() == 1) {
                 SonocraftGroups groups;
                 db.getSonocraftsForArtistAndTheEffectsOfAProductGroupedByEffect.execute(groups, s.artist, s.product,
                                                                                         {});
             }
             return effectListStep(effects, [&](int effect, SonocraftList& first) {
                 db.getFirstSonocraftForEffectAndProduct.execute(first, effect, s.product, s.artist, {});
             });
         },
         Selects::preset},
        {"GetSelectedSonocraftPage_ArtistProductEffect", "by artist 4: an artist's presets of an effect",
         browse<SonocraftList>([](DBal& db, const Selection& s, SonocraftList& list) {
             SonocraftPagePosition first;
             db.getSelectedSonocraftPage.execute(list, s.artist, s.product, s.effect, {}, first);
         }),
         Selects::preset},
        // ---- Templates tab: the steps that do not name the templates' creator ----
        {"GetSelectedProducts_Templates", "templates 1: the products, or whether the templates' creator is listed",
         browse<juce::Array<int>>([](DBal& db, const Selection&, juce::Array<int>& products) {
             db.getSelectedProducts.execute(products, kTemplateCreator, kNoSelection, templatesFilter());
         }),
         Selects::preset},
        {"EffectList_Templates", "templates by product 2: a multi-effect product's effects",
         [](DBal& db, const Selection& s) -> size_t {
             EffectList effects;
             db.getEffectsForProduct.execute(effects, s.product, templatesFilter());
             return effectListStep(effects, [&](int effect, SonocraftList& first) {
                 db.getSonocraftsForEffectAndProduct.execute(first, effect, s.product, kTemplateCreator,
                                                             templatesFilter());
             });
         },
         Selects::preset},
        {"GetSonocraftPageGroupedByArtist_Product_Templates",
         "templates by product 3: a single-effect product's templates",
         browse<SonocraftGroups>([](DBal& db, const Selection& s, SonocraftGroups& groups) {
             SonocraftPagePosition first;
             db.getSonocraftPageGroupedByArtist.execute(groups, s.product, kNoSelection, templatesFilter(), first);
         }),
         Selects::product},
        {"GetSonocraftPageGroupedByArtist_Effect_Templates", "templates by product 3: an effect's templates",
         browse<SonocraftGroups>([](DBal& db, const Selection& s, SonocraftGroups& groups) {
             SonocraftPagePosition first;
             db.getSonocraftPageGroupedByArtist.execute(groups, s.product, s.effect, templatesFilter(), first);
         }),
         Selects::preset},
        // ---- Favorites tab ----
        {"GetSelectedSonocraftPage_Favorites", "favorites 1: the favourites",
         browse<SonocraftList>([](DBal& db, const Selection&, SonocraftList& list) {
             SonocraftPagePosition first;
             db.getSelectedSonocraftPage.execute(list, {}, kNoSelection, kNoSelection, favoritesFilter(), first);
         }),
         Selects::preset},
        // ---- User tab ----
        {"GetSelectedProducts_User", "user 1: the products of the user's presets",
         browse<juce::Array<int>>([](DBal& db, const Selection&, juce::Array<int>& products) {
             db.getSelectedProducts.execute(products, kLocalCreator, kNoSelection, {});
         }),
         Selects::preset},
        {"EffectList_User", "user 2: the effects of the user's presets of a product",
         [](DBal& db, const Selection& s) -> size_t {
             EffectList effects;
             db.getEffectsForProductAndArtist.execute(effects, s.product, kLocalCreator, {});
             return effectListStep(effects, [&](int effect, SonocraftList& first) {
                 db.getFirstSonocraftForArtistAndProduct.execute(first, kLocalCreator, s.product, effect, {});
             });
         },
         Selects::userPreset},
        {"GetSonocraftPageForArtistAndProduct_User", "user 3: the user's presets of a product",
         browse<SonocraftList>([](DBal& db, const Selection& s, SonocraftList& list) {
             SonocraftPagePosition first;
             db.getSonocraftPageForArtistAndProduct.execute(list, kLocalCreator, s.product, s.effect, {}, first);
         }),
         Selects::userPreset},
        // ---- every tab ----
        {"GetSonocraftById", "a preset's detail",
         [](DBal& db, const Selection& s) -> size_t {
             return db.getSonocraftById.execute("sc" + juce::String(s.presetIndex)) != nullptr ? 1 : 0;
         },
         Selects::preset},
        // ---- whole lists the pane no longer asks for, and other callers ----
        {"GetSonocraftsForArtistAndProduct", kNotABrowseStep,
         browse<SonocraftList>([](DBal& db, const Selection& s, SonocraftList& list) {
             db.getSonocraftsForArtistAndProduct.execute(list, s.artist, s.product, s.effect, {});
         }),
         Selects::preset},
        {"GetSonocraftsForArtistAndProduct_User", kNotABrowseStep,
         browse<SonocraftList>([](DBal& db, const Selection& s, SonocraftList& list) {
             db.getSonocraftsForArtistAndProduct.execute(list, kLocalCreator, s.product, s.effect, {});
         }),
         Selects::userPreset},
        {"GetSelectedSonocrafts_ArtistProductEffect", kNotABrowseStep,
         browse<SonocraftList>([](DBal& db, const Selection& s, SonocraftList& list) {
             db.getSelectedSonocrafts.execute(list, s.artist, s.product, s.effect, {});
         }),
         Selects::preset},
        {"GetSelectedSonocrafts_Favorites", kNotABrowseStep,
         browse<SonocraftList>([](DBal& db, const Selection&, SonocraftList& list) {
             db.getSelectedSonocrafts.execute(list, {}, kNoSelection, kNoSelection, favoritesFilter());
         }),
         Selects::preset},
        {"GetSelectedSonocrafts_Product", kNotABrowseStep,
         browse<SonocraftList>([](DBal& db, const Selection& s, SonocraftList& list) {
             db.getSelectedSonocrafts.execute(list, {}, s.product, kNoSelection, guitarFilter());
         }),
         Selects::product},
        {"GetSelectedSonocrafts_Artist", kNotABrowseStep,
         browse<SonocraftList>([](DBal& db, const Selection& s, SonocraftList& list) {
             db.getSelectedSonocrafts.execute(list, s.artist, kNoSelection, kNoSelection, {});
         }),
         Selects::preset},
        {"GetSonocraftsForEffectAndProduct", kNotABrowseStep,
         browse<SonocraftList>([](DBal& db, const Selection& s, SonocraftList& list) {
             db.getSonocraftsForEffectAndProduct.execute(list, s.effect, s.product, {}, guitarFilter());
         }),
         Selects::product},
        {"GetSonocraftsForEffectAndProduct_Artist", kNotABrowseStep,
         browse<SonocraftList>([](DBal& db, const Selection& s, SonocraftList& list) {
             db.getSonocraftsForEffectAndProduct.execute(list, s.effect, s.product, s.artist, {});
         }),
         Selects::preset},
        {"GetSonocraftsForProductGroupedByArtist", kNotABrowseStep,
         browse<SonocraftGroups>([](DBal& db, const Selection& s, SonocraftGroups& groups) {
             db.getSonocraftsForProductGroupedByArtist.execute(groups, s.product, guitarFilter());
         }),
         Selects::product},
        {"GetSonocraftsForEffectGroupedByArtist", kNotABrowseStep,
         browse<SonocraftGroups>([](DBal& db, const Selection& s, SonocraftGroups& groups) {
             db.getSonocraftsForEffectGroupedByArtist.execute(groups, s.effect, s.product, {});
         }),
         Selects::preset},
        {"GetUserSonocraftsForProductAndSonocraftEffect", kNotABrowseStep,
         browse<SonocraftList>([](DBal& db, const Selection& s, SonocraftList& list) {
             db.getUserSonocraftsForProductAndSonocraftEffect.execute(list, s.product,
                                                                      "Effect " + juce::String(s.effect));
         }),
         Selects::userPreset},
        {"GetSonocrafts_Artist", kNotABrowseStep,
         browse<SonocraftList>(
             [](DBal& db, const Selection& s, SonocraftList& list) { db.getSonocrafts.execute(list, s.artist, {}); }),
         Selects::preset},
        {"GetSelectedArtists_Product", kNotABrowseStep,
         browse<juce::StringArray>([](DBal& db, const Selection& s, juce::StringArray& artists) {
             db.getSelectedArtists.execute(artists, s.product, kNoSelection, guitarFilter());
         }),
         Selects::product},
        {"GetSelectedArtists_Effect", kNotABrowseStep,
         browse<juce::StringArray>([](DBal& db, const Selection& s, juce::StringArray& artists) {
             db.getSelectedArtists.execute(artists, s.product, s.effect, {});
         }),
         Selects::preset},
        {"GetSelectedProducts_Artist", kNotABrowseStep,
         browse<juce::Array<int>>([](DBal& db, const Selection& s, juce::Array<int>& products) {
             db.getSelectedProducts.execute(products, s.artist, kNoSelection, {});
         }),
         Selects::preset},
    };
}

size_t nothingMore(DBal&, const Selection&) {
    return 0;
}

void openLibraryCold(benchmark::State& state) {
    static int next = 0;
    runBrowse(state, nothingMore, Form::cold, Selects::preset, next);
}

// ---- the bare replay ----

// One statement a request ran: its text as prepared and the values bound to
// its numbered parameters.
struct TracedStatement {
    struct Value {
        int type = SQLITE_NULL;
        long long integer = 0;
        double real = 0;
        std::string bytes;  // text, or a blob's bytes
    };
    std::string sql;
    std::vector<std::pair<int, Value>> parameters;
};

int hexDigit(char c) {
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// The literal SQLite wrote for a bound value at `at` of an expanded statement; `at` moves past it.
TracedStatement::Value readLiteral(const std::string& text, size_t& at) {
    TracedStatement::Value value;
    if (text.compare(at, 4, "NULL") == 0) {
        at += 4;
    } else if (text[at] == '\'') {
        value.type = SQLITE_TEXT;
        for (++at; at < text.size(); ++at) {
            if (text[at] == '\'' && (at + 1 >= text.size() || text[at + 1] != '\''))
                break;
            value.bytes += text[at];
            at += text[at] == '\'' ? 1 : 0;
        }
        ++at;
    } else if (text.compare(at, 2, "x'") == 0) {
        value.type = SQLITE_BLOB;
        for (at += 2; text[at] != '\''; at += 2)
            value.bytes += static_cast<char>(hexDigit(text[at]) * 16 + hexDigit(text[at + 1]));
        ++at;
    } else {
        const size_t end = text.find_first_not_of("+-0123456789.eE", at);
        const std::string number = text.substr(at, end - at);
        value.type = number.find_first_of(".eE") == std::string::npos ? SQLITE_INTEGER : SQLITE_FLOAT;
        value.integer = std::atoll(number.c_str());
        value.real = std::atof(number.c_str());
        at = end;
    }
    return value;
}

// The bound values read back from the expanded text: it is the prepared text
// with each "?N" replaced by its value's literal.
TracedStatement traced(const char* prepared, const char* expanded) {
    TracedStatement statement{prepared, {}};
    const std::string text(expanded);
    size_t at = 0;
    for (size_t i = 0; i < statement.sql.size();) {
        if (statement.sql[i] != '?') {
            ++i;
            ++at;
            continue;
        }
        size_t digits = i + 1;
        while (digits < statement.sql.size() && std::isdigit(static_cast<unsigned char>(statement.sql[digits])))
            ++digits;
        statement.parameters.emplace_back(std::atoi(statement.sql.c_str() + i + 1), readLiteral(text, at));
        i = digits;
    }
    return statement;
}

// The statements the request runs on a connection of the application's, as SQLite traces them.
std::vector<TracedStatement> traceStatements(const std::string& path, const BrowseQuery& query,
                                             const Selection& selection) {
    std::vector<TracedStatement> statements;
    DBal db(juce::String(path), ContentDatabaseKey::deriveDefault());
    sqlite3_trace_v2(
        db.getDatabase(), SQLITE_TRACE_STMT,
        [](unsigned, void* context, void* statement, void* text) {
            // Statements of triggers are traced as comments; the statement that fired them is replayed.
            if (std::strncmp(static_cast<const char*>(text), "--", 2) == 0)
                return 0;
            auto* prepared = static_cast<sqlite3_stmt*>(statement);
            char* expanded = sqlite3_expanded_sql(prepared);
            static_cast<std::vector<TracedStatement>*>(context)->push_back(traced(sqlite3_sql(prepared), expanded));
            sqlite3_free(expanded);
            return 0;
        },
        &statements);
    query(db, selection);
    return statements;
}

// What the bare replay's time includes: the open and key with the
// statements, as a start does, or the statements alone on a connection
// opened and keyed before, the file dropped after the open.
enum class BareTimed { openAndRequest, request };

// The floor of a request: a program of our own on the same SQLite build
// opens the file with the same key, prepares the same statements, binds the
// same values and reads every column of every row, then closes.
bench::Spent bareReplay(const std::string& path, const std::vector<TracedStatement>& statements, BareTimed timed) {
    const juce::MemoryBlock key = ContentDatabaseKey::cipherKey(ContentDatabaseKey::deriveDefault());
    dropFromOsCache(juce::String(path));
    bench::Stopwatch stopwatch;
    sqlite3* db = nullptr;
    // The key is checked at the first read: the open reads the schema so the request alone finds it read.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_key_v2(db, nullptr, key.getData(), static_cast<int>(key.getSize())) != SQLITE_OK ||
        (timed == BareTimed::request &&
         sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK))
        bench::fail("opening the library for the bare replay");
    if (timed == BareTimed::request) {
        dropFromOsCache(juce::String(path));
        stopwatch.restart();
    }
    size_t touched = 0;
    for (const auto& each : statements) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, each.sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            bench::fail("preparing a statement of the bare replay", each.sql);
        for (const auto& [number, value] : each.parameters) {
            if (value.type == SQLITE_INTEGER)
                sqlite3_bind_int64(statement, number, value.integer);
            else if (value.type == SQLITE_FLOAT)
                sqlite3_bind_double(statement, number, value.real);
            else if (value.type == SQLITE_TEXT)
                sqlite3_bind_text(statement, number, value.bytes.data(), static_cast<int>(value.bytes.size()),
                                  SQLITE_STATIC);
            else if (value.type == SQLITE_BLOB)
                sqlite3_bind_blob(statement, number, value.bytes.data(), static_cast<int>(value.bytes.size()),
                                  SQLITE_STATIC);
        }
        while (sqlite3_step(statement) == SQLITE_ROW)
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                touched += sqlite3_column_type(statement, column) == SQLITE_INTEGER
                               ? static_cast<size_t>(sqlite3_column_int64(statement, column) & 1)
                               : static_cast<size_t>(sqlite3_column_bytes(statement, column));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    benchmark::DoNotOptimize(touched);
    return stopwatch.spent();
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The cold program: one request on a new connection, its time and size
// written to the parent's pipe, each form of it with the bare replay of its
// statements right after it.
int runColdRequest(const std::string& path, int queryIndex, int presetIndex, int resultFd) {
    contentdb::FakeContentLookup catalogue;
    loadContentCatalogue(catalogue);
    const auto queries = browseQueries();
    if (queryIndex >= static_cast<int>(queries.size()))
        return 1;
    const BrowseQuery query =
        queryIndex < 0 ? BrowseQuery(nothingMore) : queries[static_cast<size_t>(queryIndex)].query;
    const Selection selection = selectionOf(presetIndex);
    // A first, untimed run also warms this new program up (code, heap) as
    // the running application and a bare program alike would be: the runs
    // timed after it find the file cold, not the program.
    const auto statements = traceStatements(path, query, selection);
    ColdResult result;
    dropFromOsCache(juce::String(path));
    bench::Stopwatch stopwatch;
    {
        DBal db(juce::String(path), ContentDatabaseKey::deriveDefault());
        result.opened = db.isOpened();
        result.rows = result.opened ? query(db, selection) : 0;
    }
    result.openAndRequest = stopwatch.spent();
    if (queryIndex >= 0) {
        result.bareOpenAndRequest = bareReplay(path, statements, BareTimed::openAndRequest);
        // Once more, the request alone: opened, then the file dropped again.
        {
            DBal db(juce::String(path), ContentDatabaseKey::deriveDefault());
            dropFromOsCache(juce::String(path));
            stopwatch.restart();
            if (db.isOpened())
                query(db, selection);
            result.request = stopwatch.spent();
        }
        result.bareRequest = bareReplay(path, statements, BareTimed::request);
    }
    return ::write(resultFd, &result, sizeof result) == static_cast<ssize_t>(sizeof result) ? 0 : 1;
}

void registerBrowseBenchmarks() {
    // A cold run starts a program: one per repetition.
    const auto cold = [](benchmark::internal::Benchmark* registered) {
        bench::repeatWithQuartiles(registered->Unit(benchmark::kMillisecond), kColdRuns);
    };
    // Opening alone: the key, the schema and every statement.
    cold(bench::registerCase("BM_OpenLibrary/cold", openLibraryCold));
    const auto queries = browseQueries();
    for (size_t index = 0; index < queries.size(); ++index) {
        const auto& each = queries[index];
        const std::string name = std::string("BM_") + each.name;
        const std::string step = each.step;
        for (const Form form : {Form::warm, Form::rotating, Form::cold}) {
            const char* formName = form == Form::warm ? "/warm" : form == Form::rotating ? "/rotating" : "/cold";
            auto next = std::make_shared<int>(0);
            auto* registered = bench::registerCase(name + formName, [query = each.query, selects = each.selects, form,
                                                                     index, step, next](benchmark::State& state) {
                runBrowse(state, query, form, selects, *next, static_cast<int>(index));
                state.SetLabel(step);
            });
            if (form == Form::cold)
                cold(registered);
            else
                registered->Unit(benchmark::kMillisecond);
        }
    }
}

// Reading the whole library (validator, export) is not a browse step; shown
// for scale, on libraries of up to kWholeLibraryLimit presets.
void BM_GetSonocrafts_WholeLibrary(benchmark::State& state) {
    DBal& db = *library().db;
    SonocraftList list;
    for (auto _ : state)
        db.getSonocrafts.execute(list, {}, {});
    state.counters["rows"] = list.size();
}

// ---- bulk upsert ----

// A fresh keyed database with its indices, on a connection configured as the
// application configures it; both bulk writers below run on such a connection.
struct BulkTarget {
    contentdb::ContentDbFiles files;
    std::unique_ptr<DBal> db;

    BulkTarget() {
        const juce::String key = ContentDatabaseKey::deriveDefault();
        if (!files.createSchema(key))
            bench::fail("creating the bulk target library", files.path().toStdString());
        db = std::make_unique<DBal>(files.path(), key);
        if (!db->isOpened() || !db->createTableIndices.execute())
            bench::fail("creating the bulk target library");
    }
};

double timeUpserts(const std::vector<BE_Sonocraft::Ptr>& records) {
    BulkTarget target;
    DBal& db = *target.db;
    const auto start = std::chrono::steady_clock::now();
    db.beginTransaction();
    for (size_t i = 0; i < records.size(); ++i)
        if (!db.createOrUpdateSonocraft.execute(records[i]))
            failRow("the bulk upsert", "record", static_cast<int>(i));
    db.commitTransaction();
    return secondsSince(start);
}

// The same rows through one bare prepared statement, values bound from plain buffers.
struct BareRow {
    std::string id, creatorId, effectName, name, description, youtubeId, segment, created, updated;
    int effectId, modelId, productId, featured;
    std::vector<char> data;
};

double timeBareInserts(const std::vector<BareRow>& rows) {
    BulkTarget target;
    sqlite3* db = target.db->getDatabase();
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO sonocraft (id, creatorId, effectId, modelId, productId, sonocraftEffectName, "
                       "name, description, youtubeId, videoHeadline, videoDescription, soundcloudId, soundcloudType, "
                       "segment, data, isFeatured, isUser, created, updated) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, "
                       "?9, '', '', '', '', ?10, ?11, ?12, 0, ?13, ?14)",
                       -1, &insert, nullptr);
    const auto text = [&](int parameter, const std::string& value) {
        sqlite3_bind_text(insert, parameter, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    };
    const auto start = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN TRANSACTION;", nullptr, nullptr, nullptr);
    for (size_t i = 0; i < rows.size(); ++i) {
        const BareRow& row = rows[i];
        text(1, row.id);
        text(2, row.creatorId);
        sqlite3_bind_int(insert, 3, row.effectId);
        sqlite3_bind_int(insert, 4, row.modelId);
        sqlite3_bind_int(insert, 5, row.productId);
        text(6, row.effectName);
        text(7, row.name);
        text(8, row.description);
        text(9, row.youtubeId);
        text(10, row.segment);
        sqlite3_bind_blob(insert, 11, row.data.data(), static_cast<int>(row.data.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert, 12, row.featured);
        text(13, row.created);
        text(14, row.updated);
        if (sqlite3_step(insert) != SQLITE_DONE)
            failRow("the bare insert", "record", static_cast<int>(i));
        sqlite3_reset(insert);
    }
    sqlite3_exec(db, "COMMIT TRANSACTION;", nullptr, nullptr, nullptr);
    const double seconds = secondsSince(start);
    sqlite3_finalize(insert);
    return seconds;
}

void BM_BulkUpsertBesideBareInsert(benchmark::State& state) {
    std::vector<BE_Sonocraft::Ptr> records;
    std::vector<BareRow> rows;
    for (int i = 0; i < kBulkRecords; ++i) {
        BE_Sonocraft::Ptr r = makePreset(i, "bulk");
        records.push_back(r);
        const auto* bytes = static_cast<const char*>(r->data.getData());
        rows.push_back({r->id.toStdString(), r->creatorId.toStdString(), r->sonocraftEffectName.toStdString(),
                        r->name.toStdString(), r->description.toStdString(), r->youtubeId.toStdString(),
                        r->segment.toStdString(), "2020-09-13T12:26:40.000Z", "2020-09-13T12:26:40.000Z", r->effectId,
                        r->modelId, r->productId, r->isFeatured ? 1 : 0,
                        std::vector<char>(bytes, bytes + r->data.getSize())});
    }
    double upsertTotal = 0;
    double bareTotal = 0;
    for (auto _ : state) {
        const double upsert = timeUpserts(records);
        const double bare = timeBareInserts(rows);
        upsertTotal += upsert;
        bareTotal += bare;
        state.SetIterationTime(upsert);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["upsert_ms"] = upsertTotal / iterations * 1000.0;
    state.counters["bare_ms"] = bareTotal / iterations * 1000.0;
    state.counters["ratio"] = upsertTotal / bareTotal;
}

}  // namespace

int main(int argc, char** argv) {
    long long value = 0;
    if (takeOption(argc, argv, "presets", value))
        options().presets = static_cast<int>(value);
    if (takeOption(argc, argv, "artists", value))
        options().artists = static_cast<int>(value);
    if (takeOption(argc, argv, "mmap", value))
        options().mmapBytes = value;
    if (options().presets < 100 || options().presets > 10000000 || options().artists < 1) {
        std::fprintf(stderr, "--presets must be 100 to 10000000 and --artists at least 1\n");
        return 1;
    }
    std::string coldLibrary;
    if (takeTextOption(argc, argv, "cold-library", coldLibrary)) {
        long long query = -1, preset = 0, resultFd = -1;
        takeOption(argc, argv, "cold-query", query);
        takeOption(argc, argv, "cold-preset", preset);
        takeOption(argc, argv, "cold-fd", resultFd);
        // The parent names the cold run that failed; its step goes to the standard error.
        try {
            return runColdRequest(coldLibrary, static_cast<int>(query), static_cast<int>(preset),
                                  static_cast<int>(resultFd));
        } catch (const bench::StepFailed& failed) {
            std::fprintf(stderr, "%s\n", failed.what());
            return 1;
        }
    }

    registerBrowseBenchmarks();
    if (options().presets <= kWholeLibraryLimit)
        bench::registerCase("BM_GetSonocrafts_WholeLibrary", BM_GetSonocrafts_WholeLibrary)
            ->Unit(benchmark::kMillisecond);
    bench::registerCase("BM_BulkUpsertBesideBareInsert", BM_BulkUpsertBesideBareInsert)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(3);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("presets", std::to_string(options().presets));
    benchmark::AddCustomContext("artists", std::to_string(options().artists));
    benchmark::AddCustomContext("mmap_bytes", std::to_string(options().mmapBytes));
    const int status = bench::runChosenCases();
    benchmark::Shutdown();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %.1f MB (presets %d, artists %d)\n", static_cast<double>(usage.ru_maxrss) / 1024.0,
                options().presets, options().artists);
    return status;
}
