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

TEST_F(RowPictureCacheTest, ReducedCopiesAreMadeOncePerSizeAndGoWithTheirPicture) {
    using Cut = RowPictureCache::Cut;
    RowPictureCache cache;
    const auto path = picture("product", juce::Colours::red, 40, 20);
    const juce::Image source = cache.get(path);
    ASSERT_TRUE(source.isValid());
    const size_t sourceBytes = cache.getBytesHeld();

    struct Case {
        const char* what;
        int width, scale;
        Cut cut;
        int copyWidth, copyHeight;
    };
    const Case cases[] = {
        {"half width", 20, 1, Cut::whole, 20, 10},
        {"another width", 10, 1, Cut::whole, 10, 5},
        {"the same width at twice the scale", 10, 2, Cut::whole, 20, 10},
        {"the centred square", 10, 1, Cut::centredSquare, 10, 10},
    };
    size_t copyBytes = 0;
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const juce::Image first = cache.getReduced(source, c.width, c.scale, c.cut);
        EXPECT_EQ(cache.getReduceCount(), ++made);  // a new size makes another copy
        EXPECT_EQ(first.getBounds(), juce::Rectangle<int>(c.copyWidth, c.copyHeight));
        copyBytes += static_cast<size_t>(c.copyWidth * c.copyHeight * 4);
        for (int row = 0; row < 30; ++row)
            EXPECT_EQ(cache.getReduced(source, c.width, c.scale, c.cut), first);  // the same pixels, shared
        EXPECT_EQ(cache.getReduceCount(), made);
        EXPECT_EQ(cache.getBytesHeld(), sourceBytes + copyBytes);
        EXPECT_EQ(cache.getNumHeld(), 1);
    }
    // No reduction needed: the picture itself, nothing added to the budget.
    EXPECT_EQ(cache.getReduced(source, 40, 1), source);
    EXPECT_EQ(cache.getReduceCount(), made);
    EXPECT_EQ(cache.getBytesHeld(), sourceBytes + copyBytes);

    // Replaced in place: its copies go with it, and the old picture still on
    // a row is reduced afresh without being kept.
    uitest::replacePicture(folder.getFile(), "product", juce::Colours::lime, 40, 20, 1ms);
    const juce::Image replaced = cache.get(path);
    ASSERT_TRUE(replaced.isValid());
    EXPECT_EQ(cache.getBytesHeld(), sourceBytes);
    const int before = cache.getReduceCount();
    const juce::Image fresh = cache.getReduced(replaced, 20, 1);
    EXPECT_TRUE(uitest::isNear(fresh.getPixelAt(10, 5), juce::Colours::lime));
    EXPECT_EQ(cache.getReduceCount(), before + 1);
    for (int row = 0; row < 2; ++row)
        EXPECT_TRUE(uitest::isNear(cache.getReduced(source, 20, 1).getPixelAt(10, 5), juce::Colours::red));
    EXPECT_EQ(cache.getReduceCount(), before + 3);
    EXPECT_EQ(cache.getBytesHeld(), sourceBytes + 20u * 10u * 4u);
    EXPECT_FALSE(cache.getReduced({}, 20, 1).isValid());
}

TEST_F(RowPictureCacheTest, ReducedCopiesCountInTheBudget) {
    // Two 10 by 10 pictures take 800 bytes; a 5 by 5 copy 100 more.
    RowPictureCache cache(850);
    const auto a = picture("a", juce::Colours::red);
    const juce::Image b = cache.get(picture("b", juce::Colours::lime));
    ASSERT_TRUE(cache.get(a).isValid());
    ASSERT_EQ(cache.getBytesHeld(), 800u);

    // The copy of b makes b the most recently used: a goes to make room.
    ASSERT_TRUE(cache.getReduced(b, 5, 1).isValid());
    EXPECT_EQ(cache.getNumHeld(), 1);
    EXPECT_EQ(cache.getBytesHeld(), 500u);
    cache.get(a);
    EXPECT_EQ(cache.getDecodeCount(), 3);
    EXPECT_LE(cache.getBytesHeld(), 850u);

    // A copy that cannot fit beside its own picture is shown but not kept.
    RowPictureCache small(450);
    const juce::Image only = small.get(picture("c", juce::Colours::blue));
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(small.getReduced(only, 8, 1).getWidth(), 8);
    EXPECT_EQ(small.getReduceCount(), 2);
    EXPECT_EQ(small.getBytesHeld(), 400u);
    EXPECT_EQ(small.getNumHeld(), 1);
}

}  // namespace
