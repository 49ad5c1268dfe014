#include "contentdb/ContentDbFiles.h"

#include "appdatabase/ContentSchema.h"

namespace contentdb {

ContentDbFiles::ContentDbFiles(const juce::String& fileName)
    : folder(juce::File::createTempFile("contentdb")), file(folder.getChildFile(fileName)) {
    folder.createDirectory();
}

ContentDbFiles::~ContentDbFiles() {
    folder.deleteRecursively();
}

bool ContentDbFiles::createSchema(const juce::String& key) const {
    return appdatabase::ContentSchema::createFile(file, key);
}

juce::String ContentDbFiles::header() const {
    juce::MemoryBlock bytes;
    if (auto stream = file.createInputStream())
        stream->readIntoMemoryBlock(bytes, 16);
    return juce::String::fromUTF8(static_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getSize()));
}

}  // namespace contentdb
