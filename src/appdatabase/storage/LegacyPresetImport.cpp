/*
 * Moves old presets from their file into the database and decides what becomes of the file.
 * importLegacyUserSonocrafts takes the library, importFile normalises the entries and passes the
 * usable ones to store, and the failed and refused entries then choose between deleting the file,
 * leaving it for the next start and setting it aside. A failure is something another try may cure,
 * a refusal is not, so the two are counted apart. The commit comes before the file is deleted or
 * renamed, because until then the file is the lasting copy of the presets.
 */
#include "appdatabase/storage/LegacyPresetImport.h"

#include "appdatabase/FileReplace.h"
#include "appdatabase/LibraryWriteWait.h"
#include "appdatabase/storage/LegacyEntries.h"
#include "catalogue/products/ProductModelTable.h"

#include <sqlite3.h>

namespace appdatabase {

namespace {

constexpr int kShownNameLength = 40;

// How the report names an entry: its preset name, else its key.
juce::String describe(const LegacyEntry& entry) {
    juce::String name = LegacyEntries::getLegacyName(entry.value);
    if (name.isEmpty())
        name = entry.key;
    // Names up to 255 characters are accepted, and a refused key or name may be longer still, so
    // the report shows the first 40 and "...".
    if (name.length() > kShownNameLength)
        name = name.substring(0, kShownNameLength) + "...";
    return name.quoted();
}

}  // namespace

// None of the three is owned; the storage, the sizes and a validator that is not null must outlive
// this object.
LegacyPresetImport::LegacyPresetImport(SonocraftStorage& storage_, const LegacyPresetSizeIf& sizes_,
                                       PresetValidatorIf* validator_)
    : storage(storage_), sizes(sizes_), validator(validator_) {}

bool LegacyPresetImport::importLegacyUserSonocrafts(bool mayDefer) {
    // Both results describe the latest run alone, so they are reset before the early return below
    // can be taken.
    report.clear();
    heldOff = false;
    const juce::File folder = storage.getStorageFolder();
    const juce::File legacyFile = LegacyUserSonocraftsFile::getFileIn(folder);
    if (folder.getFullPathName().isNotEmpty() && folder.isDirectory() && legacyFile.existsAsFile()) {
        // One transaction: a write per preset would wait for the disk each
        // time. Taken whole before anything is read, so that another
        // program's hold, a reader's too, is met here and not at the commit.
        DBal& database = storage.getDBal();
        int began = database.beginExclusiveTransaction();
        // Without mayDefer a lock result goes on to importFile, which then writes no preset and
        // reports them as failed. With it, the return comes before the file is opened and before
        // the indices are touched.
        if (LibraryWriteWait::isLockResult(began) && mayDefer) {
            heldOff = true;
            return false;
        }
        // The writes then tell why they failed.
        if (began != SQLITE_OK && !LibraryWriteWait::isLockResult(began))
            began = database.beginTransaction();
        importFile(legacyFile, began);
    }
    // Runs on each call that is not held off, whether or not there was an old file.
    storage.bringIndicesUpToDate();
    return true;
}

// The file object lives in an inner block, and the rename or delete comes after that block. Its
// destructor may write to the same path, so deleting the file while the object still exists could
// bring it back.
void LegacyPresetImport::importFile(const juce::File& legacyFile, int began) {
    juce::String unreadable;
    juce::StringArray refused;
    int presets = 0;
    int failed = 0;
    juce::String whyFailed;  // what the library answered to the first that failed
    int overLimit = 0;
    // Held by another program: nothing is written, and every preset that
    // would have been is reported as not stored, for this reason.
    const juce::String held =
        LibraryWriteWait::isLockResult(began) ? StoreOutcome::fromResult(began).describe() : juce::String();
    const bool inTransaction = began == SQLITE_OK;
    {
        // Destroying the file object writes the normalised entries back, so
        // a file kept for later holds the ids its stored presets were given;
        // a file about to be deleted is not written.
        LegacyUserSonocraftsFile file(legacyFile);
        if (!file.isReadable()) {
            unreadable = file.getError();
        } else {
            normaliseLegacyFile(file);
            overLimit = file.getEntriesOverLimit();
            for (const auto& entry : file.getAllValues()) {
                if (LegacyEntries::isVersionEntry(entry))
                    continue;
                ++presets;
                // An entry with a problem is refused even while the library is held, since a later
                // try would not change it.
                juce::String reason = LegacyEntries::findEntryProblem(entry);
                if (reason.isEmpty()) {
                    const Outcome outcome =
                        held.isEmpty() ? store(LegacyEntries::readLegacyUserSonocraft(entry.key, entry.value), reason)
                                       : Outcome::failed;
                    // Each failure is counted, but the reason kept is that of the first, for which
                    // ++failed gives 1.
                    if (outcome == Outcome::failed && ++failed == 1)
                        whyFailed = held.isEmpty() ? reason : held;
                    if (outcome != Outcome::refused)
                        continue;
                }
                refused.add(describe(entry) + ": " + reason);
            }
        }
        if (inTransaction) {
            const StoreOutcome committed = StoreOutcome::fromResult(storage.getDBal().commitTransaction());
            // Without a commit the writes do not last, so all presets read count as failed,
            // whatever store answered for them.
            if (!committed.isStored()) {
                failed = presets;
                whyFailed = committed.describe();
            }
        }
        if (file.isReadable() && failed == 0 && refused.isEmpty() && overLimit == 0)
            file.discardChanges();
    }

    // The order of the branches matters. Failures go before refusals, so the file stays in place
    // while another try may still store something; refused entries are then reported by a later
    // run in which nothing fails.
    if (unreadable.isNotEmpty()) {
        setAside(legacyFile, "The presets of the older version could not be read: " + unreadable + ".");
    } else if (failed > 0) {
        report.add((failed == 1 ? juce::String("1 preset of the older version could not be stored in the library; it "
                                               "will be tried again at the next start.")
                                : juce::String(failed) +
                                      " presets of the older version could not be stored in the library; they will be "
                                      "tried again at the next start.") +
                   " " + whyFailed);
    } else if (!refused.isEmpty() || overLimit > 0) {
        // Entries past the limit count on both sides: with 50 presets read, 3 of them refused and
        // 5 more over the limit, the report says "8 of the 55".
        const int left = refused.size() + overLimit;
        juce::StringArray details;
        // With 12 refused entries, ten are described and the next line says "and 2 more."
        for (int i = 0; i < refused.size() && i < kMaxReportedEntries; ++i)
            details.add(refused[i]);
        if (refused.size() > kMaxReportedEntries)
            details.add("and " + juce::String(refused.size() - kMaxReportedEntries) + " more.");
        if (overLimit > 0)
            details.add("The file holds more than " + juce::String(LegacyUserSonocraftsFile::kMaxEntries) +
                        " presets; the " + juce::String(overLimit) + " after them were not read.");
        const int total = presets + overLimit;
        setAside(legacyFile, total == 1 ? juce::String("The preset of the older version could not be imported.")
                                        : juce::String(left) + " of the " + juce::String(total) +
                                              " presets of the older version could not be imported.");
        report.addArray(details);
    } else {
        legacyFile.deleteFile();
    }
}

void LegacyPresetImport::setAside(const juce::File& legacyFile, const juce::String& why) {
    juce::File aside;
    // If the rename fails, the file keeps its name, so the next import finds it and tries again.
    if (setFileAside(legacyFile, kSetAsideSuffix, aside))
        report.add(why + " The file was kept as " + aside.getFullPathName().quoted() + ".");
    else
        report.add(why + " The file " + legacyFile.getFullPathName().quoted() + " could not be renamed.");
}

bool LegacyPresetImport::normaliseLegacyFile(LegacyUserSonocraftsFile& file) const {
    const LegacyEntryList& entries = file.getAllValues();
    LegacyEntryList normalised = LegacyEntries::normaliseLegacyEntries(entries, sizes);
    // setAllValues marks the file for writing, so it is called just when normalising changed
    // something.
    if (normalised != entries)
        file.setAllValues(std::move(normalised));
    return true;
}

// The checks that refuse come first, as their answer does not depend on the database. reason is
// filled after a successful write too; importFile does not use it then.
LegacyPresetImport::Outcome LegacyPresetImport::store(const LegacyUserSonocraft& record, juce::String& reason) {
    const auto* model = catalogue::products::findProductModel(record.productId);
    if (model == nullptr) {
        reason = "no pedal product " + juce::String(record.productId) + " is known";
        return Outcome::refused;
    }
    // The record carries no effect id, so the product must have exactly one effect type for the
    // choice to be clear. Both lists must also hold an element for the front() calls below.
    if (model->effectTypeNames.size() != 1 || model->cmsEffectIds.empty()) {
        reason = "presets of " + juce::String(model->productName) + " cannot be imported";
        return Outcome::refused;
    }
    if (record.data.isEmpty()) {
        reason = "its preset data is damaged";
        return Outcome::refused;
    }

    // After a run in which some writes failed, the file is read again with the ids it was given. A
    // preset that did get stored is found here and not written a second time.
    if (record.id.isNotEmpty() && storage.getSonocraftById(record.id) != nullptr)
        return Outcome::stored;

    const juce::String effectName = juce::String(model->effectTypeNames.front());
    validate(record, model->cmsProductId, effectName);

    juce::String id = record.id;
    const StoreOutcome stored = storage.createUserSonocraft(record.name, id, record.data, record.productId,
                                                            model->cmsEffectIds.front(), effectName, {});
    reason = stored.describe();
    return stored.isStored() ? Outcome::stored : Outcome::failed;
}

void LegacyPresetImport::validate(const LegacyUserSonocraft& record, int cmsProductId, const juce::String& effectName) {
    if (validator == nullptr)
        return;

    // Built for the check alone and gone on return; the stored preset is made from the record, not
    // from this object. created is 0 for these records, which gives 1 January 1970.
    BE_Sonocraft transient(record.id, record.name, juce::Time(record.created), storage.getCreatorId(), cmsProductId,
                           record.productId, record.effectIdText, effectName, record.dataText);

    ArtistMap artists;
    storage.getDBal().getArtistMapSimple.execute(artists);
    const auto artist = artists.find(transient.creatorId);
    // A creator missing from the map does not stop the check; the preset is then validated with no
    // artist set.
    if (artist != artists.end())
        transient.setArtist(artist->second);

    validator->validateAndReport(transient, true);
}

}  // namespace appdatabase
