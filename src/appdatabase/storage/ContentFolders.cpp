/*
 * Keeps downloaded content XML apart from the installed files until it is complete.
 * writeContentXmlFile checks a text and stores it in the kind's temporary file, then
 * commitContentXmlFile moves that file into place or drops it when nothing changed. The
 * constructor fixes the paths and sets ready last, and the reading and writing methods return
 * early while it is false.
 */
#include "appdatabase/storage/ContentFolders.h"

#include "appdatabase/FileReplace.h"

#include "appdatabase/storage/ImageFileName.h"
#include "framework/text/Utf8Text.h"
#include "framework/xml/XmlReader.h"

namespace appdatabase {

namespace {

bool ensureDirectory(const juce::File& folder) {
    return folder.isDirectory() || folder.createDirectory().wasOk();
}

// Leaves the file existing and empty; false when it cannot be opened.
bool makeEmpty(const juce::File& file) {
    juce::FileOutputStream output(file);
    if (!output.openedOk())
        return false;
    output.setPosition(0);
    return output.truncate().wasOk();
}

bool haveSameContent(const juce::File& a, const juce::File& b) {
    if (a == b)
        return true;
    return a.existsAsFile() && b.existsAsFile() && a.hasIdenticalContentTo(b);
}

}  // namespace

ContentFolders::ContentFolders() : ContentFolders(getContentFolder()) {}

ContentFolders::ContentFolders(const juce::File& root) {
    dataFolder = root;
    contentRoot = root;
    // Each early return leaves ready false and the later paths unset: if the XML folder cannot be
    // made, imageFolder stays an empty File.
    if (!ensureDirectory(root))
        return;

    xmlFolder = dataFolder.getChildFile(kXmlFolderName);
    if (!ensureDirectory(xmlFolder))
        return;

    imageFolder = dataFolder.getChildFile(kImageFolderName);
    if (!ensureDirectory(imageFolder))
        return;

    ready = true;
}

framework::xml::XmlReadLimits ContentFolders::getContentXmlLimits() {
    framework::xml::XmlReadLimits limits;
    // At about thirty nodes a record, 8,000,000 nodes leave room for some 266,000 records.
    limits.maxBytes = kMaxContentXmlBytes;
    limits.maxNodes = kMaxContentXmlNodes;
    return limits;
}

juce::File ContentFolders::xmlFile(int kind) const {
    return xmlFolder.getChildFile(getContentXmlFileName(kind));
}

juce::File ContentFolders::tempXmlFile(int kind) const {
    return xmlFolder.getChildFile(getTempContentXmlFileName(kind));
}

bool ContentFolders::hasContentFlagFile(int flag) const {
    return xmlFolder.getChildFile(getContentFlagFileName(flag)).existsAsFile();
}

juce::MemoryBlock ContentFolders::readContentXmlFile(int kind) const {
    juce::MemoryBlock bytes;
    if (ready)
        xmlFile(kind).loadFileAsData(bytes);
    return bytes;
}

bool ContentFolders::writeContentXmlFile(int kind, const juce::String& text) const {
    if (!ready || text.isEmpty())
        return false;

    // Emptied before the parse, so a rejected text leaves an empty temporary file and not an
    // earlier download that a commit could install.
    const juce::File temp = tempXmlFile(kind);
    if (!makeEmpty(temp))
        return false;

    if (!framework::xml::XmlReader::parse(text, getContentXmlLimits()).wasOk())
        return false;

    juce::FileOutputStream output(temp, kWriteBufferSize);
    if (!output.openedOk())
        return false;
    output.setPosition(0);
    output.truncate();
    // The length is counted in UTF-8 bytes, not characters: "é" is one character but two bytes.
    output.write(text.toRawUTF8(), framework::text::Utf8Text::byteCount(text));
    output.flush();
    return output.getStatus().wasOk();
}

bool ContentFolders::commitContentXmlFile(int kind, bool& changed) const {
    const juce::File temp = tempXmlFile(kind);
    const juce::File target = xmlFile(kind);

    const bool identical = haveSameContent(temp, target);
    // Set before the replacement is tried, so changed can be true although the call returns false;
    // check the result first.
    changed = !identical;

    if (identical) {
        // The installed file keeps its bytes but takes the current time, as if it had just been
        // replaced.
        target.setLastModificationTime(juce::Time::getCurrentTime());
        // Were both paths the same file, deleting temp would remove the installed content.
        if (temp != target)
            temp.deleteFile();
        return true;
    }
    return replaceFileAtomically(temp, target);
}

void ContentFolders::deleteTempContentXmlFile(int kind) const {
    tempXmlFile(kind).deleteFile();
}

juce::File ContentFolders::getImageFile(const juce::String& url) const {
    return imageFolder.getChildFile(getImageFileName(url));
}

bool ContentFolders::isImageFolderEmpty() const {
    if (!ready)
        return true;
    return imageFolder.getNumberOfChildFiles(juce::File::findFiles) == 0;
}

}  // namespace appdatabase
