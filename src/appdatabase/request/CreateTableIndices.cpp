#include "appdatabase/request/CreateTableIndices.h"

namespace appdatabase::request {

CreateTableIndices::CreateTableIndices(sqlite3* database) : QueryBase(database, kSql) {}

namespace {

constexpr const char* kIndexStatements[] = {
    "CREATE INDEX IF NOT EXISTS IDXScEffectId ON sonocraft(effectId);",
    "CREATE INDEX IF NOT EXISTS IDXScProductId ON sonocraft(productId);",
    "CREATE INDEX IF NOT EXISTS IDXScModelId ON sonocraft(modelId);",
    "CREATE INDEX IF NOT EXISTS IDXJoinPEEffectId ON joinProductEffect(effectId);",
    "CREATE INDEX IF NOT EXISTS IDXJoinPEProductId ON joinProductEffect(productId);",
    // A product's (and a product's effect's) presets with every column a list
    // of presets, an artist list or an effect list of a browse page reads (all
    // but the preset data): those lists come from the index alone, whose pages
    // hold one product's presets together, instead of one table page per row.
    "CREATE INDEX IF NOT EXISTS IDXScProductList ON sonocraft(productId, effectId, creatorId, segment, isFavorite, "
    "isFeatured, isUser, id, modelId, name, description, youtubeId, videoHeadline, videoDescription, soundcloudId, "
    "soundcloudType, created, updated, readPermission, cloudId, sonocraftEffectName);",
    // A product's effect's presets by name, few bytes an entry: the first
    // preset of each effect, which an effect list shows, is one step away
    // instead of every preset of the effect read and sorted.
    "CREATE INDEX IF NOT EXISTS IDXScEffectNameOrder ON sonocraft(productId, effectId, name);",
    // The same per product and artist, an artist's presets by name: the
    // grouped-by-artist pages walk the artists by name and read each one's
    // presets here, a few neighbouring entries, so a page does not depend on
    // the size of the product's list.
    "CREATE INDEX IF NOT EXISTS IDXScArtistOrder ON sonocraft(productId, creatorId, name, id, effectId, segment, "
    "isFavorite, isFeatured, isUser, modelId, description, youtubeId, videoHeadline, videoDescription, soundcloudId, "
    "soundcloudType, created, updated, readPermission, cloudId, sonocraftEffectName);",
    // An artist's presets by name with every column a list reads (all but
    // the preset data): the lists of browsing by artist come from a few
    // neighbouring index pages instead of one table page per preset. Product
    // and effect come late, so that a request bound by product (and effect)
    // as well keeps to the indices above, whose pages hold one product's
    // presets together: of two indices bound by as many columns SQLite may
    // take either.
    "CREATE INDEX IF NOT EXISTS IDXScCreatorList ON sonocraft(creatorId, name, id, productId, effectId, segment, "
    "isFavorite, isFeatured, isUser, modelId, description, youtubeId, videoHeadline, videoDescription, soundcloudId, "
    "soundcloudType, created, updated, readPermission, cloudId, sonocraftEffectName);",
    "CREATE INDEX IF NOT EXISTS IDXArtistName ON artist(name, creatorId);",
    // The user's own presets, a small part of the library.
    "CREATE INDEX IF NOT EXISTS IDXScUserPresets ON sonocraft(productId, sonocraftEffectName) WHERE isUser=1;",
    // The favourites, a small part of the library, listed from their own
    // index alone without reading the rest.
    "CREATE INDEX IF NOT EXISTS IDXScFavoriteList ON sonocraft(isFavorite, productId, creatorId, effectId, segment, "
    "isFeatured, isUser, name, id, modelId, description, youtubeId, videoHeadline, videoDescription, soundcloudId, "
    "soundcloudType, created, updated, readPermission, cloudId, sonocraftEffectName) WHERE isFavorite=1;",
    // The newest content stamp, which every import starts from, is the last
    // entry here instead of the largest of a walk over every preset.
    "CREATE INDEX IF NOT EXISTS IDXScLatestContent ON sonocraft(updated) WHERE isUser=0;",
    // Indices of earlier database versions.
    "DROP INDEX IF EXISTS IDXcreatorId;",
    "DROP INDEX IF EXISTS IDXEffectId;",
    "DROP INDEX IF EXISTS IDXProductId;",
    "DROP INDEX IF EXISTS IDXProductTypeId;",
    "DROP INDEX IF EXISTS IDXSelectTypeId;",
    "DROP INDEX IF EXISTS IDXGrUpdArtist;",
    "DROP INDEX IF EXISTS IDXGrUpdProduct;",
    "DROP INDEX IF EXISTS IDXGrUpdEffect;",
    "DROP INDEX IF EXISTS IDXGrUpdPT;",
    "DROP INDEX IF EXISTS IDXGrUpdST;",
    "DROP INDEX IF EXISTS IDXScProductBrowse;",
    "DROP INDEX IF EXISTS IDXcoverArtistMap;",
    "DROP INDEX IF EXISTS IDXScCreatorId;",
    "DROP INDEX IF EXISTS IDXScFavorites;",
};

}  // namespace

bool CreateTableIndices::execute() {
    failure = {};
    for (const char* sql : kIndexStatements) {
        const int result = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
        if (result != SQLITE_OK && failure.result == SQLITE_OK)
            failure = {result, sqlite3_system_errno(database)};
    }
    return true;
}

}  // namespace appdatabase::request
