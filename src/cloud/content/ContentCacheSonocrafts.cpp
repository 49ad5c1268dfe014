// The SonoCraft part of the content cache: import and removal of presets.

#include "appdatabase/BE_Base.h"
#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/products/ProductModelTable.h"
#include "cloud/content/ContentCache.h"
#include "cloud/content/ContentXml.h"
#include "cloud/content/SonocraftImportSummary.h"

#include <sqlite3.h>

#include <condition_variable>
#include <deque>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace cloud {

namespace {

// Presets of an effect type without sections carry no data to show; they are
// neither counted for progress nor classified for the summary.
bool isCountedEffectType(const juce::String& effectName) {
    const auto* effectType = catalogue::effects::findEffectType(effectName.toStdString());
    return effectType == nullptr || !effectType->sections.empty();
}

int contentProductId(const juce::String& productIdText) {
    return static_cast<int>(std::atol(productIdText.toRawUTF8()));
}

bool isSonocraftRecord(const juce::XmlElement& child) {
    return !child.isTextElement() && child.getTagName() == ContentCache::kSonocraftTag;
}

bool isSonocraftRecord(const framework::xml::XmlRecord& record) {
    return !record.isText && record.tag == ContentCache::kSonocraftTag;
}

}  // namespace

int ContentCache::countSonocraftsToLoad(const juce::XmlElement& root) {
    int count = 0;
    for (const auto* child : root.getChildIterator())
        if (isSonocraftRecord(*child) && isCountedEffectType(ContentXml::childText(*child, "a:SonocraftEffectName")))
            ++count;
    return count;
}

namespace {

// The SonoCraft records of a package checked ahead of the store: a thread of
// its own takes the records from their source (a parsed package, or one
// still being read) and builds each record's preset and validates it, in
// package order, while the importing thread stores the ones before, so that
// the import waits for the database and not for the reading and the checks.
// The presets cross between the two threads a batch at a time, and a thread
// is woken only when it waits, so that the threads meet once a batch rather
// than once a record (meeting for each record cost as much as the checks).
// At most kBatchesAhead batches wait besides the one each thread holds.
class CheckedRecords {
public:
    static constexpr size_t kBatchSize = 64;
    static constexpr size_t kBatchesAhead = 4;
    // A record's preset when it is to be stored; null when it is not newer,
    // not known to the catalogue, incomplete or invalid.
    using Check = std::function<appdatabase::BE_Sonocraft::Ptr(const framework::xml::XmlRecord&)>;
    // Hands each record to `visit` in order until visit answers false; answers
    // whether every child of the package was a SonoCraft record (the records
    // after the first stranger are not handed over).
    using Source = std::function<bool(const std::function<bool(const framework::xml::XmlRecord&)>& visit)>;

    CheckedRecords(Source source, Check check)
        : checker([this, source = std::move(source), check = std::move(check)] {
              Batch batch;
              batch.reserve(kBatchSize);
              const bool onlyRecords = source([this, &check, &batch](const framework::xml::XmlRecord& record) {
                  batch.push_back(check(record));
                  return batch.size() < kBatchSize || handOver(batch);
              });
              if (!batch.empty())
                  handOver(batch);
              const std::lock_guard<std::mutex> scope(mutex);
              allRecords = onlyRecords;
              finished = true;
              takerWake.notify_one();
          }) {}

    ~CheckedRecords() {
        {
            const std::lock_guard<std::mutex> scope(mutex);
            stopped = true;
        }
        checkerWake.notify_one();
        checker.join();
    }

    CheckedRecords(const CheckedRecords&) = delete;
    CheckedRecords& operator=(const CheckedRecords&) = delete;

    // The next record's preset (null when it is not stored), waited for;
    // nothing once the source has handed over its last record.
    std::optional<appdatabase::BE_Sonocraft::Ptr> next() {
        if (taken == held.size()) {
            std::unique_lock<std::mutex> scope(mutex);
            takerWaits = true;
            takerWake.wait(scope, [this] { return !ready.empty() || finished; });
            takerWaits = false;
            if (ready.empty())
                return std::nullopt;
            held = std::move(ready.front());
            ready.pop_front();
            taken = 0;
            if (checkerWaits)
                checkerWake.notify_one();
        }
        return std::move(held[taken++]);
    }

    // Once next() answered nothing: whether every child of the package was a record.
    bool wereAllRecords() {
        const std::lock_guard<std::mutex> scope(mutex);
        return allRecords;
    }

private:
    using Batch = std::vector<appdatabase::BE_Sonocraft::Ptr>;

    // Passes the batch on once there is room for it, leaving it empty; false
    // when the taker has stopped.
    bool handOver(Batch& batch) {
        std::unique_lock<std::mutex> scope(mutex);
        checkerWaits = true;
        checkerWake.wait(scope, [this] { return stopped || ready.size() < kBatchesAhead; });
        checkerWaits = false;
        if (stopped)
            return false;
        ready.push_back(std::move(batch));
        batch = Batch();
        batch.reserve(kBatchSize);
        if (takerWaits)
            takerWake.notify_one();
        return true;
    }

    // The batch the importing thread takes its presets from, and how many of
    // them it took: that thread's own.
    Batch held;
    size_t taken = 0;

    // Guards the members from here to the thread.
    std::mutex mutex;
    std::condition_variable takerWake;
    std::condition_variable checkerWake;
    std::deque<Batch> ready;
    bool takerWaits = false;
    bool checkerWaits = false;
    bool finished = false;
    bool allRecords = false;
    bool stopped = false;

    std::thread checker;  // last: it starts once the rest is there
};

}  // namespace

bool ContentCache::updateDBSonocraft(const juce::XmlElement& root, bool force, device::ProgressReceiver* progress) {
    int relevant = 0;
    if (progress != nullptr) {
        relevant = countSonocraftsToLoad(root);
        progress->stepsTotal += relevant / kSonocraftsPerStep - 1;
    }
    return storeSonocrafts(
        [&root](const RecordVisitor& visit) {
            for (const auto* child : root.getChildIterator())
                if (!isSonocraftRecord(*child) || !visit(framework::xml::XmlRecord::of(*child)))
                    return isSonocraftRecord(*child);
            return true;
        },
        force, progress, relevant);
}

bool ContentCache::updateDBSonocraft(const juce::MemoryBlock& package, bool force, bool& readable) {
    readable = false;
    return storeSonocrafts(
        [&package, &readable](const RecordVisitor& visit) {
            bool onlyRecords = true;
            readable = ContentXml::parseRecords(package, [&](const framework::xml::XmlRecord& record) {
                // The read goes on after a stranger, to tell whether the package is readable at all.
                onlyRecords = onlyRecords && isSonocraftRecord(record);
                return !onlyRecords || visit(record);
            });
            return onlyRecords;
        },
        force, nullptr, 0);
}

bool ContentCache::storeSonocrafts(const std::function<bool(const RecordVisitor&)>& source, bool force,
                                   device::ProgressReceiver* progress, int relevant) {
    // One transaction for the whole package: thousands of single-row commits
    // would each wait for the disk. Records stored before a stranger still commit.
    const bool inTransaction = database != nullptr && database->beginTransaction() == SQLITE_OK;
    const auto finish = [this, inTransaction](bool result) {
        if (inTransaction)
            database->commitTransaction();
        return result;
    };

    // The checks read the artists as they are now: the caller holds the cache
    // for writing, which keeps them so, and other threads from reading it.
    CheckedRecords checked(source, [this, force, artists = artistMap](const framework::xml::XmlRecord& record) {
        appdatabase::BE_Sonocraft::Ptr none;
        if (!isNewer(record.fieldText("a:Updated"), force) || database == nullptr)
            return none;
        const int modelId =
            catalogue::products::resolveContentProductId(contentProductId(record.fieldText("a:ProductId")));
        const bool complete = record.fieldText("a:Id").isNotEmpty() && record.fieldText("a:Name").isNotEmpty() &&
                              record.fieldText("a:SysexData").isNotEmpty();
        if (modelId <= 0 || !complete)
            return none;
        appdatabase::BE_Sonocraft::Ptr sonocraft(new appdatabase::BE_Sonocraft(record, modelId));
        if (const auto artist = artists.find(sonocraft->creatorId); artist != artists.end())
            sonocraft->setArtist(artist->second);
        const bool valid = validation.shared != nullptr && validation.shared->validateAndReport(*sonocraft, false);
        return valid ? sonocraft : none;
    });

    juce::ReferenceCountedArray<appdatabase::BE_Sonocraft> newSonocrafts;
    int updatedExisting = 0;
    bool allStored = true;
    int position = 0;
    while (const auto checkedPreset = checked.next()) {
        if (const auto& sonocraft = *checkedPreset) {
            // Content never replaces a preset the user made under the same
            // id: the upsert leaves such a row as it is. The stored preset is
            // read only to tell added from updated ones in the summary.
            bool usersOwn = false;
            if (progress != nullptr && isCountedEffectType(sonocraft->sonocraftEffectName)) {
                const auto stored = database->getSonocraftById.execute(sonocraft->id);
                usersOwn = stored != nullptr && stored->isUser;
                if (stored == nullptr)
                    newSonocrafts.add(sonocraft);
                else if (!usersOwn)
                    ++updatedExisting;
            }
            if (!usersOwn)
                allStored = database->createOrUpdateSonocraft.execute(sonocraft) && allStored;
        }
        if (progress != nullptr && ++position % kSonocraftsPerStep == 0)
            progress->advance(juce::String(position) + " of " + juce::String(relevant) +
                              " SonoCrafts loaded. Still loading...");
    }
    if (!checked.wereAllRecords())
        return finish(false);

    finish(true);
    if (progress != nullptr)
        progress->appendText(buildSonocraftImportSummary(newSonocrafts, updatedExisting));
    return allStored;
}

bool ContentCache::removeSonocraftsReplacedByDownload(const juce::XmlElement& root,
                                                      juce::StringArray* invalidUserSonocraftNames) {
    std::map<int, juce::StringArray> effectNamesByProduct;
    for (const auto* record : root.getChildIterator()) {
        if (!isSonocraftRecord(*record))
            return false;
        const auto name = ContentXml::childText(*record, "a:SonocraftEffectName");
        const int productId = contentProductId(ContentXml::childText(*record, "a:ProductId"));
        if (catalogue::products::resolveContentProductId(productId) < 1 || name.isEmpty())
            continue;
        effectNamesByProduct[productId].addIfNotAlreadyThere(name);
    }

    if (database == nullptr)
        return true;
    for (const auto& [productId, names] : effectNamesByProduct) {
        for (const auto& name : names) {
            database->deleteFactorySonocrafts.execute(productId, name);
            if (invalidUserSonocraftNames == nullptr)
                continue;

            appdatabase::SonocraftList userSonocrafts;
            database->getUserSonocraftsForProductAndSonocraftEffect.execute(userSonocrafts, productId, name);
            for (const auto* sonocraft : userSonocrafts) {
                if (!sonocraft->isUser || validation.makeValidator == nullptr)
                    continue;
                // A validator of its own per check, and no usage event: the
                // user's preset names stay on this machine. The preset is
                // only listed: deleting it is the user's decision.
                const auto validator = validation.makeValidator();
                if (validator != nullptr && !validator->validateSonocraft(*sonocraft, true))
                    invalidUserSonocraftNames->add(sonocraft->name);
            }
        }
    }
    return true;
}

}  // namespace cloud
