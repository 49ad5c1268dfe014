/*
 * Gathers the requests of the content database as public members of one object, so that callers
 * run a request by calling the member directly. DBalSqlite3 beneath it owns the connection and can
 * replace it during the object's life, for instance to change the file's encryption. Since the
 * statements belong to one connection, the base calls two virtual functions around such a
 * replacement, the first to give the statements up and the second to hand over the new connection.
 * Both walk a private table of pointers to the members, which must name each request for this to
 * hold.
 */
#pragma once

#include "appdatabase/DBalSqlite3.h"
#include "appdatabase/request/AreImageLocationsInitialized.h"
#include "appdatabase/request/ArtistsGraphicsUpdated.h"
#include "appdatabase/request/ArtistsNeedingGraphics.h"
#include "appdatabase/request/CreateOrUpdateArtist.h"
#include "appdatabase/request/CreateOrUpdateEffect.h"
#include "appdatabase/request/CreateOrUpdateProduct.h"
#include "appdatabase/request/CreateOrUpdateProductType.h"
#include "appdatabase/request/CreateOrUpdateSelectType.h"
#include "appdatabase/request/CreateOrUpdateSonocraft.h"
#include "appdatabase/request/CreateTableIndices.h"
#include "appdatabase/request/CreateUserSonocraft.h"
#include "appdatabase/request/DeleteAUsersSonocrafts.h"
#include "appdatabase/request/DeleteFactorySonocrafts.h"
#include "appdatabase/request/DeleteSonocraft.h"
#include "appdatabase/request/EffectsGraphicsUpdated.h"
#include "appdatabase/request/EffectsNeedingGraphics.h"
#include "appdatabase/request/GetArtistById.h"
#include "appdatabase/request/GetArtistMap.h"
#include "appdatabase/request/GetArtistMapSimple.h"
#include "appdatabase/request/GetArtists.h"
#include "appdatabase/request/GetArtistsForProductAndSonocraftEffect.h"
#include "appdatabase/request/GetArtistsWhoOnlyCreatedSonocraftsForProductsWithID.h"
#include "appdatabase/request/GetCloudId.h"
#include "appdatabase/request/GetDatabaseVersion.h"
#include "appdatabase/request/GetEffectById.h"
#include "appdatabase/request/GetEffectMap.h"
#include "appdatabase/request/GetEffectsForProduct.h"
#include "appdatabase/request/GetEffectsForProductAndArtist.h"
#include "appdatabase/request/GetInitializedProductCmsIDsForCmsIDs.h"
#include "appdatabase/request/GetLatestUpdateTime.h"
#include "appdatabase/request/GetProductByCmsID.h"
#include "appdatabase/request/GetProductMap.h"
#include "appdatabase/request/GetProductTypeMap.h"
#include "appdatabase/request/GetSelectTypeMap.h"
#include "appdatabase/request/GetSelectedArtists.h"
#include "appdatabase/request/GetSelectedSonocraftPage.h"
#include "appdatabase/request/GetSelectedProducts.h"
#include "appdatabase/request/GetSelectedSonocrafts.h"
#include "appdatabase/request/GetSonocraftById.h"
#include "appdatabase/request/GetSonocraftPageForArtistAndProduct.h"
#include "appdatabase/request/GetSonocraftPageGroupedByArtist.h"
#include "appdatabase/request/GetSonocrafts.h"
#include "appdatabase/request/GetSonocraftsForArtistAndProduct.h"
#include "appdatabase/request/GetSonocraftsForArtistAndTheEffectsOfAProductGroupedByEffect.h"
#include "appdatabase/request/GetSonocraftsForArtistGroupedByProduct.h"
#include "appdatabase/request/GetSonocraftsForEffectAndProduct.h"
#include "appdatabase/request/GetSonocraftsForEffectGroupedByArtist.h"
#include "appdatabase/request/GetSonocraftsForProductGroupedByArtist.h"
#include "appdatabase/request/GetUserSonocraftsForProductAndSonocraftEffect.h"
#include "appdatabase/request/ProductTypesGraphicsUpdated.h"
#include "appdatabase/request/ProductTypesNeedingGraphics.h"
#include "appdatabase/request/ProductsGraphicsUpdated.h"
#include "appdatabase/request/ProductsNeedingGraphics.h"
#include "appdatabase/request/SelectTypesGraphicsUpdated.h"
#include "appdatabase/request/SelectTypesNeedingGraphics.h"
#include "appdatabase/request/SonocraftNameForMidiIDIsUnique.h"
#include "appdatabase/request/UpdateArtistImage.h"
#include "appdatabase/request/UpdateCloudId.h"
#include "appdatabase/request/UpdateSonocraft.h"
#include "appdatabase/request/UpdateSonocraftData.h"
#include "appdatabase/request/UpdateSonocraftDescription.h"
#include "appdatabase/request/UpdateSonocraftFavorite.h"
#include "appdatabase/request/UpdateSonocraftFeatured.h"
#include "appdatabase/request/UpdateSonocraftName.h"
#include "appdatabase/request/UpdateSonocraftNameAndData.h"

#include <vector>

namespace appdatabase {

// Every request of the content database, built once on the connection; each
// prepares its statements at its first use. Members are constructed in
// declaration order and destroyed in reverse, before the connection closes.
class DBalQueries : public DBalSqlite3 {
public:
    // Opens the file before any request is built, trying the key in its current form, then in its
    // passphrase form, then no key at all; a file still held by a lock after a try ends the
    // search. An open that fails is not reported from here, and the object is complete either way.
    // path and key are needed only by the base; the requests see just the connection.
    DBalQueries(const juce::String& path, const juce::String& key, BusyRetry busyRetry = {});
    // Destruction runs backwards from the table of pointers through getSelectTypeMap to
    // getDatabaseVersion, and only then reaches the base. The table goes first, so it never holds
    // pointers to requests already destroyed. Moving a request into a class below this one's base
    // would break that order.
    ~DBalQueries() override;

    // Prepares every request not used yet; the requests whose statement
    // failed to prepare (empty on a sound schema).
    juce::StringArray getUnpreparedRequests();
    // Every request by its class name, in declaration order.
    const std::vector<std::pair<const char*, request::QueryBase*>>& getRequests() const { return requests; }

    // A new request needs three matching changes: a member here, an initializer in the constructor
    // and an entry in the constructor's table. The compiler does not notice a missing table entry,
    // and the request would then keep its statement through a reopen, which holds the old
    // connection open and leaves the request on it. The table takes pointers to
    // request::QueryBase, so the class has to derive from that. Keep the same position in all
    // three places, as construction follows this list and the table is documented to do so too.
    request::GetDatabaseVersion getDatabaseVersion;
    request::GetLatestUpdateTime getLatestUpdateTime;
    request::AreImageLocationsInitialized areImageLocationsInitialized;
    request::CreateTableIndices createTableIndices;
    request::CreateUserSonocraft createUserSonocraft;
    request::DeleteSonocraft deleteSonocraft;
    request::DeleteAUsersSonocrafts deleteAUsersSonocrafts;
    request::DeleteFactorySonocrafts deleteFactorySonocrafts;
    request::UpdateSonocraft updateSonocraft;
    request::UpdateSonocraftName updateSonocraftName;
    request::UpdateSonocraftNameAndData updateSonocraftNameAndData;
    request::UpdateSonocraftDescription updateSonocraftDescription;
    request::UpdateSonocraftData updateSonocraftData;
    request::UpdateSonocraftFavorite updateSonocraftFavorite;
    request::UpdateSonocraftFeatured updateSonocraftFeatured;
    request::UpdateCloudId updateCloudId;
    request::SonocraftNameForMidiIDIsUnique sonocraftNameForMidiIDIsUnique;
    request::UpdateArtistImage updateArtistImage;
    request::GetArtists getArtists;
    request::GetSonocrafts getSonocrafts;
    request::GetCloudId getCloudId;
    request::CreateOrUpdateSonocraft createOrUpdateSonocraft;
    request::CreateOrUpdateArtist createOrUpdateArtist;
    request::CreateOrUpdateEffect createOrUpdateEffect;
    // The one request that is given the connection's busy retry besides the handle. The retry is
    // held by the base class, which is constructed earlier and destroyed later, so it is there for
    // the whole life of this member.
    request::CreateOrUpdateProduct createOrUpdateProduct;
    request::CreateOrUpdateSelectType createOrUpdateSelectType;
    request::CreateOrUpdateProductType createOrUpdateProductType;
    request::ArtistsNeedingGraphics artistsNeedingGraphics;
    request::ArtistsGraphicsUpdated artistsGraphicsUpdated;
    request::ProductsNeedingGraphics productsNeedingGraphics;
    request::ProductsGraphicsUpdated productsGraphicsUpdated;
    request::EffectsNeedingGraphics effectsNeedingGraphics;
    request::EffectsGraphicsUpdated effectsGraphicsUpdated;
    request::ProductTypesNeedingGraphics productTypesNeedingGraphics;
    request::ProductTypesGraphicsUpdated productTypesGraphicsUpdated;
    request::SelectTypesNeedingGraphics selectTypesNeedingGraphics;
    request::SelectTypesGraphicsUpdated selectTypesGraphicsUpdated;
    request::GetSonocraftsForArtistGroupedByProduct getSonocraftsForArtistGroupedByProduct;
    request::GetSonocraftsForArtistAndTheEffectsOfAProductGroupedByEffect
        getSonocraftsForArtistAndTheEffectsOfAProductGroupedByEffect;
    request::GetSonocraftsForArtistAndProduct getSonocraftsForArtistAndProduct;
    request::GetSonocraftPageForArtistAndProduct getSonocraftPageForArtistAndProduct;
    request::GetSonocraftsForEffectAndProduct getSonocraftsForEffectAndProduct;
    // Their first preset only: enough to tell whether a list is empty.
    request::GetSonocraftsForEffectAndProduct getFirstSonocraftForEffectAndProduct;
    // Same class as getSonocraftsForArtistAndProduct, but constructed with an additional argument
    // of 1. Being an object of its own, it has its own table entry and is released and renewed
    // separately from the full list.
    request::GetSonocraftsForArtistAndProduct getFirstSonocraftForArtistAndProduct;
    request::GetEffectsForProduct getEffectsForProduct;
    request::GetEffectsForProductAndArtist getEffectsForProductAndArtist;
    request::GetSonocraftsForProductGroupedByArtist getSonocraftsForProductGroupedByArtist;
    request::GetUserSonocraftsForProductAndSonocraftEffect getUserSonocraftsForProductAndSonocraftEffect;
    request::GetSonocraftsForEffectGroupedByArtist getSonocraftsForEffectGroupedByArtist;
    // A page of either at a time, for the list a browse page shows.
    request::GetSonocraftPageGroupedByArtist getSonocraftPageGroupedByArtist;
    request::GetArtistsWhoOnlyCreatedSonocraftsForProductsWithID getArtistsWhoOnlyCreatedSonocraftsForProductsWithID;
    request::GetArtistsForProductAndSonocraftEffect getArtistsForProductAndSonocraftEffect;
    request::GetInitializedProductCmsIDsForCmsIDs getInitializedProductCmsIDsForCmsIDs;
    request::GetSonocraftById getSonocraftById;
    request::GetArtistById getArtistById;
    request::GetProductByCmsID getProductByCmsID;
    request::GetEffectById getEffectById;
    request::GetSelectedSonocrafts getSelectedSonocrafts;
    request::GetSelectedSonocraftPage getSelectedSonocraftPage;
    request::GetSelectedArtists getSelectedArtists;
    request::GetSelectedProducts getSelectedProducts;
    request::GetArtistMapSimple getArtistMapSimple;
    request::GetArtistMap getArtistMap;
    request::GetProductMap getProductMap;
    request::GetEffectMap getEffectMap;
    request::GetProductTypeMap getProductTypeMap;
    request::GetSelectTypeMap getSelectTypeMap;

protected:
    // Called by the base with its connection lock held, while the old connection is still open. It
    // must cope with requests that were never used and with being called again soon: when
    // ensureEncrypted() cannot open the file with the key, reopen() has already released and
    // renewed once, and the requests are released a second time before the file is rewritten.
    void releaseStatements() override;
    // The counterpart of releaseStatements(), called under the same lock once the open has been
    // tried. On success the new connection is fully configured by then, so its segment counts have
    // been ensured before any statement is prepared on it. The base constructor calls neither
    // function, as the requests do not exist yet at that point; they get their first connection
    // through their own constructors.
    void renewStatements() override;

private:
    // Every request with its class name, in construction order.
    std::vector<std::pair<const char*, request::QueryBase*>> requests;
};

}  // namespace appdatabase
