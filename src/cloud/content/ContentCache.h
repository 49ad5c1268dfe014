#pragma once

#include "appdatabase/ContentLookupIf.h"
#include "appdatabase/DBalQueries.h"
#include "appdatabase/EntityCollections.h"
#include "appdatabase/SonocraftGroups.h"
#include "appdatabase/storage/PresetValidatorIf.h"
#include "device/progress/ProgressReceiver.h"
#include "framework/xml/XmlRecord.h"

#include <functional>
#include <memory>
#include <optional>

namespace cloud {

// The in-memory content entities (products, effects, artists, product and
// select types) and the import of the content service's packages into the
// content database. The maps hand out counted references, so an entity stays
// valid for its reader after a reload replaced it.
//
// Locking: `lock` guards the five maps and the product-effects index. Lookups
// take it for reading; reloads and links take it for writing. The import
// (the five readers, updateDBSonocraft) relies on its caller holding it for
// writing for the whole run.
class ContentCache : public appdatabase::ContentLookupIf {
public:
    // Record tags of the six packages.
    static constexpr const char* kProductTypeTag = "a:CmsProductTypeFull";
    static constexpr const char* kSelectTypeTag = "a:CmsSonocraftSelectType";
    static constexpr const char* kEffectTag = "a:CmsEffectFull";
    static constexpr const char* kProductTag = "a:CmsProductFull";
    static constexpr const char* kArtistTag = "a:CmsArtistFull";
    static constexpr const char* kSonocraftTag = "a:CmsSonocraftFull";
    // Progress is reported once per this many SonoCraft records.
    static constexpr int kSonocraftsPerStep = 500;

    // What the SonoCraft import validates with: the shared validator for the
    // downloaded presets, and a fresh one for each check of a user preset.
    struct Validation {
        appdatabase::PresetValidatorIf* shared = nullptr;
        std::function<std::unique_ptr<appdatabase::PresetValidatorIf>()> makeValidator;
    };

    ContentCache();
    explicit ContentCache(Validation validation);

    // The content database the readers store into and the reloads read from;
    // null detaches it (every database operation then does nothing and fails).
    void setDatabase(appdatabase::DBalQueries* database);

    juce::ReadWriteLock& getLock() { return lock; }

    // The newest "updated" stamp of the content tables, as the import compares
    // record stamps with it (one canonical UTC form; empty for an empty database).
    bool refreshLatestUpdateTime();
    void setLatestUpdateTime(const juce::String& stamp);
    juce::String getLatestUpdateTime() const { return latestUpdateTime; }
    // The stamp text in the form the database stores: UTC with "Z" and
    // milliseconds; empty for an empty text.
    static juce::String canonicalStamp(const juce::String& text);

    // Readers: each stores the records of its package (children of root) that
    // are newer than the latest update time, or all with force. False at the
    // first child that is not a record of its kind (the records before it
    // stay), and false when a record could not be stored (the others are).
    bool updateDBProductType(const juce::XmlElement& root, bool force);
    bool updateDBSelectType(const juce::XmlElement& root, bool force);
    bool updateDBEffect(const juce::XmlElement& root, bool force);
    bool updateDBProduct(const juce::XmlElement& root, bool force);
    bool updateDBArtist(const juce::XmlElement& root, bool force);

    // Stores the SonoCraft records that are newer (or all with force), known to
    // the product catalogue, complete and valid; a user's own preset of the same
    // id is never replaced. With a progress receiver, reports every
    // kSonocraftsPerStep records and appends a summary of what was added and
    // updated. False at the first child that is not a SonoCraft record, and
    // when a preset to store could not be stored.
    bool updateDBSonocraft(const juce::XmlElement& root, bool force, device::ProgressReceiver* progress);
    // The same without progress, reading the records from the package's bytes
    // while they are checked and stored, so that the import waits for the
    // database alone. `readable` tells whether the whole package was readable
    // XML; when it was not, the records stored before the damage are the
    // caller's to roll back.
    bool updateDBSonocraft(const juce::MemoryBlock& package, bool force, bool& readable);
    // SonoCraft records whose effect type is unknown to the catalogue or has sections.
    static int countSonocraftsToLoad(const juce::XmlElement& root);
    // Before a package replaces content: deletes the factory presets of each
    // product and effect type the package names. The user presets of those
    // pairs that no longer validate are never deleted here; their names go to
    // invalidUserSonocraftNames when given, for the user to decide. False
    // (nothing deleted) when a child is not a SonoCraft record.
    bool removeSonocraftsReplacedByDownload(const juce::XmlElement& root,
                                            juce::StringArray* invalidUserSonocraftNames = nullptr);

    // Lookups; null when the map has no such key.
    appdatabase::BE_Product::Ptr getProduct(int cmsId) const override;
    appdatabase::BE_Effect::Ptr getEffect(int cmsId) const override;
    appdatabase::BE_Artist::Ptr getArtist(const juce::String& creatorId) const override;
    appdatabase::BE_ProductType::Ptr getProductType(int cmsId) const;
    appdatabase::BE_SelectType::Ptr getSelectType(int cmsId) const;
    // The effects the stored presets of the product use, as last rebuilt.
    appdatabase::EffectList getProductEffects(int productCmsId) const;

    // Reloads: each replaces one map with what the database holds.
    bool reloadProducts();
    bool reloadEffects();
    bool reloadProductTypes();
    bool reloadSelectTypes();
    bool reloadArtists();
    bool reloadArtistsSimple();

    // Linking.
    void rebuildProductEffects();
    void linkArtists();
    void linkProducts();

    // Every map reloaded, then the indexes rebuilt and the entities linked.
    bool reloadAll();

private:
    template <typename Entity, typename Store>
    bool readPackage(const juce::XmlElement& root, bool force, const char* recordTag, Store&& store);
    // Whether a record whose "updated" stamp has this text is to be stored.
    bool isNewer(const juce::String& updatedText, bool force) const;
    // Checks the records the source hands over and stores the valid ones (see updateDBSonocraft).
    using RecordVisitor = std::function<bool(const framework::xml::XmlRecord&)>;
    bool storeSonocrafts(const std::function<bool(const RecordVisitor&)>& source, bool force,
                         device::ProgressReceiver* progress, int relevant);

    Validation validation;
    appdatabase::DBalQueries* database = nullptr;
    juce::String latestUpdateTime;
    // Its time, as every record's stamp is compared with it: reading each
    // stamp is cheaper than writing it again in the canonical form.
    std::optional<juce::int64> latestUpdateMillis;

    juce::ReadWriteLock lock;
    appdatabase::ProductMap productMap;
    appdatabase::EffectMap effectMap;
    appdatabase::ArtistMap artistMap;
    appdatabase::ProductTypeMap productTypeMap;
    appdatabase::SelectTypeMap selectTypeMap;
    std::map<int, appdatabase::EffectList> productEffectsMap;
};

}  // namespace cloud
