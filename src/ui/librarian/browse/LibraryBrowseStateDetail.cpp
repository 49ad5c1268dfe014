// The selected preset's detail, with its send rules, and plain preset lists.
#include "catalogue/effects/ModelRegistry.h"
#include "model/AppModel.h"
#include "ui/librarian/browse/BrowseKeys.h"
#include "ui/librarian/browse/LibraryBrowseState.h"

namespace librarian {

using namespace appdatabase;

// Adds what only the detail shows to the properties set by addPresetProperties. Product, product
// type, select type and artist may each be null, and then give empty texts. The two types are
// reached through the product, so without a product both are missing.
void LibraryBrowseState::addDetailProperties(juce::DynamicObject& detail, const BE_Sonocraft& preset) const {
    const BrowseModelIf& model = *services.model;
    const BE_Product* product = preset.product.get();
    const BE_ProductType* productType = product != nullptr ? product->productType.get() : nullptr;
    const BE_SelectType* selectType = product != nullptr ? product->selectType.get() : nullptr;
    const juce::String productName = product != nullptr ? product->name : juce::String();

    // The notice goes in front of the description only when the preset is for the connected
    // product and its effect needs newer firmware. preset.productId uses the content numbering,
    // hence connectedContentProductId.
    juce::String notice;
    if (model.isConnected() && connectedContentProductId() == preset.productId &&
        model.effectNeedsFirmwareUpdate(preset.sonocraftEffectName))
        notice = kFirmwareNotice;
    detail.setProperty(keys::sonocraftDescription, notice + preset.description);
    detail.setProperty(keys::youTubeId, preset.youtubeId);
    detail.setProperty(keys::artistBiography, preset.artist != nullptr ? preset.artist->description : juce::String());
    detail.setProperty(keys::sonocraftVideoDescription, preset.videoDescription);
    detail.setProperty(keys::isFavorite, preset.isFavorite);
    detail.setProperty(keys::productType, productType != nullptr ? productType->name : juce::String());
    detail.setProperty(keys::productFormType, productType != nullptr ? productType->beamButtonOverlay : juce::String());
    detail.setProperty(keys::productName, productName);
    detail.setProperty(
        keys::selectTypeText,
        replaceProductName(selectType != nullptr ? selectType->description : juce::String(), productName));
    detail.setProperty(keys::selectTypeImage,
                       imagePath(selectType != nullptr ? selectType->locationImage : juce::String()));
}

// Builds the detail of the storage's current preset and, if asked, posts the event that sends it
// to the pedal. Without a current preset, or with an empty id, the description has no items and
// nothing is sent.
juce::var LibraryBrowseState::createSonocraftDetail(bool sendToPedal) {
    BrowseModelIf& model = *services.model;
    const BE_Sonocraft::Ptr preset = services.storage->getCurrentSonocraft();
    juce::Array<juce::var> items;
    if (preset != nullptr && preset->id.isNotEmpty()) {
        auto* detail = new juce::DynamicObject();
        items.add(juce::var(detail));
        // Must come before the send rules, which read isForConnectedProduct and
        // sonocraftEffectDisabled back from the detail.
        addPresetProperties(*detail, *preset);
        addDetailProperties(*detail, *preset);
        detail->setProperty(keys::primaryText, preset->name);
        detail->setProperty(keys::secondaryText, preset->artist != nullptr ? preset->artist->name : juce::String());
        const bool forConnected = static_cast<bool>(detail->getProperty(keys::isForConnectedProduct));
        // An empty text means nothing is lacking. The pedal is asked only for presets of the
        // connected product, and the key is left out when the text is empty.
        const juce::String lacked =
            forConnected ? model.pedalLacksEffect(preset->sonocraftEffectName, preset->effectId) : juce::String();
        if (lacked.isNotEmpty())
            detail->setProperty(keys::pedalLacksEffect, lacked);

        // A pedal is given no preset it cannot run: its slot would seem to hold it.
        const int connectedProductId = model.getConnectedProductId();
        // A pedal with one slot needs no slot selection, one with more does. A disabled effect
        // blocks sending only on multi-effect products.
        const bool mayBeSent =
            forConnected && lacked.isEmpty() && (model.getCurrentProductSlotCount() == 1 || model.hasSlotSelection()) &&
            !(connectedProductId != 0 && catalogue::effects::isMultiEffectProduct(connectedProductId) &&
              static_cast<bool>(detail->getProperty(keys::sonocraftEffectDisabled)));
        if (mayBeSent && sendToPedal) {
            // Editing of the current slot ends and the editor is hidden before the send is posted,
            // so the event's handlers find both already done.
            if (model.getCurrentSlot().has_value()) {
                model.clearCurrentSlotBeingEdited();
                if (services.paneLayout != nullptr)
                    services.paneLayout->editorVisible = false;
            }
            if (services.events != nullptr)
                services.events->postSendSonocraftToPedal();
        }
    }
    // The detail has its own slot: building it leaves the list shown beside it.
    const juce::var list = currentList;
    const bool listHasMoreRows = moreRows;
    currentDetail = createListDescription(items, contentTypes::kSonocraftItem);
    currentList = list;
    moreRows = listHasMoreRows;
    return currentDetail;
}

// Lists single presets. Null entries and gated presets are skipped, so a row's position may differ
// from the preset's position in the input.
juce::var LibraryBrowseState::createSonocraftList(const SonocraftList& presets) {
    juce::Array<juce::var> rows;
    rows.ensureStorageAllocated(presets.size());
    for (const BE_Sonocraft* preset : presets) {
        if (preset == nullptr || !isListedWhileGated(preset->productId, preset->modelId))
            continue;
        auto* row = new juce::DynamicObject();
        rows.add(juce::var(row));
        addPresetProperties(*row, *preset);
        row->setProperty(keys::primaryText, preset->name);
        // A preset without an artist reads "by " with nothing after it.
        row->setProperty(keys::secondaryText,
                         "by " + (preset->artist != nullptr ? preset->artist->name : juce::String()));
        row->setProperty(keys::browseConfiguration, browseFilter);
    }
    return createListDescription(rows, contentTypes::kSonocraftList);
}

}  // namespace librarian
