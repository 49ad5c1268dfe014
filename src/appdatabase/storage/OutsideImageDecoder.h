#pragma once

#include <juce_graphics/juce_graphics.h>

namespace appdatabase {

// Decodes pictures that come from outside (downloaded content pictures, a
// picture the user drops in): the size in the file's header is read and
// checked first, so a small file that claims a huge picture is refused before
// any pixel memory is taken.
class OutsideImageDecoder {
public:
    enum class Format { unknown, png, jpeg };

    struct Header {
        Format format = Format::unknown;
        int width = 0;
        int height = 0;
    };

    static constexpr int kMaxSide = 16384;
    static constexpr juce::int64 kMaxPixels = 50000000;

    // The format and size a PNG or JPEG declares; Format::unknown when the
    // bytes are neither (GIF among them: its frames carry sizes of their own
    // beyond the header's) or the header is cut short.
    static Header readHeader(const void* data, size_t size);

    // True for a known format with a size from 1 by 1 up to the side limit
    // and maxPixels.
    static bool isAcceptable(const Header& header, juce::int64 maxPixels = kMaxPixels);

    // The decoded picture, or a null image when the header is unknown or
    // beyond the limits, or the bytes do not decode to the declared size.
    static juce::Image decode(const void* data, size_t size, juce::int64 maxPixels = kMaxPixels);

    // The same for a file no larger than maxBytes.
    static juce::Image decodeFile(const juce::File& file, juce::int64 maxBytes, juce::int64 maxPixels = kMaxPixels);
};

}  // namespace appdatabase
