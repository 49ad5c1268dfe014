/*
 * Connects the stored presets, the current product slot, the user's image and the beta keys with
 * the rest of the model. Two presets are kept apart throughout: the selected one is storage's
 * current preset, and the edited one is whatever the current slot has loaded.
 * loadSonocraftForEditing() joins them by selecting a preset and then loading it into the slot.
 * Changes to stored presets pass back storage's outcome, with some refusals added here. Beta keys
 * come from the product states and their activation from the settings, while downloads are handed
 * to the content services when there are any.
 */
#include "model/AppModel.h"

#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/products/CatalogueLookups.h"
#include "conversion/ParsedSonocraftData.h"
#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/PresetDataLayout.h"
#include "appdatabase/storage/PresetIds.h"
#include "model/UserProfileImage.h"

namespace model {

juce::String AppModel::getSonocraftName(const juce::String& id) {
    const auto sonocraft = storage->getSonocraftById(id);
    return sonocraft != nullptr ? sonocraft->name : juce::String();
}

// Follows the slot rather than the library selection, so it stays the same when another preset is
// selected without being loaded. The other edited-preset queries build on it and give empty or
// false when it is null.
appdatabase::BE_Sonocraft::Ptr AppModel::getEditedSonocraft() const {
    const auto* slot = productStates->getCurrentSlotPresetModel();
    return slot != nullptr && slot->isLoaded ? storage->getSonocraftById(slot->loadedSonocraftId) : nullptr;
}

juce::String AppModel::getEditedSonocraftId() const {
    const auto edited = getEditedSonocraft();
    return edited != nullptr ? edited->id : juce::String();
}

juce::String AppModel::getEditedSonocraftName() const {
    const auto edited = getEditedSonocraft();
    return edited != nullptr ? edited->name : juce::String();
}

bool AppModel::isEditedSonocraftUser() const {
    const auto edited = getEditedSonocraft();
    return edited != nullptr && edited->isUser;
}

// Decided by the form of the id, not by the isUser flag, so it is not simply the opposite of
// isEditedSonocraftUser(). With nothing loaded both are false.
bool AppModel::isEditedSonocraftFactory() const {
    const auto edited = getEditedSonocraft();
    return edited != nullptr && appdatabase::PresetIds::isContentId(edited->id);
}

juce::String AppModel::getSelectedSonocraftDescription() const {
    const auto selected = storage->getCurrentSonocraft();
    return selected != nullptr ? selected->description : juce::String();
}

appdatabase::StoreOutcome AppModel::setSelectedSonocraftDescription(const juce::String& text) {
    const juce::String id = storage->getCurrentSonocraftId();
    if (id.isEmpty())
        return appdatabase::StoreOutcome::refused(appdatabase::StoreOutcome::Refusal::missing);
    const auto outcome = storage->updateSonocraftDescription(id, text);
    // The preset is set as current again only after a stored change; a refused one leaves the
    // selection untouched.
    if (outcome.isStored())
        storage->setCurrentSonocraft(id);
    return outcome;
}

appdatabase::StoreOutcome AppModel::setFavorite(const juce::String& id, bool isFavorite) {
    const auto outcome = storage->setFavorite(id, isFavorite);
    // Only the preset that is already selected is set again, since marking another one as favorite
    // must not move the selection.
    if (outcome.isStored() && storage->getCurrentSonocraftId() == id)
        storage->setCurrentSonocraft(id);
    return outcome;
}

appdatabase::StoreOutcome AppModel::copyUserSonocraft(const juce::String& id, const juce::String& newName,
                                                      juce::String& newId) {
    return storage->copyUserSonocraft(id, newName, newId);
}

appdatabase::StoreOutcome AppModel::deleteUserSonocraft(const juce::String& id) {
    using appdatabase::StoreOutcome;
    appdatabase::BE_Sonocraft::Ptr sonocraft;
    // Reading first lets a failed read be returned with its own reason, and fills the record
    // needed for the user check.
    if (const auto read = storage->readForWrite(id, sonocraft); !read.isStored())
        return read;
    // A preset that is not the user's own is refused as missing and stays in storage.
    if (!sonocraft->isUser)
        return StoreOutcome::refused(StoreOutcome::Refusal::missing);
    const auto outcome = storage->deleteSonocraft(id);
    // A delete reported as stored is checked by looking the id up again; if the preset is still
    // there, the caller gets a failure instead.
    if (outcome.isStored() && storage->getSonocraftById(id) != nullptr)
        return StoreOutcome::refused(StoreOutcome::Refusal::failed);
    return outcome;
}

appdatabase::StoreOutcome AppModel::renameSonocraft(const juce::String& id, const juce::String& newName) {
    appdatabase::BE_Sonocraft::Ptr sonocraft;
    // Only a preset that can be read is renamed; otherwise the outcome of the read is returned as
    // it is.
    if (const auto read = storage->readForWrite(id, sonocraft); !read.isStored())
        return read;
    return storage->renameSonocraft(id, newName);
}

juce::StringArray AppModel::getLibraryProductNames() const {
    juce::StringArray names;
    for (const int contentProductId : catalogue::products::getLibraryProductIds())
        names.add(productStates->getProductName(toProductId(contentProductId)));
    return names;
}

// The subtraction works on names, so both lists must spell a product the same way for it to be
// removed.
juce::StringArray AppModel::getBoardProductNamesNotInLibrary() const {
    juce::StringArray names = productStates->getBoardProductNames();
    for (const auto& libraryName : getLibraryProductNames())
        names.removeString(libraryName);
    return names;
}

bool AppModel::getInitializedProducts(const juce::Array<int>& productIds, appdatabase::ProductList& result) {
    return storage->getInitializedProducts(productIds, result);
}

bool AppModel::loadSonocraftForEditing(const juce::String& id) {
    // The selection is made before the checks and remains when loading is refused, so a false
    // result still leaves this preset selected.
    storage->setCurrentSonocraft(id);
    const auto selected = storage->getCurrentSonocraft();
    if (selected == nullptr || selected->id.isEmpty() || !connected)
        return false;
    const juce::String ownProduct = productStates->getProductName(toProductId(selected->productId));
    // Products are compared by name, not by id. The empty check comes first because two ids
    // without a name would otherwise count as the same product.
    if (ownProduct.isEmpty() || ownProduct != productStates->getProductName(getConnectedProductId()) ||
        selected->sonocraftEffectName.isEmpty())
        return false;
    const juce::String effectName = conversion::getSonocraftEffectTypeName(*selected);
    auto* slot = productStates->getCurrentSlotPresetModel();
    if (effectName.isEmpty() || slot == nullptr)
        return false;
    // The effect has to be chosen before its sections are counted and the data applied, as both
    // depend on the slot's current effect. An effect without sections skips the data but is still
    // marked as loaded.
    slot->selectEffect(effectName);
    if (slot->getCurrentEffectSectionCount() > 0)
        knobInputMapping.loadSlotDataAndApplyKnobs(static_cast<const uint8_t*>(selected->data.getData()),
                                                   selected->data.getSize(), true);
    // The slot holds this preset's stored values now, whatever the library selects
    // later: no edit of them yet.
    slot->setLoadedSonocraft(selected->id, true, selected->id.length() == appdatabase::PresetIds::kIdLength,
                             selected->isUser);
    return true;
}

// Appends one list per section and one per modifier to the caller's vectors without clearing them.
// All checks come before the first append, so on false both vectors are unchanged.
bool AppModel::readSonocraftLayerValues(const juce::String& id, std::vector<std::vector<int32_t>>& sections,
                                        std::vector<std::vector<int32_t>>& modifiers) {
    const auto sonocraft = storage->getSonocraftById(id);
    if (sonocraft == nullptr)
        return false;
    const std::string effectName = sonocraft->sonocraftEffectName.toStdString();
    const auto* effect = catalogue::effects::findEffectType(effectName);
    if (effect == nullptr)
        return false;

    // The sizes are gathered before anything is read, so the data length can be checked against
    // the whole layout at once.
    std::vector<int32_t> sectionSizes, modifierSizes;
    for (const auto& section : effect->sections)
        sectionSizes.push_back(section.parameterCount);
    const int modifierCount = catalogue::effects::getModifierCountForEffect(sonocraft->modelId, effectName);
    for (int k = 0; k < modifierCount; ++k)
        modifierSizes.push_back(catalogue::effects::getModifierDataSize(
            catalogue::effects::getModifierByIndex(sonocraft->modelId, k), effectName));

    // The blob must hold every value read: the 24-byte head and 4 bytes per value.
    int64_t valueCount = 0;
    // A negative size counts as 0 here, which matches the read below, where such a size yields no
    // values.
    for (const int32_t size : sectionSizes)
        valueCount += juce::jmax(0, size);
    for (const int32_t size : modifierSizes)
        valueCount += juce::jmax(0, size);
    constexpr size_t kHeadBytes = 24;
    // Two sections of 4 and 3 values and one modifier of 2 make 9 values, so 24 + 36 = 60 bytes
    // are needed and 59 are refused. Extra bytes at the end are accepted and ignored.
    if (sonocraft->data.getSize() < kHeadBytes + static_cast<size_t>(valueCount) * 4)
        return false;

    // The stream refers to the preset's data without copying it, so the preset must stay alive
    // until the reading is done.
    juce::MemoryInputStream input(sonocraft->data, false);
    input.setPosition(kHeadBytes);
    // Each call continues where the last one stopped. A size of 0 gives an empty list that is
    // still added, so list positions keep matching the sections and modifiers.
    const auto readValues = [&input](int32_t count) {
        std::vector<int32_t> values;
        for (int32_t i = 0; i < count; ++i)
            values.push_back(input.readIntBigEndian());
        return values;
    };
    // All sections are stored before the modifiers, so these two loops must keep this order.
    for (const int32_t size : sectionSizes)
        sections.push_back(readValues(size));
    for (const int32_t size : modifierSizes)
        modifiers.push_back(readValues(size));
    return true;
}

bool AppModel::setUserProfileImage(const juce::String& filePath) {
    // JUCE expects an absolute path when a File is made from a string, so other input is turned
    // away first.
    if (!juce::File::isAbsolutePath(filePath))
        return false;
    const juce::String userId = storage->getCreatorId();
    // The image file is stored first because its resulting name is what goes into the artist
    // record; an empty name means that storing failed.
    const juce::String fileName = UserProfileImage::store(juce::File(filePath), imageFolder(), userId);
    if (fileName.isEmpty())
        return false;
    if (!storage->updateArtistImage(userId, fileName))
        return false;
    refreshSelectedSonocraft();
    return true;
}

juce::String AppModel::getUserProfileImagePath() const {
    return UserProfileImage::findPath(imageFolder(), storage->getCreatorId());
}

juce::File AppModel::imageFolder() const {
    return storage->getStorageFolder().getChildFile(settings::AppSettings::kImageFolderName);
}

SlotPresetModel* AppModel::selectProductSlot(int productId, int slotIndex) {
    return productStates->getSlotOfProduct(productId, slotIndex);
}

void AppModel::logUsageEvent(const juce::String& name, const juce::StringPairArray& parameters) const {
    if (usageLog != nullptr)
        usageLog->logEvent(name, parameters);
}

int AppModel::getCurrentEffectSectionCount() const {
    const auto* slot = productStates->getCurrentSlotPresetModel();
    // Without a slot the section count is 0, while getSectionParameterCount() answers -1.
    return slot != nullptr ? slot->getCurrentEffectSectionCount() : 0;
}

int AppModel::getSectionParameterCount(int section) const {
    const auto* slot = productStates->getCurrentSlotPresetModel();
    return slot != nullptr ? slot->getSectionParameterCount(section) : -1;
}

// ---- beta content ----

void AppModel::pruneActivatedBetaKeys() {
    // Drops activated keys that no supported product carries any more, so the settings hold only
    // keys that still unlock something.
    const auto supported = catalogue::products::getSupportedProductIds();
    for (const auto& key : settings->getActivatedBetaKeys()) {
        const bool carried = std::any_of(supported.begin(), supported.end(), [&](uint16_t productId) {
            return productStates->getBetaKey(productId) == key;
        });
        if (!carried)
            settings->removeActivatedBetaKey(key);
    }
}

// Products may share a key, which is then listed once; products without a key add nothing.
juce::StringArray AppModel::getProductBetaKeys() const {
    juce::StringArray keys;
    for (const auto productId : catalogue::products::getSupportedProductIds()) {
        const juce::String key = productStates->getBetaKey(productId);
        if (key.isNotEmpty())
            keys.addIfNotAlreadyThere(key);
    }
    return keys;
}

juce::String AppModel::getProductBetaKey(int productId) const {
    return productStates->getBetaKey(productId);
}

bool AppModel::isProductBetaKeyActivated(int productId) const {
    return settings->getActivatedBetaKeys().contains(getProductBetaKey(productId));
}

// Stores the key without the checks that activateBetaProduct() makes.
void AppModel::activateProductBetaKey(int productId) {
    settings->addActivatedBetaKey(getProductBetaKey(productId));
}

// True only when this call newly activated the key. Public builds, products without a key and keys
// already active give false and leave the settings alone.
bool AppModel::activateBetaProduct(int productId) {
    if (version.isPublicBuild())
        return false;
    const juce::String key = getProductBetaKey(productId);
    if (key.isEmpty() || isProductBetaKeyActivated(productId))
        return false;
    settings->addActivatedBetaKey(key);
    return true;
}

juce::StringArray AppModel::getActivatedBetaProductNames() const {
    juce::StringArray names;
    const juce::StringArray activated = settings->getActivatedBetaKeys();
    // One activated key can bring in several names, as each supported product that carries it is
    // added. The order is that of the supported products.
    for (const auto productId : catalogue::products::getSupportedProductIds())
        for (const auto& key : activated)
            if (productStates->getBetaKey(productId) == key)
                names.add(productStates->getProductName(productId));
    return names;
}

// Lists the products that have a beta key, whether or not it has been activated.
juce::Array<int> AppModel::getExportProductChoices() const {
    juce::Array<int> choices;
    for (const auto productId : catalogue::products::getSupportedProductIds())
        if (productStates->getBetaKey(productId).isNotEmpty())
            choices.add(productId);
    return choices;
}

// Asks only for content of activated keys, whereas startAllBetaContentDownload() passes the keys
// of all supported products. Like the other download calls, it does nothing without content
// services.
void AppModel::startBetaContentDownload() {
    if (contentServices != nullptr)
        contentServices->startActivatedBetaDownload(settings->getActivatedBetaKeys());
}

void AppModel::startAllBetaContentDownload() {
    if (contentServices != nullptr)
        contentServices->startAllBetaDownload(getProductBetaKeys());
}

void AppModel::startPublicContentDownload() {
    if (contentServices != nullptr)
        contentServices->startPublicContentDownload();
}

void AppModel::cancelContentDownloads() {
    if (contentServices != nullptr)
        contentServices->cancelContentDownloads();
}

void AppModel::startCleanDatabaseAndDownload() {
    if (contentServices != nullptr)
        contentServices->startCleanDatabaseAndDownload();
}

}  // namespace model
