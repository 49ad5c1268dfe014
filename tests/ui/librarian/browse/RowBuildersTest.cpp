/*
 * Builds browse rows from a small in-memory library and checks them key by key. The constructor
 * fills the library with two artists, two effects and two products, and preset() makes presets
 * that tie them together. Tests then pass presets, products, artists or effects to the list and
 * row builders of the fixture's state and read the result back through the keys. What a row says
 * also depends on the connected pedal and on the model's switches, so several tests build the same
 * rows again after changing one of these. Key order is compared as well as values.
 */
#include "BrowseFixture.h"

#include "appdatabase/ProductEffectIdsMap.h"

using namespace appdatabase;
namespace keys = librarian::keys;

class RowBuildersTest : public BrowseFixture {
protected:
    // Marlin V4 gets one effect and Palisade two, which is what makes Palisade's presets count as
    // multieffect further down. The browse filter is refreshed last, when all six entities are in
    // the library.
    RowBuildersTest() {
        alice = library.addArtist("a1", "Alice");
        bob = library.addArtist("a2", "Bob");
        delay = library.addEffect(2447, "Delay");
        doubler = library.addEffect(2450, "Doubler");
        marlin = library.addProduct(kMarlin, "Marlin V4", {2447});
        palisade = library.addProduct(kPalisade, "Palisade", {2447, 2450});
        state->refreshBrowseFilter();
    }

    // The effect entity and its id are always Delay, whatever effectName says. A test can thus
    // change the effect name alone and see what depends on it. Artist and product are dereferenced
    // here, so neither may be null.
    BE_Sonocraft::Ptr preset(const juce::String& id, const BE_Artist::Ptr& artist, const BE_Product::Ptr& product,
                             int modelId, const juce::String& effectName = kDelayType) {
        BE_Sonocraft::Ptr p(new BE_Sonocraft());
        p->id = id;
        p->name = "Name " + id;
        p->creatorId = artist->creatorId;
        p->artist = artist;
        p->product = product;
        p->effect = delay;
        p->productId = product->cmsId;
        p->effectId = delay->cmsId;
        p->modelId = modelId;
        p->sonocraftEffectName = effectName;
        p->readPermission = true;
        return p;
    }

    BE_Artist::Ptr alice, bob;
    BE_Effect::Ptr delay, doubler;
    BE_Product::Ptr marlin, palisade;
};

TEST_F(RowBuildersTest, PresetPropertiesAreWrittenInTheirOrder) {
    auto* row = new juce::DynamicObject();
    // The var takes a reference to the counted object, so the row lives as long as the holder and
    // is freed with it. The raw pointer serves only to hand the row to the builder.
    const juce::var holder(row);
    state->addPresetProperties(*row, *preset("s1", alice, marlin, kMarlinPedal));
    EXPECT_EQ(keysOf(holder),
              juce::StringArray({"Sonocraft id", "Artist id", "Product id", "Effect id", "SonoCraft effect name",
                                 "SonoCraft effect disabled", "SonoCraft needs connection", "Artist img", "Effect icon",
                                 "Effect pancake", "Product img", "Product pancake", "Is user", "Can be edited",
                                 "Is for connected product", "Is multieffect version", "Product name", "Is multieffect",
                                 "Browse configuration"}));
    EXPECT_EQ(holder[keys::productImage].toString(), "/img/product3762.png");
    EXPECT_EQ(holder[keys::artistImage].toString(), "/img/");  // no picture yet: the folder and "/"
    EXPECT_EQ(holder[keys::browseConfiguration].toString(), "ByProduct");
    EXPECT_TRUE(static_cast<bool>(holder[keys::canBeEdited]));
    // Marlin V4 has the single effect 2447, so its preset is not multieffect.
    EXPECT_FALSE(static_cast<bool>(holder[keys::isMultieffect]));
}

TEST_F(RowBuildersTest, APresetWithoutItsEntitiesGivesEmptyTextsInsteadOfACrash) {
    // Only the id is set: there is no artist, product or effect to read from. Both builders write
    // into one row, so the presets' own properties and the detail texts are covered together.
    BE_Sonocraft bare;
    bare.id = "orphan";
    auto* row = new juce::DynamicObject();
    const juce::var holder(row);
    state->addPresetProperties(*row, bare);
    state->addDetailProperties(*row, bare);
    EXPECT_EQ(holder[keys::productName].toString(), "");
    EXPECT_EQ(holder[keys::effectIcon].toString(), "/img/");
    EXPECT_FALSE(static_cast<bool>(holder[keys::canBeEdited]));
    EXPECT_EQ(holder[keys::selectTypeText].toString(), "");
    EXPECT_EQ(holder[keys::artistBiography].toString(), "");
}

TEST_F(RowBuildersTest, ConnectedRulesForEditingAndTheConnectedProduct) {
    const BE_Sonocraft::Ptr known = preset("s1", alice, marlin, kMarlinPedal);
    const BE_Sonocraft::Ptr unknownType = preset("s2", alice, marlin, kMarlinPedal, "No Such Effect");
    const BE_Sonocraft::Ptr otherProduct = preset("s3", alice, palisade, kPalisadePedal);
    // Each call builds a new row, so the pair reflects the connection and the model as they are at
    // that moment. The first value is "can be edited", the second "is for connected product".
    const auto flags = [this](const BE_Sonocraft::Ptr& p) {
        auto* row = new juce::DynamicObject();
        const juce::var holder(row);
        state->addPresetProperties(*row, *p);
        return std::make_pair(static_cast<bool>(holder[keys::canBeEdited]),
                              static_cast<bool>(holder[keys::isForConnectedProduct]));
    };
    EXPECT_EQ(flags(known), std::make_pair(true, false));  // not connected
    connect(kMarlinPedal);
    EXPECT_EQ(flags(known), std::make_pair(true, true));
    // This preset differs from the known one in its effect name and ids only, and still carries
    // the Delay entity. The name therefore decides whether it can be edited, while the product
    // alone keeps it marked as connected.
    EXPECT_EQ(flags(unknownType), std::make_pair(false, true));
    // A preset of a product that isn't connected stays editable, but isn't marked as connected.
    EXPECT_EQ(flags(otherProduct), std::make_pair(true, false));
    model.outdatedEffects.add(kDelayType);  // firmware too old for the effect
    // An outdated effect takes away the connected mark and leaves editing allowed. The next case
    // is the reverse: without editing support the mark stays and editing goes.
    EXPECT_EQ(flags(known), std::make_pair(true, false));
    model.outdatedEffects.clear();
    model.supportsEditing = false;
    EXPECT_EQ(flags(known), std::make_pair(false, true));
}

TEST_F(RowBuildersTest, GroupsByProductComeInCaseSensitiveOrderWithMultipleRows) {
    SonocraftGroups groups;
    // "alpha" is put in first but must come out second: upper case sorts before lower case, with
    // 'Z' at 90 and 'a' at 97. A sort that ignores case would swap the two rows.
    groups["alpha"].add(preset("q1", alice, palisade, kPalisadePedal));
    groups["Zeta"].add(preset("p1", alice, marlin, kMarlinPedal));
    groups["Zeta"].add(preset("p2", alice, marlin, kMarlinPedal));
    const juce::var list = state->createPresetGroupsByProduct(groups);
    EXPECT_EQ(contentTypeOf(list), "Sonocraft list items");
    ASSERT_EQ(itemsOf(list).size(), 2);
    const juce::var zeta = itemAt(list, 0);
    // A group of two presets gets the collective text, while the group of one below shows its
    // preset's own name.
    EXPECT_EQ(zeta[keys::primaryText].toString(), "Multiple sonocrafts");
    EXPECT_TRUE(static_cast<bool>(zeta[keys::isMultiple]));
    EXPECT_EQ(zeta[keys::secondaryText].toString(), "for Marlin V4");
    const juce::var alpha = itemAt(list, 1);
    EXPECT_EQ(alpha[keys::primaryText].toString(), "Name q1");
    EXPECT_FALSE(static_cast<bool>(alpha[keys::isMultiple]));
    const juce::StringArray order = keysOf(zeta);
    // In group rows the secondary text is written directly before the primary text. Product rows
    // have these two the other way round.
    EXPECT_EQ(order.indexOf("Secondary text") + 1, order.indexOf("Primary text"));
}

TEST_F(RowBuildersTest, GroupsByArtistAreNeverGatedAndSayWhoMadeThem) {
    // Marlin V4 is listed as connected-only and nothing is connected, so a gated list would be
    // empty here. The artist groups must still show the preset.
    state->setConnectedOnlyLists({kMarlin}, {});
    SonocraftGroups groups;
    groups["Alice"].add(preset("p1", alice, marlin, kMarlinPedal));
    const juce::var list = state->createPresetGroupsByArtist(groups);
    ASSERT_EQ(itemsOf(list).size(), 1);
    EXPECT_EQ(itemAt(list, 0)[keys::secondaryText].toString(), "by Alice");
    EXPECT_EQ(itemAt(list, 0)[keys::primaryText].toString(), "Name p1");
}

TEST_F(RowBuildersTest, ConnectionGatingHidesProductsArtistsAndGroupsUntilTheirProductIsConnected) {
    // The first list holds product ids and the second artist ids. Bob is gated as an artist, and
    // his productIds name the product whose connection reveals him.
    state->setConnectedOnlyLists({kMarlin}, {"a2"});
    bob->productIds = {kMarlin};
    ProductList products;
    products.add(marlin);
    products.add(palisade);
    ArtistList artists;
    artists.add(alice);
    artists.add(bob);
    SonocraftGroups groups;
    groups["Marlin V4"].add(preset("p1", alice, marlin, kMarlinPedal));
    groups["Palisade"].add(preset("q1", alice, palisade, kPalisadePedal));

    // Builds the three lists anew from unchanged input, so a difference between two calls can come
    // only from the connection.
    const auto listed = [&] {
        return std::make_tuple(column(state->createProductList(products), keys::primaryText),
                               column(state->createArtistList(artists), keys::primaryText),
                               column(state->createPresetGroupsByProduct(groups), keys::sonocraftId));
    };
    // With nothing connected, Marlin V4, Bob and the Marlin preset p1 are left out, and the
    // ungated entries remain.
    EXPECT_EQ(listed(),
              std::make_tuple(juce::StringArray{"Palisade"}, juce::StringArray{"Alice"}, juce::StringArray{"q1"}));
    connect(kMarlinPedal);
    EXPECT_EQ(listed(), std::make_tuple(juce::StringArray{"Marlin V4", "Palisade"}, juce::StringArray{"Alice", "Bob"},
                                        juce::StringArray{"p1", "q1"}));
    connect(104);  // another product
    // Connecting a different product hides the three entries again: having been connected once
    // doesn't keep them visible.
    EXPECT_EQ(listed(),
              std::make_tuple(juce::StringArray{"Palisade"}, juce::StringArray{"Alice"}, juce::StringArray{"q1"}));
}

TEST_F(RowBuildersTest, ProductRowsMarkTheConnectedProduct) {
    connect(kMarlinPedal);
    ProductList products;
    products.add(marlin);
    products.add(palisade);
    const juce::var list = state->createProductList(products);
    // Flags are compared as text here, "1" for true and "0" for false, in row order.
    EXPECT_EQ(column(list, keys::isForConnectedProduct), juce::StringArray({"1", "0"}));
    EXPECT_EQ(itemAt(list, 0)[keys::secondaryText].toString(), "All SonoCrafts for Marlin V4");
    EXPECT_EQ(keysOf(itemAt(list, 0)), juce::StringArray({"Product id", "Primary text", "Secondary text", "Product img",
                                                          "Is for connected product", "Browse configuration"}));
}

TEST_F(RowBuildersTest, EffectListLeavesOutWhatTheProductHidesButKeepsUnknownTypes) {
    // The current product supplies the name at the end of the secondary text, "for Palisade".
    library.storage().setCurrentProduct(kPalisade);
    BE_Effect::Ptr mystery = library.addEffect(2451, "Mystery");
    EffectList effects;
    effects.add(delay);
    effects.add(doubler);
    effects.add(mystery);
    connect(kPalisadePedal);
    // Marking the unknown type as outdated is what turns the Mystery row's connected flag to 0,
    // while Delay keeps 1.
    model.outdatedEffects.add("Unknown Type");
    // The type names stand in the order of the effects: Delay, then the hidden type for Doubler,
    // then the unknown one for Mystery. Doubler drops out and Mystery stays, so a type the product
    // doesn't know isn't treated as hidden.
    const juce::var list = state->createEffectList(effects, {kDelayType, kHiddenType, "Unknown Type"});
    EXPECT_EQ(contentTypeOf(list), "Effect list items");
    EXPECT_EQ(column(list, keys::primaryText), juce::StringArray({"Delay", "Mystery"}));
    EXPECT_EQ(column(list, keys::isForConnectedProduct), juce::StringArray({"1", "0"}));
    EXPECT_EQ(itemAt(list, 0)[keys::secondaryText].toString(), "All Delay SonoCrafts for Palisade");
    EXPECT_EQ(itemAt(list, 0)[keys::effectIcon].toString(), "/img/effect2447.png");
}

TEST_F(RowBuildersTest, UserRowsFillTheSelectTypeAndGateTheirSettingsButton) {
    // The placeholder stands twice, so replacing only the first occurrence would fail the check on
    // the select type text.
    palisade->selectType->description = "[productname] or [productname]";
    BE_Sonocraft::Ptr mine = preset("u1", alice, palisade, kPalisadePedal);
    mine->isUser = true;
    BE_Sonocraft::Ptr legacy = preset("u2", alice, marlin, kMarlinPedal);
    // The legacy mark is set for the Marlin pedal while nothing is connected. That disables the
    // settings button of u2 and leaves u1, a Palisade preset, enabled.
    model.legacyProducts[kMarlinPedal] = true;
    SonocraftList presets;
    presets.add(mine);
    presets.add(legacy);

    const juce::var list = state->createUserPresetList(presets);
    EXPECT_EQ(contentTypeOf(list), "User Sonocraft list items");
    EXPECT_FALSE(static_cast<bool>(uiStateOf(list)[keys::visibleFavoriteButton]));
    EXPECT_TRUE(static_cast<bool>(uiStateOf(list)[keys::visibleBackButton]));
    const juce::var first = itemAt(list, 0);
    EXPECT_EQ(keysOf(first), juce::StringArray({"Primary text", "Sonocraft id", "Secondary text", "Product img",
                                                "Is for connected product", "Select type text", "Select type image",
                                                "Product type", "Is user", "SonoCraft effect disabled", "Effect icon",
                                                "Is multieffect", "Browse configuration", "SettingsButtonIsEnabled"}));
    EXPECT_EQ(first[keys::selectTypeText].toString(), "Palisade or Palisade");
    EXPECT_EQ(first[keys::secondaryText].toString(), "User SonoCraft");
    EXPECT_TRUE(static_cast<bool>(first[keys::isMultieffect]));
    EXPECT_EQ(column(list, keys::settingsButtonIsEnabled), juce::StringArray({"1", "0"}));
    connect(kMarlinPedal);
    // Once the Marlin pedal is connected the legacy preset's button is enabled too, and the
    // Palisade preset's button doesn't change.
    EXPECT_EQ(column(state->createUserPresetList(presets), keys::settingsButtonIsEnabled),
              juce::StringArray({"1", "1"}));
    EXPECT_EQ(column(state->createUserPresetList(presets), keys::isForConnectedProduct), juce::StringArray({"0", "1"}));
    EXPECT_EQ(itemsOf(state->createUserPresetList({})).size(), 0);
}
