// Browse queries on a library of 100,000 SonoCrafts, and a bulk content
// upsert of 10,000 records beside the same inserts through a bare statement.
#include "appdatabase/ContentDatabaseKey.h"
#include "appdatabase/DBal.h"
#include "appdatabase/ProductEffectIdsMap.h"
#include "contentdb/ContentDbFiles.h"
#include "contentdb/FakeContentLookup.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace appdatabase;

// Proportions of a large library: many artists with a few dozen presets
// each, a few dozen products, most of them single-effect pedals.
constexpr int kSonocrafts = 100000;
constexpr int kArtists = 1500;
constexpr int kProducts = 60;
constexpr int kMultiEffectProducts = 4;
constexpr int kEffectsPerMultiEffectProduct = 19;
constexpr int kPresetBytes = 320;
constexpr int kBulkRecords = 10000;

constexpr int kFirstProductId = 1000;
constexpr int kFirstEffectId = 5000;

juce::String artistId(int index) {
    return "artist" + juce::String(index);
}

int effectCountOf(int productIndex) {
    return productIndex < kMultiEffectProducts ? kEffectsPerMultiEffectProduct : 1;
}

int effectIdOf(int productIndex, int effectIndex) {
    return kFirstEffectId + productIndex * kEffectsPerMultiEffectProduct + effectIndex;
}

// A fixed scramble of the preset index into [0, range), independent of the
// product, so that an artist's presets spread over many products.
int scatter(int index, int range) {
    std::uint64_t x = static_cast<std::uint64_t>(index) + 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<int>((x ^ (x >> 31)) % static_cast<std::uint64_t>(range));
}

BE_Sonocraft::Ptr makePreset(int index, const juce::String& idPrefix) {
    BE_Sonocraft::Ptr sonocraft(new BE_Sonocraft());
    // Presets spread evenly over the products.
    const int productIndex = (index * 7919) % kProducts;
    sonocraft->id = idPrefix + juce::String(index);
    sonocraft->creatorId = artistId(scatter(index, kArtists));
    sonocraft->productId = kFirstProductId + productIndex;
    sonocraft->effectId = effectIdOf(productIndex, index % effectCountOf(productIndex));
    sonocraft->modelId = 0x2B00 + productIndex;
    sonocraft->sonocraftEffectName = "Effect " + juce::String(sonocraft->effectId);
    sonocraft->name = "Preset " + juce::String(index);
    sonocraft->description = "A preset with a description of moderate length for the detail view.";
    sonocraft->segment = index % 3 == 0 ? "Bass" : "Guitar";
    sonocraft->youtubeId = "yt" + juce::String(index);
    sonocraft->isFeatured = index % 17 == 0;
    std::vector<char> data(kPresetBytes);
    for (int i = 0; i < kPresetBytes; ++i)
        data[static_cast<size_t>(i)] = static_cast<char>((index + i) & 0xFF);
    sonocraft->data = juce::MemoryBlock(data.data(), data.size());
    sonocraft->created = juce::Time(1600000000000LL + index);
    sonocraft->updated = sonocraft->created;
    return sonocraft;
}

// The library, built once for all browse benchmarks.
struct Library {
    contentdb::ContentDbFiles files;
    contentdb::FakeContentLookup cache;
    std::unique_ptr<DBal> db;

    Library() {
        const juce::String key = ContentDatabaseKey::deriveDefault();
        files.createSchema(key);
        db = std::make_unique<DBal>(files.path(), key);
        db->createTableIndices.execute();
        db->beginTransaction();
        for (int a = 0; a < kArtists; ++a) {
            BE_Artist::Ptr artist = cache.addArtist(artistId(a), "Artist " + juce::String(a % 1400), a % 5 != 0);
            db->createOrUpdateArtist.execute(artist);
        }
        for (int p = 0; p < kProducts; ++p) {
            std::vector<int> effects;
            for (int e = 0; e < effectCountOf(p); ++e) {
                BE_Effect::Ptr effect = cache.addEffect(effectIdOf(p, e), "Effect " + juce::String(effectIdOf(p, e)));
                db->createOrUpdateEffect.execute(effect);
                effects.push_back(effectIdOf(p, e));
            }
            ProductEffectIdsMap::global().set(kFirstProductId + p, effects);
            db->createOrUpdateProduct.execute(cache.addProduct(kFirstProductId + p, "Product " + juce::String(p)));
        }
        for (int i = 0; i < kSonocrafts; ++i)
            db->createOrUpdateSonocraft.execute(makePreset(i, "sc"));
        db->commitTransaction();
        for (int i = 0; i < kSonocrafts; i += 997)
            db->updateSonocraftFavorite.execute("sc" + juce::String(i), true);

        // Browse a selection that exists: a busy artist's preset on a multi-effect product.
        BE_Sonocraft::Ptr sample = db->getSonocraftById.execute("sc" + juce::String(kSampleIndex));
        artist = sample->creatorId;
        multiProduct = sample->productId;
        multiEffect = sample->effectId;
    }

    static constexpr int kSampleIndex = 59;  // lands on multi-effect product index 1
    juce::String artist;
    int multiProduct = 0;
    int multiEffect = 0;
};

Library& library() {
    static Library instance;
    return instance;
}

SonocraftFilter guitarFilter() {
    SonocraftFilter filter;
    filter.segment = "Guitar";
    return filter;
}

constexpr int kProduct = kFirstProductId + 10;  // a single-effect product

#define BROWSE_BENCHMARK(name) \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true)

// Runs one browse query per iteration; the counter reports the size of its last result.
template <typename Result, typename Query>
void measureBrowse(benchmark::State& state, const char* counter, Query query) {
    DBal& db = *library().db;
    Result result;
    for (auto _ : state)
        query(db, result);
    state.counters[counter] = static_cast<double>(result.size());
}

void BM_GetSelectedSonocrafts_Product(benchmark::State& state) {
    measureBrowse<SonocraftList>(state, "rows", [](DBal& db, SonocraftList& list) {
        db.getSelectedSonocrafts.execute(list, {}, kProduct, kNoSelection, guitarFilter());
    });
}
BROWSE_BENCHMARK(BM_GetSelectedSonocrafts_Product);

void BM_GetSelectedSonocrafts_Artist(benchmark::State& state) {
    measureBrowse<SonocraftList>(state, "rows", [](DBal& db, SonocraftList& list) {
        db.getSelectedSonocrafts.execute(list, library().artist, kNoSelection, kNoSelection, {});
    });
}
BROWSE_BENCHMARK(BM_GetSelectedSonocrafts_Artist);

void BM_GetSonocraftsForArtistAndProduct(benchmark::State& state) {
    measureBrowse<SonocraftList>(state, "rows", [](DBal& db, SonocraftList& list) {
        db.getSonocraftsForArtistAndProduct.execute(list, library().artist, library().multiProduct,
                                                    library().multiEffect, {});
    });
}
BROWSE_BENCHMARK(BM_GetSonocraftsForArtistAndProduct);

void BM_GetSonocraftsForEffectAndProduct(benchmark::State& state) {
    measureBrowse<SonocraftList>(state, "rows", [](DBal& db, SonocraftList& list) {
        db.getSonocraftsForEffectAndProduct.execute(list, effectIdOf(10, 0), kProduct, guitarFilter());
    });
}
BROWSE_BENCHMARK(BM_GetSonocraftsForEffectAndProduct);

void BM_GetSonocraftsForEffectAndProductAndArtist(benchmark::State& state) {
    measureBrowse<SonocraftList>(state, "rows", [](DBal& db, SonocraftList& list) {
        db.getSonocraftsForEffectAndProductAndArtist.execute(list, library().multiEffect, library().multiProduct,
                                                             library().artist, {});
    });
}
BROWSE_BENCHMARK(BM_GetSonocraftsForEffectAndProductAndArtist);

void BM_GetSonocraftsForArtistGroupedByProduct(benchmark::State& state) {
    measureBrowse<SonocraftGroups>(state, "groups", [](DBal& db, SonocraftGroups& groups) {
        db.getSonocraftsForArtistGroupedByProduct.execute(groups, library().artist, {});
    });
}
BROWSE_BENCHMARK(BM_GetSonocraftsForArtistGroupedByProduct);

void BM_GetSonocraftsForProductGroupedByArtist(benchmark::State& state) {
    measureBrowse<SonocraftGroups>(state, "groups", [](DBal& db, SonocraftGroups& groups) {
        db.getSonocraftsForProductGroupedByArtist.execute(groups, kProduct, guitarFilter());
    });
}
BROWSE_BENCHMARK(BM_GetSonocraftsForProductGroupedByArtist);

void BM_GetSonocraftsForEffectGroupedByArtist(benchmark::State& state) {
    measureBrowse<SonocraftGroups>(state, "groups", [](DBal& db, SonocraftGroups& groups) {
        db.getSonocraftsForEffectGroupedByArtist.execute(groups, library().multiEffect, library().multiProduct, {});
    });
}
BROWSE_BENCHMARK(BM_GetSonocraftsForEffectGroupedByArtist);

void BM_GetSonocraftsForArtistAndTheEffectsOfAProductGroupedByEffect(benchmark::State& state) {
    measureBrowse<SonocraftGroups>(state, "groups", [](DBal& db, SonocraftGroups& groups) {
        db.getSonocraftsForArtistAndTheEffectsOfAProductGroupedByEffect.execute(groups, library().artist,
                                                                                library().multiProduct, {});
    });
}
BROWSE_BENCHMARK(BM_GetSonocraftsForArtistAndTheEffectsOfAProductGroupedByEffect);

void BM_GetUserSonocraftsForProductAndSonocraftEffect(benchmark::State& state) {
    DBal& db = *library().db;
    SonocraftList list;
    for (auto _ : state)
        db.getUserSonocraftsForProductAndSonocraftEffect.execute(list, kProduct, "Effect 5190");
}
BROWSE_BENCHMARK(BM_GetUserSonocraftsForProductAndSonocraftEffect);

void BM_GetSonocraftById(benchmark::State& state) {
    DBal& db = *library().db;
    for (auto _ : state)
        benchmark::DoNotOptimize(db.getSonocraftById.execute("sc54321"));
}
BROWSE_BENCHMARK(BM_GetSonocraftById);

void BM_GetSonocrafts_Artist(benchmark::State& state) {
    measureBrowse<SonocraftList>(
        state, "rows", [](DBal& db, SonocraftList& list) { db.getSonocrafts.execute(list, library().artist, {}); });
}
BROWSE_BENCHMARK(BM_GetSonocrafts_Artist);

// The artist and product lists beside the preset list of a browse page.
void BM_GetSelectedArtists_Product(benchmark::State& state) {
    measureBrowse<juce::StringArray>(state, "rows", [](DBal& db, juce::StringArray& artists) {
        db.getSelectedArtists.execute(artists, kProduct, kNoSelection, guitarFilter());
    });
}
BROWSE_BENCHMARK(BM_GetSelectedArtists_Product);

void BM_GetSelectedArtists_Effect(benchmark::State& state) {
    measureBrowse<juce::StringArray>(state, "rows", [](DBal& db, juce::StringArray& artists) {
        db.getSelectedArtists.execute(artists, library().multiProduct, library().multiEffect, {});
    });
}
BROWSE_BENCHMARK(BM_GetSelectedArtists_Effect);

void BM_GetSelectedProducts_Artist(benchmark::State& state) {
    DBal& db = *library().db;
    juce::Array<int> products;
    for (auto _ : state)
        db.getSelectedProducts.execute(products, library().artist, kNoSelection, {});
    state.counters["rows"] = products.size();
}
BROWSE_BENCHMARK(BM_GetSelectedProducts_Artist);

// Reading the whole library (validator, export) is not a browse query; shown for scale.
void BM_GetSonocrafts_WholeLibrary(benchmark::State& state) {
    measureBrowse<SonocraftList>(state, "rows",
                                 [](DBal& db, SonocraftList& list) { db.getSonocrafts.execute(list, {}, {}); });
}
BENCHMARK(BM_GetSonocrafts_WholeLibrary)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- bulk upsert ----

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double timeUpserts(const std::vector<BE_Sonocraft::Ptr>& records) {
    contentdb::ContentDbFiles files;
    const juce::String key = ContentDatabaseKey::deriveDefault();
    files.createSchema(key);
    DBal db(files.path(), key);
    const auto start = std::chrono::steady_clock::now();
    db.beginTransaction();
    for (const auto& record : records)
        db.createOrUpdateSonocraft.execute(record);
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
    contentdb::ContentDbFiles files;
    const juce::String key = ContentDatabaseKey::deriveDefault();
    files.createSchema(key);
    sqlite3* db = nullptr;
    sqlite3_open_v2(files.path().toRawUTF8(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_key_v2(db, nullptr, key.toRawUTF8(), static_cast<int>(key.getNumBytesAsUTF8()));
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
    for (const auto& row : rows) {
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
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_exec(db, "COMMIT TRANSACTION;", nullptr, nullptr, nullptr);
    const double seconds = secondsSince(start);
    sqlite3_finalize(insert);
    sqlite3_close(db);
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
BENCHMARK(BM_BulkUpsertBesideBareInsert)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
