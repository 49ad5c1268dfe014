/*
 * Turns calls about boards, slots, sonocrafts, settings and sensor mappings into reads and writes
 * of one pedalboard's state database. The public methods override virtuals that come through
 * DBalQueries, so a signature changed here must change there too. Many reads fill a container or
 * row supplied by the caller and return a bool, while counts and single values come back as the
 * return value. Private helpers take what differs between related public calls, such as a sensor
 * type, a board id or a StatementHolder. Methods that name the current board depend on the
 * selection in force, so selecting a board affects what later calls act on.
 */
#pragma once

#include "framework/database/DBalQueries.h"

namespace framework::database {

// The full access object over a pedalboard's state database. Operations that
// change several tables run in one transaction and leave the database as it
// was when any statement fails. Calls are made one at a time; no lock is kept.
class DBal : public DBalQueries {
public:
    using DBalQueries::DBalQueries;

    // The pointer is passed by reference, so the call can change which vector the caller's pointer
    // refers to, not just the contents. A raw pointer carries no ownership, so do not delete the
    // vector on the strength of this signature.
    bool getEffectTypes(std::vector<EffectTypeRow>*& types) override;
    bool getSonocraftsOfEffectType(std::vector<SonocraftRow>& presets, std::int32_t effectTypeId) override;
    bool getSonocraftsOfEffectTypeByBuiltIn(std::vector<SonocraftRow>& presets, std::int32_t effectTypeId) override;
    bool getAuxFxChains(std::vector<AuxChainRow>& chains) override;
    bool getSlotChains(std::vector<SlotChainRow>& chains) override;
    bool getScFxInfoForBoards(std::vector<ScFxInfo>& infos) override;
    bool getScFxInfoForCurrentBoard(std::vector<ScFxInfo>& infos) override;
    bool getScFxInfoForBoard(std::vector<ScFxInfo>& infos, std::int32_t boardId) override;
    bool getScFxInfoForCurrentBoardSlot(ScFxInfo& info, std::int32_t slot) override;
    // The values arrive as bare integers with no sensor ids beside them, so a caller can tell them
    // apart by position alone.
    bool getSlotSensorValuesType1(std::vector<std::int32_t>& values, std::int32_t slot) override;
    bool getSlotSensorValuesType4(std::vector<std::int32_t>& values, std::int32_t slot) override;
    // The result is a single flag although the matching setter accepts a full integer. A bool has
    // two states, so of the stored values 0, 1 and 2 at least two must read back the same.
    bool getBoardSlotSensorValuesType6(bool& flag, std::int32_t boardId, std::int32_t slot) override;
    std::int32_t getSlotSensorValue(std::int32_t slot) override;
    // Slot comes before board here, the reverse of the type 6 calls. Both are plain integers, so
    // the compiler accepts them swapped: for board 12 and slot 3 the call is (3, 12).
    std::int32_t getBoardSlotSensorValue(std::int32_t slot, std::int32_t boardId) override;
    std::int32_t getBoardCount() override;
    bool getLastSlotEditedInfo(SlotChainRow& info) override;
    bool getSonocraftData(SonocraftDataRow& row, const std::string& scId, bool swapWords) override;
    bool getScFx(ScFxRow& row, std::int32_t effectTypeId) override;
    // The row is passed by pointer, and the pointer itself by value, so a row allocated inside
    // could not reach the caller. Pass the address of a row that already exists.
    bool getSonocraftInfo(SonocraftRow* row, const std::string& scId) override;
    bool getArtist(datamodel::Artist& artist, const std::string& artistId) override;
    bool getCurrentBoardSonocraftData(std::vector<SonocraftDataRow>& rows) override;
    // The result is an integer, not a bool. Compare it with a specific value, because any nonzero
    // number, -1 included, converts to true.
    std::int32_t isSqueezeDisabled(std::int32_t slot) override;
    std::int32_t countSonocraftsOfEffectType(std::int32_t effectTypeId) override;
    bool getSlotUiSettings(std::vector<SlotUiRow>& rows) override;
    bool getBoards(std::vector<BoardRow>& boards) override;
    bool getCurrentBoardSlotInfo(std::vector<SlotChainRow>& rows) override;
    // A list is filled because a board number is not treated as unique. Use the board id, as
    // getBoardById does, when exactly one board is meant.
    bool getBoardsWithNumber(std::vector<BoardRow>& boards, std::int32_t boardNumber) override;
    bool getBoardById(BoardRow& board, std::int32_t boardId) override;
    bool getBoardSlotSonocrafts(std::vector<BoardRow>& rows) override;
    bool getGlobalSensorMapForSensor(std::vector<GlobalSensorMapRow>& rows, std::int32_t globalSensorId) override;
    bool getGlobalSensorMapForSlot(std::vector<GlobalSensorMapRow>& rows, std::int32_t slot) override;
    // A map holds one value per key and iterates in key order, so duplicate keys and row order do
    // not survive. The vector filled by getSettings can keep both.
    bool getSettingsMap(std::map<std::string, std::int32_t>& settings) override;
    bool getSettingsOfGroup(std::vector<SettingRow>& settings, const std::string& groupName) override;
    bool getSettings(std::vector<SettingRow>& settings) override;
    // The bool is the value itself and not a status, so the return type leaves no separate way to
    // report a failed read.
    bool getGlobalSensorType5() override;
    std::int32_t countSlotsUsingSonocraft(const std::string& scId) override;
    std::int32_t countSlotOverrides(std::int32_t slot) override;
    std::int32_t getSystemTapTempo() override;
    std::int32_t getSlotTapTempo(std::int32_t slot) override;
    bool getTapTempoSetting(TapTempoSetting& setting) override;
    std::int32_t getLastSlotEdited() override;
    std::int32_t getSlotTempo(std::int32_t slot) override;
    std::int32_t getSlotTempoSync(std::int32_t slot) override;
    bool getAuxFxStates(std::vector<AuxFxStateRow>& rows) override;
    bool getScFxSensorLabels(std::vector<ScFxSensorLabelRow>& rows, std::int32_t slot) override;
    std::string getScFxName(std::int32_t effectTypeId) override;
    bool isExprPedalInserted() override;
    bool isExtLoopInserted() override;
    std::string getDefaultSonocraftIdFor(const std::string& scId) override;
    std::int32_t getIntValueForKey(std::int32_t key) override;
    bool getSonocraftOverrides(std::vector<OverrideRow>& rows) override;
    bool getCurrentBoard(std::vector<BoardRow>& boards) override;
    bool getSonocraftWithArtist(SonocraftArtistRow& row, const std::string& scId, bool swapWords) override;
    bool getBoardUserSonocrafts(std::vector<std::string>& scIds, std::int32_t boardId, std::int32_t slot) override;

    bool renameBoard(std::int32_t boardId, const std::string& name) override;
    bool resetSlotToDefault(std::int32_t slot, std::int32_t effectTypeId) override;
    bool setChainPosition(std::int32_t slot, std::int32_t chainPosition) override;
    bool setSlotSensorValueType1(std::int32_t slot, std::int32_t sensorId, std::int32_t value) override;
    bool setSlotSensorValueType4(std::int32_t slot, std::int32_t sensorId, std::int32_t value) override;
    bool setBoardSlotSensorValueType6(std::int32_t boardId, std::int32_t slot, std::int32_t sensorId,
                                      std::int32_t value) override;
    bool setSlotSensorValue(std::int32_t slot, std::int32_t value) override;
    bool selectBoard(std::int32_t boardId) override;
    bool selectAdjacentBoard(std::int32_t direction) override;
    bool setLastSlotEdited(std::int32_t slot) override;
    // A wider integer is narrowed to eight bits on the way in: 256 arrives as 0 and 257 as 1.
    // Reduce such a value to the intended flag before calling.
    bool setSqueezeDisabled(std::int32_t slot, std::uint8_t flag) override;
    bool setTempoSync(std::int32_t slot, std::uint8_t flag) override;
    bool setGlobalSensorMapping(std::int32_t boardId, std::int32_t slot, std::int32_t globalSensorId,
                                std::int32_t sensorId) override;
    // Dropping the board id shifts the remaining arguments left: a mapping written as (5, 2, 7, 1)
    // with a board becomes (2, 7, 1) here.
    bool setGlobalSensorMappingCurrentBoard(std::int32_t slot, std::int32_t globalSensorId,
                                            std::int32_t sensorId) override;
    bool setSettingValue(const std::string& key, std::int32_t value) override;
    bool setGlobalSensorType5(std::uint8_t value) override;
    bool setSystemTapTempo(std::int32_t tempo) override;
    bool setBoardTapTempo(std::int32_t tempo) override;
    bool setSwitchBehaviour(std::int32_t slot, std::int32_t switchBehaviour) override;
    bool setSlotTapTempo(std::int32_t slot, std::int32_t tempo) override;
    bool setAuxFxFollow(std::int32_t auxSlotId, std::int32_t followedEffect, std::int32_t followType) override;
    bool setAuxFxPosition(std::int32_t auxSlotId, std::int32_t afterSlotInChain) override;
    bool setSonocraftOverride(std::int32_t slot, const std::string& scId, std::uint8_t temporary) override;
    bool replaceSonocraftByDefault(const std::string& scId) override;
    bool setSlotTempo(std::int32_t slot, std::int32_t tempo) override;
    // The artist id and the name are adjacent strings, so swapping them still compiles. The vector
    // carries its own length, so the data needs no terminator.
    bool storeSonocraft(const std::string& scId, std::int32_t effectTypeId, const std::string& artistId,
                        const std::string& name, const std::vector<std::uint8_t>& data) override;
    bool addArtist(const std::string& artistId, const std::string& artistName) override;
    bool updateSonocraftNameAndData(const std::string& scId, const std::string& name,
                                    const std::vector<std::uint8_t>& data) override;
    bool renameSonocraft(const std::string& scId, const std::string& name) override;
    bool setExprPedalInserted(std::uint8_t flag) override;
    bool setExtLoopInserted(std::uint8_t flag) override;
    bool assignSonocraftToSlot(const std::string& scId, std::int32_t slot) override;
    // What belongs to a slot is spread over its state, its sensor mappings and its sensor values,
    // which have separate private helpers. Any new per-slot data has to join the swap, or it stays
    // behind under the old slot number.
    bool swapSlots(std::int32_t boardId, std::int32_t leftSlot, std::int32_t rightSlot) override;
    bool setSystemInfoValue(std::int32_t value, const std::string& key) override;
    bool createBoard(const std::string& name) override;
    bool createBoard(const std::string& name, std::int32_t boardNumber) override;
    bool copyCurrentBoard(const std::string& name) override;
    bool copyCurrentBoard(const std::string& name, std::int32_t boardNumber) override;
    bool addBoardUserSonocraft(std::int32_t boardId, std::int32_t slot, const std::string& scId) override;
    bool deleteBoard(std::int32_t boardId, std::int32_t newCurrentBoardId) override;
    bool deleteCurrentBoard() override;
    bool deleteGlobalSensorMapForTypeAndSensor(std::int32_t globalSensorTypeId, std::int32_t globalSensorId) override;
    bool deleteGlobalSensorMapForSlot(std::int32_t slot) override;
    bool deleteGlobalSensorMapping(std::int32_t boardId, std::int32_t slot, std::int32_t globalSensorId,
                                   std::int32_t sensorId) override;
    bool deleteGlobalSensorMappingCurrentBoard(std::int32_t slot, std::int32_t globalSensorId,
                                               std::int32_t sensorId) override;
    bool clearFootswitchSensorMaps() override;
    bool deleteTemporaryOverrides() override;
    bool deleteTemporaryOverridesOfSlot(std::int32_t slot) override;
    bool markSonocraftDeleted(const std::string& scId) override;
    bool purgeDeletedSonocrafts() override;
    bool removeBoardUserSonocraft(std::int32_t boardId, std::int32_t slot, const std::string& scId) override;
    bool moveBoard(std::int32_t boardId, std::int32_t fromNumber, std::int32_t toNumber) override;
    // The buffer pointer carries no length, so capacity must not exceed what was really allocated.
    // The result is signed: check it for a negative value before converting, since -1 becomes
    // 18446744073709551615 as an unsigned 64-bit number.
    std::int64_t readDatabaseBytes(std::uint8_t* buffer, std::uint64_t capacity) override;
    bool execScript(const std::string& script) override;
    std::int32_t getChangeCount() override;

private:
    // Declared without its members, so this header can pass it by reference only. Its layout can
    // change without affecting code that includes the header.
    struct SlotState;

    // The holder is borrowed from the caller and must outlive the call. A board number is
    // required, so one has to be settled before this point even when the public call gave just a
    // name.
    bool addBoard(StatementHolder& statements, const std::string& name, std::int32_t boardNumber);
    // The arguments run opposite to deleteBoard: deleting board 4 and moving to board 2 is
    // deleteBoard(4, 2) but makeCurrentAndDelete(2, 4).
    bool makeCurrentAndDelete(std::int32_t newCurrentBoardId, std::int32_t boardId);
    bool readSlotState(std::int32_t boardId, std::int32_t slot, SlotState& state);
    // In a swap, both slots must be read before either is written. Otherwise the first write
    // replaces the state that the second one still needs.
    bool writeSlotState(std::int32_t boardId, std::int32_t slot, const SlotState& state);
    // Renumbering in two plain steps loses the distinction: moving slot 1 to 2 and then 2 to 1
    // leaves both sets in slot 1. The exchange needs one combined step or an interim value.
    bool swapSensorMappings(std::int32_t boardId, std::int32_t leftSlot, std::int32_t rightSlot);
    bool swapSensorValues(std::int32_t boardId, std::int32_t leftSlot, std::int32_t rightSlot);
    bool readEffectTypes(std::vector<EffectTypeRow>& types);
    // The group name is a pointer so that null can stand for no group, which a reference could not
    // express. An empty string is still a name and differs from null.
    bool readSettings(std::vector<SettingRow>& settings, const std::string* groupName);
    // Passing the sensor type as a value lets reads of different types share one routine, with the
    // caller supplying the statement holder.
    bool readSensorValues(StatementHolder& query, std::vector<std::int32_t>& values, std::int32_t slot,
                          std::int32_t sensorType);
    bool writeCurrentBoardSensorValue(StatementHolder& command, std::int32_t slot, std::int32_t sensorId,
                                      std::int32_t sensorType, std::int32_t value);
    bool writeGlobalSensorMapping(std::int32_t boardId, std::int32_t slot, std::int32_t globalSensorId,
                                  std::int32_t sensorId);
    bool removeGlobalSensorMapping(std::int32_t boardId, std::int32_t slot, std::int32_t globalSensorId,
                                   std::int32_t sensorId);
};

}  // namespace framework::database
