#include "appdatabase/storage/LegacyPresetImport.h"

#include "appdatabase/storage/LegacyEntries.h"
#include "catalogue/products/ProductModelTable.h"

#include <memory>

namespace appdatabase {

namespace {

bool differ(const juce::StringPairArray& a, const juce::StringPairArray& b) {
    if (a.size() != b.size())
        return true;
    const auto& keys = a.getAllKeys();
    for (int i = 0; i < keys.size(); ++i)
        if (!b.containsKey(keys[i]) || b[keys[i]] != a.getAllValues()[i])
            return true;
    return false;
}

}  // namespace

LegacyPresetImport::LegacyPresetImport(SonocraftStorage& storage_, const LegacyPresetSizeIf& sizes_,
                                       PresetValidatorIf* validator_)
    : storage(storage_), sizes(sizes_), validator(validator_) {}

bool LegacyPresetImport::importLegacyUserSonocrafts() {
    const juce::File folder = storage.getStorageFolder();
    const juce::File legacyFile = LegacyUserSonocraftsFile::getFileIn(folder);

    if (folder.getFullPathName().isNotEmpty() && folder.isDirectory() && legacyFile.existsAsFile()) {
        bool allStored = false;
        {
            auto file = std::make_unique<LegacyUserSonocraftsFile>(legacyFile);
            if (file->isReadable()) {
                normaliseLegacyFile(*file);
                allStored = true;
                for (const auto& record : LegacyEntries::readLegacyUserSonocrafts(file->getAllValues()))
                    allStored = storeImportedPreset(record) && allStored;
            }
        }
        if (allStored)
            legacyFile.deleteFile();
    }
    return storage.getDBal().createTableIndices.execute();
}

bool LegacyPresetImport::normaliseLegacyFile(LegacyUserSonocraftsFile& file) const {
    const juce::StringPairArray entries = file.getAllValues();
    const juce::StringPairArray normalised = LegacyEntries::normaliseLegacyEntries(entries, sizes);
    if (differ(entries, normalised) && entries.size() == normalised.size()) {
        for (const auto& key : entries.getAllKeys())
            file.removeValue(key);
        const auto& keys = normalised.getAllKeys();
        for (int i = 0; i < keys.size(); ++i)
            file.setValue(keys[i], normalised.getAllValues()[i]);
    }
    return true;
}

bool LegacyPresetImport::storeImportedPreset(const LegacyUserSonocraft& record) {
    const auto* model = catalogue::products::findProductModel(record.productId);
    if (model == nullptr || model->effectTypeNames.size() != 1 || model->cmsEffectIds.empty() || record.data.isEmpty())
        return false;

    if (record.id.isNotEmpty() && storage.getSonocraftById(record.id) != nullptr)
        return true;

    const juce::String effectName = juce::String(model->effectTypeNames.front());
    validate(record, model->cmsProductId, effectName);

    juce::String id = record.id;
    return storage.createUserSonocraft(record.name, id, record.data, record.productId, model->cmsEffectIds.front(),
                                       effectName, {});
}

void LegacyPresetImport::validate(const LegacyUserSonocraft& record, int cmsProductId, const juce::String& effectName) {
    if (validator == nullptr)
        return;

    BE_Sonocraft transient(record.id, record.name, juce::Time(record.created), storage.getCreatorId(), cmsProductId,
                           record.productId, record.effectIdText, effectName, record.dataText);

    ArtistMap artists;
    storage.getDBal().getArtistMapSimple.execute(artists);
    const auto artist = artists.find(transient.creatorId);
    if (artist != artists.end())
        transient.setArtist(artist->second);

    validator->validateAndReport(transient, true);
}

}  // namespace appdatabase
