// Holds a library as another program does: opens it with its key, takes it
// with BEGIN EXCLUSIVE (or, "shared", reads in a transaction left open, so
// that others read and none writes), says "held" (or "refused") and keeps it
// until the process is ended, which lets go of the lock.
//
//     library_holder_child <library file> <key text> [shared]

#include "appdatabase/DBalSqlite3.h"

#include <sqlite3.h>
#include <unistd.h>

#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    const bool shared = argc == 4 && std::string(argv[3]) == "shared";
    if (argc != 3 && !shared) {
        std::cerr << "usage: library_holder_child <library file> <key text> [shared]\n";
        return 2;
    }
    const juce::String file = juce::CharPointer_UTF8(argv[1]);
    const juce::String key = juce::CharPointer_UTF8(argv[2]);
    appdatabase::DBalSqlite3 library(file, key);
    const char* take = shared ? "BEGIN; SELECT count(*) FROM sonocraft;" : "BEGIN EXCLUSIVE";
    if (!library.isOpened() || sqlite3_exec(library.getDatabase(), take, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::cout << "refused" << std::endl;
        return 1;
    }
    std::cout << "held" << std::endl;
    for (;;)
        pause();
}
