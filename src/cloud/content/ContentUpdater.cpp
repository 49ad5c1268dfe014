/*
 * Prepares the local content at program start and later asks the service whether a newer program
 * or newer content exists. prepareForFirstUse() comes first: it corrects old records, writes the
 * pictures carried in the executable, loads the cache and only then sets initialised.
 * checkForUpdates() fetches the version answer through the client, keeps it in versionInfo and
 * compares the service's content stamp with the database's. versionInfo is shared between threads,
 * so it is read and written under versionLock and handed out as a copy. The image folder's path is
 * kept apart from the class, for the whole process.
 */
#include "cloud/content/ContentUpdater.h"

#include "analytics/UsageLogIf.h"
#include "settings/AppSettings.h"
#include "appdatabase/DBalQueries.h"
#include "appdatabase/FileReplace.h"
#include "appdatabase/storage/OutsideImageDecoder.h"
#include "cloud/content/ContentXml.h"

#include <array>

namespace cloud {

namespace {

// Two presets of the first releases carry the wrong effect name.
const char* const kFixUpStatements[] = {
    "UPDATE sonocraft SET sonocraftEffectName='Marlin Delay' WHERE effectId='2447' AND productId='1071';",
    "UPDATE sonocraft SET sonocraftEffectName='Cobalt Hall Reverb' WHERE effectId='2446' AND productId='1072';",
};

// Beside a picture while it is written.
constexpr const char* kPicturePartialSuffix = ".partial";

// A static inside a function is built on first use, once even with several threads, so the lock
// exists however early a caller comes.
std::mutex& contentImagePathLock() {
    static std::mutex lock;
    return lock;
}

juce::String& contentImagePath() {
    static juce::String path;  // guarded by contentImagePathLock()
    return path;
}

// A missing element reads as an empty text, which toInt below turns into 0.
juce::String wholeText(const juce::XmlElement* element) {
    return element == nullptr ? juce::String() : element->getAllSubText().trim();
}

// A list element replaces the list only when it holds some text.
template <typename Convert, typename List>
void readList(const juce::XmlElement& root, const char* tag, List& list, Convert convert) {
    // When the element is missing or has no text at all, the list keeps what the caller put in.
    // Otherwise it is replaced as a whole: two child elements holding 3 and 5 give the list 3, 5,
    // and text between the children is skipped.
    const auto* element = ContentXml::firstChildNamed(root, tag);
    if (element == nullptr || element->getAllSubText().isEmpty())
        return;
    list.clear();
    for (const auto* child : element->getChildIterator())
        if (!child->isTextElement())
            list.add(convert(child->getAllSubText()));
}

}  // namespace

// The later members read the services member, since the parameter has been moved from. Members are
// built in the order of their declaration, so services must be declared before folders and cache.
ContentUpdater::ContentUpdater(const settings::AppSettings& settings, Services services_)
    : services(std::move(services_)),
      folders(services.contentFolder == juce::File() ? appdatabase::ContentFolders()
                                                     : appdatabase::ContentFolders(services.contentFolder)),
      client(ContentServiceConfig::fromSettings(settings)),
      cache(services.validation) {
    setDatabase(services.database);
    // Only the default folder sets the process-wide path; an updater given its own folder leaves
    // the path as it is.
    if (services.contentFolder == juce::File())
        setContentImagePath(folders.getImageFolder().getFullPathName());
}

// The pointer is held twice, here and in the cache, so a change of database has to go through this
// method to keep both on the same one.
void ContentUpdater::setDatabase(appdatabase::DBalQueries* database) {
    services.database = database;
    cache.setDatabase(database);
}

// False means either an ordinary start or a stop on the way; only after a complete run is
// initialised set.
bool ContentUpdater::prepareForFirstUse(const juce::Thread* thread) {
    versionText = juce::String(kVersionMajor) + "." + juce::String(kVersionMinor) + "." +
                  juce::String(kVersionRevision) + "-public.3";
    fullVersionText = versionText + "+1854fc48";
    stepLog.start(juce::Time::getMillisecondCounter());

    const bool afterUpdate = services.isFirstStartAfterUpdate != nullptr && services.isFirstStartAfterUpdate();
    // Has to be asked before the pictures are written, as the folder is no longer empty
    // afterwards.
    const bool noPictures = folders.isImageFolderEmpty();
    const bool firstUse = afterUpdate || !folders.isReady() || noPictures;
    if (afterUpdate)
        runFixUps();
    // A stop may leave pictures missing, which the next start writes, but not
    // an older version's in the place of this one's, which it would keep.
    const bool replacesOlderPictures = afterUpdate && !noPictures;
    picturesNotWritten = writeCarriedPictures(afterUpdate, replacesOlderPictures ? nullptr : thread);
    // A stop leaves here with the cache not loaded and initialised not set, so
    // getVersionCheckState() goes on answering 0.
    if (shouldStop(thread))
        return false;

    appendProgressStep("unpack content");
    loadContentCache();
    appendProgressStep("create business entities 1");
    initialised = true;
    return firstUse;
}

// Runs before loadContentCache(), so the cache reads the corrected names. The statements set fixed
// values, so running them again changes nothing more.
void ContentUpdater::runFixUps() {
    if (services.database == nullptr)
        return;
    for (const auto* statement : kFixUpStatements)
        services.database->exec(statement);
}

// The write lock spans the whole reload, so that a reader who takes the lock does not meet a
// half-filled cache.
void ContentUpdater::loadContentCache() {
    const juce::ScopedWriteLock writing(cache.getLock());
    cache.reloadAll();
}

// Archives are looked up as zip_img1_zip, zip_img2_zip and so on until a number is not found, so
// they must be numbered from 1 without a gap. The answer is empty when no write failed, otherwise
// a sentence for the user.
juce::String ContentUpdater::writeCarriedPictures(bool everyOne, const juce::Thread* thread) {
    if (services.resources == nullptr)
        return {};
    const auto pictures = folders.getImageFolder();
    int carried = 0;
    int notWritten = 0;
    juce::String why;
    for (int number = 1; !shouldStop(thread); ++number) {
        size_t size = 0;
        const void* data = services.resources->findResource("zip_img" + juce::String(number) + "_zip", size);
        if (data == nullptr || size == 0)
            break;
        // The stream reads the resource's memory in place (false: no copy), so that memory must
        // stay valid while the archive is in use. The archive deletes the stream (true).
        juce::ZipFile archive(new juce::MemoryInputStream(data, size, false), true);
        for (int index = 0; index < archive.getNumEntries() && !shouldStop(thread); ++index) {
            const auto* entry = archive.getEntry(index);
            // getChildFile() resolves "../" parts and absolute names, so the test below looks at
            // where the picture would really land.
            const auto target = pictures.getChildFile(entry->filename);
            // Only pictures that land in the folder.
            if (entry->filename.endsWithChar('/') || !target.isAChildOf(pictures))
                continue;
            // Counted before the check for pictures already in place, so the message gives the
            // failures out of all pictures met, not just out of those that needed writing.
            ++carried;
            if (!everyOne && isWholePicture(target, entry->uncompressedSize))
                continue;
            juce::MemoryBlock bytes;
            const std::unique_ptr<juce::InputStream> stream(archive.createStreamForEntry(index));
            // The bytes read must match the size the archive states; a shorter read counts as a
            // failure and does not touch the target.
            const auto written =
                stream != nullptr && stream->readIntoMemoryBlock(bytes) == static_cast<size_t>(entry->uncompressedSize)
                    ? appdatabase::replaceWithWholeFile(target, {bytes.getData(), bytes.getSize()},
                                                        kPicturePartialSuffix)
                    : juce::Result::fail("the picture this program carries does not read");
            if (written.failed()) {
                ++notWritten;
                // One failure does not end the loop; the message carries the reason of the last
                // one.
                why = written.getErrorMessage();
            }
        }
    }
    if (notWritten == 0)
        return {};
    return "SonoCraft could not write " + juce::String(notWritten) + " of its " + juce::String(carried) +
           " pictures into the folder " + pictures.getFullPathName().quoted() + " (" + why +
           "). The products and artists they show stay blank until a later start can write them.";
}

// The size is compared first because it spares decoding. With a carried picture of 1200 bytes, a
// file of 1200 bytes passes at once, while one of 900 must decode within the byte and pixel limits
// or it is written again.
bool ContentUpdater::isWholePicture(const juce::File& file, juce::int64 carriedSize) {
    // One of another size is a picture the service sent since, when it decodes.
    return file.existsAsFile() &&
           (file.getSize() == carriedSize ||
            appdatabase::OutsideImageDecoder::decodeFile(file, kMaxImageBytes, kMaxImagePixels).isValid());
}

// Fills info in place. Lists missing from the answer keep what info held, but the two numbers and
// the version string are overwritten, with 0 or an empty text when their element is missing. On
// false info is untouched.
bool ContentUpdater::parseVersionsAndInfo(const juce::String& answer, AppVersionInfo& info) {
    const auto root = ContentXml::parse(answer);
    if (root == nullptr || root->getTagName() != "GetVersionsAndInfoResult")
        return false;

    const auto toInt = [](const juce::String& text) { return text.trim().getIntValue(); };
    const auto toText = [](const juce::String& text) { return text; };
    info.earliestCompatibleVersion =
        toInt(wholeText(ContentXml::firstChildNamed(*root, "a:EarliestCompatibleVersion")));
    info.latestVersion = toInt(wholeText(ContentXml::firstChildNamed(*root, "a:LatestVersion")));
    info.latestVersionString = wholeText(ContentXml::firstChildNamed(*root, "a:LatestVersionString"));
    readList(*root, "a:Messages1", info.messages1, toText);
    readList(*root, "a:Messages2", info.messages2, toText);
    readList(*root, "a:Messages3", info.messages3, toText);
    readList(*root, "a:Values1", info.values1, toInt);
    readList(*root, "a:Values2", info.values2, toInt);
    readList(*root, "a:Values3", info.values3, toInt);
    return true;
}

// Compares number by number from the left: against 2.9.5, "2.10.0" is newer because 10 is above 9,
// where a text comparison would say the opposite. A text without exactly three parts, such as
// "2.10", is not taken as newer.
bool ContentUpdater::isNewerThanThisBuild(const juce::String& latestVersionString) {
    juce::StringArray parts;
    parts.addTokens(latestVersionString, ".", "\"");
    if (parts.size() != 3)
        return false;
    const std::array<int, 3> offered{parts[0].getIntValue(), parts[1].getIntValue(), parts[2].getIntValue()};
    const std::array<int, 3> ours{kVersionMajor, kVersionMinor, kVersionRevision};
    // Only a strictly newer version is offered to the user.
    return ours < offered;
}

bool ContentUpdater::getVersionsAndInfo() {
    serviceFailure = {};
    const auto answer = client.getVersionsAndInfo();
    if (answer.isEmpty()) {
        serviceFailure = "the version request got " + client.getLastFailure();
        return false;
    }
    // Starts from the present values so that lists missing from the answer survive. Request and
    // parsing both happen outside versionLock.
    auto info = getVersionInfo();
    if (!parseVersionsAndInfo(answer, info)) {
        serviceFailure = "the version request got an answer without the version";
        return false;
    }
    const std::lock_guard<std::mutex> guard(versionLock);
    // The flags are read again under the lock, as another thread may have changed them since the
    // copy was made; the copy's older values would undo that.
    info.isOnline = versionInfo.isOnline;
    info.updateRequired = versionInfo.updateRequired;
    info.updateAvailable = versionInfo.updateAvailable;
    versionInfo = info;
    return true;
}

void ContentUpdater::setOnline(bool online) {
    const std::lock_guard<std::mutex> guard(versionLock);
    versionInfo.isOnline = online;
}

// Online means that the service gave a version answer that parses, not merely that a network is
// there.
bool ContentUpdater::checkOnline() {
    const bool online = getVersionsAndInfo();
    setOnline(online);
    return online;
}

// The result tells whether the service has newer content; a newer program shows in updateAvailable
// instead. With skip the flags are cleared and no request is made.
bool ContentUpdater::checkForUpdates(bool skip) {
    {
        const std::lock_guard<std::mutex> guard(versionLock);
        versionInfo.isOnline = versionInfo.updateRequired = versionInfo.updateAvailable = false;
    }
    if (skip)
        return false;
    const bool online = checkOnline();
    // After a failed request this still holds the lists of an earlier answer, so the stamps are
    // compared even when offline.
    const auto info = getVersionInfo();

    // Both stamps in the one UTC form the database stores, so the text
    // comparison compares times.
    const auto serviceStamp = ContentCache::canonicalStamp(info.messages1[0]);
    juce::String databaseStamp;
    if (services.database != nullptr)
        services.database->getLatestUpdateTime.execute(databaseStamp);
    // Only a strictly later service stamp counts: equal stamps, or none from the service, give
    // false.
    const bool contentChanged =
        serviceStamp.isNotEmpty() && serviceStamp.compare(ContentCache::canonicalStamp(databaseStamp)) > 0;

    // When offline, updateAvailable stays false, as cleared at the start.
    if (online) {
        const bool newer = isNewerThanThisBuild(info.latestVersionString);
        const std::lock_guard<std::mutex> guard(versionLock);
        versionInfo.updateAvailable = newer;
    }
    return contentChanged;
}

bool ContentUpdater::isOnline() const {
    const std::lock_guard<std::mutex> guard(versionLock);
    return versionInfo.isOnline;
}

AppVersionInfo ContentUpdater::getVersionInfo() const {
    const std::lock_guard<std::mutex> guard(versionLock);
    return versionInfo;
}

// 0 stands for nothing to report or not yet prepared, 1 for an update on offer, 2 for a required
// one and 3 for offline. The order of the tests ranks them: a required update hides an available
// one, and both hide being offline.
int ContentUpdater::getVersionCheckState() const {
    if (!isInitialised())
        return 0;
    const auto info = getVersionInfo();
    if (info.updateRequired)
        return 2;
    if (info.updateAvailable)
        return 1;
    return info.isOnline ? 0 : 3;
}

juce::StringArray ContentUpdater::getInvalidUserSonocraftNames() const {
    const std::lock_guard<std::mutex> guard(versionLock);
    return invalidUserSonocraftNames;
}

// Each step is logged when it ends, so its time is the span since the step before, or since
// stepLog.start().
void ContentUpdater::appendProgressStep(const juce::String& name) {
    stepLog.append(name, juce::Time::getMillisecondCounter());
}

void ContentUpdater::reportStepTimes() {
    if (services.usageLog == nullptr)
        return;
    auto parameters =
        services.analyticsDimensions != nullptr ? services.analyticsDimensions() : juce::StringPairArray();
    for (const auto& step : stepLog.getSteps()) {
        // The same parameters serve every event: set() replaces the "seconds" of the step before,
        // and the other dimensions stay.
        parameters.set("seconds", ProgressStepLog::millisecondsToSecondsText(step.sincePreviousMs));
        services.usageLog->logEvent(step.name, parameters);
    }
}

void setContentImagePath(const juce::String& path) {
    const std::lock_guard<std::mutex> guard(contentImagePathLock());
    contentImagePath() = path;
}

// Joins the two with a slash and does not check that the file exists. As long as no path has been
// set, the result is "/" and the file name.
juce::String getContentImagePath(const juce::String& fileName) {
    const std::lock_guard<std::mutex> guard(contentImagePathLock());
    return contentImagePath() + "/" + fileName;
}

juce::String base64Encode(const juce::MemoryBlock& bytes) {
    return juce::Base64::toBase64(bytes.getData(), bytes.getSize());
}

}  // namespace cloud
