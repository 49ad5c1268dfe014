#pragma once

#include "app/settings/AppSettings.h"
#include "app/settings/SessionTokenStore.h"
#include "appdatabase/storage/SonocraftStorage.h"
#include "model/AppVersion.h"
#include "model/ContentServicesIf.h"
#include "model/ProductStatesIf.h"

#include <juce_graphics/juce_graphics.h>

#include <memory>

namespace model {

// The one shared model of the running application: the connected product and
// its facts, the version and account state, and the owner of the settings and
// the content storage. Plain class: it announces nothing, callers post the
// events after changing it. Used on the message thread; getAnalyticsDimensions
// also from content threads (the settings and the storage's selection
// are read there only).
class AppModel {
public:
    // What the model is built with. The data folder holds the settings file,
    // the content database and the session token.
    struct Options {
        juce::File dataFolder;
        device::MessageThreadIf* messageThread = nullptr;            // runs the settings' save timer
        std::unique_ptr<ProductStatesIf> productStates;              // one state per supported product
        ContentServicesIf* contentServices = nullptr;                // null until the services exist
        const appdatabase::ResourceProviderIf* resources = nullptr;  // the shipped database
        const appdatabase::UserAccountIf* userAccount = nullptr;
        appdatabase::ContentLookupIf* contentLookup = nullptr;
        AppVersion version;
    };

    static constexpr const char* kNotAvailable = "N/A";
    static constexpr const char* kPlatformName = "Windows (Desktop)";
    static constexpr const char* kPrivacyPolicyAddress = "https://www.sonocraft.invalid/privacy";

    explicit AppModel(Options options);
    ~AppModel();

    AppModel(const AppModel&) = delete;
    AppModel& operator=(const AppModel&) = delete;

    // ---- object, version and connection ----
    appdatabase::SonocraftStorage& getStorage() { return *storage; }
    app::AppSettings& getSettings() { return *settings; }
    const AppVersion& getVersion() const { return version; }
    juce::CriticalSection& getLock() { return lock; }

    bool isFirstStartAfterUpdate() const { return firstStartAfterUpdate; }
    const juce::String& getApplicationVersion() const { return applicationVersion; }
    const juce::String& getBuildIdentifier() const { return buildIdentifier; }
    const juce::String& getOperatingSystemName() const { return operatingSystemName; }
    juce::String getPrivacyPolicyAddress() const { return kPrivacyPolicyAddress; }

    void setConnectedProduct(bool isConnected, uint16_t productId);
    bool isConnected() const { return connected; }
    int getConnectedProductId() const;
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

    void setFirmwareVersionText(const juce::String& text) { firmwareVersionText = text; }
    void setFirmwareBuildText(const juce::String& text) { firmwareBuildText = text; }
    juce::String getFirmwareVersionText() const { return firmwareVersionText; }
    juce::String getFirmwareBuildText() const { return firmwareBuildText; }

    juce::String getSelectedSonocraftId() const { return storage->getCurrentSonocraftId(); }
    juce::String getNoticeText() const { return noticeText; }
    void setNoticeText(const juce::String& text) { noticeText = text; }

    void startDataThread();

    // ---- version check, settings-page state ----
    int getVersionCheckState() const;
    juce::String getVersionCheckText() const;
    juce::String getOfflineModeText() const;
    juce::String getLatestVersionUrl() const;

    void setSettingsPageSetting(const juce::String& property, const juce::String& value);
    juce::String getSettingsPageSettingsText() const;
    void setBrowseFilterByProduct() { setSettingsPageSetting(app::AppSettings::kBrowseFilter, "ByProduct"); }
    void setBrowseFilterByArtist() { setSettingsPageSetting(app::AppSettings::kBrowseFilter, "ByArtist"); }
    void setInstrumentFilterBass() { setSettingsPageSetting(app::AppSettings::kInstrumentFilter, "Bass"); }
    void setInstrumentFilterGuitar() { setSettingsPageSetting(app::AppSettings::kInstrumentFilter, "Guitar"); }
    void setInstrumentFilterAll() { setSettingsPageSetting(app::AppSettings::kInstrumentFilter, "All"); }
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
    // erases it. The password is never stored.
    void saveAccountCredentials(const juce::String& identifier, const juce::String& password);
    void setShouldSaveAccountCredentials(bool shouldSave);
    bool getShouldSaveAccountCredentials() const;
    // {"accountIdentifier": ..., "accountPassword": ""}.
    juce::String getSavedCredentialsJson() const;
    // Kept only while the user asked to stay signed in; false when it could not be kept.
    bool saveSessionToken(const juce::String& token);
    juce::String getSavedSessionToken() const;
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
    bool downloadContentWithBetaKey(const juce::String& key);

private:
    void checkFirstStartAfterUpdate();
    juce::String readSettingsPageProperty(const juce::String& property) const;
    juce::String openStorageKey() const;

    AppVersion version;
    juce::CriticalSection lock;
    juce::String firmwareVersionText;
    juce::String firmwareBuildText;
    std::unique_ptr<ProductStatesIf> productStates;
    std::unique_ptr<app::AppSettings> settings;
    app::SessionTokenStore sessionTokens;
    std::unique_ptr<appdatabase::SonocraftStorage> storage;
    ContentServicesIf* contentServices;
    bool connected = false;
    juce::String noticeText;
    juce::String operatingSystemName;
    juce::String platformName = kPlatformName;
    juce::String applicationVersion;
    juce::String buildIdentifier;
    bool firstStartAfterUpdate = false;
};

}  // namespace model
