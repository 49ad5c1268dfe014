/*
 * Checks the settings, system state, effect and slot assignment calls of DBalBoards, and its
 * script execution. Reads are steered by descriptors: child nodes ask for nested data, attributes
 * filter, and results are added to the vector or group that the caller passes in. Updates take a
 * list of items and return one status that tells full, partial and total failure apart, so the
 * tests also read the tables through board to see what was really written. The last test stands
 * outside the fixture because the fixture insists on a database that is ready.
 */
#include "DBalBoardsFixture.h"

#include <sqlite3.h>

#include <set>

namespace framework::database {
namespace {

using datamodel::Setting;
using datamodel::SettingsGroup;
using datamodel::views::AssignedSonocraft;

class DBalBoardsSettingsTest : public DBalBoardsFixture {
protected:
    // addChildToDeepest hangs the allowed values below the setting node added just before, giving
    // the chain settingsGroup, setting, settingsAllowedValue.
    static EntityDescriptor settingsRead(bool withSettings, bool withAllowed) {
        EntityDescriptor descriptor("settingsGroup");
        if (withSettings)
            descriptor.addChild("setting");
        if (withAllowed)
            descriptor.addChildToDeepest("settingsAllowedValue");
        return descriptor;
    }

    // The write fields keep the order given by the caller. That matters, because updateSettings
    // accepts {"name", "value"} but refuses {"value", "name"}.
    static EntityDescriptor settingsUpdate(std::vector<std::string> writeFields) {
        EntityDescriptor descriptor("settingsGroup");
        descriptor.addChild("settingsGroup").addChildToDeepest("setting");
        for (const std::string& field : writeFields)
            descriptor.addWriteField(field);
        return descriptor;
    }

    std::string settingValue(const std::string& key) {
        return board.queryText("SELECT value FROM settings WHERE pk_settingsId = '" + key + "';");
    }
};

TEST_F(DBalBoardsSettingsTest, GroupsComeInGroupOrderWithoutSettingsUnlessAsked) {
    std::vector<SettingsGroup> groups;
    ASSERT_EQ(dbal.getSettingsGroups(groups, settingsRead(false, false)), boardStatus::kDone);
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].name, "General");
    EXPECT_EQ(groups[1].name, "MIDI");
    EXPECT_EQ(groups[2].name, "ProductInfo");
    EXPECT_EQ(groups[3].name, "ProductSettings");
    // The descriptor has no setting child, so the groups come back empty even though the database
    // holds settings for them.
    for (const SettingsGroup& group : groups) {
        EXPECT_TRUE(group.settings.empty());
        EXPECT_FALSE(group.readonly);
    }
}

TEST_F(DBalBoardsSettingsTest, SettingsCarryTheirTextsInKeyOrderWithoutAllowedValuesUnlessAsked) {
    std::vector<SettingsGroup> groups;
    ASSERT_EQ(dbal.getSettingsGroups(groups, settingsRead(true, false)), boardStatus::kDone);
    ASSERT_EQ(groups.size(), 4u);
    const std::vector<Setting>& general = groups[0].settings;
    ASSERT_EQ(general.size(), 3u);
    EXPECT_EQ(general[0].key, "defaultTempo");
    EXPECT_EQ(general[1].key, "displayBrightness");
    const Setting& tempo = general[2];
    EXPECT_EQ(tempo.key, "tempo");
    EXPECT_EQ(tempo.value, "1");
    EXPECT_EQ(tempo.type, "enum");
    EXPECT_EQ(tempo.unit, "");
    EXPECT_EQ(tempo.rangeMin, "0");
    EXPECT_EQ(tempo.rangeMax, "2");
    EXPECT_EQ(tempo.descriptionShort, "Tap tempo");
    EXPECT_EQ(tempo.descriptionLong, "Where the tap tempo is kept");
    // tempo does have allowed values in the database, as the next test shows. The list is empty
    // here only because they were not requested.
    EXPECT_TRUE(tempo.allowedValues.empty());
    EXPECT_EQ(groups[0].settings[0].unit, "BPM");
}

TEST_F(DBalBoardsSettingsTest, AllowedValuesSpanRowsAndFormOneSetting) {
    std::vector<SettingsGroup> groups;
    ASSERT_EQ(dbal.getSettingsGroups(groups, settingsRead(true, true)), boardStatus::kDone);
    const Setting& tempo = groups[0].settings[2];
    // The three allowed values of tempo must be gathered into one setting instead of giving three
    // settings with the same key.
    ASSERT_EQ(tempo.allowedValues.size(), 3u);
    EXPECT_EQ(tempo.allowedValues[0].value, "0");
    EXPECT_EQ(tempo.allowedValues[0].name, "Off");
    EXPECT_EQ(tempo.allowedValues[2].name, "Global");
    EXPECT_EQ(tempo.allowedValues[2].order, 2u);
    // Still three settings in the group: tempo is not repeated per allowed value, and a setting
    // without allowed values, such as defaultTempo, is not lost.
    EXPECT_EQ(groups[0].settings.size(), 3u);
    EXPECT_TRUE(groups[0].settings[0].allowedValues.empty());
}

TEST_F(DBalBoardsSettingsTest, NameFilterKeepsOneGroupAndResultsAreAppended) {
    // A group that is already in the vector shows that results are appended and earlier entries
    // stay in front.
    std::vector<SettingsGroup> groups(1, SettingsGroup("kept"));
    EntityDescriptor descriptor = settingsRead(true, false);
    descriptor.attributes.push_back({0, 0, "name", "MIDI"});
    ASSERT_EQ(dbal.getSettingsGroups(groups, descriptor), boardStatus::kDone);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].name, "kept");
    EXPECT_EQ(groups[1].name, "MIDI");
    EXPECT_EQ(groups[1].settings.size(), 2u);

    // The name filter is case-sensitive, so "midi" matches no group. This read then reports kDone
    // and adds nothing, where several other reads return kNothingFound.
    descriptor.attributes[0].value = "midi";
    EXPECT_EQ(dbal.getSettingsGroups(groups, descriptor), boardStatus::kDone);
    EXPECT_EQ(groups.size(), 2u);
}

TEST_F(DBalBoardsSettingsTest, UpdateSettingsNeedsTheSettingNodeAndValueLastInTheWriteList) {
    const std::vector<SettingsGroup> groups{SettingsGroup("General", {Setting("tempo", "2")})};

    // The first call lacks the setting node, the next two lack "value" at the end of the write
    // list. Each is refused before anything is written, so tempo keeps its value 1.
    EXPECT_EQ(dbal.updateSettings(groups, settingsRead(false, false)), boardStatus::kRequestIncomplete);
    EXPECT_EQ(dbal.updateSettings(groups, settingsUpdate({})), boardStatus::kMissingAttribute);
    EXPECT_EQ(dbal.updateSettings(groups, settingsUpdate({"value", "name"})), boardStatus::kMissingAttribute);
    EXPECT_EQ(settingValue("tempo"), "1");

    EXPECT_EQ(dbal.updateSettings(groups, settingsUpdate({"name", "value"})), boardStatus::kDone);
    EXPECT_EQ(settingValue("tempo"), "2");
    EXPECT_EQ(dbal.updateSettings({}, settingsUpdate({"value"})), boardStatus::kDone);
}

TEST_F(DBalBoardsSettingsTest, ReadOnlySettingsReadOnlyGroupsAndUnknownKeysCountAsFailed) {
    // Makes a single setting read-only. serialNumber needs no such step, as its group is read-only
    // already.
    ASSERT_TRUE(board.exec("UPDATE settings SET readOnly = 1 WHERE pk_settingsId = 'displayBrightness';"));
    struct Case {
        std::vector<Setting> settings;
        std::int32_t expected;
    };
    // The last case mixes a good key with an unknown one and expects a partial failure. The good
    // write is kept: midiChannel ends at 6, not at the 5 from the first case.
    const Case cases[] = {
        {{Setting("midiChannel", "5")}, boardStatus::kDone},
        {{Setting("displayBrightness", "50")}, boardStatus::kAllItemsFailed},  // read-only setting
        {{Setting("serialNumber", "123")}, boardStatus::kAllItemsFailed},      // setting of a read-only group
        {{Setting("noSuchKey", "1")}, boardStatus::kAllItemsFailed},
        {{Setting("midiChannel", "6"), Setting("noSuchKey", "1")}, boardStatus::kSomeItemsFailed},
    };
    // The group name "any" matches no stored group, which shows that settings are found by their
    // key alone.
    for (const Case& c : cases)
        EXPECT_EQ(dbal.updateSettings({SettingsGroup("any", c.settings)}, settingsUpdate({"value"})), c.expected)
            << c.settings[0].key;
    EXPECT_EQ(settingValue("midiChannel"), "6");
    EXPECT_EQ(settingValue("displayBrightness"), "80");
    EXPECT_EQ(settingValue("serialNumber"), "000000");
}

TEST_F(DBalBoardsSettingsTest, SystemStateGivesSixSettingsInOrderAndReplacesSameKeys) {
    // Sets the slot and the pedal flag to values other than 0, so that they stand out from the
    // zeros around them.
    ASSERT_TRUE(
        board.exec("UPDATE board SET lastSlotEdited = 4 WHERE pk_boardId = 1;"
                   "UPDATE systemState SET exprPedalInserted = 1;"));
    // currentSlot is there to be replaced in its place; "other" is a key that the system state
    // does not know and has to survive.
    SettingsGroup group("SystemState", {Setting("currentSlot", "old"), Setting("other", "x")});
    ASSERT_EQ(dbal.getSystemState(group), boardStatus::kDone);

    // Six settings are delivered. One replaces currentSlot and five are appended to the two
    // already present, which makes seven.
    ASSERT_EQ(group.settings.size(), 7u);
    EXPECT_EQ(group.settings[0].key, "currentSlot");
    EXPECT_EQ(group.settings[0].value, "4");
    EXPECT_EQ(group.settings[1].key, "other");
    const char* const keys[] = {"currentBoard", "bypassMode", "monoStereoMode", "exprPedalInserted", "extLoopInserted"};
    const char* const values[] = {"1", "0", "0", "1", "0"};
    for (int i = 0; i < 5; ++i) {
        // The first two positions belong to the settings passed in, so the appended ones start at
        // index 2.
        EXPECT_EQ(group.settings[static_cast<std::size_t>(i) + 2].key, keys[i]);
        EXPECT_EQ(group.settings[static_cast<std::size_t>(i) + 2].value, values[i]);
    }
}

TEST_F(DBalBoardsSettingsTest, SystemStateWithoutACurrentBoardIsNotFound) {
    // The systemState row still exists but names no board. That is reported as nothing found, and
    // the group stays empty.
    ASSERT_TRUE(board.exec("UPDATE systemState SET fk_boardId = NULL;"));
    SettingsGroup group("SystemState");
    EXPECT_EQ(dbal.getSystemState(group), boardStatus::kNothingFound);
    EXPECT_TRUE(group.settings.empty());
}

TEST_F(DBalBoardsSettingsTest, UpdateSystemStateCases) {
    struct Case {
        const char* name;
        std::vector<Setting> settings;
        std::int32_t expected;
        // The two values expected in the database after the case has run, whether it succeeded or
        // not.
        std::int64_t currentBoard;
        std::int64_t lastSlotOfBoard2;
    };
    // The cases build on one another. The board moves from 1 to 2 in the third and to slot 3 in
    // the fourth, and both cases with the unknown board 42 must leave 2 and 3 in place, even when
    // a slot is sent along.
    const Case cases[] = {
        {"slot only changes nothing", {Setting("currentSlot", "3")}, boardStatus::kNothingFound, 1, 0},
        {"neither", {}, boardStatus::kNothingFound, 1, 0},
        {"board only", {Setting("currentBoard", "2")}, boardStatus::kDone, 2, 0},
        {"board and slot", {Setting("currentBoard", "2"), Setting("currentSlot", "3")}, boardStatus::kDone, 2, 3},
        {"unknown board",
         {Setting("currentBoard", "42"), Setting("currentSlot", "1")},
         boardStatus::kAllItemsFailed,
         2,
         3},
        {"unknown board alone", {Setting("currentBoard", "42")}, boardStatus::kAllItemsFailed, 2, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dbal.updateSystemState(SettingsGroup("SystemState", c.settings)), c.expected) << c.name;
        EXPECT_EQ(board.queryInt("SELECT fk_boardId FROM systemState;"), c.currentBoard) << c.name;
        EXPECT_EQ(board.queryInt("SELECT lastSlotEdited FROM board WHERE pk_boardId = 2;"), c.lastSlotOfBoard2)
            << c.name;
    }
}

TEST_F(DBalBoardsSettingsTest, SystemInfoIsKeyValuePairs) {
    SettingsGroup group("ProductInfo");
    ASSERT_EQ(dbal.getSystemInfo(group), boardStatus::kDone);
    ASSERT_EQ(group.settings.size(), 5u);
    EXPECT_EQ(group.getSettingValue("softwareVersion"), "1.0.0");
    // This comes from the systemInfo table. The settings table has a serialNumber key of its own
    // with a different value, 000000.
    EXPECT_EQ(group.getSettingValue("serialNumber"), "51042");
    EXPECT_EQ(group.settings[0].type, "");

    ASSERT_TRUE(board.exec("DELETE FROM systemInfo;"));
    SettingsGroup empty("ProductInfo");
    EXPECT_EQ(dbal.getSystemInfo(empty), boardStatus::kNothingFound);
}

TEST_F(DBalBoardsSettingsTest, EffectsAreListedOnlyWithAStoredDefaultPreset) {
    std::vector<datamodel::Effect> effects;
    ASSERT_EQ(dbal.getEffects(effects, EntityDescriptor("effect")), boardStatus::kDone);
    // A set keeps the check independent of the order in which the effects are listed.
    std::set<std::uint32_t> ids;
    for (const datamodel::Effect& effect : effects)
        ids.insert(effect.id);
    EXPECT_EQ(ids, (std::set<std::uint32_t>{1, 2, 3, 4, 5, 6, 7}));

    // Effect 3 now points at a preset that does not exist. It drops out of the full list, leaving
    // 6 of 7, and cannot be read by its id either.
    ASSERT_TRUE(board.exec("UPDATE scFx SET fk_defaultSc = 'gone' WHERE pk_scFxId = 3;"));
    std::vector<datamodel::Effect> again;
    ASSERT_EQ(dbal.getEffects(again, EntityDescriptor("effect")), boardStatus::kDone);
    EXPECT_EQ(again.size(), 6u);
    EXPECT_EQ(dbal.getEffects(again, withAttribute("effect", "id", "3")), boardStatus::kNothingFound);
}

TEST_F(DBalBoardsSettingsTest, OneEffectById) {
    std::vector<datamodel::Effect> effects;
    ASSERT_EQ(dbal.getEffects(effects, withAttribute("effect", "id", "2")), boardStatus::kDone);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].id, 2u);
    EXPECT_EQ(effects[0].scFxName, "Analog Delay");
    EXPECT_EQ(effects[0].shortName, "Delay");
    EXPECT_EQ(effects[0].typeName, "Delay");
    EXPECT_EQ(effects[0].defaultSc, "10");
    EXPECT_EQ(effects[0].scet, "");
    EXPECT_EQ(dbal.getEffects(effects, withAttribute("effect", "id", "99")), boardStatus::kNothingFound);
}

TEST_F(DBalBoardsSettingsTest, UpdateEffectsCases) {
    EntityDescriptor writesDefault("effect");
    writesDefault.addWriteField("defaultSc");
    // Only the id and the default preset are filled in; the empty texts do no harm because the
    // write list names defaultSc alone.
    const datamodel::Effect delayToSlapback(2, "", "", "", "11", "");

    EXPECT_EQ(dbal.updateEffects({delayToSlapback}, EntityDescriptor("effect")), boardStatus::kNoWritableField);
    // One empty default refuses the whole list. Effect 2 comes first and is valid, yet it keeps
    // preset 10, so the values are checked before any of them is written.
    EXPECT_EQ(dbal.updateEffects({delayToSlapback, datamodel::Effect(3, "", "", "", "", "")}, writesDefault),
              boardStatus::kEmptyValue);
    EXPECT_EQ(board.queryText("SELECT fk_defaultSc FROM scFx WHERE pk_scFxId = 2;"), "10");

    EXPECT_EQ(dbal.updateEffects({delayToSlapback}, writesDefault), boardStatus::kDone);
    EXPECT_EQ(board.queryText("SELECT fk_defaultSc FROM scFx WHERE pk_scFxId = 2;"), "11");
    EXPECT_EQ(dbal.updateEffects({datamodel::Effect(99, "", "", "", "11", "")}, writesDefault),
              boardStatus::kNothingFound);
}

TEST_F(DBalBoardsSettingsTest, AssignedSonocraftsByFilter) {
    struct Case {
        const char* boardNumber;
        const char* slotNumber;
        std::size_t rows;
        std::int32_t expected;
    };
    // Three boards with six slots each give 18 rows. A slot alone picks one row per board, a board
    // alone its six slots, and both together a single row.
    const Case cases[] = {
        {nullptr, nullptr, 18, boardStatus::kDone},    {nullptr, "2", 3, boardStatus::kDone},
        {"1", nullptr, 6, boardStatus::kDone},         {"2", "1", 1, boardStatus::kDone},
        {"9", nullptr, 0, boardStatus::kNothingFound},
    };
    for (const Case& c : cases) {
        EntityDescriptor descriptor("AssignedSonocraft");
        if (c.boardNumber != nullptr)
            descriptor.addAttribute("boardNumber", c.boardNumber);
        if (c.slotNumber != nullptr)
            descriptor.addAttribute("slotNumber", c.slotNumber);
        std::vector<AssignedSonocraft> assignments;
        EXPECT_EQ(dbal.getAssignedSonocrafts(assignments, descriptor), c.expected);
        EXPECT_EQ(assignments.size(), c.rows);
    }

    std::vector<AssignedSonocraft> one;
    dbal.getAssignedSonocrafts(one, withAttribute("AssignedSonocraft", "slotNumber", "1"));
    ASSERT_EQ(one.size(), 3u);
    // Index 1 is board 2: the rows for one slot come in board order.
    EXPECT_EQ(one[1].groupNumber, 0u);
    EXPECT_EQ(one[1].boardNumber, 2u);
    EXPECT_EQ(one[1].slotNumber, 1u);
    EXPECT_EQ(one[1].sonocraftId, "11");
}

TEST_F(DBalBoardsSettingsTest, AssignmentThatMatchesNoRowIsNotDone) {
    EXPECT_EQ(dbal.updateAssignedSonocrafts({AssignedSonocraft(3, 0, "20")}), boardStatus::kDone);
    EXPECT_EQ(board.queryText("SELECT fk_scId FROM scFxState WHERE fk_boardId = 3 AND slot = 0;"), "20");

    // An UPDATE that matches no row is not an error to SQLite, so the result of the statement
    // alone would not reveal that board 9 does not exist.
    EXPECT_EQ(dbal.updateAssignedSonocrafts({AssignedSonocraft(9, 0, "20")}), boardStatus::kAllItemsFailed);
    EXPECT_EQ(dbal.updateAssignedSonocrafts({AssignedSonocraft(3, 1, "20"), AssignedSonocraft(3, 42, "20")}),
              boardStatus::kSomeItemsFailed);
    // The slot exists this time but the preset does not, and the assignment fails as well.
    EXPECT_EQ(dbal.updateAssignedSonocrafts({AssignedSonocraft(3, 2, "no such preset")}), boardStatus::kAllItemsFailed);
    EXPECT_EQ(dbal.updateAssignedSonocrafts({}), boardStatus::kDone);
}

TEST_F(DBalBoardsSettingsTest, ExecScriptAndChangeCount) {
    EXPECT_TRUE(dbal.execScript(""));
    EXPECT_TRUE(dbal.execScript("UPDATE board SET tapTempo = 90;"));
    // The script touched one row for each of the three boards.
    EXPECT_EQ(dbal.getChangeCount(), 3);
    // Capturing has to start before the failing call, because the error text is printed to stdout
    // during it.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(dbal.execScript("UPDATE board SET tapTempo = 100; UPDATE nosuchtable SET x = 1;"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SQL exec failed: no such table: nosuchtable\n");
    // The first statement of the failed script was valid and would have set 100. The boards still
    // hold 90, so a script takes effect as a whole or not at all.
    EXPECT_EQ(count("board", "tapTempo = 90"), 3);
}

TEST(DBalBoardsWithoutSchemaTest, IsNotReadyAndFailsCleanly) {
    simulation::BoardDatabaseFile board(simulation::BoardDatabaseFile::Contents::kSchemaOnly);
    // Removes a view and a table that the schema normally has, so that DBalBoards finds an
    // incomplete database when it opens the file.
    ASSERT_TRUE(board.exec("DROP VIEW scFxInfoForBoards; DROP TABLE settingsAllowedValues;"));
    DBalBoards dbal(board.path());
    EXPECT_FALSE(dbal.isReady());
    std::vector<SettingsGroup> groups;
    // An object that is not ready can still be called: it returns a status and leaves the vector
    // empty.
    EXPECT_EQ(dbal.getSettingsGroups(groups, commands::EntityDescriptor("settingsGroup")),
              boardStatus::kStatementFailed);
    EXPECT_TRUE(groups.empty());
}

}  // namespace
}  // namespace framework::database
