#pragma once

#include "appdatabase/storage/ContentFolders.h"
#include "appdatabase/storage/ResourceProviderIf.h"
#include "cloud/content/ContentCache.h"
#include "cloud/content/ContentServiceClient.h"
#include "cloud/content/ProgressStepLog.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace analytics {
class UsageLogIf;
}  // namespace analytics

namespace settings {
class AppSettings;
}  // namespace settings

namespace cloud {

// The last answer of the content service's version request.
struct AppVersionInfo {
    bool isOnline = false;
    bool updateRequired = false;
    bool updateAvailable = false;
    int earliestCompatibleVersion = 0;
    int latestVersion = 0;
    juce::String latestVersionString;
    juce::StringArray messages1, messages2, messages3;
    juce::Array<int> values1, values2, values3;
};

// What a picture run did: true when every picture is in place; the pictures
// that could not be fetched are named once each (ContentPictures::link).
struct ImageDownloadResult {
    bool complete = false;
    juce::StringArray unstored;
    explicit operator bool() const { return complete; }
};

// Keeps the content database in step with the content web service: prepares
// the content on first use, asks for newer versions and content, downloads
// the six XML packages, imports them and fetches the content images. One per
// process. Its writing operations run one at a time (the content-service
// threads hold their one lock around each run); lookups may come from any
// thread.
//
// Locking: `versionLock` guards `versionInfo` (readers take a copy); the
// cache guards its maps itself. Everything else is written only by the
// thread running an operation.
class ContentUpdater {
public:
    // The application's version as this build reports it.
    static constexpr int kVersionMajor = 4;
    static constexpr int kVersionMinor = 6;
    static constexpr int kVersionRevision = 18;
    static constexpr int kPackageCount = 6;
    static constexpr int kImagePackageCount = 3;
    // Largest image file accepted from the service, and the most pixels its
    // header may declare (read before any pixel memory is taken).
    static constexpr juce::int64 kMaxImageBytes = 64 * 1024 * 1024;
    static constexpr juce::int64 kMaxImagePixels = 4096 * 4096;
    // A picture is stored at most this many pixels wide and high: larger
    // than any place the window shows one, at twice the display scale.
    static constexpr int kMaxStoredImageSide = 1024;

    // The picture reduced on this (worker) thread to kMaxStoredImageSide and
    // encoded in its own format; the bytes as they are when already small
    // enough, empty when they are no picture within the limits.
    static juce::MemoryBlock prepareImageForStorage(const juce::MemoryBlock& bytes);

    // What the updater works with from the rest of the application; any may be
    // absent (the matching work is then skipped).
    struct Services {
        appdatabase::DBalQueries* database = nullptr;
        const appdatabase::ResourceProviderIf* resources = nullptr;  // the initial image archives
        ContentCache::Validation validation;                         // for the SonoCraft import
        std::function<void(const juce::String& title)> writeValidationReport;
        std::function<bool()> isFirstStartAfterUpdate;
        analytics::UsageLogIf* usageLog = nullptr;
        std::function<juce::StringPairArray()> analyticsDimensions;
        // Where the XML and picture folders are kept. Empty: the data folder,
        // whose picture folder the library browser is then told of. Another
        // folder holds content built apart from the application's.
        juce::File contentFolder;
        // An import that meets a record it cannot read or store fails and
        // changes nothing, instead of passing the record over.
        bool wholePackagesOnly = false;
    };

    ContentUpdater(const settings::AppSettings& settings, Services services);

    // The content database, when it is opened after the updater was built
    // (the storage takes the updater's cache as its content lookup). Before
    // any thread starts.
    void setDatabase(appdatabase::DBalQueries* database);

    // First-use preparation; thread (may be null) is asked whether to stop.
    // True at a first use: the first start after an update, or one that
    // found the picture folder empty or not made.
    bool prepareForFirstUse(const juce::Thread* thread);
    void loadContentCache();
    // Empty when the first-use preparation found every picture the
    // executable carries in the picture folder, or wrote it there;
    // otherwise, in words for the user, how many it could not write (a
    // picture cut short by a full disk is written again) and why. Read after it.
    const juce::String& getPicturesNotWritten() const { return picturesNotWritten; }
    bool isInitialised() const { return initialised.load(); }
    // "4.6.18-public.3" and "4.6.18-public.3+1854fc48" once prepared; written
    // before the initialised flag is set, read after it.
    juce::String getVersionText() const { return isInitialised() ? versionText : juce::String(); }
    juce::String getFullVersionText() const { return isInitialised() ? fullVersionText : juce::String(); }

    // Version request and check.
    bool getVersionsAndInfo();
    // Reads a version answer into info (the online and update flags are left
    // alone); false when it is not a "GetVersionsAndInfoResult" document.
    static bool parseVersionsAndInfo(const juce::String& answer, AppVersionInfo& info);
    // True when the version text has three parts and names a later version than this build.
    static bool isNewerThanThisBuild(const juce::String& latestVersionString);
    bool checkOnline();
    // Which request of the last version check or package download failed for
    // the service's answer, and what came instead ("the download of
    // artists.xml got status 500"); empty when none did.
    juce::String getServiceFailure() const { return serviceFailure; }
    bool checkForUpdates(bool skip);
    bool isOnline() const;
    AppVersionInfo getVersionInfo() const;
    // 0 not initialised or up to date, 1 update available, 2 update required, 3 no answer.
    int getVersionCheckState() const;

    // Key of the content calls.
    void setBetaKey(const juce::String& key) { client.setKey(key); }
    void resetBetaKey() { client.resetKey(); }
    juce::String getDefaultBetaKey() const { return ContentServiceClient::getDefaultKey(); }
    juce::String getBetaKey() const { return client.getKey(); }

    // Cached content.
    appdatabase::BE_Artist::Ptr getArtist(const juce::String& creatorId) const { return cache.getArtist(creatorId); }
    appdatabase::BE_Effect::Ptr getEffect(int cmsId) const { return cache.getEffect(cmsId); }
    appdatabase::BE_Product::Ptr getProduct(int cmsId) const { return cache.getProduct(cmsId); }
    ContentCache& getCache() { return cache; }
    juce::File getDataFolder() const { return folders.getContentRoot(); }
    juce::File getImageFolder() const { return folders.getImageFolder(); }

    // Step log of the start-up run, and its analytics events.
    void appendProgressStep(const juce::String& name);
    void reportStepTimes();
    const ProgressStepLog& getStepLog() const { return stepLog; }

    // Downloads, imports and images.
    bool downloadContentPackages(bool full, const juce::Thread* thread, device::ProgressReceiver* progress);
    bool downloadContentXml(bool& changed, bool full, const juce::Thread* thread, device::ProgressReceiver* progress);
    bool updateDatabaseFromXml(bool full, const juce::Thread* thread, device::ProgressReceiver* progress);
    bool loadContentFromXml(bool full, const juce::Thread* thread, device::ProgressReceiver* progress);
    ImageDownloadResult downloadMissingImages(bool onlyMissing, const juce::Thread* thread,
                                              device::ProgressReceiver* progress);
    bool downloadImage(const juce::String& url, juce::String& localName, bool onlyMissing);
    bool reloadAllContent(const juce::Thread* thread, device::ProgressReceiver* progress);
    bool removeFactorySonocrafts(const juce::Thread* thread);
    void checkAndUpdateAtStart(bool firstUse, const juce::Thread* thread);
    void checkAndUpdate(const juce::Thread* thread);

    // The names of the user presets the last factory clean-up found no longer
    // valid; they are kept until the user decides.
    juce::StringArray getInvalidUserSonocraftNames() const;

private:
    static bool shouldStop(const juce::Thread* thread) { return thread != nullptr && thread->threadShouldExit(); }
    static void advance(device::ProgressReceiver* progress, const juce::String& text);
    void runFixUps();
    // Writes the pictures of the archives the executable carries into the
    // picture folder where the file there is missing or not whole (one cut
    // short by a full disk); every one of them when everyOne. Empty when all
    // are in place; otherwise, in words for the user, how many could not be
    // written and why. A stop request of the thread, when given, ends it
    // between two pictures, each written whole or not at all: the next start
    // writes those missing, and the shutdown waits for one picture, not all.
    juce::String writeCarriedPictures(bool everyOne, const juce::Thread* thread);
    // Whether the file holds the carried picture of that size, or a whole
    // picture the service sent in its place.
    static bool isWholePicture(const juce::File& file, juce::int64 carriedSize);
    void setOnline(bool online);
    void clearTempFiles() const;

    Services services;
    std::atomic<bool> initialised{false};
    juce::String fullVersionText, versionText;  // empty until the first-use preparation
    appdatabase::ContentFolders folders;
    ContentServiceClient client;
    ContentCache cache;
    mutable std::mutex versionLock;  // guards versionInfo and invalidUserSonocraftNames
    AppVersionInfo versionInfo;
    juce::StringArray invalidUserSonocraftNames;
    ProgressStepLog stepLog;
    juce::String serviceFailure;
    juce::String picturesNotWritten;
    // Set by the factory clean-up: the next full import first removes the
    // factory presets its package replaces, inside its own transaction.
    bool factoryRemovalPending = false;
};

// The folder the library browser builds content image paths from.
void setContentImagePath(const juce::String& path);
// The image folder + "/" + the file name.
juce::String getContentImagePath(const juce::String& fileName);

// Standard base64 (RFC 4648, "=" padding, no line breaks).
juce::String base64Encode(const juce::MemoryBlock& bytes);

}  // namespace cloud
