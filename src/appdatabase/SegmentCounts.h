#pragma once

struct sqlite3;

namespace appdatabase {

// How many presets each creator, each product and each creator on each
// product has per segment, and how many of them are favourites, featured or
// both: tables kept current by triggers on the presets table. The artist list,
// the product list and a creator's product list (the user's own) read them
// instead of probing the presets of every artist or product, which cost a disk
// read or two for each on a library not yet in memory.
class SegmentCounts {
public:
    static constexpr const char* kArtistTable = "artistSegmentCounts";
    static constexpr const char* kProductTable = "productSegmentCounts";
    static constexpr const char* kCreatorProductTable = "creatorProductSegmentCounts";
    static constexpr const char* kCreatorProductByProductIndex = "creatorProductSegmentCountsByProduct";

    // Creates the tables and their triggers where the file has none yet and
    // fills them from the stored presets, in one savepoint; true when they
    // exist afterwards. Files of earlier versions gain them at their first
    // open this way.
    static bool ensure(sqlite3* database);
};

}  // namespace appdatabase
