/*
 * Gives tests a temporary folder with a content database file in it, plus helpers to query a
 * database and to look at the raw start of the file. The folder lives as long as the object.
 */
#include "contentdb/ContentDbFiles.h"

#include "appdatabase/ContentSchema.h"

#include <sqlite3.h>

namespace contentdb {

juce::String queryText(sqlite3* database, const juce::String& sql) {
    juce::String value;
    sqlite3_stmt* statement = nullptr;
    // If the SQL does not compile, statement stays null; the step then returns no row and the
    // result is empty, just as for a NULL column.
    sqlite3_prepare_v2(database, sql.toRawUTF8(), -1, &statement, nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr)
        value = juce::String::fromUTF8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return value;
}

ContentDbFiles::ContentDbFiles(const juce::String& fileName)
    : folder(juce::File::createTempFile("contentdb")), file(folder.getChildFile(fileName)) {
    // createTempFile only picks an unused name, so the folder still has to be made.
    folder.createDirectory();
}

ContentDbFiles::~ContentDbFiles() {
    folder.deleteRecursively();
}

bool ContentDbFiles::createSchema(const juce::String& key) const {
    return appdatabase::ContentSchema::createFile(file, key);
}

// An unencrypted SQLite file begins with the text "SQLite format 3" and a zero byte, 16 bytes in
// all. A file that cannot be opened gives an empty string.
juce::String ContentDbFiles::header() const {
    juce::MemoryBlock bytes;
    if (auto stream = file.createInputStream())
        stream->readIntoMemoryBlock(bytes, 16);
    return juce::String::fromUTF8(static_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getSize()));
}

}  // namespace contentdb
