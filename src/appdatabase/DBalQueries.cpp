/*
 * Builds the request objects on the connection that DBalSqlite3 has opened and keeps them in step
 * with it when it is replaced. The constructor hands each request the database handle, then lists
 * their addresses in a table of names and pointers. The three other functions with a body work
 * only through that table: one checks that the statements prepare, and two are called by the base
 * class before it closes a connection and after it has tried to open the next one. A request
 * therefore takes part in a reopen only if it has an entry there.
 */
#include "appdatabase/DBalQueries.h"

#include <utility>

namespace appdatabase {

// The base constructor runs first, so an open has been tried before the first getDatabase() call
// and, where it succeeded, the connection is already configured, including the segment counts the
// artist list reads. A failed open does not stop construction: the requests are still built with
// what getDatabase() then returns. busyRetry is moved into the base, which leaves the parameter
// unfit for further use; createOrUpdateProduct therefore takes its retry from getBusyRetry(). The
// initializers follow the declaration order of the header, which alone decides the real order.
DBalQueries::DBalQueries(const juce::String& path, const juce::String& key, BusyRetry busyRetry)
    : DBalSqlite3(path, key, std::move(busyRetry)),
      getDatabaseVersion(getDatabase()),
      getLatestUpdateTime(getDatabase()),
      areImageLocationsInitialized(getDatabase()),
      createTableIndices(getDatabase()),
      createUserSonocraft(getDatabase()),
      deleteSonocraft(getDatabase()),
      deleteAUsersSonocrafts(getDatabase()),
      deleteFactorySonocrafts(getDatabase()),
      updateSonocraft(getDatabase()),
      updateSonocraftName(getDatabase()),
      updateSonocraftNameAndData(getDatabase()),
      updateSonocraftDescription(getDatabase()),
      updateSonocraftData(getDatabase()),
      updateSonocraftFavorite(getDatabase()),
      updateSonocraftFeatured(getDatabase()),
      updateCloudId(getDatabase()),
      sonocraftNameForMidiIDIsUnique(getDatabase()),
      updateArtistImage(getDatabase()),
      getArtists(getDatabase()),
      getSonocrafts(getDatabase()),
      getCloudId(getDatabase()),
      createOrUpdateSonocraft(getDatabase()),
      createOrUpdateArtist(getDatabase()),
      createOrUpdateEffect(getDatabase()),
      createOrUpdateProduct(getDatabase(), getBusyRetry()),
      createOrUpdateSelectType(getDatabase()),
      createOrUpdateProductType(getDatabase()),
      artistsNeedingGraphics(getDatabase()),
      artistsGraphicsUpdated(getDatabase()),
      productsNeedingGraphics(getDatabase()),
      productsGraphicsUpdated(getDatabase()),
      effectsNeedingGraphics(getDatabase()),
      effectsGraphicsUpdated(getDatabase()),
      productTypesNeedingGraphics(getDatabase()),
      productTypesGraphicsUpdated(getDatabase()),
      selectTypesNeedingGraphics(getDatabase()),
      selectTypesGraphicsUpdated(getDatabase()),
      getSonocraftsForArtistGroupedByProduct(getDatabase()),
      getSonocraftsForArtistAndTheEffectsOfAProductGroupedByEffect(getDatabase()),
      getSonocraftsForArtistAndProduct(getDatabase()),
      getSonocraftPageForArtistAndProduct(getDatabase()),
      getSonocraftsForEffectAndProduct(getDatabase()),
      getFirstSonocraftForEffectAndProduct(getDatabase(), 1),
      getFirstSonocraftForArtistAndProduct(getDatabase(), 1),
      getEffectsForProduct(getDatabase()),
      getEffectsForProductAndArtist(getDatabase()),
      getSonocraftsForProductGroupedByArtist(getDatabase()),
      getUserSonocraftsForProductAndSonocraftEffect(getDatabase()),
      getSonocraftsForEffectGroupedByArtist(getDatabase()),
      getSonocraftPageGroupedByArtist(getDatabase()),
      getArtistsWhoOnlyCreatedSonocraftsForProductsWithID(getDatabase()),
      getArtistsForProductAndSonocraftEffect(getDatabase()),
      getInitializedProductCmsIDsForCmsIDs(getDatabase()),
      getSonocraftById(getDatabase()),
      getArtistById(getDatabase()),
      getProductByCmsID(getDatabase()),
      getEffectById(getDatabase()),
      getSelectedSonocrafts(getDatabase()),
      getSelectedSonocraftPage(getDatabase()),
      getSelectedArtists(getDatabase()),
      getSelectedProducts(getDatabase()),
      getArtistMapSimple(getDatabase()),
      getArtistMap(getDatabase()),
      getProductMap(getDatabase()),
      getEffectMap(getDatabase()),
      getProductTypeMap(getDatabase()),
      getSelectTypeMap(getDatabase()) {
    // Filled in the body, once all members exist. The pointers lead into this very object, so the
    // table is good only as long as the object stays at its address, and the names are literals
    // that outlive it. A request left out here would still work until the first reopen, but would
    // go unreported by getUnpreparedRequests() and be skipped by releaseStatements() and
    // renewStatements(). The two entries starting with GetFirst are named after their members,
    // because they share their classes with the full-list requests and could not be told apart
    // otherwise.
    requests = {
        {"GetDatabaseVersion", &getDatabaseVersion},
        {"GetLatestUpdateTime", &getLatestUpdateTime},
        {"AreImageLocationsInitialized", &areImageLocationsInitialized},
        {"CreateTableIndices", &createTableIndices},
        {"CreateUserSonocraft", &createUserSonocraft},
        {"DeleteSonocraft", &deleteSonocraft},
        {"DeleteAUsersSonocrafts", &deleteAUsersSonocrafts},
        {"DeleteFactorySonocrafts", &deleteFactorySonocrafts},
        {"UpdateSonocraft", &updateSonocraft},
        {"UpdateSonocraftName", &updateSonocraftName},
        {"UpdateSonocraftNameAndData", &updateSonocraftNameAndData},
        {"UpdateSonocraftDescription", &updateSonocraftDescription},
        {"UpdateSonocraftData", &updateSonocraftData},
        {"UpdateSonocraftFavorite", &updateSonocraftFavorite},
        {"UpdateSonocraftFeatured", &updateSonocraftFeatured},
        {"UpdateCloudId", &updateCloudId},
        {"SonocraftNameForMidiIDIsUnique", &sonocraftNameForMidiIDIsUnique},
        {"UpdateArtistImage", &updateArtistImage},
        {"GetArtists", &getArtists},
        {"GetSonocrafts", &getSonocrafts},
        {"GetCloudId", &getCloudId},
        {"CreateOrUpdateSonocraft", &createOrUpdateSonocraft},
        {"CreateOrUpdateArtist", &createOrUpdateArtist},
        {"CreateOrUpdateEffect", &createOrUpdateEffect},
        {"CreateOrUpdateProduct", &createOrUpdateProduct},
        {"CreateOrUpdateSelectType", &createOrUpdateSelectType},
        {"CreateOrUpdateProductType", &createOrUpdateProductType},
        {"ArtistsNeedingGraphics", &artistsNeedingGraphics},
        {"ArtistsGraphicsUpdated", &artistsGraphicsUpdated},
        {"ProductsNeedingGraphics", &productsNeedingGraphics},
        {"ProductsGraphicsUpdated", &productsGraphicsUpdated},
        {"EffectsNeedingGraphics", &effectsNeedingGraphics},
        {"EffectsGraphicsUpdated", &effectsGraphicsUpdated},
        {"ProductTypesNeedingGraphics", &productTypesNeedingGraphics},
        {"ProductTypesGraphicsUpdated", &productTypesGraphicsUpdated},
        {"SelectTypesNeedingGraphics", &selectTypesNeedingGraphics},
        {"SelectTypesGraphicsUpdated", &selectTypesGraphicsUpdated},
        {"GetSonocraftsForArtistGroupedByProduct", &getSonocraftsForArtistGroupedByProduct},
        {"GetSonocraftsForArtistAndTheEffectsOfAProductGroupedByEffect",
         &getSonocraftsForArtistAndTheEffectsOfAProductGroupedByEffect},
        {"GetSonocraftsForArtistAndProduct", &getSonocraftsForArtistAndProduct},
        {"GetSonocraftPageForArtistAndProduct", &getSonocraftPageForArtistAndProduct},
        {"GetSonocraftsForEffectAndProduct", &getSonocraftsForEffectAndProduct},
        {"GetFirstSonocraftForEffectAndProduct", &getFirstSonocraftForEffectAndProduct},
        {"GetFirstSonocraftForArtistAndProduct", &getFirstSonocraftForArtistAndProduct},
        {"GetEffectsForProduct", &getEffectsForProduct},
        {"GetEffectsForProductAndArtist", &getEffectsForProductAndArtist},
        {"GetSonocraftsForProductGroupedByArtist", &getSonocraftsForProductGroupedByArtist},
        {"GetUserSonocraftsForProductAndSonocraftEffect", &getUserSonocraftsForProductAndSonocraftEffect},
        {"GetSonocraftsForEffectGroupedByArtist", &getSonocraftsForEffectGroupedByArtist},
        {"GetSonocraftPageGroupedByArtist", &getSonocraftPageGroupedByArtist},
        {"GetArtistsWhoOnlyCreatedSonocraftsForProductsWithID", &getArtistsWhoOnlyCreatedSonocraftsForProductsWithID},
        {"GetArtistsForProductAndSonocraftEffect", &getArtistsForProductAndSonocraftEffect},
        {"GetInitializedProductCmsIDsForCmsIDs", &getInitializedProductCmsIDsForCmsIDs},
        {"GetSonocraftById", &getSonocraftById},
        {"GetArtistById", &getArtistById},
        {"GetProductByCmsID", &getProductByCmsID},
        {"GetEffectById", &getEffectById},
        {"GetSelectedSonocrafts", &getSelectedSonocrafts},
        {"GetSelectedSonocraftPage", &getSelectedSonocraftPage},
        {"GetSelectedArtists", &getSelectedArtists},
        {"GetSelectedProducts", &getSelectedProducts},
        {"GetArtistMapSimple", &getArtistMapSimple},
        {"GetArtistMap", &getArtistMap},
        {"GetProductMap", &getProductMap},
        {"GetEffectMap", &getEffectMap},
        {"GetProductTypeMap", &getProductTypeMap},
        {"GetSelectTypeMap", &getSelectTypeMap},
    };
}

// The base destructor closes the connection without calling releaseStatements(), whose override is
// out of reach by then. Statements therefore have to go with the request members, which are
// destroyed before the base.
DBalQueries::~DBalQueries() = default;

// Goes on after a failure, so one call names all requests that fail, in table order. If only the
// third and the last fail, the result is AreImageLocationsInitialized, GetSelectTypeMap.
juce::StringArray DBalQueries::getUnpreparedRequests() {
    juce::StringArray names;
    // The entry is const but the request it points to is not, so preparing can change the request.
    for (const auto& [name, query] : requests)
        if (!query->ensurePrepared())
            names.add(name);
    return names;
}

// Has to run before the base closes the connection: sqlite3_close refuses with SQLITE_BUSY while a
// statement is left, and closeConnection() drops its pointer whatever the result, so the old
// handle would stay open with no one left to close it.
void DBalQueries::releaseStatements() {
    for (const auto& entry : requests)
        entry.second->finalize();
}

// Runs after an open whether or not it succeeded, and after close() as well, so the requests can
// meet a connection that is not usable here. No result is passed on; getUnpreparedRequests() is
// the way to ask.
void DBalQueries::renewStatements() {
    // The handle is asked for again because the one given at construction belongs to a connection
    // that has since been closed.
    for (const auto& entry : requests)
        entry.second->prepare(getDatabase());
}

}  // namespace appdatabase
