#include "model/AppModel.h"

#include "appdatabase/ContentDatabaseKey.h"
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/products/CatalogueLookups.h"
#include "conversion/ParsedSonocraftData.h"
#include "catalogue/products/ProductModelTable.h"
#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/PresetDataLayout.h"
#include "model/FirmwareVersion.h"
#include "model/UserProfileImage.h"

namespace model {

namespace {

using app::AppSettings;

juce::String textOrNotAvailable(const juce::String& text) {
    return text.isEmpty() ? juce::String(AppModel::kNotAvailable) : text;
}

}  // namespace

AppModel::AppModel(Options options)
    : version(options.version),
      productStates(options.productStates != nullptr ? std::move(options.productStates)
                                                     : std::make_unique<ProductStateList>()),
      parameterAccess(*productStates),
      modifierTargets(*productStates),
      modifierCurves(*productStates, modifierTargets),
      tremoloLfoValues(*productStates),
      switchState(*productStates),
      knobInputMapping(*productStates, modifierTargets, modifierCurves, switchState),
      settings(std::make_unique<AppSettings>(options.dataFolder, *options.messageThread)),
      sessionTokens(options.dataFolder),
      contentServices(options.contentServices),
      usageLog(options.usageLog) {
    appdatabase::SonocraftStorage::Services services;
    services.resources = options.resources;
    services.contentUpdater = options.contentLookup;
    services.userAccount = options.userAccount;
    services.databaseKey = openStorageKey();
    storage = std::make_unique<appdatabase::SonocraftStorage>(options.dataFolder, std::move(services));
    // A database installed or left plain is keyed before anything else touches it.
    storage->getDBal().ensureEncrypted();

    checkFirstStartAfterUpdate();
    operatingSystemName = juce::SystemStats::getOperatingSystemName();
    applicationVersion = version.getApplicationVersionString();
    buildIdentifier = version.makeBuildIdentifier();
    pruneActivatedBetaKeys();
}

AppModel::~AppModel() {
    storage.reset();
    settings.reset();
}

juce::String AppModel::openStorageKey() const {
    // An empty key would leave the database plain; the derived key stands in.
    const juce::String key = settings->getString(AppSettings::kContentDatabaseKey);
    return key.isNotEmpty() ? key : appdatabase::ContentDatabaseKey::deriveDefault();
}

void AppModel::checkFirstStartAfterUpdate() {
    const int storedMajor = settings->getInt(AppSettings::kMajor);
    const int storedMinor = settings->getInt(AppSettings::kMinor);
    const int storedRevision = settings->getInt(AppSettings::kRevision);
    const int storedBuild = settings->getInt(AppSettings::kBuild);
    firstStartAfterUpdate = version.isNewerThan(storedMajor, storedMinor, storedRevision, storedBuild);
    if (!firstStartAfterUpdate)
        return;
    settings->setInt(AppSettings::kMajor, version.major);
    settings->setInt(AppSettings::kMinor, version.minor);
    settings->setInt(AppSettings::kRevision, version.revision);
    settings->setInt(AppSettings::kBuild, version.build);
}

// ---- connection and product lookups ----

void AppModel::setConnectedProduct(bool isConnected, uint16_t productId) {
    if (!connected && isConnected) {
        connected = true;
        productStates->connectProduct(productId);
        knobInputMapping.resetPotentiometerValues();
        switchState.setDipSwitchValues(-1, -1);
        return;
    }
    connected = isConnected;
    if (!isConnected) {
        productStates->disconnectProduct();
        resetBoardReception();
    }
}

int AppModel::getConnectedProductId() const {
    return productStates->getConnectedProductId();
}

bool AppModel::connectedProductUsesCommandProtocol() const {
    const int productId = getConnectedProductId();
    for (const auto& definition : catalogue::products::productModelTable())
        if (definition.productId == productId)
            return definition.speaksCommandProtocol;
    return false;
}

bool AppModel::productUsesLegacyPresetData(int productId) const {
    return productStates->productSendsSonocraftTexts(productId);
}

bool AppModel::productNeedsConnection(int contentProductId) const {
    const int productId = toProductId(contentProductId);
    return productId >= 0 && productStates->productNeedsConnection(productId);
}

int AppModel::toProductId(int contentProductId) {
    for (const auto& definition : catalogue::products::productModelTable())
        if (definition.cmsProductId == contentProductId)
            return definition.isVariant ? definition.primaryProductId : definition.productId;
    return -1;
}

int AppModel::toContentProductId(int productId) {
    int contentProductId = -1;
    for (const auto& definition : catalogue::products::productModelTable())
        if (definition.productId == productId)
            contentProductId = definition.cmsProductId;
    return contentProductId;
}

appdatabase::BE_Product::Ptr AppModel::getCachedProduct(int productId) const {
    const appdatabase::ContentLookupIf* cache = appdatabase::getContentUpdater();
    const int contentProductId = toContentProductId(productId);
    if (cache == nullptr || contentProductId < 0)
        return nullptr;
    return cache->getProduct(contentProductId);
}

bool AppModel::isProductInContent(int productId) const {
    return getCachedProduct(productId) != nullptr;
}

// ---- device data and firmware checks ----

int AppModel::setCurrentPresetNumber(int number) {
    const int previous = currentPresetNumber;
    previousPresetNumber = previous;
    currentPresetNumber = number;
    if (number == -1) {
        previousPresetNumber = -1;
        return 6;
    }
    const int listedOffset = isPresetNumberListed(number) ? 0 : 1;
    if (previous == -1)
        return 4 + listedOffset;
    if (isPresetNumberListed(previous))
        return 2 + listedOffset;
    return listedOffset;
}

bool AppModel::isPresetNumberListed(int number) const {
    return productStates->isPresetNumber(number);
}

int AppModel::getPresetNumberCount() const {
    return productStates->getPresetNumberCount();
}

void AppModel::setSerialNumber(const juce::String& number) {
    serialNumberChanged = number != serialNumber;
    if (!serialNumberChanged)
        return;
    serialNumber = number;
    if (number.isNotEmpty()) {
        juce::StringPairArray dimensions;
        logUsageEvent("serial number received", getAnalyticsDimensions(dimensions));
    }
}

bool AppModel::clearDisabledEffects() {
    const bool held = !disabledEffectNames.isEmpty();
    disabledEffectNames.clear();
    return held;
}

void AppModel::setSettingsGroups(const std::vector<framework::datamodel::SettingsGroup>& groups) {
    deviceSettings.merge(groups);
}

bool AppModel::getSettingValueIndex(const juce::String& group, const juce::String& key, int& value) const {
    return deviceSettings.getSettingValueIndex(group, key, value);
}

bool AppModel::getOnOffSettingCaptions(const juce::String& group, const juce::String& key, juce::String& onCaption,
                                       juce::String& offCaption) const {
    return deviceSettings.getOnOffSettingCaptions(group, key, onCaption, offCaption);
}

bool AppModel::setSettingValue(const juce::String& group, const juce::String& key, int value) {
    return deviceSettings.setSettingValue(group, key, value);
}

void AppModel::setDeviceVersionNumbers(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    deviceVersionNumbers = {a, b, c, d};
}

void AppModel::clearFirmwareInfo() {
    firmwareBuildText.clear();
    firmwareVersionText.clear();
    deviceVersionWord = kUnknownVersionWord;
}

juce::String AppModel::formatDeviceVersionWord() const {
    if (deviceVersionWord == kUnknownVersionWord)
        return {};
    if (productStates->versionWordIsPacked())
        return FirmwareVersion::formatPackedWord(deviceVersionWord);
    return juce::String(static_cast<int32_t>(deviceVersionWord));
}

juce::String AppModel::getFirmwareVersionForDisplay() const {
    if (connectedProductUsesCommandProtocol())
        return firmwareBuildText;
    const juce::String word = formatDeviceVersionWord();
    if (word.isNotEmpty())
        return word;
    return firmwareVersionText.isNotEmpty() ? firmwareVersionText : juce::String("?");
}

juce::URL AppModel::getProductUrl() const {
    return connected ? productStates->getCurrentProductUrl() : juce::URL();
}

std::vector<int> AppModel::getEffectMinimumFirmwareVersion(const juce::String& effectName) const {
    if (!connected)
        return {};
    const int productId = getConnectedProductId();
    for (const auto& definition : catalogue::products::productModelTable()) {
        if (definition.productId != productId)
            continue;
        for (const auto& entry : definition.minimumFirmwareVersions)
            if (juce::String(entry.name) == effectName)
                return {entry.values.begin(), entry.values.end()};
    }
    return {};
}

std::vector<int> AppModel::getSonocraftMinimumFirmwareVersion() const {
    if (!connected)
        return {};
    return catalogue::products::getMinimumFirmwareVersion(getConnectedProductId());
}

juce::String AppModel::getInstalledVersionText() const {
    return connectedProductUsesCommandProtocol() ? firmwareVersionText : formatDeviceVersionWord();
}

bool AppModel::effectNeedsFirmwareUpdate(const juce::String& effectName) const {
    if (!connected)
        return false;
    return FirmwareVersion::parse(getInstalledVersionText()).isOlderThan(getEffectMinimumFirmwareVersion(effectName));
}

bool AppModel::isFirmwareUpdateRequired() const {
    if (!connected || getProductUrl().isEmpty())
        return false;
    return FirmwareVersion::parse(getInstalledVersionText()).isOlderThan(getSonocraftMinimumFirmwareVersion());
}

void AppModel::startDataThread() {
    if (contentServices != nullptr)
        contentServices->startDataThread();
}

void AppModel::attachContentServices(ContentServicesIf* services, appdatabase::ContentLookupIf* lookup) {
    contentServices = services;
    storage->setContentLookup(lookup);
}

// ---- boards and slots of the connected product ----

std::unique_ptr<ProductBoards> AppModel::currentBoards() const {
    auto* state = productStates->getCurrentProductState();
    return state != nullptr ? std::make_unique<ProductBoards>(*state) : nullptr;
}

juce::Array<appdatabase::BE_Sonocraft::Ptr> AppModel::lookUpSonocrafts(const juce::StringArray& ids) {
    juce::Array<appdatabase::BE_Sonocraft::Ptr> records;
    for (const auto& id : ids)
        records.add(id.isEmpty() ? nullptr : storage->getSonocraftById(id));
    return records;
}

juce::StringArray AppModel::slotIdsFromPedal(const juce::StringArray& presetIds) {
    juce::StringArray ids;
    for (const auto& id : presetIds)
        ids.add(ProductBoards::isEmptyPresetId(id) ? juce::String() : id);
    return ids;
}

void AppModel::setBoardSlotsFromData(const juce::String& id, const juce::String& name,
                                     const juce::StringArray& presetIds, int number, int boardIndex) {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    if (!connected || boards == nullptr || id.isEmpty() || name.isEmpty() || boardIndex < 0 ||
        boardIndex >= boards->getBoardCount() || static_cast<unsigned>(number) > 127u ||
        presetIds.size() != getSlotsPerBoard())
        return;
    juce::StringArray ids = slotIdsFromPedal(presetIds);
    const auto records = lookUpSonocrafts(ids);
    for (int i = 0; i < ids.size(); ++i)
        if (presetIds[i].isEmpty() || (ids[i].isNotEmpty() && records[i] == nullptr))
            ids.set(i, "-1");
    boards->setBoard(id, name, ids, records, number, boardIndex);
}

void AppModel::setAssignedSonocrafts(const juce::String& boardName, const juce::StringArray& presetIds,
                                     int boardIndex) {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    if (!connected || boards == nullptr || boardIndex < 0 || boardIndex >= boards->getBoardCount() ||
        presetIds.size() != getSlotsPerBoard())
        return;
    const juce::StringArray ids = slotIdsFromPedal(presetIds);
    boards->setBoard("Board " + juce::String(boardIndex), boardName, ids, lookUpSonocrafts(ids), -1, boardIndex);
}

void AppModel::assignSonocraftToBoardSlot(const juce::String& boardId, const juce::String& presetId, int slot) {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    if (!connected || boards == nullptr || boardId.isEmpty() || presetId.isEmpty() || slot < 0)
        return;
    if (ProductBoards::isEmptyPresetId(presetId))
        boards->assignSonocraftToBoardSlot(boardId, nullptr, slot);
    else if (const auto sonocraft = storage->getSonocraftById(presetId))
        boards->assignSonocraftToBoardSlot(boardId, sonocraft.get(), slot);
}

void AppModel::refreshBoardSlotDetails() {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    if (!connected || boards == nullptr || !boards->isComplete())
        return;
    for (int b = 0; b < boards->getBoardCount(); ++b)
        for (auto* slot : boards->getBoard(b)->slots)
            if (slot->sonocraftId.isNotEmpty())
                if (const auto sonocraft = storage->getSonocraftById(slot->sonocraftId))
                    ProductBoards::fillAssignment(*slot, *sonocraft);
}

void AppModel::renameBoardSlotSonocraft(const juce::String& sonocraftId, const juce::String& name) {
    const juce::ScopedLock scoped(lock);
    if (const auto boards = currentBoards())
        boards->renameSlotSonocraft(sonocraftId, name);
}

bool AppModel::updateBoardSlot(const juce::String& presetId, int board, int slot) {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    if (!connected || boards == nullptr)
        return false;
    if (ProductBoards::isEmptyPresetId(presetId)) {
        boards->updateBoardSlot(nullptr, board, slot);
        return false;
    }
    const auto sonocraft = presetId.isEmpty() ? nullptr : storage->getSonocraftById(presetId);
    if (sonocraft == nullptr)
        return false;
    boards->updateBoardSlot(sonocraft.get(), board, slot);
    return true;
}

void AppModel::clearBoardId(int index) {
    const juce::ScopedLock scoped(lock);
    if (const auto boards = currentBoards(); connected && boards != nullptr)
        boards->clearBoardId(index);
}

int AppModel::addReceivedBoardId(int boardNumber) {
    receivedBoardIds.addIfNotAlreadyThere(boardNumber);
    if (receivedBoardIds.size() == expectedBoardCount)
        allBoardsReceived = true;
    return expectedBoardCount;
}

void AppModel::resetBoardReception() {
    allBoardsReceived = false;
    expectedBoardCount = -1;
    receivedBoardIds.clearQuick();
    receivedBoardIds.minimiseStorageOverheads();
    switchState.clearToggleSwitch();
}

bool AppModel::currentProductHasBoards() const {
    return productStates->isBoardProduct();
}

int AppModel::getBoardCount() const {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr ? boards->getBoardCount() : -1;
}

int AppModel::getSlotsPerBoard() const {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr ? boards->getSlotsPerBoard() : -1;
}

juce::String AppModel::getCurrentBoardId() const {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr ? boards->getCurrentBoardId() : juce::String();
}

juce::String AppModel::getCurrentBoardName() const {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr ? boards->getCurrentBoardName() : juce::String();
}

int AppModel::getCurrentBoardIndex() const {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr ? boards->getCurrentBoardIndex() : -1;
}

int AppModel::getBoardIndex(const juce::String& id) const {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr ? boards->indexOfBoard(id) : -1;
}

juce::String AppModel::getBoardName(int boardIndex) const {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr ? boards->getBoardName(boardIndex) : juce::String();
}

BoardEntry* AppModel::getBoard(int boardIndex) const {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr ? boards->getBoard(boardIndex) : nullptr;
}

juce::String AppModel::getBoardSlotSonocraftId(int board, int slot) const {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr ? boards->getBoardSlotSonocraftId(board, slot) : juce::String();
}

bool AppModel::selectBoard(const juce::String& id) {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr && boards->selectBoardById(id);
}

void AppModel::followPedalBoard(const juce::String& id) {
    const juce::ScopedLock scoped(lock);
    if (const auto boards = currentBoards())
        boards->followPedalBoard(id);
}

bool AppModel::selectBoardByIndex(int index) {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr && boards->selectBoardByIndex(index);
}

bool AppModel::clearBoardSelections() {
    const juce::ScopedLock scoped(lock);
    bool all = true;
    for (int i = 0; i < productStates->getStateCount(); ++i) {
        ProductBoards boards(*productStates->getState(i));
        if (boards.isBoardProduct())
            all = boards.selectBoardById({}) && all;
    }
    return all;
}

bool AppModel::renameBoard(const juce::String& id, const juce::String& name) {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr && boards->renameBoard(id, name);
}

bool AppModel::moveBoard(const juce::String& id, int from, int to) {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr && boards->moveBoard(id, from, to);
}

bool AppModel::swapBoards(const juce::String& id, int a, int b) {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr && boards->swapBoards(id, a, b);
}

bool AppModel::isBoardNameUnique(const juce::String& name) const {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return connected && boards != nullptr && boards->isBoardNameUnique(name);
}

bool AppModel::isConnectedProductMultiEffect() const {
    const int productId = getConnectedProductId();
    return productId != 0 && catalogue::effects::isMultiEffectProduct(productId);
}

bool AppModel::logEditorBecameVisible(bool shown) {
    if (!parameterAccess.markEditorVisible(shown))
        return false;
    if (shown) {
        juce::StringPairArray dimensions;
        logUsageEvent("editor became visible by selecting a template", getAnalyticsDimensions(dimensions));
    }
    return true;
}

bool AppModel::currentProductEditorAvailable() const {
    const auto* state = productStates->getCurrentProductState();
    return state != nullptr && state->editorAvailable;
}

// ---- content actions ----

juce::String AppModel::getSonocraftName(const juce::String& id) {
    const auto sonocraft = storage->getSonocraftById(id);
    return sonocraft != nullptr ? sonocraft->name : juce::String();
}

juce::String AppModel::getSelectedSonocraftName() const {
    const auto selected = storage->getCurrentSonocraft();
    return selected != nullptr ? selected->name : juce::String();
}

juce::String AppModel::setSelectedSonocraftDescription(const juce::String& text) {
    const juce::String id = storage->getCurrentSonocraftId();
    if (id.isEmpty())
        return {};
    storage->updateSonocraftDescription(id, text);
    storage->setCurrentSonocraft(id);
    const auto selected = storage->getCurrentSonocraft();
    return selected != nullptr ? selected->description : juce::String();
}

void AppModel::setFavorite(const juce::String& id, bool isFavorite) {
    storage->setFavorite(id, isFavorite);
    if (storage->getCurrentSonocraftId() == id)
        storage->setCurrentSonocraft(id);
}

bool AppModel::copyUserSonocraft(const juce::String& id, const juce::String& newName, juce::String& newId) {
    return storage->copyUserSonocraft(id, newName, newId);
}

bool AppModel::deleteUserSonocraft(const juce::String& id) {
    const auto sonocraft = id.isEmpty() ? nullptr : storage->getSonocraftById(id);
    if (sonocraft == nullptr || !sonocraft->isUser)
        return false;
    return storage->deleteSonocraft(id) && storage->getSonocraftById(id) == nullptr;
}

bool AppModel::renameSonocraft(const juce::String& id, const juce::String& newName) {
    if (id.isEmpty() || storage->getSonocraftById(id) == nullptr)
        return false;
    return storage->renameSonocraft(id, newName);
}

juce::StringArray AppModel::getLibraryProductNames() const {
    juce::StringArray names;
    for (const int contentProductId : catalogue::products::getLibraryProductIds())
        names.add(productStates->getProductName(toProductId(contentProductId)));
    return names;
}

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
    storage->setCurrentSonocraft(id);
    const auto selected = storage->getCurrentSonocraft();
    if (selected == nullptr || selected->id.isEmpty() || !connected)
        return false;
    const juce::String ownProduct = productStates->getProductName(toProductId(selected->productId));
    if (ownProduct.isEmpty() || ownProduct != productStates->getProductName(getConnectedProductId()) ||
        selected->sonocraftEffectName.isEmpty())
        return false;
    const juce::String effectName = conversion::getSonocraftEffectTypeName(*selected);
    auto* slot = productStates->getCurrentSlotPresetModel();
    if (effectName.isEmpty() || slot == nullptr)
        return false;
    slot->selectEffect(effectName);
    if (slot->getCurrentEffectSectionCount() > 0)
        knobInputMapping.loadSlotDataAndApplyKnobs(static_cast<const uint8_t*>(selected->data.getData()),
                                                   selected->data.getSize(), true);
    // The slot holds the stored values now: no edit of them yet.
    slot->hasUnsavedEdits = false;
    return true;
}

bool AppModel::readSonocraftLayerValues(const juce::String& id, std::vector<std::vector<int32_t>>& sections,
                                        std::vector<std::vector<int32_t>>& modifiers) {
    const auto sonocraft = storage->getSonocraftById(id);
    if (sonocraft == nullptr)
        return false;
    const std::string effectName = sonocraft->sonocraftEffectName.toStdString();
    const auto* effect = catalogue::effects::findEffectType(effectName);
    if (effect == nullptr)
        return false;

    std::vector<int32_t> sectionSizes, modifierSizes;
    for (const auto& section : effect->sections)
        sectionSizes.push_back(section.parameterCount);
    const int modifierCount = catalogue::effects::getModifierCountForEffect(sonocraft->modelId, effectName);
    for (int k = 0; k < modifierCount; ++k)
        modifierSizes.push_back(catalogue::effects::getModifierDataSize(
            catalogue::effects::getModifierByIndex(sonocraft->modelId, k), effectName));

    // The blob must hold every value read: the 24-byte head and 4 bytes per value.
    int64_t valueCount = 0;
    for (const int32_t size : sectionSizes)
        valueCount += juce::jmax(0, size);
    for (const int32_t size : modifierSizes)
        valueCount += juce::jmax(0, size);
    constexpr size_t kHeadBytes = 24;
    if (sonocraft->data.getSize() < kHeadBytes + static_cast<size_t>(valueCount) * 4)
        return false;

    juce::MemoryInputStream input(sonocraft->data, false);
    input.setPosition(kHeadBytes);
    const auto readValues = [&input](int32_t count) {
        std::vector<int32_t> values;
        for (int32_t i = 0; i < count; ++i)
            values.push_back(input.readIntBigEndian());
        return values;
    };
    for (const int32_t size : sectionSizes)
        sections.push_back(readValues(size));
    for (const int32_t size : modifierSizes)
        modifiers.push_back(readValues(size));
    return true;
}

bool AppModel::setUserProfileImage(const juce::String& filePath) {
    if (!juce::File::isAbsolutePath(filePath))
        return false;
    const juce::String userId = storage->getCreatorId();
    const juce::String fileName = UserProfileImage::store(juce::File(filePath), imageFolder(), userId);
    if (fileName.isEmpty())
        return false;
    storage->updateArtistImage(userId, fileName);
    refreshSelectedSonocraft();
    return true;
}

juce::String AppModel::getUserProfileImagePath() const {
    return UserProfileImage::findPath(imageFolder(), storage->getCreatorId());
}

juce::File AppModel::imageFolder() const {
    return storage->getStorageFolder().getChildFile(app::AppSettings::kImageFolderName);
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
    return slot != nullptr ? slot->getCurrentEffectSectionCount() : 0;
}

int AppModel::getSectionParameterCount(int section) const {
    const auto* slot = productStates->getCurrentSlotPresetModel();
    return slot != nullptr ? slot->getSectionParameterCount(section) : -1;
}

// ---- version check ----

int AppModel::getVersionCheckState() const {
    if (contentServices == nullptr || !contentServices->isUpdaterInitialised())
        return 0;
    const AppVersionInfo info = contentServices->getVersionInfo();
    if (info.updateRequired)
        return 2;
    if (info.updateAvailable)
        return 1;
    return info.online ? 0 : 3;
}

juce::String AppModel::getVersionCheckText() const {
    switch (getVersionCheckState()) {
        case 0:
            return "This is the latest version.";
        case 1:
            return "New version available!";
        case 2:
            return "UPDATE REQUIRED!";
        default:
            return {};
    }
}

juce::String AppModel::getOfflineModeText() const {
    switch (getVersionCheckState()) {
        case 2:
            return "In offline mode: You can keep using this software, but you cannot access new artist SonoCrafts "
                   "until you have updated to the new software version.";
        case 3:
            return "In offline mode: There is currently not access to the SonoCraft server via the Internet, so you "
                   "cannot access new artist SonoCrafts.";
        default:
            return {};
    }
}

juce::String AppModel::getLatestVersionUrl() const {
    return settings->getString(AppSettings::kLatestVersionUrl);
}

// ---- settings-page state ----

void AppModel::setSettingsPageSetting(const juce::String& property, const juce::String& value) {
    const juce::var parsed = juce::JSON::parse(getSettingsPageSettingsText());
    auto* object = parsed.getDynamicObject();
    if (object == nullptr || !object->hasProperty(property) || value.isEmpty())
        return;
    object->setProperty(property, value);
    settings->setString(AppSettings::kSettingsPageSettings, juce::JSON::toString(parsed, false, 15));
}

juce::String AppModel::getSettingsPageSettingsText() const {
    return settings->getString(AppSettings::kSettingsPageSettings);
}

juce::String AppModel::readSettingsPageProperty(const juce::String& property) const {
    const juce::var parsed = juce::JSON::parse(getSettingsPageSettingsText());
    auto* object = parsed.getDynamicObject();
    if (object == nullptr || !object->hasProperty(property))
        return {};
    return object->getProperty(property).toString();
}

juce::String AppModel::getBrowseFilter() const {
    return readSettingsPageProperty(AppSettings::kBrowseFilter);
}

juce::String AppModel::getInstrumentFilter() const {
    return readSettingsPageProperty(AppSettings::kInstrumentFilter);
}

void AppModel::setShowWhatsNewPopup(bool show) {
    settings->setBool(AppSettings::kShowWhatsNew, show);
}

bool AppModel::getShowWhatsNewPopup() const {
    return settings->getBool(AppSettings::kShowWhatsNew);
}

juce::Rectangle<int> AppModel::getScreenGeometry() const {
    return {settings->getInt(AppSettings::kScreenPositionX), settings->getInt(AppSettings::kScreenPositionY),
            settings->getInt(AppSettings::kScreenSizeWidth), settings->getInt(AppSettings::kScreenSizeHeight)};
}

void AppModel::saveScreenGeometry(int x, int y, int width, int height) {
    settings->setInt(AppSettings::kScreenSizeWidth, width);
    settings->setInt(AppSettings::kScreenSizeHeight, height);
    settings->setInt(AppSettings::kScreenPositionX, x);
    settings->setInt(AppSettings::kScreenPositionY, y);
}

bool AppModel::getAppClosedWhileMaximized() const {
    return settings->getBool(AppSettings::kClosedWhileMaximized);
}

void AppModel::setAppClosedWhileMaximized(bool maximized) {
    settings->setBool(AppSettings::kClosedWhileMaximized, maximized);
}

void AppModel::toggleSlotPopupDisabled() {
    settings->setBool(AppSettings::kDisableSlotPopup, !settings->getBool(AppSettings::kDisableSlotPopup));
}

juce::String AppModel::getClientId() const {
    return settings->getString(AppSettings::kClientId);
}

void AppModel::setClientId(const juce::String& id) {
    settings->setString(AppSettings::kClientId, id);
}

void AppModel::setDeveloperXmlExportImportPath(const juce::String& path) {
    settings->setString(AppSettings::kDeveloperXmlPath, path);
}

juce::File AppModel::getDeveloperXmlExportImportPath() const {
    const juce::String path = settings->getString(AppSettings::kDeveloperXmlPath);
    return juce::File::isAbsolutePath(path) ? juce::File(path) : juce::File();
}

// ---- account ----

void AppModel::saveAccountCredentials(const juce::String& identifier) {
    settings->setString(AppSettings::kAccountIdentifier, getShouldSaveAccountCredentials() ? identifier : "");
    settings->setString(AppSettings::kAccountPassword, {});
}

void AppModel::setShouldSaveAccountCredentials(bool shouldSave) {
    settings->setBool(AppSettings::kShouldSaveAccountCredentials, shouldSave);
}

bool AppModel::getShouldSaveAccountCredentials() const {
    return settings->getBool(AppSettings::kShouldSaveAccountCredentials);
}

juce::String AppModel::getSavedCredentialsJson() const {
    auto* object = new juce::DynamicObject();
    object->setProperty(AppSettings::kAccountIdentifier, settings->getString(AppSettings::kAccountIdentifier));
    object->setProperty(AppSettings::kAccountPassword, juce::String());
    return juce::JSON::toString(juce::var(object));
}

bool AppModel::saveSessionToken(const juce::String& token) {
    if (!getShouldSaveAccountCredentials()) {
        sessionTokens.erase();
        return false;
    }
    return sessionTokens.save(token);
}

juce::String AppModel::getSavedSessionToken() const {
    return sessionTokens.load();
}

void AppModel::forgetAccount() {
    settings->setString(AppSettings::kAccountIdentifier, {});
    settings->setString(AppSettings::kAccountPassword, {});
    sessionTokens.erase();
}

// ---- analytics ----

juce::StringPairArray& AppModel::getAnalyticsDimensions(juce::StringPairArray& dimensions) const {
    for (int n = 1; n <= 11; ++n)
        dimensions.set("cd" + juce::String(n), kNotAvailable);

    if (connected) {
        dimensions.set("cd1", juce::String(getConnectedProductId()));
        dimensions.set("cd2", textOrNotAvailable(productStates->getCurrentModelName()));
        dimensions.set("cd3", "");
    }

    if (const auto selected = storage->getCurrentSonocraft()) {
        dimensions.set("cd4", selected->id);
        if (!selected->isUser) {
            dimensions.set("cd5", selected->name);
            dimensions.set("cd6", selected->artist != nullptr ? selected->artist->name : juce::String(kNotAvailable));
        }
        dimensions.set("cd7", selected->product != nullptr ? selected->product->name : juce::String(kNotAvailable));
    }

    dimensions.set("cd8", operatingSystemName);
    dimensions.set("cd9", platformName);
    dimensions.set("cd10", applicationVersion);
    dimensions.set("cd11", buildIdentifier);
    return dimensions;
}

// ---- beta content ----

void AppModel::pruneActivatedBetaKeys() {
    const auto supported = catalogue::products::getSupportedProductIds();
    for (const auto& key : settings->getActivatedBetaKeys()) {
        const bool carried = std::any_of(supported.begin(), supported.end(), [&](uint16_t productId) {
            return productStates->getBetaKey(productId) == key;
        });
        if (!carried)
            settings->removeActivatedBetaKey(key);
    }
}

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

void AppModel::activateProductBetaKey(int productId) {
    settings->addActivatedBetaKey(getProductBetaKey(productId));
}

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
    for (const auto productId : catalogue::products::getSupportedProductIds())
        for (const auto& key : activated)
            if (productStates->getBetaKey(productId) == key)
                names.add(productStates->getProductName(productId));
    return names;
}

juce::Array<int> AppModel::getExportProductChoices() const {
    juce::Array<int> choices;
    for (const auto productId : catalogue::products::getSupportedProductIds())
        if (productStates->getBetaKey(productId).isNotEmpty())
            choices.add(productId);
    return choices;
}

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
