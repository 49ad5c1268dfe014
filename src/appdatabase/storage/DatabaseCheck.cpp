#include "appdatabase/storage/DatabaseCheck.h"

#include "appdatabase/DBalSqlite3.h"
#include "appdatabase/storage/DatabaseRecovery.h"

#include <sqlite3.h>

namespace appdatabase {

namespace {

// How often SQLite asks whether to go on: a few microseconds of reading.
constexpr int kStepsBetweenQuestions = 1000;
// The check's own page cache: it reads each page once.
constexpr const char* kSmallCache = "PRAGMA cache_size = -2048";
constexpr int kStopWaitMs = 5000;

}  // namespace

DatabaseCheck::DatabaseCheck(const juce::File& file_, const juce::String& key_, Finished finished_)
    : juce::Thread("LibraryCheck"), file(file_), key(key_), finished(std::move(finished_)) {}

DatabaseCheck::~DatabaseCheck() {
    // The read stops at SQLite's next question.
    stopThread(kStopWaitMs);
}

void DatabaseCheck::start() {
    // Not the toolkit's background priority, the scheduler's idle class here:
    // a busy machine gives that hardly any time, and the library's close
    // waits for the check to see its stop request.
    startThread(juce::Thread::Priority::low);
}

bool DatabaseCheck::waitForQuiet() {
    while (DBalSqlite3::millisecondsSinceLockWait() < static_cast<juce::uint32>(kQuietMs)) {
        if (threadShouldExit())
            return false;
        wait(kQuietMs / 4);
    }
    return !threadShouldExit();
}

int DatabaseCheck::shouldGiveWay(void* self) {
    auto* check = static_cast<DatabaseCheck*>(self);
    return check->threadShouldExit() || DBalSqlite3::millisecondsSinceLockWait() < static_cast<juce::uint32>(kQuietMs)
               ? 1
               : 0;
}

void DatabaseCheck::run() {
    while (waitForQuiet()) {
        DBalSqlite3 connection(file.getFullPathName(), key);
        // The start found that the file opens: here it fails to while another
        // connection holds the file to write.
        if (!connection.isOpened()) {
            wait(kQuietMs);
            continue;
        }
        sqlite3* database = connection.getDatabase();
        // This connection only reads: its waiting for a lock holds no writer back.
        sqlite3_busy_handler(database, nullptr, nullptr);
        sqlite3_exec(database, kSmallCache, nullptr, nullptr, nullptr);
        sqlite3_progress_handler(database, kStepsBetweenQuestions, shouldGiveWay, this);
        const auto result = [database] {
            const DBalSqlite3::YieldingRead yielding;
            return DatabaseRecovery::checkEveryPage(database);
        }();
        sqlite3_progress_handler(database, 0, nullptr, nullptr);
        if (result == DatabaseRecovery::PageCheck::interrupted)
            continue;
        finishedAll = true;
        if (finished)
            finished(result == DatabaseRecovery::PageCheck::damaged ? juce::String(DatabaseRecovery::kDamagedPages)
                                                                    : juce::String());
        return;
    }
}

}  // namespace appdatabase
