// The download, import and image operations of the content updater.

#include "appdatabase/DBalQueries.h"
#include "appdatabase/FileReplace.h"
#include "appdatabase/storage/ContentFiles.h"
#include "appdatabase/storage/ImageFileName.h"
#include "appdatabase/storage/OutsideImageDecoder.h"
#include "cloud/content/ContentPictures.h"
#include "cloud/content/ContentUpdater.h"
#include "cloud/content/ContentXml.h"

#include <sqlite3.h>

namespace cloud {

namespace {

using appdatabase::ContentKind;

using Download = juce::String (ContentServiceClient::*)(const juce::String&);

// The number of a kind is also the index of its content file, here and in the loops from 0 to
// kPackageCount - 1 that commit or clear the files, so a kind numbered outside that range would be
// missed by them. All calls share one signature because the download loop passes the same time
// text to each.
struct PackageDownload {
    ContentKind kind;
    Download call;
};

// In the order the service is asked.
const PackageDownload kDownloadOrder[] = {
    {ContentKind::sonocrafts, &ContentServiceClient::getAllSonocraftsFullBeta},
    {ContentKind::artists, &ContentServiceClient::getAllArtistsFullBeta},
    {ContentKind::products, &ContentServiceClient::getAllProductsFullBeta},
    {ContentKind::effects, &ContentServiceClient::getAllEffectsFullBeta},
    {ContentKind::productTypes, &ContentServiceClient::getAllProductTypesFull},
    {ContentKind::selectTypes, &ContentServiceClient::getAllSelectTypes},
};

// In the order the packages build on each other.
const ContentKind kImportOrder[] = {ContentKind::productTypes, ContentKind::selectTypes, ContentKind::effects,
                                    ContentKind::products,     ContentKind::artists,     ContentKind::sonocrafts};

using Reader = bool (ContentCache::*)(const juce::XmlElement&, bool);

// Null for the SonoCrafts, whose readers take other parameters than the shared signature;
// loadContentFromXml branches on that kind before it calls through the result, and a new kind
// without a case here would be called through null.
Reader readerOf(ContentKind kind) {
    switch (kind) {
        case ContentKind::productTypes:
            return &ContentCache::updateDBProductType;
        case ContentKind::selectTypes:
            return &ContentCache::updateDBSelectType;
        case ContentKind::effects:
            return &ContentCache::updateDBEffect;
        case ContentKind::products:
            return &ContentCache::updateDBProduct;
        case ContentKind::artists:
            return &ContentCache::updateDBArtist;
        case ContentKind::sonocrafts:
            break;
    }
    return nullptr;
}

}  // namespace

void ContentUpdater::advance(device::ProgressReceiver* progress, const juce::String& text) {
    if (progress != nullptr)
        progress->advance(text);
}

// Stops at the first stop request, empty answer or failed write. Files already written stay for
// the caller to deal with: downloadContentXml deletes them after a failure and commits them only
// once all packages have arrived.
bool ContentUpdater::downloadContentPackages(bool full, const juce::Thread* thread,
                                             device::ProgressReceiver* progress) {
    // Stays empty for a full run or without a database. Otherwise the time is read once before the
    // loop, so all the requests of a run ask from the same moment.
    juce::String since;
    if (!full && services.database != nullptr) {
        cache.refreshLatestUpdateTime();
        since = cache.getLatestUpdateTime();
    }
    // Cleared first so that a failure of an earlier run is not reported for this one. Only an
    // empty answer sets it: after a stop request or a failed write the result is false and this
    // text stays empty.
    serviceFailure = {};
    int number = 0;
    for (const auto& package : kDownloadOrder) {
        advance(progress,
                "Downloading " + juce::String(++number) + " of " + juce::String(kPackageCount) + " packages...");
        // Asked between requests only, so a stop waits for the request under way to end.
        if (shouldStop(thread))
            return false;
        const auto text = (client.*package.call)(since);
        if (text.isEmpty()) {
            serviceFailure = "the download of " + appdatabase::getContentXmlFileName(package.kind) + " got " +
                             client.getLastFailure();
            return false;
        }
        if (!folders.writeContentXmlFile(static_cast<int>(package.kind), text))
            return false;
    }
    return true;
}

void ContentUpdater::clearTempFiles() const {
    for (int kind = 0; kind < kPackageCount; ++kind)
        folders.deleteTempContentXmlFile(kind);
}

// Works in two phases: all packages are fetched to temporary files, and only then do they replace
// the stored ones. A failed or stopped download therefore leaves the stored files as they were.
bool ContentUpdater::downloadContentXml(bool& changed, bool full, const juce::Thread* thread,
                                        device::ProgressReceiver* progress) {
    changed = false;
    if (!downloadContentPackages(full, thread, progress)) {
        clearTempFiles();
        return false;
    }
    bool committed = true;
    for (int kind = 0; kind < kPackageCount; ++kind) {
        bool kindChanged = false;
        // The commit stands left of the && so that it runs for each kind even after one has
        // failed. If kind 2 fails, kinds 3 to 5 are still committed and the result is false.
        committed = folders.commitContentXmlFile(kind, kindChanged) && committed;
        changed = changed || kindChanged;
    }
    // A full run counts as a change even when the files came out the same, so that a caller
    // testing this flag still imports them.
    changed = changed || full;
    if (!committed)
        clearTempFiles();
    return committed;
}

// Holds the cache's write lock over both the import and the reload, so a lookup that takes this
// lock waits until database and cache agree again.
bool ContentUpdater::updateDatabaseFromXml(bool full, const juce::Thread* thread, device::ProgressReceiver* progress) {
    const juce::ScopedWriteLock writing(cache.getLock());
    const bool imported = loadContentFromXml(full, thread, progress);
    // One attempt uses up the pending removal, whether it succeeded or not. The line must follow
    // loadContentFromXml, which reads the flag.
    factoryRemovalPending = false;
    if (!imported) {
        // The database is as it was; so is the cache, with the artists read
        // during the import put back.
        loadContentCache();
        return false;
    }
    appendProgressStep("update DB");
    loadContentCache();
    appendProgressStep("create business entities 2");
    return true;
}

bool ContentUpdater::loadContentFromXml(bool full, const juce::Thread* thread, device::ProgressReceiver* progress) {
    advance(progress, "Loading artists and SonoCrafts into database...");
    // A thread that holds a JUCE write lock may take it again, so this works both on its own and
    // under updateDatabaseFromXml.
    const juce::ScopedWriteLock writing(cache.getLock());
    if (services.database == nullptr)
        return false;

    // Every file is read before the database changes: a package that is
    // missing or damaged leaves the stored content as it was. The SonoCraft
    // package, by far the largest, is read while its records are stored,
    // unless the removal before it or the progress needs it whole first: a
    // damage found then takes the whole import back.
    const bool removeFactory = factoryRemovalPending && full;
    // True for the start-up and background checks, which pass no progress receiver, unless a
    // factory removal is pending for a full import. The choice decides which of the two containers
    // below holds the SonoCrafts: the raw bytes or a parsed tree.
    const bool readSonocraftsWhileStoring = progress == nullptr && !removeFactory;
    juce::MemoryBlock sonocraftPackage;
    std::map<ContentKind, std::unique_ptr<juce::XmlElement>> packages;
    for (const auto kind : kImportOrder) {
        auto bytes = folders.readContentXmlFile(static_cast<int>(kind));
        if (kind == ContentKind::sonocrafts && readSonocraftsWhileStoring) {
            sonocraftPackage = std::move(bytes);
            continue;
        }
        // Both failures return before the transaction begins, so there is nothing to roll back
        // yet.
        auto root = ContentXml::parse(bytes);
        if (root == nullptr || shouldStop(thread))
            return false;
        packages[kind] = std::move(root);
    }

    // One transaction for the whole import: the library holds the old content
    // or the new, never part of each, also when the process dies midway.
    auto& database = *services.database;
    if (database.beginTransaction() != SQLITE_OK)
        return false;
    cache.refreshLatestUpdateTime();
    juce::StringArray invalid;
    // The SonoCraft tree is certain to be present here, because a removal switches off reading
    // while storing. The names go into a local list first, since the import can still be rolled
    // back.
    if (removeFactory && !cache.removeSonocraftsReplacedByDownload(*packages[ContentKind::sonocrafts], &invalid)) {
        database.rollbackTransaction();
        return false;
    }
    for (const auto kind : kImportOrder) {
        // Asked once before each package; a stop here undoes the packages already imported as
        // well.
        if (shouldStop(thread)) {
            database.rollbackTransaction();
            return false;
        }
        bool whole = true;
        if (kind == ContentKind::sonocrafts) {
            // SonoCrafts come last in kImportOrder, so the artists of this import are already
            // stored and can be read into the cache before the SonoCrafts are. This is the change
            // to the cache that updateDatabaseFromXml puts back after a failure.
            cache.reloadArtistsSimple();
            bool readable = true;
            whole = readSonocraftsWhileStoring ? cache.updateDBSonocraft(sonocraftPackage, full, readable)
                                               : cache.updateDBSonocraft(*packages[kind], full, progress);
            // Only the reader working from raw bytes can clear this flag; a tree has already
            // passed the parser. Unreadable XML ends the import in either mode, unlike a single
            // bad record.
            if (!readable) {
                database.rollbackTransaction();
                return false;
            }
        } else {
            whole = (cache.*readerOf(kind))(*packages[kind], full);
        }
        // Without wholePackagesOnly a false answer is passed over here, and the import goes on to
        // commit the records that could be stored.
        if (!whole && services.wholePackagesOnly) {
            database.rollbackTransaction();
            return false;
        }
    }
    if (database.commitTransaction() != SQLITE_OK)
        return false;
    // Published only after the commit, so the list never names presets from an import that was
    // undone. The lock is needed because other threads may ask for the names.
    if (removeFactory) {
        const std::lock_guard<std::mutex> guard(versionLock);
        invalidUserSonocraftNames = invalid;
    }

    if (services.writeValidationReport != nullptr)
        services.writeValidationReport("Validate online content from XML to Database update with beta key: " +
                                       client.getKey());
    return true;
}

// True means a file stands under localName, either fetched now or already there. A refused address
// or a failed download clears localName, but offline it keeps the name even when the file is
// missing and the result is false.
bool ContentUpdater::downloadImage(const juce::String& url, juce::String& localName, bool onlyMissing) {
    localName = {};
    if (url.isEmpty())
        return false;
    const auto imageFolder = folders.getImageFolder();
    // The name is made safe from the URL; a path outside the folder is refused all the same.
    const auto path = imageFolder.getChildFile(appdatabase::getImageFileName(url));
    if (path.getParentDirectory() != imageFolder)
        return false;
    localName = path.getFileName();

    // Only existence is asked, so a picture already there costs no request and is not compared
    // with the service's.
    if (onlyMissing && path.existsAsFile())
        return true;
    // Offline, an older picture is good enough even when a fresh one was asked for.
    if (!isOnline())
        return path.existsAsFile();

    int status = 0;
    auto stream =
        HttpTransport::openHttpGetStream(url, client.getConfig().trust, &status, static_cast<size_t>(kMaxImageBytes));
    juce::MemoryBlock fetchedBytes;
    // The status has to be tested as well as the stream, since an error page also arrives as a
    // readable stream. An empty body counts as not fetched.
    const bool fetched =
        stream != nullptr && status >= 200 && status < 300 && stream->readIntoMemoryBlock(fetchedBytes) > 0;
    // Only a picture that decodes to a sane size is kept, reduced here so the
    // window never decodes more than it shows; it reaches its name in one
    // step, so a reader never sees half a file.
    const auto bytes = fetched ? prepareImageForStorage(fetchedBytes) : juce::MemoryBlock();
    // Covers a failed request, bytes that do not decode and a failed encoding alike. Nothing has
    // been written yet, so a picture already stored under this name stays.
    if (bytes.isEmpty()) {
        localName = {};
        return false;
    }
    // The temporary file lies in the same folder as its target, which keeps both on one volume, as
    // a replacement in one step needs.
    const auto temporary = imageFolder.getChildFile(localName + ".download.tmp");
    if (!temporary.replaceWithData(bytes.getData(), bytes.getSize()) ||
        !appdatabase::replaceFileAtomically(temporary, path)) {
        temporary.deleteFile();
        localName = {};
        return false;
    }
    return true;
}

// Fits the longer side to the limit and keeps the proportions, rounding down: 3000 by 2000 becomes
// 1024 by 682 (2000 * 1024 / 3000).
juce::MemoryBlock ContentUpdater::prepareImageForStorage(const juce::MemoryBlock& bytes) {
    using appdatabase::OutsideImageDecoder;
    const auto image = OutsideImageDecoder::decode(bytes.getData(), bytes.getSize(), kMaxImagePixels);
    if (!image.isValid())
        return {};
    const int side = juce::jmax(image.getWidth(), image.getHeight());
    // Returned byte for byte, so a small picture loses nothing to a second encoding.
    if (side <= kMaxStoredImageSide)
        return bytes;
    // The lower bound keeps very flat pictures valid: 4000 by 2 would give a height of 2 * 1024 /
    // 4000 = 0, which becomes 1.
    const int width = juce::jmax(1, image.getWidth() * kMaxStoredImageSide / side);
    const int height = juce::jmax(1, image.getHeight() * kMaxStoredImageSide / side);
    const auto reduced = image.rescaled(width, height, juce::Graphics::highResamplingQuality);
    juce::MemoryOutputStream out;
    // The format is read from the original bytes, since the decoded image is only pixels. PNG has
    // to stay PNG to keep its transparency; whatever else was decoded is written as JPEG.
    const bool png =
        OutsideImageDecoder::readHeader(bytes.getData(), bytes.getSize()).format == OutsideImageDecoder::Format::png;
    juce::PNGImageFormat pngFormat;
    juce::JPEGImageFormat jpegFormat;
    // The cast gives both branches the base class as their common type, so the reference binds to
    // one of the two objects above without a copy.
    juce::ImageFileFormat& format = png ? static_cast<juce::ImageFileFormat&>(pngFormat) : jpegFormat;
    if (!format.writeImageToStream(reduced, out))
        return {};
    return out.getMemoryBlock();
}

ImageDownloadResult ContentUpdater::downloadMissingImages(bool onlyMissing, const juce::Thread* thread,
                                                          device::ProgressReceiver* progress) {
    ImageDownloadResult result;
    if (services.database == nullptr)
        return result;
    // The callbacks refer to parameters of this call, so the run must not be used after it
    // returns.
    ContentPictures::Run run;
    run.store = [&](const juce::String& url, juce::String& localName) {
        return downloadImage(url, localName, onlyMissing);
    };
    run.shouldStop = [thread] { return shouldStop(thread); };
    run.startPackage = [progress](int number) {
        advance(progress, "Downloading image package " + juce::String(number) + " of " +
                              juce::String(kImagePackageCount) + "...");
    };
    ContentPictures::Changes changes;
    const bool stored = ContentPictures::link(*services.database, run, changes, &result.unstored);
    // A stopped run is reported as incomplete whatever was stored, and skips the cache reload;
    // unstored keeps the names gathered so far.
    if (shouldStop(thread))
        return result;

    {
        // Taken only now, so this method does not hold up lookups while pictures are being
        // fetched. Only the kinds whose records changed are reloaded.
        const juce::ScopedWriteLock writing(cache.getLock());
        if (changes.artists)
            cache.reloadArtists();
        if (changes.products)
            cache.reloadProducts();
        if (changes.effects)
            cache.reloadEffects();
        if (changes.selectTypes)
            cache.reloadSelectTypes();
        if (changes.productTypes)
            cache.reloadProductTypes();
        // These links run between the kinds, so they are rebuilt once, after all the reloads,
        // whichever kind changed.
        if (changes.any()) {
            cache.rebuildProductEffects();
            cache.linkArtists();
            cache.linkProducts();
        }
    }
    result.complete = stored;
    return result;
}

// Offline this does nothing and answers true. Otherwise it runs a full download, the import and a
// fresh fetch of the pictures, and takes up a removal left pending by removeFactorySonocrafts.
bool ContentUpdater::reloadAllContent(const juce::Thread* thread, device::ProgressReceiver* progress) {
    if (!isOnline())
        return true;
    bool changed = false;
    if (!downloadContentXml(changed, true, thread, progress)) {
        // Withdraws the removal, since no import follows that could bring the replacements;
        // otherwise a later full import would carry it out.
        factoryRemovalPending = false;
        return false;
    }
    advance(progress, "Updating database...");
    // Success means the content reached the library too, not only the disk.
    const bool imported = updateDatabaseFromXml(true, thread, progress);
    // Runs even after a failed import, then working on the content the database still holds.
    const bool images = downloadMissingImages(false, thread, progress).complete;
    return imported && images;
}

// Deletes nothing itself: it downloads a full set, checks that the SonoCraft package can be read
// and leaves the removal to the next full import. Offline or after a failed download it answers
// true without setting the flag; false means an unreadable package or a stop request.
bool ContentUpdater::removeFactorySonocrafts(const juce::Thread* thread) {
    {
        // A list from an earlier clean-up must not pass for this one's.
        const std::lock_guard<std::mutex> guard(versionLock);
        invalidUserSonocraftNames.clear();
    }
    bool changed = false;
    if (!isOnline() || !downloadContentXml(changed, true, thread, nullptr))
        return true;
    // The tree only serves as a test and is dropped; the import reads the file again.
    const auto root = ContentXml::parse(folders.readContentXmlFile(static_cast<int>(ContentKind::sonocrafts)));
    if (root == nullptr || shouldStop(thread))
        return false;
    // The factory presets go in the same transaction as the import that
    // brings their replacements, so a failure in between loses none.
    factoryRemovalPending = true;
    return true;
}

void ContentUpdater::checkAndUpdateAtStart(bool firstUse, const juce::Thread* thread) {
    bool newer = checkForUpdates(false);
    appendProgressStep("update check");

    const bool forceOnline = folders.hasContentFlagFile(static_cast<int>(appdatabase::ContentFlag::forceOnline));
    const bool forceInit = folders.hasContentFlagFile(static_cast<int>(appdatabase::ContentFlag::forceInitFromXml));
    // The two flag files cancel each other out. Only forceInitFromXml: import the stored files
    // without a download. Only forceOnline: a full download. Both or neither: the ordinary check.
    const bool initFromXml = forceInit && !forceOnline;
    const bool full = forceOnline && !forceInit;
    // No download will set changed in this mode, so this is what lets the import below run.
    if (initFromXml)
        newer = true;

    if (!isOnline() || !(firstUse || newer || full))
        return;
    bool changed = false;
    if (!initFromXml && !downloadContentXml(changed, full, thread, nullptr))
        return;
    appendProgressStep("get xml");
    // A first use alone is not enough: when no file changed and nothing newer was reported, both
    // the import and the picture run are left out.
    if (changed || newer) {
        updateDatabaseFromXml(full, thread, nullptr);
        // At a first use only missing pictures are fetched, which keeps those already in the
        // folder; at later starts each picture is fetched again.
        if (!shouldStop(thread)) {
            // The image run notices a stop request too, so shutdown is not
            // held up by hundreds of pictures.
            downloadMissingImages(firstUse, thread, nullptr);
            appendProgressStep("get missing images");
        }
    }
}

// Never does a full import: it downloads only when something newer is reported, and touches the
// database only when a stored file really changed.
void ContentUpdater::checkAndUpdate(const juce::Thread* thread) {
    const bool newer = checkForUpdates(false);
    if (!isOnline() || !newer)
        return;
    bool changed = false;
    if (downloadContentXml(changed, false, thread, nullptr) && changed) {
        updateDatabaseFromXml(false, thread, nullptr);
        downloadMissingImages(false, thread, nullptr);
    }
}

}  // namespace cloud
