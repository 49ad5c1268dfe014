/*
 * Imports a folder of content packages, one XML file per kind, into the database behind a
 * ContentCache, and builds a complete database file from such a folder. The build creates the
 * file, opens it, runs the same import with force and closes it again before preparing it for
 * release. Order matters in the import: the artists have to be stored and reloaded before the
 * SonoCrafts are checked.
 */
#include "cloud/content/ContentPackageImport.h"

#include "appdatabase/ContentSchema.h"
#include "appdatabase/DBal.h"
#include "appdatabase/storage/ContentFiles.h"
#include "appdatabase/storage/DatabaseMaintenance.h"
#include "cloud/content/ContentXml.h"
#include "framework/xml/XmlReader.h"

namespace cloud {

namespace {

using appdatabase::ContentKind;

// Parses within the size and depth limits for content XML. Callers take a null root as an
// unreadable package and stop.
std::unique_ptr<juce::XmlElement> readPackage(const juce::File& folder, ContentKind kind) {
    framework::xml::XmlReadLimits limits;
    limits.maxBytes = ContentXml::kMaxBytes;
    limits.maxDepth = ContentXml::kMaxDepth;
    return framework::xml::XmlReader::parseFile(folder.getChildFile(appdatabase::getContentXmlFileName(kind)), limits)
        .root;
}

}  // namespace

bool ContentPackageImport::importFolder(const juce::File& folder, ContentCache& cache, bool force,
                                        device::ProgressReceiver* progress) {
    // The cache's import methods do not lock for themselves; they rely on this lock being held for
    // the whole run.
    const juce::ScopedWriteLock writing(cache.getLock());
    using Reader = bool (ContentCache::*)(const juce::XmlElement&, bool);
    const std::pair<ContentKind, Reader> readers[] = {
        {ContentKind::productTypes, &ContentCache::updateDBProductType},
        {ContentKind::selectTypes, &ContentCache::updateDBSelectType},
        {ContentKind::effects, &ContentCache::updateDBEffect},
        {ContentKind::products, &ContentCache::updateDBProduct},
        {ContentKind::artists, &ContentCache::updateDBArtist},
    };
    for (const auto& [kind, reader] : readers) {
        const auto root = readPackage(folder, kind);
        // Records stored from the files before this one are not undone here.
        if (root == nullptr)
            return false;
        (cache.*reader)(*root, force);
    }
    const auto sonocrafts = readPackage(folder, ContentKind::sonocrafts);
    if (sonocrafts == nullptr)
        return false;
    // The SonoCraft check looks up each preset's artist in the map, not in the database, so the
    // artists just stored must be loaded first.
    cache.reloadArtists();
    cache.updateDBSonocraft(*sonocrafts, force, progress);
    return true;
}

bool ContentPackageImport::buildDatabase(const juce::File& folder, const juce::File& target, const juce::String& key,
                                         appdatabase::PresetValidatorIf& validator,
                                         const ContentPictures::Store& carriedPictures) {
    if (target.exists() && !target.deleteFile())
        return false;
    if (!target.getParentDirectory().createDirectory() || !appdatabase::ContentSchema::createFile(target, key))
        return false;

    bool imported = false;
    {
        // The block closes the database before prepareDatabaseForRelease works on the same file by
        // its path. The cache is declared after the database it points to, so it is destroyed
        // first.
        appdatabase::DBal database(target.getFullPathName(), key);
        if (!database.isOpened() || !database.getUnpreparedRequests().isEmpty())
            return false;
        ContentCache::Validation validation;
        // No validator factory is set: only removeSonocraftsReplacedByDownload uses it, and a new
        // database has nothing to replace.
        validation.shared = &validator;
        ContentCache cache(validation);
        cache.setDatabase(&database);
        // Force also stores records without a stamp, which would be skipped even in an empty
        // database.
        imported = importFolder(folder, cache, true, nullptr);
        if (imported && carriedPictures != nullptr) {
            // Every record counts as fetched below; one whose picture is not
            // carried shows none until the service changes it.
            ContentPictures::Changes linked;
            ContentPictures::link(database, {carriedPictures, {}, {}}, linked);
        }
        appdatabase::DatabaseMaintenance::insertLocalArtist(database);
    }
    // After a failed import the preparation is skipped and the target file stays where it is.
    return imported && appdatabase::DatabaseMaintenance::prepareDatabaseForRelease(target, key);
}

}  // namespace cloud
