/*
 * Builds the full access object and reports whether its statements are usable. The constructors
 * leave the connection to the Database base, after which the header's member initialisers prepare
 * the statements on it. isReady then looks at the connection and at the holders of the class, so
 * one bad statement makes the whole object count as not ready, even if the operation that needs it
 * is never called.
 */
#include "framework/database/DBalQueries.h"

#include <algorithm>
#include <initializer_list>

namespace framework::database {

// No holder is named in either constructor, so both run the same in-class initialisers, in the
// order of declaration and after the base is complete.
DBalQueries::DBalQueries(const std::string& path)
    : Database(path)
{
}

DBalQueries::DBalQueries(sqlite3* connection, bool ownsConnection)
    : Database(connection, ownsConnection)
{
}

bool DBalQueries::isReady() const
{
    // The list has to be kept in step with the header by hand: nothing else ties a new holder to
    // this check, and one left out could fail to prepare while the object still reports ready.
    // cachedEffectTypes is absent because it holds data, not a statement. In this const method the
    // addresses are pointers to const, as the list type demands.
    const std::initializer_list<const StatementHolder*> holders = {
        &effectTypesQuery, &sonocraftsOfEffectTypeQuery, &sonocraftsOfEffectTypeByBuiltInQuery, &auxFxChainsQuery,
        &slotChainsQuery, &scFxInfoForBoardsQuery, &scFxInfoForCurrentBoardQuery, &scFxInfoForBoardQuery,
        &scFxInfoForCurrentBoardSlotQuery, &slotSensorValuesType1Query, &slotSensorValuesType4Query,
        &boardSlotSensorValuesType6Query, &slotSensorValueQuery, &boardSlotSensorValueQuery, &boardCountQuery,
        &lastSlotEditedInfoQuery, &sonocraftDataQuery, &sonocraftInfoQuery, &artistQuery,
        &currentBoardSonocraftDataQuery, &squeezeDisabledQuery, &countSonocraftsOfEffectTypeQuery,
        &slotUiSettingsQuery, &boardsQuery, &boardByIdQuery, &boardSlotSonocraftsQuery, &currentBoardSlotInfoQuery,
        &boardsWithNumberQuery, &globalSensorMapForSensorQuery, &globalSensorMapForSlotQuery, &settingsMapQuery,
        &settingsQuery, &globalSensorType5Query, &countSlotsUsingSonocraftQuery, &countSlotOverridesQuery,
        &systemTapTempoQuery, &slotTapTempoQuery, &tapTempoSettingQuery, &lastSlotEditedQuery, &slotTempoQuery,
        &slotTempoSyncQuery, &auxFxStatesQuery, &scFxSensorLabelsQuery, &scFxNameQuery, &scFxQuery,
        &exprPedalInsertedQuery, &extLoopInsertedQuery, &defaultSonocraftIdQuery, &intValueForKeyQuery,
        &sonocraftOverridesQuery, &currentBoardQuery, &sonocraftWithArtistQuery, &boardUserSonocraftsQuery,
        &renameBoardCommand, &resetSlotToDefaultCommand, &setChainPositionCommand, &setSlotSensorValueType1Command,
        &setSlotSensorValueType4Command, &setBoardSlotSensorValueType6Command, &setSlotSensorValueCommand,
        &selectBoardCommand, &selectAdjacentBoardCommand, &setLastSlotEditedCommand, &setSqueezeDisabledCommand,
        &setTempoSyncCommand, &setGlobalSensorMappingCommand, &setSettingValueCommand, &setGlobalSensorType5Command,
        &setSystemTapTempoCommand, &setBoardTapTempoCommand, &setSwitchBehaviourCommand, &setSlotTapTempoCommand,
        &setAuxFxFollowCommand, &setAuxFxPositionCommand, &setSlotTempoCommand, &setSonocraftOverrideCommand,
        &replaceSonocraftByDefaultCommand, &storeSonocraftCommand, &addArtistCommand,
        &updateSonocraftNameAndDataCommand, &renameSonocraftCommand, &setExprPedalInsertedCommand,
        &setExtLoopInsertedCommand, &assignSonocraftToSlotCommand, &swapSlotsCommand, &setSystemInfoValueCommand,
        &createBoardCommand, &copyCurrentBoardCommand, &addBoardUserSonocraftCommand, &deleteBoardCommand,
        &deleteGlobalSensorMapCommand, &clearFootswitchSensorMapsCommand, &deleteTemporaryOverridesCommand,
        &markSonocraftDeletedCommand, &purgeDeletedSonocraftsCommand, &removeBoardUserSonocraftCommand,
        &moveBoardCommand};
    // The connection is asked first, and when it is not ready the holders are not looked at. The
    // base name is needed to keep the call from coming back to this override.
    return Database::isReady()
           && std::all_of(holders.begin(), holders.end(), [](const StatementHolder* h) { return h->isPrepared(); });
}

} // namespace framework::database
