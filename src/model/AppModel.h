#pragma once

#include "analytics/UsageLogIf.h"
#include "settings/AppSettings.h"
#include "settings/SessionTokenStore.h"
#include "appdatabase/storage/LegacyPresetSizeIf.h"
#include "appdatabase/storage/SonocraftStorage.h"
#include "model/AppVersion.h"
#include "model/ContentServicesIf.h"
#include "device/appcommands/AppModelIf.h"
#include "model/DeviceSettings.h"
#include "model/GainCurveStore.h"
#include "model/KnobInputMapping.h"
#include "model/ModifierCurves.h"
#include "model/ModifierTargets.h"
#include "model/ParameterAccess.h"
#include "model/PedalEffects.h"
#include "model/PedalSwitchState.h"
#include "model/TremoloLfoValues.h"
#include "model/ProductBoards.h"
#include "model/ProductStateList.h"

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <atomic>
#include <memory>

namespace model {

// The one shared model of the running application: the connected product and
// its facts, the version and account state, and the owner of the settings and
// the content storage. Plain class: it announces nothing, callers post the
// events after changing it. Used on the message thread; getAnalyticsDimensions
// also from content threads: what it reads there is the storage's selection
// (under the storage's selectionLock), the connection flag and the product
// states' current product (atomics), and values fixed at construction.
class AppModel : public device::AppModelIf, public appdatabase::LegacyPresetSizeIf {
public:
    // What the model is built with. The data folder holds the settings file,
    // the content database and the session token.
    struct Options {
        juce::File dataFolder;
        device::MessageThreadIf* messageThread = nullptr;            // runs the settings' save timer
        std::unique_ptr<ProductStateList> productStates;             // built from the catalogue when null
        ContentServicesIf* contentServices = nullptr;                // null until the services exist
        const appdatabase::ResourceProviderIf* resources = nullptr;  // the shipped database
        const appdatabase::UserAccountIf* userAccount = nullptr;
        appdatabase::ContentLookupIf* contentLookup = nullptr;
        analytics::UsageLogIf* usageLog = nullptr;  // null: nothing is logged
        AppVersion version;
    };

    static constexpr const char* kNotAvailable = "N/A";
    static constexpr const char* kPlatformName = "Windows (Desktop)";
    static constexpr const char* kPrivacyPolicyAddress = "https://www.sonocraft.invalid/privacy";

    explicit AppModel(Options options);
    ~AppModel() override;

    AppModel(const AppModel&) = delete;
    AppModel& operator=(const AppModel&) = delete;

    // ---- object, version and connection ----
    appdatabase::SonocraftStorage& getStorage() { return *storage; }
    // What the opening of the library left of the start's wait for another
    // program's hold, for the rest of the start's work with it.
    juce::uint32 getLockWaitLeftAtStart() const { return lockWaitLeftAtStart; }
    settings::AppSettings& getSettings() { return *settings; }
    const AppVersion& getVersion() const { return version; }
    juce::CriticalSection& getLock() { return lock; }
    ProductStateList& getProductStates() { return *productStates; }
    // The edited SonoCraft's parameters, modifiers and the pedal's inputs.
    ParameterAccess& getParameterAccess() { return parameterAccess; }
    ModifierTargets& getModifierTargets() { return modifierTargets; }
    ModifierCurves& getModifierCurves() { return modifierCurves; }
    TremoloLfoValues& getTremoloLfoValues() { return tremoloLfoValues; }
    GainCurveStore& getGainCurves() { return gainCurves; }
    PedalSwitchState& getSwitchState() { return switchState; }
    KnobInputMapping& getKnobInputMapping() { return knobInputMapping; }

    bool isFirstStartAfterUpdate() const { return firstStartAfterUpdate; }
    const juce::String& getApplicationVersion() const { return applicationVersion; }
    const juce::String& getBuildIdentifier() const { return buildIdentifier; }
    const juce::String& getOperatingSystemName() const { return operatingSystemName; }
    juce::String getPrivacyPolicyAddress() const { return kPrivacyPolicyAddress; }

    void setConnectedProduct(bool isConnected, uint16_t productId);
    bool isConnected() const { return connected; }
    int getConnectedProductId() const override;
    bool connectedProductUsesCommandProtocol() const;
    bool productUsesLegacyPresetData(int productId) const;
    bool productNeedsConnection(int contentProductId) const;
    bool isProductInContent(int productId) const;
    appdatabase::BE_Product::Ptr getCachedProduct(int productId) const;

    // First model with that content id: its primary product id for a variant,
    // else its own; -1 when none.
    static int toProductId(int contentProductId);
    // Last model with that product id: its content product id; -1 when none.
    static int toContentProductId(int productId);

    void setFirmwareVersionText(const juce::String& text) override { firmwareVersionText = text; }
    void setFirmwareBuildText(const juce::String& text) override { firmwareBuildText = text; }
    juce::String getFirmwareVersionText() const { return firmwareVersionText; }
    juce::String getFirmwareBuildText() const { return firmwareBuildText; }

    // ---- device data and firmware checks ----
    // Change codes: 0 unlisted -> listed, 1 unlisted -> unlisted, 2 listed ->
    // listed, 3 listed -> unlisted, 4 none -> listed, 5 none -> unlisted, 6 -> none.
    int setCurrentPresetNumber(int number);
    int getCurrentPresetNumber() const { return currentPresetNumber; }
    int getPreviousPresetNumber() const { return previousPresetNumber; }
    bool isPresetNumberListed(int number) const;
    int getPresetNumberCount() const;

    // Logs "serial number received" for every new non-empty number.
    void setSerialNumber(const juce::String& number) override;
    bool isSerialNumberChanged() const override { return serialNumberChanged; }
    juce::String getSerialNumberIfConnected() const { return connected ? serialNumber : juce::String(); }

    bool isEffectDisabled(const juce::String& effectName) const { return disabledEffectNames.contains(effectName); }
    void setDisabledEffects(const juce::StringArray& names) { disabledEffectNames = names; }
    // True when it held any name.
    bool clearDisabledEffects();

    // The effect types the pedal reported holding, forgotten when it goes.
    void setPedalEffectTypes(std::vector<int> effectTypeIds) override {
        pedalEffects.setReported(std::move(effectTypeIds));
    }
    // The name of the preset's effect when the connected pedal cannot hold it
    // (PedalEffects); nothing while no pedal is connected.
    std::optional<juce::String> lackedEffectOnPedal(const juce::String& effectTypeName, int effectTypeId) const;
    bool pedalReportsEffect(int effectTypeId) const { return pedalEffects.reportsEffect(effectTypeId); }

    void setSettingsGroups(const std::vector<framework::datamodel::SettingsGroup>& groups) override;
    void clearSettingsGroups() { deviceSettings.clear(); }
    const DeviceSettings& getDeviceSettings() const { return deviceSettings; }
    bool getSettingValueIndex(const juce::String& group, const juce::String& key, int& value) const;
    bool getOnOffSettingCaptions(const juce::String& group, const juce::String& key, juce::String& onCaption,
                                 juce::String& offCaption) const;
    bool setSettingValue(const juce::String& group, const juce::String& key, int value);
    static juce::String boolSettingText(bool value) { return value ? "1" : "0"; }

    static constexpr uint32_t kUnknownVersionWord = 0xFFFFFFFF;
    void setDeviceVersionWord(uint32_t word) { deviceVersionWord = word; }
    uint32_t getDeviceVersionWord() const { return deviceVersionWord; }
    void setDeviceVersionNumbers(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    const std::array<uint32_t, 4>& getDeviceVersionNumbers() const { return deviceVersionNumbers; }
    void clearFirmwareInfo();
    // Empty for the unknown word; major.minor.patch for products that pack it, else its signed decimal text.
    juce::String formatDeviceVersionWord() const;
    juce::String getFirmwareVersionForDisplay() const;
    juce::URL getProductUrl() const;
    std::vector<int> getEffectMinimumFirmwareVersion(const juce::String& effectName) const;
    std::vector<int> getSonocraftMinimumFirmwareVersion() const;
    bool effectNeedsFirmwareUpdate(const juce::String& effectName) const;
    bool isFirmwareUpdateRequired() const;

    juce::String getSelectedSonocraftId() const { return storage->getCurrentSonocraftId(); }
    juce::String getNoticeText() const { return noticeText; }
    void setNoticeText(const juce::String& text) { noticeText = text; }

    void startDataThread();
    // The content services and their cache, built after the model (they use
    // its settings and database); both null detaches them before they go.
    void attachContentServices(ContentServicesIf* services, appdatabase::ContentLookupIf* lookup);

    // ---- boards and slots of the connected product ----
    // Operations marked "locked" hold the model lock; "while connected" ones
    // do nothing (or give the neutral answer) while no product is connected.
    // Every path that takes slot contents from the pedal gives an empty slot
    // for the pedal's empty preset (ProductBoards::isEmptyPresetId).
    // Board data from the pedal (locked, while connected): slot ids "" and
    // ids the database does not hold become "-1".
    void setBoardSlotsFromData(const juce::String& id, const juce::String& name, const juce::StringArray& presetIds,
                               int number, int boardIndex);
    // A board read over the command protocol (locked, while connected); its id is "Board <index>".
    void setAssignedSonocrafts(const juce::String& boardName, const juce::StringArray& presetIds,
                               int boardIndex) override;
    void assignSonocraftToBoardSlot(const juce::String& boardId, const juce::String& presetId, int slot);
    // Re-reads names, artists and effect details of every assigned slot (locked, while connected).
    void refreshBoardSlotDetails();
    // The slots of the current product's boards that hold the SonoCraft show its new name.
    void renameBoardSlotSonocraft(const juce::String& sonocraftId, const juce::String& name);
    void refreshBoardSlotNames() override { refreshBoardSlotDetails(); }
    // The pedal placed a preset in a slot (locked, while connected); an id the
    // database does not hold changes nothing. True when the slot now holds a stored SonoCraft.
    bool updateBoardSlot(const juce::String& presetId, int board, int slot);
    void clearBoardId(int index);

    void setExpectedBoardCount(int count) { expectedBoardCount = count; }
    // Counts a received board (each number once); returns the expected count.
    int addReceivedBoardId(int boardNumber);
    bool areAllBoardsReceived() const { return allBoardsReceived; }
    // At least one board of the transfer has come.
    bool haveBoardsBegunToArrive() const { return allBoardsReceived || !receivedBoardIds.isEmpty(); }
    int getExpectedBoardCount() const { return expectedBoardCount; }
    juce::Array<int> getReceivedBoardIds() const { return receivedBoardIds; }
    void resetBoardReception();

    bool currentProductHasBoards() const override;
    int getBoardCount() const override;
    int getSlotsPerBoard() const override;
    juce::String getCurrentBoardId() const;
    juce::String getCurrentBoardName() const;
    int getCurrentBoardIndex() const;
    // The index of the board with that id; -1 when none has it.
    int getBoardIndex(const juce::String& id) const;
    juce::String getBoardName(int boardIndex) const override;
    // Valid while the caller holds the model lock.
    BoardEntry* getBoard(int boardIndex) const;
    juce::String getBoardSlotSonocraftId(int board, int slot) const;
    bool selectBoard(const juce::String& id);
    bool selectBoardByIndex(int index);
    // The board the pedal reports playing is current, also while its boards
    // have not arrived (a legacy pedalboard reports them in board mode only).
    void followPedalBoard(const juce::String& id);
    // Selects the board with the empty id in every board product; true when all had one.
    bool clearBoardSelections();
    // False when no board of the current product has the id.
    bool renameBoard(const juce::String& id, const juce::String& name);
    bool moveBoard(const juce::String& id, int from, int to);
    bool swapBoards(const juce::String& id, int a, int b);
    bool isBoardNameUnique(const juce::String& name) const;
    static bool isBoardNameShortEnough(const juce::String& name) { return name.length() < 256; }

    int getCurrentSlotIndex() const { return productStates->getCurrentSlotIndex(); }
    void setCurrentSlotIndex(int index) { productStates->setCurrentSlotIndex(index); }
    ProductState* getCurrentProductState() const { return productStates->getCurrentProductState(); }
    int getCurrentProductSlotCount() const override { return productStates->getSlotCount(); }
    bool isConnectedProductMultiEffect() const;
    // The editor was shown (true) or left (false): the current slot's editing
    // mark follows, and a shown editor is logged; false without a current slot.
    bool logEditorBecameVisible(bool shown);
    juce::String getCurrentProductModelName() const { return productStates->getCurrentModelName(); }
    bool currentProductHasExpressionPedal() const { return productStates->hasExpressionPedal(); }
    bool currentProductAppliesKnobChanges() const { return productStates->appliesKnobChanges(); }
    bool currentProductShowsProductSettingsTab() const { return productStates->showsProductSettingsTab(); }
    bool currentProductEditorAvailable() const;
    juce::String getCurrentEffectName() const { return productStates->getCurrentEffectName(); }
    int getCurrentEffectSectionCount() const;
    int getSectionParameterCount(int section) const;

    // ---- content actions ----
    juce::String getSonocraftName(const juce::String& id);
    // The stored SonoCraft the current slot holds: the one the editor edits,
    // whatever the library has selected since; null when the slot holds none.
    appdatabase::BE_Sonocraft::Ptr getEditedSonocraft() const;
    // Its id and name; empty when the slot holds none.
    juce::String getEditedSonocraftId() const;
    juce::String getEditedSonocraftName() const;
    bool isEditedSonocraftUser() const;
    // The edited SonoCraft is one of the shipped content's, saved only under a new name.
    bool isEditedSonocraftFactory() const;
    // Reads the selected record anew.
    void refreshSelectedSonocraft() { storage->reloadCurrentSonocraft(); }
    // The selected preset's description, as stored; "" when nothing is selected.
    juce::String getSelectedSonocraftDescription() const;
    // Writes the selected preset's description: what the library answered
    // (a refusal leaves the record as it was read).
    appdatabase::StoreOutcome setSelectedSonocraftDescription(const juce::String& text);
    // The writes answer what the library did; the selected record is read
    // anew only after a change it kept.
    appdatabase::StoreOutcome addFavorite(const juce::String& id) { return setFavorite(id, true); }
    appdatabase::StoreOutcome removeFavorite(const juce::String& id) { return setFavorite(id, false); }
    appdatabase::StoreOutcome copyUserSonocraft(const juce::String& id, const juce::String& newName,
                                                juce::String& newId);
    // Only a stored user SonoCraft is deleted; refused as missing when no such row was there.
    appdatabase::StoreOutcome deleteUserSonocraft(const juce::String& id);
    // Refused as missing when no stored SonoCraft has the id.
    appdatabase::StoreOutcome renameSonocraft(const juce::String& id, const juce::String& newName);
    static bool isNameLengthValid(const juce::String& name) { return name.length() < 256; }
    juce::String getProductName(int productId) const { return productStates->getProductName(productId); }
    juce::StringArray getLibraryProductNames() const;
    // Board products whose names the library does not list.
    juce::StringArray getBoardProductNamesNotInLibrary() const;
    bool getInitializedProducts(const juce::Array<int>& productIds, appdatabase::ProductList& result);

    // Selects the stored SonoCraft and loads it into the current slot of the
    // connected product when it belongs to a product of the same name; the
    // knob readings then override its values. Loaded, it is the edited one.
    bool loadSonocraftForEditing(const juce::String& id);
    // The values of a stored SonoCraft after its head, per section and per
    // modifier of its effect; false (and nothing read) when the record, its
    // effect type or enough data is missing.
    bool readSonocraftLayerValues(const juce::String& id, std::vector<std::vector<int32_t>>& sections,
                                  std::vector<std::vector<int32_t>>& modifiers);
    // Stores a dropped picture as the signed-in (or local) user's profile image.
    bool setUserProfileImage(const juce::String& filePath);
    juce::String getUserProfileImagePath() const;
    int getPresetValueCount(int productId) const { return productStates->getPresetValueCount(productId); }
    // What a preset of the older application holds for the product: 4 bytes a value; -4 for no product.
    int getRawPresetDataSize(int pedalProductId) const override { return 4 * getPresetValueCount(pedalProductId); }
    // Null when no state has the product or the slot does not exist.
    SlotPresetModel* selectProductSlot(int productId, int slotIndex);

    // Logs the usage event when there is a usage log.
    void logUsageEvent(const juce::String& name, const juce::StringPairArray& parameters) const;

    // ---- version check, settings-page state ----
    int getVersionCheckState() const;
    juce::String getVersionCheckText() const;
    juce::String getOfflineModeText() const;
    juce::String getLatestVersionUrl() const;

    void setSettingsPageSetting(const juce::String& property, const juce::String& value);
    juce::String getSettingsPageSettingsText() const;
    juce::String getBrowseFilter() const;
    juce::String getInstrumentFilter() const;

    void setShowWhatsNewPopup(bool show);
    bool getShowWhatsNewPopup() const;
    juce::Rectangle<int> getScreenGeometry() const;
    void saveScreenGeometry(int x, int y, int width, int height);
    bool getAppClosedWhileMaximized() const;
    void setAppClosedWhileMaximized(bool maximized);
    bool saveSettingsIfNeeded() { return settings->saveIfNeeded(); }
    void toggleSlotPopupDisabled();
    juce::String getClientId() const;
    void setClientId(const juce::String& id);
    void setDeveloperXmlExportImportPath(const juce::String& path);
    juce::File getDeveloperXmlExportImportPath() const;

    // ---- account ----
    // Keeps the sign-in identifier when the user asked to stay signed in, else
    // erases it. No password is taken, so none can be stored.
    void saveAccountCredentials(const juce::String& identifier);
    void setShouldSaveAccountCredentials(bool shouldSave);
    bool getShouldSaveAccountCredentials() const;
    // {"accountIdentifier": ..., "accountPassword": ""}.
    juce::String getSavedCredentialsJson() const;
    // Kept only while the user asked to stay signed in; false when it could not be kept.
    bool saveSessionToken(const juce::String& token);
    juce::String getSavedSessionToken() const;
    // The signed-in identifier and session kept for the next start, as far
    // as the user asked to stay signed in.
    void keepAccountSession(const juce::String& identifier, const juce::String& token);
    // Log-out: the identifier and the token are erased.
    void forgetAccount();

    // ---- analytics ----
    // Fills "cd1" to "cd11"; "N/A" where the model has no value. The name and
    // artist of a user's own preset are never put in.
    juce::StringPairArray& getAnalyticsDimensions(juce::StringPairArray& dimensions) const;

    // ---- beta content ----
    void pruneActivatedBetaKeys();
    juce::StringArray getActivatedBetaKeys() const { return settings->getActivatedBetaKeys(); }
    juce::StringArray getProductBetaKeys() const;
    juce::String getProductBetaKey(int productId) const;
    bool isProductBetaKeyActivated(int productId) const;
    void activateProductBetaKey(int productId);
    // Stores a connected product's beta key when it has one that is not yet
    // activated; true when it did. A public build activates nothing.
    bool activateBetaProduct(int productId);
    juce::StringArray getActivatedBetaProductNames() const;
    juce::Array<int> getExportProductChoices() const;
    void startBetaContentDownload();
    void startAllBetaContentDownload();
    void startPublicContentDownload();
    void startCleanDatabaseAndDownload();
    void cancelContentDownloads();

    // The key the content database is encrypted with.
    juce::String openStorageKey() const;

private:
    void checkFirstStartAfterUpdate();
    juce::String readSettingsPageProperty(const juce::String& property) const;
    // The installed version as the checks read it: the firmware text of a
    // command-protocol product, else the formatted version word.
    juce::String getInstalledVersionText() const;
    // The stored SonoCraft of each id, null where the database has none.
    juce::Array<appdatabase::BE_Sonocraft::Ptr> lookUpSonocrafts(const juce::StringArray& ids);
    // The slot ids as the model keeps them: the pedal's empty preset as an empty slot.
    static juce::StringArray slotIdsFromPedal(const juce::StringArray& presetIds);
    appdatabase::StoreOutcome setFavorite(const juce::String& id, bool isFavorite);
    // The data folder's image folder "img".
    juce::File imageFolder() const;
    // The boards of the current product; null when there is no current product.
    std::unique_ptr<ProductBoards> currentBoards() const;

    AppVersion version;
    bool allBoardsReceived = false;
    int expectedBoardCount = -1;
    juce::Array<int> receivedBoardIds;
    // The model lock, re-entrant: boards and slots of the current product.
    juce::CriticalSection lock;
    juce::String firmwareVersionText;
    juce::String firmwareBuildText;
    int currentPresetNumber = -1;
    int previousPresetNumber = -1;
    juce::String serialNumber;
    bool serialNumberChanged = true;
    juce::StringArray disabledEffectNames;
    PedalEffects pedalEffects;
    DeviceSettings deviceSettings;
    uint32_t deviceVersionWord = kUnknownVersionWord;
    std::array<uint32_t, 4> deviceVersionNumbers{};
    std::unique_ptr<ProductStateList> productStates;
    ParameterAccess parameterAccess;
    ModifierTargets modifierTargets;
    ModifierCurves modifierCurves;
    TremoloLfoValues tremoloLfoValues;
    GainCurveStore gainCurves;
    PedalSwitchState switchState;
    KnobInputMapping knobInputMapping;
    std::unique_ptr<settings::AppSettings> settings;
    settings::SessionTokenStore sessionTokens;
    std::unique_ptr<appdatabase::SonocraftStorage> storage;
    juce::uint32 lockWaitLeftAtStart = 0;
    ContentServicesIf* contentServices;
    analytics::UsageLogIf* usageLog;
    std::atomic<bool> connected{false};  // also read by getAnalyticsDimensions on content threads
    juce::String noticeText;
    juce::String operatingSystemName;
    juce::String platformName = kPlatformName;
    juce::String applicationVersion;
    juce::String buildIdentifier;
    bool firstStartAfterUpdate = false;
};

}  // namespace model
