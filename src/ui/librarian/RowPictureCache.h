#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
#include <list>
#include <map>

namespace librarian {

// Decoded content pictures for the result rows, so rows built while
// scrolling share one decode per picture. A picture is known by its path
// together with the file's modification time (to the nanosecond) and length:
// a file replaced in place, as the profile picture is, is decoded afresh.
// The pixels held stay within a byte budget; the least recently used
// pictures go first. Message thread only.
class RowPictureCache {
public:
    static constexpr size_t kDefaultMaxBytes = 64u * 1024u * 1024u;

    explicit RowPictureCache(size_t maxBytes = kDefaultMaxBytes);

    // The picture at the path (see loadContentImage); invalid when there is
    // none. A picture larger than the whole budget is returned but not kept.
    juce::Image get(const juce::String& path);

    size_t getBytesHeld() const { return bytesHeld; }
    int getNumHeld() const { return static_cast<int>(entries.size()); }
    // How many files were decoded so far, hits not counted.
    int getDecodeCount() const { return decodeCount; }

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
        size_t bytes = 0;
    };
    using Entries = std::list<Entry>;

    // False when the file cannot be looked at (missing, a folder).
    static bool readStamp(const juce::File& file, Stamp& stamp);
    void drop(Entries::iterator entry);

    size_t maxBytes;
    size_t bytesHeld = 0;
    int decodeCount = 0;
    Entries entries;  // most recently used first
    std::map<juce::String, Entries::iterator> byPath;
};

}  // namespace librarian
