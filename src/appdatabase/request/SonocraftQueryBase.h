#pragma once

#include "appdatabase/SonocraftGroups.h"
#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Base of the preset queries: the common column list followed by the
// subclass's own suffix, one row reader, the template post-filter and grouping.
class SonocraftQueryBase : public QueryBase {
public:
    // The common head of every preset query (columns 0 to 21) around column
    // 14, the preset data, and the FROM clause with its two closing blanks.
    static constexpr const char* kColumnsBeforeData =
        "SELECT id, sonocraft.creatorId AS artistId, effectId, productId, modelId, sonocraft.name, "
        "sonocraft.description, youtubeId, videoHeadline, videoDescription, soundcloudId, soundcloudType, "
        "segment, isFavorite, ";
    static constexpr const char* kColumnsAfterData =
        ", sonocraft.created, sonocraft.updated, readPermission, isUser, cloudId, "
        "sonocraftEffectName, isFeatured";
    static constexpr const char* kFromPresets = " FROM sonocraft  ";

    // Whether a request reads the preset data. Lists of presets leave it out
    // (fewer bytes through the sort and into memory); the preset is read with
    // its data by id when it is opened or sent.
    enum class Columns { all, withoutData };
    // "SELECT" and columns 0 to 21, then (selectPrefix) the common FROM clause.
    static std::string selectColumns(Columns columns);
    static std::string selectPrefix(Columns columns);

    // The creator whose presets the templates tab lists.
    static constexpr const char* kTemplateCreatorId = "1210";

    SonocraftQueryBase(sqlite3* database, const char* suffix, Columns columns = Columns::all);
    // The prefix and suffix with narrowed variants (see QueryBase::narrowedVariants).
    SonocraftQueryBase(sqlite3* database, const char* suffix, std::initializer_list<const char*> narrowingConditions,
                       Columns columns = Columns::all);
    // Whole statement texts, one per argument shape (see QueryBase).
    SonocraftQueryBase(sqlite3* database, std::vector<std::string> sqlVariants, Columns columns);

    // Builds the record from the current row and attaches its artist, product
    // and effect from the content cache (null where the cache has none).
    BE_Sonocraft::Ptr readSonocraft() const;

    // A suffix that ends in ORDER BY, limited to its first rowLimit rows.
    static std::string limitedSuffix(const char* suffix, int rowLimit);

    static bool passesFilter(const BE_Sonocraft& sonocraft, const SonocraftFilter& filter);
    static void addToGroup(SonocraftGroups& groups, const juce::String& groupName, BE_Sonocraft::Ptr sonocraft);
    // The second effect id under which one product's presets of an effect are stored; 0 when none.
    static int alternateEffectId(int productId, int effectId);

protected:
    enum class GroupBy { product, artist, effect };

    // The value looked up for the previous row's key, looked up again only
    // when the key changes.
    template <typename Key, typename Value>
    class LastLookup {
    public:
        template <typename Lookup>
        const Value& get(const Key& key, Lookup&& lookup) {
            if (!known || key != lastKey) {
                value = lookup(key);
                lastKey = key;
                known = true;
            }
            return value;
        }

    private:
        Key lastKey{};
        Value value{};
        bool known = false;
    };

    // The entities the previous row of a read was linked to: consecutive rows
    // mostly share their product, effect and often their artist, and each
    // cache lookup takes the cache's lock.
    struct RecentLinks {
        // The previous row's texts of the columns that repeat from row to row.
        juce::String creatorText;
        juce::String segmentText;
        juce::String effectNameText;
        LastLookup<juce::String, BE_Artist::Ptr> artist;
        LastLookup<int, BE_Product::Ptr> product;
        LastLookup<int, BE_Effect::Ptr> effect;
    };
    // readSonocraft, taking the row's entities from recent when they are the same.
    BE_Sonocraft::Ptr readSonocraft(RecentLinks& recent) const;

    // Binds a browse selection the way the selection queries take it: ?1 the
    // artist, ?3 the product, ?5 the effect, each with the switch after it
    // that says it is not consulted, then the filter (see bindFilter).
    void bindSelection(const juce::String& artistId, int productId, int effectId, const SonocraftFilter& filter);
    // Binds one artist's presets of a product: ?1 the artist, ?2 the product,
    // ?3 and ?4 the effect's two ids, the filter, and ?12 whether they are the
    // local user's (user presets) or not.
    void bindArtistAndProduct(const juce::String& artistId, int productId, int effectId, const SonocraftFilter& filter);

    // Empties result, reads every row through the post-filter; true when the statement completed.
    bool readList(SonocraftList& result, const SonocraftFilter& filter);
    // The same into groups named after the record's product, artist or effect;
    // a record without that entity in the content cache is left out.
    bool readGroups(SonocraftGroups& result, const SonocraftFilter& filter, GroupBy groupBy);
    // Files one record that passes the filter under its product, artist or effect name.
    static void addToGroups(SonocraftGroups& groups, BE_Sonocraft::Ptr sonocraft, const SonocraftFilter& filter,
                            GroupBy groupBy);

private:
    Columns columns;
};

}  // namespace appdatabase::request
