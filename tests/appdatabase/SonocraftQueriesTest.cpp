// The preset queries on a small fixture library: alternate effect ids, the
// template creator, favourites, featured, segments and grouping.
#include "ContentDbFixture.h"
#include "appdatabase/request/ArtistOrderedPageQuery.h"
#include "appdatabase/request/PresetPageQuery.h"

#include "appdatabase/Stamp.h"
#include "appdatabase/request/SonocraftQueryBase.h"
#include "contentdb/SonocraftIds.h"

#include <functional>

namespace {

using namespace appdatabase;
using request::SonocraftQueryBase;

using contentdb::idsOf;

// Keeps the order of the ids inside each group, so tests that compare the result check that order
// too; the groups themselves are in name order, as std::map sorts its keys.
std::map<juce::String, juce::StringArray> idsOf(const SonocraftGroups& groups) {
    std::map<juce::String, juce::StringArray> ids;
    for (const auto& [name, list] : groups)
        ids[name] = idsOf(list);
    return ids;
}

// The ids of each group in id order: which rows a group holds, whatever their order.
std::map<juce::String, juce::StringArray> sortedWithinGroups(std::map<juce::String, juce::StringArray> groups) {
    for (auto& [name, ids] : groups)
        ids.sort(false);
    return groups;
}

// Sets the five fields by position: after the segment come favourites, featured, templates and any
// segment. With the last one set the segment is disregarded, so Guitar with it lists the same
// presets as no segment at all.
SonocraftFilter filterWith(const juce::String& segment, bool favorites, bool featured, bool templates, bool any) {
    SonocraftFilter filter;
    filter.segment = segment;
    filter.favoritesOnly = favorites;
    filter.featuredOnly = featured;
    filter.templatesOnly = templates;
    filter.anySegment = any;
    return filter;
}

// Product 45368 "Multi" stores presets of two effects under either of two ids.
// Artists a and b share the name "Ann"; d is in the database but not in the
// content cache; "ghost" has no artist row and product 999 no product row.
class SonocraftQueries : public ContentDbFixture {
protected:
    // Fills two places that the queries draw on: the database rows and the content cache. Requests
    // filter and join on the rows, while the artist, product and effect attached to a preset come
    // from the cache, so a change to one usually needs its counterpart in the other. Some tests
    // depend on the places where the two differ.
    void SetUp() override {
        ContentDbFixture::SetUp();
        run("INSERT INTO artist (creatorId, name, canBeEdited) VALUES ('1210', 'Tone Lab', 1), ('a', 'Ann', 1), "
            "('b', 'Ann', 1), ('c', 'Cara', 0), ('d', 'Dora', 1), ('local', 'Me', 1)");
        run("INSERT INTO product (cmsId, name, canBeEdited) VALUES (45368, 'Multi', 1), (100, 'Solo', 1), "
            "(200, 'Other', 0)");
        run("INSERT INTO effect (cmsId, name, canBeEdited) VALUES (41402, 'Delay2', 1), (2447, 'Delay2 alt', 1), "
            "(41241, 'Hall', 1), (2446, 'Hall alt', 1), (5, 'Drive', 1)");
        // Product 200 has no entry here although p8 names effect 5 on it; the browse filter test
        // still lists p8, so that list does not need an entry in this table.
        run("INSERT INTO joinProductEffect (effectId, productId) VALUES (41402, 45368), (2447, 45368), "
            "(41241, 45368), (2446, 45368), (5, 100)");
        // Several rows serve a rule tested below: p4 spells its segment in lower case, p6 is the
        // one user preset, p7 has no read permission, p9 lacks an artist row and p10 a product
        // row. The names Alpha to Kilo rise with the numbers, so an order by preset name reads as
        // ascending numbers.
        run("INSERT INTO sonocraft (id, creatorId, productId, effectId, segment, isFavorite, isFeatured, isUser, "
            "readPermission, name, sonocraftEffectName) VALUES "
            "('p1', '1210', 45368, 41402, 'Guitar', 0, 1, 0, 1, 'Alpha', 'Delay'), "
            "('p2', '1210', 45368, 2447, 'Bass', 1, 0, 0, 1, 'Bravo', 'Delay'), "
            "('p3', 'a', 45368, 41241, 'Guitar', 0, 0, 0, 1, 'Charlie', 'Hall'), "
            "('p4', 'b', 45368, 2446, 'guitar', 1, 1, 0, 1, 'Delta', 'Hall'), "
            "('p5', 'c', 100, 5, 'Bass', 0, 0, 0, 1, 'Echo', 'Drive'), "
            "('p6', 'local', 100, 5, '', 0, 0, 1, 1, 'Foxtrot', 'Drive'), "
            "('p7', '1210', 100, 5, 'Guitar', 0, 0, 0, 0, 'Golf', 'Drive'), "
            "('p8', '1210', 200, 5, 'Guitar', 0, 0, 0, 1, 'Hotel', 'Drive'), "
            "('p9', 'ghost', 100, 5, 'Guitar', 0, 0, 0, 1, 'India', 'Drive'), "
            "('p10', 'a', 999, 5, 'Guitar', 0, 0, 0, 1, 'Juliet', 'Drive'), "
            "('p11', 'd', 100, 5, 'Bass', 0, 0, 0, 1, 'Kilo', 'Drive')");

        cache.addArtist("1210", "Tone Lab");
        cache.addArtist("a", "Ann");
        cache.addArtist("b", "Ann");
        cache.addArtist("c", "Cara", false);
        cache.addArtist("local", "Me");
        cache.addProduct(45368, "Multi");
        cache.addProduct(100, "Solo");
        cache.addProduct(200, "Other", false);
        cache.addEffect(41402, "Delay2");
        cache.addEffect(2447, "Delay2 alt");
        cache.addEffect(41241, "Hall");
        cache.addEffect(2446, "Hall alt");
        cache.addEffect(5, "Drive");
    }

    // Returns the ids in the order of the list, so comparisons with it check the sorting as well
    // as the selection.
    juce::StringArray selected(const juce::String& artist, int product, int effect, const SonocraftFilter& filter) {
        SonocraftList list;
        EXPECT_TRUE(db->getSelectedSonocrafts.execute(list, artist, product, effect, filter));
        return idsOf(list);
    }

    juce::StringArray forArtistAndProduct(const juce::String& artist, int product, int effect,
                                          const SonocraftFilter& filter = {}) {
        SonocraftList list;
        EXPECT_TRUE(db->getSonocraftsForArtistAndProduct.execute(list, artist, product, effect, filter));
        return idsOf(list);
    }
};

TEST_F(SonocraftQueries, SelectedSonocraftsFollowTheBrowseFilter) {
    struct Case {
        const char* label;
        juce::String artist;
        int product;
        int effect;
        SonocraftFilter filter;
        juce::StringArray expected;
    };
    // The expected lists are sorted by product name, then artist name, then preset name. In the
    // first case Multi gives p3 and p4 (Ann) before p1 and p2 (Tone Lab), Other gives p8, and Solo
    // gives p5 (Cara), p11 (Dora) and p7 (Tone Lab). Missing are p6, a user preset, p9 without an
    // artist row and p10 without a product row. The effect case lists p2 alone: this request does
    // not add the other id of the pair.
    const Case cases[] = {
        {"every factory preset", "", kNoSelection, kNoSelection, {}, {"p3", "p4", "p1", "p2", "p8", "p5", "p11", "p7"}},
        {"one artist", "a", kNoSelection, kNoSelection, {}, {"p3"}},
        {"the local user's presets", "local", kNoSelection, kNoSelection, {}, {"p6"}},
        {"one product", "", 100, kNoSelection, {}, {"p5", "p11", "p7"}},
        {"one effect", "", kNoSelection, 2447, {}, {"p2"}},
        {"favourites", "", kNoSelection, kNoSelection, filterWith("", true, false, false, false), {"p4", "p2"}},
        {"featured", "", kNoSelection, kNoSelection, filterWith("", false, true, false, false), {"p4", "p1"}},
        {"guitar",
         "",
         kNoSelection,
         kNoSelection,
         filterWith("Guitar", false, false, false, false),
         {"p3", "p4", "p1", "p8", "p7"}},
        {"bass", "", 45368, kNoSelection, filterWith("Bass", false, false, false, false), {"p2"}},
        {"any segment",
         "",
         kNoSelection,
         kNoSelection,
         filterWith("Guitar", false, false, false, true),
         {"p3", "p4", "p1", "p2", "p8", "p5", "p11", "p7"}},
        {"templates", "", kNoSelection, kNoSelection, filterWith("", false, false, true, false), {"p1", "p2"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, selected(c.artist, c.product, c.effect, c.filter)) << c.label;
}

TEST_F(SonocraftQueries, AlternateEffectIdsListBothEffectsOfAPairOnTheMultiEffectProduct) {
    // On product 45368 the ids pair up, 41402 with 2447 and 41241 with 2446, and the mapping works
    // both ways. Zero means that there is no partner: effect 5 is in no pair, and on product 100
    // even 41402 has none.
    EXPECT_EQ(2447, SonocraftQueryBase::alternateEffectId(45368, 41402));
    EXPECT_EQ(41402, SonocraftQueryBase::alternateEffectId(45368, 2447));
    EXPECT_EQ(2446, SonocraftQueryBase::alternateEffectId(45368, 41241));
    EXPECT_EQ(41241, SonocraftQueryBase::alternateEffectId(45368, 2446));
    EXPECT_EQ(0, SonocraftQueryBase::alternateEffectId(45368, 5));
    EXPECT_EQ(0, SonocraftQueryBase::alternateEffectId(100, 41402));

    EXPECT_EQ(juce::StringArray({"p1", "p2"}), forArtistAndProduct("1210", 45368, 41402));
    EXPECT_EQ(juce::StringArray({"p1", "p2"}), forArtistAndProduct("1210", 45368, 2447));
    // p3 is stored under 41241 and is found by asking for its partner 2446.
    EXPECT_EQ(juce::StringArray({"p3"}), forArtistAndProduct("a", 45368, 2446));

    SonocraftGroups groups;
    // Groups are keyed by the artist's name, not the id, so p3 of a and p4 of b land in one group;
    // p3 gets there through the partner id.
    ASSERT_TRUE(db->getSonocraftsForEffectGroupedByArtist.execute(groups, 2446, 45368, {}));
    EXPECT_EQ((std::map<juce::String, juce::StringArray>{{"Ann", {"p3", "p4"}}}), idsOf(groups));
}

TEST_F(SonocraftQueries, ArtistAndProductSeparatesUserFromFactoryPresets) {
    // The creator id decides which kind is read: local gives presets with isUser set, another
    // artist those without it.
    EXPECT_EQ(juce::StringArray({"p6"}), forArtistAndProduct("local", 100, 5));
    EXPECT_EQ(juce::StringArray({"p7"}), forArtistAndProduct("1210", 100, 5));
    EXPECT_EQ(juce::StringArray(), forArtistAndProduct("1210", 100, 5, filterWith("", false, false, true, false)));
    // The favourite p2 is stored under 2447 and found through 41402, so the filter applies to both
    // ids of the pair.
    EXPECT_EQ(juce::StringArray({"p2"}),
              forArtistAndProduct("1210", 45368, 41402, filterWith("", true, false, false, false)));
}

TEST_F(SonocraftQueries, EffectAndProductQueriesIgnoreFeatured) {
    SonocraftList list;
    // None of the four presets is featured, yet the featured filter does not empty the list. p9 is
    // in it although its artist has no row, so the artist's row is not needed here; p6 is left out
    // as a user preset. The order is by preset name: Echo, Golf, India, Kilo.
    ASSERT_TRUE(
        db->getSonocraftsForEffectAndProduct.execute(list, 5, 100, {}, filterWith("", false, true, false, false)));
    EXPECT_EQ(juce::StringArray({"p5", "p7", "p9", "p11"}), idsOf(list));
    ASSERT_TRUE(
        db->getSonocraftsForEffectAndProduct.execute(list, 5, 100, {}, filterWith("Bass", false, false, false, false)));
    EXPECT_EQ(juce::StringArray({"p5", "p11"}), idsOf(list));
    ASSERT_TRUE(
        db->getSonocraftsForEffectAndProduct.execute(list, 2446, 45368, "b", filterWith("", true, true, false, false)));
    EXPECT_EQ(juce::StringArray({"p4"}), idsOf(list));
    // The favourites filter, unlike the featured one, does count here: p5, the one preset of c, is
    // no favourite.
    ASSERT_TRUE(
        db->getSonocraftsForEffectAndProduct.execute(list, 5, 100, "c", filterWith("", true, false, false, false)));
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(SonocraftQueries, GroupedQueries) {
    // The map is reused from call to call; the equality checks would fail if a request left the
    // groups of the one before.
    SonocraftGroups groups;
    ASSERT_TRUE(db->getSonocraftsForProductGroupedByArtist.execute(groups, 45368, {}));
    EXPECT_EQ((std::map<juce::String, juce::StringArray>{{"Ann", {"p3", "p4"}}, {"Tone Lab", {"p1", "p2"}}}),
              idsOf(groups));

    // d's artist is not in the content cache: its preset has no group.
    ASSERT_TRUE(db->getSonocraftsForProductGroupedByArtist.execute(groups, 100, {}));
    EXPECT_EQ((std::map<juce::String, juce::StringArray>{{"Cara", {"p5"}}, {"Tone Lab", {"p7"}}}), idsOf(groups));

    ASSERT_TRUE(db->getSonocraftsForArtistGroupedByProduct.execute(groups, "1210", {}));
    EXPECT_EQ((std::map<juce::String, juce::StringArray>{{"Multi", {"p1", "p2"}}, {"Other", {"p8"}}, {"Solo", {"p7"}}}),
              idsOf(groups));
    ASSERT_TRUE(
        db->getSonocraftsForArtistGroupedByProduct.execute(groups, "1210", filterWith("", false, false, true, false)));
    EXPECT_EQ((std::map<juce::String, juce::StringArray>{{"Multi", {"p1", "p2"}}}), idsOf(groups));

    // Grouping goes by the effect a preset names, so the two ids of a pair make two groups here
    // instead of being merged.
    ASSERT_TRUE(db->getSonocraftsForArtistAndTheEffectsOfAProductGroupedByEffect.execute(groups, "1210", 45368, {}));
    EXPECT_EQ((std::map<juce::String, juce::StringArray>{{"Delay2", {"p1"}}, {"Delay2 alt", {"p2"}}}), idsOf(groups));
}

TEST_F(SonocraftQueries, RowReaderFillsEveryFieldAndAttachesCachedEntities) {
    // Gives distinct values to columns the fixture leaves unset, so that two columns swapped in
    // the reader show up. The blob begins with a zero byte: reading it as a C string would stop
    // there and lose the two bytes after it.
    run("UPDATE sonocraft SET modelId=11020, description='desc', youtubeId='yt', videoHeadline='vh', "
        "videoDescription='vd', soundcloudId='sc', soundcloudType='st', data=x'00FF10', cloudId='cloud', "
        "created='2020-01-02T03:04:05.006Z', updated='2021-01-02T03:04:05.006Z' WHERE id='p1'");
    BE_Sonocraft::Ptr p1 = db->getSonocraftById.execute("p1");
    ASSERT_NE(nullptr, p1);
    EXPECT_EQ(juce::String("1210"), p1->creatorId);
    EXPECT_EQ(41402, p1->effectId);
    EXPECT_EQ(45368, p1->productId);
    EXPECT_EQ(11020, p1->modelId);
    EXPECT_EQ(juce::String("Alpha"), p1->name);
    EXPECT_EQ(juce::String("desc"), p1->description);
    EXPECT_EQ(juce::String("yt"), p1->youtubeId);
    EXPECT_EQ(juce::String("vh"), p1->videoHeadline);
    EXPECT_EQ(juce::String("vd"), p1->videoDescription);
    EXPECT_EQ(juce::String("sc"), p1->soundcloudId);
    EXPECT_EQ(juce::String("st"), p1->soundcloudType);
    EXPECT_EQ(juce::String("Guitar"), p1->segment);
    // The segment is kept twice, as the stored text and as a flag value that goes with it.
    EXPECT_EQ(BE_Base::kSegmentGuitar, p1->segments);
    EXPECT_EQ(juce::MemoryBlock("\x00\xFF\x10", 3), p1->data);
    EXPECT_EQ(Stamp::parse("2020-01-02T03:04:05.006Z"), p1->created);
    EXPECT_EQ(Stamp::parse("2021-01-02T03:04:05.006Z"), p1->updated);
    // graphicsUpdated has not been written, so a column without a time must read as the default
    // juce::Time.
    EXPECT_EQ(juce::Time(), p1->graphicsUpdated);
    EXPECT_TRUE(p1->readPermission);
    EXPECT_TRUE(p1->isFeatured);
    EXPECT_FALSE(p1->isFavorite);
    EXPECT_FALSE(p1->isUser);
    EXPECT_EQ(juce::String("cloud"), p1->cloudId);
    // A text stored in the preset itself, not the name of its effect, which is Delay2 below.
    EXPECT_EQ(juce::String("Delay"), p1->sonocraftEffectName);
    ASSERT_NE(nullptr, p1->artist);
    EXPECT_EQ(juce::String("Tone Lab"), p1->artist->name);
    ASSERT_NE(nullptr, p1->product);
    EXPECT_EQ(juce::String("Multi"), p1->product->name);
    ASSERT_NE(nullptr, p1->effect);
    EXPECT_EQ(juce::String("Delay2"), p1->effect->name);

    // The cache has no artist ghost, so the pointer stays null while the preset is still returned.
    // Code that uses artist has to check it first.
    BE_Sonocraft::Ptr ghost = db->getSonocraftById.execute("p9");
    ASSERT_NE(nullptr, ghost);
    EXPECT_EQ(nullptr, ghost->artist);
    EXPECT_NE(nullptr, ghost->product);

    EXPECT_EQ(nullptr, db->getSonocraftById.execute("nope"));
}

TEST_F(SonocraftQueries, WholeLibraryAndUserPresetReads) {
    SonocraftList list;
    // Unlike the browse queries, this one includes the user's p6, under the artist name Me between
    // Dora and Tone Lab.
    ASSERT_TRUE(db->getSonocrafts.execute(list, {}, {}));
    // By artist, product and preset name; presets without an artist or product row are left out.
    EXPECT_EQ(juce::StringArray({"p3", "p4", "p5", "p11", "p6", "p1", "p2", "p8", "p7"}), idsOf(list));
    // The other preset of a, p10, is dropped for want of a product row.
    ASSERT_TRUE(db->getSonocrafts.execute(list, "a", {}));
    EXPECT_EQ(juce::StringArray({"p3"}), idsOf(list));
    ASSERT_TRUE(db->getSonocrafts.execute(list, {}, "p8"));
    EXPECT_EQ(juce::StringArray({"p8"}), idsOf(list));

    // Matches the text in sonocraftEffectName, not an effect id, and takes user presets alone: p5
    // and the others with Drive on product 100 stay out.
    ASSERT_TRUE(db->getUserSonocraftsForProductAndSonocraftEffect.execute(list, 100, "Drive"));
    EXPECT_EQ(juce::StringArray({"p6"}), idsOf(list));
}

// The browse requests run a variant of their statement narrowed to the
// selected artist, product or effect, so that SQLite can use an index. Each
// must read what the single statement text reads, in the same order.
class NarrowedVariants : public SonocraftQueries {
protected:
    // The indices go in before the comparisons so that SQLite can choose the plans that use them;
    // without them, a wrong order that comes from reading through an index could go unseen.
    void SetUp() override {
        SonocraftQueries::SetUp();
        ASSERT_TRUE(db->createTableIndices.execute());
        // More rows in the "Ann" group of product 45368, whose names are not in row order.
        run("INSERT INTO sonocraft (id, creatorId, productId, effectId, segment, name) VALUES "
            "('p12', 'b', 45368, 41402, 'Guitar', 'Aardvark'), ('p13', 'a', 45368, 2447, 'Bass', 'Able')");
        // Two presets of one name, artist and effect, stored in the opposite of their ids' order: lists by
        // name keep them in stored order, the artist groups (read a page at a time) in id order.
        run("INSERT INTO sonocraft (id, creatorId, productId, effectId, segment, name) VALUES "
            "('t2', 'c', 100, 5, 'Guitar', 'Twin'), ('t1', 'c', 100, 5, 'Guitar', 'Twin')");
    }

    // The statement prepared and bound as the request binds it; the caller finalises it.
    sqlite3_stmt* boundStatement(const std::string& sql, const std::vector<std::pair<int, juce::var>>& binds) {
        // Text is bound as text and any other value as an integer, so flags and ids must come in
        // as numbers. A parameter of the statement that is missing from binds stays NULL, SQLite's
        // default, and a comparison with it is then neither true nor false.
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(db->getDatabase(), sql.c_str(), -1, &statement, nullptr)) << sql;
        for (const auto& [parameter, value] : binds) {
            if (value.isString())
                sqlite3_bind_text(statement, parameter, value.toString().toRawUTF8(), -1, SQLITE_TRANSIENT);
            else
                sqlite3_bind_int(statement, parameter, static_cast<int>(value));
        }
        return statement;
    }

    static juce::String columnText(sqlite3_stmt* statement, int column) {
        return juce::String::fromUTF8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    }

    // Column 0 of every row of the statement, bound as the request binds it.
    juce::StringArray singleTextRows(const std::string& sql, const std::vector<std::pair<int, juce::var>>& binds) {
        juce::StringArray rows;
        sqlite3_stmt* statement = boundStatement(sql, binds);
        while (sqlite3_step(statement) == SQLITE_ROW)
            rows.add(columnText(statement, 0));
        sqlite3_finalize(statement);
        return rows;
    }

    // Parameters 7 to 11 mean the same in the texts this helper is used with. A text whose highest
    // parameter is ?10 has no place for the eleventh; that bind returns an error, which is
    // ignored, and the rest stand. The templates flag then has no effect, so such texts are run
    // with filters that leave it off.
    static std::vector<std::pair<int, juce::var>> filterBinds(const SonocraftFilter& filter) {
        return {{7, filter.segment},
                {8, filter.ignoresSegment() ? 1 : 0},
                {9, filter.favoritesOnly ? 1 : 0},
                {10, filter.featuredOnly ? 1 : 0},
                {11, filter.templatesOnly ? 1 : 0}};
    }

    static std::vector<std::pair<int, juce::var>> with(std::vector<std::pair<int, juce::var>> binds,
                                                       const SonocraftFilter& filter) {
        for (const auto& bind : filterBinds(filter))
            binds.push_back(bind);
        return binds;
    }

    // The empty id and kNoSelection mean no restriction. ghost has a preset but no artist row,
    // nobody has neither, and 999 has a preset but no product row, so joins that drop rows are
    // compared too. A test that loops over the four arrays makes 6 x 4 x 4 x 4 = 384 selections.
    const juce::String artists[6] = {"", "a", "1210", "local", "ghost", "nobody"};
    const int products[4] = {kNoSelection, 45368, 100, 999};
    const int effects[4] = {kNoSelection, 2447, 41241, 5};
    const SonocraftFilter filters[4] = {{},
                                        filterWith("Guitar", false, false, false, false),
                                        filterWith("", true, false, false, false),
                                        filterWith("Bass", false, true, false, false)};
};

TEST_F(NarrowedVariants, SelectedSonocraftsReadTheRowsOfTheSingleText) {
    const std::string sql =
        SonocraftQueryBase::selectPrefix(SonocraftQueryBase::Columns::all) + request::GetSelectedSonocrafts::kSuffix;
    for (const auto& artist : artists)
        for (int product : products)
            for (int effect : effects)
                for (const auto& filter : filters) {
                    // The odd parameters carry a selected value, and the even one after each is a
                    // switch that is 1 when nothing is selected. For artist a, no product and
                    // effect 5, ?2 is 0, ?4 is 1 and ?6 is 0: the artist and the effect restrict
                    // the rows, the product does not.
                    const auto binds = with({{1, artist},
                                             {2, artist.isEmpty() ? 1 : 0},
                                             {3, product},
                                             {4, product == kNoSelection ? 1 : 0},
                                             {5, effect},
                                             {6, effect == kNoSelection ? 1 : 0}},
                                            filter);
                    EXPECT_EQ(singleTextRows(sql, binds), selected(artist, product, effect, filter))
                        << artist << " " << product << " " << effect << " " << filter.segment;
                }
}

TEST_F(NarrowedVariants, SonocraftsReadTheRowsOfTheSingleText) {
    const std::string sql =
        SonocraftQueryBase::selectPrefix(SonocraftQueryBase::Columns::all) + request::GetSonocrafts::kSuffix;
    for (const auto& creator : artists)
        for (const juce::String id : {"", "p1", "p6", "p9", "p10", "nope"}) {
            // execute takes just a creator and an id, so 3 and 4 stay the same throughout. The
            // pairs include ones that do not belong together, such as creator a with p1, which
            // 1210 created.
            const auto binds = std::vector<std::pair<int, juce::var>>{
                {1, creator}, {2, creator.isEmpty() ? 1 : 0}, {3, 0}, {4, 1}, {5, id}, {6, id.isEmpty() ? 1 : 0}};
            SonocraftList list;
            ASSERT_TRUE(db->getSonocrafts.execute(list, creator, id));
            EXPECT_EQ(singleTextRows(sql, binds), idsOf(list)) << creator << " " << id;
        }
}

TEST_F(NarrowedVariants, SelectedArtistsAndProductsReadTheRowsOfTheSingleText) {
    const SonocraftFilter templates = filterWith("", false, false, true, false);
    for (int product : products)
        for (int effect : effects)
            for (const auto& filter : {filters[0], filters[1], filters[2], filters[3], templates}) {
                // The artist list has no artist to select, so 1 and 2 are not bound; the product
                // list below leaves out 3 and 4 in the same way.
                const auto binds = with({{3, product},
                                         {4, product == kNoSelection ? 1 : 0},
                                         {5, effect},
                                         {6, effect == kNoSelection ? 1 : 0}},
                                        filter);
                juce::StringArray artistIds;
                ASSERT_TRUE(db->getSelectedArtists.execute(artistIds, product, effect, filter));
                EXPECT_EQ(singleTextRows(request::GetSelectedArtists::kSql, binds), artistIds)
                    << product << " " << effect << " " << filter.segment;
            }
    for (const auto& creator : artists)
        for (int effect : effects)
            for (const auto& filter : {filters[0], filters[1], filters[2], filters[3], templates}) {
                const auto binds = with(
                    {{1, creator}, {2, creator.isEmpty() ? 1 : 0}, {5, effect}, {6, effect == kNoSelection ? 1 : 0}},
                    filter);
                juce::Array<int> productIds;
                ASSERT_TRUE(db->getSelectedProducts.execute(productIds, creator, effect, filter));
                // The request returns integers while singleTextRows reads texts, so the ids are
                // converted before comparing.
                juce::StringArray productTexts;
                for (int id : productIds)
                    productTexts.add(juce::String(id));
                EXPECT_EQ(singleTextRows(request::GetSelectedProducts::kSql, binds), productTexts)
                    << creator << " " << effect << " " << filter.segment;
            }
}

// NOT INDEXED in the reference text keeps SQLite from using an index on sonocraft, so the expected
// rows do not depend on the indices being tested.
TEST_F(NarrowedVariants, ProductGroupedByArtistFilesTheRowsOfTheSortedText) {
    // The statement as it was, on the table's rows in stored order, grouped the way the request groups.
    const std::string sorted =
        SonocraftQueryBase::selectPrefix(SonocraftQueryBase::Columns::all) +
        "NOT INDEXED JOIN product ON sonocraft.productId=product.cmsId JOIN artist ON "
        "sonocraft.creatorId=artist.creatorId WHERE productId=?1 AND (segment=?7 OR ?8=true) AND (isFavorite=true OR "
        "?9=false) AND (isFeatured=true OR ?10=false) AND isUser=FALSE ORDER BY artist.name, product.name";
    for (int product : products)
        for (const auto& filter : filters) {
            std::map<juce::String, juce::StringArray> expected;
            sqlite3_stmt* statement = boundStatement(sorted, with({{1, product}}, filter));
            // Column 1 is the creator id. A preset whose artist the cache lacks, such as p11 of d,
            // gets no group, just as in the request.
            while (sqlite3_step(statement) == SQLITE_ROW)
                if (const auto artist = cache.getArtist(columnText(statement, 1)))
                    expected[artist->name].add(columnText(statement, 0));
            sqlite3_finalize(statement);

            SonocraftGroups groups;
            ASSERT_TRUE(db->getSonocraftsForProductGroupedByArtist.execute(groups, product, filter));
            // Order within a group is left out of this comparison, because the reference sorts by
            // artist and product name alone and leaves ties open; the exact order is checked after
            // the loop.
            EXPECT_EQ(sortedWithinGroups(expected), sortedWithinGroups(idsOf(groups)))
                << product << " " << filter.segment;
        }
    // Within a group: each artist's presets by name (the two artists named Ann
    // by creator id), presets of one name by id.
    SonocraftGroups groups;
    ASSERT_TRUE(db->getSonocraftsForProductGroupedByArtist.execute(groups, 45368, {}));
    // The group runs through a and then b: Able (p13) and Charlie (p3), then Aardvark (p12) and
    // Delta (p4). Aardvark would come first if the two artists were sorted as one.
    EXPECT_EQ((juce::StringArray{"p13", "p3", "p12", "p4"}), idsOf(groups)["Ann"]);
    ASSERT_TRUE(db->getSonocraftsForProductGroupedByArtist.execute(groups, 100, {}));
    // t2 was stored before t1, so their order here comes from the ids.
    EXPECT_EQ((juce::StringArray{"p5", "t1", "t2"}), idsOf(groups)["Cara"]);
}

// Requests whose text was rewritten so that an index serves them read the
// same rows, in the same order, as the text they had before on the table's
// rows in stored order.
TEST_F(NarrowedVariants, RewrittenRequestsReadTheRowsOfTheirFormerText) {
    const std::string prefix = SonocraftQueryBase::selectPrefix(SonocraftQueryBase::Columns::all);
    const std::string effectGroupedByArtist =
        prefix +
        "NOT INDEXED JOIN effect ON sonocraft.effectId=effect.cmsId JOIN artist ON "
        "sonocraft.creatorId=artist.creatorId "
        "WHERE "
        "(effectId=?1 OR effectId=?2) AND productId=?3 AND (segment=?7 OR ?8=true) AND (isFavorite=true OR "
        "?9=false) AND (isFeatured=true OR ?10=false) AND isUser=FALSE ORDER BY artist.name, effect.name";
    const std::string artistAndProduct =
        prefix +
        "JOIN product ON sonocraft.productId=product.cmsId WHERE (artistId=?1 AND productId=?2 AND (effectId=?3 OR "
        "effectId=?4) )AND (segment=?7 OR ?8=true) AND (isFavorite=true OR ?9=false) AND (isFeatured=true OR "
        "?10=false) AND isUser=?12 ORDER BY product.name, sonocraft.name";
    // Numbers its parameters in its own way, so its binds are written out below instead of coming
    // from with. It has no condition on isFeatured, which is the rule
    // EffectAndProductQueriesIgnoreFeatured tests.
    const std::string effectAndProduct =
        prefix +
        "NOT INDEXED JOIN product ON sonocraft.productId=product.cmsId WHERE (effectId=?1 AND productId=?2) AND "
        "(segment=?3 OR "
        "?4) AND (isFavorite=true OR ?5=false) AND isUser=false ORDER BY product.name, sonocraft.name";
    const std::string effectProductAndArtist =
        prefix +
        "NOT INDEXED JOIN product ON sonocraft.productId=product.cmsId WHERE (effectId=?1 AND productId=?2 AND "
        "artistId=?3) AND (segment=?4 OR ?5) AND (isFavorite=true OR ?6=false) AND isUser=false ORDER BY "
        "product.name, sonocraft.name";
    const std::string userPresets = prefix + "WHERE isUser=TRUE AND productId=?1 AND sonocraftEffectName=?2 ";
    // Artists with a preset of the product, minus those with a preset of another product that has
    // a row. For product 45368 that leaves b, since a also has u3 on product 100; for product 100
    // it leaves c and d. A preset of 999 does not count as another product, as the join drops it.
    const std::string artistsOfOneProductOnly =
        "SELECT * FROM (SELECT DISTINCT a1.creatorId FROM artist AS a1 JOIN sonocraft AS t1 ON "
        "a1.creatorId=t1.creatorId JOIN product AS p1 on t1.productId=p1.cmsId WHERE p1.cmsId = ?1) AS "
        "usingProduct WHERE usingProduct.creatorId NOT IN (SELECT DISTINCT a2.creatorId FROM artist AS a2 JOIN "
        "sonocraft AS t2 ON a2.creatorId=t2.creatorId JOIN product AS p2 on t2.productId=p2.cmsId WHERE p2.cmsId "
        "!= ?1) ";
    // u3 is a user preset whose creator is a, so isUser and the creator id no longer go together:
    // it must appear among the user presets and stay out of a's list for product 100.
    run("INSERT INTO sonocraft (id, creatorId, productId, effectId, segment, isUser, name, sonocraftEffectName) "
        "VALUES ('u1', 'local', 45368, 41402, '', 1, 'Mine', 'Delay'), ('u2', 'local', 100, 5, '', 1, 'Mine too', "
        "'Drive'), ('u3', 'a', 100, 5, 'Guitar', 1, 'Theirs', 'Drive')");

    for (int product : products)
        for (int effect : effects) {
            // Zero when there is no partner; no preset here has effect 0, so the second half of
            // the OR then adds nothing.
            const int alternate = SonocraftQueryBase::alternateEffectId(product, effect);
            for (const auto& filter : filters) {
                SCOPED_TRACE(juce::String(product) + " " + juce::String(effect) + " " + filter.segment);
                SonocraftGroups groups;
                ASSERT_TRUE(db->getSonocraftsForEffectGroupedByArtist.execute(groups, effect, product, filter));
                sqlite3_stmt* statement =
                    boundStatement(effectGroupedByArtist, with({{1, effect}, {2, alternate}, {3, product}}, filter));
                std::map<juce::String, juce::StringArray> byArtist;
                while (sqlite3_step(statement) == SQLITE_ROW)
                    if (const auto artist = cache.getArtist(columnText(statement, 1)))
                        byArtist[artist->name].add(columnText(statement, 0));
                sqlite3_finalize(statement);
                EXPECT_EQ(sortedWithinGroups(byArtist), sortedWithinGroups(idsOf(groups)));

                SonocraftList list;
                // Every artist's for an empty artist id, one artist's for another.
                const auto everyArtist = singleTextRows(effectAndProduct, {{1, effect},
                                                                           {2, product},
                                                                           {3, filter.segment},
                                                                           {4, filter.ignoresSegment() ? 1 : 0},
                                                                           {5, filter.favoritesOnly ? 1 : 0}});
                for (const auto& artist : artists) {
                    ASSERT_TRUE(db->getSonocraftsForEffectAndProduct.execute(list, effect, product, artist, filter));
                    EXPECT_EQ(artist.isEmpty()
                                  ? everyArtist
                                  : singleTextRows(effectProductAndArtist, {{1, effect},
                                                                            {2, product},
                                                                            {3, artist},
                                                                            {4, filter.segment},
                                                                            {5, filter.ignoresSegment() ? 1 : 0},
                                                                            {6, filter.favoritesOnly ? 1 : 0}}),
                              idsOf(list))
                        << artist;
                }

                for (const auto& artist : artists) {
                    ASSERT_TRUE(db->getSonocraftsForArtistAndProduct.execute(list, artist, product, effect, filter));
                    // The request is given no such flag and has to derive it from the artist id;
                    // the former text needs it as a parameter.
                    const int isUser = artist == "local" ? 1 : 0;
                    EXPECT_EQ(singleTextRows(
                                  artistAndProduct,
                                  with({{1, artist}, {2, product}, {3, effect}, {4, alternate}, {12, isUser}}, filter)),
                              idsOf(list))
                        << artist;
                }
            }
        }

    for (int product : products) {
        for (const juce::String effectName : {"Delay", "Drive", "Hall", ""}) {
            SonocraftList list;
            ASSERT_TRUE(db->getUserSonocraftsForProductAndSonocraftEffect.execute(list, product, effectName));
            EXPECT_EQ(singleTextRows(userPresets, {{1, product}, {2, effectName}}), idsOf(list)) << product;
        }
        juce::StringArray artistIds;
        ASSERT_TRUE(db->getArtistsWhoOnlyCreatedSonocraftsForProductsWithID.execute(artistIds, product));
        // The former text names no order, so both lists are sorted before they are compared.
        juce::StringArray former = singleTextRows(artistsOfOneProductOnly, {{1, product}});
        former.sort(false);
        artistIds.sort(false);
        EXPECT_EQ(former, artistIds) << product;
    }
}

// The product-wide lists leave the preset data out; the preset read by id and
// the whole-library read carry it, and every other field of a list row is the
// by-id row's. The rows alternate between artists the cache has and lacks.
TEST_F(SonocraftQueries, ListRowsLeaveTheirDataToTheReadById) {
    // With the indices in place, as the application runs: the lists come from the product's list index.
    ASSERT_TRUE(db->createTableIndices.execute());
    // Each row gets the same blob, so the read by id has data to return, and an empty data field
    // in a list row means that the data was left out, not that nothing was stored.
    run("UPDATE sonocraft SET data=x'0A0B0C0D', description='Warm', youtubeId='yt', cloudId='c', "
        "created='2021-03-04T05:06:07.089Z', updated='2022-01-02T03:04:05.006Z'");
    const juce::MemoryBlock stored("\x0a\x0b\x0c\x0d", 4);
    // A grouped read as one list, groups in name order.
    const auto flattened = [](std::function<bool(SonocraftGroups&)> readGroups) {
        // Holds readGroups by value, since the returned function is called after flattened has
        // ended and its parameter is gone.
        return [readGroups](SonocraftList& list) {
            SonocraftGroups groups;
            const bool ran = readGroups(groups);
            for (const auto& [name, group] : groups)
                list.addArray(group);
            return ran;
        };
    };
    const std::pair<const char*, std::function<bool(SonocraftList&)>> lists[] = {
        {"selected by product",
         [&](SonocraftList& list) { return db->getSelectedSonocrafts.execute(list, {}, 100, kNoSelection, {}); }},
        {"selected by artist",
         [&](SonocraftList& list) {
             return db->getSelectedSonocrafts.execute(list, "1210", kNoSelection, kNoSelection, {});
         }},
        {"selected by effect",
         [&](SonocraftList& list) { return db->getSelectedSonocrafts.execute(list, {}, kNoSelection, 5, {}); }},
        {"effect and product",
         [&](SonocraftList& list) { return db->getSonocraftsForEffectAndProduct.execute(list, 5, 100, {}, {}); }},
        {"first of effect and product",
         [&](SonocraftList& list) { return db->getFirstSonocraftForEffectAndProduct.execute(list, 5, 100, {}, {}); }},
        {"product grouped by artist", flattened([&](SonocraftGroups& groups) {
             return db->getSonocraftsForProductGroupedByArtist.execute(groups, 45368, {});
         })},
        {"a page of a product's groups", flattened([&](SonocraftGroups& groups) {
             SonocraftPagePosition position;
             return db->getSonocraftPageGroupedByArtist.execute(groups, 100, kNoSelection, {}, position);
         })},
        {"effect grouped by artist", flattened([&](SonocraftGroups& groups) {
             return db->getSonocraftsForEffectGroupedByArtist.execute(groups, 2446, 45368, {});
         })},
        {"a page of an effect's groups", flattened([&](SonocraftGroups& groups) {
             SonocraftPagePosition position;
             return db->getSonocraftPageGroupedByArtist.execute(groups, 100, 5, {}, position);
         })},
    };
    for (const auto& [label, read] : lists) {
        SCOPED_TRACE(label);
        SonocraftList list;
        ASSERT_TRUE(read(list));
        // An empty list would pass the loop below without testing a row.
        ASSERT_FALSE(list.isEmpty());
        for (const auto* row : list) {
            SCOPED_TRACE(row->id);
            // dataRead tells a caller that data was not read, as opposed to being empty in the
            // database; a preset from such a list has to be read by id before its data is used.
            EXPECT_FALSE(row->dataRead);
            EXPECT_TRUE(row->data.isEmpty());
            const BE_Sonocraft::Ptr full = db->getSonocraftById.execute(row->id);
            ASSERT_NE(nullptr, full);
            EXPECT_TRUE(full->dataRead);
            EXPECT_EQ(stored, full->data);
            EXPECT_EQ(full->name, row->name);
            EXPECT_EQ(full->description, row->description);
            EXPECT_EQ(full->youtubeId, row->youtubeId);
            EXPECT_EQ(full->cloudId, row->cloudId);
            EXPECT_EQ(full->creatorId, row->creatorId);
            EXPECT_EQ(full->productId, row->productId);
            EXPECT_EQ(full->effectId, row->effectId);
            EXPECT_EQ(full->segments, row->segments);
            EXPECT_EQ(full->sonocraftEffectName, row->sonocraftEffectName);
            EXPECT_EQ(full->isFavorite, row->isFavorite);
            EXPECT_EQ(full->isFeatured, row->isFeatured);
            EXPECT_EQ(full->readPermission, row->readPermission);
            EXPECT_EQ(full->created, row->created);
            EXPECT_EQ(full->updated, row->updated);
            // Compares pointers: the row must hold the cached object itself, not an equal copy.
            // For a creator the cache lacks, both sides are null, so an artist carried over from
            // the row before would be noticed.
            EXPECT_EQ(cache.getArtist(row->creatorId).get(), row->artist.get());
            EXPECT_EQ(cache.getProduct(row->productId).get(), row->product.get());
            EXPECT_EQ(cache.getEffect(row->effectId).get(), row->effect.get());
        }
    }

    SonocraftList all;
    ASSERT_TRUE(db->getSonocrafts.execute(all, {}, {}));
    ASSERT_FALSE(all.isEmpty());
    for (const auto* row : all) {
        EXPECT_TRUE(row->dataRead);
        EXPECT_EQ(stored, row->data) << row->id;
    }
}

// A grouped list read a page at a time: the pages together are the whole
// list in its order, every page but the last full, and a preset stored
// between two pages is listed once, where its key puts it. The product's list
// is long enough to be read by walking the artists, the effect's is short and
// read sorted.
TEST_F(SonocraftQueries, PagesOfAGroupedListMakeTheWholeList) {
    ASSERT_TRUE(db->createTableIndices.execute());
    const int pageRows = request::ArtistOrderedPageQuery::kPageRows;
    // With S for kShortListRows and P for kPageRows, the loop below stores S * 3/2 + P * 3/4
    // presets. The two in three that go to product 45368 come to about S + P/2, which is more than
    // kShortListRows. Names recur every 37 rows and creators every 4.
    const int shortList = request::ArtistOrderedPageQuery::kShortListRows;
    const char* const creators[] = {"1210", "a", "b", "c"};
    const int effectIds[] = {41402, 2447, 5};
    juce::String rows;
    // Two thirds of the rows on the product, one third on the effect pair.
    for (int i = 0; i < shortList * 3 / 2 + 3 * pageRows / 4; ++i)
        rows << (i == 0 ? "" : ", ") << "('q" << i << "', '" << creators[i % 4] << "', " << (i % 3 == 2 ? 100 : 45368)
             << ", " << effectIds[i % 3] << ", 'Guitar', 'Name " << (i % 37) << "')";
    run(("INSERT INTO sonocraft (id, creatorId, productId, effectId, segment, name) VALUES " + rows).toRawUTF8());

    // Puts the groups behind one another in name order, so that a comparison covers the order
    // across groups as well as within them.
    const auto flat = [](const SonocraftGroups& groups) {
        juce::StringArray ids;
        for (const auto& [name, list] : groups)
            ids.addArray(idsOf(list));
        return ids;
    };
    using ReadPage = std::function<bool(SonocraftGroups&, SonocraftPagePosition&)>;
    using ReadWhole = std::function<bool(SonocraftGroups&)>;
    // Hands the same groups and position to each call: a page adds its rows to the groups, and
    // position remembers where the next one starts and whether the list has ended. The bound of 20
    // stops the loop if complete is never set.
    const auto pagesOf = [&](const ReadPage& readPage, int& pages) {
        SonocraftGroups groups;
        SonocraftPagePosition position;
        for (pages = 0; !position.complete && pages < 20; ++pages)
            EXPECT_TRUE(readPage(groups, position));
        return groups;
    };
    for (const auto& filter : {SonocraftFilter{}, filterWith("Guitar", false, false, true, false)}) {
        const std::tuple<const char*, ReadPage, ReadWhole> lists[] = {
            {"product 45368",
             [&](SonocraftGroups& g, SonocraftPagePosition& p) {
                 return db->getSonocraftPageGroupedByArtist.execute(g, 45368, kNoSelection, filter, p);
             },
             [&](SonocraftGroups& g) { return db->getSonocraftsForProductGroupedByArtist.execute(g, 45368, filter); }},
            {"effect pair on 45368",
             [&](SonocraftGroups& g, SonocraftPagePosition& p) {
                 return db->getSonocraftPageGroupedByArtist.execute(g, 45368, 41402, filter, p);
             },
             [&](SonocraftGroups& g) {
                 return db->getSonocraftsForEffectGroupedByArtist.execute(g, 41402, 45368, filter);
             }},
        };
        for (const auto& [label, readPage, readWhole] : lists) {
            SCOPED_TRACE(juce::String(label) + (filter.templatesOnly ? " templates" : ""));
            SonocraftGroups whole;
            ASSERT_TRUE(readWhole(whole));
            int pages = 0;
            const SonocraftGroups paged = pagesOf(readPage, pages);
            EXPECT_EQ(flat(whole), flat(paged));
            // The flat comparison does not notice a row filed under a neighbouring name; this one
            // does.
            EXPECT_EQ(idsOf(whole), idsOf(paged));
            // The division drops the remainder: a list of two and a half pages takes 3 reads. A
            // list that fills its last page exactly takes one more read, which brings no rows and
            // sets complete. The templates filter is not held to this count.
            if (!filter.templatesOnly) {
                EXPECT_EQ(pages, flat(whole).size() / pageRows + 1);
            }
        }
    }

    // Between two pages, one preset comes before the position and one after.
    SonocraftGroups groups;
    SonocraftPagePosition position;
    ASSERT_TRUE(db->getSonocraftPageGroupedByArtist.execute(groups, 45368, kNoSelection, {}, position));
    // The rows stored next have to arrive between two pages, so one page must not have been
    // enough.
    ASSERT_FALSE(position.complete);
    // early has an empty name and belongs to a, first in the first group, so it sorts ahead of the
    // page already read. late belongs to local, whose name Me comes after Ann and Cara.
    run("INSERT INTO sonocraft (id, creatorId, productId, effectId, segment, name) VALUES "
        "('early', 'a', 45368, 41402, 'Guitar', ''), ('late', 'local', 45368, 41402, 'Guitar', 'Zulu')");
    while (!position.complete)
        ASSERT_TRUE(db->getSonocraftPageGroupedByArtist.execute(groups, 45368, kNoSelection, {}, position));
    const juce::StringArray ids = flat(groups);
    EXPECT_FALSE(ids.contains("early"));
    SonocraftGroups whole;
    ASSERT_TRUE(db->getSonocraftsForProductGroupedByArtist.execute(whole, 45368, {}));
    // The whole list is read after the insert and so contains early, which the pages had already
    // passed; it is removed before comparing.
    juce::StringArray expected = flat(whole);
    expected.removeString("early");
    EXPECT_EQ(expected, ids);
}

// A plain list read a page at a time: at every length around a page's
// size, the pages together are the whole list in its order, ties in the
// names and in the artists' names included, and every page but the last is
// full. A preset stored between two pages is listed once, where its key puts
// it, or not at all when it sorts before the position.
TEST_F(SonocraftQueries, PagesOfAPlainListMakeTheWholeList) {
    ASSERT_TRUE(db->createTableIndices.execute());
    const int pageRows = request::PresetPageQuery::kPageRows;
    // Removes the fixture's presets, so that the rows made by store are the whole content and the
    // lengths are exact.
    run("DELETE FROM sonocraft");
    SonocraftFilter favorites;
    favorites.favoritesOnly = true;

    using ReadPage = std::function<bool(SonocraftList&, SonocraftPagePosition&)>;
    using ReadWhole = std::function<bool(SonocraftList&)>;
    struct PagedList {
        const char* label;
        // The values of row i after its id and name: creator, product, effect, isUser, isFavorite.
        std::function<juce::String(int)> rowValues;
        ReadPage readPage;
        ReadWhole readWhole;
    };
    // Each entry pairs a paged request with the unpaged one of the same selection and makes rows
    // that this selection matches. The first alternates between artists a and b, both named Ann,
    // on two products; the third puts one row in three under 2447 and asks for 41402, so a page
    // has to merge both ids of the pair in order.
    const PagedList lists[] = {
        {"favourites of two products and two artists of one name",
         [](int i) { return juce::String(i % 2 == 0 ? "'a', 45368, 41402" : "'b', 100, 5") + ", 0, 1"; },
         [&](SonocraftList& l, SonocraftPagePosition& p) {
             return db->getSelectedSonocraftPage.execute(l, {}, kNoSelection, kNoSelection, favorites, p);
         },
         [&](SonocraftList& l) {
             return db->getSelectedSonocrafts.execute(l, {}, kNoSelection, kNoSelection, favorites);
         }},
        {"an artist's presets of a product's effect, as selected",
         [](int i) { return juce::String("'a', 45368, 41402, 0, ") + juce::String(i % 5 == 0 ? 1 : 0); },
         [&](SonocraftList& l, SonocraftPagePosition& p) {
             return db->getSelectedSonocraftPage.execute(l, "a", 45368, 41402, {}, p);
         },
         [&](SonocraftList& l) { return db->getSelectedSonocrafts.execute(l, "a", 45368, 41402, {}); }},
        {"the user's presets of an effect stored under both ids of its pair",
         [](int i) { return juce::String("'local', 45368, ") + (i % 3 == 0 ? "2447" : "41402") + ", 1, 0"; },
         [&](SonocraftList& l, SonocraftPagePosition& p) {
             return db->getSonocraftPageForArtistAndProduct.execute(l, "local", 45368, 41402, {}, p);
         },
         [&](SonocraftList& l) { return db->getSonocraftsForArtistAndProduct.execute(l, "local", 45368, 41402, {}); }},
        {"an artist's presets of a product", [](int) { return juce::String("'c', 100, 5, 0, 0"); },
         [&](SonocraftList& l, SonocraftPagePosition& p) {
             return db->getSonocraftPageForArtistAndProduct.execute(l, "c", 100, 5, {}, p);
         },
         [&](SonocraftList& l) { return db->getSonocraftsForArtistAndProduct.execute(l, "c", 100, 5, {}); }},
    };
    // Replaces the stored presets by count new ones. Names repeat after seven rows, so q0, q7 and
    // q14 are all called Name 0 and a page can end among equal names. A count of 0 needs the
    // guard, as VALUES with no rows is not valid SQL.
    const auto store = [&](const PagedList& list, int count) {
        run("DELETE FROM sonocraft");
        juce::String rows;
        for (int i = 0; i < count; ++i)
            rows << (i == 0 ? "" : ", ") << "('q" << i << "', 'Name " << (i % 7) << "', " << list.rowValues(i) << ")";
        if (count > 0)
            run(("INSERT INTO sonocraft (id, name, creatorId, productId, effectId, isUser, isFavorite) VALUES " + rows)
                    .toRawUTF8());
    };

    for (const auto& list : lists) {
        for (const int count : {0, 1, pageRows - 1, pageRows, pageRows + 1, 2 * pageRows + 3}) {
            SCOPED_TRACE(juce::String(list.label) + ", " + juce::String(count) + " presets");
            store(list, count);
            SonocraftList whole;
            ASSERT_TRUE(list.readWhole(whole));
            // Ensures that the made-up rows all pass the selection; otherwise a list shorter than
            // meant would leave the page limits untested.
            ASSERT_EQ(count, whole.size());
            SonocraftList paged;
            SonocraftPagePosition position;
            int pages = 0;
            // Ten reads are more than the longest list needs (3), so the bound is there for the
            // case that complete is never set.
            for (; !position.complete && pages < 10; ++pages) {
                const int before = paged.size();
                ASSERT_TRUE(list.readPage(paged, position));
                if (!position.complete) {
                    EXPECT_EQ(pageRows, paged.size() - before);
                }
            }
            EXPECT_EQ(idsOf(whole), idsOf(paged));
            // For P rows to a page, 0, 1 and P - 1 presets take 1 read, P and P + 1 take 2, and 2P
            // + 3 takes 3. With exactly P the first page is full and does not yet end the list; a
            // second read, which brings nothing, does.
            EXPECT_EQ(count / pageRows + 1, pages);
        }

        SCOPED_TRACE(juce::String(list.label) + ", stored between two pages");
        // One preset more than a page, so that the first read leaves the position inside the list.
        store(list, pageRows + 1);
        SonocraftList paged;
        SonocraftPagePosition position;
        ASSERT_TRUE(list.readPage(paged, position));
        ASSERT_FALSE(position.complete);
        // Early sorts before the position, late after it (for the favourites, on the second product).
        run(("INSERT INTO sonocraft (id, name, creatorId, productId, effectId, isUser, isFavorite) VALUES ('early', "
             "'', " +
             list.rowValues(0) + "), ('late', 'Zulu', " + list.rowValues(1) + ")")
                .toRawUTF8());
        while (!position.complete)
            ASSERT_TRUE(list.readPage(paged, position));
        SonocraftList whole;
        ASSERT_TRUE(list.readWhole(whole));
        juce::StringArray expected = idsOf(whole);
        // early was stored behind the position and is not revisited, while the whole list, read
        // afterwards, has it.
        expected.removeString("early");
        EXPECT_EQ(expected, idsOf(paged));
        // Stated separately because the comparison above would also hold if late were missing from
        // both lists.
        EXPECT_TRUE(idsOf(paged).contains("late"));
    }
}

// The second run gets a list that still holds p3; a request that appended would leave 2 entries.
// The paged requests differ: they do append, so a caller has to start them with an empty list.
TEST_F(SonocraftQueries, ListsAreEmptiedBeforeEachRun) {
    SonocraftList list;
    ASSERT_TRUE(db->getSelectedSonocrafts.execute(list, "a", kNoSelection, kNoSelection, {}));
    ASSERT_TRUE(db->getSelectedSonocrafts.execute(list, "a", kNoSelection, kNoSelection, {}));
    EXPECT_EQ(1, list.size());
}

}  // namespace
