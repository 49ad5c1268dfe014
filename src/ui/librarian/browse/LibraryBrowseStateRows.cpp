// List-row builders: artists, products, effects, preset groups and user
// presets, with the common preset properties and the list envelope.
#include "appdatabase/ProductEffectIdsMap.h"
#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "model/AppModel.h"
#include "ui/librarian/browse/BrowseKeys.h"
#include "ui/librarian/browse/LibraryBrowseState.h"

namespace librarian {

using namespace appdatabase;

namespace {

// Texts of entities a preset may lack; the storage links them, and a missing
// one gives empty texts rather than a crash.
template <typename Entity, typename Field>
juce::String textOf(const Entity* entity, Field field) {
    // The field is a pointer to a String member, so one helper serves artist, effect, product and
    // the type entities.
    return entity != nullptr ? entity->*field : juce::String();
}

}  // namespace

// Copies the view flags as they are at this moment. Builders that change a flag have to do so
// before they call createListDescription. The keyboard row comes from the top level of the current
// navigation stack.
juce::var LibraryBrowseState::createUiState() const {
    auto* state = new juce::DynamicObject();
    state->setProperty(keys::visibleFavoriteButton, visibleFavoriteButton);
    state->setProperty(keys::visibleBackButton, visibleBackButton);
    state->setProperty(keys::textContentFrame, textContentFrame);
    state->setProperty(keys::listYPos, listYPos);
    state->setProperty(keys::keyboardRow, stack().top().keyboardRow);
    return juce::var(state);
}

// Wraps rows in the envelope shared by the lists and the details, and makes it the current list. A
// caller that must keep the old list has to save it first, as createSonocraftDetail does.
juce::var LibraryBrowseState::createListDescription(const juce::Array<juce::var>& rows,
                                                    const juce::String& contentType) {
    // Each new list starts out complete; a caller that holds back rows has to set this after the
    // call.
    moreRows = false;
    auto* description = new juce::DynamicObject();
    description->setProperty(keys::contentType, contentType);
    description->setProperty(keys::items, juce::var(rows));
    description->setProperty(keys::uiState, createUiState());
    // The member and the returned var refer to the same object, so a change made through one shows
    // in the other.
    currentList = juce::var(description);
    return currentList;
}

// An empty file name still gives the folder and a slash, so the result is not empty when an entity
// has no image.
juce::String LibraryBrowseState::imagePath(const juce::String& fileName) const {
    return services.contentImageFolder + "/" + fileName;
}

// Products have two numberings: the pedal's product id and the id used by the content. Compare
// this result with productId or cmsId fields, and the plain connected id with modelId.
int LibraryBrowseState::connectedContentProductId() const {
    return model::AppModel::toContentProductId(services.model->getConnectedProductId());
}

// Takes the content id. Two or more mapped effects make a multi-effect product; one or none does
// not.
bool LibraryBrowseState::isMultiEffect(int contentProductId) {
    return ProductEffectIdsMap::global().get(contentProductId).size() >= 2;
}

// Replaces each placeholder in one pass, and the inserted name is not searched again. For "Hold
// [productname] now" the match is at 5, so "Hold " and the name are appended and start moves to
// 18, 13 characters on; the closing line then adds " now". Text without a placeholder comes back
// unchanged.
juce::String LibraryBrowseState::replaceProductName(const juce::String& text, const juce::String& productName) {
    static const juce::String placeholder("[productname]");
    juce::String result;
    int start = 0;
    for (int found = text.indexOf(placeholder); found >= 0; found = text.indexOf(start, placeholder)) {
        result << text.substring(start, found) << productName;
        start = found + placeholder.length();
    }
    return result + text.substring(start);
}

// Products outside connectedOnlyProductIds are listed at any time. Those in it are listed only
// while the connected pedal's product id equals the preset's modelId.
bool LibraryBrowseState::isListedWhileGated(int contentProductId, int modelId) const {
    if (!connectedOnlyProductIds.contains(contentProductId))
        return true;
    return services.model->isConnected() && services.model->getConnectedProductId() == modelId;
}

// Fills in the properties shared by preset rows, group rows and the detail. It sets neither the
// primary nor the secondary text, which the callers word differently. Missing artist, effect or
// product entities give empty texts.
void LibraryBrowseState::addPresetProperties(juce::DynamicObject& row, const BE_Sonocraft& preset) const {
    const BrowseModelIf& model = *services.model;
    const BE_Artist* artist = preset.artist.get();
    const BE_Effect* effect = preset.effect.get();
    const BE_Product* product = preset.product.get();

    row.setProperty(keys::sonocraftId, preset.id);
    row.setProperty(keys::artistId, preset.creatorId);
    row.setProperty(keys::productId, preset.productId);
    row.setProperty(keys::effectId, preset.effectId);
    row.setProperty(keys::sonocraftEffectName, preset.sonocraftEffectName);
    row.setProperty(keys::sonocraftEffectDisabled, model.isEffectDisabled(preset.sonocraftEffectName));
    row.setProperty(keys::sonocraftNeedsConnection, model.productNeedsConnection(preset.productId));
    row.setProperty(keys::artistImage, imagePath(textOf(artist, &BE_Artist::locationImageMain)));
    row.setProperty(keys::effectIcon, imagePath(textOf(effect, &BE_Effect::locationImageEffectIconUpdate)));
    row.setProperty(keys::effectPancake, imagePath(textOf(effect, &BE_Effect::locationImagePancakeEffectIconUpdate)));
    row.setProperty(keys::productImage, imagePath(textOf(product, &BE_Product::locationImageProductListUpdate)));
    row.setProperty(keys::productPancake,
                    imagePath(textOf(product, &BE_Product::locationImageProductPancakeListUpdate)));
    row.setProperty(keys::isUser, preset.isUser);
    // Starting value only: with a pedal connected it can be lowered to false below, but not
    // raised.
    row.setProperty(keys::canBeEdited, preset.isListed());
    // Stays false without a connection, so readers find the key in either case.
    row.setProperty(keys::isForConnectedProduct, false);
    row.setProperty(keys::isMultieffectVersion, product != nullptr && product->isMultiEffectVersionProduct);
    row.setProperty(keys::productName, textOf(product, &BE_Product::name));
    if (model.isConnected()) {
        // With a pedal connected, editing needs both a product that supports it and an effect with
        // at least one parameter to edit.
        if (!model.currentProductSupportsEditing() ||
            catalogue::effects::getEffectTypeParameterCount(preset.sonocraftEffectName.toStdString()) == 0)
            row.setProperty(keys::canBeEdited, false);
        // The storage may not know the connected product, and then the preset does not count as
        // being for it. A preset whose effect needs newer firmware does not count either, which
        // also keeps createSonocraftDetail from sending it.
        const BE_Product::Ptr connected = services.storage->getProduct(connectedContentProductId());
        row.setProperty(keys::isForConnectedProduct, connected != nullptr && connected->cmsId == preset.productId &&
                                                         !model.effectNeedsFirmwareUpdate(preset.sonocraftEffectName));
    }
    row.setProperty(keys::isMultieffect, isMultiEffect(preset.productId));
    row.setProperty(keys::browseConfiguration, browseFilter);
}

// Builds one row for a group, with the first preset standing for the rest. The group must not be
// empty, because its first entry is dereferenced at once; both callers check this.
juce::var LibraryBrowseState::createPresetGroupRow(const SonocraftList& group, bool byProduct) const {
    const BE_Sonocraft& first = *group.getFirst();
    const bool single = group.size() == 1;
    const juce::String primary = single ? first.name : juce::String(kMultipleSonocrafts);
    auto* row = new juce::DynamicObject();
    // Takes ownership of the object before it is filled in, and is returned at the end.
    const juce::var holder(row);
    addPresetProperties(*row, first);
    // The texts are set in a different order in the two branches. A DynamicObject keeps its
    // properties in the order they were added, so the order shows when the row is written as JSON.
    if (byProduct) {
        row->setProperty(keys::secondaryText, "for " + textOf(first.product.get(), &BE_Product::name));
        row->setProperty(keys::primaryText, primary);
    } else {
        row->setProperty(keys::primaryText, primary);
        row->setProperty(keys::secondaryText, "by " + textOf(first.artist.get(), &BE_Artist::name));
    }
    // Tells the reader that the row stands for several presets; its id is then only that of the
    // first.
    row->setProperty(keys::isMultiple, !single);
    row->setProperty(keys::browseConfiguration, browseFilter);
    return holder;
}

// Makes one row for each non-empty group. Whether a group may be listed is decided from its first
// preset alone, so its presets should share product and model.
juce::var LibraryBrowseState::createPresetGroupsByProduct(const SonocraftGroups& groups) {
    juce::Array<juce::var> rows;
    for (const auto& [name, group] : groups) {
        if (group.isEmpty())
            continue;
        const BE_Sonocraft& first = *group.getFirst();
        if (isListedWhileGated(first.productId, first.modelId))
            rows.add(createPresetGroupRow(group, true));
    }
    return createListDescription(rows, contentTypes::kSonocraftList);
}

juce::var LibraryBrowseState::createPresetGroupsByArtist(const SonocraftGroups& groups) {
    juce::Array<juce::var> rows;
    // Empty groups are passed over, because createPresetGroupRow needs a first preset.
    for (const auto& [name, group] : groups)
        if (!group.isEmpty())
            rows.add(createPresetGroupRow(group, false));
    return createListDescription(rows, contentTypes::kSonocraftList);
}

// Lists the effects of the storage's current product. The two arrays run in parallel:
// effectNames[i] is the type name of effects[i], used for lookups, while the text shown is the
// effect's own name.
juce::var LibraryBrowseState::createEffectList(const EffectList& effects, const juce::StringArray& effectNames) {
    const BrowseModelIf& model = *services.model;
    const BE_Product::Ptr product = services.storage->getCurrentProduct();
    // Without a current product the id is kNoSelection and the name in the texts is empty.
    const int productCmsId = product != nullptr ? product->cmsId : kNoSelection;
    const juce::String productName = product != nullptr ? product->name : juce::String();
    // The effect table goes by the pedal's product id, so the content id is converted first.
    const int pedalProductId = model::AppModel::toProductId(productCmsId);
    juce::Array<juce::var> rows;
    for (int i = 0; i < effects.size(); ++i) {
        const BE_Effect* effect = effects[i].get();
        if (effect == nullptr)
            continue;
        // Indexed by i and not by row count, as skipped effects would otherwise shift the names. A
        // StringArray gives an empty string for an index past its end.
        const juce::String name = effectNames[i];
        const std::string typeName = name.toStdString();
        // Only a type the table knows can be hidden for a product; an effect with an unknown name
        // stays listed.
        if (catalogue::effects::findEffectType(typeName) != nullptr &&
            !catalogue::effects::isEffectTypeListedForProduct(pedalProductId, typeName))
            continue;
        auto* row = new juce::DynamicObject();
        rows.add(juce::var(row));
        row->setProperty(keys::effectId, effect->cmsId);
        row->setProperty(keys::primaryText, effect->name);
        row->setProperty(keys::sonocraftEffectDisabled, model.isEffectDisabled(name));
        row->setProperty(keys::secondaryText, "All " + effect->name + " SonoCrafts for " + productName);
        row->setProperty(keys::effectIcon, imagePath(effect->locationImageEffectIconUpdate));
        // Three conditions must hold: a pedal is connected, it is the product being browsed, and
        // its firmware is new enough for the effect.
        row->setProperty(keys::isForConnectedProduct, model.isConnected() &&
                                                          connectedContentProductId() == productCmsId &&
                                                          !model.effectNeedsFirmwareUpdate(name));
        row->setProperty(keys::browseConfiguration, browseFilter);
    }
    return createListDescription(rows, contentTypes::kEffectList);
}

// Lists artists. One in connectedOnlyArtistIds appears only while the connected product is among
// that artist's products; the others appear regardless of the connection.
juce::var LibraryBrowseState::createArtistList(const ArtistList& artists) {
    const BrowseModelIf& model = *services.model;
    // In the content numbering, to match the artist's product ids.
    const int connectedContentId = model.isConnected() ? connectedContentProductId() : -1;
    juce::Array<juce::var> rows;
    for (const BE_Artist* artist : artists) {
        if (artist == nullptr)
            continue;
        if (connectedOnlyArtistIds.contains(artist->creatorId)) {
            const auto& ids = artist->getProductIds();
            // The connection is tested first, so the -1 used without a pedal is not searched for.
            if (!model.isConnected() || std::find(ids.begin(), ids.end(), connectedContentId) == ids.end())
                continue;
        }
        auto* row = new juce::DynamicObject();
        rows.add(juce::var(row));
        row->setProperty(keys::artistId, artist->creatorId);
        row->setProperty(keys::primaryText, artist->name);
        row->setProperty(keys::secondaryText, "All SonoCrafts by " + artist->name);
        row->setProperty(keys::artistImage, imagePath(artist->locationImageMain));
        row->setProperty(keys::browseConfiguration, browseFilter);
    }
    return createListDescription(rows, contentTypes::kArtistList);
}

// Lists products, leaving out connected-only ones unless that very product is connected.
juce::var LibraryBrowseState::createProductList(const ProductList& products) {
    const BrowseModelIf& model = *services.model;
    juce::Array<juce::var> rows;
    for (const BE_Product* product : products) {
        if (product == nullptr)
            continue;
        // Here the product's content id is converted to the pedal's numbering, while
        // isForConnectedProduct below converts the connected id the other way.
        if (connectedOnlyProductIds.contains(product->cmsId) &&
            !(model.isConnected() && model::AppModel::toProductId(product->cmsId) == model.getConnectedProductId()))
            continue;
        auto* row = new juce::DynamicObject();
        rows.add(juce::var(row));
        row->setProperty(keys::productId, product->cmsId);
        row->setProperty(keys::primaryText, product->name);
        row->setProperty(keys::secondaryText, "All SonoCrafts for " + product->name);
        row->setProperty(keys::productImage, imagePath(product->locationImageProductListUpdate));
        row->setProperty(keys::isForConnectedProduct,
                         model.isConnected() && connectedContentProductId() == product->cmsId);
        row->setProperty(keys::browseConfiguration, browseFilter);
    }
    return createListDescription(rows, contentTypes::kProductList);
}

// Lists the user's own presets. The rows are built here without addPresetProperties, so they carry
// no artistId or canBeEdited key, but they do have the select type and the settings button state.
juce::var LibraryBrowseState::createUserPresetList(const SonocraftList& presets) {
    const BrowseModelIf& model = *services.model;
    // Both flags are set first, as createListDescription copies them into the UI state.
    visibleFavoriteButton = false;
    visibleBackButton = true;
    juce::Array<juce::var> rows;
    for (const BE_Sonocraft* preset : presets) {
        if (preset == nullptr)
            continue;
        const BE_Product* product = preset->product.get();
        const BE_SelectType* selectType = product != nullptr ? product->selectType.get() : nullptr;
        const BE_ProductType* productType = product != nullptr ? product->productType.get() : nullptr;
        const juce::String productName = textOf(product, &BE_Product::name);
        // Goes by modelId and the pedal's product id, with no firmware check, unlike the content
        // id comparison in addPresetProperties.
        const bool forConnected = model.isConnected() && model.getConnectedProductId() == preset->modelId;

        auto* row = new juce::DynamicObject();
        rows.add(juce::var(row));
        row->setProperty(keys::primaryText, preset->name);
        row->setProperty(keys::sonocraftId, preset->id);
        row->setProperty(keys::secondaryText, "User SonoCraft");
        row->setProperty(keys::productImage, imagePath(textOf(product, &BE_Product::locationImageProductListUpdate)));
        row->setProperty(keys::isForConnectedProduct, false);
        row->setProperty(keys::selectTypeText,
                         replaceProductName(textOf(selectType, &BE_SelectType::description), productName));
        row->setProperty(keys::selectTypeImage, imagePath(textOf(selectType, &BE_SelectType::locationImage)));
        row->setProperty(keys::productType, textOf(productType, &BE_ProductType::name));
        row->setProperty(keys::isUser, preset->isUser);
        row->setProperty(keys::sonocraftEffectDisabled, model.isEffectDisabled(preset->sonocraftEffectName));
        row->setProperty(keys::effectIcon,
                         imagePath(textOf(preset->effect.get(), &BE_Effect::locationImageEffectIconUpdate)));
        row->setProperty(keys::isMultieffect, isMultiEffect(preset->productId));
        if (forConnected)
            row->setProperty(keys::isForConnectedProduct, true);
        row->setProperty(keys::browseConfiguration, browseFilter);
        // Settings are disabled only for a preset with legacy data whose product is not connected.
        // With other preset data the button is enabled even without a pedal.
        row->setProperty(keys::settingsButtonIsEnabled,
                         !model.productUsesLegacyPresetData(preset->modelId) || forConnected);
    }
    return createListDescription(rows, contentTypes::kUserSonocraftList);
}

}  // namespace librarian
