#pragma once

struct sqlite3;

namespace appdatabase {

// How many presets each creator has per segment, and how many of them are
// favourites, featured or both: a table of a few thousand rows kept current
// by triggers on the presets table. The list of artists with nothing selected
// reads it instead of probing the presets of every artist, which cost one
// disk read per artist on a library not yet in memory.
class ArtistSegmentCounts {
public:
    static constexpr const char* kTable = "artistSegmentCounts";

    // Creates the table and its triggers when the file has none yet and fills
    // the table from the stored presets, in one transaction; true when both
    // exist afterwards. Files of earlier versions gain them at their first
    // open this way.
    static bool ensure(sqlite3* database);
};

}  // namespace appdatabase
