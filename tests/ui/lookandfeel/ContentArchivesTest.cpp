/*
 * Compares the pictures in the embedded zip archives with those the content XML files name. It
 * opens the ten archives in turn, decodes each entry and records its name, then checks the names
 * against the set gathered from the content folder. Both sides must match exactly, so an archive
 * picture that no content names fails the test too.
 */
#include "appdatabase/storage/OutsideImageDecoder.h"
#include "ui/lookandfeel/EmbeddedResources.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Every picture address the shipped content files name, by file name.
std::set<juce::String> pictureNamesInContent() {
    std::set<juce::String> names;
    for (const auto& file :
         juce::File(SONOCRAFT_CONTENT_DIR)
             .findChildFiles(juce::File::findFiles, false, "*.xml", juce::File::FollowSymlinks::no)) {
        const juce::String text = file.loadFileAsString();
        // Searching on from at + 1 finds the next address and guarantees that the loop moves
        // forward.
        for (int at = text.indexOf("https://"); at >= 0; at = text.indexOf(at + 1, "https://")) {
            const juce::String url = text.substring(at).upToFirstOccurrenceOf("<", false, false);
            const juce::String name = url.fromLastOccurrenceOf("/", false, false);
            if (name.endsWith(".png") || name.endsWith(".jpg"))
                names.insert(name);
        }
    }
    return names;
}

TEST(ContentArchivesTest, TenStoredArchivesHoldEveryPictureTheContentNames) {
    juce::ScopedJuceInitialiser_GUI juce;
    std::map<juce::String, int> found;  // entry name -> archive number
    for (int number = 1; number <= 10; ++number) {
        const juce::String name = "zip_img" + juce::String(number) + "_zip";
        SCOPED_TRACE(name);
        int size = 0;
        const auto* data = static_cast<const juce::uint8*>(ui::getResourceData(name.toRawUTF8(), size));
        ASSERT_NE(data, nullptr);
        // The fixed part of a zip local file header is 30 bytes long, so the header bytes read
        // below lie within the data.
        ASSERT_GT(size, 30);
        EXPECT_EQ(juce::ByteOrder::littleEndianInt(data), 0x04034b50u);  // a local file header
        EXPECT_EQ(data[8] | (data[9] << 8), 0);                          // stored, not deflated

        // The stream reads the embedded bytes in place without copying them, and the archive
        // deletes the stream when it goes.
        juce::ZipFile archive(new juce::MemoryInputStream(data, static_cast<size_t>(size), false), true);
        EXPECT_GT(archive.getNumEntries(), 0);
        for (int i = 0; i < archive.getNumEntries(); ++i) {
            const auto* entry = archive.getEntry(i);
            // emplace fails for a name already present, so a picture may occur just once across
            // all ten archives.
            EXPECT_TRUE(found.emplace(entry->filename, number).second) << entry->filename;
            std::unique_ptr<juce::InputStream> stream(archive.createStreamForEntry(i));
            ASSERT_NE(stream, nullptr);
            juce::MemoryBlock bytes;
            stream->readIntoMemoryBlock(bytes);
            EXPECT_TRUE(appdatabase::OutsideImageDecoder::decode(bytes.getData(), bytes.getSize()).isValid())
                << entry->filename;
        }
    }
    int size = 0;
    EXPECT_EQ(ui::getResourceData("zip_img11_zip", size), nullptr);

    const auto wanted = pictureNamesInContent();
    EXPECT_GT(wanted.size(), 200u);
    for (const auto& name : wanted)
        EXPECT_EQ(found.count(name), 1u) << name;
    // Every wanted name was found, so equal counts mean that the archives hold nothing beyond
    // them.
    EXPECT_EQ(found.size(), wanted.size());
}

}  // namespace
