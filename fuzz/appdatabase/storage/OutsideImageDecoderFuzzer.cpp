#include "appdatabase/storage/OutsideImageDecoder.h"

#include <cstddef>
#include <cstdint>

// Picture headers and bodies from outside: the header reader must stay in
// bounds and decoding must refuse what the limits exclude.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Decoder = appdatabase::OutsideImageDecoder;
    const Decoder::Header header = Decoder::readHeader(data, size);
    if (Decoder::isAcceptable(header) && size < 65536) {
        const juce::Image image = Decoder::decode(data, size);
        if (image.isValid() && (image.getWidth() != header.width || image.getHeight() != header.height))
            __builtin_trap();
    }
    return 0;
}
