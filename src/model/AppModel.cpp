/*
 * Holds the application's central state: the connected pedal with its presets, firmware details
 * and settings, and the storage of SonoCrafts. One list of product states is shared by the helpers
 * for parameters, modifiers, switches and knobs, so connecting or disconnecting a product there
 * changes what they work on. Questions about a product are mostly answered by searching the
 * product model table for its id, and several of them give an empty or false answer while no pedal
 * is connected. Settings have to exist before the storage is opened, because its key is looked up
 * in them.
 */
#include "model/AppModel.h"

#include "appdatabase/ContentDatabaseKey.h"
#include "appdatabase/LibraryWriteWait.h"
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/products/CatalogueLookups.h"
#include "catalogue/products/ProductModelTable.h"
#include "model/FirmwareVersion.h"

namespace model {

namespace {

using settings::AppSettings;

}  // namespace

// A list of product states passed in is taken over, otherwise an own one is created. The helpers
// below are built on *productStates, so it has to be declared before them in the class.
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
    // Reads the settings, which the initialiser list has already created by now.
    services.databaseKey = openStorageKey();
    {
        // Another program's hold on the library is waited out once for both.
        const appdatabase::LibraryWriteWait wait;
        storage = std::make_unique<appdatabase::SonocraftStorage>(options.dataFolder, std::move(services));
        // A database installed or left plain is keyed before anything else touches it.
        storage->getDBal().ensureEncrypted();
        // Read inside the scope, while the wait object still exists; what is left of the waiting
        // time is kept for later.
        lockWaitLeftAtStart = appdatabase::LibraryWriteWait::remainingMs();
    }

    checkFirstStartAfterUpdate();
    operatingSystemName = juce::SystemStats::getOperatingSystemName();
    applicationVersion = version.getApplicationVersionString();
    buildIdentifier = version.makeBuildIdentifier();
    pruneActivatedBetaKeys();
}

AppModel::~AppModel() {
    // Resetting explicitly fixes the order: the storage is gone before the settings, however the
    // members are declared.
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
    // The flag is set and the numbers are written only when the running version counts as newer
    // than the stored one. After an update from 1.4 to 1.5 the first start stores 1.5, so the next
    // one finds its own numbers and clears the flag. An older program leaves the stored numbers
    // alone.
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
    // Only the step from disconnected to connected sets a product up. A repeated report of a
    // connection changes nothing, even with another productId, so changing products needs a
    // disconnect in between.
    if (!connected && isConnected) {
        connected = true;
        productStates->connectProduct(productId);
        knobInputMapping.resetPotentiometerValues();
        switchState.setDipSwitchValues(-1, -1);
        return;
    }
    connected = isConnected;
    // Runs on every report of a missing connection, also when none was open, so this cleanup has
    // to stay harmless when repeated.
    if (!isConnected) {
        productStates->disconnectProduct();
        resetBoardReception();
        pedalEffects.clear();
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
    // An id missing from the table comes back as -1 and is answered with false before the product
    // states are asked.
    return productId >= 0 && productStates->productNeedsConnection(productId);
}

// A variant is resolved to its primary product. Going on through toContentProductId therefore
// gives the content id of the primary, not the variant's own, so the two functions are not exact
// inverses. The first matching row decides.
int AppModel::toProductId(int contentProductId) {
    for (const auto& definition : catalogue::products::productModelTable())
        if (definition.cmsProductId == contentProductId)
            return definition.isVariant ? definition.primaryProductId : definition.productId;
    return -1;
}

int AppModel::toContentProductId(int productId) {
    int contentProductId = -1;
    // The loop runs to the end, so if several rows share a productId the last one decides, unlike
    // in toProductId.
    for (const auto& definition : catalogue::products::productModelTable())
        if (definition.productId == productId)
            contentProductId = definition.cmsProductId;
    return contentProductId;
}

appdatabase::BE_Product::Ptr AppModel::getCachedProduct(int productId) const {
    const appdatabase::ContentLookupIf* cache = appdatabase::getContentUpdater();
    const int contentProductId = toContentProductId(productId);
    // Null stands for two cases besides a failed lookup: no content updater is there, or the
    // product has no content id. isProductInContent answers false for all of them.
    if (cache == nullptr || contentProductId < 0)
        return nullptr;
    return cache->getProduct(contentProductId);
}

bool AppModel::isProductInContent(int productId) const {
    return getCachedProduct(productId) != nullptr;
}

// ---- device data and firmware checks ----

int AppModel::setCurrentPresetNumber(int number) {
    // The result encodes the transition. The base is 0 when the previous number was not listed, 2
    // when it was and 4 when there was none (-1); 1 is added when the new number is not listed.
    // Going from a listed number to an unlisted one thus gives 2 + 1 = 3. Setting -1 gives 6 and
    // also forgets the previous number, so the next call counts as having none.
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
    // Set anew on every call, so the flag speaks only of the latest one: receiving the same number
    // twice clears it. An empty number counts as a change but is not logged.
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
    // Noted before clearing, so the caller learns whether there was anything to clear.
    const bool held = !disabledEffectNames.isEmpty();
    disabledEffectNames.clear();
    return held;
}

std::optional<juce::String> AppModel::lackedEffectOnPedal(const juce::String& effectTypeName, int effectTypeId) const {
    // Without a pedal there is nothing to compare with, so no effect is reported as lacking; the
    // effects known of the last pedal are dropped on disconnect.
    if (!connected)
        return std::nullopt;
    return pedalEffects.lackedEffect(getConnectedProductId(), effectTypeName, effectTypeId);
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
    // An unknown word gives an empty text, which callers use as the sign that no version has
    // arrived.
    if (deviceVersionWord == kUnknownVersionWord)
        return {};
    if (productStates->versionWordIsPacked())
        return FirmwareVersion::formatPackedWord(deviceVersionWord);
    // Printed as a signed number, so a word with its top bit set appears negative.
    return juce::String(static_cast<int32_t>(deviceVersionWord));
}

juce::String AppModel::getFirmwareVersionForDisplay() const {
    // A product speaking the command protocol shows its build text, even when that is empty. For
    // the others the version word comes first, then the version text, and "?" only when neither is
    // known.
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
        // When no entry has this name the search goes on to later rows, so several rows with the
        // same product id can each contribute entries; the first match wins.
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
    // This is the text that version checks compare. For the command protocol it differs from the
    // one displayed: the version text is used here, the build text there.
    return connectedProductUsesCommandProtocol() ? firmwareVersionText : formatDeviceVersionWord();
}

bool AppModel::effectNeedsFirmwareUpdate(const juce::String& effectName) const {
    if (!connected)
        return false;
    return FirmwareVersion::parse(getInstalledVersionText()).isOlderThan(getEffectMinimumFirmwareVersion(effectName));
}

bool AppModel::isFirmwareUpdateRequired() const {
    // A version the pedal has not told yet is no old one.
    const auto installed = getInstalledVersionText();
    // A product without a URL is never reported as needing an update, however old its firmware is.
    if (!connected || getProductUrl().isEmpty() || installed.isEmpty())
        return false;
    return FirmwareVersion::parse(installed).isOlderThan(getSonocraftMinimumFirmwareVersion());
}

void AppModel::startDataThread() {
    if (contentServices != nullptr)
        contentServices->startDataThread();
}

// Allows the services to be supplied after construction. Until there are some, startDataThread
// does nothing; attaching them does not start the thread by itself.
void AppModel::attachContentServices(ContentServicesIf* services, appdatabase::ContentLookupIf* lookup) {
    contentServices = services;
    storage->setContentLookup(lookup);
}

bool AppModel::isConnectedProductMultiEffect() const {
    const int productId = getConnectedProductId();
    // Id 0 is answered with false without asking the registry.
    return productId != 0 && catalogue::effects::isMultiEffectProduct(productId);
}

bool AppModel::logEditorBecameVisible(bool shown) {
    // The result of markEditorVisible decides whether anything more happens; when it is false,
    // nothing is logged. Hiding the editor can return true as well, but only showing it is logged.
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
    // A missing current state counts as having no editor, so callers need no connection check of
    // their own.
    return state != nullptr && state->editorAvailable;
}

}  // namespace model
