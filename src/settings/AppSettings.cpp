/*
 * Keeps the settings in a JUCE PropertiesFile whose own saving is switched off, and writes them
 * itself. A lookup takes the file's entry first and falls back to the defaults table filled before
 * the file is opened. Changes pass through setString, which stores the text and restarts the save
 * timer. The timer, the destructor and direct callers meet in saveIfNeeded, which packs the
 * entries and replaces the file on disk. The property file's lock guards its entries as well as
 * the failure message, its told flag and the listener.
 */
#include "settings/AppSettings.h"

#include "settings/BetaKeyList.h"
#include "settings/SettingsFileCheck.h"
#include "appdatabase/ContentDatabaseKey.h"
#include "appdatabase/FileReplace.h"
#include "appdatabase/storage/LibraryWritability.h"

namespace settings {

namespace {

// Left to the installation: the tests and a site point these at their own servers.
constexpr const char* kDefaultWebServer = "content.sonocraft.invalid";
constexpr const char* kDefaultWebService = "SonoCraftService.svc";
constexpr const char* kDefaultLatestVersionUrl = "https://www.sonocraft.invalid/download";
constexpr const char* kDefaultAnalyticsEndpoint = "https://analytics.sonocraft.invalid/batch";
constexpr const char* kDefaultAnalyticsTrackingId = "SC-DESKTOP-1";

// The toolkit's compressed binary form: its mark, then packed, the count and
// each key and value as a text ended by a zero byte.
constexpr int kBestCompression = 9;

juce::MemoryBlock compressedForm(const juce::StringPairArray& entries) {
    juce::MemoryOutputStream bytes;
    // The mark stays outside the packed part, because SettingsFileCheck reads it first to choose
    // how to check the rest.
    bytes.writeInt(SettingsFileCheck::kCompressedMark);
    {
        // The inner scope destroys the compressor before the bytes are taken: that writes out the
        // last packed data and the end of the stream, without which the check at the next start
        // would call the file damaged.
        juce::GZIPCompressorOutputStream packed(bytes, kBestCompression);
        packed.writeInt(entries.size());
        for (int i = 0; i < entries.size(); ++i) {
            packed.writeString(entries.getAllKeys()[i]);
            packed.writeString(entries.getAllValues()[i]);
        }
    }
    return bytes.getMemoryBlock();
}

juce::String makeDefaultSettingsPageText() {
    // The var below takes a counted reference to the object and frees it, so there is no delete
    // here.
    auto* object = new juce::DynamicObject();
    object->setProperty(AppSettings::kInstrumentFilter, "All");
    object->setProperty(AppSettings::kBrowseFilter, "ByProduct");
    return juce::JSON::toString(juce::var(object), false, 15);
}

}  // namespace

juce::String AppSettings::getSettingsFileName() {
    return juce::String(kApplicationName) + "." + kFilenameSuffix;
}

AppSettings::AppSettings(const juce::File& dataFolder, device::MessageThreadIf& messageThread)
    : settingsFile(dataFolder.getChildFile(getSettingsFileName())),
      saveTimer(messageThread.createTimer([this] { onSaveTimer(); })) {
    fillDefaults();
    // The toolkit takes in what it can of a damaged file: half the settings,
    // and garbage for a key. Such a file goes aside, and the defaults are used whole.
    const bool damaged = settingsFile.existsAsFile() && !SettingsFileCheck::readsWhole(settingsFile);
    juce::File aside;
    const bool keptAside = damaged && appdatabase::setFileAside(settingsFile, kDamagedSuffix, aside);
    if (keptAside)
        damageReport = "The settings file could not be read; it was kept as " + aside.getFullPathName().quoted() +
                       ", and SonoCraft starts with its default settings.";
    else if (damaged)  // the folder cannot be written: nor can the file be replaced
        damageReport = "The settings file " + settingsFile.getFullPathName().quoted() +
                       " could not be read, nor be put aside; SonoCraft starts with its default settings and leaves "
                       "the file as it is.";

    juce::PropertiesFile::Options options;
    options.applicationName = kApplicationName;
    options.filenameSuffix = kFilenameSuffix;
    options.folderName = kApplicationName;
    options.osxLibrarySubFolder = "Application Support";
    options.commonToAllUsers = false;
    // Stored keys match only in their exact case, while the defaults table ignores case.
    options.ignoreCaseOfKeyNames = false;
    // Written here, checked to its last byte (the toolkit moves a file cut
    // short by a full disk over the whole one); timed by our own timer,
    // which tests can drive.
    options.doNotSave = true;
    // A negative delay keeps the toolkit from starting a timer of its own; doNotSave also keeps
    // its destructor from writing.
    options.millisecondsBeforeSaving = -1;
    options.storageFormat = juce::PropertiesFile::storeAsCompressedBinary;

    file = std::make_unique<juce::PropertiesFile>(settingsFile, options);
    {
        const juce::ScopedLock lock(file->getLock());
        if (damaged)
            file->clear();
        // Only a pointer is kept, so defaults must outlive file; the order of the members in the
        // class sees to that.
        file->setFallbackPropertySet(&defaults);
    }

    // An older version kept the account password here in clear text.
    if (file->getAllProperties()[kAccountPassword].isNotEmpty()) {
        // The entry is emptied, not removed, and written at once instead of after the save delay.
        setString(kAccountPassword, {});
        saveIfNeeded();
    }
}

AppSettings::~AppSettings() {
    // Writes changes still waiting for the timer. A failed write calls the listener even here, so
    // whatever the listener uses must still be alive.
    saveIfNeeded();
}

// These values live in memory and reach the file only when setString stores the key. Keys not
// listed here, such as kDeveloperMode and kClientId, read as empty, 0 or false until they are set.
void AppSettings::fillDefaults() {
    defaults.setValue(kWebServer, kDefaultWebServer);
    defaults.setValue(kWebService, kDefaultWebService);
    defaults.setValue(kHttpTimeout, 5);
    defaults.setValue(kCacheScImages, "");
    defaults.setValue(kMajor, 4);
    defaults.setValue(kMinor, 1);
    defaults.setValue(kRevision, 10);
    defaults.setValue(kBuild, "");
    defaults.setValue(kUpdateRate, 360);
    defaults.setValue(kLatestVersionUrl, kDefaultLatestVersionUrl);
    defaults.setValue(kScreenSizeWidth, "");
    defaults.setValue(kScreenSizeHeight, "");
    defaults.setValue(kScreenPositionX, "");
    defaults.setValue(kScreenPositionY, "");
    defaults.setValue(kClosedWhileMaximized, "");
    defaults.setValue(kShouldSaveAccountCredentials, "");
    defaults.setValue(kAccountIdentifier, "");
    defaults.setValue(kAccountPassword, "");
    defaults.setValue(kDisableSlotPopup, true);
    defaults.setValue(kDeveloperXmlPath,
                      juce::File::getSpecialLocation(juce::File::userDesktopDirectory).getFullPathName());
    defaults.setValue(kActivatedBetaKeys, "");
    defaults.setValue(kShowWhatsNew, true);
    defaults.setValue(kSettingsPageSettings, makeDefaultSettingsPageText());
    defaults.setValue(kContentDatabaseKey, appdatabase::ContentDatabaseKey::deriveDefault());
    defaults.setValue(kAnalyticsEnabled, false);
    defaults.setValue(kAnalyticsEndpoint, kDefaultAnalyticsEndpoint);
    defaults.setValue(kAnalyticsTrackingId, kDefaultAnalyticsTrackingId);
}

juce::String AppSettings::getString(const juce::String& key) const {
    return file->getValue(key);
}

int AppSettings::getInt(const juce::String& key) const {
    return getString(key).getIntValue();
}

// The text must begin with a number other than 0 to read true: "1" does, while the word "true"
// parses to 0 and reads false.
bool AppSettings::getBool(const juce::String& key) const {
    return getInt(key) != 0;
}

void AppSettings::setString(const juce::String& key, const juce::String& value) {
    {
        // getAllProperties gives a reference into the live set, so the lock covers both the
        // comparison and the store.
        const juce::ScopedLock lock(file->getLock());
        const auto& stored = file->getAllProperties();
        // Only the file's own entries are compared: httpTimeout set to 5 is stored the first time
        // although the default is 5, and the same call again changes nothing and leaves the
        // countdown alone.
        if (stored.containsKey(key) && stored[key] == value)
            return;
        file->setValue(key, value);
    }
    // Changes at 0 and 2000 ms lead to one write, at about 5000 ms.
    saveTimer->startTimer(kSaveDelayMs);
}

bool AppSettings::saveIfNeeded() {
    saveTimer->stopTimer();
    // The listener is copied under the lock and called after its release, so replacing it
    // meanwhile on another thread does no harm to this call.
    std::function<void()> tellFailure;
    {
        // Held through the whole write, so no change can slip in between packing the entries and
        // clearing the unsaved mark, where it would be lost.
        const juce::ScopedLock lock(file->getLock());
        if (!file->needsToBeSaved())
            return true;
        const auto bytes = compressedForm(file->getAllProperties());
        const auto written =
            appdatabase::replaceWithWholeFile(settingsFile, {bytes.getData(), bytes.getSize()}, kPartialSuffix);
        if (written.wasOk()) {
            saveFailure = {};
            file->setNeedsToBeSaved(false);
            return true;
        }
        // A disk with no file entry left calls itself full with bytes to spare.
        const auto folder = settingsFile.getParentDirectory();
        const auto why = appdatabase::hasNoFileEntryLeft(folder)
                             ? "the disk that holds it has " + appdatabase::describeFreeRoom(folder)
                             : written.getErrorMessage();
        // The unsaved mark stays set and the timer stays stopped: the next attempt comes with a
        // later change, a direct call or the destructor.
        saveFailure = "SonoCraft could not write its settings to " + settingsFile.getFullPathName().quoted() + " (" +
                      why + "): they are kept only while it runs, until a later write succeeds.";
        tellFailure = saveFailureListener;
    }
    if (tellFailure)
        tellFailure();
    return false;
}

juce::String AppSettings::takeUntoldSaveFailure() {
    const juce::ScopedLock lock(file->getLock());
    // A failure mended by a later write before anyone asks gives an empty text and does not use up
    // the single telling.
    if (saveFailureTold || saveFailure.isEmpty())
        return {};
    saveFailureTold = true;
    return saveFailure;
}

void AppSettings::setSaveFailureListener(std::function<void()> listener) {
    const juce::ScopedLock lock(file->getLock());
    saveFailureListener = std::move(listener);
}

bool AppSettings::hasUnsavedChanges() const {
    return file->needsToBeSaved();
}

void AppSettings::onSaveTimer() {
    saveIfNeeded();
}

juce::StringArray AppSettings::getActivatedBetaKeys() const {
    return BetaKeyList::split(getString(kActivatedBetaKeys));
}

void AppSettings::addActivatedBetaKey(const juce::String& key) {
    setString(kActivatedBetaKeys, BetaKeyList::append(getString(kActivatedBetaKeys), key));
}

void AppSettings::removeActivatedBetaKey(const juce::String& key) {
    // When the key is not in a list already stored, the text comes back unchanged and setString
    // starts no countdown.
    setString(kActivatedBetaKeys, BetaKeyList::remove(getString(kActivatedBetaKeys), key));
}

}  // namespace settings
