// Import of 10,000 SonoCraft records, phase by phase (parse, records from the
// XML, validate, write: together the work of the whole import), the write
// phase beside a bare SQLite insert of the same rows, and the whole import as
// the content updater runs it.

#include "appdatabase/ContentSchema.h"
#include "appdatabase/DBal.h"
#include "catalogue/products/ProductModelTable.h"
#include "cloud/content/ContentCache.h"
#include "cloud/content/ContentXml.h"
#include "conversion/SonocraftValidator.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kRecords = 10000;

// The shipped library's records, repeated under new ids up to kRecords.
const juce::String& packageText() {
    static const juce::String text = [] {
        const auto shipped = cloud::ContentXml::parse(
            juce::File(SONOCRAFT_CONTENT_FOLDER).getChildFile("sonocrafts.xml").loadFileAsString());
        juce::XmlElement root("GetAllSonocraftsFullBetaResult");
        root.setAttribute("xmlns:a", "http://sonocraft.example/content/data");
        for (int i = 0; shipped != nullptr && i < kRecords; ++i) {
            auto* copy = new juce::XmlElement(*shipped->getChildElement(i % shipped->getNumChildElements()));
            copy->getChildByName("a:Id")->deleteAllChildElements();
            copy->getChildByName("a:Id")->addTextElement("bench-" + juce::String(i));
            root.addChildElement(copy);
        }
        return root.toString();
    }();
    return text;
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

// A fresh database file for each run.
struct FreshDatabase {
    FreshDatabase() : file(juce::File::createTempFile(".sqlite3")) {
        appdatabase::ContentSchema::createFile(file, {});
        database = std::make_unique<appdatabase::DBal>(file.getFullPathName(), "");
    }
    ~FreshDatabase() {
        database.reset();
        file.deleteFile();
    }
    juce::File file;
    std::unique_ptr<appdatabase::DBal> database;
};

void BM_Parse(benchmark::State& state) {
    const auto& text = packageText();
    for (auto _ : state)
        benchmark::DoNotOptimize(cloud::ContentXml::parse(text));
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_Entities(benchmark::State& state) {
    const auto root = cloud::ContentXml::parse(packageText());
    for (auto _ : state)
        benchmark::DoNotOptimize(entities(*root));
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_Validate(benchmark::State& state) {
    const auto root = cloud::ContentXml::parse(packageText());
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

void BM_Write(benchmark::State& state) {
    const auto root = cloud::ContentXml::parse(packageText());
    const auto rows = entities(*root);
    for (auto _ : state) {
        state.PauseTiming();
        FreshDatabase fresh;
        state.ResumeTiming();
        fresh.database->beginTransaction();
        for (const auto& row : rows)
            fresh.database->createOrUpdateSonocraft.execute(row);
        fresh.database->commitTransaction();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_BareSqliteInsert(benchmark::State& state) {
    const auto root = cloud::ContentXml::parse(packageText());
    const auto rows = entities(*root);
    for (auto _ : state) {
        state.PauseTiming();
        FreshDatabase fresh;
        sqlite3* db = fresh.database->getDatabase();
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO sonocraft (id, creatorId, effectId, modelId, productId, sonocraftEffectName, "
                           "name, description, data) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                           -1, &insert, nullptr);
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const auto& row : rows) {
            sqlite3_bind_text(insert, 1, row->id.toRawUTF8(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, row->creatorId.toRawUTF8(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 3, row->effectId);
            sqlite3_bind_int(insert, 4, row->modelId);
            sqlite3_bind_int(insert, 5, row->productId);
            sqlite3_bind_text(insert, 6, row->sonocraftEffectName.toRawUTF8(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 7, row->name.toRawUTF8(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 8, row->description.toRawUTF8(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_blob(insert, 9, row->data.getData(), static_cast<int>(row->data.getSize()), SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_finalize(insert);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_WholeImport(benchmark::State& state) {
    const auto& text = packageText();
    conversion::SonocraftValidator validator;
    for (auto _ : state) {
        state.PauseTiming();
        FreshDatabase fresh;
        cloud::ContentCache::Validation validation;
        validation.shared = &validator;
        cloud::ContentCache cache(validation);
        cache.setDatabase(fresh.database.get());
        state.ResumeTiming();
        const auto root = cloud::ContentXml::parse(text);
        const juce::ScopedWriteLock writing(cache.getLock());
        cache.updateDBSonocraft(*root, true, nullptr);
        state.PauseTiming();
        validator.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

}  // namespace

BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Entities)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Validate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSqliteInsert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeImport)->Unit(benchmark::kMillisecond);
