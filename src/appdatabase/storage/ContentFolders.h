#pragma once

#include "appdatabase/storage/ContentFiles.h"
#include "framework/xml/XmlReader.h"

namespace appdatabase {

// What the content services keep beside the database: the XML folder with the
// six content files, their ".tmp" downloads and the flag files, and the image
// folder. Built once (creating both subfolders) and then holding fixed paths.
class ContentFolders {
public:
    static constexpr const char* kXmlFolderName = "XML";
    static constexpr const char* kImageFolderName = "img";
    static constexpr int kWriteBufferSize = 16384;
    // Every preset of the content service, with room to grow; a record's
    // fields are child elements, so it takes some thirty nodes.
    static constexpr size_t kMaxContentXmlBytes = 128u * 1024u * 1024u;
    static constexpr size_t kMaxContentXmlNodes = 8u * 1000u * 1000u;

    // The bounds within which a content XML text (a file or the service's
    // answer) is read.
    static framework::xml::XmlReadLimits getContentXmlLimits();

    // In the data folder.
    ContentFolders();
    // In another folder (made when missing): content kept apart from the application's.
    explicit ContentFolders(const juce::File& root);

    bool isReady() const { return ready; }
    const juce::File& getContentRoot() const { return contentRoot; }
    const juce::File& getImageFolder() const { return imageFolder; }

    // True when the flag file exists as a file (a directory of that name does not count).
    bool hasContentFlagFile(int flag) const;
    // The whole XML file's bytes as stored, for the XML reader to decode;
    // empty when not ready or the file cannot be read.
    juce::MemoryBlock readContentXmlFile(int kind) const;
    // Stores a downloaded text in the kind's ".tmp" file. False (and an empty
    // ".tmp") when not ready, the text is empty or it is not well-formed XML
    // within the content bounds.
    bool writeContentXmlFile(int kind, const juce::String& text) const;
    // Installs the ".tmp" file as the kind's XML file. The new file takes the
    // old one's place in one step, so the old file stays intact until the new
    // one is there; changed tells whether the content differs.
    bool commitContentXmlFile(int kind, bool& changed) const;
    void deleteTempContentXmlFile(int kind) const;

    juce::File getImageFile(const juce::String& url) const;
    // True when not ready or when the image folder holds no files (subfolders not counted).
    bool isImageFolderEmpty() const;

private:
    juce::File xmlFile(int kind) const;
    juce::File tempXmlFile(int kind) const;

    bool ready = false;
    juce::File dataFolder;
    juce::File contentRoot;
    juce::File xmlFolder;
    juce::File imageFolder;
};

}  // namespace appdatabase
