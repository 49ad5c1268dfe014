#pragma once

#include <juce_core/juce_core.h>

struct sqlite3;

namespace contentdb {

// The first column of the first row the statement answers, as text; empty
// when there is none.
juce::String queryText(sqlite3* database, const juce::String& sql);

// A fresh content database file in a temporary folder, removed with the object.
class ContentDbFiles {
public:
    explicit ContentDbFiles(const juce::String& fileName = "databaseV1.sqlite3");
    ~ContentDbFiles();

    juce::String path() const { return file.getFullPathName(); }
    const juce::File& getFile() const { return file; }

    // Creates the schema in the file, keyed with key (no encryption for an empty key).
    bool createSchema(const juce::String& key) const;
    // The first 16 bytes of the file.
    juce::String header() const;

private:
    juce::File folder;
    juce::File file;
};

}  // namespace contentdb
