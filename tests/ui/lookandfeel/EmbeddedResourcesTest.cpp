/*
 * Checks the table of embedded resources from several sides: each listed picture and font must be
 * found, the table must hold no unknown names, and wrong names must give nothing. Raw lookups
 * return a pointer and write the size through a reference, while picture requests decode the data
 * and share the result. The tests compare both ways with the expected lists. The storage provider
 * is held against the same lookup at the end.
 */
#include "ResourceTable.h"
#include "ui/lookandfeel/EmbeddedResourceProvider.h"
#include "ui/lookandfeel/EmbeddedResources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

class EmbeddedResourcesTest : public ::testing::Test {
protected:
    juce::ScopedJuceInitialiser_GUI juce;
};

// The hash the lookup dispatches on: h * 31 + byte, bytes taken as signed.
juce::uint32 nameHash(const char* name) {
    // Unsigned arithmetic makes the overflow of long names wrap at 32 bits. Going through signed
    // char extends the sign: a byte 0x89 adds 0xffffff89, not 0x89.
    juce::uint32 hash = 0;
    for (; *name != 0; ++name)
        hash = 31 * hash + static_cast<juce::uint32>(static_cast<juce::int32>(static_cast<signed char>(*name)));
    return hash;
}

bool isPng(const char* data, int size) {
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The size is tested first so that memcmp never reads past the end of a short resource.
    return size > 8 && std::memcmp(data, signature, sizeof(signature)) == 0;
}

TEST_F(EmbeddedResourcesTest, EveryPictureResolvesAndDecodesAtItsListedSize) {
    for (const auto& picture : expectedPictures()) {
        SCOPED_TRACE(picture.name);
        // Starts at a value no resource can have, so a size left unwritten would fail the PNG
        // check.
        int size = -1;
        const char* data = ui::findResource(picture.name, size);
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(isPng(data, size));
        const juce::Image image = ui::getImageResource(picture.name);
        ASSERT_TRUE(image.isValid());
        EXPECT_EQ(image.getWidth(), picture.width);
        EXPECT_EQ(image.getHeight(), picture.height);
    }
}

TEST_F(EmbeddedResourcesTest, FontsAreTrueTypeData) {
    for (const char* name : expectedFonts()) {
        SCOPED_TRACE(name);
        int size = 0;
        const auto* data = static_cast<const unsigned char*>(ui::getResourceData(name, size));
        ASSERT_NE(data, nullptr);
        ASSERT_GT(size, 12);
        // The four bytes 00 01 00 00 are the version number that opens a TrueType file. Its header
        // is 12 bytes long, hence the size check before.
        EXPECT_EQ(data[0], 0x00);
        EXPECT_EQ(data[1], 0x01);
        EXPECT_EQ(data[2], 0x00);
        EXPECT_EQ(data[3], 0x00);
    }
}

// Pictures, fonts and the ten content image archives; database pieces only
// when their producer registers them.
TEST_F(EmbeddedResourcesTest, TheTableCarriesOnlyKnownNames) {
    // Gathers the names that may occur. The database segments are permitted here, but the lower
    // limit on the count below doesn't include them.
    std::set<juce::String> known;
    for (const auto& picture : expectedPictures())
        known.insert(picture.name);
    for (const char* font : expectedFonts())
        known.insert(font);
    for (int i = 1; i <= 10; ++i)
        known.insert("zip_img" + juce::String(i) + "_zip");
    for (const char* segment : {"dbsegmentaa", "dbsegmentab", "dbsegmentac"})
        known.insert(segment);

    const juce::StringArray names = ui::getResourceNames();
    // The shipped database is carried apart from this table (cloud::ShippedLibraryResources).
    EXPECT_GE(names.size(), static_cast<int>(expectedPictures().size() + expectedFonts().size()) + 10);
    EXPECT_LE(names.size(), 118);
    std::set<juce::uint32> hashes;
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(known.count(name), 1u);
        // insert reports false for a value already present, so two table names with the same hash
        // would fail here.
        EXPECT_TRUE(hashes.insert(nameHash(name.toRawUTF8())).second);
        int size = 0;
        EXPECT_NE(ui::findResource(name.toRawUTF8(), size), nullptr);
        EXPECT_GT(size, 0);
    }
}

TEST_F(EmbeddedResourcesTest, MissingEmptyAndNullNamesGiveNothing) {
    // Besides unknown, empty and null names, these include near misses of a picture's name:
    // without its ending, with a trailing space and in upper case. The match must be exact.
    for (const char* name : {"databaseV1_sqlite3", "", "menuuseractive", "menuuseractive_png ", "MENUUSERACTIVE_PNG",
                             static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(name == nullptr ? "null" : name);
        // The odd starting size shows that a failed lookup writes 0 itself and doesn't leave the
        // caller's value standing.
        int size = 77;
        EXPECT_EQ(ui::findResource(name, size), nullptr);
        EXPECT_EQ(size, 0);
        size = 77;
        EXPECT_EQ(ui::getResourceData(name, size), nullptr);
        EXPECT_EQ(size, 0);
        EXPECT_FALSE(ui::getImageResource(name).isValid());
    }
}

// "ed" and "fE" add the same to the hash, so this name collides with a real
// entry; the lookup must still refuse it.
TEST_F(EmbeddedResourcesTest, ANameWithTheSameHashIsNotMistakenForAnEntry) {
    const char* real = "editorknobdim1_png";
    const char* impostor = "fEitorknobdim1_png";
    // Makes sure the names really collide, since the test would prove nothing otherwise. "ed"
    // gives 101 * 31 + 100 = 3231 and "fE" gives 102 * 31 + 69 = 3231; the rest of both names is
    // the same.
    ASSERT_EQ(nameHash(real), nameHash(impostor));
    int size = 5;
    EXPECT_EQ(ui::findResource(impostor, size), nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_NE(ui::findResource(real, size), nullptr);
}

TEST_F(EmbeddedResourcesTest, ASecondFileOfTheSameNameIsADifferentResource) {
    int firstSize = 0, secondSize = 0;
    const char* first = ui::findResource("editorknobdim1_png", firstSize);
    const char* second = ui::findResource("editorknobdim1_png2", secondSize);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // The differing widths, 144 and 90, show that the picture request also keeps the two names
    // apart.
    EXPECT_EQ(ui::getImageResource("editorknobdim1_png").getWidth(), 144);
    EXPECT_EQ(ui::getImageResource("editorknobdim1_png2").getWidth(), 90);
}

TEST_F(EmbeddedResourcesTest, RepeatedRequestsShareOneDecodedImage) {
    const juce::Image first = ui::getImageResource("settings_png");
    const juce::Image second = ui::getImageResource("settings_png");
    ASSERT_TRUE(first.isValid());
    // Equal pixel data pointers mean the second request was answered without a separate decoded
    // image.
    EXPECT_EQ(first.getPixelData(), second.getPixelData());
}

// A holder that draws on its picture has one of its own from then on: later
// requests get the resource as it is.
TEST_F(EmbeddedResourcesTest, APictureDrawnOnIsNoLongerShared) {
    juce::Image drawnOn = ui::getImageResource("settings_png");
    ASSERT_TRUE(drawnOn.isValid());
    // Kept from before the red fill, to compare with what the next request returns.
    const auto original = drawnOn.getPixelAt(0, 0);
    {
        juce::Graphics g(drawnOn);
        g.fillAll(juce::Colours::red);
    }
    const juce::Image asked = ui::getImageResource("settings_png");
    EXPECT_NE(asked.getPixelData(), drawnOn.getPixelData());
    EXPECT_EQ(asked.getPixelAt(0, 0), original);
    // A further request gets the same image as the one before it, so sharing goes on after the
    // drawn-on picture has parted from it.
    EXPECT_EQ(ui::getImageResource("settings_png").getPixelData(), asked.getPixelData());
}

TEST_F(EmbeddedResourcesTest, TheStorageProviderAnswersLikeTheLookup) {
    const ui::EmbeddedResourceProvider provider;
    size_t size = 9;
    const void* data = provider.findResource("menuuseractive_png", size);
    // The provider reports its size as size_t and the lookup as int, so the expected size is
    // converted before comparing.
    int expected = 0;
    EXPECT_EQ(data, ui::findResource("menuuseractive_png", expected));
    EXPECT_EQ(size, static_cast<size_t>(expected));
    size = 9;
    EXPECT_EQ(provider.findResource("databaseV1_sqlite3", size), nullptr);
    EXPECT_EQ(size, 0u);
    size = 9;
    EXPECT_EQ(provider.findResource({}, size), nullptr);
    EXPECT_EQ(size, 0u);
}

}  // namespace
