#pragma once

#include <juce_core/juce_core.h>

namespace appdatabase {

// The six content XML files, numbered as the content services download,
// install and import them.
enum class ContentKind {
    products = 0,
    effects = 1,
    artists = 2,
    sonocrafts = 3,
    productTypes = 4,
    selectTypes = 5,
};

// The two flag files that steer a content check; only their existence counts.
enum class ContentFlag {
    forceOnline = 0,
    forceInitFromXml = 1,
};

// The data folder's name inside its root.
constexpr const char* kDataFolderName = "SonoCraft";

// The folder in which the data folder kDataFolderName is made: the user's
// application-data folder, or the root set with setApplicationDataRoot.
juce::File getApplicationDataRoot();
// Tests (and portable set-ups) move the data folder under another root; an
// empty file restores the user's application-data folder.
void setApplicationDataRoot(const juce::File& root);

// The data folder, created with any missing parents when it is not a
// directory yet; creation errors are ignored and the path is returned anyway.
juce::File getContentFolder();
// Where the storage keeps the database file: the data folder.
juce::File getStorageFolder();

// "products.xml" ... "selecttypes.xml"; "NA" for a number outside the table.
juce::String getContentXmlFileName(int kind);
// The kind's file name followed by ".tmp".
juce::String getTempContentXmlFileName(int kind);
// "force_online.flag", "force_init_from_xml.flag"; "NA" for any other number.
juce::String getContentFlagFileName(int flag);

inline juce::String getContentXmlFileName(ContentKind kind) {
    return getContentXmlFileName(static_cast<int>(kind));
}
inline juce::String getTempContentXmlFileName(ContentKind kind) {
    return getTempContentXmlFileName(static_cast<int>(kind));
}
inline juce::String getContentFlagFileName(ContentFlag flag) {
    return getContentFlagFileName(static_cast<int>(flag));
}

// Replaces the file's content with the whole stream (read from its start).
// True when the file opened and every write succeeded.
bool writeStreamToFile(const juce::File& file, juce::InputStream& input);

// Empties the image folder of the data folder (deleted and made again) when it
// exists as a directory; the XML files, flags and database are left alone.
void clearContentFolder();

}  // namespace appdatabase
