#include "ui/ComponentRendering.h"
#include "ui/librarian/RowPictureCache.h"

#include <gtest/gtest.h>

using librarian::RowPictureCache;
using namespace std::chrono_literals;

namespace {

class RowPictureCacheTest : public ::testing::Test {
protected:
    juce::ScopedJuceInitialiser_GUI gui;
    juce::TemporaryFile folder;

    void SetUp() override { ASSERT_TRUE(folder.getFile().createDirectory()); }

    juce::String picture(const juce::String& name, juce::Colour colour, int w = 10, int h = 10) {
        return uitest::writePicture(folder.getFile(), name, colour, w, h);
    }
};

TEST_F(RowPictureCacheTest, ManyLooksAtOnePictureDecodeItOnce) {
    RowPictureCache cache;
    const auto path = picture("artist", juce::Colours::red);
    const juce::Image first = cache.get(path);
    ASSERT_TRUE(first.isValid());
    EXPECT_TRUE(uitest::isNear(first.getPixelAt(5, 5), juce::Colours::red));
    for (int row = 0; row < 50; ++row)
        EXPECT_EQ(cache.get(path), first);  // the same pixels, shared
    EXPECT_EQ(cache.getDecodeCount(), 1);
    EXPECT_EQ(cache.getNumHeld(), 1);
}

TEST_F(RowPictureCacheTest, APictureReplacedInPlaceIsDecodedAgain) {
    struct Case {
        const char* what;
        int width;
        std::chrono::nanoseconds shift;
        bool sameLength;
    };
    // A clock of whole seconds, or a key of the path alone, would miss both.
    const Case cases[] = {
        {"a newer time within the same second, same length", 10, 1ms, true},
        {"the same time, another length", 40, 0ns, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RowPictureCache cache;
        const auto path = picture("profile", juce::Colours::red);
        const juce::int64 length = juce::File(path).getSize();
        ASSERT_TRUE(cache.get(path).isValid());

        uitest::replacePicture(folder.getFile(), "profile", juce::Colours::lime, c.width, 10, c.shift);
        ASSERT_EQ(juce::File(path).getSize() == length, c.sameLength);  // so only the named change tells them apart
        const juce::Image replaced = cache.get(path);
        ASSERT_TRUE(replaced.isValid());
        EXPECT_TRUE(uitest::isNear(replaced.getPixelAt(5, 5), juce::Colours::lime));
        EXPECT_EQ(replaced.getWidth(), c.width);
        EXPECT_EQ(cache.getDecodeCount(), 2);
        EXPECT_EQ(cache.getNumHeld(), 1);  // the earlier picture is not kept beside it
    }
}

TEST_F(RowPictureCacheTest, TheBudgetHoldsAndTheLeastRecentlyUsedGoFirst) {
    // A decoded 10 by 10 picture takes 400 bytes: two fit.
    RowPictureCache cache(1000);
    const auto a = picture("a", juce::Colours::red);
    const auto b = picture("b", juce::Colours::lime);
    const auto c = picture("c", juce::Colours::blue);
    for (const auto& path : {a, b, a, c})
        ASSERT_TRUE(cache.get(path).isValid());
    EXPECT_EQ(cache.getNumHeld(), 2);
    EXPECT_EQ(cache.getBytesHeld(), 800u);
    EXPECT_EQ(cache.getDecodeCount(), 3);

    cache.get(a);  // looked at before b: still held
    EXPECT_EQ(cache.getDecodeCount(), 3);
    cache.get(b);  // dropped for c
    EXPECT_EQ(cache.getDecodeCount(), 4);

    // A picture beyond the whole budget is shown but displaces nothing.
    const auto large = picture("large", juce::Colours::white, 40, 40);
    EXPECT_TRUE(cache.get(large).isValid());
    EXPECT_EQ(cache.getNumHeld(), 2);

    // Scrolling through many pictures never holds more than the budget.
    for (int i = 0; i < 20; ++i) {
        cache.get(picture("p" + juce::String(i), juce::Colours::grey, 8 + i % 5, 10));
        EXPECT_LE(cache.getBytesHeld(), 1000u) << i;
    }
}

TEST_F(RowPictureCacheTest, PathsWithoutAPictureGiveNothingAndKeepNothing) {
    const auto folderPath = folder.getFile().getFullPathName();
    // A valid one-pixel GIF: readable by a general image loader, but rows
    // only take the checked PNG and JPEG decoders.
    static const juce::uint8 gif[] = {
        'G', 'I', 'F', '8', '9', 'a',  1, 0, 1, 0, 0x80, 0, 0, 0xff, 0xff, 0xff, 0,    0,    0,    0x21, 0xf9, 0x04,
        1,   0,   0,   0,   0,   0x2c, 0, 0, 0, 0, 1,    0, 1, 0,    0,    0x02, 0x02, 0x44, 0x01, 0,    0x3b};
    ASSERT_TRUE(folder.getFile().getChildFile("pixel.gif").replaceWithData(gif, sizeof(gif)));
    ASSERT_TRUE(folder.getFile().getChildFile("cut.png").replaceWithData("\x89PNG\r\n\x1a\n", 8));
    const struct {
        const char* what;
        juce::String path;
    } cases[] = {
        {"empty", ""},
        {"relative", "pictures/a.png"},
        {"a folder", folderPath + "/"},
        {"a folder without the slash", folderPath},
        {"missing", folderPath + "/missing.png"},
        {"not PNG or JPEG", folderPath + "/pixel.gif"},
        {"cut short", folderPath + "/cut.png"},
    };
    RowPictureCache cache;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(cache.get(c.path).isValid());
        EXPECT_EQ(cache.getNumHeld(), 0);
        EXPECT_EQ(cache.getBytesHeld(), 0u);
    }
}

TEST_F(RowPictureCacheTest, ADeletedPictureIsNoLongerShown) {
    RowPictureCache cache;
    const auto path = picture("artist", juce::Colours::red);
    ASSERT_TRUE(cache.get(path).isValid());
    ASSERT_TRUE(juce::File(path).deleteFile());
    EXPECT_FALSE(cache.get(path).isValid());
    EXPECT_EQ(cache.getNumHeld(), 0);
    EXPECT_EQ(cache.getBytesHeld(), 0u);
}

}  // namespace
