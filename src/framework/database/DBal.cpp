/*
 * Carries out the reads and changes of the board database, each through a statement holder of its
 * own. Reads bind their parameters, step the statement and let a ColumnReader convert the columns
 * in select order; changes run with a test on how many rows they touched. Operations of several
 * statements run inside runInTransaction, with a callback that returns true only when each step
 * succeeded. The effect type list is the one result kept between calls. Fallback values and
 * untouched outputs stand for a missing row, and they differ from method to method, so callers
 * have to know which one applies.
 */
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
// Bound together with kSlotSwitchSensorId by the slot sensor value methods, and alone by the
// effect information queries.
constexpr std::int32_t kSlotSwitchSensorType = 2;
constexpr std::int32_t kSlotControlSensorType = 4;
constexpr std::int32_t kGlobalSensorType = 5;
constexpr std::int32_t kBoardSlotFlagSensorType = 6;
// Fixed, so callers of getSlotSensorValue and setSlotSensorValue pass a slot and no sensor id.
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

// Replaces the contents of rows by one entry per result row. A result without rows is a success
// with an empty list; when stepping ends in anything but SQLITE_DONE the answer is false and rows
// keeps what was read up to then.
template <typename Row, typename Read>
bool readList(PreparedStatement& statement, std::vector<Row>& rows, Read read) {
    rows.clear();
    return statement.forEachRow([&] {
        // A new reader for each row starts again at column 0.
        ColumnReader columns(statement);
        rows.push_back(read(columns));
    }) == SQLITE_DONE;
}

// The fallback survives only when no row arrives. A NULL in the row gives 0, so with a fallback of
// -1 the caller can tell a missing row from an empty column, and with 0 it cannot.
std::int32_t readInt(PreparedStatement& statement, std::int32_t fallback) {
    std::int32_t value = fallback;
    statement.readOneRow([&] { value = statement.columnInt(0); });
    return value;
}

// Gives an empty text for a missing row as well as for a NULL or empty column.
std::string readText(PreparedStatement& statement) {
    std::string value;
    statement.readOneRow([&] { value = ColumnReader(statement).text(); });
    return value;
}

// Expects integer, text, integer. Every query that uses it, including the one for slot presets,
// has to select in that order.
BoardRow boardRow(ColumnReader& c) {
    BoardRow row;
    row.id = c.integer();
    row.name = c.text();
    row.number = c.integer();
    return row;
}

// The caller picks how the three flag columns are read. The two lists by effect type pass
// flagAbove0 and getSonocraftInfo passes flagIs1, so a stored 2 is true in a list and false in the
// single lookup.
SonocraftRow sonocraftRow(ColumnReader& c, bool (ColumnReader::*flag)()) {
    SonocraftRow row;
    row.scName = c.text();
    row.scId = c.text();
    row.isDefault = (c.*flag)();
    row.builtIn = (c.*flag)();
    row.deleted = (c.*flag)();
    return row;
}

// Shared by getSlotChains and getCurrentBoardSlotInfo, whose select lists must therefore stay the
// same. The singleton column holds text: a stored 1 would read as false, since only "TRUE" counts.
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

// One layout of sixteen columns for all the effect information queries. Adding or moving a column
// means changing each of those queries together with this function.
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

// Column order shared by the lookup by global sensor and the lookup by slot.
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
    // readSlotState reads and writeSlotState binds the fields in this order, so a new field needs
    // the same place in both and in their SQL.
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
    // A non-null pointer names the caller's own list, which is read from the database each time. A
    // null pointer asks for the shared list and is set to point at it.
    if (types != nullptr)
        return readEffectTypes(*types);

    // The list is read into a local first, so a failed read leaves the cache unset and the next
    // call tries again instead of serving half a list.
    if (!cachedEffectTypes) {
        std::vector<EffectTypeRow> read;
        if (!readEffectTypes(read))
            return false;
        cachedEffectTypes = std::move(read);
    }
    // The list stays owned by this object; the caller gets a view of it that must not outlive the
    // DBal.
    types = &*cachedEffectTypes;
    return true;
}

bool DBal::readEffectTypes(std::vector<EffectTypeRow>& types) {
    // showInScFxList and hasTapTempo stay integers here, whereas getScFx turns the same two fields
    // into flags.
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

// Flags count as set for any value above 0. The list is cleared first, so an effect type without
// presets gives true and an empty list.
bool DBal::getSonocraftsOfEffectType(std::vector<SonocraftRow>& presets, std::int32_t effectTypeId) {
    return readList(sonocraftsOfEffectTypeQuery.bound(effectTypeId), presets,
                    [](ColumnReader& c) { return sonocraftRow(c, &ColumnReader::flagAbove0); });
}

bool DBal::getSonocraftsOfEffectTypeByBuiltIn(std::vector<SonocraftRow>& presets, std::int32_t effectTypeId) {
    return readList(sonocraftsOfEffectTypeByBuiltInQuery.bound(effectTypeId), presets,
                    [](ColumnReader& c) { return sonocraftRow(c, &ColumnReader::flagAbove0); });
}

//==============================================================================
// Chains and slot information

bool DBal::getAuxFxChains(std::vector<AuxChainRow>& chains) {
    // The priority column comes before afterSlotInChain here, while getAuxFxStates selects them
    // the other way round, so the two row readers cannot be merged.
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

// The switch sensor type is the first parameter of all the effect information queries; a board id
// or slot follows it where the query takes one.
bool DBal::getScFxInfoForBoards(std::vector<ScFxInfo>& infos) {
    return readList(scFxInfoForBoardsQuery.bound(kSlotSwitchSensorType), infos, scFxInfo);
}

bool DBal::getScFxInfoForCurrentBoard(std::vector<ScFxInfo>& infos) {
    return readList(scFxInfoForCurrentBoardQuery.bound(kSlotSwitchSensorType), infos, scFxInfo);
}

bool DBal::getScFxInfoForBoard(std::vector<ScFxInfo>& infos, std::int32_t boardId) {
    return readList(scFxInfoForBoardQuery.bound(kSlotSwitchSensorType, boardId), infos, scFxInfo);
}

// Unlike the list versions, this gives false when the slot has no row, and info then keeps its
// former contents.
bool DBal::getScFxInfoForCurrentBoardSlot(ScFxInfo& info, std::int32_t slot) {
    PreparedStatement& s = scFxInfoForCurrentBoardSlotQuery.bound(kSlotSwitchSensorType, slot);
    return s.readOneRow([&] {
        ColumnReader columns(s);
        info = scFxInfo(columns);
    });
}

//==============================================================================
// Sensor values

bool DBal::readSensorValues(StatementHolder& query, std::vector<std::int32_t>& values, std::int32_t slot,
                            std::int32_t sensorType) {
    PreparedStatement& s = query.bound(slot, sensorType);
    // Only column 1 is kept; the reader is ignored. The caller gets the values by their place in
    // the result, without sensor ids, so the row order of the query carries meaning.
    return readList(s, values, [&s](ColumnReader&) { return s.columnInt(1); });
}

bool DBal::getSlotSensorValuesType1(std::vector<std::int32_t>& values, std::int32_t slot) {
    return readSensorValues(slotSensorValuesType1Query, values, slot, kKnobSensorType);
}

bool DBal::getSlotSensorValuesType4(std::vector<std::int32_t>& values, std::int32_t slot) {
    return readSensorValues(slotSensorValuesType4Query, values, slot, kSlotControlSensorType);
}

// The flag is written only when a row arrives, and the last row wins if there are several. A slot
// without such a sensor still gives true, so the caller has to set the flag to its default
// beforehand.
bool DBal::getBoardSlotSensorValuesType6(bool& flag, std::int32_t boardId, std::int32_t slot) {
    PreparedStatement& s = boardSlotSensorValuesType6Query.bound(boardId, slot, kBoardSlotFlagSensorType);
    return s.forEachRow([&] { flag = s.columnInt(1) != 0; }) == SQLITE_DONE;
}

// A slot without a switch sensor row gives -1.
std::int32_t DBal::getSlotSensorValue(std::int32_t slot) {
    return readInt(slotSensorValueQuery.bound(slot, kSlotSwitchSensorType, kSlotSwitchSensorId), -1);
}

// The slot is bound first and the board last, which differs from the type 6 query, where the board
// comes first.
std::int32_t DBal::getBoardSlotSensorValue(std::int32_t slot, std::int32_t boardId) {
    return readInt(boardSlotSensorValueQuery.bound(slot, kSlotSwitchSensorType, kSlotSwitchSensorId, boardId), -1);
}

//==============================================================================

std::int32_t DBal::getBoardCount() {
    return readInt(boardCountQuery.statement(), 0);
}

// Leaves info untouched unless a row arrives. The query selects the singleton flag right after the
// slot, so slotChainRow, which expects the chain position there, cannot read it.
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
            // Marks the chain position as unknown, so that an old value in the caller's row is not
            // taken for a current one.
            info.chainPosition = -1;
            // The texts are already copied into info. Resetting ends the read here; a SELECT left
            // on a row would keep its read transaction open.
            s.reset();
            return true;
        }
    }
    s.reset();
    return false;
}

// The row is replaced only as a whole. False covers both an unknown preset and a blob larger than
// the data field, and in both cases the caller's row is unchanged.
bool DBal::getSonocraftData(SonocraftDataRow& row, const std::string& scId, bool swapWords) {
    PreparedStatement& s = sonocraftDataQuery.bound(scId);
    bool fits = false;
    const bool found = s.readOneRow([&] {
        ColumnReader c(s);
        // Reading into a local keeps the id of an oversized preset from reaching the caller
        // without its data.
        SonocraftDataRow read;
        read.scId = c.text();
        fits = c.presetData(swapWords, read.data, read.length);
        if (fits)
            row = read;
    });
    return found && fits;
}

// Here a numeric flag counts only when it is exactly 1, while singleton is the text "TRUE".
// Without a matching effect type the answer is false and row is unchanged.
bool DBal::getScFx(ScFxRow& row, std::int32_t effectTypeId) {
    PreparedStatement& s = scFxQuery.bound(effectTypeId);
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

// A null row turns this into a test of whether the preset exists.
bool DBal::getSonocraftInfo(SonocraftRow* row, const std::string& scId) {
    PreparedStatement& s = sonocraftInfoQuery.bound(scId);
    return s.readOneRow([&] {
        ColumnReader c(s);
        const SonocraftRow read = sonocraftRow(c, &ColumnReader::flagIs1);
        if (row != nullptr)
            *row = read;
    });
}

// False for an unknown id, with the artist left as it was.
bool DBal::getArtist(datamodel::Artist& artist, const std::string& artistId) {
    PreparedStatement& s = artistQuery.bound(artistId);
    return s.readOneRow([&] {
        ColumnReader c(s);
        artist.id = c.text();
        artist.name = c.text();
    });
}

// A preset whose blob does not fit is left out and the reading goes on, so a false answer can
// still come with the usable rows filled in. The words are always swapped here, with no choice for
// the caller.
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

// Has three outcomes: -1 when no row matches the slot with the squeeze switch behaviour, otherwise
// the stored flag. Do not test it as a bool, since -1 would count as disabled.
std::int32_t DBal::isSqueezeDisabled(std::int32_t slot) {
    return readInt(squeezeDisabledQuery.bound(slot, kSqueezeSwitchBehaviour), -1);
}

// A count of 0 is a real answer here; -1 means that no count was read.
std::int32_t DBal::countSonocraftsOfEffectType(std::int32_t effectTypeId) {
    return readInt(countSonocraftsOfEffectTypeQuery.bound(effectTypeId), -1);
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

// An unused number gives true and an empty list; moveBoard relies on this to see whether its
// target is free.
bool DBal::getBoardsWithNumber(std::vector<BoardRow>& boards, std::int32_t boardNumber) {
    return readList(boardsWithNumberQuery.bound(boardNumber), boards, boardRow);
}

// True says only that the query ran to its end. An unknown id leaves board as it was, so the
// caller has to check the row itself.
bool DBal::getBoardById(BoardRow& board, std::int32_t boardId) {
    PreparedStatement& s = boardByIdQuery.bound(boardId);
    return s.forEachRow([&] {
        ColumnReader c(s);
        board = boardRow(c);
    }) == SQLITE_DONE;
}

// Uses BoardRow as a carrier for an integer, a text and an integer.
bool DBal::getBoardSlotSonocrafts(std::vector<BoardRow>& rows) {
    return readList(boardSlotSonocraftsQuery.statement(), rows, boardRow);
}

//==============================================================================
// Global sensor maps and settings

bool DBal::getGlobalSensorMapForSensor(std::vector<GlobalSensorMapRow>& rows, std::int32_t globalSensorId) {
    // Both map lookups bind the knob sensor type as second parameter, after the global sensor id
    // here and after the slot in the other.
    return readList(globalSensorMapForSensorQuery.bound(globalSensorId, kKnobSensorType), rows, globalSensorMapRow);
}

bool DBal::getGlobalSensorMapForSlot(std::vector<GlobalSensorMapRow>& rows, std::int32_t slot) {
    return readList(globalSensorMapForSlotQuery.bound(slot, kKnobSensorType), rows, globalSensorMapRow);
}

bool DBal::getSettingsMap(std::map<std::string, std::int32_t>& settings) {
    settings.clear();
    PreparedStatement& s = settingsMapQuery.statement();
    return s.forEachRow([&] {
        ColumnReader c(s);
        // The key is read in a statement of its own. The order in which function arguments are
        // evaluated is not fixed, so reading both columns inside emplace could exchange them.
        std::string key = c.text();
        // emplace keeps the first value when a key turns up twice.
        settings.emplace(std::move(key), c.integer());
    }) == SQLITE_DONE;
}

// Appends to settings without clearing it, unlike readList, so a caller that reuses a list has to
// empty it first. A null group name takes every row; otherwise the query still reads all settings
// and the comparison here, exact and case-sensitive, drops the others.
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

// A missing row reads the same as a stored 0: false.
bool DBal::getGlobalSensorType5() {
    return readInt(globalSensorType5Query.bound(kGlobalSensorType), 0) != 0;
}

// The fallback is 0, so a query that gives no row looks like an unused preset.
std::int32_t DBal::countSlotsUsingSonocraft(const std::string& scId) {
    return readInt(countSlotsUsingSonocraftQuery.bound(scId), 0);
}

std::int32_t DBal::countSlotOverrides(std::int32_t slot) {
    return readInt(countSlotOverridesQuery.bound(slot), 0);
}

//==============================================================================
// Tempo and system state

std::int32_t DBal::getSystemTapTempo() {
    return readInt(systemTapTempoQuery.statement(), 0);
}

std::int32_t DBal::getSlotTapTempo(std::int32_t slot) {
    return readInt(slotTapTempoQuery.bound(slot), 0);
}

// The type is cut to 8 bits, so a stored 256 would arrive as 0. Without a row the answer is still
// true and setting keeps its former contents.
bool DBal::getTapTempoSetting(TapTempoSetting& setting) {
    PreparedStatement& s = tapTempoSettingQuery.statement();
    return s.forEachRow([&] {
        ColumnReader c(s);
        setting.tapTempoType = static_cast<std::uint8_t>(c.integer());
        setting.tapTempo = c.integer();
    }) == SQLITE_DONE;
}

// Slot 0 is also what comes back when nothing is stored.
std::int32_t DBal::getLastSlotEdited() {
    return readInt(lastSlotEditedQuery.statement(), 0);
}

std::int32_t DBal::getSlotTempo(std::int32_t slot) {
    return readInt(slotTempoQuery.bound(slot), 0);
}

std::int32_t DBal::getSlotTempoSync(std::int32_t slot) {
    return readInt(slotTempoSyncQuery.bound(slot), 0);
}

// Selects afterSlotInChain before priority, the reverse of getAuxFxChains.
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
    return readList(scFxSensorLabelsQuery.bound(slot), rows, [](ColumnReader& c) {
        ScFxSensorLabelRow row;
        row.scFxId = c.integer();
        row.sensorId = c.integer();
        row.sensorType = c.integer();
        row.label = c.text();
        return row;
    });
}

// An unknown effect type gives an empty name.
std::string DBal::getScFxName(std::int32_t effectTypeId) {
    return readText(scFxNameQuery.bound(effectTypeId));
}

// Only a stored 1 means inserted; a missing row and any other number mean not inserted.
// isExtLoopInserted follows the same rule.
bool DBal::isExprPedalInserted() {
    return readInt(exprPedalInsertedQuery.statement(), 0) == 1;
}

bool DBal::isExtLoopInserted() {
    return readInt(extLoopInsertedQuery.statement(), 0) == 1;
}

std::string DBal::getDefaultSonocraftIdFor(const std::string& scId) {
    return readText(defaultSonocraftIdQuery.bound(scId));
}

std::int32_t DBal::getIntValueForKey(std::int32_t key) {
    return readInt(intValueForKeyQuery.bound(key), 0);
}

//==============================================================================
// Overrides, boards, presets with artist, user presets

bool DBal::getSonocraftOverrides(std::vector<OverrideRow>& rows) {
    // isTemp is true for values above 0, which matches the 0 or 1 that setSonocraftOverride
    // stores.
    return readList(sonocraftOverridesQuery.statement(), rows, [](ColumnReader& c) {
        OverrideRow row;
        row.slot = c.integer();
        row.scId = c.text();
        row.isTemp = c.flagAbove0();
        return row;
    });
}

// Delivers a list, so having no current board shows as an empty list with a true result.
bool DBal::getCurrentBoard(std::vector<BoardRow>& boards) {
    return readList(currentBoardQuery.statement(), boards, boardRow);
}

// Works like getSonocraftData, with the name and the artist added: row changes only when the
// preset exists and its data fits.
bool DBal::getSonocraftWithArtist(SonocraftArtistRow& row, const std::string& scId, bool swapWords) {
    PreparedStatement& s = sonocraftWithArtistQuery.bound(scId);
    bool fits = false;
    const bool found = s.readOneRow([&] {
        ColumnReader c(s);
        SonocraftArtistRow read;
        read.scName = c.text();
        read.scId = c.text();
        fits = c.presetData(swapWords, read.data, read.length);
        // The artist columns follow the blob. They can be read even after a blob that did not fit,
        // because presetData has moved past its column either way.
        read.artistId = c.text();
        read.artistName = c.text();
        if (fits)
            row = read;
    });
    return found && fits;
}

bool DBal::getBoardUserSonocrafts(std::vector<std::string>& scIds, std::int32_t boardId, std::int32_t slot) {
    return readList(boardUserSonocraftsQuery.bound(boardId, slot), scIds, [](ColumnReader& c) { return c.text(); });
}

//==============================================================================
// Board and slot changes

bool DBal::renameBoard(std::int32_t boardId, const std::string& name) {
    // The plain kDone test does not look at the number of changed rows, so renaming a board that
    // does not exist also succeeds. The name is bound before the id, the reverse of the parameters
    // above.
    return renameBoardCommand.run(Test::kDone, name, boardId);
}

// The slot's global sensor mappings go in the same transaction, so a slot never ends up with its
// default preset but the mappings made for the previous one.
bool DBal::resetSlotToDefault(std::int32_t slot, std::int32_t effectTypeId) {
    return runInTransaction([&] {
        return resetSlotToDefaultCommand.run(Test::kDone, slot, effectTypeId) && deleteGlobalSensorMapForSlot(slot);
    });
}

bool DBal::setChainPosition(std::int32_t slot, std::int32_t chainPosition) {
    return setChainPositionCommand.run(Test::kDone, chainPosition, slot);
}

bool DBal::writeCurrentBoardSensorValue(StatementHolder& command, std::int32_t slot, std::int32_t sensorId,
                                        std::int32_t sensorType, std::int32_t value) {
    // Succeeds only when exactly one row changed. The public setters differ in the statement and
    // the sensor type they pass.
    return command.run(Test::kDoneExactlyOne, slot, sensorId, sensorType, value);
}

bool DBal::setSlotSensorValueType1(std::int32_t slot, std::int32_t sensorId, std::int32_t value) {
    return writeCurrentBoardSensorValue(setSlotSensorValueType1Command, slot, sensorId, kKnobSensorType, value);
}

bool DBal::setSlotSensorValueType4(std::int32_t slot, std::int32_t sensorId, std::int32_t value) {
    return writeCurrentBoardSensorValue(setSlotSensorValueType4Command, slot, sensorId, kSlotControlSensorType, value);
}

bool DBal::setBoardSlotSensorValueType6(std::int32_t boardId, std::int32_t slot, std::int32_t sensorId,
                                        std::int32_t value) {
    return setBoardSlotSensorValueType6Command.run(Test::kDoneExactlyOne, boardId, slot, sensorId,
                                                   kBoardSlotFlagSensorType, value);
}

// Accepts zero changed rows too, unlike the type 1, 4 and 6 setters, so true does not prove that a
// value was stored.
bool DBal::setSlotSensorValue(std::int32_t slot, std::int32_t value) {
    return setSlotSensorValueCommand.run(Test::kDoneAtMostOne, slot, kSlotSwitchSensorType, kSlotSwitchSensorId, value);
}

// Fails unless exactly one row changes, so the caller learns when the selection did not take
// effect.
bool DBal::selectBoard(std::int32_t boardId) {
    return selectBoardCommand.run(Test::kDoneExactlyOne, boardId);
}

// Only direction 1 is passed on as 1; 0, -1 and everything else become 0.
bool DBal::selectAdjacentBoard(std::int32_t direction) {
    return selectAdjacentBoardCommand.run(Test::kDoneAtLeastOne, direction == 1 ? 1 : 0);
}

bool DBal::setLastSlotEdited(std::int32_t slot) {
    return setLastSlotEditedCommand.run(Test::kDoneAtMostOne, slot);
}

bool DBal::setSqueezeDisabled(std::int32_t slot, std::uint8_t flag) {
    return setSqueezeDisabledCommand.run(Test::kDoneExactlyOne, slot, flag);
}

bool DBal::setTempoSync(std::int32_t slot, std::uint8_t flag) {
    return setTempoSyncCommand.run(Test::kDoneExactlyOne, slot, flag);
}

// Single path for both public setters. The board id may be kCurrentBoard, which leaves it to the
// SQL to find the current board.
bool DBal::writeGlobalSensorMapping(std::int32_t boardId, std::int32_t slot, std::int32_t globalSensorId,
                                    std::int32_t sensorId) {
    return setGlobalSensorMappingCommand.run(Test::kDoneExactlyOne, boardId, slot, globalSensorId, sensorId);
}

bool DBal::setGlobalSensorMapping(std::int32_t boardId, std::int32_t slot, std::int32_t globalSensorId,
                                  std::int32_t sensorId) {
    return writeGlobalSensorMapping(boardId, slot, globalSensorId, sensorId);
}

bool DBal::setGlobalSensorMappingCurrentBoard(std::int32_t slot, std::int32_t globalSensorId, std::int32_t sensorId) {
    return writeGlobalSensorMapping(kCurrentBoard, slot, globalSensorId, sensorId);
}

bool DBal::setSettingValue(const std::string& key, std::int32_t value) {
    return setSettingValueCommand.run(Test::kDoneExactlyOne, key, value);
}

// The value is bound first and the sensor type second, so the binding order cannot be read off the
// getter, which has the type alone.
bool DBal::setGlobalSensorType5(std::uint8_t value) {
    return setGlobalSensorType5Command.run(Test::kDoneExactlyOne, value, kGlobalSensorType);
}

bool DBal::setSystemTapTempo(std::int32_t tempo) {
    return setSystemTapTempoCommand.run(Test::kDoneExactlyOne, tempo);
}

bool DBal::setBoardTapTempo(std::int32_t tempo) {
    return setBoardTapTempoCommand.run(Test::kDoneExactlyOne, tempo);
}

bool DBal::setSwitchBehaviour(std::int32_t slot, std::int32_t switchBehaviour) {
    return setSwitchBehaviourCommand.run(Test::kDoneExactlyOne, slot, switchBehaviour);
}

bool DBal::setSlotTapTempo(std::int32_t slot, std::int32_t tempo) {
    return setSlotTapTempoCommand.run(Test::kDoneExactlyOne, slot, tempo);
}

bool DBal::setAuxFxFollow(std::int32_t auxSlotId, std::int32_t followedEffect, std::int32_t followType) {
    return setAuxFxFollowCommand.run(Test::kDoneExactlyOne, auxSlotId, followedEffect, followType);
}

// Binds two fixed values, -1 and 0, after the position; only the slot and the position come from
// the caller.
bool DBal::setAuxFxPosition(std::int32_t auxSlotId, std::int32_t afterSlotInChain) {
    return setAuxFxPositionCommand.run(Test::kDoneExactlyOne, auxSlotId, afterSlotInChain, -1, 0);
}

bool DBal::setSonocraftOverride(std::int32_t slot, const std::string& scId, std::uint8_t temporary) {
    // Statement 0 takes no parameters and runs before statement 1 stores the new override. The
    // transaction ties them together, so a failing second step is reported as a failure of the
    // whole operation. Any non-zero temporary value is stored as 1: a 7 becomes 1.
    return runInTransaction([&] {
        if (!setSonocraftOverrideCommand.runCommand(Test::kDone, 0))
            return false;
        return setSonocraftOverrideCommand.runAt(1, Test::kDone, slot, scId, temporary != 0 ? 1 : 0);
    });
}

// Statement 0 of the holder looks up the default preset's id, and statement 1 puts it in place of
// scId. Both take their texts from the caller or from a copy, not from the finished row.
bool DBal::replaceSonocraftByDefault(const std::string& scId) {
    PreparedStatement& lookup = replaceSonocraftByDefaultCommand.bound(scId);
    // Optional, so that a missing row, which ends the operation, differs from a row whose id is
    // empty.
    std::optional<std::string> defaultId;
    lookup.readOneRow([&] { defaultId = ColumnReader(lookup).text(); });
    if (!defaultId)
        return false;

    return replaceSonocraftByDefaultCommand.runAt(1, Test::kDone, *defaultId, scId);
}

bool DBal::setSlotTempo(std::int32_t slot, std::int32_t tempo) {
    return setSlotTempoCommand.run(Test::kDoneExactlyOne, slot, tempo);
}

bool DBal::storeSonocraft(const std::string& scId, std::int32_t effectTypeId, const std::string& artistId,
                          const std::string& name, const std::vector<std::uint8_t>& data) {
    // The bytes are stored as they come, with no word swapping on this side. The readers decide
    // through swapWords whether to reverse them.
    return storeSonocraftCommand.run(Test::kDone, scId, effectTypeId, artistId, name, data);
}

bool DBal::addArtist(const std::string& artistId, const std::string& artistName) {
    return addArtistCommand.run(Test::kDone, artistId, artistName);
}

// The preset id comes first in the call but is bound last, after name and data. An unknown id
// changes nothing and still gives true.
bool DBal::updateSonocraftNameAndData(const std::string& scId, const std::string& name,
                                      const std::vector<std::uint8_t>& data) {
    return updateSonocraftNameAndDataCommand.run(Test::kDone, name, data, scId);
}

bool DBal::renameSonocraft(const std::string& scId, const std::string& name) {
    return renameSonocraftCommand.run(Test::kDone, name, scId);
}

bool DBal::setExprPedalInserted(std::uint8_t flag) {
    return setExprPedalInsertedCommand.run(Test::kDoneExactlyOne, flag);
}

bool DBal::setExtLoopInserted(std::uint8_t flag) {
    return setExtLoopInsertedCommand.run(Test::kDoneExactlyOne, flag);
}

// The preset id is bound before the slot, and anything but one changed row counts as failure.
bool DBal::assignSonocraftToSlot(const std::string& scId, std::int32_t slot) {
    return assignSonocraftToSlotCommand.run(Test::kDoneExactlyOne, scId, slot);
}

//==============================================================================
// Swapping two slots

bool DBal::swapSlots(std::int32_t boardId, std::int32_t leftSlot, std::int32_t rightSlot) {
    // Swapping a slot with itself needs no work and succeeds, without checking that the slot
    // exists.
    if (leftSlot == rightSlot)
        return true;
    // A negative slot could equal kParkingSlot, and its mappings would then mix with the parked
    // ones.
    if (leftSlot < 0 || rightSlot < 0)
        return false;

    // Everything tied to the two slots changes in one transaction: slot columns, sensor mappings,
    // sensor values and the override. Each helper reports failure to this callback and opens no
    // transaction itself.
    return runInTransaction([&] {
        SlotState left;
        SlotState right;
        // Both states are read before either is written. Writing the right state into the left
        // slot first would destroy the only copy of the left one.
        if (!readSlotState(boardId, leftSlot, left) || !readSlotState(boardId, rightSlot, right))
            return false;
        if (!writeSlotState(boardId, leftSlot, right) || !writeSlotState(boardId, rightSlot, left))
            return false;
        if (!swapSensorMappings(boardId, leftSlot, rightSlot) || !swapSensorValues(boardId, leftSlot, rightSlot))
            return false;

        // The override statement takes only the two slots and no board id. It needs no more than
        // completion, since neither slot has to have an override.
        return swapSlotsCommand.runAt(kSwapOverride, Test::kDone, leftSlot, rightSlot);
    });
}

// False when the board has no such slot, which stops the swap before the first write. The values
// are copied out, so the same statement can be bound again for the second slot.
bool DBal::readSlotState(std::int32_t boardId, std::int32_t slot, SlotState& state) {
    PreparedStatement& s = swapSlotsCommand.boundAt(kReadSlotState, boardId, slot);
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

// Exactly one row must change. The board and slot are bound first, then the fields in the order of
// SlotState.
bool DBal::writeSlotState(std::int32_t boardId, std::int32_t slot, const SlotState& state) {
    return swapSlotsCommand.runAt(kWriteSlotState, Test::kDoneExactlyOne, boardId, slot, state.scId,
                                  state.squeezeDisabled, state.switchBehaviour, state.tapTempo, state.tempo,
                                  state.tempoSync);
}

bool DBal::swapSensorMappings(std::int32_t boardId, std::int32_t leftSlot, std::int32_t rightSlot) {
    // The left slot's mappings wait under the parking slot, so that no two
    // mappings share a key at any time.
    const std::pair<std::int32_t, std::int32_t> moves[] = {
        {leftSlot, kParkingSlot}, {rightSlot, leftSlot}, {kParkingSlot, rightSlot}};
    // For slots 2 and 5 the moves are 2 to -1, 5 to 2, then -1 to 5. Another order would put both
    // sets under one slot number and they could no longer be told apart. A slot without mappings
    // moves no rows, which the kDone test accepts.
    for (const auto& [from, to] : moves)
        if (!swapSlotsCommand.runAt(kMoveSensorMappings, Test::kDone, boardId, from, to))
            return false;
    return true;
}

// Collects the values of both slots first and writes only after the read has ended, so no write
// can influence the rows still to be read.
bool DBal::swapSensorValues(std::int32_t boardId, std::int32_t leftSlot, std::int32_t rightSlot) {
    // (sensor id, sensor type) -> values of the left and the right slot. A
    // sensor that only one of the slots has keeps its value.
    using Values = std::pair<std::optional<std::int32_t>, std::optional<std::int32_t>>;
    // The key joins id and type, because sensors of different types may carry the same id.
    std::map<std::pair<std::int32_t, std::int32_t>, Values> sensors;

    PreparedStatement& read = swapSlotsCommand.boundAt(kReadSensorValues, boardId, leftSlot, rightSlot);
    const int lastStep = read.forEachRow([&] {
        ColumnReader c(read);
        const std::int32_t slot = c.integer();
        const std::int32_t sensorId = c.integer();
        const std::int32_t sensorType = c.integer();
        // The first row of a sensor creates an entry with both sides empty; the second slot's row
        // fills the other side. Only two slots were asked for, so a row that is not the left
        // slot's belongs to the right.
        Values& values = sensors[{sensorId, sensorType}];
        (slot == leftSlot ? values.first : values.second) = c.integer();
    });
    // After a read that broke off, a sensor could look as if only one slot had it and be skipped,
    // so the swap is given up instead.
    if (lastStep != SQLITE_DONE)
        return false;

    const auto writeValue = [&](std::int32_t slot, const std::pair<std::int32_t, std::int32_t>& sensor,
                                std::int32_t value) {
        return swapSlotsCommand.runAt(kWriteSensorValue, Test::kDoneExactlyOne, boardId, slot, sensor.first,
                                      sensor.second, value);
    };
    for (const auto& [sensor, values] : sensors) {
        if (!values.first || !values.second)
            continue;
        // If a sensor has 40 in the left slot and 90 in the right, the left row gets 90 and the
        // right row 40. Both writes must hit exactly one row.
        if (!writeValue(leftSlot, sensor, *values.second) || !writeValue(rightSlot, sensor, *values.first))
            return false;
    }
    return true;
}

//==============================================================================

bool DBal::setSystemInfoValue(std::int32_t value, const std::string& key) {
    // The holder binds the key first, the reverse of the parameters here.
    return setSystemInfoValueCommand.run(Test::kDone, key, value);
}

bool DBal::createBoard(const std::string& name) {
    // A negative number asks addBoard for the next free way of numbering, where the insert
    // statement itself chooses the number.
    return createBoard(name, -1);
}

bool DBal::createBoard(const std::string& name, std::int32_t boardNumber) {
    return addBoard(createBoardCommand, name, boardNumber);
}

bool DBal::copyCurrentBoard(const std::string& name) {
    return copyCurrentBoard(name, -1);
}

bool DBal::copyCurrentBoard(const std::string& name, std::int32_t boardNumber) {
    // Same path as createBoard. Only the holder differs, so both must keep the statement layout
    // that addBoard expects.
    return addBoard(copyCurrentBoardCommand, name, boardNumber);
}

// Inserts the board, fills its rows with the holder's further statements (the
// new board's id bound as ?1) and makes it current; the last statement must
// change the one system state row.
bool DBal::addBoard(StatementHolder& statements, const std::string& name, std::int32_t boardNumber) {
    // Keeps the number free for moveBoard, which parks a board there; a stored board with it would
    // share it during a move.
    if (boardNumber == kParkingBoardNumber)
        return false;

    return runInTransaction([&] {
        // Any negative number selects the insert without a number parameter, not just -1.
        const bool nextNumber = boardNumber < 0;
        const std::size_t insert = nextNumber ? kInsertNextNumberedBoard : kInsertNumberedBoard;
        const bool inserted = nextNumber ? statements.runAt(insert, Test::kDoneExactlyOne, name)
                                         : statements.runAt(insert, Test::kDoneExactlyOne, name, boardNumber);
        if (!inserted)
            return false;

        // Has to be read right after the insert. The fill statements below add rows of their own,
        // and each of those would replace the last row id.
        const std::int64_t boardId = lastInsertRowId();
        // The update of the system state must stay last in the holder's list. A new fill statement
        // belongs before it, or the stricter test would be applied to the wrong one.
        const std::size_t last = statements.statementCount() - 1;
        for (std::size_t index = kFirstFillStatement; index <= last; ++index) {
            // Fill statements may add any number of rows, none included; only the final one has to
            // change exactly one.
            if (!statements.runAt(index, index == last ? Test::kDoneExactlyOne : Test::kDone, boardId))
                return false;
        }
        return true;
    });
}

bool DBal::addBoardUserSonocraft(std::int32_t boardId, std::int32_t slot, const std::string& scId) {
    // The binding order is board, preset, slot, while the parameters run board, slot, preset.
    // removeBoardUserSonocraft binds the same way.
    return addBoardUserSonocraftCommand.run(Test::kDone, boardId, scId, slot);
}

bool DBal::deleteBoard(std::int32_t boardId, std::int32_t newCurrentBoardId) {
    // The board to delete cannot also be the one that takes over as current, since the current
    // board would then point to a deleted one.
    if (boardId == newCurrentBoardId)
        return false;
    return runInTransaction([&] { return makeCurrentAndDelete(newCurrentBoardId, boardId); });
}

bool DBal::deleteCurrentBoard() {
    return runInTransaction([&] {
        // kCurrentBoard serves here as the mark for "no row found", as board ids read from the
        // database are not expected to be -1. Reading both ids inside the transaction ties them to
        // the changes that follow.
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
    // The new board becomes current first, and the delete runs only if that worked, so at no step
    // is the current board one that has already gone.
    return deleteBoardCommand.runAt(kMakeCurrent, Test::kDoneExactlyOne, newCurrentBoardId) &&
           deleteBoardCommand.runAt(kDeleteBoard, Test::kDoneExactlyOne, boardId);
}

//==============================================================================
// Global sensor mappings

bool DBal::deleteGlobalSensorMapForTypeAndSensor(std::int32_t globalSensorTypeId, std::int32_t globalSensorId) {
    return deleteGlobalSensorMapCommand.runAt(kDeleteForTypeAndSensor, Test::kDone, globalSensorTypeId, globalSensorId);
}

bool DBal::deleteGlobalSensorMapForSlot(std::int32_t slot) {
    // Opens no transaction, because resetSlotToDefault calls it inside its own. Deleting nothing
    // counts as success.
    return deleteGlobalSensorMapCommand.runAt(kDeleteForSlot, Test::kDone, slot);
}

bool DBal::removeGlobalSensorMapping(std::int32_t boardId, std::int32_t slot, std::int32_t globalSensorId,
                                     std::int32_t sensorId) {
    // Here the mapping must exist: no deleted row gives false, in contrast to the deletes by
    // sensor or by slot.
    return deleteGlobalSensorMapCommand.runAt(kDeleteMapping, Test::kDoneExactlyOne, boardId, slot, globalSensorId,
                                              sensorId);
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
    // Set inside the transaction but reported only if the transaction completed, so a failed
    // attempt never claims that something was removed.
    bool removed = false;
    const bool completed = runInTransaction([&] {
        std::int32_t presets = 0;
        std::int32_t overrides = 0;
        if (!deleteTemporaryOverridesCommand.runCountingChanges(presets, kDeleteTemporaryPresets) ||
            !deleteTemporaryOverridesCommand.runCountingChanges(overrides, kDeleteOverrides))
            return false;
        // With 0 presets and 2 overrides the answer is true; with 0 and 0 it is false. False
        // therefore means either a failure or nothing to remove.
        removed = presets > 0 || overrides > 0;
        return true;
    });
    return completed && removed;
}

bool DBal::deleteTemporaryOverridesOfSlot(std::int32_t slot) {
    // Unlike the version for all slots, this gives true even when the slot had nothing to remove.
    return runInTransaction([&] {
        return deleteTemporaryOverridesCommand.runAt(kDeleteTemporaryPresetsOfSlot, Test::kDone, slot) &&
               deleteTemporaryOverridesCommand.runAt(kDeleteOverridesOfSlot, Test::kDone, slot);
    });
}

bool DBal::markSonocraftDeleted(const std::string& scId) {
    return markSonocraftDeletedCommand.run(Test::kDone, scId);
}

bool DBal::purgeDeletedSonocrafts() {
    return purgeDeletedSonocraftsCommand.runCommand(Test::kDone);
}

bool DBal::removeBoardUserSonocraft(std::int32_t boardId, std::int32_t slot, const std::string& scId) {
    return removeBoardUserSonocraftCommand.run(Test::kDone, boardId, scId, slot);
}

//==============================================================================
// Moving a board

bool DBal::moveBoard(std::int32_t boardId, std::int32_t fromNumber, std::int32_t toNumber) {
    // Returns before the database is consulted, so an unknown board also gives true here.
    if (fromNumber == toNumber)
        return true;
    // Board numbers a move may give start at 1, and the parking number stays reserved.
    if (toNumber < 1 || toNumber == kParkingBoardNumber)
        return false;

    return runInTransaction([&] {
        // The board's number as stored decides, not the caller's word for it.
        std::optional<std::int32_t> storedNumber;
        PreparedStatement& byId = boardByIdQuery.bound(boardId);
        byId.readOneRow([&] {
            ColumnReader c(byId);
            storedNumber = boardRow(c).number;
        });
        // An empty optional is unequal to every number, so an unknown board fails here together
        // with a stale fromNumber. Shifting with a wrong start would renumber the wrong range.
        if (storedNumber != fromNumber)
            return false;

        std::vector<BoardRow> holders;
        // An empty list means that the target number is free. The others then keep their numbers
        // and only the final placing runs.
        if (!getBoardsWithNumber(holders, toNumber))
            return false;

        if (!holders.empty()) {
            // Park the moved board, shift the boards in between by one through
            // negative numbers, then place it: no two boards ever share a number.
            if (!moveBoardCommand.runAt(kPark, Test::kDoneExactlyOne, boardId))
                return false;

            // Moving board 4 to 2 takes the range 2 to 3, whose boards become 3 and 4. Moving 2 to
            // 4 takes the range 3 to 4, whose boards become 2 and 3. The moved board's own number
            // is outside the range in both cases.
            const bool movingUp = toNumber < fromNumber;
            const std::size_t shift = movingUp ? kShiftUp : kShiftDown;
            const std::int32_t first = movingUp ? toNumber : fromNumber + 1;
            const std::int32_t last = movingUp ? fromNumber - 1 : toNumber;
            // The flip takes no range, which works because negative numbers exist only between
            // these two statements.
            if (!moveBoardCommand.runAt(shift, Test::kDone, first, last) ||
                !moveBoardCommand.runCommand(Test::kDone, kFlipShifted))
                return false;
        }

        // Runs with or without a shift and must find the board. The target number is bound first.
        return moveBoardCommand.runAt(kPlace, Test::kDoneExactlyOne, toNumber, boardId);
    });
}

//==============================================================================
// The connection

std::int64_t DBal::readDatabaseBytes(std::uint8_t* buffer, std::uint64_t capacity) {
    // The qualified name is needed: without it the method would call itself.
    return Database::readDatabaseBytes(buffer, capacity);
}

bool DBal::execScript(const std::string& script) {
    // With foreign key checks off, the script's statements may break references between tables for
    // a while, for example when it loads rows before those they refer to.
    return runScriptWithoutForeignKeys(script);
}

std::int32_t DBal::getChangeCount() {
    return changeCount();
}

}  // namespace framework::database
