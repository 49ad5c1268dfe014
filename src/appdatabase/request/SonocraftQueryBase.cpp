/*
 * Builds the SELECT texts for presets and turns their rows into BE_Sonocraft records, singly, as a
 * list or in named groups. A request binds its arguments with bindSelection or
 * bindArtistAndProduct, then calls readList or readGroups. Each row passes through readSonocraft,
 * which fills the fields by column number and links artist, product and effect from the content
 * updater. passesFilter then drops what the SQL did not exclude. The column order of the SQL and
 * the numbers in readSonocraft must change together, and columns must match the text that was
 * prepared.
 */
#include "appdatabase/request/SonocraftQueryBase.h"

#include "appdatabase/ContentLookupIf.h"
#include "appdatabase/DBalSqlite3.h"
#include "appdatabase/Stamp.h"

#include <array>
#include <iterator>
#include <utility>

namespace appdatabase::request {

namespace {

// On the multi-effect product, presets of two effects are stored under either
// of two effect ids each; they are listed together.
constexpr int kAlternateEffectProductId = 45368;

struct AlternateEffectPair {
    int effectId;
    int alternateId;
};

// Each pair is entered in both directions, so one search by effectId finds the partner whichever
// of the two ids is given.
constexpr std::array<AlternateEffectPair, 4> kAlternateEffects{{
    {41402, 2447},
    {2447, 41402},
    {41241, 2446},
    {2446, 41241},
}};

}  // namespace

// NULL takes the place of data rather than leaving it out, so the columns after it keep their
// numbers in both forms.
std::string SonocraftQueryBase::selectColumns(Columns columns) {
    return std::string(kColumnsBeforeData) + (columns == Columns::all ? "data" : "NULL") + kColumnsAfterData;
}

std::string SonocraftQueryBase::selectPrefix(Columns columns) {
    return selectColumns(columns) + kFromPresets;
}

// The argument columns_ is used for the text because the base is constructed before the member
// columns is set.
SonocraftQueryBase::SonocraftQueryBase(sqlite3* database, const char* suffix, Columns columns_)
    : QueryBase(database, selectPrefix(columns_) + suffix), columns(columns_) {}

SonocraftQueryBase::SonocraftQueryBase(sqlite3* database, const char* suffix,
                                       std::initializer_list<const char*> narrowingConditions, Columns columns_)
    : QueryBase(database, narrowedVariants(selectPrefix(columns_) + suffix, narrowingConditions)), columns(columns_) {}

// The texts are taken as they are: they must select the preset columns in the order readSonocraft
// expects, with the data column as columns_ says.
SonocraftQueryBase::SonocraftQueryBase(sqlite3* database, std::vector<std::string> sqlVariants, Columns columns_)
    : QueryBase(database, std::move(sqlVariants)), columns(columns_) {}

// For a single row: with fresh links nothing is carried over from other rows.
BE_Sonocraft::Ptr SonocraftQueryBase::readSonocraft() const {
    RecentLinks none;
    return readSonocraft(none);
}

// The caller keeps one RecentLinks for a whole read. A creator, segment or effect name equal to
// the previous row's then shares that row's text instead of being built again.
BE_Sonocraft::Ptr SonocraftQueryBase::readSonocraft(RecentLinks& recent) const {
    BE_Sonocraft::Ptr sonocraft(new BE_Sonocraft());
    sonocraft->id = getString(0);
    sonocraft->creatorId = recent.creatorText = getString(1, recent.creatorText);
    sonocraft->effectId = getInt(2);
    sonocraft->productId = getInt(3);
    sonocraft->modelId = getInt(4);
    sonocraft->name = getString(5);
    sonocraft->description = getString(6);
    sonocraft->youtubeId = getString(7);
    sonocraft->videoHeadline = getString(8);
    sonocraft->videoDescription = getString(9);
    sonocraft->soundcloudId = getString(10);
    sonocraft->soundcloudType = getString(11);
    sonocraft->segment = recent.segmentText = getString(12, recent.segmentText);
    sonocraft->isFavorite = getInt(13) > 0;
    if (columns == Columns::all)
        sonocraft->data = getBlob(14);
    else
        sonocraft->dataRead = false;
    sonocraft->created = Stamp::parse(getText(15));
    sonocraft->updated = Stamp::parse(getText(16));
    sonocraft->readPermission = getInt(17) > 0;
    sonocraft->isUser = getInt(18) > 0;
    sonocraft->cloudId = getString(19);
    sonocraft->sonocraftEffectName = recent.effectNameText = getString(20, recent.effectNameText);
    sonocraft->isFeatured = getInt(21) > 0;
    // Needs the segment text assigned above.
    sonocraft->setSegmentsFromText();
    // Works on the data, so it is left out when the data was not read.
    if (columns == Columns::all)
        if (const auto* inCurrentOrder = DBalSqlite3::presetsInCurrentOrder(database))
            inCurrentOrder->apply(*sonocraft);

    // Without a content updater the three links are not set here. addToGroups leaves out a record
    // whose grouping entity is null.
    if (const ContentLookupIf* cache = getContentUpdater()) {
        sonocraft->setArtist(
            recent.artist.get(sonocraft->creatorId, [cache](const juce::String& id) { return cache->getArtist(id); }));
        sonocraft->product =
            recent.product.get(sonocraft->productId, [cache](int id) { return cache->getProduct(id); });
        sonocraft->effect = recent.effect.get(sonocraft->effectId, [cache](int id) { return cache->getEffect(id); });
    }
    return sonocraft;
}

// The limit counts rows in SQL, before passesFilter drops any, so a list can end up shorter than
// rowLimit.
std::string SonocraftQueryBase::limitedSuffix(const char* suffix, int rowLimit) {
    return std::string(suffix) + " LIMIT " + std::to_string(rowLimit);
}

// Needs creatorId and whatever isListed consults, so it runs on a record already read.
bool SonocraftQueryBase::passesFilter(const BE_Sonocraft& sonocraft, const SonocraftFilter& filter) {
    if (!filter.templatesOnly)
        return true;
    return sonocraft.creatorId == kTemplateCreatorId && sonocraft.isListed();
}

void SonocraftQueryBase::addToGroup(SonocraftGroups& groups, const juce::String& groupName,
                                    BE_Sonocraft::Ptr sonocraft) {
    // Rows mostly arrive in group order: try the last group, then the end as
    // the place for a new one, before searching the map.
    if (!groups.empty()) {
        auto last = std::prev(groups.end());
        if (last->first == groupName) {
            last->second.add(std::move(sonocraft));
            return;
        }
    }
    // The end is only a hint: when the name belongs elsewhere or exists already, try_emplace finds
    // the right group. groupName may refer to a string that sonocraft keeps alive, so the key is
    // made before the record is moved into the group.
    groups.try_emplace(groups.end(), groupName)->second.add(std::move(sonocraft));
}

// Answers 0 when there is no partner. On product 45368, effect 2446 gives 41241; effect 2446 on
// another product gives 0.
int SonocraftQueryBase::alternateEffectId(int productId, int effectId) {
    if (productId != kAlternateEffectProductId)
        return 0;
    for (const auto& pair : kAlternateEffects)
        if (pair.effectId == effectId)
            return pair.alternateId;
    return 0;
}

// Each argument is followed by a switch that is true when it selects nothing. An empty artistId
// binds "" to ?1 and 1 to ?2, so a text with "x=?1 OR ?2=true" lets every artist through.
void SonocraftQueryBase::bindSelection(const juce::String& artistId, int productId, int effectId,
                                       const SonocraftFilter& filter) {
    bindString(artistId, 1);
    bindBool(artistId.isEmpty(), 2);
    bindInt(productId, 3);
    bindBool(productId == kNoSelection, 4);
    bindInt(effectId, 5);
    bindBool(effectId == kNoSelection, 6);
    bindFilter(filter);
}

// The numbering differs from bindSelection: the product is ?2, the effect ?3 and its partner id
// ?4, with no switches for "all". The filter keeps ?7 to ?10, and ?12 says whether the artist is
// the local creator.
void SonocraftQueryBase::bindArtistAndProduct(const juce::String& artistId, int productId, int effectId,
                                              const SonocraftFilter& filter) {
    bindString(artistId, 1);
    bindInt(productId, 2);
    bindInt(effectId, 3);
    bindInt(alternateEffectId(productId, effectId), 4);
    bindFilter(filter);
    bindBool(artistId == BE_Artist::kLocalCreatorId, 12);
}

// After a failed step the answer is false and result holds the records added until then.
bool SonocraftQueryBase::readList(SonocraftList& result, const SonocraftFilter& filter) {
    result.clear();
    RecentLinks recent;
    return forEachRow([&] {
        BE_Sonocraft::Ptr sonocraft = readSonocraft(recent);
        if (passesFilter(*sonocraft, filter))
            result.add(std::move(sonocraft));
    });
}

bool SonocraftQueryBase::readGroups(SonocraftGroups& result, const SonocraftFilter& filter, GroupBy groupBy) {
    result.clear();
    RecentLinks recent;
    return forEachRow([&] { addToGroups(result, readSonocraft(recent), filter, groupBy); });
}

// Groups are keyed by the entity's name, not its id, so two entities of the same name share one
// group.
void SonocraftQueryBase::addToGroups(SonocraftGroups& groups, BE_Sonocraft::Ptr sonocraft,
                                     const SonocraftFilter& filter, GroupBy groupBy) {
    if (!passesFilter(*sonocraft, filter))
        return;
    // Points into an object that the record holds, so it is valid only while the record lives.
    const BE_Base* groupEntity = nullptr;
    switch (groupBy) {
        case GroupBy::product:
            groupEntity = sonocraft->product.get();
            break;
        case GroupBy::artist:
            groupEntity = sonocraft->artist.get();
            break;
        case GroupBy::effect:
            groupEntity = sonocraft->effect.get();
            break;
    }
    if (groupEntity != nullptr)
        addToGroup(groups, groupEntity->name, std::move(sonocraft));
}

}  // namespace appdatabase::request
