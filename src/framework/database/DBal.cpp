#include "framework/database/DBal.h"

#include "framework/database/ColumnReader.h"

#include <sqlite3.h>

#include <map>
#include <optional>
#include <utility>

namespace framework::database {

namespace {

using Test = StatementHolder::SuccessTest;

// Sensor types and fixed ids bound by the sensor operations.
constexpr std::int32_t kKnobSensorType = 1;
constexpr std::int32_t kSlotSwitchSensorType = 2;
constexpr std::int32_t kSlotControlSensorType = 4;
constexpr std::int32_t kGlobalSensorType = 5;
constexpr std::int32_t kBoardSlotFlagSensorType = 6;
constexpr std::int32_t kSlotSwitchSensorId = 0;
// The switch behaviour for which a slot's squeeze flag counts.
constexpr std::int32_t kSqueezeSwitchBehaviour = 1;
// Board id -1 in the mapping statements: the current board.
constexpr std::int32_t kCurrentBoard = -1;
// Reading the last edited slot is tried this many times before giving up.
constexpr int kLastSlotEditedTries = 5;
// Boards never carry the move's parking number.
constexpr std::int32_t kParkingBoardNumber = 9999;
// Slot number the mappings of one slot wait under while two slots swap; slots are never negative.
constexpr std::int32_t kParkingSlot = -1;

template <typename Row, typename Read>
bool readList(PreparedStatement& statement, std::vector<Row>& rows, Read read) {
    rows.clear();
    return statement.forEachRow([&] {
        ColumnReader columns(statement);
        rows.push_back(read(columns));
    }) == SQLITE_DONE;
}

std::int32_t readInt(PreparedStatement& statement, std::int32_t fallback) {
    std::int32_t value = fallback;
    statement.readOneRow([&] { value = statement.columnInt(0); });
    return value;
}

std::string readText(PreparedStatement& statement) {
    std::string value;
    statement.readOneRow([&] { value = ColumnReader(statement).text(); });
    return value;
}

BoardRow boardRow(ColumnReader& c) {
    BoardRow row;
    row.id = c.integer();
    row.name = c.text();
    row.number = c.integer();
    return row;
}

SonocraftRow sonocraftRow(ColumnReader& c, bool (ColumnReader::*flag)()) {
    SonocraftRow row;
    row.scName = c.text();
    row.scId = c.text();
    row.isDefault = (c.*flag)();
    row.builtIn = (c.*flag)();
    row.deleted = (c.*flag)();
    return row;
}

SlotChainRow slotChainRow(ColumnReader& c) {
    SlotChainRow row;
    row.boardId = c.integer();
    row.scFxId = c.integer();
    row.scId = c.text();
    row.slot = c.integer();
    row.chainPosition = c.integer();
    row.singleton = c.flagTrue();
    return row;
}

ScFxInfo scFxInfo(ColumnReader& c) {
    ScFxInfo row;
    row.boardId = c.integer();
    row.boardName = c.text();
    row.scFxShortName = c.text();
    row.scFxTypeName = c.text();
    row.scFxId = c.integer();
    row.scName = c.text();
    row.scId = c.text();
    row.artistName = c.text();
    row.slot = c.integer();
    row.chainPosition = c.integer();
    row.sensorValue = c.integer();
    row.switchBehaviourId = c.integer();
    row.hasTapTempo = c.integer();
    row.tapTempo = c.integer();
    row.tempoSync = c.integer();
    row.singleton = c.flagTrue();
    return row;
}

GlobalSensorMapRow globalSensorMapRow(ColumnReader& c) {
    GlobalSensorMapRow row;
    row.boardId = c.integer();
    row.slotId = c.integer();
    row.globalSensorId = c.integer();
    row.globalSensorTypeId = c.integer();
    row.sensorId = c.integer();
    row.sensorType = c.integer();
    return row;
}

}  // namespace

// The columns of a slot that travel with its preset when two slots swap.
struct DBal::SlotState {
    std::string scId;
    std::int32_t squeezeDisabled = 0;
    std::int32_t switchBehaviour = 0;
    std::int32_t tapTempo = 0;
    std::int32_t tempo = 0;
    std::int32_t tempoSync = 0;
};

//==============================================================================
// Effect types and presets

bool DBal::getEffectTypes(std::vector<EffectTypeRow>*& types) {
    if (types != nullptr)
        return readEffectTypes(*types);

    if (!cachedEffectTypes) {
        std::vector<EffectTypeRow> read;
        if (!readEffectTypes(read))
            return false;
        cachedEffectTypes = std::move(read);
    }
    types = &*cachedEffectTypes;
    return true;
}

bool DBal::readEffectTypes(std::vector<EffectTypeRow>& types) {
    return readList(effectTypesQuery.statement(), types, [](ColumnReader& c) {
        EffectTypeRow row;
        row.shortName = c.text();
        row.typeName = c.text();
        row.id = c.integer();
        row.defaultScId = c.text();
        row.singleton = c.flagTrue();
        row.showInScFxList = c.integer();
        row.hasTapTempo = c.integer();
        return row;
    });
}

bool DBal::getSonocraftsOfEffectType(std::vector<SonocraftRow>& presets, std::int32_t effectTypeId) {
    PreparedStatement& s = sonocraftsOfEffectTypeQuery.statement();
    s.bindInt(1, effectTypeId);
    return readList(s, presets, [](ColumnReader& c) { return sonocraftRow(c, &ColumnReader::flagAbove0); });
}

bool DBal::getSonocraftsOfEffectTypeByBuiltIn(std::vector<SonocraftRow>& presets, std::int32_t effectTypeId) {
    PreparedStatement& s = sonocraftsOfEffectTypeByBuiltInQuery.statement();
    s.bindInt(1, effectTypeId);
    return readList(s, presets, [](ColumnReader& c) { return sonocraftRow(c, &ColumnReader::flagAbove0); });
}

//==============================================================================
// Chains and slot information

bool DBal::getAuxFxChains(std::vector<AuxChainRow>& chains) {
    return readList(auxFxChainsQuery.statement(), chains, [](ColumnReader& c) {
        AuxChainRow row;
        row.boardId = c.integer();
        row.scFxId = c.integer();
        row.scId = c.text();
        row.auxSlotId = c.integer();
        row.priority = c.integer();
        row.afterSlotInChain = c.integer();
        row.followScFx = c.integer();
        row.followType = c.integer();
        row.slotChainPosition = c.integer();
        row.singleton = c.flagTrue();
        return row;
    });
}

bool DBal::getSlotChains(std::vector<SlotChainRow>& chains) {
    return readList(slotChainsQuery.statement(), chains, slotChainRow);
}

bool DBal::getScFxInfoForBoards(std::vector<ScFxInfo>& infos) {
    PreparedStatement& s = scFxInfoForBoardsQuery.statement();
    s.bindInt(1, kSlotSwitchSensorType);
    return readList(s, infos, scFxInfo);
}

bool DBal::getScFxInfoForCurrentBoard(std::vector<ScFxInfo>& infos) {
    PreparedStatement& s = scFxInfoForCurrentBoardQuery.statement();
    s.bindInt(1, kSlotSwitchSensorType);
    return readList(s, infos, scFxInfo);
}

bool DBal::getScFxInfoForBoard(std::vector<ScFxInfo>& infos, std::int32_t boardId) {
    PreparedStatement& s = scFxInfoForBoardQuery.statement();
    s.bindInt(1, kSlotSwitchSensorType);
    s.bindInt(2, boardId);
    return readList(s, infos, scFxInfo);
}

bool DBal::getScFxInfoForCurrentBoardSlot(ScFxInfo& info, std::int32_t slot) {
    PreparedStatement& s = scFxInfoForCurrentBoardSlotQuery.statement();
    s.bindInt(1, kSlotSwitchSensorType);
    s.bindInt(2, slot);
    return s.readOneRow([&] {
        ColumnReader columns(s);
        info = scFxInfo(columns);
    });
}

//==============================================================================
// Sensor values

bool DBal::readSensorValues(StatementHolder& query, std::vector<std::int32_t>& values, std::int32_t slot,
                            std::int32_t sensorType) {
    PreparedStatement& s = query.statement();
    s.bindInt(1, slot);
    s.bindInt(2, sensorType);
    return readList(s, values, [&s](ColumnReader&) { return s.columnInt(1); });
}

bool DBal::getSlotSensorValuesType1(std::vector<std::int32_t>& values, std::int32_t slot) {
    return readSensorValues(slotSensorValuesType1Query, values, slot, kKnobSensorType);
}

bool DBal::getSlotSensorValuesType4(std::vector<std::int32_t>& values, std::int32_t slot) {
    return readSensorValues(slotSensorValuesType4Query, values, slot, kSlotControlSensorType);
}

bool DBal::getBoardSlotSensorValuesType6(bool& flag, std::int32_t boardId, std::int32_t slot) {
    PreparedStatement& s = boardSlotSensorValuesType6Query.statement();
    s.bindInt(1, boardId);
    s.bindInt(2, slot);
    s.bindInt(3, kBoardSlotFlagSensorType);
    return s.forEachRow([&] { flag = s.columnInt(1) != 0; }) == SQLITE_DONE;
}

std::int32_t DBal::getSlotSensorValue(std::int32_t slot) {
    PreparedStatement& s = slotSensorValueQuery.statement();
    s.bindInt(1, slot);
    s.bindInt(2, kSlotSwitchSensorType);
    s.bindInt(3, kSlotSwitchSensorId);
    return readInt(s, -1);
}

std::int32_t DBal::getBoardSlotSensorValue(std::int32_t slot, std::int32_t boardId) {
    PreparedStatement& s = boardSlotSensorValueQuery.statement();
    s.bindInt(1, slot);
    s.bindInt(2, kSlotSwitchSensorType);
    s.bindInt(3, kSlotSwitchSensorId);
    s.bindInt(4, boardId);
    return readInt(s, -1);
}

//==============================================================================

std::int32_t DBal::getBoardCount() {
    return readInt(boardCountQuery.statement(), 0);
}

bool DBal::getLastSlotEditedInfo(SlotChainRow& info) {
    // A step after completion starts the statement over, so the tries follow
    // each other without a reset.
    PreparedStatement& s = lastSlotEditedInfoQuery.statement();
    for (int attempt = 0; attempt < kLastSlotEditedTries; ++attempt) {
        if (s.step() == SQLITE_ROW) {
            ColumnReader c(s);
            info.boardId = c.integer();
            info.scFxId = c.integer();
            info.scId = c.text();
            info.slot = c.integer();
            info.singleton = c.flagTrue();
            info.chainPosition = -1;
            s.reset();
            return true;
        }
    }
    s.reset();
    return false;
}

bool DBal::getSonocraftData(SonocraftDataRow& row, const std::string& scId, bool swapWords) {
    PreparedStatement& s = sonocraftDataQuery.statement();
    s.bindText(1, scId);
    bool fits = false;
    const bool found = s.readOneRow([&] {
        ColumnReader c(s);
        SonocraftDataRow read;
        read.scId = c.text();
        fits = c.presetData(swapWords, read.data, read.length);
        if (fits)
            row = read;
    });
    return found && fits;
}

bool DBal::getScFx(ScFxRow& row, std::int32_t effectTypeId) {
    PreparedStatement& s = scFxQuery.statement();
    s.bindInt(1, effectTypeId);
    return s.readOneRow([&] {
        ColumnReader c(s);
        row.id = c.integer();
        row.scFxName = c.text();
        row.shortName = c.text();
        row.typeName = c.text();
        row.defaultScId = c.text();
        row.singleton = c.flagTrue();
        row.switchBehaviourId = c.integer();
        row.showEditParameters = c.flagIs1();
        row.showScList = c.flagIs1();
        row.showInScFxList = c.flagIs1();
        row.hasTapTempo = c.flagIs1();
    });
}

bool DBal::getSonocraftInfo(SonocraftRow* row, const std::string& scId) {
    PreparedStatement& s = sonocraftInfoQuery.statement();
    s.bindText(1, scId);
    return s.readOneRow([&] {
        ColumnReader c(s);
        const SonocraftRow read = sonocraftRow(c, &ColumnReader::flagIs1);
        if (row != nullptr)
            *row = read;
    });
}

bool DBal::getArtist(datamodel::Artist& artist, const std::string& artistId) {
    PreparedStatement& s = artistQuery.statement();
    s.bindText(1, artistId);
    return s.readOneRow([&] {
        ColumnReader c(s);
        artist.id = c.text();
        artist.name = c.text();
    });
}

bool DBal::getCurrentBoardSonocraftData(std::vector<SonocraftDataRow>& rows) {
    PreparedStatement& s = currentBoardSonocraftDataQuery.statement();
    rows.clear();
    bool allFit = true;
    const int lastStep = s.forEachRow([&] {
        ColumnReader c(s);
        SonocraftDataRow row;
        row.slot = c.integer();
        row.scId = c.text();
        if (c.presetData(true, row.data, row.length))
            rows.push_back(row);
        else
            allFit = false;
    });
    return lastStep == SQLITE_DONE && allFit;
}

std::int32_t DBal::isSqueezeDisabled(std::int32_t slot) {
    PreparedStatement& s = squeezeDisabledQuery.statement();
    s.bindInt(1, slot);
    s.bindInt(2, kSqueezeSwitchBehaviour);
    return readInt(s, -1);
}

std::int32_t DBal::countSonocraftsOfEffectType(std::int32_t effectTypeId) {
    PreparedStatement& s = countSonocraftsOfEffectTypeQuery.statement();
    s.bindInt(1, effectTypeId);
    return readInt(s, -1);
}

bool DBal::getSlotUiSettings(std::vector<SlotUiRow>& rows) {
    return readList(slotUiSettingsQuery.statement(), rows, [](ColumnReader& c) {
        SlotUiRow row;
        row.scFxId = c.integer();
        row.scId = c.text();
        row.boardId = c.integer();
        row.slot = c.integer();
        row.showEditParameters = c.integer();
        row.showScList = c.integer();
        return row;
    });
}

//==============================================================================
// Boards

bool DBal::getBoards(std::vector<BoardRow>& boards) {
    return readList(boardsQuery.statement(), boards, boardRow);
}

bool DBal::getCurrentBoardSlotInfo(std::vector<SlotChainRow>& rows) {
    return readList(currentBoardSlotInfoQuery.statement(), rows, slotChainRow);
}

bool DBal::getBoardsWithNumber(std::vector<BoardRow>& boards, std::int32_t boardNumber) {
    PreparedStatement& s = boardsWithNumberQuery.statement();
    s.bindInt(1, boardNumber);
    return readList(s, boards, boardRow);
}

bool DBal::getBoardById(BoardRow& board, std::int32_t boardId) {
    PreparedStatement& s = boardByIdQuery.statement();
    s.bindInt(1, boardId);
    return s.forEachRow([&] {
        ColumnReader c(s);
        board = boardRow(c);
    }) == SQLITE_DONE;
}

bool DBal::getBoardSlotSonocrafts(std::vector<BoardRow>& rows) {
    return readList(boardSlotSonocraftsQuery.statement(), rows, boardRow);
}

//==============================================================================
// Global sensor maps and settings

bool DBal::getGlobalSensorMapForSensor(std::vector<GlobalSensorMapRow>& rows, std::int32_t globalSensorId) {
    PreparedStatement& s = globalSensorMapForSensorQuery.statement();
    s.bindInt(1, globalSensorId);
    s.bindInt(2, kKnobSensorType);
    return readList(s, rows, globalSensorMapRow);
}

bool DBal::getGlobalSensorMapForSlot(std::vector<GlobalSensorMapRow>& rows, std::int32_t slot) {
    PreparedStatement& s = globalSensorMapForSlotQuery.statement();
    s.bindInt(1, slot);
    s.bindInt(2, kKnobSensorType);
    return readList(s, rows, globalSensorMapRow);
}

bool DBal::getSettingsMap(std::map<std::string, std::int32_t>& settings) {
    settings.clear();
    PreparedStatement& s = settingsMapQuery.statement();
    return s.forEachRow([&] {
        ColumnReader c(s);
        std::string key = c.text();
        settings.emplace(std::move(key), c.integer());
    }) == SQLITE_DONE;
}

bool DBal::readSettings(std::vector<SettingRow>& settings, const std::string* groupName) {
    PreparedStatement& s = settingsQuery.statement();
    return s.forEachRow([&] {
        ColumnReader c(s);
        SettingRow row;
        row.key = c.text();
        row.value = c.text();
        row.readOnly = c.flagNot0();
        row.groupName = c.text();
        row.groupReadOnly = c.flagNot0();
        if (groupName == nullptr || row.groupName == *groupName)
            settings.push_back(std::move(row));
    }) == SQLITE_DONE;
}

bool DBal::getSettingsOfGroup(std::vector<SettingRow>& settings, const std::string& groupName) {
    return readSettings(settings, &groupName);
}

bool DBal::getSettings(std::vector<SettingRow>& settings) {
    return readSettings(settings, nullptr);
}

bool DBal::getGlobalSensorType5() {
    PreparedStatement& s = globalSensorType5Query.statement();
    s.bindInt(1, kGlobalSensorType);
    return readInt(s, 0) != 0;
}

std::int32_t DBal::countSlotsUsingSonocraft(const std::string& scId) {
    PreparedStatement& s = countSlotsUsingSonocraftQuery.statement();
    s.bindText(1, scId);
    return readInt(s, 0);
}

std::int32_t DBal::countSlotOverrides(std::int32_t slot) {
    PreparedStatement& s = countSlotOverridesQuery.statement();
    s.bindInt(1, slot);
    return readInt(s, 0);
}

//==============================================================================
// Tempo and system state

std::int32_t DBal::getSystemTapTempo() {
    return readInt(systemTapTempoQuery.statement(), 0);
}

std::int32_t DBal::getSlotTapTempo(std::int32_t slot) {
    PreparedStatement& s = slotTapTempoQuery.statement();
    s.bindInt(1, slot);
    return readInt(s, 0);
}

bool DBal::getTapTempoSetting(TapTempoSetting& setting) {
    PreparedStatement& s = tapTempoSettingQuery.statement();
    return s.forEachRow([&] {
        ColumnReader c(s);
        setting.tapTempoType = static_cast<std::uint8_t>(c.integer());
        setting.tapTempo = c.integer();
    }) == SQLITE_DONE;
}

std::int32_t DBal::getLastSlotEdited() {
    return readInt(lastSlotEditedQuery.statement(), 0);
}

std::int32_t DBal::getSlotTempo(std::int32_t slot) {
    PreparedStatement& s = slotTempoQuery.statement();
    s.bindInt(1, slot);
    return readInt(s, 0);
}

std::int32_t DBal::getSlotTempoSync(std::int32_t slot) {
    PreparedStatement& s = slotTempoSyncQuery.statement();
    s.bindInt(1, slot);
    return readInt(s, 0);
}

bool DBal::getAuxFxStates(std::vector<AuxFxStateRow>& rows) {
    return readList(auxFxStatesQuery.statement(), rows, [](ColumnReader& c) {
        AuxFxStateRow row;
        row.boardId = c.integer();
        row.auxSlotId = c.integer();
        row.afterSlotInChain = c.integer();
        row.priority = c.integer();
        row.followScFx = c.integer();
        row.followType = c.integer();
        return row;
    });
}

bool DBal::getScFxSensorLabels(std::vector<ScFxSensorLabelRow>& rows, std::int32_t slot) {
    PreparedStatement& s = scFxSensorLabelsQuery.statement();
    s.bindInt(1, slot);
    return readList(s, rows, [](ColumnReader& c) {
        ScFxSensorLabelRow row;
        row.scFxId = c.integer();
        row.sensorId = c.integer();
        row.sensorType = c.integer();
        row.label = c.text();
        return row;
    });
}

std::string DBal::getScFxName(std::int32_t effectTypeId) {
    PreparedStatement& s = scFxNameQuery.statement();
    s.bindInt(1, effectTypeId);
    return readText(s);
}

bool DBal::isExprPedalInserted() {
    return readInt(exprPedalInsertedQuery.statement(), 0) == 1;
}

bool DBal::isExtLoopInserted() {
    return readInt(extLoopInsertedQuery.statement(), 0) == 1;
}

std::string DBal::getDefaultSonocraftIdFor(const std::string& scId) {
    PreparedStatement& s = defaultSonocraftIdQuery.statement();
    s.bindText(1, scId);
    return readText(s);
}

std::int32_t DBal::getIntValueForKey(std::int32_t key) {
    PreparedStatement& s = intValueForKeyQuery.statement();
    s.bindInt(1, key);
    return readInt(s, 0);
}

//==============================================================================
// Overrides, boards, presets with artist, user presets

bool DBal::getSonocraftOverrides(std::vector<OverrideRow>& rows) {
    return readList(sonocraftOverridesQuery.statement(), rows, [](ColumnReader& c) {
        OverrideRow row;
        row.slot = c.integer();
        row.scId = c.text();
        row.isTemp = c.flagAbove0();
        return row;
    });
}

bool DBal::getCurrentBoard(std::vector<BoardRow>& boards) {
    return readList(currentBoardQuery.statement(), boards, boardRow);
}

bool DBal::getSonocraftWithArtist(SonocraftArtistRow& row, const std::string& scId, bool swapWords) {
    PreparedStatement& s = sonocraftWithArtistQuery.statement();
    s.bindText(1, scId);
    bool fits = false;
    const bool found = s.readOneRow([&] {
        ColumnReader c(s);
        SonocraftArtistRow read;
        read.scName = c.text();
        read.scId = c.text();
        fits = c.presetData(swapWords, read.data, read.length);
        read.artistId = c.text();
        read.artistName = c.text();
        if (fits)
            row = read;
    });
    return found && fits;
}

bool DBal::getBoardUserSonocrafts(std::vector<std::string>& scIds, std::int32_t boardId, std::int32_t slot) {
    PreparedStatement& s = boardUserSonocraftsQuery.statement();
    s.bindInt(1, boardId);
    s.bindInt(2, slot);
    return readList(s, scIds, [](ColumnReader& c) { return c.text(); });
}

//==============================================================================
// Board and slot changes

bool DBal::renameBoard(std::int32_t boardId, const std::string& name) {
    PreparedStatement& s = renameBoardCommand.statement();
    s.bindText(1, name);
    s.bindInt(2, boardId);
    return renameBoardCommand.runCommand(Test::kDone);
}

bool DBal::resetSlotToDefault(std::int32_t slot, std::int32_t effectTypeId) {
    return runInTransaction([&] {
        PreparedStatement& reset = resetSlotToDefaultCommand.statement();
        reset.bindInt(1, slot);
        reset.bindInt(2, effectTypeId);
        return resetSlotToDefaultCommand.runCommand(Test::kDone) && deleteGlobalSensorMapForSlot(slot);
    });
}

bool DBal::setChainPosition(std::int32_t slot, std::int32_t chainPosition) {
    PreparedStatement& s = setChainPositionCommand.statement();
    s.bindInt(1, chainPosition);
    s.bindInt(2, slot);
    return setChainPositionCommand.runCommand(Test::kDone);
}

bool DBal::writeCurrentBoardSensorValue(StatementHolder& command, std::int32_t slot, std::int32_t sensorId,
                                        std::int32_t sensorType, std::int32_t value) {
    PreparedStatement& s = command.statement();
    s.bindInt(1, slot);
    s.bindInt(2, sensorId);
    s.bindInt(3, sensorType);
    s.bindInt(4, value);
    return command.runCommand(Test::kDoneExactlyOne);
}

bool DBal::setSlotSensorValueType1(std::int32_t slot, std::int32_t sensorId, std::int32_t value) {
    return writeCurrentBoardSensorValue(setSlotSensorValueType1Command, slot, sensorId, kKnobSensorType, value);
}

bool DBal::setSlotSensorValueType4(std::int32_t slot, std::int32_t sensorId, std::int32_t value) {
    return writeCurrentBoardSensorValue(setSlotSensorValueType4Command, slot, sensorId, kSlotControlSensorType, value);
}

bool DBal::setBoardSlotSensorValueType6(std::int32_t boardId, std::int32_t slot, std::int32_t sensorId,
                                        std::int32_t value) {
    PreparedStatement& s = setBoardSlotSensorValueType6Command.statement();
    s.bindInt(1, boardId);
    s.bindInt(2, slot);
    s.bindInt(3, sensorId);
    s.bindInt(4, kBoardSlotFlagSensorType);
    s.bindInt(5, value);
    return setBoardSlotSensorValueType6Command.runCommand(Test::kDoneExactlyOne);
}

bool DBal::setSlotSensorValue(std::int32_t slot, std::int32_t value) {
    PreparedStatement& s = setSlotSensorValueCommand.statement();
    s.bindInt(1, slot);
    s.bindInt(2, kSlotSwitchSensorType);
    s.bindInt(3, kSlotSwitchSensorId);
    s.bindInt(4, value);
    return setSlotSensorValueCommand.runCommand(Test::kDoneAtMostOne);
}

bool DBal::selectBoard(std::int32_t boardId) {
    selectBoardCommand.statement().bindInt(1, boardId);
    return selectBoardCommand.runCommand(Test::kDoneExactlyOne);
}

bool DBal::selectAdjacentBoard(std::int32_t direction) {
    selectAdjacentBoardCommand.statement().bindInt(1, direction == 1 ? 1 : 0);
    return selectAdjacentBoardCommand.runCommand(Test::kDoneAtLeastOne);
}

bool DBal::setLastSlotEdited(std::int32_t slot) {
    setLastSlotEditedCommand.statement().bindInt(1, slot);
    return setLastSlotEditedCommand.runCommand(Test::kDoneAtMostOne);
}

bool DBal::setSqueezeDisabled(std::int32_t slot, std::uint8_t flag) {
    PreparedStatement& s = setSqueezeDisabledCommand.statement();
    s.bindInt(1, slot);
    s.bindInt(2, flag);
    return setSqueezeDisabledCommand.runCommand(Test::kDoneExactlyOne);
}

bool DBal::setTempoSync(std::int32_t slot, std::uint8_t flag) {
    PreparedStatement& s = setTempoSyncCommand.statement();
    s.bindInt(1, slot);
    s.bindInt(2, flag);
    return setTempoSyncCommand.runCommand(Test::kDoneExactlyOne);
}

bool DBal::writeGlobalSensorMapping(std::int32_t boardId, std::int32_t slot, std::int32_t globalSensorId,
                                    std::int32_t sensorId) {
    PreparedStatement& s = setGlobalSensorMappingCommand.statement();
    s.bindInt(1, boardId);
    s.bindInt(2, slot);
    s.bindInt(3, globalSensorId);
    s.bindInt(4, sensorId);
    return setGlobalSensorMappingCommand.runCommand(Test::kDoneExactlyOne);
}

bool DBal::setGlobalSensorMapping(std::int32_t boardId, std::int32_t slot, std::int32_t globalSensorId,
                                  std::int32_t sensorId) {
    return writeGlobalSensorMapping(boardId, slot, globalSensorId, sensorId);
}

bool DBal::setGlobalSensorMappingCurrentBoard(std::int32_t slot, std::int32_t globalSensorId, std::int32_t sensorId) {
    return writeGlobalSensorMapping(kCurrentBoard, slot, globalSensorId, sensorId);
}

bool DBal::setSettingValue(const std::string& key, std::int32_t value) {
    PreparedStatement& s = setSettingValueCommand.statement();
    s.bindText(1, key);
    s.bindInt(2, value);
    return setSettingValueCommand.runCommand(Test::kDoneExactlyOne);
}

bool DBal::setGlobalSensorType5(std::uint8_t value) {
    PreparedStatement& s = setGlobalSensorType5Command.statement();
    s.bindInt(1, value);
    s.bindInt(2, kGlobalSensorType);
    return setGlobalSensorType5Command.runCommand(Test::kDoneExactlyOne);
}

bool DBal::setSystemTapTempo(std::int32_t tempo) {
    setSystemTapTempoCommand.statement().bindInt(1, tempo);
    return setSystemTapTempoCommand.runCommand(Test::kDoneExactlyOne);
}

bool DBal::setBoardTapTempo(std::int32_t tempo) {
    setBoardTapTempoCommand.statement().bindInt(1, tempo);
    return setBoardTapTempoCommand.runCommand(Test::kDoneExactlyOne);
}

bool DBal::setSwitchBehaviour(std::int32_t slot, std::int32_t switchBehaviour) {
    PreparedStatement& s = setSwitchBehaviourCommand.statement();
    s.bindInt(1, slot);
    s.bindInt(2, switchBehaviour);
    return setSwitchBehaviourCommand.runCommand(Test::kDoneExactlyOne);
}

bool DBal::setSlotTapTempo(std::int32_t slot, std::int32_t tempo) {
    PreparedStatement& s = setSlotTapTempoCommand.statement();
    s.bindInt(1, slot);
    s.bindInt(2, tempo);
    return setSlotTapTempoCommand.runCommand(Test::kDoneExactlyOne);
}

bool DBal::setAuxFxFollow(std::int32_t auxSlotId, std::int32_t followedEffect, std::int32_t followType) {
    PreparedStatement& s = setAuxFxFollowCommand.statement();
    s.bindInt(1, auxSlotId);
    s.bindInt(2, followedEffect);
    s.bindInt(3, followType);
    return setAuxFxFollowCommand.runCommand(Test::kDoneExactlyOne);
}

bool DBal::setAuxFxPosition(std::int32_t auxSlotId, std::int32_t afterSlotInChain) {
    PreparedStatement& s = setAuxFxPositionCommand.statement();
    s.bindInt(1, auxSlotId);
    s.bindInt(2, afterSlotInChain);
    s.bindInt(3, -1);
    s.bindInt(4, 0);
    return setAuxFxPositionCommand.runCommand(Test::kDoneExactlyOne);
}

bool DBal::setSonocraftOverride(std::int32_t slot, const std::string& scId, std::uint8_t temporary) {
    return runInTransaction([&] {
        if (!setSonocraftOverrideCommand.runCommand(Test::kDone, 0))
            return false;
        PreparedStatement& insert = setSonocraftOverrideCommand.statement(1);
        insert.bindInt(1, slot);
        insert.bindText(2, scId);
        insert.bindInt(3, temporary != 0 ? 1 : 0);
        return setSonocraftOverrideCommand.runCommand(Test::kDone, 1);
    });
}

bool DBal::replaceSonocraftByDefault(const std::string& scId) {
    PreparedStatement& lookup = replaceSonocraftByDefaultCommand.statement(0);
    lookup.bindText(1, scId);
    std::optional<std::string> defaultId;
    lookup.readOneRow([&] { defaultId = ColumnReader(lookup).text(); });
    if (!defaultId)
        return false;

    PreparedStatement& replace = replaceSonocraftByDefaultCommand.statement(1);
    replace.bindText(1, *defaultId);
    replace.bindText(2, scId);
    return replaceSonocraftByDefaultCommand.runCommand(Test::kDone, 1);
}

bool DBal::setSlotTempo(std::int32_t slot, std::int32_t tempo) {
    PreparedStatement& s = setSlotTempoCommand.statement();
    s.bindInt(1, slot);
    s.bindInt(2, tempo);
    return setSlotTempoCommand.runCommand(Test::kDoneExactlyOne);
}

bool DBal::storeSonocraft(const std::string& scId, std::int32_t effectTypeId, const std::string& artistId,
                          const std::string& name, const std::vector<std::uint8_t>& data) {
    PreparedStatement& s = storeSonocraftCommand.statement();
    s.bindText(1, scId);
    s.bindInt(2, effectTypeId);
    s.bindText(3, artistId);
    s.bindText(4, name);
    s.bindBlob(5, data);
    return storeSonocraftCommand.runCommand(Test::kDone);
}

bool DBal::addArtist(const std::string& artistId, const std::string& artistName) {
    PreparedStatement& s = addArtistCommand.statement();
    s.bindText(1, artistId);
    s.bindText(2, artistName);
    return addArtistCommand.runCommand(Test::kDone);
}

bool DBal::updateSonocraftNameAndData(const std::string& scId, const std::string& name,
                                      const std::vector<std::uint8_t>& data) {
    PreparedStatement& s = updateSonocraftNameAndDataCommand.statement();
    s.bindText(1, name);
    s.bindBlob(2, data);
    s.bindText(3, scId);
    return updateSonocraftNameAndDataCommand.runCommand(Test::kDone);
}

bool DBal::renameSonocraft(const std::string& scId, const std::string& name) {
    PreparedStatement& s = renameSonocraftCommand.statement();
    s.bindText(1, name);
    s.bindText(2, scId);
    return renameSonocraftCommand.runCommand(Test::kDone);
}

bool DBal::setExprPedalInserted(std::uint8_t flag) {
    setExprPedalInsertedCommand.statement().bindInt(1, flag);
    return setExprPedalInsertedCommand.runCommand(Test::kDoneExactlyOne);
}

bool DBal::setExtLoopInserted(std::uint8_t flag) {
    setExtLoopInsertedCommand.statement().bindInt(1, flag);
    return setExtLoopInsertedCommand.runCommand(Test::kDoneExactlyOne);
}

bool DBal::assignSonocraftToSlot(const std::string& scId, std::int32_t slot) {
    PreparedStatement& s = assignSonocraftToSlotCommand.statement();
    s.bindText(1, scId);
    s.bindInt(2, slot);
    return assignSonocraftToSlotCommand.runCommand(Test::kDoneExactlyOne);
}

//==============================================================================
// Swapping two slots

bool DBal::swapSlots(std::int32_t boardId, std::int32_t leftSlot, std::int32_t rightSlot) {
    if (leftSlot == rightSlot)
        return true;
    if (leftSlot < 0 || rightSlot < 0)
        return false;

    return runInTransaction([&] {
        SlotState left;
        SlotState right;
        if (!readSlotState(boardId, leftSlot, left) || !readSlotState(boardId, rightSlot, right))
            return false;
        if (!writeSlotState(boardId, leftSlot, right) || !writeSlotState(boardId, rightSlot, left))
            return false;
        if (!swapSensorMappings(boardId, leftSlot, rightSlot) || !swapSensorValues(boardId, leftSlot, rightSlot))
            return false;

        PreparedStatement& overrides = swapSlotsCommand.statement(kSwapOverride);
        overrides.bindInt(1, leftSlot);
        overrides.bindInt(2, rightSlot);
        return swapSlotsCommand.runCommand(Test::kDone, kSwapOverride);
    });
}

bool DBal::readSlotState(std::int32_t boardId, std::int32_t slot, SlotState& state) {
    PreparedStatement& s = swapSlotsCommand.statement(kReadSlotState);
    s.bindInt(1, boardId);
    s.bindInt(2, slot);
    return s.readOneRow([&] {
        ColumnReader c(s);
        state.scId = c.text();
        state.squeezeDisabled = c.integer();
        state.switchBehaviour = c.integer();
        state.tapTempo = c.integer();
        state.tempo = c.integer();
        state.tempoSync = c.integer();
    });
}

bool DBal::writeSlotState(std::int32_t boardId, std::int32_t slot, const SlotState& state) {
    PreparedStatement& s = swapSlotsCommand.statement(kWriteSlotState);
    s.bindInt(1, boardId);
    s.bindInt(2, slot);
    s.bindText(3, state.scId);
    s.bindInt(4, state.squeezeDisabled);
    s.bindInt(5, state.switchBehaviour);
    s.bindInt(6, state.tapTempo);
    s.bindInt(7, state.tempo);
    s.bindInt(8, state.tempoSync);
    return swapSlotsCommand.runCommand(Test::kDoneExactlyOne, kWriteSlotState);
}

bool DBal::swapSensorMappings(std::int32_t boardId, std::int32_t leftSlot, std::int32_t rightSlot) {
    // The left slot's mappings wait under the parking slot, so that no two
    // mappings share a key at any time.
    const std::pair<std::int32_t, std::int32_t> moves[] = {
        {leftSlot, kParkingSlot}, {rightSlot, leftSlot}, {kParkingSlot, rightSlot}};
    PreparedStatement& s = swapSlotsCommand.statement(kMoveSensorMappings);
    for (const auto& [from, to] : moves) {
        s.bindInt(1, boardId);
        s.bindInt(2, from);
        s.bindInt(3, to);
        if (!swapSlotsCommand.runCommand(Test::kDone, kMoveSensorMappings))
            return false;
    }
    return true;
}

bool DBal::swapSensorValues(std::int32_t boardId, std::int32_t leftSlot, std::int32_t rightSlot) {
    // (sensor id, sensor type) -> values of the left and the right slot. A
    // sensor that only one of the slots has keeps its value.
    using Values = std::pair<std::optional<std::int32_t>, std::optional<std::int32_t>>;
    std::map<std::pair<std::int32_t, std::int32_t>, Values> sensors;

    PreparedStatement& read = swapSlotsCommand.statement(kReadSensorValues);
    read.bindInt(1, boardId);
    read.bindInt(2, leftSlot);
    read.bindInt(3, rightSlot);
    const int lastStep = read.forEachRow([&] {
        ColumnReader c(read);
        const std::int32_t slot = c.integer();
        const std::int32_t sensorId = c.integer();
        const std::int32_t sensorType = c.integer();
        Values& values = sensors[{sensorId, sensorType}];
        (slot == leftSlot ? values.first : values.second) = c.integer();
    });
    if (lastStep != SQLITE_DONE)
        return false;

    PreparedStatement& write = swapSlotsCommand.statement(kWriteSensorValue);
    const auto writeValue = [&](std::int32_t slot, const std::pair<std::int32_t, std::int32_t>& sensor,
                                std::int32_t value) {
        write.bindInt(1, boardId);
        write.bindInt(2, slot);
        write.bindInt(3, sensor.first);
        write.bindInt(4, sensor.second);
        write.bindInt(5, value);
        return swapSlotsCommand.runCommand(Test::kDoneExactlyOne, kWriteSensorValue);
    };
    for (const auto& [sensor, values] : sensors) {
        if (!values.first || !values.second)
            continue;
        if (!writeValue(leftSlot, sensor, *values.second) || !writeValue(rightSlot, sensor, *values.first))
            return false;
    }
    return true;
}

//==============================================================================

bool DBal::setSystemInfoValue(std::int32_t value, const std::string& key) {
    PreparedStatement& s = setSystemInfoValueCommand.statement();
    s.bindText(1, key);
    s.bindInt(2, value);
    return setSystemInfoValueCommand.runCommand(Test::kDone);
}

bool DBal::createBoard(const std::string& name) {
    return createBoard(name, -1);
}

bool DBal::createBoard(const std::string& name, std::int32_t boardNumber) {
    return addBoard(createBoardCommand, name, boardNumber);
}

bool DBal::copyCurrentBoard(const std::string& name) {
    return copyCurrentBoard(name, -1);
}

bool DBal::copyCurrentBoard(const std::string& name, std::int32_t boardNumber) {
    return addBoard(copyCurrentBoardCommand, name, boardNumber);
}

// Inserts the board, fills its rows with the holder's further statements (the
// new board's id bound as ?1) and makes it current; the last statement must
// change the one system state row.
bool DBal::addBoard(StatementHolder& statements, const std::string& name, std::int32_t boardNumber) {
    if (boardNumber == kParkingBoardNumber)
        return false;

    return runInTransaction([&] {
        const bool nextNumber = boardNumber < 0;
        const std::size_t insert = nextNumber ? kInsertNextNumberedBoard : kInsertNumberedBoard;
        PreparedStatement& board = statements.statement(insert);
        board.bindText(1, name);
        if (!nextNumber)
            board.bindInt(2, boardNumber);
        if (!statements.runCommand(Test::kDoneExactlyOne, insert))
            return false;

        const std::int64_t boardId = lastInsertRowId();
        const std::size_t last = statements.statementCount() - 1;
        for (std::size_t index = kFirstFillStatement; index <= last; ++index) {
            statements.statement(index).bindInt64(1, boardId);
            if (!statements.runCommand(index == last ? Test::kDoneExactlyOne : Test::kDone, index))
                return false;
        }
        return true;
    });
}

bool DBal::addBoardUserSonocraft(std::int32_t boardId, std::int32_t slot, const std::string& scId) {
    PreparedStatement& s = addBoardUserSonocraftCommand.statement();
    s.bindInt(1, boardId);
    s.bindText(2, scId);
    s.bindInt(3, slot);
    return addBoardUserSonocraftCommand.runCommand(Test::kDone);
}

bool DBal::deleteBoard(std::int32_t boardId, std::int32_t newCurrentBoardId) {
    if (boardId == newCurrentBoardId)
        return false;
    return runInTransaction([&] { return makeCurrentAndDelete(newCurrentBoardId, boardId); });
}

bool DBal::deleteCurrentBoard() {
    return runInTransaction([&] {
        const std::int32_t current = readInt(deleteBoardCommand.statement(kReadCurrentBoard), kCurrentBoard);
        const std::int32_t above = readInt(deleteBoardCommand.statement(kReadBoardAbove), kCurrentBoard);
        // With one board the board above is the board itself: the last board stays.
        if (current == kCurrentBoard || above == kCurrentBoard || above == current)
            return false;
        return makeCurrentAndDelete(above, current);
    });
}

// Both statements must find their row: a board that does not exist can be
// neither made current nor deleted.
bool DBal::makeCurrentAndDelete(std::int32_t newCurrentBoardId, std::int32_t boardId) {
    deleteBoardCommand.statement(kMakeCurrent).bindInt(1, newCurrentBoardId);
    if (!deleteBoardCommand.runCommand(Test::kDoneExactlyOne, kMakeCurrent))
        return false;
    deleteBoardCommand.statement(kDeleteBoard).bindInt(1, boardId);
    return deleteBoardCommand.runCommand(Test::kDoneExactlyOne, kDeleteBoard);
}

//==============================================================================
// Global sensor mappings

bool DBal::deleteGlobalSensorMapForTypeAndSensor(std::int32_t globalSensorTypeId, std::int32_t globalSensorId) {
    PreparedStatement& s = deleteGlobalSensorMapCommand.statement(kDeleteForTypeAndSensor);
    s.bindInt(1, globalSensorTypeId);
    s.bindInt(2, globalSensorId);
    return deleteGlobalSensorMapCommand.runCommand(Test::kDone, kDeleteForTypeAndSensor);
}

bool DBal::deleteGlobalSensorMapForSlot(std::int32_t slot) {
    deleteGlobalSensorMapCommand.statement(kDeleteForSlot).bindInt(1, slot);
    return deleteGlobalSensorMapCommand.runCommand(Test::kDone, kDeleteForSlot);
}

bool DBal::removeGlobalSensorMapping(std::int32_t boardId, std::int32_t slot, std::int32_t globalSensorId,
                                     std::int32_t sensorId) {
    PreparedStatement& s = deleteGlobalSensorMapCommand.statement(kDeleteMapping);
    s.bindInt(1, boardId);
    s.bindInt(2, slot);
    s.bindInt(3, globalSensorId);
    s.bindInt(4, sensorId);
    return deleteGlobalSensorMapCommand.runCommand(Test::kDoneExactlyOne, kDeleteMapping);
}

bool DBal::deleteGlobalSensorMapping(std::int32_t boardId, std::int32_t slot, std::int32_t globalSensorId,
                                     std::int32_t sensorId) {
    return removeGlobalSensorMapping(boardId, slot, globalSensorId, sensorId);
}

bool DBal::deleteGlobalSensorMappingCurrentBoard(std::int32_t slot, std::int32_t globalSensorId,
                                                 std::int32_t sensorId) {
    return removeGlobalSensorMapping(kCurrentBoard, slot, globalSensorId, sensorId);
}

bool DBal::clearFootswitchSensorMaps() {
    return clearFootswitchSensorMapsCommand.runCommand(Test::kDone);
}

//==============================================================================
// Overrides and presets

bool DBal::deleteTemporaryOverrides() {
    bool removed = false;
    const bool completed = runInTransaction([&] {
        std::int32_t presets = 0;
        std::int32_t overrides = 0;
        if (!deleteTemporaryOverridesCommand.runCountingChanges(presets, kDeleteTemporaryPresets) ||
            !deleteTemporaryOverridesCommand.runCountingChanges(overrides, kDeleteOverrides))
            return false;
        removed = presets > 0 || overrides > 0;
        return true;
    });
    return completed && removed;
}

bool DBal::deleteTemporaryOverridesOfSlot(std::int32_t slot) {
    return runInTransaction([&] {
        deleteTemporaryOverridesCommand.statement(kDeleteTemporaryPresetsOfSlot).bindInt(1, slot);
        deleteTemporaryOverridesCommand.statement(kDeleteOverridesOfSlot).bindInt(1, slot);
        return deleteTemporaryOverridesCommand.runCommand(Test::kDone, kDeleteTemporaryPresetsOfSlot) &&
               deleteTemporaryOverridesCommand.runCommand(Test::kDone, kDeleteOverridesOfSlot);
    });
}

bool DBal::markSonocraftDeleted(const std::string& scId) {
    markSonocraftDeletedCommand.statement().bindText(1, scId);
    return markSonocraftDeletedCommand.runCommand(Test::kDone);
}

bool DBal::purgeDeletedSonocrafts() {
    return purgeDeletedSonocraftsCommand.runCommand(Test::kDone);
}

bool DBal::removeBoardUserSonocraft(std::int32_t boardId, std::int32_t slot, const std::string& scId) {
    PreparedStatement& s = removeBoardUserSonocraftCommand.statement();
    s.bindInt(1, boardId);
    s.bindText(2, scId);
    s.bindInt(3, slot);
    return removeBoardUserSonocraftCommand.runCommand(Test::kDone);
}

//==============================================================================
// Moving a board

bool DBal::moveBoard(std::int32_t boardId, std::int32_t fromNumber, std::int32_t toNumber) {
    if (fromNumber == toNumber)
        return true;
    if (toNumber < 1 || toNumber == kParkingBoardNumber)
        return false;

    return runInTransaction([&] {
        // The board's number as stored decides, not the caller's word for it.
        std::optional<std::int32_t> storedNumber;
        PreparedStatement& byId = boardByIdQuery.statement();
        byId.bindInt(1, boardId);
        byId.readOneRow([&] {
            ColumnReader c(byId);
            storedNumber = boardRow(c).number;
        });
        if (storedNumber != fromNumber)
            return false;

        std::vector<BoardRow> holders;
        if (!getBoardsWithNumber(holders, toNumber))
            return false;

        if (!holders.empty()) {
            // Park the moved board, shift the boards in between by one through
            // negative numbers, then place it: no two boards ever share a number.
            moveBoardCommand.statement(kPark).bindInt(1, boardId);
            if (!moveBoardCommand.runCommand(Test::kDoneExactlyOne, kPark))
                return false;

            const bool movingUp = toNumber < fromNumber;
            const std::size_t shift = movingUp ? kShiftUp : kShiftDown;
            PreparedStatement& s = moveBoardCommand.statement(shift);
            s.bindInt(1, movingUp ? toNumber : fromNumber + 1);
            s.bindInt(2, movingUp ? fromNumber - 1 : toNumber);
            if (!moveBoardCommand.runCommand(Test::kDone, shift) ||
                !moveBoardCommand.runCommand(Test::kDone, kFlipShifted))
                return false;
        }

        PreparedStatement& place = moveBoardCommand.statement(kPlace);
        place.bindInt(1, toNumber);
        place.bindInt(2, boardId);
        return moveBoardCommand.runCommand(Test::kDoneExactlyOne, kPlace);
    });
}

//==============================================================================
// The connection

std::int64_t DBal::readDatabaseBytes(std::uint8_t* buffer, std::uint64_t capacity) {
    return Database::readDatabaseBytes(buffer, capacity);
}

bool DBal::execScript(const std::string& script) {
    return runScriptWithoutForeignKeys(script);
}

std::int32_t DBal::getChangeCount() {
    return changeCount();
}

}  // namespace framework::database
