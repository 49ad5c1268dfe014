/*
 * Checks the reads and small writes of DBal against a real SQLite file. Most tests follow one
 * path: change or seed rows, call DBal, then compare the filled row or list, or read the table
 * back through the board helper, which works beside DBal's own connection. Targets often start
 * with a stale entry or a marker text, so that a test can tell a list that was emptied from one
 * that was appended to, and a row that was filled from one left alone. Much of what is pinned down
 * here is the meaning of the returned bool, which differs between methods.
 */
#include "DBalFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <map>
#include <vector>

namespace framework::database {
namespace {

using simulation::BoardDatabaseFile;
using ::testing::ElementsAre;

class DBalQueriesTest : public DBalFixture {};

// Keeps the order of the rows, so that a comparison with ElementsAre checks the sort order of a
// query as well as its content.
std::vector<std::string> namesOf(const std::vector<SonocraftRow>& rows) {
    std::vector<std::string> names;
    for (const SonocraftRow& row : rows)
        names.push_back(row.scName);
    return names;
}

// The list starts with one default row. Exactly six names may come back, so the call has to empty
// the list before filling it.
TEST_F(DBalQueriesTest, EffectTypesLeaveOutTypeFourAndComeByTypeName) {
    std::vector<EffectTypeRow> types{EffectTypeRow{}};
    // The pointer is passed by reference and its value chooses the mode: a non-null pointer names
    // the list to fill, a null one asks for the list that DBal keeps, as the next test does.
    std::vector<EffectTypeRow>* given = &types;
    ASSERT_TRUE(dbal.getEffectTypes(given));
    std::vector<std::string> typeNames;
    for (const EffectTypeRow& type : types) {
        EXPECT_NE(type.id, 4);
        typeNames.push_back(type.typeName);
    }
    EXPECT_THAT(typeNames, ElementsAre("Delay", "Drive", "Dynamics", "Empty", "Modulation", "Reverb"));
    // Index 2 is "Dynamics", third by name although its id is 7: the order comes from the type
    // name and not from the id.
    EXPECT_EQ(types[2].id, 7);
    EXPECT_TRUE(types[2].singleton);
    EXPECT_EQ(types[2].defaultScId, "51");
    EXPECT_EQ(types[2].showInScFxList, 0);
}

TEST_F(DBalQueriesTest, EffectTypesAreReadOnceForCallersOfTheKeptList) {
    // Null on entry. The call makes it point to DBal's own list, so the caller does not own the
    // result and must not delete it.
    std::vector<EffectTypeRow>* first = nullptr;
    ASSERT_TRUE(dbal.getEffectTypes(first));
    ASSERT_NE(first, nullptr);
    const std::size_t size = first->size();

    // The row is added through the other connection after the first read, so DBal has no part in
    // the change and its kept list cannot know of it.
    ASSERT_TRUE(
        board.exec("INSERT INTO scFx (pk_scFxId, scFxName, shortName, typeName) VALUES (8, 'New', 'New', 'Zeta');"));
    std::vector<EffectTypeRow>* second = nullptr;
    ASSERT_TRUE(dbal.getEffectTypes(second));
    // Same address and same size: the second call hands out the first list again and does not show
    // the new type.
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->size(), size);

    // A caller's own list is read afresh.
    std::vector<EffectTypeRow> fresh;
    std::vector<EffectTypeRow>* own = &fresh;
    ASSERT_TRUE(dbal.getEffectTypes(own));
    EXPECT_EQ(fresh.size(), size + 1);
}

TEST_F(DBalQueriesTest, PresetListsOrderBuiltInFirstAndHideUnlistedPresets) {
    // "Aardvark" sorts before both built-in names, so its last place in the result can only come
    // from the built-in presets being put first.
    ASSERT_TRUE(dbal.storeSonocraft("u1", 2, "factory", "Aardvark", {}));
    ASSERT_TRUE(dbal.storeSonocraft("u2", 2, "factory", "Hidden", {}));
    ASSERT_TRUE(board.exec("UPDATE sonocraft SET showInList = 0 WHERE pk_scId = 'u2';"));

    std::vector<SonocraftRow> rows{SonocraftRow{}};
    ASSERT_TRUE(dbal.getSonocraftsOfEffectType(rows, 2));
    EXPECT_THAT(namesOf(rows), ElementsAre("Slapback", "Tape Echo", "Aardvark"));
    EXPECT_TRUE(rows[1].isDefault);
    EXPECT_TRUE(rows[1].builtIn);
    EXPECT_FALSE(rows[2].builtIn);

    ASSERT_TRUE(dbal.getSonocraftsOfEffectTypeByBuiltIn(rows, 2));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].scName, "Aardvark");

    // showInList affects the lists only. A read by id still finds the hidden preset.
    SonocraftRow hidden;
    EXPECT_TRUE(dbal.getSonocraftInfo(&hidden, "u2"));
    EXPECT_EQ(hidden.scName, "Hidden");
    // A null target is accepted, and the result still says that the preset was found.
    EXPECT_TRUE(dbal.getSonocraftInfo(nullptr, "u2"));
    // For an unknown id the call returns false and does not touch the row, which therefore still
    // holds "Hidden".
    EXPECT_FALSE(dbal.getSonocraftInfo(&hidden, "missing"));
    EXPECT_EQ(hidden.scName, "Hidden");

    // The list reads a builtIn of 2 as set (above 0), the single read does not (equal to 1).
    ASSERT_TRUE(board.exec("UPDATE sonocraft SET builtIn = 2 WHERE pk_scId = 'u1';"));
    ASSERT_TRUE(dbal.getSonocraftsOfEffectType(rows, 2));
    EXPECT_TRUE(rows[1].builtIn || rows[0].builtIn);
    SonocraftRow info;
    ASSERT_TRUE(dbal.getSonocraftInfo(&info, "u1"));
    EXPECT_FALSE(info.builtIn);
}

TEST_F(DBalQueriesTest, PresetDataComeSwappedOrPlainAndTooLongDataAreRefused) {
    // Ten bytes are two whole groups of four and a rest of two, which shows how the swapped read
    // treats an incomplete group.
    const std::vector<std::uint8_t> tenBytes = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A};
    ASSERT_TRUE(dbal.storeSonocraft("ten", 2, "factory", "Ten", tenBytes));

    SonocraftDataRow swapped;
    ASSERT_TRUE(dbal.getSonocraftData(swapped, "ten", true));
    EXPECT_EQ(swapped.slot, 0);
    EXPECT_EQ(swapped.scId, "ten");
    EXPECT_EQ(swapped.length, 10u);
    // Each group of four is reversed: 01 02 03 04 becomes 04 03 02 01. The rest, 09 0A, is no
    // whole group and reads as zeros, yet length still says 10. A caller of the swapped read
    // cannot take length as the number of bytes that carry data.
    EXPECT_THAT(std::vector<std::uint8_t>(swapped.data.begin(), swapped.data.begin() + 12),
                ElementsAre(0x04, 0x03, 0x02, 0x01, 0x08, 0x07, 0x06, 0x05, 0, 0, 0, 0));

    SonocraftArtistRow plain;
    ASSERT_TRUE(dbal.getSonocraftWithArtist(plain, "ten", false));
    EXPECT_EQ(plain.length, 10u);
    // Without swapping all ten bytes arrive in stored order, the last two included, and the byte
    // after them is zero.
    EXPECT_EQ(std::vector<std::uint8_t>(plain.data.begin(), plain.data.begin() + 10), tenBytes);
    EXPECT_EQ(plain.data[10], 0);
    EXPECT_EQ(plain.artistName, "Factory");

    ASSERT_TRUE(dbal.storeSonocraft("long", 2, "factory", "Long", std::vector<std::uint8_t>(2000, 0xAB)));
    // 2000 bytes are refused and not cut short. The target keeps the row of the earlier read, so
    // its content says nothing unless the result is checked.
    EXPECT_FALSE(dbal.getSonocraftData(swapped, "long", true));
    EXPECT_EQ(swapped.scId, "ten");
    EXPECT_FALSE(dbal.getSonocraftWithArtist(plain, "long", false));
    EXPECT_EQ(plain.scId, "ten");

    // 1024 bytes still fit, and the length is reported in full.
    ASSERT_TRUE(dbal.storeSonocraft("full", 2, "factory", "Full", std::vector<std::uint8_t>(1024, 0xCD)));
    EXPECT_TRUE(dbal.getSonocraftData(swapped, "full", false));
    EXPECT_EQ(swapped.length, 1024u);

    // A slot of the current board holding the long preset spoils the list read but not the others.
    ASSERT_TRUE(board.exec("UPDATE scFxState SET fk_scId = 'long' WHERE fk_boardId = 1 AND slot = 5;"));
    std::vector<SonocraftDataRow> slots;
    // Slot 5 is the last one read, so slots 0 to 4 are already in the list when the read fails. On
    // false the list may be partly filled and is not cleared.
    EXPECT_FALSE(dbal.getCurrentBoardSonocraftData(slots));
    EXPECT_EQ(slots.size(), 5u);
}

// Uses a plain TEST because the fixture would bring the seeded rows. Here the tables exist but are
// empty.
TEST(DBalDefaultsTest, QueriesWithoutARowGiveTheirStatedDefaults) {
    BoardDatabaseFile empty(BoardDatabaseFile::Contents::kSchemaOnly);
    // Declared after the file, so it is destroyed first and lets go of its connection before the
    // file object goes.
    DBal dbal(empty.path());
    ASSERT_TRUE(dbal.isReady());

    // Wrapping each call in a function lets getters with different parameters and result types
    // share one table. The flags are widened to an integer for the same reason.
    struct Case {
        const char* name;
        std::function<std::int32_t()> query;
        std::int32_t expected;
    };
    // A default of -1 lets a caller tell a missing row from a stored 0. For the getters that
    // default to 0 the two cases look the same.
    const std::vector<Case> cases = {
        {"getSlotSensorValue", [&] { return dbal.getSlotSensorValue(0); }, -1},
        {"getBoardSlotSensorValue", [&] { return dbal.getBoardSlotSensorValue(0, 1); }, -1},
        {"isSqueezeDisabled", [&] { return dbal.isSqueezeDisabled(0); }, -1},
        {"countSonocraftsOfEffectType (a count always has a row)", [&] { return dbal.countSonocraftsOfEffectType(1); },
         0},
        {"getBoardCount", [&] { return dbal.getBoardCount(); }, 0},
        {"countSlotsUsingSonocraft", [&] { return dbal.countSlotsUsingSonocraft("2"); }, 0},
        {"countSlotOverrides", [&] { return dbal.countSlotOverrides(0); }, 0},
        {"getSystemTapTempo", [&] { return dbal.getSystemTapTempo(); }, 0},
        {"getSlotTapTempo", [&] { return dbal.getSlotTapTempo(0); }, 0},
        {"getLastSlotEdited", [&] { return dbal.getLastSlotEdited(); }, 0},
        {"getSlotTempo", [&] { return dbal.getSlotTempo(0); }, 0},
        {"getSlotTempoSync", [&] { return dbal.getSlotTempoSync(0); }, 0},
        {"getIntValueForKey", [&] { return dbal.getIntValueForKey(1); }, 0},
        {"isExprPedalInserted", [&] { return std::int32_t{dbal.isExprPedalInserted()}; }, 0},
        {"isExtLoopInserted", [&] { return std::int32_t{dbal.isExtLoopInserted()}; }, 0},
        {"getGlobalSensorType5", [&] { return std::int32_t{dbal.getGlobalSensorType5()}; }, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.query(), c.expected) << c.name;
    // Text queries without a row give empty text, which is also what a NULL column reads as.
    EXPECT_EQ(dbal.getScFxName(1), "");
    EXPECT_EQ(dbal.getDefaultSonocraftIdFor("2"), "");

    // List queries on empty tables succeed with an emptied list.
    std::vector<BoardRow> boards{BoardRow{}};
    EXPECT_TRUE(dbal.getBoards(boards));
    EXPECT_TRUE(boards.empty());
    std::vector<OverrideRow> overrides{OverrideRow{}};
    EXPECT_TRUE(dbal.getSonocraftOverrides(overrides));
    EXPECT_TRUE(overrides.empty());
}

TEST_F(DBalQueriesTest, ColumnConversionsFollowTheirRules) {
    // Flags by "TRUE": exact text only.
    struct FlagCase {
        const char* stored;
        bool expected;
    };
    // The comparison takes neither another case nor a trailing space, so whatever writes such a
    // column has to store exactly "TRUE".
    for (const FlagCase& c :
         {FlagCase{"TRUE", true}, FlagCase{"true", false}, FlagCase{"TRUE ", false}, FlagCase{"FALSE", false}}) {
        ASSERT_TRUE(board.exec(std::string("UPDATE scFx SET singleton = '") + c.stored + "' WHERE pk_scFxId = 3;"));
        ScFxRow row;
        ASSERT_TRUE(dbal.getScFx(row, 3));
        EXPECT_EQ(row.singleton, c.expected) << '"' << c.stored << '"';
        // The neighbouring columns are checked too, to see that the changed flag does not shift or
        // spoil the rest of the row.
        EXPECT_EQ(row.scFxName, "Spring Reverb");
        EXPECT_EQ(row.defaultScId, "20");
    }

    // Integer columns holding text.
    ASSERT_TRUE(
        board.exec("UPDATE settings SET value = 'abc' WHERE pk_settingsId = 'midiChannel';"
                   "UPDATE settings SET value = '12 beats' WHERE pk_settingsId = 'displayBrightness';"));
    std::map<std::string, std::int32_t> settings{{"stale", 1}};
    // The map is emptied first, so "stale" disappears. getSettings, in contrast, appends to what
    // it is given.
    ASSERT_TRUE(dbal.getSettingsMap(settings));
    EXPECT_EQ(settings.count("stale"), 0u);
    EXPECT_EQ(settings.at("tempo"), 1);
    // Text is read up to the end of its leading number: "12 beats" gives 12, and "abc" has no
    // number and gives 0, which cannot be told from a stored 0.
    EXPECT_EQ(settings.at("midiChannel"), 0);
    EXPECT_EQ(settings.at("displayBrightness"), 12);

    // A NULL text column reads as empty text.
    ASSERT_TRUE(board.exec("UPDATE scFx SET fk_defaultSc = NULL WHERE pk_scFxId = 3;"));
    ScFxRow row;
    ASSERT_TRUE(dbal.getScFx(row, 3));
    EXPECT_EQ(row.defaultScId, "");
}

TEST_F(DBalQueriesTest, SettingsAppendAndFilterByTheExactGroupName) {
    std::vector<SettingRow> settings;
    ASSERT_TRUE(dbal.getSettings(settings));
    const std::size_t all = settings.size();
    ASSERT_EQ(all, 10u);
    // The list is passed in again without clearing: 10 rows become 20. A caller that reuses a list
    // has to empty it itself.
    ASSERT_TRUE(dbal.getSettings(settings));
    EXPECT_EQ(settings.size(), 2 * all);

    std::vector<SettingRow> midi;
    // No group is called exactly "midi". That counts as a successful query with no rows and not as
    // a failure.
    ASSERT_TRUE(dbal.getSettingsOfGroup(midi, "midi"));
    EXPECT_TRUE(midi.empty());
    ASSERT_TRUE(dbal.getSettingsOfGroup(midi, "ProductInfo"));
    ASSERT_EQ(midi.size(), 2u);
    EXPECT_TRUE(midi[0].readOnly);
    EXPECT_TRUE(midi[0].groupReadOnly);
    EXPECT_EQ(midi[0].groupName, "ProductInfo");

    EXPECT_TRUE(dbal.setSettingValue("midiChannel", 5));
    // An unknown setting gives false, because no row was changed.
    EXPECT_FALSE(dbal.setSettingValue("noSuchSetting", 5));
    EXPECT_EQ(board.queryText("SELECT value FROM settings WHERE pk_settingsId = 'midiChannel';"), "5");
    EXPECT_TRUE(dbal.setSystemInfoValue(3, "bootCount"));
    // Here an unknown key still gives true, so the result of setSystemInfoValue does not prove
    // that anything was stored.
    EXPECT_TRUE(dbal.setSystemInfoValue(3, "noSuchKey"));
    EXPECT_EQ(board.queryText("SELECT systemInfoValue FROM systemInfo WHERE systemInfoKey = 'bootCount';"), "3");
}

TEST_F(DBalQueriesTest, TapTempoIsKeptAtItsThreeLevels) {
    ASSERT_TRUE(dbal.selectBoard(1));
    EXPECT_TRUE(dbal.setBoardTapTempo(100));
    // Storing the value that is already there gives false. For this setter false can mean "no
    // change needed" and need not be an error.
    EXPECT_FALSE(dbal.setBoardTapTempo(100));
    EXPECT_TRUE(dbal.setSystemTapTempo(140));
    EXPECT_FALSE(dbal.setSystemTapTempo(140));

    struct Case {
        const char* level;
        int type;
        int tempo;
    };
    // The "tempo" setting picks the level that is read: 1 gives the board's 100, 2 the system's
    // 140, and 0 neither of them, so the tempo is 0.
    for (const Case& c : {Case{"1", 1, 100}, Case{"2", 2, 140}, Case{"0", 0, 0}}) {
        ASSERT_TRUE(dbal.setSettingValue("tempo", c.type));
        TapTempoSetting setting;
        ASSERT_TRUE(dbal.getTapTempoSetting(setting));
        EXPECT_EQ(setting.tapTempoType, c.type) << c.level;
        EXPECT_EQ(setting.tapTempo, c.tempo) << c.level;
    }

    // Slot 1 has switch behaviour 4, slot 2 has 2: only the first keeps a tap tempo.
    EXPECT_TRUE(dbal.setSlotTapTempo(1, 80));
    EXPECT_FALSE(dbal.setSlotTapTempo(1, 80));
    // True does not mean that the 80 was kept: slot 2 reads back 0 below.
    EXPECT_TRUE(dbal.setSlotTapTempo(2, 80));
    EXPECT_EQ(dbal.getSlotTapTempo(1), 80);
    EXPECT_EQ(dbal.getSlotTapTempo(2), 0);
    // The system tempo still has the 140 from above, so writing a slot's tempo does not reach the
    // system level.
    EXPECT_EQ(dbal.getSystemTapTempo(), 140);

    EXPECT_TRUE(dbal.setSlotTempo(3, 95));
    EXPECT_EQ(dbal.getSlotTempo(3), 95);
    EXPECT_TRUE(dbal.setTempoSync(3, 1));
    EXPECT_FALSE(dbal.setTempoSync(3, 1));
    EXPECT_EQ(dbal.getSlotTempoSync(3), 1);
    EXPECT_TRUE(dbal.setSwitchBehaviour(3, 4));
    // There is no slot 9, so no row is changed and the result is false.
    EXPECT_FALSE(dbal.setSwitchBehaviour(9, 4));
}

TEST_F(DBalQueriesTest, SystemStateFlagsAndBoardSelection) {
    EXPECT_TRUE(dbal.setExprPedalInserted(1));
    // Unlike the tap tempo setters, this one also gives true when the value is already stored.
    EXPECT_TRUE(dbal.setExprPedalInserted(1));
    EXPECT_TRUE(dbal.isExprPedalInserted());
    // 256 does not fit into eight bits and becomes 0 in the cast, so the call stores "not
    // inserted".
    EXPECT_TRUE(dbal.setExtLoopInserted(static_cast<std::uint8_t>(256)));
    EXPECT_FALSE(dbal.isExtLoopInserted());

    EXPECT_TRUE(dbal.selectBoard(2));
    EXPECT_TRUE(dbal.selectBoard(2));
    // An unknown board is refused and the selection stays on board 2, which the next line
    // confirms.
    EXPECT_FALSE(dbal.selectBoard(42));
    EXPECT_EQ(currentBoard(), 2);
    // An argument of 1 steps to the board before and 0 to the board after, both going round at the
    // ends: 2 to 1, 1 to 3, then 3 to 1.
    EXPECT_TRUE(dbal.selectAdjacentBoard(1));
    EXPECT_EQ(currentBoard(), 1);
    EXPECT_TRUE(dbal.selectAdjacentBoard(1));  // wraps to the last board
    EXPECT_EQ(currentBoard(), 3);
    EXPECT_TRUE(dbal.selectAdjacentBoard(0));
    EXPECT_EQ(currentBoard(), 1);

    EXPECT_TRUE(dbal.setLastSlotEdited(2));
    EXPECT_TRUE(dbal.setLastSlotEdited(2));
    EXPECT_EQ(dbal.getLastSlotEdited(), 2);
    SlotChainRow last;
    ASSERT_TRUE(dbal.getLastSlotEditedInfo(last));
    EXPECT_EQ(last.slot, 2);
    EXPECT_EQ(last.scId, "20");
    // This query does not deliver a place in the chain. The -1 must not be used as a position.
    EXPECT_EQ(last.chainPosition, -1);

    BoardRow kept;
    kept.name = "kept";
    // True only says that the query ran. With no board 42 the row is left as it was, so a caller
    // has to recognise a missing board by other means.
    EXPECT_TRUE(dbal.getBoardById(kept, 42));
    EXPECT_EQ(kept.name, "kept");
    EXPECT_TRUE(dbal.getBoardById(kept, 3));
    EXPECT_EQ(kept.name, "Board 3");

    EXPECT_TRUE(dbal.renameBoard(42, "nobody"));
    // renameBoard gives true for a missing board as well; only the change count tells the two
    // cases apart. It has to be read right after the write it is meant for.
    EXPECT_EQ(dbal.getChangeCount(), 0);
    EXPECT_TRUE(dbal.renameBoard(3, "Third"));
    EXPECT_EQ(dbal.getChangeCount(), 1);
}

TEST_F(DBalQueriesTest, SlotAssignmentKeepsTheSwitchBehaviourOnlyWithinAnEffectType) {
    ASSERT_TRUE(dbal.selectBoard(1));
    // Sets a value other than the 13 expected later, so that keeping and replacing the behaviour
    // give different results.
    ASSERT_TRUE(dbal.setSwitchBehaviour(1, 7));
    EXPECT_TRUE(dbal.assignSonocraftToSlot("11", 1));  // delay to delay
    EXPECT_EQ(board.queryInt("SELECT fk_switchBehaviour FROM scFxState WHERE fk_boardId = 1 AND slot = 1;"), 7);
    EXPECT_TRUE(dbal.assignSonocraftToSlot("40", 1));  // delay to tremolo
    EXPECT_EQ(board.queryInt("SELECT fk_switchBehaviour FROM scFxState WHERE fk_boardId = 1 AND slot = 1;"), 13);
    EXPECT_FALSE(dbal.assignSonocraftToSlot("40", 6));  // not a slot of the board

    std::vector<SlotChainRow> slots;
    ASSERT_TRUE(dbal.getCurrentBoardSlotInfo(slots));
    ASSERT_EQ(slots.size(), 6u);
    EXPECT_EQ(slots[1].scId, "40");
    EXPECT_EQ(slots[1].scFxId, 6);
    EXPECT_TRUE(dbal.setChainPosition(1, 4));
    ASSERT_TRUE(dbal.getSlotChains(slots));
    // Three boards with six slots each: getSlotChains covers every board, while
    // getCurrentBoardSlotInfo above gives the six slots of the selected one.
    EXPECT_EQ(slots.size(), 18u);

    std::vector<ScFxInfo> infos;
    ASSERT_TRUE(dbal.getScFxInfoForCurrentBoard(infos));
    ASSERT_EQ(infos.size(), 6u);
    // The position set by setChainPosition(1, 4) shows up here, so that call worked on the
    // selected board.
    EXPECT_EQ(infos[1].chainPosition, 4);
    EXPECT_EQ(infos[1].artistName, "Factory");
    ScFxInfo one;
    EXPECT_TRUE(dbal.getScFxInfoForCurrentBoardSlot(one, 1));
    EXPECT_EQ(one.scName, "Slow Pulse");
    one.scName = "unchanged";
    EXPECT_FALSE(dbal.getScFxInfoForCurrentBoardSlot(one, 9));
    EXPECT_EQ(one.scName, "unchanged");

    std::vector<AuxChainRow> aux;
    ASSERT_TRUE(dbal.getAuxFxChains(aux));
    // Two auxiliary slots on each of three boards.
    EXPECT_EQ(aux.size(), 6u);
    EXPECT_TRUE(dbal.setAuxFxFollow(6, 2, 1));
    // The order matters: giving slot 6 a fixed position after it was told to follow ends the
    // following, so followScFx goes back to -1 and followType to 0.
    EXPECT_TRUE(dbal.setAuxFxPosition(6, 3));
    std::vector<AuxFxStateRow> states;
    ASSERT_TRUE(dbal.getAuxFxStates(states));
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].afterSlotInChain, 3);
    EXPECT_EQ(states[0].followScFx, -1);
    EXPECT_EQ(states[0].followType, 0);
}

TEST_F(DBalQueriesTest, SensorValuesAndMappings) {
    ASSERT_TRUE(dbal.selectBoard(1));
    EXPECT_TRUE(dbal.setSlotSensorValueType1(2, 1, 700));
    std::vector<std::int32_t> values{99};
    ASSERT_TRUE(dbal.getSlotSensorValuesType1(values, 2));
    // Only sensor 1 changes. The other two keep 512, and the 99 put in beforehand is gone.
    EXPECT_THAT(values, ElementsAre(512, 700, 512));
    EXPECT_FALSE(dbal.setSlotSensorValueType1(2, 9, 1));  // no such sensor

    EXPECT_TRUE(dbal.setSlotSensorValueType4(2, 1, 40));
    ASSERT_TRUE(dbal.getSlotSensorValuesType4(values, 2));
    // The same list is reused, and none of the three type 1 values remain in it.
    EXPECT_THAT(values, ElementsAre(40));

    EXPECT_TRUE(dbal.setSlotSensorValue(2, 1));
    EXPECT_TRUE(dbal.setSlotSensorValue(2, 1));  // already stored
    EXPECT_EQ(dbal.getSlotSensorValue(2), 1);
    // Slot 2 of board 2 still has 0, so setSlotSensorValue wrote to the selected board only.
    EXPECT_EQ(dbal.getBoardSlotSensorValue(2, 2), 0);

    // Starts as true because a missing row and a stored 0 would otherwise look alike. Callers have
    // to set the default they want before the call.
    bool flag = true;
    EXPECT_TRUE(dbal.getBoardSlotSensorValuesType6(flag, 2, 3));
    EXPECT_TRUE(flag);  // no row: untouched
    EXPECT_TRUE(dbal.setBoardSlotSensorValueType6(2, 3, 0, 0));
    EXPECT_TRUE(dbal.getBoardSlotSensorValuesType6(flag, 2, 3));
    EXPECT_FALSE(flag);

    EXPECT_FALSE(dbal.getGlobalSensorType5());
    // Any value but 0 reads as set, here 7. The 256 further down becomes 0 in the cast and reads
    // as not set.
    EXPECT_TRUE(dbal.setGlobalSensorType5(7));
    EXPECT_TRUE(dbal.getGlobalSensorType5());
    EXPECT_TRUE(dbal.setGlobalSensorType5(static_cast<std::uint8_t>(256)));
    EXPECT_FALSE(dbal.getGlobalSensorType5());

    EXPECT_EQ(dbal.isSqueezeDisabled(0), 0);  // slot 0 has switch behaviour 1
    // Slot 1 exists but has switch behaviour 4, and the answer is -1, the same as for a slot
    // without a row.
    EXPECT_EQ(dbal.isSqueezeDisabled(1), -1);
    EXPECT_TRUE(dbal.setSqueezeDisabled(0, 1));
    EXPECT_FALSE(dbal.setSqueezeDisabled(0, 1));
    EXPECT_EQ(dbal.isSqueezeDisabled(0), 1);

    // The first call uses the selected board, which is 1, and the second names board 1 itself.
    // Both mappings therefore land on slot 2 of the same board and are read back together.
    EXPECT_TRUE(dbal.setGlobalSensorMappingCurrentBoard(2, 3, 0));
    EXPECT_TRUE(dbal.setGlobalSensorMapping(1, 2, 3, 2));
    std::vector<GlobalSensorMapRow> maps;
    ASSERT_TRUE(dbal.getGlobalSensorMapForSlot(maps, 2));
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0].sensorId, 2);
    EXPECT_EQ(maps[0].globalSensorTypeId, 1);
    EXPECT_EQ(maps[0].sensorType, 1);
    ASSERT_TRUE(dbal.getGlobalSensorMapForSensor(maps, 3));
    EXPECT_EQ(maps.size(), 3u);  // with auxiliary slot 7

    EXPECT_TRUE(dbal.deleteGlobalSensorMappingCurrentBoard(2, 3, 0));
    // Deleting a mapping that is already gone gives false, unlike removeBoardUserSonocraft, which
    // can be repeated with the same result.
    EXPECT_FALSE(dbal.deleteGlobalSensorMappingCurrentBoard(2, 3, 0));
    EXPECT_TRUE(dbal.deleteGlobalSensorMapping(1, 2, 3, 2));

    std::vector<ScFxSensorLabelRow> labels;
    ASSERT_TRUE(dbal.getScFxSensorLabels(labels, 2));
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].label, "Decay");
}

TEST_F(DBalQueriesTest, PresetsArtistsAndUserPresets) {
    ASSERT_TRUE(dbal.storeSonocraft("user", 3, "factory", "Mine", {0, 0, 0, 5}));
    ASSERT_TRUE(dbal.markSonocraftDeleted("user"));
    // Storing under an existing id replaces the preset and also takes back its deleted mark, so a
    // later purge would not pick it up.
    ASSERT_TRUE(dbal.storeSonocraft("user", 3, "factory", "Mine again", {0, 0, 0, 6}));
    EXPECT_EQ(board.queryInt("SELECT deleted FROM sonocraft WHERE pk_scId = 'user';"), 0);
    EXPECT_EQ(dbal.countSonocraftsOfEffectType(3), 2);
    // The answer is the default of the effect type the preset belongs to, here type 3, and not the
    // id that was passed in.
    EXPECT_EQ(dbal.getDefaultSonocraftIdFor("user"), "20");
    EXPECT_EQ(dbal.getScFxName(3), "Spring Reverb");

    EXPECT_TRUE(dbal.renameSonocraft("user", "Renamed"));
    EXPECT_TRUE(dbal.updateSonocraftNameAndData("user", "Both", {1, 2, 3, 4}));
    SonocraftDataRow data;
    ASSERT_TRUE(dbal.getSonocraftData(data, "user", false));
    // The plain read keeps the stored order, so the fourth byte is 4. A swapped read would have 1
    // there.
    EXPECT_EQ(data.data[3], 4);

    EXPECT_TRUE(dbal.addArtist("a1", "Someone"));
    // An id in use is refused and the first name stays. addArtist never overwrites, in contrast to
    // storeSonocraft.
    EXPECT_FALSE(dbal.addArtist("a1", "Someone else"));
    datamodel::Artist artist;
    ASSERT_TRUE(dbal.getArtist(artist, "a1"));
    EXPECT_EQ(artist.name, "Someone");
    EXPECT_FALSE(dbal.getArtist(artist, "a2"));

    EXPECT_TRUE(dbal.addBoardUserSonocraft(2, 1, "user"));
    // Adding twice succeeds but leaves a single entry, as the list below shows. Removing twice
    // succeeds too.
    EXPECT_TRUE(dbal.addBoardUserSonocraft(2, 1, "user"));
    std::vector<std::string> ids{"stale"};
    ASSERT_TRUE(dbal.getBoardUserSonocrafts(ids, 2, 1));
    EXPECT_THAT(ids, ElementsAre("user"));
    EXPECT_TRUE(dbal.removeBoardUserSonocraft(2, 1, "user"));
    EXPECT_TRUE(dbal.removeBoardUserSonocraft(2, 1, "user"));
    ASSERT_TRUE(dbal.getBoardUserSonocrafts(ids, 2, 1));
    EXPECT_TRUE(ids.empty());

    ASSERT_TRUE(dbal.selectBoard(1));
    EXPECT_EQ(dbal.countSlotsUsingSonocraft("2"), 2);
    std::vector<BoardRow> assignments;
    ASSERT_TRUE(dbal.getBoardSlotSonocrafts(assignments));
    // One BoardRow for each slot of each board, 3 times 6, so the same board id turns up several
    // times in the list.
    ASSERT_EQ(assignments.size(), 18u);
    EXPECT_EQ(assignments[0].id, 1);
    std::vector<SlotUiRow> ui;
    ASSERT_TRUE(dbal.getSlotUiSettings(ui));
    EXPECT_EQ(ui.size(), 6u);
}

TEST_F(DBalQueriesTest, TheConnectionStaysOpenWhenTheAccessObjectDoesNotOwnIt) {
    sqlite3* connection = board.openConnection();
    {
        DBal borrowed(connection, false);
        ASSERT_TRUE(borrowed.isReady());
        EXPECT_EQ(borrowed.getBoardCount(), 3);
    }
    EXPECT_EQ(sqlite3_exec(connection, "SELECT COUNT(*) FROM board;", nullptr, nullptr, nullptr), SQLITE_OK);
    // With ownership switched off, closing the connection is left to whoever opened it.
    sqlite3_close(connection);

    std::vector<std::uint8_t> header(16);
    EXPECT_EQ(dbal.readDatabaseBytes(header.data(), header.size()), 16);
    // The header text of an SQLite file has 15 characters and a closing zero byte, which is left
    // out of the comparison.
    EXPECT_EQ(std::string(header.begin(), header.begin() + 15), "SQLite format 3");
    EXPECT_TRUE(dbal.execScript("UPDATE board SET boardName = 'x' WHERE pk_boardId = 1;"));
}

}  // namespace
}  // namespace framework::database
