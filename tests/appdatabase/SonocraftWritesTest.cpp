// Preset writes, artist writes and the effect requests.
#include "ContentDbFixture.h"

#include "appdatabase/Stamp.h"

namespace {

using namespace appdatabase;

// Builds a content preset in which only the id varies. Each call returns a new object, so a test
// can change some fields of a second copy and see which columns the upsert took over. Product,
// effect, model and effect name equal those createUser() passes, so deletes by product and effect
// match both kinds of row.
BE_Sonocraft::Ptr contentPreset(const juce::String& id) {
    BE_Sonocraft::Ptr sonocraft(new BE_Sonocraft());
    sonocraft->id = id;
    sonocraft->creatorId = "artist";
    sonocraft->effectId = 5;
    sonocraft->productId = 100;
    sonocraft->modelId = 11020;
    sonocraft->sonocraftEffectName = "Drive";
    sonocraft->name = "Content";
    sonocraft->segment = "Guitar";
    sonocraft->data = juce::MemoryBlock("\x01\x02", 2);
    sonocraft->created = kDay1;
    sonocraft->updated = kDay1;
    return sonocraft;
}

class SonocraftWrites : public ContentDbFixture {
protected:
    // Stores a preset of creator "local" through the request under test. Its StoreOutcome goes
    // straight into ASSERT_TRUE and EXPECT_FALSE, so a refused insert can be tested as easily as a
    // stored one.
    appdatabase::StoreOutcome createUser(const juce::String& id, const juce::String& name, int modelId = 11020) {
        return db->createUserSonocraft.execute(id, "local", 5, 100, modelId, "Drive", name, "mine",
                                               juce::MemoryBlock("\x07", 1));
    }
    // The name is pasted into the SELECT as it stands, so an expression such as hex(data) or
    // typeof(data) works as well as a column. The id is set between single quotes and must not
    // contain one. Values come back as text, which is why flags are compared with "1" and "0".
    juce::String column(const char* name, const juce::String& id) {
        return queryText(("SELECT " + juce::String(name) + " FROM sonocraft WHERE id='" + id + "'").toRawUTF8());
    }
};

TEST_F(SonocraftWrites, CreateUserSonocraftStoresAUserPresetOnce) {
    // Taken before the insert, so the stored stamp can only be equal or later.
    const juce::String before = Stamp::now();
    ASSERT_TRUE(createUser("0123456789abcdef0123456789abcdef", "Mine"));
    const juce::String id = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(juce::String("1"), column("isUser", id));
    EXPECT_EQ(juce::String("1"), column("version", id));
    EXPECT_EQ(juce::String("0"), column("isSynced", id));
    EXPECT_EQ(juce::String("1"), column("readPermission", id));
    EXPECT_EQ(column("created", id), column("updated", id));
    // Stamps are compared as text. Equality is allowed because the insert may fall on the same
    // stamp as the reading above.
    EXPECT_GE(column("created", id).compare(before), 0);
    // The id alone decides: a different name does not make the second insert acceptable, and no
    // existing row is replaced.
    EXPECT_FALSE(createUser(id, "Again"));
}

TEST_F(SonocraftWrites, ContentUpsertReplacesContentColumnsAndKeepsUserMarks) {
    ASSERT_TRUE(db->createOrUpdateSonocraft.execute(contentPreset("c1")));
    // Gives the row marks that contentPreset() does not set. isFavorite and cloudId must outlive
    // the next upsert. readPermission is set to 0, away from its default of 1, since otherwise its
    // reset could not be seen.
    run("UPDATE sonocraft SET isFavorite=1, cloudId='cloud', readPermission=0 WHERE id='c1'");
    auto changed = contentPreset("c1");
    changed->name = "Renamed";
    changed->creatorId = "other";
    // Effect and created are changed here although the upsert ignores them on an existing row. The
    // stored effect must stay 5, not become 6, and created must stay at kDay1.
    changed->effectId = 6;
    changed->created = kDay2;
    changed->updated = kDay2;
    changed->isFeatured = true;
    changed->data = juce::MemoryBlock("\x09", 1);
    ASSERT_TRUE(db->createOrUpdateSonocraft.execute(changed));
    EXPECT_EQ(juce::String("Renamed"), column("name", "c1"));
    EXPECT_EQ(juce::String("other"), column("creatorId", "c1"));
    EXPECT_EQ(juce::String("5"), column("effectId", "c1"));  // effect, product, model and created are kept
    EXPECT_EQ(Stamp::fromTime(kDay1), column("created", "c1"));
    EXPECT_EQ(Stamp::fromTime(kDay2), column("updated", "c1"));
    EXPECT_EQ(juce::String("1"), column("isFeatured", "c1"));
    EXPECT_EQ(juce::String("1"), column("isFavorite", "c1"));
    EXPECT_EQ(juce::String("cloud"), column("cloudId", "c1"));
    EXPECT_EQ(juce::String("1"), column("readPermission", "c1"));  // back to the column default
    // One byte replaces the two stored first, so nothing of the old 0102 may remain.
    EXPECT_EQ(juce::String("09"), column("hex(data)", "c1"));
}

TEST_F(SonocraftWrites, ContentUpsertNeverOverwritesAUsersPreset) {
    ASSERT_TRUE(createUser("u1", "Mine"));
    auto content = contentPreset("u1");
    content->name = "Content";
    // The request reports success even though the user's row stays as it was. A true result
    // therefore does not show that the content was written.
    EXPECT_TRUE(db->createOrUpdateSonocraft.execute(content));
    EXPECT_EQ(juce::String("Mine"), column("name", "u1"));
    EXPECT_EQ(juce::String("1"), column("isUser", "u1"));
    EXPECT_EQ(juce::String("local"), column("creatorId", "u1"));
}

TEST_F(SonocraftWrites, SingleColumnUpdatesAndDeletes) {
    ASSERT_TRUE(createUser("u1", "Mine"));
    // A new user preset already has isSynced 0, so the row is first marked as synced and given an
    // old stamp. Only then do the checks below prove that updateSonocraft clears the mark and
    // moves updated forward.
    run("UPDATE sonocraft SET isSynced=1, updated='2000-01-01T00:00:00.000Z' WHERE id='u1'");
    ASSERT_TRUE(db->updateSonocraft.execute("u1", "New", "text", juce::MemoryBlock("\x0A\x0B", 2)));
    EXPECT_EQ(juce::String("New"), column("name", "u1"));
    EXPECT_EQ(juce::String("text"), column("description", "u1"));
    EXPECT_EQ(juce::String("0A0B"), column("hex(data)", "u1"));
    EXPECT_EQ(juce::String("0"), column("isSynced", "u1"));
    EXPECT_GT(column("updated", "u1").compare("2000-01-01T00:00:00.000Z"), 0);

    EXPECT_TRUE(db->updateSonocraftName.execute("u1", "Name2"));
    EXPECT_TRUE(db->updateSonocraftDescription.execute("u1", "Desc2"));
    EXPECT_TRUE(db->updateSonocraftData.execute("u1", {}));
    EXPECT_TRUE(db->updateSonocraftFavorite.execute("u1", true));
    EXPECT_TRUE(db->updateSonocraftFeatured.execute("u1", true));
    EXPECT_TRUE(db->updateCloudId.execute("u1", "cloud-7"));
    EXPECT_EQ(juce::String("Name2"), column("name", "u1"));
    EXPECT_EQ(juce::String("Desc2"), column("description", "u1"));
    EXPECT_EQ(juce::String(""), column("hex(data)", "u1"));
    // hex() gives empty text for NULL as well as for an empty blob. typeof() tells them apart: an
    // empty block must be stored as a blob of length zero, not as NULL.
    EXPECT_EQ(juce::String("blob"), column("typeof(data)", "u1"));
    EXPECT_EQ(juce::String("1"), column("isFavorite", "u1"));
    EXPECT_EQ(juce::String("1"), column("isFeatured", "u1"));
    juce::String cloudId;
    EXPECT_TRUE(db->getCloudId.execute("u1", cloudId));
    EXPECT_EQ(juce::String("cloud-7"), cloudId);

    // Deleting an id that no row has counts as success, so callers need not check first that the
    // preset exists.
    EXPECT_TRUE(db->deleteSonocraft.execute("no such id"));
    EXPECT_TRUE(db->deleteSonocraft.execute("u1"));
    EXPECT_EQ(0, queryInt("SELECT COUNT(*) FROM sonocraft"));
}

TEST_F(SonocraftWrites, FactoryAndPerCreatorDeletes) {
    ASSERT_TRUE(createUser("u1", "Mine"));
    ASSERT_TRUE(db->createOrUpdateSonocraft.execute(contentPreset("c1")));
    ASSERT_TRUE(db->createOrUpdateSonocraft.execute(contentPreset("c2")));
    // All three rows carry product 100 and "Drive", yet one remains: the user's preset is passed
    // over by the factory delete. The delete by creator "local" then removes it.
    EXPECT_TRUE(db->deleteFactorySonocrafts.execute(100, "Drive"));
    EXPECT_EQ(1, queryInt("SELECT COUNT(*) FROM sonocraft"));
    EXPECT_TRUE(db->deleteAUsersSonocrafts.execute("local"));
    EXPECT_EQ(0, queryInt("SELECT COUNT(*) FROM sonocraft"));
}

TEST_F(SonocraftWrites, NameUniquenessIsPerCreatorAndModel) {
    ASSERT_TRUE(createUser("u1", "Mine", 11020));
    // Each check below this one changes a single value of the stored creator, name and model. A
    // name is taken only when all three agree.
    EXPECT_FALSE(db->sonocraftNameForMidiIDIsUnique.execute("local", "Mine", 11020));
    EXPECT_TRUE(db->sonocraftNameForMidiIDIsUnique.execute("local", "Mine", 11021));
    EXPECT_TRUE(db->sonocraftNameForMidiIDIsUnique.execute("other", "Mine", 11020));
    EXPECT_TRUE(db->sonocraftNameForMidiIDIsUnique.execute("local", "Yours", 11020));
}

TEST_F(SonocraftWrites, ArtistUpsertReplacesUnconditionallyAndKeepsItsImage) {
    BE_Artist::Ptr artist(new BE_Artist());
    artist->creatorId = "a";
    artist->name = "Ann";
    artist->updated = kDay2;
    ASSERT_TRUE(db->createOrUpdateArtist.execute(artist));
    // A new artist starts with the zero stamp for its graphics, not with the kDay2 of its updated
    // field.
    EXPECT_EQ(Stamp::zero(), queryText("SELECT graphicsUpdated FROM artist"));
    ASSERT_TRUE(db->updateArtistImage.execute("a", "ann.png"));
    artist->name = "Anne";
    artist->updated = kDay1;  // older, still applied
    artist->canBeEdited = true;
    // The artist object never receives the image name, so the upsert must leave locationImageMain
    // alone; writing all columns from the object would lose "ann.png".
    ASSERT_TRUE(db->createOrUpdateArtist.execute(artist));
    EXPECT_EQ(juce::String("Anne"), queryText("SELECT name FROM artist"));
    EXPECT_EQ(juce::String("1"), queryText("SELECT canBeEdited FROM artist"));
    EXPECT_EQ(juce::String("ann.png"), queryText("SELECT locationImageMain FROM artist"));
}

TEST_F(SonocraftWrites, EffectUpsertKeepsNewerRowsAndNeedsImagesWhenNew) {
    BE_Effect::Ptr effect(new BE_Effect());
    effect->cmsId = 5;
    effect->name = "Drive";
    effect->urlImageIcon = "icon-url";
    effect->updated = kDay2;
    ASSERT_TRUE(db->createOrUpdateEffect.execute(effect));
    EffectList needing;
    ASSERT_TRUE(db->effectsNeedingGraphics.execute(needing));
    ASSERT_EQ(1, needing.size());
    EXPECT_EQ(juce::String("icon-url"), needing[0]->urlImageIcon);

    effect->name = "Older";
    effect->updated = kDay1;
    // An older effect is skipped but still reported as success, unlike the artist upsert, which
    // applies older data.
    EXPECT_TRUE(db->createOrUpdateEffect.execute(effect));
    EXPECT_EQ(juce::String("Drive"), queryText("SELECT name FROM effect"));
}

TEST_F(SonocraftWrites, EffectListsOfAProduct) {
    run("INSERT INTO effect (cmsId, name, locationImageCircle, canBeEdited) VALUES (5, 'Drive', 'c.png', 1), "
        "(6, 'Echo', '', 0), (7, 'Unused', '', 1)");
    // Two presets share effect 5 and effect 7 belongs to product 200 alone. Product 100 must
    // therefore list two effects: one entry for 5, one for 6, none for 7.
    run("INSERT INTO sonocraft (id, creatorId, productId, effectId) VALUES ('s1', 'a', 100, 5), ('s2', 'a', 100, 5), "
        "('s3', 'b', 100, 6), ('s4', 'b', 200, 7)");
    EffectList effects;
    ASSERT_TRUE(db->getEffectsForProduct.execute(effects, 100, {}));
    ASSERT_EQ(2, effects.size());
    EXPECT_EQ(juce::String("Drive"), effects[0]->name);
    EXPECT_EQ(juce::String("c.png"), effects[0]->locationImageCircle);
    EXPECT_TRUE(effects[0]->canBeEdited);
    EXPECT_FALSE(effects[1]->canBeEdited);
    EXPECT_TRUE(effects[0]->urlImageCircle.isEmpty());

    // The list still holds the two effects of the previous request. A size of 1 shows that the
    // request replaces the contents instead of appending.
    ASSERT_TRUE(db->getEffectsForProductAndArtist.execute(effects, 100, "b", {}));
    ASSERT_EQ(1, effects.size());
    EXPECT_EQ(6, effects[0]->cmsId);

    EffectMap map;
    ASSERT_TRUE(db->getEffectMap.execute(map));
    // The map is keyed by cmsId and is not limited to a product, so effect 7 is in it too.
    EXPECT_EQ(3u, map.size());
    EXPECT_EQ(juce::String("Unused"), map[7]->name);
}

}  // namespace
