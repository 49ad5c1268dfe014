#pragma once

#include "appdatabase/DBalSqlite3.h"
#include "appdatabase/storage/ResourceProviderIf.h"

namespace appdatabase {

// Puts the shipped content database in place from the data embedded in the
// executable, and cuts a database file into the pieces that data is made of.
class DatabaseInstaller {
public:
    // The whole file in one piece.
    static constexpr const char* kSingleResourceName = "databaseV1_sqlite3";
    // Pieces "dbsegmentaa", "dbsegmentab", ... joined in letter order; every
    // piece but the last holds exactly kSegmentSize bytes.
    static constexpr const char* kSegmentPrefix = DBalSqlite3::kSegmentPrefix;
    static constexpr const char* kSegmentLetters = "abcdefghijklmnopqrstuvwxyz";
    static constexpr int kMaxSegments = 26;
    static constexpr juce::int64 kSegmentSize = 10000000;
    // Beside the target while the install is written; never read as a database.
    static constexpr const char* kPartialSuffix = ".partial";

    // Writes the embedded database into a file beside the target, checks that
    // every piece is there and that the result opens as a content database
    // (with key, or plain), and only then moves it onto the target. On any
    // failure the target is left as it was and the partial file is removed,
    // so the next start can try again; the failure says why, in words for
    // the user (the system's own where the disk refused). A directory as
    // target is refused.
    static juce::Result installDatabaseFile(const juce::File& target, const ResourceProviderIf& resources,
                                            const juce::String& key);

    // Cuts the file into siblings "dbsegmentaa", "dbsegmentab", ... of
    // kSegmentSize bytes (the last one shorter). Earlier pieces of those names
    // are removed first, so no stale piece follows the new ones. False when the
    // source is not a file, needs more pieces than there are letters, or a
    // piece could not be written.
    static bool writeDatabaseSegments(const juce::File& source);

    // "dbsegmentaa" for 0 ... "dbsegmentaz" for 25; empty outside that range.
    static juce::String getSegmentName(int index);
};

}  // namespace appdatabase
