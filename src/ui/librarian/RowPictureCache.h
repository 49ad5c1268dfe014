#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
#include <list>
#include <map>
#include <tuple>

namespace librarian {

// Decoded content pictures for the result rows, so rows built while
// scrolling share one decode per picture. A picture is known by its path
// together with the file's modification time (to the nanosecond) and length:
// a file replaced in place, as the profile picture is, is decoded afresh.
// The pixels held stay within a byte budget; the least recently used
// pictures go first. The copies rows reduce a picture to are kept with it,
// in the same budget, and go when it goes. Message thread only.
class RowPictureCache {
public:
    // How a reduced copy is cut from its picture first.
    enum class Cut { whole, centredSquare };

    static constexpr size_t kDefaultMaxBytes = 64u * 1024u * 1024u;

    explicit RowPictureCache(size_t maxBytes = kDefaultMaxBytes);

    // The picture at the path (see loadContentImage); invalid when there is
    // none. A picture larger than the whole budget is returned but not kept.
    juce::Image get(const juce::String& path);

    // The picture (as given by get) cut and reduced to the width at the
    // display scale (see ui::createDownscaledImage). The copy is made once per
    // cut, width and scale while the picture is held; a picture not held here
    // (too large, or replaced since) is reduced afresh and nothing is kept.
    juce::Image getReduced(const juce::Image& picture, int width, int scale, Cut cut = Cut::whole);

    size_t getBytesHeld() const { return bytesHeld; }
    int getNumHeld() const { return static_cast<int>(entries.size()); }
    // How many files were decoded so far, hits not counted.
    int getDecodeCount() const { return decodeCount; }
    // How many reduced copies were made so far, hits not counted.
    int getReduceCount() const { return reduceCount; }

private:
    struct Stamp {
        std::int64_t modifiedNanoseconds = 0;
        std::uintmax_t length = 0;
        bool operator==(const Stamp& other) const {
            return modifiedNanoseconds == other.modifiedNanoseconds && length == other.length;
        }
    };
    struct Entry {
        juce::String path;
        Stamp stamp;
        juce::Image picture;
        std::map<std::tuple<Cut, int, int>, juce::Image> reduced;  // by cut, width, scale
        size_t bytes = 0;                                          // the picture's and its reduced copies'
    };
    using Entries = std::list<Entry>;

    // False when the file cannot be looked at (missing, a folder).
    static bool readStamp(const juce::File& file, Stamp& stamp);
    void drop(Entries::iterator entry);
    // Drops the least recently used entries other than keep until bytes more fit;
    // false when they cannot.
    bool makeRoom(size_t bytes, Entries::const_iterator keep);

    size_t maxBytes;
    size_t bytesHeld = 0;
    int decodeCount = 0;
    int reduceCount = 0;
    Entries entries;  // most recently used first
    std::map<juce::String, Entries::iterator> byPath;
    std::map<const juce::ImagePixelData*, Entries::iterator> byPixels;
};

}  // namespace librarian
