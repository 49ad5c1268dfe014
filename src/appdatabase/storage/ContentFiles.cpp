/*
 * Works out where the application's data lives and what its content files are called, and writes
 * streams to disk. Paths are derived again on each call from the root, either the override or the
 * user's application-data folder, so a changed override takes effect at the next call. That
 * override is the shared state here, and one mutex guards it.
 */
#include "appdatabase/storage/ContentFiles.h"

#include <mutex>

namespace appdatabase {

namespace {

constexpr const char* kImageFolderName = "img";
constexpr const char* kNotAvailable = "NA";
constexpr const char* kTempSuffix = ".tmp";
constexpr int kStreamBufferSize = 16384;

// A name's position is its ContentKind number, so the order must match the enum: 3 gives
// sonocrafts.xml.
constexpr const char* kContentXmlFileNames[] = {
    "products.xml",      // products
    "effects.xml",       // effects
    "artists.xml",       // artists
    "sonocrafts.xml",    // SonoCrafts
    "producttypes.xml",  // product types
    "selecttypes.xml",   // select types
};

constexpr const char* kContentFlagFileNames[] = {
    "force_online.flag",         // forceOnline
    "force_init_from_xml.flag",  // forceInitFromXml
};

// The array's size is deduced, so the bound follows the table: with six names, 5 is the last valid
// index, and 6 or -1 gives "NA".
template <size_t count>
juce::String nameAt(const char* const (&names)[count], int index) {
    if (index < 0 || index >= static_cast<int>(count))
        return kNotAvailable;
    return names[index];
}

// The content-service threads read the root while the message thread starts up.
std::mutex& rootLock() {
    static std::mutex lock;
    return lock;
}

juce::File& rootOverride() {
    static juce::File root;
    return root;
}

}  // namespace

juce::File getApplicationDataRoot() {
    {
        // The override is copied into the return value while the lock is still held, so a
        // concurrent set cannot change it midway.
        const std::lock_guard<std::mutex> guard(rootLock());
        if (rootOverride() != juce::File())
            return rootOverride();
    }
    return juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory);
}

void setApplicationDataRoot(const juce::File& root) {
    const std::lock_guard<std::mutex> guard(rootLock());
    rootOverride() = root;
}

juce::File getContentFolder() {
    const juce::File folder = getApplicationDataRoot().getChildFile(kDataFolderName);
    if (!folder.isDirectory())
        folder.createDirectory();
    return folder;
}

juce::File getStorageFolder() {
    return getContentFolder();
}

juce::String getContentXmlFileName(int kind) {
    return nameAt(kContentXmlFileNames, kind);
}

juce::String getTempContentXmlFileName(int kind) {
    return getContentXmlFileName(kind) + kTempSuffix;
}

juce::String getContentFlagFileName(int flag) {
    return nameAt(kContentFlagFileNames, flag);
}

bool writeStreamToFile(const juce::File& file, juce::InputStream& input) {
    juce::FileOutputStream output(file, kStreamBufferSize);
    if (!output.openedOk())
        return false;
    // JUCE opens an existing file positioned at its end; without the rewind and truncate, new
    // bytes would follow the old ones.
    output.setPosition(0);
    output.truncate();
    // A stream that cannot seek is still good when it has not been read yet.
    if (!input.setPosition(0) && input.getPosition() != 0)
        return false;
    output.writeFromInputStream(input, -1);
    output.flush();
    return output.getStatus().wasOk();
}

void clearContentFolder() {
    const juce::File images = getContentFolder().getChildFile(kImageFolderName);
    if (!images.isDirectory())
        return;
    images.deleteRecursively();
    images.createDirectory();
}

}  // namespace appdatabase
