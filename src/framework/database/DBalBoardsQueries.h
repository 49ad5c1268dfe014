/*
 * Prepares and keeps the SQL for settings, program-change mappings, presets, artists, effects,
 * system state and the presets held by board slots. The member initialisers compile their texts on
 * the connection of the Database base, so the tables must already exist when the object is built.
 * Where a holder has several texts, the comment above it names them in order. Values are bound by
 * number, and the numbering differs between statements, so read the text before binding. An UPDATE
 * or DELETE that matches no row still succeeds in SQLite; the change count is what tells the
 * difference.
 */
#pragma once

#include "framework/database/DBalBoardsIf.h"
#include "framework/database/Database.h"
#include "framework/database/StatementHolder.h"

#include <string>

namespace framework::database {

// The prepared statements of the board-list operations: one holder per
// operation, in the order of DBalBoardsIf, prepared when the object is built
// (the Database base, and so the connection, exists before the holders).
class DBalBoardsQueries : public DBalBoardsIf, public Database {
public:
    // Opens the board database file and owns the connection.
    explicit DBalBoardsQueries(const std::string& path);
    // The handle must be open and its tables in place before this call, and it must stay open
    // while the holders live, because their statements belong to it.
    DBalBoardsQueries(sqlite3* connection, bool ownsConnection);

    // Ready when the connection is and every statement could be prepared.
    bool isReady() const override;

protected:
    // Gives one row per allowed value: a setting with three allowed values comes three times, one
    // without any comes once with NULL in the allowed columns. The order keeps the rows of a
    // setting next to each other, so a reader can start a new setting when the id changes. Allowed
    // values are not sorted within a setting; allowedOrder is there for that. A missing unit or
    // value type gives NULL, but a setting without a group is left out.
    StatementHolder settingsGroupsQuery{
        getConnection(),
        {"SELECT s.pk_settingsId, s.value, s.readOnly, s.rangeMin, s.rangeMax, s.descriptionShort, "
         "s.descriptionLong, sg.name AS groupName, sg.readOnly AS groupReadOnly, svt.valueType, su.unit, "
         "sav.value AS allowedValue, sav.name AS allowedName, sav.`order` AS allowedOrder "
         "FROM settings AS s JOIN settingsGroup AS sg ON s.fk_groupId = sg.pk_groupId "
         "LEFT JOIN settingsUnit AS su ON s.fk_settingsUnit = su.pk_settingsUnitId "
         "LEFT JOIN settingsValueType AS svt ON s.fk_settingsValueTypeId = svt.pk_settingsValueTypeId "
         "LEFT JOIN settingsAllowedValues AS sav ON sav.fk_settingsId = s.pk_settingsId "
         "ORDER BY sg.pk_groupId, s.pk_settingsId"}};

    // Writes when neither the setting nor its group is read-only. A setting with readOnly 0 in a
    // group with readOnly 1 stays as it is, with a change count of 0, just as for an unknown id.
    StatementHolder updateSettingsQuery{
        getConnection(),
        {"UPDATE settings SET value=?1  WHERE pk_settingsId=?2 AND readOnly != 1  "
         "AND (SELECT readOnly FROM settingsGroup WHERE pk_groupId = fk_groupId) != 1;"}};

    // Filtered by program-change value; every mapping.
    StatementHolder pcMappingsInQuery{
        getConnection(),
        {"SELECT groupId, fk_boardId, fk_slot, pcValue FROM midiPcMappingsIn WHERE pcValue = ?1; ",
         "SELECT groupId, fk_boardId, fk_slot, pcValue FROM midiPcMappingsIn ORDER BY pcValue;"}};

    // By group, board and slot; by board and slot; every mapping.
    StatementHolder pcMappingsOutQuery{
        getConnection(),
        {"SELECT groupId, fk_boardId, fk_slot, pcValue FROM midiPcMappingsOut "
         "WHERE groupId = ?1 AND fk_boardId = ?2 AND fk_slot = ?3 ",
         "SELECT groupId, fk_boardId, fk_slot, pcValue FROM midiPcMappingsOut WHERE fk_boardId = ?1 AND fk_slot = ?2 ",
         "SELECT groupId, fk_boardId, fk_slot, pcValue FROM midiPcMappingsOut ORDER BY groupId, fk_boardId, fk_slot;"}};

    // An incoming program-change value has one target: mapping value 5 to board 2 and later to
    // board 3 leaves one row, for board 3. The upsert needs a unique constraint on pcValue, or the
    // statement cannot be prepared.
    StatementHolder updatePcMappingsInQuery{
        getConnection(),
        {"INSERT INTO midiPcMappingsIn (pcValue, groupId, fk_boardId, fk_slot) VALUES (?1,?2,?3,?4) "
         "ON CONFLICT(pcValue) DO UPDATE SET groupId = excluded.groupId, fk_boardId = excluded.fk_boardId, "
         "fk_slot = excluded.fk_slot; "}};

    // Here the key is the group, board and slot, so a slot sends one value per group while several
    // slots may send the same one. The value is still ?1, unlike in pcMappingsOutQuery, where ?1
    // is the group.
    StatementHolder updatePcMappingsOutQuery{
        getConnection(),
        {"INSERT INTO midiPcMappingsOut (pcValue, groupId, fk_boardId, fk_slot) VALUES (?1,?2,?3,?4) "
         "ON CONFLICT(groupId, fk_boardId, fk_slot) DO UPDATE SET pcValue = excluded.pcValue "}};

    // By program-change value; every mapping.
    StatementHolder deletePcMappingsInQuery{
        getConnection(), {"DELETE FROM midiPcMappingsIn WHERE pcValue = ?1", "DELETE FROM midiPcMappingsIn "}};

    // By group, board and slot; every mapping.
    StatementHolder deletePcMappingsOutQuery{
        getConnection(),
        {"DELETE FROM midiPcMappingsOut WHERE groupId = ?1 AND fk_boardId = ?2 AND fk_slot = ?3 ",
         "DELETE FROM midiPcMappingsOut "}};

    // Takes all ten columns from the caller, flags and times included. There is no conflict
    // clause, so a broken constraint makes the insert fail and leaves the existing row alone.
    StatementHolder createSonocraftQuery{
        getConnection(),
        {"INSERT INTO sonocraft (pk_scId, fk_scFxId, fk_artistId, scName, scData, showInList, builtIn, created, "
         "updated, deleted) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10);"}};

    // A preset marked deleted is treated as absent, although its row may still be in the table.
    StatementHolder sonocraftQuery{
        getConnection(),
        {"SELECT scName, scData, fk_artistId, fk_scFxId FROM sonocraft WHERE pk_scId = ?1 AND deleted = 0;"}};

    // Name; data.
    StatementHolder updateSonocraftQuery{
        getConnection(),
        {"UPDATE sonocraft SET scName=?1 WHERE pk_scId=?2;", "UPDATE sonocraft SET scData=?1 WHERE pk_scId=?2;"}};

    // Use by a board slot; delete.
    StatementHolder deleteSonocraftQuery{
        getConnection(),
        {"SELECT 1 FROM scFxState WHERE fk_scId = ?1", "DELETE FROM sonocraft WHERE pk_scId=?1 AND builtIn=0 "}};

    // A plain insert: an artist that breaks a constraint is refused, not renamed.
    StatementHolder addArtistQuery{getConnection(), {"INSERT INTO artist (pk_artistId, artistName) VALUES (?1, ?2);"}};

    StatementHolder artistQuery{getConnection(), {"SELECT pk_artistId, artistName FROM artist WHERE pk_artistId=?;"}};

    // The current slot is stored with the board, so each board brings back its own slot when it
    // becomes current. The inner join means that no row comes, not even the mode flags, when the
    // current board id matches no board.
    StatementHolder systemStateQuery{
        getConnection(),
        {"SELECT ss.fk_boardId AS currentBoard, b.lastSlotEdited AS currentSlot, ss.bypassMode, ss.monoStereoMode, "
         "ss.exprPedalInserted, ss.extLoopInserted FROM systemState AS ss JOIN board AS b "
         "ON ss.fk_boardId=b.pk_boardId "}};

    // Current slot of a board; current board.
    StatementHolder updateSystemStateQuery{
        getConnection(),
        {"UPDATE board SET lastSlotEdited = ?1 WHERE pk_boardId = ?2;", "UPDATE systemState SET fk_boardId = ?1;"}};

    // Reads the whole key and value table, in no set order.
    StatementHolder systemInfoQuery{getConnection(), {"SELECT systemInfoKey, systemInfoValue FROM systemInfo "}};

    // One effect type by id; every effect type.
    StatementHolder effectsQuery{getConnection(),
                                 {"SELECT pk_scFxId, scFxName, shortName, typeName, fk_defaultSc FROM scFx "
                                  "JOIN sonocraft ON scFx.fk_defaultSc = sonocraft.pk_scId WHERE pk_scFxId = ?1;",
                                  "SELECT pk_scFxId, scFxName, shortName, typeName, fk_defaultSc FROM scFx "
                                  "JOIN sonocraft ON scFx.fk_defaultSc = sonocraft.pk_scId "}};

    // The preset id in ?1 must exist in sonocraft: effectsQuery joins on this column and drops an
    // effect whose default is not found.
    StatementHolder updateEffectsQuery{getConnection(), {"UPDATE scFx SET fk_defaultSc=?1 WHERE pk_scFxId=?2"}};

    // Covers the slots of all boards and identifies a board by its id, whereas
    // updateAssignedSonocraftsQuery expects the board number.
    StatementHolder assignedSonocraftsQuery{
        getConnection(), {"SELECT fk_boardId, slot, fk_scId FROM scFxState ORDER BY fk_boardId, slot"}};

    // ?3 is turned from a board number into an id. If no board has that number, the inner select
    // gives NULL, the comparison fails and no slot changes.
    StatementHolder updateAssignedSonocraftsQuery{
        getConnection(),
        {"UPDATE scFxState SET fk_scId=?1 WHERE slot=?2 "
         "AND fk_boardId=(SELECT pk_boardId FROM board WHERE boardNumber=?3);"}};
};

}  // namespace framework::database
