/*
 * Checks how DBalBoards stores, reads, changes and deletes presets, artists and MIDI program
 * change mappings in both directions. A typical test calls dbal, compares the returned status,
 * then inspects the rows with SQL through board, so a wrong status and a wrong write show up
 * separately. The static helpers build the descriptors whose attributes, children and write fields
 * steer each call. Where a test needs a state that it does not build through dbal, such as a
 * preset marked deleted or a refused insert, it sets that up with raw SQL.
 */
#include "DBalBoardsFixture.h"

namespace framework::database {
namespace {

using datamodel::Artist;
using datamodel::MidiPCMapping;
using datamodel::Sonocraft;

// Pasted into a VALUES list, the quote and bracket would end the statement and run a DELETE on
// board. The test that uses it counts the boards at the end to show that it stayed plain text.
constexpr const char* kInjectionId = "x'); DELETE FROM board; --";
constexpr const char* kQuotedName = "Bob's";

class DBalBoardsPresetsTest : public DBalBoardsFixture {
protected:
    // The defaults name an artist and an effect type that the database already holds, so a test
    // that changes one argument sees a refusal caused by that argument alone.
    static Sonocraft preset(const std::string& id, const std::string& name, std::vector<std::int32_t> data = {1, -1},
                            const std::string& artistId = "factory", std::uint32_t effectId = 2) {
        return Sonocraft(id, name, std::move(data), artistId, effectId);
    }

    // The scData child is the request for the data words. Without it the read still succeeds but
    // leaves scData unset.
    static EntityDescriptor presetRead(const std::string& id, bool withData) {
        EntityDescriptor descriptor("sonocraft");
        descriptor.addAttribute("scId", id);
        if (withData)
            descriptor.addChild("scData");
        return descriptor;
    }

    static EntityDescriptor writes(std::vector<std::string> fields) {
        EntityDescriptor descriptor("sonocraft");
        for (const std::string& field : fields)
            descriptor.addWriteField(field);
        return descriptor;
    }

    // A null argument leaves its attribute out, which is not the same as "0": slot "0" filters on
    // the first slot, a null slot does not filter at all.
    static EntityDescriptor mappingFilter(const char* group, const char* boardNumber, const char* slot) {
        EntityDescriptor descriptor("MidiPCMapping");
        if (group != nullptr)
            descriptor.addAttribute("group", group);
        if (boardNumber != nullptr)
            descriptor.addAttribute("board", boardNumber);
        if (slot != nullptr)
            descriptor.addAttribute("slot", slot);
        return descriptor;
    }

    // Puts program changes 10 and 11 on board 1, slot 2 in groups 0 and 1, and 12 on board 2, slot
    // 0, so a filter without a group can match two rows. A failed ASSERT leaves just this helper;
    // the calling test would run on.
    void storeSentMappings() {
        ASSERT_EQ(dbal.updatePcMappingsOut({MidiPCMapping(0, 1, 2, 10, MidiPCMapping::kOutbound),
                                            MidiPCMapping(1, 1, 2, 11, MidiPCMapping::kOutbound),
                                            MidiPCMapping(0, 2, 0, 12, MidiPCMapping::kOutbound)}),
                  boardStatus::kDone);
    }
};

TEST_F(DBalBoardsPresetsTest, StatusCodeTable) {
    Sonocraft stored = preset("p1", "Stored");
    Sonocraft again = stored;
    // An unknown artist must come back as 1, not as the 16 that stands for an id already taken.
    Sonocraft noArtist = preset("p2", "Orphan", {1}, "nobody");
    Sonocraft noEffect = preset("p3", "No effect type", {1}, "factory", 77);
    Sonocraft noName = preset("p4", "");
    Sonocraft noData = preset("p5", "No data", {});

    // Expected statuses are plain numbers here, so renumbering a boardStatus constant fails this
    // table even where tests that use the constant's name would still pass.
    struct Case {
        const char* name;
        std::function<std::int32_t()> operation;
        std::int32_t expected;
    };
    // The cases share one database and run from top to bottom: "create again" needs the row left
    // by "create", and "artist again" the one left by "artist". Reordering them changes the
    // results.
    const Case cases[] = {
        {"create", [&] { return dbal.createSonocraft(stored); }, 0},
        {"create again", [&] { return dbal.createSonocraft(again); }, 16},
        {"missing artist is no existing id", [&] { return dbal.createSonocraft(noArtist); }, 1},
        {"missing effect type", [&] { return dbal.createSonocraft(noEffect); }, 1},
        {"empty name", [&] { return dbal.createSonocraft(noName); }, 12},
        {"no data", [&] { return dbal.createSonocraft(noData); }, 12},
        {"preset in use", [&] { return dbal.deleteSonocraft(withAttribute("sonocraft", "scId", "30")); }, 15},
        {"delete without id", [&] { return dbal.deleteSonocraft(EntityDescriptor("sonocraft")); }, 6},
        {"sent mappings by slot only",
         [&] {
             std::vector<MidiPCMapping> out;
             return dbal.getPcMappingsOut(out, mappingFilter(nullptr, nullptr, "2"));
         },
         5},
        {"sent mapping delete by group only",
         [&] { return dbal.deletePcMappingsOut(mappingFilter("1", nullptr, nullptr)); }, 5},
        {"artist",
         [&] {
             return dbal.addArtist(Artist{"a1", "Someone"});
         },
         0},
        {"artist again",
         [&] {
             // The name differs from the first artist's on purpose: the id alone makes it a
             // duplicate.
             return dbal.addArtist(Artist{"a1", "Someone else"});
         },
         16},
        {"artist without name",
         [&] {
             return dbal.addArtist(Artist{"a2", ""});
         },
         12},
        {"update writing nothing", [&] { return dbal.updateSonocraft(stored, writes({"artistId"})); }, 7},
        {"update unknown preset", [&] { return dbal.updateSonocraft(preset("nope", "n"), writes({"name"})); }, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.operation(), c.expected) << c.name;
    // The status alone does not prove that nothing was written, so the refused presets are looked
    // for in the table, and the preset in use must still be there.
    EXPECT_EQ(count("sonocraft", "pk_scId IN ('p2', 'p3', 'p4', 'p5')"), 0);
    EXPECT_EQ(count("sonocraft", "pk_scId = '30'"), 1);
}

TEST_F(DBalBoardsPresetsTest, PresetWithoutIdGetsOneEvenWhenItIsRefused) {
    // The empty name gets the preset refused, yet the caller's object has received an id by then.
    // Callers cannot take a filled scId as a sign that the preset was stored.
    Sonocraft refused = preset("", "");
    EXPECT_EQ(dbal.createSonocraft(refused), boardStatus::kEmptyValue);
    // A generated id is 32 lower-case hex digits, the text form of 16 bytes.
    ASSERT_EQ(refused.scId.size(), 32u);
    EXPECT_EQ(refused.scId.find_first_not_of("0123456789abcdef"), std::string::npos);

    Sonocraft stored = preset("", "Fresh");
    EXPECT_EQ(dbal.createSonocraft(stored), boardStatus::kDone);
    EXPECT_EQ(count("sonocraft", "pk_scId = '" + stored.scId + "' AND scName = 'Fresh'"), 1);
    EXPECT_NE(stored.scId, refused.scId);
}

TEST_F(DBalBoardsPresetsTest, PresetDataIsStoredBigEndianAndReadBackOnlyWhenAsked) {
    Sonocraft stored = preset("p1", "Words", {1, -1});
    ASSERT_EQ(dbal.createSonocraft(stored), boardStatus::kDone);
    // Each word takes four bytes with the high byte first: 1 becomes 00000001 and -1 becomes
    // FFFFFFFF. hex() turns the blob into text that can be compared.
    EXPECT_EQ(board.queryText("SELECT hex(scData) FROM sonocraft WHERE pk_scId = 'p1';"), "00000001FFFFFFFF");
    // The joined text splits into 1, 0, 0 and two dates: shown in the list, not built in, not
    // deleted, then created and updated, both 2020-01-01.
    EXPECT_EQ(board.queryText("SELECT showInList || builtIn || deleted || created || updated FROM sonocraft "
                              "WHERE pk_scId = 'p1';"),
              "1002020-01-012020-01-01");

    std::vector<Sonocraft> read;
    ASSERT_EQ(dbal.getSonocraft(read, presetRead("p1", true)), boardStatus::kDone);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].scId, "p1");
    EXPECT_EQ(read[0].name, "Words");
    EXPECT_EQ(read[0].artistId, "factory");
    EXPECT_EQ(read[0].effectId, 2u);
    ASSERT_TRUE(read[0].scData.hasValue());
    EXPECT_EQ(read[0].scData.get().data, (std::vector<std::int32_t>{1, -1}));

    // Reads into the same vector again. Results are appended, so the second copy of the preset
    // lands at index 1 and the first one keeps its data.
    ASSERT_EQ(dbal.getSonocraft(read, presetRead("p1", false)), boardStatus::kDone);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_FALSE(read[1].scData.hasValue());
}

TEST_F(DBalBoardsPresetsTest, ReadingPresetsEdgeCases) {
    // The first blob is nine bytes long, two whole words and one byte over. The second row exists
    // but is marked deleted.
    ASSERT_TRUE(
        board.exec("INSERT INTO sonocraft (pk_scId, fk_scFxId, fk_artistId, scName, scData) "
                   "VALUES ('odd', 2, 'factory', 'Odd', X'00000102FFFFFFFE07');"
                   "INSERT INTO sonocraft (pk_scId, fk_scFxId, fk_artistId, scName, deleted) "
                   "VALUES ('marked', 2, 'factory', 'Marked', 1);"));
    std::vector<Sonocraft> read;
    ASSERT_EQ(dbal.getSonocraft(read, presetRead("odd", true)), boardStatus::kDone);
    // 00000102 is 1 * 256 + 2 = 258 and FFFFFFFE is -2. The left-over byte 07 does not fill a word
    // and is dropped without an error.
    EXPECT_EQ(read[0].scData.get().data, (std::vector<std::int32_t>{258, -2}));

    // A preset marked deleted reads exactly like an unknown id. A request without any id is a
    // different case: it is incomplete, not a request for the whole list.
    EXPECT_EQ(dbal.getSonocraft(read, presetRead("marked", true)), boardStatus::kNothingFound);
    EXPECT_EQ(dbal.getSonocraft(read, presetRead("unknown", true)), boardStatus::kNothingFound);
    EXPECT_EQ(dbal.getSonocraft(read, EntityDescriptor("sonocraft")), boardStatus::kRequestIncomplete);
    // Still the one preset from the first read: none of the three failed reads added anything.
    EXPECT_EQ(read.size(), 1u);
}

TEST_F(DBalBoardsPresetsTest, UpdateWritesOnlyTheNamedFields) {
    Sonocraft stored = preset("p1", "Before", {5});
    ASSERT_EQ(dbal.createSonocraft(stored), boardStatus::kDone);

    // Both name and data differ from the stored preset, so a field written without being named in
    // the write list would show up.
    Sonocraft changed = preset("p1", "After", {7, 8});
    EXPECT_EQ(dbal.updateSonocraft(changed, writes({"name"})), boardStatus::kDone);
    // The name has changed but the data is still the old single word 5.
    EXPECT_EQ(board.queryText("SELECT scName || hex(scData) FROM sonocraft WHERE pk_scId = 'p1';"), "After00000005");
    EXPECT_EQ(dbal.updateSonocraft(changed, writes({"scData", "name"})), boardStatus::kDone);
    EXPECT_EQ(board.queryText("SELECT hex(scData) FROM sonocraft WHERE pk_scId = 'p1';"), "0000000700000008");

    // An empty value is refused only if its field is in the write list. The last of these four
    // calls has an empty name and still succeeds, because it writes scData alone.
    EXPECT_EQ(dbal.updateSonocraft(preset("p1", ""), writes({"name"})), boardStatus::kEmptyValue);
    EXPECT_EQ(dbal.updateSonocraft(preset("p1", "x", {}), writes({"scData"})), boardStatus::kEmptyValue);
    EXPECT_EQ(dbal.updateSonocraft(preset("p1", "", {}), writes({"scData"})), boardStatus::kEmptyValue);
    EXPECT_EQ(dbal.updateSonocraft(preset("p1", "", {3}), writes({"scData"})), boardStatus::kDone);
}

TEST_F(DBalBoardsPresetsTest, DeleteKeepsPresetsInUseAndBuiltInOnes) {
    ASSERT_TRUE(
        board.exec("INSERT INTO sonocraft (pk_scId, fk_scFxId, fk_artistId, scName, builtIn) "
                   "VALUES ('user', 2, 'factory', 'User', 0), ('factoryOnly', 2, 'factory', 'Factory', 1);"
                   "UPDATE scFxState SET fk_scId = 'user' WHERE fk_boardId = 3 AND slot = 5;"));
    // In use on a board other than the current one.
    EXPECT_EQ(dbal.deleteSonocraft(withAttribute("sonocraft", "scId", "user")), boardStatus::kPresetInUse);
    EXPECT_EQ(count("sonocraft", "pk_scId = 'user'"), 1);

    // Points the slot at another preset, which takes away the last use of 'user' and lets the same
    // delete call succeed.
    ASSERT_TRUE(board.exec("UPDATE scFxState SET fk_scId = '2' WHERE fk_boardId = 3 AND slot = 5;"));
    EXPECT_EQ(dbal.deleteSonocraft(withAttribute("sonocraft", "scId", "user")), boardStatus::kDone);
    EXPECT_EQ(count("sonocraft", "pk_scId = 'user'"), 0);

    // kDone does not mean that a row went away: a built-in preset is kept and the call still
    // reports success. Only the count below tells the two apart.
    EXPECT_EQ(dbal.deleteSonocraft(withAttribute("sonocraft", "scId", "factoryOnly")), boardStatus::kDone);
    EXPECT_EQ(count("sonocraft", "pk_scId = 'factoryOnly'"), 1);
}

TEST_F(DBalBoardsPresetsTest, ArtistLookup) {
    // The object is filled beforehand to show that a failed lookup leaves the caller's values
    // alone. An unknown artist gives kStatementFailed here, not kNothingFound as an unknown preset
    // does.
    Artist artist{"kept", "kept"};
    EXPECT_EQ(dbal.getArtist(artist, withAttribute("artist", "id", "nobody")), boardStatus::kStatementFailed);
    EXPECT_EQ(artist.id, "kept");
    EXPECT_EQ(artist.name, "kept");
    EXPECT_EQ(dbal.getArtist(artist, withAttribute("artist", "id", "factory")), boardStatus::kDone);
    EXPECT_EQ(artist.id, "factory");
    EXPECT_EQ(artist.name, "Factory");
}

TEST_F(DBalBoardsPresetsTest, QuotesAndSqlInNamesAndIdsAreStoredVerbatim) {
    Sonocraft tricky = preset(kInjectionId, kQuotedName);
    // The artist has to be stored before the preset that refers to it, since createSonocraft
    // refuses an unknown artist.
    ASSERT_EQ(dbal.addArtist(Artist{kInjectionId, kQuotedName}), boardStatus::kDone);
    tricky.artistId = kInjectionId;
    ASSERT_EQ(dbal.createSonocraft(tricky), boardStatus::kDone);
    tricky.name = kInjectionId;
    ASSERT_EQ(dbal.updateSonocraft(tricky, writes({"name"})), boardStatus::kDone);

    std::vector<Sonocraft> read;
    ASSERT_EQ(dbal.getSonocraft(read, presetRead(kInjectionId, false)), boardStatus::kDone);
    EXPECT_EQ(read[0].scId, kInjectionId);
    EXPECT_EQ(read[0].name, kInjectionId);
    EXPECT_EQ(read[0].artistId, kInjectionId);
    Artist artist;
    ASSERT_EQ(dbal.getArtist(artist, withAttribute("artist", "id", kInjectionId)), boardStatus::kDone);
    EXPECT_EQ(artist.name, kQuotedName);

    // updateSettings needs a setting node in the descriptor and "value" as a write field; without
    // them it would return early and the quoted text would never reach the database.
    EntityDescriptor writesValue("settingsGroup");
    writesValue.addChild("settingsGroup").addChildToDeepest("setting");
    writesValue.addWriteField("value");
    EXPECT_EQ(
        dbal.updateSettings({datamodel::SettingsGroup("General", {datamodel::Setting("midiChannel", kInjectionId)})},
                            writesValue),
        boardStatus::kDone);
    EXPECT_EQ(board.queryText("SELECT value FROM settings WHERE pk_settingsId = 'midiChannel';"), kInjectionId);

    EXPECT_EQ(dbal.deleteSonocraft(withAttribute("sonocraft", "scId", kInjectionId)), boardStatus::kDone);
    // Three boards with six slots each make 18 rows. Fewer would mean that part of the text had
    // run as SQL.
    EXPECT_EQ(count("board"), 3);
    EXPECT_EQ(count("scFxState"), 18);
}

TEST_F(DBalBoardsPresetsTest, ReceivedMappingsAreKeyedByProgramChange) {
    // The third mapping is outbound. It is left out without being counted as a failure, so the
    // status is kDone while just two rows are stored.
    ASSERT_EQ(dbal.updatePcMappingsIn({MidiPCMapping(0, 1, 2, 5, MidiPCMapping::kInbound),
                                       MidiPCMapping(0, 2, 3, 6, MidiPCMapping::kInbound),
                                       MidiPCMapping(0, 3, 3, 7, MidiPCMapping::kOutbound)}),
              boardStatus::kDone);
    EXPECT_EQ(count("midiPcMappingsIn"), 2);

    // A mapped program change moves to the new address.
    ASSERT_EQ(dbal.updatePcMappingsIn({MidiPCMapping(1, 3, 4, 5, MidiPCMapping::kInbound)}), boardStatus::kDone);

    std::vector<MidiPCMapping> mappings;
    // Program change 5 was first stored as group 0, board 1, slot 2. After the second update one
    // row remains for it, holding group 1, board 3, slot 4.
    ASSERT_EQ(dbal.getPcMappingsIn(mappings, withAttribute("MidiPCMapping", "pcvalue", "5")), boardStatus::kDone);
    ASSERT_EQ(mappings.size(), 1u);
    EXPECT_EQ(mappings[0].group, 1u);
    EXPECT_EQ(mappings[0].board, 3u);
    EXPECT_EQ(mappings[0].slot, 4u);
    EXPECT_EQ(mappings[0].pcvalue, 5u);
    EXPECT_EQ(mappings[0].direction, MidiPCMapping::kInbound);

    mappings.clear();
    ASSERT_EQ(dbal.getPcMappingsIn(mappings, EntityDescriptor("MidiPCMapping")), boardStatus::kDone);
    ASSERT_EQ(mappings.size(), 2u);
    // The rewritten mapping for 5 still comes before the one for 6.
    EXPECT_EQ(mappings[1].pcvalue, 6u);
    EXPECT_EQ(dbal.getPcMappingsIn(mappings, withAttribute("MidiPCMapping", "pcvalue", "99")),
              boardStatus::kNothingFound);
    // An empty list counts as done, so callers need not check for it first.
    EXPECT_EQ(dbal.updatePcMappingsIn({}), boardStatus::kDone);
}

TEST_F(DBalBoardsPresetsTest, DeletingReceivedMappings) {
    ASSERT_EQ(dbal.updatePcMappingsIn({MidiPCMapping(0, 1, 2, 5, MidiPCMapping::kInbound),
                                       MidiPCMapping(0, 2, 3, 6, MidiPCMapping::kInbound)}),
              boardStatus::kDone);
    EXPECT_EQ(dbal.deletePcMappingsIn(withAttribute("MidiPCMapping", "pcvalue", "5")), boardStatus::kDone);
    EXPECT_EQ(count("midiPcMappingsIn"), 1);
    // Without a pcvalue attribute the delete covers the whole table, not nothing. A caller that
    // forgets the filter loses the remaining mappings.
    EXPECT_EQ(dbal.deletePcMappingsIn(EntityDescriptor("MidiPCMapping")), boardStatus::kDone);
    EXPECT_EQ(count("midiPcMappingsIn"), 0);
}

TEST_F(DBalBoardsPresetsTest, SentMappingsByFilterCombination) {
    storeSentMappings();
    struct Case {
        const char* group;
        const char* boardNumber;
        const char* slot;
        std::int32_t expected;
        std::size_t rows;
    };
    // Three filter shapes are accepted: nothing, board with slot, or group, board and slot
    // together. The other combinations listed are refused with kFilterNotAllowed, which differs
    // from an accepted filter that matches no row, as group 2 shows.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, boardStatus::kDone, 3},
        {nullptr, "1", "2", boardStatus::kDone, 2},  // that slot in every group
        {"1", "1", "2", boardStatus::kDone, 1},
        {"2", "1", "2", boardStatus::kNothingFound, 0},
        {nullptr, nullptr, "2", boardStatus::kFilterNotAllowed, 0},
        {nullptr, "1", nullptr, boardStatus::kFilterNotAllowed, 0},
        {"1", nullptr, nullptr, boardStatus::kFilterNotAllowed, 0},
        {"1", "1", nullptr, boardStatus::kFilterNotAllowed, 0},
    };
    for (const Case& c : cases) {
        std::vector<MidiPCMapping> mappings;
        EXPECT_EQ(dbal.getPcMappingsOut(mappings, mappingFilter(c.group, c.boardNumber, c.slot)), c.expected);
        EXPECT_EQ(mappings.size(), c.rows);
        for (const MidiPCMapping& mapping : mappings)
            EXPECT_EQ(mapping.direction, MidiPCMapping::kOutbound);
    }
}

TEST_F(DBalBoardsPresetsTest, SentMappingUpdatesReportEachItem) {
    storeSentMappings();
    // Same group, board and slot as a stored mapping, so its value goes from 10 to 20. Sent
    // mappings are keyed by address, received ones by program change.
    ASSERT_EQ(dbal.updatePcMappingsOut({MidiPCMapping(0, 1, 2, 20, MidiPCMapping::kOutbound)}), boardStatus::kDone);
    EXPECT_EQ(
        board.queryInt("SELECT pcValue FROM midiPcMappingsOut WHERE groupId = 0 AND fk_boardId = 1 AND fk_slot = 2;"),
        20);

    // The trigger refuses value 99 and lets others through, which makes it possible to fail one
    // chosen item of a list.
    ASSERT_TRUE(
        board.exec("CREATE TRIGGER refuse99 BEFORE INSERT ON midiPcMappingsOut WHEN NEW.pcValue = 99 "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    EXPECT_EQ(dbal.updatePcMappingsOut({MidiPCMapping(0, 5, 5, 99, MidiPCMapping::kOutbound)}),
              boardStatus::kAllItemsFailed);
    // The refused item comes first and the status is still "some", so the update goes on to the
    // next item after a failure.
    EXPECT_EQ(dbal.updatePcMappingsOut({MidiPCMapping(0, 5, 5, 99, MidiPCMapping::kOutbound),
                                        MidiPCMapping(0, 5, 6, 30, MidiPCMapping::kOutbound)}),
              boardStatus::kSomeItemsFailed);
}

TEST_F(DBalBoardsPresetsTest, DeletingSentMappings) {
    storeSentMappings();
    EXPECT_EQ(dbal.deletePcMappingsOut(mappingFilter("1", nullptr, nullptr)), boardStatus::kFilterNotAllowed);
    EXPECT_EQ(dbal.deletePcMappingsOut(mappingFilter(nullptr, "1", nullptr)), boardStatus::kFilterNotAllowed);
    // Refused filters must not delete anything, so the three stored mappings are still there.
    EXPECT_EQ(count("midiPcMappingsOut"), 3);

    // Without a group the mapping of group 0 goes.
    EXPECT_EQ(dbal.deletePcMappingsOut(mappingFilter(nullptr, "1", "2")), boardStatus::kDone);
    // Groups 0 and 1 both had a mapping at board 1, slot 2; the one of group 1 is left.
    EXPECT_EQ(count("midiPcMappingsOut", "fk_boardId = 1"), 1);
    EXPECT_EQ(dbal.deletePcMappingsOut(mappingFilter("1", "1", "2")), boardStatus::kDone);
    EXPECT_EQ(count("midiPcMappingsOut", "fk_boardId = 1"), 0);
    // With no filter the last row, on board 2, goes as well.
    EXPECT_EQ(dbal.deletePcMappingsOut(mappingFilter(nullptr, nullptr, nullptr)), boardStatus::kDone);
    EXPECT_EQ(count("midiPcMappingsOut"), 0);
}

}  // namespace
}  // namespace framework::database
