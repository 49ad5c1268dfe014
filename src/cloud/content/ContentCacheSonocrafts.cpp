// The SonoCraft part of the content cache: import and removal of presets.

#include "appdatabase/BE_Base.h"
#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/products/ProductModelTable.h"
#include "cloud/content/ContentCache.h"
#include "cloud/content/ContentXml.h"
#include "cloud/content/SonocraftImportSummary.h"

#include <sqlite3.h>

#include <cstdlib>
#include <map>

namespace cloud {

namespace {

// Presets of an effect type without sections carry no data to show; they are
// neither counted for progress nor classified for the summary.
bool isCountedEffectType(const juce::String& effectName) {
    const auto* effectType = catalogue::effects::findEffectType(effectName.toStdString());
    return effectType == nullptr || !effectType->sections.empty();
}

int contentProductId(const juce::XmlElement& record) {
    return static_cast<int>(std::atol(ContentXml::childText(record, "a:ProductId").toRawUTF8()));
}

bool isSonocraftRecord(const juce::XmlElement& child) {
    return !child.isTextElement() && child.getTagName() == ContentCache::kSonocraftTag;
}

}  // namespace

int ContentCache::countSonocraftsToLoad(const juce::XmlElement& root) {
    int count = 0;
    for (const auto* child : root.getChildIterator())
        if (isSonocraftRecord(*child) && isCountedEffectType(ContentXml::childText(*child, "a:SonocraftEffectName")))
            ++count;
    return count;
}

bool ContentCache::updateDBSonocraft(const juce::XmlElement& root, bool force, device::ProgressReceiver* progress) {
    int relevant = 0;
    if (progress != nullptr) {
        relevant = countSonocraftsToLoad(root);
        progress->stepsTotal += relevant / kSonocraftsPerStep - 1;
    }

    // One transaction for the whole package: thousands of single-row commits
    // would each wait for the disk. Records stored before a stranger still commit.
    const bool inTransaction = database != nullptr && database->beginTransaction() == SQLITE_OK;
    const auto finish = [this, inTransaction](bool result) {
        if (inTransaction)
            database->commitTransaction();
        return result;
    };

    juce::ReferenceCountedArray<appdatabase::BE_Sonocraft> newSonocrafts;
    int updatedExisting = 0;
    bool allStored = true;
    int position = 0;
    for (const auto* record : root.getChildIterator()) {
        ++position;
        if (!isSonocraftRecord(*record))
            return finish(false);

        if (isNewer(*record, force)) {
            const int modelId = catalogue::products::resolveContentProductId(contentProductId(*record));
            const bool complete = ContentXml::childText(*record, "a:Id").isNotEmpty() &&
                                  ContentXml::childText(*record, "a:Name").isNotEmpty() &&
                                  ContentXml::childText(*record, "a:SysexData").isNotEmpty();
            if (modelId > 0 && complete && database != nullptr) {
                appdatabase::BE_Sonocraft::Ptr sonocraft(new appdatabase::BE_Sonocraft(*record, modelId));
                if (auto artist = getArtist(sonocraft->creatorId))
                    sonocraft->setArtist(artist);

                const bool valid =
                    validation.shared != nullptr && validation.shared->validateAndReport(*sonocraft, false);
                if (valid) {
                    // Content never replaces a preset the user made under the same id.
                    const auto stored = database->getSonocraftById.execute(sonocraft->id);
                    if (stored == nullptr || !stored->isUser) {
                        if (progress != nullptr && isCountedEffectType(sonocraft->sonocraftEffectName)) {
                            if (stored != nullptr)
                                ++updatedExisting;
                            else
                                newSonocrafts.add(sonocraft);
                        }
                        allStored = database->createOrUpdateSonocraft.execute(sonocraft) && allStored;
                    }
                }
            }
        }

        if (progress != nullptr && position % kSonocraftsPerStep == 0)
            progress->advance(juce::String(position) + " of " + juce::String(relevant) +
                              " SonoCrafts loaded. Still loading...");
    }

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
        const int productId = contentProductId(*record);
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
