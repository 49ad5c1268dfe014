// The library pane's browse steps on a generated library, each measured as
// the pane sees it: from the click to the JSON text of the next level, with
// the queries and the row building included.
//
// Options (before Google Benchmark's own):
//   --presets=N   presets in the library (default 100000; 100 to 10000000)
//   --artists=N   artists (default 1500)
// Targets: one frame at 60 Hz (16 ms) per step at 100,000 presets, 50 ms at
// 1,000,000.
#include "contentdb/GeneratedLibraryShape.h"
#include "librarian/BrowseLibrary.h"
#include "librarian/FakeBrowseModel.h"
#include "librarian/RecordingBrowseEvents.h"
#include "support/CheckedRun.h"
#include "ui/librarian/browse/BrowseKeys.h"
#include "ui/librarian/browse/LibraryBrowseState.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace appdatabase;
namespace keys = librarian::keys;

struct Options {
    int presets = 100000;
    int artists = 1500;
};

Options& options() {
    static Options instance;
    return instance;
}

using namespace contentdb::generated;

constexpr int kFavouriteStride = 997;
// Each step's setup walks the pane to the level before it, untimed; a fixed
// count keeps the run short on large libraries.
constexpr int kIterations = 20;

constexpr int kSingleEffectProduct = kFirstProductId + 10;
constexpr int kMultiEffectProduct = kFirstProductId + 1;

// The library and a browse state over it, built once for all steps.
struct Browser {
    librarian_support::BrowseLibrary library;
    librarian_support::FakeBrowseModel model;
    librarian_support::RecordingBrowseEvents events;
    std::unique_ptr<librarian::LibraryBrowseState> state;

    Browser() {
        build();
        library.restart();  // browse on a fresh connection, as after a start
        librarian::LibraryBrowseState::Services services;
        services.storage = &library.storage();
        services.model = &model;
        services.events = &events;
        services.contentImageFolder = "/content/img";
        events.storage = &library.storage();
        state = std::make_unique<librarian::LibraryBrowseState>(services);
    }

    void build() {
        for (int a = 0; a < options().artists; ++a)
            library.addArtist(artistId(a), "Artist " + juce::String(a));
        for (int p = 0; p < kProducts; ++p) {
            std::vector<int> effects;
            for (int e = 0; e < effectCountOf(p); ++e) {
                library.addEffect(effectIdOf(p, e), "Effect " + juce::String(effectIdOf(p, e)));
                effects.push_back(effectIdOf(p, e));
            }
            library.addProduct(kFirstProductId + p, "Product " + juce::String(p), effects);
        }
        if (!library.begin())
            bench::fail("building the library", "no transaction to build it in");
        for (int i = 0; i < options().presets; ++i) {
            const int productIndex = productIndexOf(i);
            const int effectId = effectIdOf(productIndex, i % effectCountOf(productIndex));
            library.addPreset("sc" + juce::String(i), "Preset " + juce::String(i),
                              artistId(scatter(i, options().artists)), kFirstProductId + productIndex, effectId,
                              "Effect " + juce::String(effectId), 0x2B00 + productIndex, false,
                              (i / kProducts) % 3 == 0 ? "Bass" : "Guitar");
        }
        if (!library.commit())
            bench::fail("building the library", "its commit failed");
        // Where no library file could be made, the storage runs on an empty
        // one in memory, and the steps would browse nothing.
        if (const long long held = storedPresets(); held != options().presets)
            bench::fail("building the library", held < 0 ? std::string("no library file could be made")
                                                         : "it holds " + std::to_string(held) + " presets, not " +
                                                               std::to_string(options().presets));
        for (int i = 0; i < options().presets; i += kFavouriteStride)
            library.setFavorite("sc" + juce::String(i));
    }

    // -1 when the library has no presets' table.
    long long storedPresets() {
        sqlite3_stmt* statement = nullptr;
        long long held = -1;
        if (sqlite3_prepare_v2(library.storage().getDBal().getDatabase(), "SELECT count(*) FROM sonocraft", -1,
                               &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            held = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        return held;
    }

    // The row of the current list whose key holds the value; 0 when none.
    int rowWith(const juce::Identifier& key, const juce::var& value) const {
        const juce::var rows = state->getCurrentList()[keys::items];
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i][key] == value)
                return i;
        return 0;
    }

    void toProductList() { state->resetCurrentTab(); }
    void toEffectList() {
        toProductList();
        state->rowClicked(rowWith(keys::productId, kMultiEffectProduct), 0.0);
    }
    void toArtistGroups() {
        toProductList();
        state->rowClicked(rowWith(keys::productId, kSingleEffectProduct), 0.0);
    }
    // An artist with several presets of the product, so that a list shows.
    void toArtistPresets() {
        toArtistGroups();
        state->rowClicked(rowWith(keys::isMultiple, true), 0.0);
    }
};

Browser& browser() {
    return bench::sharedObject<Browser>();
}

// One step: setup (not timed), then the step; counts the rows it showed.
void runStep(benchmark::State& bench, const std::function<void(Browser&)>& setup,
             const std::function<juce::String(Browser&)>& step) {
    Browser& b = browser();
    b.state->showLibraryTab(0.0);
    size_t textSize = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        setup(b);
        bench.ResumeTiming();
        textSize = static_cast<size_t>(step(b).length());
    }
    const juce::var shown = b.state->getLevel() > 0 ? b.state->getCurrentList() : juce::var();
    bench.counters["rows"] = static_cast<double>(shown[keys::items].size());
    bench.counters["json_chars"] = static_cast<double>(textSize);
}

void registerSteps() {
    const auto none = [](Browser&) {};
    struct Step {
        const char* name;
        std::function<void(Browser&)> setup;
        std::function<juce::String(Browser&)> step;
    };
    const Step steps[] = {
        {"BM_OpenSingleEffectProduct", [](Browser& b) { b.toProductList(); },
         [](Browser& b) { return b.state->rowClicked(b.rowWith(keys::productId, kSingleEffectProduct), 0.0); }},
        {"BM_OpenMultiEffectProduct", [](Browser& b) { b.toProductList(); },
         [](Browser& b) { return b.state->rowClicked(b.rowWith(keys::productId, kMultiEffectProduct), 0.0); }},
        {"BM_OpenEffect", [](Browser& b) { b.toEffectList(); }, [](Browser& b) { return b.state->rowClicked(0, 0.0); }},
        {"BM_OpenArtist", [](Browser& b) { b.toArtistGroups(); },
         [](Browser& b) { return b.state->rowClicked(b.rowWith(keys::isMultiple, true), 0.0); }},
        {"BM_OpenPreset", [](Browser& b) { b.toArtistPresets(); },
         [](Browser& b) { return b.state->rowClicked(0, 0.0); }},
        {"BM_Favourites", none, [](Browser& b) { return b.state->showFavoritesTab(0.0); }},
        {"BM_BackToArtists", [](Browser& b) { b.toArtistPresets(); },
         [](Browser& b) { return b.state->navigateBack(); }},
        // The query of the largest step alone, to tell it from the row building.
        {"BM_QueryOnly_ProductGroupedByArtist", none,
         [](Browser& b) {
             SonocraftGroups groups;
             b.library.storage().getSonocraftsForProductGroupedByArtist(groups, kSingleEffectProduct);
             return juce::String(static_cast<int>(groups.size()));
         }},
        {"BM_OpenLibraryTabAtItsProducts",
         [](Browser& b) {
             b.toProductList();
             b.state->showUserTab(0.0);
         },
         [](Browser& b) { return b.state->showLibraryTab(0.0); }},
    };
    for (const auto& s : steps)
        bench::registerCase(s.name, [s](benchmark::State& state) { runStep(state, s.setup, s.step); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kIterations);
}

}  // namespace

int main(int argc, char** argv) {
    long long value = 0;
    if (takeOption(argc, argv, "presets", value))
        options().presets = static_cast<int>(value);
    if (takeOption(argc, argv, "artists", value))
        options().artists = static_cast<int>(value);
    if (options().presets < 100 || options().presets > 10000000 || options().artists < 1) {
        std::fprintf(stderr, "--presets must be 100 to 10000000 and --artists at least 1\n");
        return 1;
    }
    registerSteps();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("presets", std::to_string(options().presets));
    benchmark::AddCustomContext("artists", std::to_string(options().artists));
    const int status = bench::runChosenCases();
    benchmark::Shutdown();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %.1f MB (presets %d)\n", static_cast<double>(usage.ru_maxrss) / 1024.0,
                options().presets);
    return status;
}
