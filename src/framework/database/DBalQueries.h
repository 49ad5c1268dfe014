/*
 * Compiles and keeps the SQL behind the DBalIf operations, together with the index names for
 * holders that run several statements. Much of it acts on the current board, which is looked up in
 * systemState when a statement runs, so changing that one row redirects the later reads and
 * writes. Operations of several steps depend on order: a row must be read or used before a later
 * statement replaces it. The numbers of the bound values do not follow one scheme, so similar
 * statements may take slot, sensor and type in different positions. Tables and views named in the
 * texts must exist before construction.
 */
#pragma once

#include "framework/database/DBalIf.h"
#include "framework/database/Database.h"
#include "framework/database/StatementHolder.h"

#include <optional>
#include <string>
#include <vector>

namespace framework::database {

// The prepared statements of the full access object: one holder per operation
// (a few shared), in the order of DBalIf, prepared once when the object is
// built (the Database base, and so the connection, exists before them) and
// finalized when it goes. The operations that change several tables run a
// holder's statements one after another inside one transaction, every value
// bound as a parameter.
class DBalQueries : public DBalIf, public Database {
public:
    // Opens the board database file and owns the connection.
    explicit DBalQueries(const std::string& path);
    // The holders prepare on this handle at once, so it must be open with its schema in place, and
    // it must outlive their statements.
    DBalQueries(sqlite3* connection, bool ownsConnection);

    // Ready when the connection is and every statement could be prepared.
    bool isReady() const override;

protected:
    // Effect type 4 is filtered out here, so it is missing from the kept list as well as from a
    // list that a caller passes in.
    StatementHolder effectTypesQuery{
        getConnection(),
        {"SELECT shortName, typeName, pk_scFxId, fk_defaultSc, singleton, showInScFxList, hasTapTempo FROM scFx "
         "WHERE pk_scFxId <> 4 ORDER BY typeName "}};
    // Read once for the callers that take the kept list.
    std::optional<std::vector<EffectTypeRow>> cachedEffectTypes;

    // isDefault is computed by comparing the preset with its effect type's default, and is 1 for
    // that preset. Presets marked deleted are not filtered out; the deleted column lets the caller
    // see them. builtIn is sorted downwards to bring 1 before 0.
    StatementHolder sonocraftsOfEffectTypeQuery{
        getConnection(),
        {"SELECT sonocraft.scName, sonocraft.pk_scId, (sonocraft.pk_scId=scFx.fk_defaultSc) AS isDefault, "
         "sonocraft.builtIn, sonocraft.deleted FROM sonocraft JOIN scFx ON scFx.pk_scFxId=sonocraft.fk_scFxId "
         "WHERE fk_scFxId=? AND sonocraft.showInList=1 ORDER BY sonocraft.builtIn DESC, sonocraft.scName"}};

    // Gives the same rows as the query above, but the order among built-in presets, and among the
    // others, is left open.
    StatementHolder sonocraftsOfEffectTypeByBuiltInQuery{
        getConnection(),
        {"SELECT sonocraft.scName, sonocraft.pk_scId, (sonocraft.pk_scId=scFx.fk_defaultSc) AS isDefault, "
         "sonocraft.builtIn, sonocraft.deleted FROM sonocraft JOIN scFx ON scFx.pk_scFxId=sonocraft.fk_scFxId "
         "WHERE fk_scFxId=? AND sonocraft.showInList=1 ORDER BY sonocraft.builtIn DESC"}};

    // The statement sets no board filter, so boardId has to be read from each row to tell the
    // chains apart.
    StatementHolder auxFxChainsQuery{
        getConnection(),
        {"SELECT boardId, scFxId, scId, auxSlotId, priority, afterSlotInChain, followScFx, followType, "
         "slotChainPosition, singleton FROM chainsForAuxFxSlots;"}};

    StatementHolder slotChainsQuery{
        getConnection(), {"SELECT boardId, scFxId, scId, slot, chainPosition, singleton  FROM chainsForSlots;"}};

    // The sensor type is bound, so the caller chooses which kind of sensor the sensorValue column
    // reports.
    StatementHolder scFxInfoForBoardsQuery{
        getConnection(),
        {"SELECT boardId, boardName, scFxShortName, scFxTypeName, scFxId, scName, scId, artistName, slot, "
         "chainPosition, sensorValue, switchBehaviourId, hasTapTempo, tapTempo, tempoSync, singleton "
         "FROM scFxInfoForBoards WHERE sensorType=?1 "}};

    // The inner select finds the current board at each run, so the caller binds no board and a new
    // selection takes effect at once. If the current board is NULL the comparison never holds and
    // no row comes. The same select is used in many statements below.
    StatementHolder scFxInfoForCurrentBoardQuery{
        getConnection(),
        {"SELECT boardId, boardName, scFxShortName, scFxTypeName, scFxId, scName, scId, artistName, slot, "
         "chainPosition, sensorValue, switchBehaviourId, hasTapTempo, tapTempo, tempoSync, singleton "
         "FROM scFxInfoForBoards WHERE sensorType=?1 AND boardId=(SELECT fk_boardId FROM systemState);"}};

    // ?2 is a board id here, but a slot in scFxInfoForCurrentBoardSlotQuery.
    StatementHolder scFxInfoForBoardQuery{
        getConnection(),
        {"SELECT boardId, boardName, scFxShortName, scFxTypeName, scFxId, scName, scId, artistName, slot, "
         "chainPosition, sensorValue, switchBehaviourId, hasTapTempo, tapTempo, tempoSync, singleton "
         "FROM scFxInfoForBoards WHERE sensorType=?1 AND boardId=?2;"}};

    // Sensor type and slot narrow the current board's rows; the columns match the three queries
    // above, so one row reader can serve all four.
    StatementHolder scFxInfoForCurrentBoardSlotQuery{
        getConnection(),
        {"SELECT boardId, boardName, scFxShortName, scFxTypeName, scFxId, scName, scId, artistName, slot, "
         "chainPosition, sensorValue, switchBehaviourId, hasTapTempo, tapTempo, tempoSync, singleton "
         "FROM scFxInfoForBoards WHERE sensorType=?1 AND boardId=(SELECT fk_boardId FROM systemState) AND slot=?2;"}};

    // This holder and the next share one text. The sensor type is ?2, so what makes them differ is
    // the value their callers bind.
    StatementHolder slotSensorValuesType1Query{getConnection(), {kSlotSensorValuesSql}};
    StatementHolder slotSensorValuesType4Query{getConnection(), {kSlotSensorValuesSql}};

    // The join compares sensor id and type together because ids repeat between types: a new board
    // gets sensor 0 of type 1 and also sensor 0 of type 2. Rows come by rising sensor id, so when
    // the last row decides the flag, the highest id wins.
    StatementHolder boardSlotSensorValuesType6Query{
        getConnection(),
        {"SELECT fk_sensorId, sensorValue FROM sensorState JOIN sensor ON (sensor.pk_sensorId=sensorState.fk_sensorId "
         "AND sensor.pk_sensorType=sensorState.fk_sensorType) WHERE fk_boardId=?1 AND sensorState.fk_slot=?2 "
         "AND fk_sensorType=?3 ORDER BY fk_sensorId; "}};

    // Slot, type and sensor id are ?1, ?2 and ?3. With the current board they form the key that
    // setSlotSensorValueCommand writes by.
    StatementHolder slotSensorValueQuery{
        getConnection(),
        {"SELECT sensorValue FROM sensorState JOIN sensor ON sensor.pk_sensorId=sensorState.fk_sensorId "
         "WHERE fk_boardId=(SELECT fk_boardId FROM systemState) AND fk_slot=?1 AND fk_sensorType=?2 "
         "AND fk_sensorId=?3; "}};

    // The board is ?4, which leaves ?1 to ?3 with the same meaning as in slotSensorValueQuery.
    StatementHolder boardSlotSensorValueQuery{
        getConnection(),
        {"SELECT sensorValue FROM sensorState JOIN sensor ON sensor.pk_sensorId=sensorState.fk_sensorId "
         "WHERE fk_boardId=?4 AND fk_slot=?1 AND fk_sensorType=?2 AND fk_sensorId=?3; "}};

    // COUNT gives a row even for an empty table, so no boards reads as 0.
    StatementHolder boardCountQuery{getConnection(), {"SELECT COUNT(pk_boardId) FROM board;"}};

    // There is no chain position among these columns, which is why getLastSlotEditedInfo reports
    // -1 for it.
    StatementHolder lastSlotEditedInfoQuery{
        getConnection(), {"SELECT fk_boardId, pk_scFxId, pk_scId, slot, singleton FROM lastSlotEditedInfo;"}};

    // Finds presets marked deleted too. The data come back as stored; any swapping of words has to
    // happen after the read.
    StatementHolder sonocraftDataQuery{getConnection(), {"SELECT pk_scId, scData FROM sonocraft WHERE pk_scId=?;"}};

    // Returns the columns of the preset lists in the same order, but looks by id alone, so a
    // preset hidden from the lists is still found.
    StatementHolder sonocraftInfoQuery{
        getConnection(),
        {"SELECT sonocraft.scName, sonocraft.pk_scId, (sonocraft.pk_scId=scFx.fk_defaultSc) AS isDefault, "
         "sonocraft.builtIn, sonocraft.deleted FROM sonocraft JOIN scFx ON scFx.pk_scFxId=sonocraft.fk_scFxId "
         "WHERE sonocraft.pk_scId=? ORDER BY sonocraft.builtIn DESC, sonocraft.scName;"}};

    StatementHolder artistQuery{getConnection(), {"SELECT pk_artistId, artistName FROM artist WHERE pk_artistId=?;"}};

    // Reads the slots of the current board in one pass, in no set order; the slot column tells
    // where each preset belongs.
    StatementHolder currentBoardSonocraftDataQuery{
        getConnection(),
        {"SELECT slot, scId, scData FROM sonocraftsForBoards WHERE boardId=(SELECT fk_boardId FROM systemState);"}};

    // The row comes only if the slot has switch behaviour ?2. A slot with another behaviour
    // therefore gives no row, which the caller can tell apart from a stored 0.
    StatementHolder squeezeDisabledQuery{
        getConnection(),
        {"SELECT squeezeDisabled FROM scFxState WHERE fk_boardId=(SELECT fk_boardId FROM systemState) AND slot=?1 "
         "AND fk_switchBehaviour=?2"}};

    // Can differ from the length of the preset list: hidden presets are counted here and deleted
    // ones are not, while the list filters on showInList and keeps those marked deleted.
    StatementHolder countSonocraftsOfEffectTypeQuery{
        getConnection(), {"SELECT COUNT(pk_scId) FROM sonocraft WHERE fk_scFxId = ?1 AND deleted != 1;"}};

    StatementHolder slotUiSettingsQuery{
        getConnection(),
        {"SELECT scFxId, scId, boardId, slot, showEditParameters, showScList FROM scFxUiSettings "
         "WHERE boardId=(SELECT fk_boardId FROM systemState) ORDER BY slot;"}};

    // No order is asked for, so a caller that shows boards in sequence must sort them by
    // boardNumber.
    StatementHolder boardsQuery{getConnection(), {"SELECT pk_boardId, boardName, boardNumber FROM board;"}};

    StatementHolder boardByIdQuery{getConnection(),
                                   {"SELECT pk_boardId, boardName, boardNumber FROM board WHERE pk_boardId=?1"}};

    // Sorted by board number only; the slots within a board may come in any order.
    StatementHolder boardSlotSonocraftsQuery{
        getConnection(),
        {"SELECT board.boardNumber, scFxState.fk_scId, scFxState.slot FROM board JOIN scFxState "
         "ON pk_boardId = fk_boardId ORDER BY board.boardNumber"}};

    StatementHolder currentBoardSlotInfoQuery{
        getConnection(),
        {"SELECT fk_boardId, fk_scFxId, fk_scId, slot, chainPosition, singleton FROM currentBoardSlotInfo;"}};

    // Also asked by moveBoard whether the target number is taken.
    StatementHolder boardsWithNumberQuery{
        getConnection(), {"SELECT pk_boardId, boardName, boardNumber FROM board WHERE boardNumber=?1"}};

    // ?1 is the global sensor id and ?2 its type. The delete by type and sensor takes the two the
    // other way round.
    StatementHolder globalSensorMapForSensorQuery{
        getConnection(),
        {"SELECT fk_boardId, fk_slotId, fk_globalSensorId, fk_globalSensorTypeId, fk_sensorId, fk_sensorType "
         "FROM globalSensorMap WHERE fk_boardId=(SELECT fk_boardId FROM systemState) AND fk_globalSensorId=?1 "
         "AND fk_globalSensorTypeId=?2 ORDER BY fk_slotId DESC, fk_sensorId DESC"}};

    // As above, but ?1 is the slot; ?2 is still the global sensor type.
    StatementHolder globalSensorMapForSlotQuery{
        getConnection(),
        {"SELECT fk_boardId, fk_slotId, fk_globalSensorId, fk_globalSensorTypeId, fk_sensorId, fk_sensorType "
         "FROM globalSensorMap WHERE fk_boardId=(SELECT fk_boardId FROM systemState) AND fk_slotId=?1 "
         "AND fk_globalSensorTypeId=?2 ORDER BY fk_slotId DESC, fk_sensorId DESC"}};

    // Reads settings without a join, so a setting with no matching group appears here but not in
    // settingsQuery.
    StatementHolder settingsMapQuery{getConnection(), {"SELECT pk_settingsId, value FROM settings"}};

    // getSettings and getSettingsOfGroup.
    StatementHolder settingsQuery{
        getConnection(),
        {"SELECT s.pk_settingsId, s.value, s.readOnly, sg.name AS groupName, sg.readOnly as groupReadOnly "
         "FROM settings AS s JOIN settingsGroup AS sg ON s.fk_groupId = sg.pk_groupId "}};

    // The value lives at a fixed place, board 1 and slot 0, and not with the current board.
    // Selecting another board therefore does not change it.
    StatementHolder globalSensorType5Query{
        getConnection(),
        {"SELECT sensorValue FROM sensorState WHERE fk_boardId = 1 AND fk_slot = 0 AND fk_sensorType = ?1"}};

    // Looks at the current board alone, so 0 does not mean that the preset is free: another board
    // may hold it. purgeDeletedSonocraftsCommand checks the slots of all boards.
    StatementHolder countSlotsUsingSonocraftQuery{getConnection(),
                                                  {"SELECT count(fk_scId) FROM scFxState WHERE fk_scId = ?1 "
                                                   "AND (fk_boardId=(SELECT fk_boardId FROM systemState));"}};

    StatementHolder countSlotOverridesQuery{getConnection(), {"SELECT COUNT(slot) FROM scOverride WHERE slot=?1;"}};

    StatementHolder systemTapTempoQuery{getConnection(), {"SELECT tapTempo FROM systemState"}};

    // The tempo is given only for switch behaviours 4 and 13. For others no row comes, even if a
    // tempo is stored, and the caller reports 0.
    StatementHolder slotTapTempoQuery{
        getConnection(),
        {"SELECT tapTempo FROM scFxState WHERE fk_boardId = (SELECT fk_boardId FROM systemState) AND slot = ? "
         "AND (fk_switchBehaviour = 4 OR fk_switchBehaviour = 13); "}};

    // The 'tempo' setting chooses the source: '1' takes the current board's tempo, '2' the
    // system's, and other values give 0. With '1' and a board tempo of 500 the row is ('1', 500);
    // with '0' it is ('0', 0). No row comes if the setting itself is missing.
    StatementHolder tapTempoSettingQuery{
        getConnection(),
        {"SELECT value AS tapTempoType, CASE     WHEN value = '1' THEN            (SELECT tapTempo FROM board "
         "WHERE pk_boardId = (SELECT fk_boardId FROM systemState))     WHEN value = '2' THEN            "
         "(SELECT tapTempo FROM systemState)     ELSE 0 END tapTempo FROM settings WHERE pk_settingsId = 'tempo' ; "}};

    // Each board remembers its own last slot, so the answer can change when another board is
    // selected.
    StatementHolder lastSlotEditedQuery{
        getConnection(), {"SELECT lastSlotEdited FROM board WHERE pk_boardId=(SELECT fk_boardId FROM systemState);"}};

    // Reads tempo, a separate column from the tapTempo that slotTapTempoQuery reads, and does so
    // for any switch behaviour.
    StatementHolder slotTempoQuery{
        getConnection(),
        {"SELECT tempo FROM scFxState WHERE fk_boardId = (SELECT fk_boardId FROM systemState) AND slot = ?;"}};

    StatementHolder slotTempoSyncQuery{
        getConnection(),
        {"SELECT tempoSync FROM scFxState WHERE fk_boardId=(SELECT fk_boardId FROM systemState) AND slot=?1"}};

    StatementHolder auxFxStatesQuery{
        getConnection(),
        {"SELECT fk_boardId, auxSlotId, afterSlotInChain, priority, followScFx, followType FROM auxFxState "
         "WHERE fk_boardId=(SELECT fk_boardId FROM systemState);"}};

    // Goes from the slot to the effect type it holds on the current board, then to the labels of
    // that type. A slot without a row in scFxUiSettings yields NULL for the type and so no labels.
    StatementHolder scFxSensorLabelsQuery{
        getConnection(),
        {"SELECT fk_scFxId, fk_sensorId, fk_sensorType, label FROM scFxSensorLabel WHERE fk_scFxId = ( SELECT scFxId "
         "FROM scFxUiSettings WHERE slot = ?1 AND boardId = (SELECT fk_boardId FROM systemState)) "
         "ORDER BY fk_sensorId ASC"}};

    StatementHolder scFxNameQuery{getConnection(), {"SELECT scFxName FROM scFx WHERE pk_scFxId=?"}};

    // fk_switchBehaviourId is the effect type's default behaviour, the one that
    // resetSlotToDefaultCommand copies into a slot.
    StatementHolder scFxQuery{
        getConnection(),
        {"SELECT pk_scFxId, scFxName, shortName, typeName, fk_defaultSc, singleton, fk_switchBehaviourId, "
         "showEditParameters, showScList, showInScFxList, hasTapTempo FROM scFx WHERE pk_scFxId =?1; "}};

    StatementHolder exprPedalInsertedQuery{getConnection(), {"SELECT exprPedalInserted FROM systemState;"}};
    StatementHolder extLoopInsertedQuery{getConnection(), {"SELECT extLoopInserted FROM systemState;"}};

    // Uses the same text as the first step of replaceSonocraftByDefaultCommand, so both agree on
    // what a preset's default is.
    StatementHolder defaultSonocraftIdQuery{getConnection(), {kDefaultSonocraftOfPresetSql}};

    StatementHolder intValueForKeyQuery{getConnection(), {"SELECT value FROM settings WHERE pk_settingsId = ?;"}};

    // scIsTemp marks the overrides whose preset may be removed along with them by
    // deleteTemporaryOverridesCommand.
    StatementHolder sonocraftOverridesQuery{getConnection(), {"SELECT slot, fk_scId, scIsTemp FROM scOverride; "}};

    StatementHolder currentBoardQuery{getConnection(),
                                      {"SELECT pk_boardId, boardName, boardNumber FROM board WHERE pk_boardId=(SELECT "
                                       "fk_boardId FROM systemState);"}};

    // The inner join leaves out a preset whose artist is not in the artist table, although
    // sonocraftInfoQuery could still find it.
    StatementHolder sonocraftWithArtistQuery{
        getConnection(),
        {"SELECT sonocraft.scName, sonocraft.pk_scId, sonocraft.scData, artist.pk_artistId,  artist.artistName "
         "FROM sonocraft JOIN artist ON pk_artistId = fk_artistId WHERE sonocraft.pk_scId=?;"}};

    // A board slot may have several rows here; addBoardUserSonocraftCommand and
    // removeBoardUserSonocraftCommand maintain them.
    StatementHolder boardUserSonocraftsQuery{getConnection(),
                                             {"SELECT fk_scId FROM boardUserScState WHERE fk_boardId=?1 AND slot=?2"}};

    StatementHolder renameBoardCommand{getConnection(), {"UPDATE board SET boardName=?1 WHERE pk_boardId=?2;"}};

    // The slot's preset and switch behaviour; its mappings go with
    // deleteGlobalSensorMapForSlot's statement.
    StatementHolder resetSlotToDefaultCommand{
        getConnection(),
        {"UPDATE scFxState SET fk_scId=(SELECT fk_defaultSc FROM scFx WHERE pk_scFxId=?2), "
         "fk_switchBehaviour=(SELECT fk_switchBehaviourId FROM scFx WHERE pk_scFxId=?2) "
         "WHERE slot=?1 AND fk_boardId=(SELECT fk_boardId FROM systemState);"}};

    // Writes this one slot and shifts no other, so reordering a chain takes one run for each slot
    // whose position changes.
    StatementHolder setChainPositionCommand{
        getConnection(),
        {"UPDATE scFxState SET chainPosition=?1  WHERE slot=?2 AND fk_boardId=(SELECT fk_boardId FROM systemState)"}};

    // REPLACE drops a row with the same key and inserts the new one, so it works whether or not a
    // value was stored. The sensor id is ?2 and the type ?3, the reverse of
    // setSlotSensorValueCommand.
    StatementHolder setSlotSensorValueType1Command{getConnection(), {kReplaceCurrentBoardSensorValueSql}};
    StatementHolder setSlotSensorValueType4Command{getConnection(), {kReplaceCurrentBoardSensorValueSql}};

    // The board is bound as ?1, which moves the rest up by one: slot ?2, sensor ?3, type ?4, value
    // ?5.
    StatementHolder setBoardSlotSensorValueType6Command{
        getConnection(),
        {"REPLACE INTO sensorState (fk_boardId, fk_slot, fk_sensorId, fk_sensorType, sensorValue) "
         "VALUES (?1, ?2, ?3, ?4, ?5);"}};

    // Inserts a missing value and updates one that differs. With 512 stored, writing 512 changes
    // no row and writing 600 changes one, so the change count shows whether the value is new. The
    // type is ?2 and the sensor id ?3.
    StatementHolder setSlotSensorValueCommand{
        getConnection(),
        {"INSERT INTO sensorState(fk_boardId, fk_slot, fk_sensorType, fk_sensorId, sensorValue) "
         "VALUES((SELECT fk_boardId FROM systemState), ?1, ?2, ?3, ?4) "
         "ON CONFLICT(fk_boardId, fk_slot, fk_sensorType, fk_sensorId) DO UPDATE SET sensorValue = "
         "excluded.sensorValue WHERE excluded.sensorValue<>sensorState.sensorValue; "}};

    // Changes no board data; it moves the reference that the current-board lookups in the other
    // statements follow.
    StatementHolder selectBoardCommand{getConnection(), {"UPDATE systemState SET fk_boardId=?1; "}};

    // sortOrderUp and sortOrderDown supply a board number, so an outer select turns it into the id
    // that systemState stores. Direction 1 uses the first, and other values use the second.
    StatementHolder selectAdjacentBoardCommand{
        getConnection(),
        {"UPDATE systemState SET fk_boardId=(SELECT pk_boardId FROM board WHERE boardNumber=CASE WHEN ?1=1 THEN "
         "(SELECT newOrder FROM sortOrderUp) ELSE (SELECT newOrder FROM sortOrderDown) END );"}};

    // The last condition avoids rewriting a slot that is already stored, so a repeated call
    // changes no row.
    StatementHolder setLastSlotEditedCommand{
        getConnection(),
        {"UPDATE board SET lastSlotEdited=?1 WHERE pk_boardId=(SELECT fk_boardId FROM systemState) "
         "AND lastSlotEdited<>?1;"}};

    // ?1 is the slot and ?2 the flag. Setting the flag it already has changes no row.
    StatementHolder setSqueezeDisabledCommand{
        getConnection(),
        {"UPDATE scFxState SET squeezeDisabled=?2 WHERE fk_boardId=(SELECT fk_boardId FROM systemState) "
         "AND slot=?1 AND squeezeDisabled <> ?2"}};

    StatementHolder setTempoSyncCommand{
        getConnection(),
        {"UPDATE scFxState SET tempoSync=?2 WHERE fk_boardId=(SELECT fk_boardId FROM systemState) AND slot=?1 "
         "AND tempoSync <> ?2"}};

    // setGlobalSensorMapping and setGlobalSensorMappingCurrentBoard (board -1).
    StatementHolder setGlobalSensorMappingCommand{
        getConnection(),
        {"REPLACE INTO globalSensorMap (   fk_boardId,   fk_slotId,   fk_globalSensorId,   fk_globalSensorTypeId,   "
         "fk_sensorId,   fk_sensorType  ) VALUES (   (   SELECT CASE WHEN ?1 = -1 THEN       (SELECT fk_boardId "
         "FROM systemState)   ELSE       ?1   END as boardId   ),   ?2,   ?3,   1,   ?4,   1  );"}};

    // The key is ?1 and the value ?2, the reverse of updateSettingsQuery in the board-list class.
    // An unknown key changes nothing, since no row is inserted.
    StatementHolder setSettingValueCommand{getConnection(),
                                           {"UPDATE settings SET value = ?2 WHERE pk_settingsId = ?1; "}};

    // Writes the same fixed place that globalSensorType5Query reads. As an UPDATE it needs the row
    // to exist already.
    StatementHolder setGlobalSensorType5Command{
        getConnection(),
        {"UPDATE sensorState SET sensorValue = ?1 WHERE fk_boardId = 1 AND fk_slot = 0 AND fk_sensorType = ?2"}};

    // Storing 500 over 500 matches no row. That is how the setter can report false for a tempo
    // that is already there.
    StatementHolder setSystemTapTempoCommand{getConnection(),
                                             {"UPDATE systemState SET tapTempo = ?1 WHERE tapTempo <> ?1;"}};

    // Guarded like the system tempo, but a change count of 0 can also mean that no current board
    // was found.
    StatementHolder setBoardTapTempoCommand{
        getConnection(),
        {"UPDATE board SET tapTempo = ?1 WHERE tapTempo <> ?1 AND pk_boardId = (SELECT fk_boardId FROM systemState);"}};

    StatementHolder setSwitchBehaviourCommand{
        getConnection(),
        {"UPDATE scFxState SET fk_switchBehaviour = ?2 WHERE fk_boardId = (SELECT fk_boardId FROM systemState) "
         "AND slot=?1; "}};

    // Stores the tempo for any switch behaviour; the limit to behaviours 4 and 13 applies when
    // slotTapTempoQuery reads it back.
    StatementHolder setSlotTapTempoCommand{
        getConnection(),
        {"UPDATE scFxState SET tapTempo = ?2 WHERE fk_boardId = (SELECT fk_boardId FROM systemState) AND slot = ?1 "
         "AND tapTempo <> ?2; "}};

    StatementHolder setAuxFxFollowCommand{
        getConnection(),
        {"UPDATE auxFxState SET followScFx = ?2, followType=?3 WHERE fk_boardId=(SELECT fk_boardId FROM systemState) "
         "AND auxSlotId = ?1; "}};

    // Position and follow settings go in one statement, so no reader can see the new position with
    // the old follow values. The cleared values are bound as ?3 and ?4, not written in the text.
    StatementHolder setAuxFxPositionCommand{
        getConnection(),
        {"UPDATE auxFxState SET afterSlotInChain = ?2, followScFx = ?3, followType = ?4 "
         "WHERE fk_boardId=(SELECT fk_boardId FROM systemState) AND auxSlotId = ?1; "}};

    // Has no check for an equal value, unlike the tap-tempo statements, so the row counts as
    // changed even if the tempo stays the same.
    StatementHolder setSlotTempoCommand{
        getConnection(),
        {"UPDATE scFxState SET tempo = ?2 WHERE fk_boardId = (SELECT fk_boardId FROM systemState) AND slot = ?1; "}};

    // Every override goes; then the new one.
    StatementHolder setSonocraftOverrideCommand{
        getConnection(),
        {"DELETE FROM scOverride;", "INSERT INTO scOverride (slot, fk_scId, scIsTemp) VALUES (?, ?, ?)"}};

    // The effect type's default of a preset; every slot holding the preset.
    StatementHolder replaceSonocraftByDefaultCommand{
        getConnection(), {kDefaultSonocraftOfPresetSql, "UPDATE scFxState SET fk_scId=?1 WHERE fk_scId=?2;"}};

    // A new id becomes a listed preset that is not built in. For a known id the update replaces
    // type, artist, name and data and clears the deleted mark, but leaves showInList and builtIn
    // as they were. REPLACE would not do here: it would build a fresh row and lose those columns.
    StatementHolder storeSonocraftCommand{
        getConnection(),
        {"INSERT INTO sonocraft (pk_scId, fk_scFxId, fk_artistId, scName, scData, showInList, builtIn, updated) "
         "VALUES (?1, ?2, ?3, ?4, ?5, 1, 0, DATETIME('now') ) ON CONFLICT (pk_scId) DO UPDATE SET "
         "fk_scFxId=excluded.fk_scFxId, fk_artistId=excluded.fk_artistId, scName=excluded.scName, "
         "scData=excluded.scData, updated=DATETIME('now'), deleted=0; "}};

    StatementHolder addArtistCommand{getConnection(),
                                     {"INSERT INTO artist (pk_artistId, artistName) VALUES (?1, ?2);"}};

    // The id comes last, as ?3, after the two values to store.
    StatementHolder updateSonocraftNameAndDataCommand{getConnection(),
                                                      {"UPDATE sonocraft SET scName=?1, scData=?2 WHERE pk_scId=?3;"}};

    StatementHolder renameSonocraftCommand{getConnection(), {"UPDATE sonocraft SET scName=?1 WHERE pk_scId=?2;"}};

    StatementHolder setExprPedalInsertedCommand{getConnection(), {"UPDATE systemState SET exprPedalInserted = ?1;"}};
    StatementHolder setExtLoopInsertedCommand{getConnection(), {"UPDATE systemState SET extLoopInserted = ?1;"}};

    // Compares the effect type of the preset now in the slot with that of the new one. SQLite
    // works out the SET values before it writes the row, so the inner selects still see the old
    // preset. If the slot holds a type 7 preset with behaviour 4, another type 7 preset keeps 4,
    // while a type 9 preset takes the default behaviour of type 9. The new preset must exist,
    // since its type decides the default.
    StatementHolder assignSonocraftToSlotCommand{
        getConnection(),
        {"UPDATE scFxState SET fk_scId=?1, fk_switchBehaviour= CASE WHEN (SELECT fk_scFxId FROM sonocraft WHERE "
         "pk_scId = (SELECT fk_scId FROM scFxState WHERE slot=?2 AND fk_boardId=(SELECT fk_boardId FROM systemState))) "
         "= (SELECT fk_scFxId FROM sonocraft WHERE pk_scId=?1) THEN (SELECT fk_switchBehaviour FROM scFxState WHERE "
         "slot=?2 AND fk_boardId=(SELECT fk_boardId FROM systemState)) ELSE (SELECT fk_switchBehaviourId FROM scFx "
         "WHERE pk_scFxId = (SELECT fk_scFxId FROM sonocraft WHERE pk_scId = ?1)) END WHERE slot=?2 "
         "AND fk_boardId=(SELECT fk_boardId FROM systemState)"}};

    // Statement indexes of swapSlotsCommand.
    enum SwapStatement : std::size_t {
        // Run for both slots before either is written, since the first write would otherwise
        // destroy values the other side needs. chainPosition is not read, which is why it stays
        // with the slot.
        kReadSlotState,
        // ?3 to ?8 take the six columns in the order in which kReadSlotState returns them.
        kWriteSlotState,
        // Moves one way only. Sending slot 2 straight to slot 5 would mix its mappings with those
        // of slot 5, so an exchange has to park one side under an unused slot number: 2 to the
        // parking number, 5 to 2, then the parking number to 5.
        kMoveSensorMappings,
        // Fetches the values of both slots together, so they can be compared and paired before the
        // first write.
        kReadSensorValues,
        // An UPDATE, so it writes a value where the sensor already has a row and adds no sensor to
        // a slot.
        kWriteSensorValue,
        // Exchanges both directions in one run: with ?1=2 and ?2=5 an override on 2 goes to 5 and
        // one on 5 goes to 2. Two separate updates would bring the first one back.
        kSwapOverride,
    };
    // ?1 is the board in the first five statements, but in the last one ?1 and ?2 are the two
    // slots, because scOverride is addressed without a board.
    StatementHolder swapSlotsCommand{
        getConnection(),
        {"SELECT fk_scId, squeezeDisabled, fk_switchBehaviour, tapTempo, tempo, tempoSync FROM scFxState "
         "WHERE fk_boardId=?1 AND slot=?2;",
         "UPDATE scFxState SET fk_scId=?3, squeezeDisabled=?4, fk_switchBehaviour=?5, tapTempo=?6, tempo=?7, "
         "tempoSync=?8 WHERE fk_boardId=?1 AND slot=?2;",
         "UPDATE globalSensorMap SET fk_slotId=?3 WHERE fk_boardId=?1 AND fk_slotId=?2;",
         "SELECT fk_slot, fk_sensorId, fk_sensorType, sensorValue FROM sensorState "
         "WHERE fk_boardId=?1 AND (fk_slot=?2 OR fk_slot=?3);",
         "UPDATE sensorState SET sensorValue=?5 WHERE fk_boardId=?1 AND fk_slot=?2 AND fk_sensorId=?3 "
         "AND fk_sensorType=?4;",
         "UPDATE scOverride SET slot = CASE WHEN slot=?1 THEN ?2 ELSE ?1 END WHERE slot=?1 OR slot=?2;"}};

    // The key is ?1 and the value ?2, although setSystemInfoValue takes the value first.
    StatementHolder setSystemInfoValueCommand{
        getConnection(), {"UPDATE systemInfo SET systemInfoValue = ?2 WHERE systemInfoKey = ?1; "}};

    // Statement indexes of createBoardCommand and copyCurrentBoardCommand.
    enum NewBoardStatement : std::size_t {
        // Uses the number given by the caller as ?2.
        kInsertNumberedBoard,
        // Takes the number from nextBoardNumber and has no ?2. It is an alternative to the
        // statement above; running both would add two boards.
        kInsertNextNumberedBoard,
        // Marks where the shared part begins: index 2 and up run after either insert. A further
        // kind of board insert must go before this entry in the enum and in both statement lists.
        kFirstFillStatement,
    };
    // The board; then its rows, with ?1 the new board's id; the last makes it current.
    StatementHolder createBoardCommand{
        getConnection(),
        {"INSERT INTO board (boardName, lastSlotEdited, boardNumber) VALUES (?1, 0, ?2);",
         "INSERT INTO board (boardName, lastSlotEdited, boardNumber) "
         "VALUES (?1, 0, (SELECT availableNumber FROM nextBoardNumber));",
         "INSERT INTO scFxState (slot, fk_boardId, fk_scId, chainPosition, fk_switchBehaviour, tapTempo) "
         "SELECT slot, ?1, '2', chainOrder, 2, 0 FROM slot;",
         //                                                      type  sensor  value
         "INSERT INTO sensorState (fk_sensorType, fk_sensorId, sensorValue, fk_boardId, fk_slot) "
         "SELECT knob.column1, knob.column2, knob.column3, ?1, slot.slot FROM slot, (VALUES (1, 0, 512), "
         "(1, 1, 512), (1, 2, 512), (2, 0, 0)) AS knob;",
         "INSERT INTO auxFxState (fk_boardId, auxSlotId, afterSlotInChain, priority, followScFx, followType) "
         "SELECT ?1, slotId, defaultAfterSlotInChain, defaultpriority, defaultFollowScFx, defaultFollowType FROM "
         "auxFx;",
         "INSERT INTO globalSensorMap (fk_boardId, fk_slotId, fk_globalSensorId, fk_globalSensorTypeId, fk_sensorId, "
         "fk_sensorType) SELECT ?1, slotId, 3, 1, 0, 1 FROM auxFx WHERE fk_scId='50';",
         "UPDATE systemState SET fk_boardId=?1;"}};

    // The board row goes in first because its new id is ?1 of the later statements. Those read
    // from the board that is still current, so the switch to the new board must stay last. If
    // board 3 is copied to board 8, an earlier switch would make board 8 its own source and
    // nothing would be copied. lastSlotEdited is taken over as well.
    StatementHolder copyCurrentBoardCommand{
        getConnection(),
        {"INSERT INTO board (boardName, lastSlotEdited, boardNumber) VALUES (?1, (SELECT lastSlotEdited FROM board "
         "WHERE pk_boardId = (SELECT fk_boardId FROM systemState)), ?2);",
         "INSERT INTO board (boardName, lastSlotEdited, boardNumber) VALUES (?1, (SELECT lastSlotEdited FROM board "
         "WHERE pk_boardId = (SELECT fk_boardId FROM systemState)), (SELECT availableNumber FROM nextBoardNumber));",
         "INSERT INTO scFxState (fk_boardId, fk_scId, slot, chainPosition, squeezeDisabled, fk_switchBehaviour, tempo, "
         "tapTempo, tempoSync) SELECT ?1, fk_scId, slot, chainPosition, squeezeDisabled, fk_switchBehaviour, tempo, "
         "tapTempo, tempoSync FROM scFxState WHERE fk_boardId = (SELECT fk_boardId FROM systemState);",
         "INSERT INTO auxFxState (fk_boardId, auxSlotId, afterSlotInChain, priority, followScFx, followType) "
         "SELECT ?1, auxSlotId, afterSlotInChain, priority, followScFx, followType FROM auxFxState "
         "WHERE fk_boardId = (SELECT fk_boardId FROM systemState);",
         "INSERT INTO sensorState (fk_sensorId, sensorValue, fk_boardId, fk_slot, fk_sensorType) "
         "SELECT fk_sensorId, sensorValue, ?1, fk_slot, fk_sensorType FROM sensorState "
         "WHERE fk_boardId = (SELECT fk_boardId FROM systemState);",
         "INSERT INTO globalSensorMap (fk_boardId, fk_slotId, fk_globalSensorId, fk_globalSensorTypeId, fk_sensorId, "
         "fk_sensorType) SELECT ?1, fk_slotId, fk_globalSensorId, fk_globalSensorTypeId, fk_sensorId, fk_sensorType "
         "FROM globalSensorMap WHERE fk_boardId = (SELECT fk_boardId FROM systemState);",
         "UPDATE systemState SET fk_boardId=?1;"}};

    // A row that would break a unique constraint is skipped without an error. The preset is ?2 and
    // the slot ?3, whereas the method takes the slot first.
    StatementHolder addBoardUserSonocraftCommand{
        getConnection(), {"INSERT OR IGNORE INTO boardUserScState (fk_boardId, fk_scId, slot) VALUES (?1, ?2, ?3);"}};

    // Statement indexes of deleteBoardCommand.
    enum DeleteBoardStatement : std::size_t {
        // Runs before the delete, so systemState no longer points to the board that is about to
        // go. Its ?1 is the board to keep, not the one to delete.
        kMakeCurrent,
        // ?1 is now the board to remove.
        kDeleteBoard,
        // Leaves out a NULL board so that it shows as no row; read as an integer column, NULL
        // would look like board 0.
        kReadCurrentBoard,
        // Turns the number from sortOrderUp into a board id. It has to be read while the board to
        // delete is still current, because its neighbour is the one wanted.
        kReadBoardAbove,
    };
    // deleteBoard and deleteCurrentBoard.
    StatementHolder deleteBoardCommand{
        getConnection(),
        {"UPDATE systemState SET fk_boardId = ?1;", "DELETE FROM board WHERE pk_boardId = ?1;",
         "SELECT fk_boardId FROM systemState WHERE fk_boardId IS NOT NULL;",
         "SELECT pk_boardId FROM board WHERE boardNumber = (SELECT newOrder FROM sortOrderUp);"}};

    // Statement indexes of deleteGlobalSensorMapCommand.
    enum SensorMapDeleteStatement : std::size_t {
        // ?1 is the type and ?2 the sensor; the mappings go from all slots of the current board.
        kDeleteForTypeAndSensor,
        // Removes the slot's mappings of every global sensor type. resetSlotToDefault runs it too,
        // so a change here also affects a reset.
        kDeleteForSlot,
        // Both types are fixed at 1, matching what setGlobalSensorMappingCommand inserts. With
        // current board 4, the values -1, 2, 3, 0 remove the mapping of slot 2 on board 4 from
        // global sensor 3 to sensor 0.
        kDeleteMapping,
    };
    // deleteGlobalSensorMapForTypeAndSensor, deleteGlobalSensorMapForSlot,
    // deleteGlobalSensorMapping and deleteGlobalSensorMappingCurrentBoard (board -1).
    StatementHolder deleteGlobalSensorMapCommand{
        getConnection(),
        {" DELETE FROM globalSensorMap WHERE fk_boardId=(SELECT fk_boardId FROM systemState) "
         "AND fk_globalSensorTypeId=?1 AND fk_globalSensorId=?2;",
         " DELETE FROM globalSensorMap WHERE fk_boardId=(SELECT fk_boardId FROM systemState) AND fk_slotId=?1;",
         "DELETE FROM globalSensorMap WHERE fk_boardId = ( SELECT CASE WHEN ?1 = -1 THEN   (SELECT fk_boardId FROM "
         "systemState)   ELSE   ?1   END as boardId) AND fk_slotId = ?2 AND fk_globalSensorId = ?3 "
         "AND fk_globalSensorTypeId = 1 AND fk_sensorId = ?4 AND fk_sensorType = 1;"}};

    // Slot 7 is excepted and keeps its mappings to global sensor 3; other boards are not touched.
    StatementHolder clearFootswitchSensorMapsCommand{
        getConnection(),
        {"DELETE FROM globalSensorMap WHERE fk_boardId = (SELECT fk_boardId FROM systemState) AND fk_slotId <> 7 "
         "AND fk_globalSensorTypeId = 1 AND fk_globalSensorId=3"}};

    // Statement indexes of deleteTemporaryOverridesCommand.
    enum OverrideDeleteStatement : std::size_t {
        // Must run before kDeleteOverrides: it finds the temporary presets through scOverride, and
        // once that table is empty they would be left behind with nothing pointing to them.
        kDeleteTemporaryPresets,
        // Removes all overrides, including those whose preset is not temporary and therefore
        // stays.
        kDeleteOverrides,
        // The same first step for one slot, and again it must come before the overrides of that
        // slot are removed.
        kDeleteTemporaryPresetsOfSlot,
        // Leaves the overrides of other slots in place.
        kDeleteOverridesOfSlot,
    };
    // deleteTemporaryOverrides and deleteTemporaryOverridesOfSlot. A temporary
    // preset that is built in, or that a slot or auxiliary slot still uses, is kept.
    StatementHolder deleteTemporaryOverridesCommand{
        getConnection(),
        {"DELETE FROM sonocraft WHERE pk_scId IN (SELECT fk_scId FROM scOverride WHERE scIsTemp=1) "
         "AND builtIn=0 AND pk_scId NOT IN (SELECT fk_scId FROM scFxState) "
         "AND pk_scId NOT IN (SELECT fk_scId FROM auxFx);",
         "DELETE FROM scOverride;",
         "DELETE FROM sonocraft WHERE pk_scId IN (SELECT fk_scId FROM scOverride WHERE slot=?1 AND scIsTemp=1) "
         "AND builtIn=0 AND pk_scId NOT IN (SELECT fk_scId FROM scFxState) "
         "AND pk_scId NOT IN (SELECT fk_scId FROM auxFx);",
         "DELETE FROM scOverride WHERE slot=?1;"}};

    // Only sets a mark, so slots that use the preset keep working until
    // purgeDeletedSonocraftsCommand can remove it. Built-in presets are never marked; SQLite
    // ignores case in column names, so builtin is the builtIn column. Storing the preset again
    // clears the mark.
    StatementHolder markSonocraftDeletedCommand{getConnection(),
                                                {"UPDATE sonocraft SET deleted = 1 WHERE pk_scId=? AND builtin=0"}};

    // Counts users across all boards. A marked preset that a slot still holds is passed over and
    // can be removed by a later run, once no slot holds it.
    StatementHolder purgeDeletedSonocraftsCommand{
        getConnection(),
        {"DELETE FROM sonocraft WHERE sonocraft.deleted = 1 AND (SELECT COUNT(fk_scId) FROM scFxState "
         "WHERE sonocraft.pk_scId = fk_scId) = 0; "}};

    // Binds board, preset and slot in the same order as addBoardUserSonocraftCommand, not in the
    // order of the method's arguments.
    StatementHolder removeBoardUserSonocraftCommand{
        getConnection(), {"DELETE FROM boardUserScState WHERE fk_boardId = ?1 AND fk_scId = ?2 AND slot = ?3"}};

    // Statement indexes of moveBoardCommand.
    enum MoveBoardStatement : std::size_t {
        // Takes the moving board out of the way, so that its old number is free and the shift does
        // not catch it. 9999 must lie outside the shifted range.
        kPark,
        // For a move to a lower number. Moving board number 5 to 2 shifts 2 to 4, which become -3,
        // -4 and -5. The minus sign keeps a new number such as 3 from meeting the board that still
        // has it.
        kShiftUp,
        // For a move to a higher number. Moving 2 to 5 shifts 3 to 5, which become -2, -3 and -4.
        kShiftDown,
        // Turns the shifted numbers positive once all of them have left their old places. It takes
        // every negative number, so none may be stored before the move starts.
        kFlipShifted,
        // Gives the parked board the number that the shift has freed. Here ?1 is the number and ?2
        // the board id, unlike kPark, where ?1 is the id.
        kPlace,
    };
    // ?1 board id for parking; the shifted range from ?1 to ?2; the final number ?1 for board ?2.
    StatementHolder moveBoardCommand{
        getConnection(),
        {"UPDATE board SET boardNumber = 9999 WHERE pk_boardId = ?1;",
         "UPDATE board SET boardNumber = -(boardNumber+1) WHERE boardNumber >= ?1 AND boardNumber <= ?2;",
         "UPDATE board SET boardNumber = -(boardNumber-1) WHERE boardNumber >= ?1 AND boardNumber <= ?2;",
         "UPDATE board SET boardNumber = -boardNumber WHERE boardNumber < 0;",
         "UPDATE board SET boardNumber = ?1 WHERE pk_boardId = ?2;"}};

private:
    // Although declared last, these texts can be used by the initialisers above, because member
    // initialisers are compiled as if the whole class were already known.
    static constexpr const char* kSlotSensorValuesSql =
        "SELECT fk_sensorId, sensorValue FROM sensorState JOIN sensor ON (sensor.pk_sensorId=sensorState.fk_sensorId "
        "AND sensor.pk_sensorType=sensorState.fk_sensorType) WHERE fk_boardId=(SELECT fk_boardId FROM systemState) "
        "AND sensorState.fk_slot=?1 AND fk_sensorType=?2 ORDER BY fk_sensorId; ";
    // Slot, sensor id, type and value are ?1 to ?4; the board is looked up and not bound.
    static constexpr const char* kReplaceCurrentBoardSensorValueSql =
        "REPLACE INTO sensorState (fk_boardId, fk_slot, fk_sensorId, fk_sensorType, sensorValue) "
        "VALUES ((SELECT fk_boardId FROM systemState), ?1, ?2, ?3, ?4);";
    // Goes from the preset to its effect type and on to that type's default. An unknown preset
    // makes the inner select NULL, so no row comes. The single ? is parameter 1.
    static constexpr const char* kDefaultSonocraftOfPresetSql =
        "SELECT fk_defaultSc FROM scFx WHERE pk_scFxId=(SELECT fk_scFxId FROM sonocraft WHERE pk_scId=?);";
};

}  // namespace framework::database
