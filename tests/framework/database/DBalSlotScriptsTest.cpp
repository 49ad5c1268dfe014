/*
 * Tests the DBal operations that touch several rows or tables at once: swapping and resetting
 * slots, replacing presets, overrides, purging and clearing sensor mappings. Each test plants rows
 * through the board helper, runs the operation through DBal, and then checks both what had to
 * change and what had to stay, such as other boards, other slots or built-in presets. Where an
 * operation is refused, snapshots taken before and after show that no part of it was carried out.
 */
#include "DBalFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace framework::database {
namespace {

class DBalSlotScriptsTest : public DBalFixture {
protected:
    // The column text goes into the query as it stands, so it can also be an expression that joins
    // several columns. That lets one comparison cover a whole slot.
    std::string slotColumn(int boardId, int slot, const std::string& column) {
        return board.queryText("SELECT " + column + " FROM scFxState WHERE fk_boardId = " + std::to_string(boardId) +
                               " AND slot = " + std::to_string(slot) + ";");
    }

    // Board, slot, type and sensor together pick one value. Whether a row exists at all is checked
    // with count instead.
    std::int64_t sensorValue(int boardId, int slot, int type, int sensorId) {
        return board.queryInt("SELECT sensorValue FROM sensorState WHERE fk_boardId = " + std::to_string(boardId) +
                              " AND fk_slot = " + std::to_string(slot) + " AND fk_sensorType = " +
                              std::to_string(type) + " AND fk_sensorId = " + std::to_string(sensorId) + ";");
    }

    // A user preset of effect type 2 that no slot uses.
    void storeUserPreset(const std::string& id) {
        // A failed ASSERT leaves only this helper. The calling test goes on without the preset,
        // and its later checks fail as well.
        ASSERT_TRUE(dbal.storeSonocraft(id, 2, "factory", "User " + id, {0, 0, 0, 1}));
    }
};

TEST_F(DBalSlotScriptsTest, SwapSlotsExchangesEverythingButTheChainPosition) {
    ASSERT_TRUE(
        board.exec("UPDATE scFxState SET squeezeDisabled = 1, tempo = 90, tapTempo = 5, tempoSync = 1 "
                   "WHERE fk_boardId = 1 AND slot = 1;"
                   "UPDATE scFxState SET chainPosition = 9 WHERE fk_boardId = 1 AND slot = 3;"
                   "UPDATE sensorState SET sensorValue = 11 WHERE fk_boardId = 1 AND fk_slot = 1 AND fk_sensorType = 1;"
                   "UPDATE sensorState SET sensorValue = 33 WHERE fk_boardId = 1 AND fk_slot = 3 AND fk_sensorType = 1;"
                   "INSERT INTO globalSensorMap VALUES (1, 1, 3, 1, 0, 1);"
                   "INSERT INTO globalSensorMap VALUES (1, 1, 3, 1, 2, 1);"
                   "INSERT INTO globalSensorMap VALUES (1, 3, 3, 1, 0, 1);"
                   // A sensor that only slot 1 has keeps its value and its slot.
                   "INSERT INTO sensorState VALUES (0, 77, 1, 1, 4);"
                   "INSERT INTO scOverride VALUES (3, '20', 0);"));
    // Taken before the swap, to show afterwards that boards 2 and 3 were not touched.
    const std::string otherBoards = snapshot("scFxState", "fk_boardId <> 1");

    ASSERT_TRUE(dbal.swapSlots(1, 1, 3));

    // Slot 1 now has everything slot 3 had, 40,13,0,120,0,0, but keeps its own chain position 1.
    // Slot 3 gets 10,4,1,90,5,1 and keeps its 9. The signal order thus stays with the slot and not
    // with the preset.
    EXPECT_EQ(slotColumn(1, 1,
                         "fk_scId || ',' || fk_switchBehaviour || ',' || squeezeDisabled || ',' || tempo "
                         "|| ',' || tapTempo || ',' || tempoSync || ',' || chainPosition"),
              "40,13,0,120,0,0,1");
    EXPECT_EQ(slotColumn(1, 3,
                         "fk_scId || ',' || fk_switchBehaviour || ',' || squeezeDisabled || ',' || tempo "
                         "|| ',' || tapTempo || ',' || tempoSync || ',' || chainPosition"),
              "10,4,1,90,5,1,9");
    EXPECT_EQ(sensorValue(1, 1, 1, 0), 33);
    EXPECT_EQ(sensorValue(1, 3, 1, 2), 11);
    EXPECT_EQ(sensorValue(1, 1, 4, 0), 77);
    EXPECT_EQ(count("sensorState", "fk_boardId = 1 AND fk_slot = 3 AND fk_sensorType = 4"), 0);
    // Slot 1 had two mappings and slot 3 had one. After the swap it is the other way round.
    EXPECT_EQ(count("globalSensorMap", "fk_boardId = 1 AND fk_slotId = 3"), 2);
    EXPECT_EQ(count("globalSensorMap", "fk_boardId = 1 AND fk_slotId = 1 AND fk_sensorId = 0"), 1);
    // The override was planted on slot 3 and moves to slot 1 with the preset's settings.
    EXPECT_EQ(board.queryInt("SELECT slot FROM scOverride;"), 1);
    EXPECT_EQ(snapshot("scFxState", "fk_boardId <> 1"), otherBoards);

    // Swapping back restores the first state, the override included.
    ASSERT_TRUE(dbal.swapSlots(1, 3, 1));
    EXPECT_EQ(slotColumn(1, 1, "fk_scId"), "10");
    EXPECT_EQ(board.queryInt("SELECT slot FROM scOverride;"), 3);
}

TEST_F(DBalSlotScriptsTest, SwapSlotsWithItselfOrAMissingSlotChangesNothing) {
    const std::string before = snapshot("scFxState") + snapshot("sensorState") + snapshot("globalSensorMap");
    // Swapping a slot with itself counts as done and not as an error.
    EXPECT_TRUE(dbal.swapSlots(1, 2, 2));
    // Auxiliary slot 7 has mappings but no slot state: the swap is refused whole.
    EXPECT_FALSE(dbal.swapSlots(1, 2, 7));
    // One valid slot is not enough: if either of the two has no state, nothing is swapped.
    EXPECT_FALSE(dbal.swapSlots(1, -1, 2));
    EXPECT_EQ(snapshot("scFxState") + snapshot("sensorState") + snapshot("globalSensorMap"), before);
}

TEST_F(DBalSlotScriptsTest, ResetSlotToDefaultTakesTheTypesDefaultsAndDropsOnlyThatSlotsMappings) {
    // One mapping on the slot to be reset, one on another slot of the same board, and one on the
    // same slot of another board. Only the first may go.
    ASSERT_TRUE(
        board.exec("INSERT INTO globalSensorMap VALUES (1, 1, 3, 1, 0, 1);"
                   "INSERT INTO globalSensorMap VALUES (1, 2, 3, 1, 0, 1);"
                   "INSERT INTO globalSensorMap VALUES (2, 1, 3, 1, 0, 1);"));
    ASSERT_TRUE(dbal.selectBoard(1));
    ASSERT_TRUE(dbal.resetSlotToDefault(1, 6));
    // Effect type 6 brings its default preset 40 and switch behaviour 13, so both columns have to
    // be written together.
    EXPECT_EQ(slotColumn(1, 1, "fk_scId || ',' || fk_switchBehaviour"), "40,13");
    EXPECT_EQ(count("globalSensorMap", "fk_boardId = 1 AND fk_slotId = 1"), 0);
    EXPECT_EQ(count("globalSensorMap", "fk_boardId = 1 AND fk_slotId = 2"), 1);
    EXPECT_EQ(count("globalSensorMap", "fk_boardId = 2 AND fk_slotId = 1"), 1);

    // An unknown effect type has no default: nothing changes.
    const std::string before = snapshot("scFxState") + snapshot("globalSensorMap");
    // A refused reset must leave the mappings in place too, or the slot would keep its preset but
    // lose its sensors.
    EXPECT_FALSE(dbal.resetSlotToDefault(2, 99));
    EXPECT_EQ(snapshot("scFxState") + snapshot("globalSensorMap"), before);
}

TEST_F(DBalSlotScriptsTest, ReplaceSonocraftByDefaultChangesEverySlotOnEveryBoard) {
    // Puts preset 11 on a second board as well, so that a replacement limited to one board would
    // be noticed.
    ASSERT_TRUE(board.exec("UPDATE scFxState SET fk_scId = '11' WHERE fk_boardId = 3 AND slot = 4;"));
    EXPECT_TRUE(dbal.replaceSonocraftByDefault("11"));
    EXPECT_EQ(slotColumn(2, 1, "fk_scId"), "10");
    EXPECT_EQ(slotColumn(3, 4, "fk_scId"), "10");
    EXPECT_EQ(count("scFxState", "fk_scId = '11'"), 0);

    const std::string before = snapshot("scFxState");
    // A preset that is not stored has no effect type to take a default from, so the call fails
    // without changing a slot.
    EXPECT_FALSE(dbal.replaceSonocraftByDefault("no-such-preset"));
    // The quotes belong to the id. Taken as plain text it matches no preset, so no slot changes.
    EXPECT_FALSE(dbal.replaceSonocraftByDefault("x' OR '1'='1"));
    EXPECT_EQ(snapshot("scFxState"), before);
}

TEST_F(DBalSlotScriptsTest, SetSonocraftOverrideKeepsOneOverrideAndFailsWhole) {
    ASSERT_TRUE(dbal.setSonocraftOverride(1, "10", 0));
    // The override for slot 2 takes the place of the one for slot 1. There is at most one override
    // in all, not one for each slot.
    ASSERT_TRUE(dbal.setSonocraftOverride(2, "20", 1));
    EXPECT_EQ(dbal.countSlotOverrides(1), 0);
    EXPECT_EQ(dbal.countSlotOverrides(2), 1);

    // A preset that is not stored cannot be an override; the one there stays.
    EXPECT_FALSE(dbal.setSonocraftOverride(3, "missing", 0));
    std::vector<OverrideRow> overrides;
    ASSERT_TRUE(dbal.getSonocraftOverrides(overrides));
    ASSERT_EQ(overrides.size(), 1u);
    EXPECT_EQ(overrides[0].slot, 2);
    EXPECT_EQ(overrides[0].scId, "20");
    EXPECT_TRUE(overrides[0].isTemp);
}

TEST_F(DBalSlotScriptsTest, DeleteTemporaryOverridesRemovesOnlyUnusedUserPresets) {
    EXPECT_FALSE(dbal.deleteTemporaryOverrides());  // nothing to remove

    storeUserPreset("temp");
    ASSERT_TRUE(dbal.setSonocraftOverride(1, "temp", 1));
    // Both the override and its preset are removed, since the preset is a user's own, marked
    // temporary and used by no slot.
    EXPECT_TRUE(dbal.deleteTemporaryOverrides());
    EXPECT_EQ(count("sonocraft", "pk_scId = 'temp'"), 0);
    EXPECT_EQ(count("scOverride"), 0);

    // A built-in preset, or one a slot uses, is never removed with its override.
    ASSERT_TRUE(dbal.setSonocraftOverride(1, "20", 1));
    // True refers to the override, which is gone. The preset itself stays because it is built in.
    EXPECT_TRUE(dbal.deleteTemporaryOverrides());
    EXPECT_EQ(count("sonocraft", "pk_scId = '20'"), 1);
    storeUserPreset("used");
    // A single use on one slot of board 3 is enough to keep the preset.
    ASSERT_TRUE(board.exec("UPDATE scFxState SET fk_scId = 'used' WHERE fk_boardId = 3 AND slot = 0;"));
    ASSERT_TRUE(dbal.setSonocraftOverride(2, "used", 1));
    EXPECT_TRUE(dbal.deleteTemporaryOverrides());
    EXPECT_EQ(count("sonocraft", "pk_scId = 'used'"), 1);
    EXPECT_EQ(count("scOverride"), 0);
}

TEST_F(DBalSlotScriptsTest, DeleteTemporaryOverridesOfSlotLeavesOtherSlotsAlone) {
    storeUserPreset("temp");
    ASSERT_TRUE(dbal.setSonocraftOverride(4, "temp", 1));
    // Slot 3 has no override, yet the result is true. deleteTemporaryOverrides gives false when
    // there is nothing to remove.
    EXPECT_TRUE(dbal.deleteTemporaryOverridesOfSlot(3));
    EXPECT_EQ(count("scOverride"), 1);
    EXPECT_TRUE(dbal.deleteTemporaryOverridesOfSlot(4));
    EXPECT_EQ(count("scOverride"), 0);
    EXPECT_EQ(count("sonocraft", "pk_scId = 'temp'"), 0);

    storeUserPreset("kept");
    ASSERT_TRUE(dbal.setSonocraftOverride(4, "kept", 0));  // not temporary: the preset stays
    EXPECT_TRUE(dbal.deleteTemporaryOverridesOfSlot(4));
    EXPECT_EQ(count("sonocraft", "pk_scId = 'kept'"), 1);
}

TEST_F(DBalSlotScriptsTest, PurgeKeepsDeletedPresetsThatASlotUses) {
    storeUserPreset("gone");
    storeUserPreset("inUse");
    // Makes slot 5 of board 2 depend on the preset. Purging it would leave that slot with an id
    // that no longer exists.
    ASSERT_TRUE(board.exec("UPDATE scFxState SET fk_scId = 'inUse' WHERE fk_boardId = 2 AND slot = 5;"));
    ASSERT_TRUE(dbal.markSonocraftDeleted("gone"));
    ASSERT_TRUE(dbal.markSonocraftDeleted("inUse"));
    // The call gives true although nothing is marked, so its result does not show whether the
    // preset will be purged.
    ASSERT_TRUE(dbal.markSonocraftDeleted("10"));  // built in: never marked

    EXPECT_TRUE(dbal.purgeDeletedSonocrafts());
    EXPECT_EQ(count("sonocraft", "pk_scId = 'gone'"), 0);
    EXPECT_EQ(count("sonocraft", "pk_scId = 'inUse'"), 1);
    EXPECT_EQ(count("sonocraft", "pk_scId = '10'"), 1);
}

TEST_F(DBalSlotScriptsTest, SensorMapDeletesWorkOnTheCurrentBoard) {
    // Two mappings on board 1 and one on board 2. The last has the same slot as the second, to
    // show that the deletes go by board as well.
    ASSERT_TRUE(
        board.exec("INSERT INTO globalSensorMap VALUES (1, 1, 3, 1, 0, 1);"
                   "INSERT INTO globalSensorMap VALUES (1, 2, 3, 1, 1, 1);"
                   "INSERT INTO globalSensorMap VALUES (2, 2, 3, 1, 1, 1);"));
    ASSERT_TRUE(dbal.selectBoard(1));
    EXPECT_TRUE(dbal.deleteGlobalSensorMapForSlot(2));
    // The one mapping left for slot 2 is the one on board 2.
    EXPECT_EQ(count("globalSensorMap", "fk_slotId = 2"), 1);

    // Footswitch maps of every slot but auxiliary slot 7.
    EXPECT_TRUE(dbal.clearFootswitchSensorMaps());
    // What remains on board 1 is the seeded mapping of auxiliary slot 7, which this clearing
    // spares.
    EXPECT_EQ(count("globalSensorMap", "fk_boardId = 1"), 1);
    EXPECT_TRUE(dbal.clearFootswitchSensorMaps());  // nothing left to clear: still done

    // Deleting by type and sensor makes no exception for slot 7, so board 1 ends up with no
    // mappings.
    EXPECT_TRUE(dbal.deleteGlobalSensorMapForTypeAndSensor(1, 3));
    EXPECT_EQ(count("globalSensorMap", "fk_boardId = 1"), 0);
    // Board 2 keeps its planted mapping and its seeded one through all the deletes above.
    EXPECT_EQ(count("globalSensorMap", "fk_boardId = 2"), 2);
}

}  // namespace
}  // namespace framework::database
