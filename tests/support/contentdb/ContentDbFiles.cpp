#include "contentdb/ContentDbFiles.h"

#include "appdatabase/ContentSchema.h"

#include <sqlite3.h>

namespace contentdb {

ContentDbFiles::ContentDbFiles(const juce::String& fileName)
    : folder(juce::File::createTempFile("contentdb")), file(folder.getChildFile(fileName)) {
    folder.createDirectory();
}

ContentDbFiles::~ContentDbFiles() {
    folder.deleteRecursively();
}

bool ContentDbFiles::createSchema(const juce::String& key) const {
    sqlite3* db = nullptr;
    bool done = sqlite3_open_v2(file.getFullPathName().toRawUTF8(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                nullptr) == SQLITE_OK;
    if (done && key.isNotEmpty())
        done = sqlite3_key_v2(db, nullptr, key.toRawUTF8(), static_cast<int>(key.getNumBytesAsUTF8())) == SQLITE_OK;
    done = done && appdatabase::ContentSchema::create(db);
    sqlite3_close(db);
    return done;
}

juce::String ContentDbFiles::header() const {
    juce::MemoryBlock bytes;
    if (auto stream = file.createInputStream())
        stream->readIntoMemoryBlock(bytes, 16);
    return juce::String::fromUTF8(static_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getSize()));
}

}  // namespace contentdb
