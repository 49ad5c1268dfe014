/*
 * Builds the text that describes an import. New presets are first counted into groups by product
 * model and effect, with the catalogue names looked up once per group; then each group becomes a
 * line, and the number of updated presets closes the text.
 */
#include "cloud/content/SonocraftImportSummary.h"

#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/products/ProductModelTable.h"

namespace cloud {

// Groups are matched on the preset's own id and effect name, since the looked-up names may be
// missing.
void SonocraftSummaryList::add(const appdatabase::BE_Sonocraft& sonocraft) {
    for (auto& entry : entries) {
        if (entry.modelId == sonocraft.modelId && entry.effectName == sonocraft.sonocraftEffectName) {
            ++entry.count;
            return;
        }
    }
    SonocraftSummaryEntry entry;
    // A model the catalogue does not know leaves the name empty, but its presets are still
    // counted.
    if (const auto* model = catalogue::products::findProductModel(sonocraft.modelId))
        entry.productName = juce::String(model->productName);
    entry.modelId = sonocraft.modelId;
    entry.effectName = sonocraft.sonocraftEffectName;
    if (const auto* effectType = catalogue::effects::findEffectType(sonocraft.sonocraftEffectName.toStdString()))
        entry.effectTypeText = juce::String(effectType->shortName) + " " + juce::String(effectType->typeName);
    entry.count = 1;
    entries.push_back(entry);
}

juce::String buildSonocraftImportSummary(const juce::ReferenceCountedArray<appdatabase::BE_Sonocraft>& newSonocrafts,
                                         int updatedExisting) {
    SonocraftSummaryList groups;
    // Each element is dereferenced, so the array must hold no null.
    for (const auto* sonocraft : newSonocrafts)
        groups.add(*sonocraft);

    juce::String text;
    for (const auto& entry : groups.getEntries()) {
        text << "Added " << entry.count << " new " << (entry.count == 1 ? "SonoCraft" : "SonoCrafts") << " for "
             << entry.productName;
        if (catalogue::effects::isMultiEffectProduct(entry.modelId))
            text << ", " << entry.effectTypeText;
        text << "\n";
    }
    groups.clear();
    text << "Updated " << updatedExisting << " existing SonoCrafts";
    return text;
}

}  // namespace cloud
