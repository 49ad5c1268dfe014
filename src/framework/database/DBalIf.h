#pragma once

#include "framework/database/DBalRows.h"
#include "framework/datamodel/Artist.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace framework::database {

// The full access interface of a pedalboard's state database: boards, slots,
// presets, sensors and their mappings, overrides, settings, tempo and system
// state. Operations never throw: each returns a bool (success), or a value
// with a stated default when no row comes. List outputs are replaced unless
// stated otherwise; a record output is left as it was when no row comes.
// Values are always bound as statement parameters. One caller at a time.
class DBalIf {
public:
    virtual ~DBalIf() = default;

    // Effect types except type 4, by type name. Given a list, fills it; given
    // nullptr, points it at a list read once and kept for the object's life.
    virtual bool getEffectTypes(std::vector<EffectTypeRow>*& types) = 0;
    // Listed presets of an effect type: built-in first, then by name.
    virtual bool getSonocraftsOfEffectType(std::vector<SonocraftRow>& presets, std::int32_t effectTypeId) = 0;
    // Listed presets of an effect type: built-in first.
    virtual bool getSonocraftsOfEffectTypeByBuiltIn(std::vector<SonocraftRow>& presets, std::int32_t effectTypeId) = 0;
    virtual bool getAuxFxChains(std::vector<AuxChainRow>& chains) = 0;
    virtual bool getSlotChains(std::vector<SlotChainRow>& chains) = 0;
    virtual bool getScFxInfoForBoards(std::vector<ScFxInfo>& infos) = 0;
    virtual bool getScFxInfoForCurrentBoard(std::vector<ScFxInfo>& infos) = 0;
    virtual bool getScFxInfoForBoard(std::vector<ScFxInfo>& infos, std::int32_t boardId) = 0;
    virtual bool getScFxInfoForCurrentBoardSlot(ScFxInfo& info, std::int32_t slot) = 0;
    virtual bool getSlotSensorValuesType1(std::vector<std::int32_t>& values, std::int32_t slot) = 0;
    virtual bool getSlotSensorValuesType4(std::vector<std::int32_t>& values, std::int32_t slot) = 0;
    // Sets flag from every matching row (the last decides); untouched without rows.
    virtual bool getBoardSlotSensorValuesType6(bool& flag, std::int32_t boardId, std::int32_t slot) = 0;
    // -1 when there is none.
    virtual std::int32_t getSlotSensorValue(std::int32_t slot) = 0;
    virtual std::int32_t getBoardSlotSensorValue(std::int32_t slot, std::int32_t boardId) = 0;
    virtual std::int32_t getBoardCount() = 0;
    // chainPosition is always -1.
    virtual bool getLastSlotEditedInfo(SlotChainRow& info) = 0;
    // slot is always 0. False when the stored data do not fit the data field.
    virtual bool getSonocraftData(SonocraftDataRow& row, const std::string& scId, bool swapWords) = 0;
    virtual bool getScFx(ScFxRow& row, std::int32_t effectTypeId) = 0;
    // Writes nothing when row is nullptr.
    virtual bool getSonocraftInfo(SonocraftRow* row, const std::string& scId) = 0;
    virtual bool getArtist(datamodel::Artist& artist, const std::string& artistId) = 0;
    // Data always swapped; a preset whose data do not fit is left out and the result is false.
    virtual bool getCurrentBoardSonocraftData(std::vector<SonocraftDataRow>& rows) = 0;
    // -1 when there is none.
    virtual std::int32_t isSqueezeDisabled(std::int32_t slot) = 0;
    // -1 when there is none.
    virtual std::int32_t countSonocraftsOfEffectType(std::int32_t effectTypeId) = 0;
    virtual bool getSlotUiSettings(std::vector<SlotUiRow>& rows) = 0;
    virtual bool getBoards(std::vector<BoardRow>& boards) = 0;
    virtual bool getCurrentBoardSlotInfo(std::vector<SlotChainRow>& rows) = 0;
    virtual bool getBoardsWithNumber(std::vector<BoardRow>& boards, std::int32_t boardNumber) = 0;
    // True also when no board has the id (the row is then left as it was).
    virtual bool getBoardById(BoardRow& board, std::int32_t boardId) = 0;
    // Rows of (board number, preset id, slot), by board number.
    virtual bool getBoardSlotSonocrafts(std::vector<BoardRow>& rows) = 0;
    virtual bool getGlobalSensorMapForSensor(std::vector<GlobalSensorMapRow>& rows, std::int32_t globalSensorId) = 0;
    virtual bool getGlobalSensorMapForSlot(std::vector<GlobalSensorMapRow>& rows, std::int32_t slot) = 0;
    // A key met twice keeps its first value.
    virtual bool getSettingsMap(std::map<std::string, std::int32_t>& settings) = 0;
    // Appends (never clears) the settings of the group named exactly so.
    virtual bool getSettingsOfGroup(std::vector<SettingRow>& settings, const std::string& groupName) = 0;
    // Appends (never clears) every setting.
    virtual bool getSettings(std::vector<SettingRow>& settings) = 0;
    virtual bool getGlobalSensorType5() = 0;
    virtual std::int32_t countSlotsUsingSonocraft(const std::string& scId) = 0;
    virtual std::int32_t countSlotOverrides(std::int32_t slot) = 0;
    virtual std::int32_t getSystemTapTempo() = 0;
    // 0 unless the slot's switch behaviour is 4 or 13.
    virtual std::int32_t getSlotTapTempo(std::int32_t slot) = 0;
    virtual bool getTapTempoSetting(TapTempoSetting& setting) = 0;
    virtual std::int32_t getLastSlotEdited() = 0;
    virtual std::int32_t getSlotTempo(std::int32_t slot) = 0;
    virtual std::int32_t getSlotTempoSync(std::int32_t slot) = 0;
    virtual bool getAuxFxStates(std::vector<AuxFxStateRow>& rows) = 0;
    virtual bool getScFxSensorLabels(std::vector<ScFxSensorLabelRow>& rows, std::int32_t slot) = 0;
    virtual std::string getScFxName(std::int32_t effectTypeId) = 0;
    virtual bool isExprPedalInserted() = 0;
    virtual bool isExtLoopInserted() = 0;
    virtual std::string getDefaultSonocraftIdFor(const std::string& scId) = 0;
    // The integer value of the setting with this (numeric) key; 0 when none.
    virtual std::int32_t getIntValueForKey(std::int32_t key) = 0;
    virtual bool getSonocraftOverrides(std::vector<OverrideRow>& rows) = 0;
    virtual bool getCurrentBoard(std::vector<BoardRow>& boards) = 0;
    virtual bool getSonocraftWithArtist(SonocraftArtistRow& row, const std::string& scId, bool swapWords) = 0;
    virtual bool getBoardUserSonocrafts(std::vector<std::string>& scIds, std::int32_t boardId, std::int32_t slot) = 0;

    virtual bool renameBoard(std::int32_t boardId, const std::string& name) = 0;
    // The slot of the current board takes the effect type's default preset and
    // switch behaviour and loses its global sensor mappings.
    virtual bool resetSlotToDefault(std::int32_t slot, std::int32_t effectTypeId) = 0;
    virtual bool setChainPosition(std::int32_t slot, std::int32_t chainPosition) = 0;
    virtual bool setSlotSensorValueType1(std::int32_t slot, std::int32_t sensorId, std::int32_t value) = 0;
    virtual bool setSlotSensorValueType4(std::int32_t slot, std::int32_t sensorId, std::int32_t value) = 0;
    virtual bool setBoardSlotSensorValueType6(std::int32_t boardId, std::int32_t slot, std::int32_t sensorId,
                                              std::int32_t value) = 0;
    virtual bool setSlotSensorValue(std::int32_t slot, std::int32_t value) = 0;
    virtual bool selectBoard(std::int32_t boardId) = 0;
    // direction 1: the board above (next lower number); anything else: below.
    virtual bool selectAdjacentBoard(std::int32_t direction) = 0;
    virtual bool setLastSlotEdited(std::int32_t slot) = 0;
    virtual bool setSqueezeDisabled(std::int32_t slot, std::uint8_t flag) = 0;
    virtual bool setTempoSync(std::int32_t slot, std::uint8_t flag) = 0;
    // boardId -1: the current board.
    virtual bool setGlobalSensorMapping(std::int32_t boardId, std::int32_t slot, std::int32_t globalSensorId,
                                        std::int32_t sensorId) = 0;
    virtual bool setGlobalSensorMappingCurrentBoard(std::int32_t slot, std::int32_t globalSensorId,
                                                    std::int32_t sensorId) = 0;
    virtual bool setSettingValue(const std::string& key, std::int32_t value) = 0;
    virtual bool setGlobalSensorType5(std::uint8_t value) = 0;
    // The three tap-tempo setters report false when the tempo is already stored.
    virtual bool setSystemTapTempo(std::int32_t tempo) = 0;
    virtual bool setBoardTapTempo(std::int32_t tempo) = 0;
    virtual bool setSwitchBehaviour(std::int32_t slot, std::int32_t switchBehaviour) = 0;
    virtual bool setSlotTapTempo(std::int32_t slot, std::int32_t tempo) = 0;
    virtual bool setAuxFxFollow(std::int32_t auxSlotId, std::int32_t followedEffect, std::int32_t followType) = 0;
    // Also clears the follow settings of the auxiliary effect.
    virtual bool setAuxFxPosition(std::int32_t auxSlotId, std::int32_t afterSlotInChain) = 0;
    // Replaces every override by this one; all or nothing.
    virtual bool setSonocraftOverride(std::int32_t slot, const std::string& scId, std::uint8_t temporary) = 0;
    // Every slot of every board holding the preset takes its effect type's default.
    virtual bool replaceSonocraftByDefault(const std::string& scId) = 0;
    virtual bool setSlotTempo(std::int32_t slot, std::int32_t tempo) = 0;
    // Inserts, or updates an existing id (clearing its deleted mark).
    virtual bool storeSonocraft(const std::string& scId, std::int32_t effectTypeId, const std::string& artistId,
                                const std::string& name, const std::vector<std::uint8_t>& data) = 0;
    virtual bool addArtist(const std::string& artistId, const std::string& artistName) = 0;
    virtual bool updateSonocraftNameAndData(const std::string& scId, const std::string& name,
                                            const std::vector<std::uint8_t>& data) = 0;
    virtual bool renameSonocraft(const std::string& scId, const std::string& name) = 0;
    virtual bool setExprPedalInserted(std::uint8_t flag) = 0;
    virtual bool setExtLoopInserted(std::uint8_t flag) = 0;
    // Keeps the slot's switch behaviour when the effect type stays, else takes
    // the new effect type's default.
    virtual bool assignSonocraftToSlot(const std::string& scId, std::int32_t slot) = 0;
    // Exchanges two slots of a board: preset, squeeze, switch behaviour, tempo
    // settings, global sensor mappings, sensor values present on both sides and
    // the override; chain positions stay. All or nothing.
    virtual bool swapSlots(std::int32_t boardId, std::int32_t leftSlot, std::int32_t rightSlot) = 0;
    virtual bool setSystemInfoValue(std::int32_t value, const std::string& key) = 0;
    // A new board with default slots, numbered after the highest number, made current.
    virtual bool createBoard(const std::string& name) = 0;
    // boardNumber negative: the next free number.
    virtual bool createBoard(const std::string& name, std::int32_t boardNumber) = 0;
    // A copy of the current board's slots, sensors and mappings, made current.
    virtual bool copyCurrentBoard(const std::string& name) = 0;
    virtual bool copyCurrentBoard(const std::string& name, std::int32_t boardNumber) = 0;
    virtual bool addBoardUserSonocraft(std::int32_t boardId, std::int32_t slot, const std::string& scId) = 0;
    // Makes newCurrentBoardId current and deletes boardId; refused for the
    // last board and for boards that do not exist.
    virtual bool deleteBoard(std::int32_t boardId, std::int32_t newCurrentBoardId) = 0;
    // Deletes the current board; the board above it becomes current.
    virtual bool deleteCurrentBoard() = 0;
    virtual bool deleteGlobalSensorMapForTypeAndSensor(std::int32_t globalSensorTypeId,
                                                       std::int32_t globalSensorId) = 0;
    virtual bool deleteGlobalSensorMapForSlot(std::int32_t slot) = 0;
    virtual bool deleteGlobalSensorMapping(std::int32_t boardId, std::int32_t slot, std::int32_t globalSensorId,
                                           std::int32_t sensorId) = 0;
    virtual bool deleteGlobalSensorMappingCurrentBoard(std::int32_t slot, std::int32_t globalSensorId,
                                                       std::int32_t sensorId) = 0;
    // Removes the footswitch (global sensor 3) mappings of the current board's slots.
    virtual bool clearFootswitchSensorMaps() = 0;
    // Removes every override and its temporary preset; true when something was removed.
    virtual bool deleteTemporaryOverrides() = 0;
    virtual bool deleteTemporaryOverridesOfSlot(std::int32_t slot) = 0;
    virtual bool markSonocraftDeleted(const std::string& scId) = 0;
    // Removes presets marked deleted that no slot of any board uses.
    virtual bool purgeDeletedSonocrafts() = 0;
    virtual bool removeBoardUserSonocraft(std::int32_t boardId, std::int32_t slot, const std::string& scId) = 0;
    // Gives the board currently numbered fromNumber the number toNumber and
    // renumbers the boards in between; refused when fromNumber is not the
    // board's number. All or nothing.
    virtual bool moveBoard(std::int32_t boardId, std::int32_t fromNumber, std::int32_t toNumber) = 0;
    virtual std::int64_t readDatabaseBytes(std::uint8_t* buffer, std::uint64_t capacity) = 0;
    // Runs a script with foreign keys off; all or nothing.
    virtual bool execScript(const std::string& script) = 0;
    virtual std::int32_t getChangeCount() = 0;
};

}  // namespace framework::database
