#pragma once

#include "device/services/MessageThreadIf.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>
#include <memory>

namespace settings {

// The application's persistent configuration: one per-user properties file in
// the data folder plus a table of defaults that answers for every key the file
// does not hold. Values are texts (integers in decimal, booleans "1" and "0").
// The file is written kSaveDelayMs after the last change, when saveIfNeeded is
// called, and when the object goes. Gets and sets are serialised by the
// property sets' own locks; read-then-write sequences (beta keys) are made on
// the message thread.
class AppSettings {
public:
    // Keys.
    static constexpr const char* kWebServer = "webserver";
    static constexpr const char* kWebService = "webservice";
    static constexpr const char* kHttpTimeout = "httpTimeout";
    static constexpr const char* kCacheScImages = "cacheScImages";
    static constexpr const char* kMajor = "major";
    static constexpr const char* kMinor = "minor";
    static constexpr const char* kRevision = "revision";
    static constexpr const char* kBuild = "build";
    static constexpr const char* kUpdateRate = "updateRate";
    static constexpr const char* kLatestVersionUrl = "latestVersionURL";
    static constexpr const char* kScreenSizeWidth = "appScreenSizeWidth";
    static constexpr const char* kScreenSizeHeight = "appScreenSizeHeight";
    static constexpr const char* kScreenPositionX = "appScreenPositionX";
    static constexpr const char* kScreenPositionY = "appScreenPositionY";
    static constexpr const char* kClosedWhileMaximized = "appClosedWhileMaximized";
    static constexpr const char* kShouldSaveAccountCredentials = "shouldSaveAccountCredentials";
    static constexpr const char* kAccountIdentifier = "accountIdentifier";
    // Never written with a password; a value left by an older version is erased at start.
    static constexpr const char* kAccountPassword = "accountPassword";
    static constexpr const char* kDisableSlotPopup = "shouldDisableSCSlotPopup";
    static constexpr const char* kDeveloperXmlPath = "DeveloperSonocraftXmlExportImportPath";
    // "1": the window starts in developer mode.
    static constexpr const char* kDeveloperMode = "developerMode";
    static constexpr const char* kActivatedBetaKeys = "ActivatedBetaKeys";
    static constexpr const char* kShowWhatsNew = "ShowWhatsNewInThisVersionPopup";
    static constexpr const char* kSettingsPageSettings = "SettingsPageSettings";
    static constexpr const char* kClientId = "clientId";
    static constexpr const char* kContentDatabaseKey = "contentDatabaseKey";
    static constexpr const char* kAnalyticsEnabled = "analyticsEnabled";
    static constexpr const char* kAnalyticsEndpoint = "analyticsEndpoint";
    static constexpr const char* kAnalyticsTrackingId = "analyticsTrackingId";
    // The watch-page address a preset's video id is appended to; no video links while empty.
    static constexpr const char* kVideoPageAddress = "videoPageAddress";

    // Properties of the "SettingsPageSettings" object.
    static constexpr const char* kInstrumentFilter = "AllGuitarOrBass";
    static constexpr const char* kBrowseFilter = "ByArtistOrProduct";

    // The content subfolders of the data folder.
    static constexpr const char* kXmlFolderName = "XML";
    static constexpr const char* kImageFolderName = "img";

    static constexpr const char* kApplicationName = "SonoCraft";
    static constexpr const char* kFilenameSuffix = "Properties";
    static constexpr int kSaveDelayMs = 3000;
    // Added to the name of a settings file that could not be read, set aside.
    static constexpr const char* kDamagedSuffix = ".damaged";
    // Beside the file while it is written.
    static constexpr const char* kPartialSuffix = ".partial";

    // "SonoCraft.Properties".
    static juce::String getSettingsFileName();

    // Opens (or, at the first save, creates) the settings file in dataFolder.
    // The save timer runs on messageThread.
    AppSettings(const juce::File& dataFolder, device::MessageThreadIf& messageThread);
    ~AppSettings();

    AppSettings(const AppSettings&) = delete;
    AppSettings& operator=(const AppSettings&) = delete;

    // The value in the file, else the default, else empty.
    juce::String getString(const juce::String& key) const;
    // The text's integer value; empty reads 0.
    int getInt(const juce::String& key) const;
    // True when the text's integer value is not 0.
    bool getBool(const juce::String& key) const;

    // Stores the text in the file (also a default's own text: nothing removes
    // keys); a change (re)starts the save countdown.
    void setString(const juce::String& key, const juce::String& value);
    void setInt(const juce::String& key, int value) { setString(key, juce::String(value)); }
    void setBool(const juce::String& key, bool value) { setString(key, value ? "1" : "0"); }

    // Writes the file now when it has unsaved changes; true when nothing was
    // pending or the write succeeded. The file takes its new content whole
    // or keeps what it held: a disk that takes only part of it (full) leaves
    // the last file written in place.
    bool saveIfNeeded();
    bool hasUnsavedChanges() const;
    // Empty unless the last write failed: then, in words for the user, why
    // the settings file could not be written; and empty once it has been
    // taken, ever after: a run tells the user once that its settings are not
    // kept, not at every change.
    juce::String takeUntoldSaveFailure();
    // Called after each write that failed, on the thread that wrote (the
    // save timer's: the message thread), outside the file's lock.
    void setSaveFailureListener(std::function<void()> listener);

    // The entries of "ActivatedBetaKeys", in stored order.
    juce::StringArray getActivatedBetaKeys() const;
    // Appends the key (callers check for repeats).
    void addActivatedBetaKey(const juce::String& key);
    // Removes the first entry that equals the key exactly.
    void removeActivatedBetaKey(const juce::String& key);

    const juce::File& getFile() const { return settingsFile; }
    // Empty unless the file found at the start did not read whole: then, in
    // words for the user, where it was kept aside (the defaults are used).
    const juce::String& getDamageReport() const { return damageReport; }

private:
    void fillDefaults();
    void onSaveTimer();

    juce::File settingsFile;
    juce::String damageReport;
    juce::String saveFailure;                   // guarded by the file's lock
    bool saveFailureTold = false;               // guarded by the file's lock
    std::function<void()> saveFailureListener;  // guarded by the file's lock
    juce::PropertySet defaults{true};
    std::unique_ptr<juce::PropertiesFile> file;
    std::unique_ptr<device::TimerIf> saveTimer;
};

}  // namespace settings
