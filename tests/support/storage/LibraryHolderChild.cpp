// Holds a library as another program does: opens it with its key, takes it
// with BEGIN EXCLUSIVE, says "held" (or "refused") and keeps it until the
// process is ended, which lets go of the lock.
//
//     library_holder_child <library file> <key text>

#include "appdatabase/DBalSqlite3.h"

#include <sqlite3.h>
#include <unistd.h>

#include <iostream>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: library_holder_child <library file> <key text>\n";
        return 2;
    }
    const juce::String file = juce::CharPointer_UTF8(argv[1]);
    const juce::String key = juce::CharPointer_UTF8(argv[2]);
    appdatabase::DBalSqlite3 library(file, key);
    if (!library.isOpened() ||
        sqlite3_exec(library.getDatabase(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::cout << "refused" << std::endl;
        return 1;
    }
    std::cout << "held" << std::endl;
    for (;;)
        pause();
}
