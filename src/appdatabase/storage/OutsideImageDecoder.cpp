#include "appdatabase/storage/OutsideImageDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

// After <cstdio>: the library's header needs FILE and size_t declared.
#include <jpeglib.h>

namespace appdatabase {

namespace {

using Bytes = const juce::uint8*;

int bigEndian16(Bytes p) {
    return (p[0] << 8) | p[1];
}

juce::int64 bigEndian32(Bytes p) {
    return (static_cast<juce::int64>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

OutsideImageDecoder::Header readPng(Bytes p, size_t size) {
    static const juce::uint8 signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    OutsideImageDecoder::Header header;
    // Signature, then the IHDR chunk: length, type, width, height.
    if (size < 24 || std::memcmp(p, signature, sizeof(signature)) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0)
        return header;
    const juce::int64 width = bigEndian32(p + 16);
    const juce::int64 height = bigEndian32(p + 20);
    if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max())
        return header;
    header.format = OutsideImageDecoder::Format::png;
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    return header;
}

bool isStartOfFrame(int marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

OutsideImageDecoder::Header readJpeg(Bytes p, size_t size) {
    OutsideImageDecoder::Header header;
    if (size < 4 || p[0] != 0xff || p[1] != 0xd8)
        return header;
    size_t pos = 2;
    while (pos + 1 < size) {
        if (p[pos] != 0xff)
            return header;
        while (pos < size && p[pos] == 0xff)
            ++pos;
        if (pos >= size)
            return header;
        const int marker = p[pos++];
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7))
            continue;
        if (marker == 0xd9 || marker == 0xda || pos + 2 > size)
            return header;  // end of image or scan data before any frame header
        const int length = bigEndian16(p + pos);
        if (length < 2)
            return header;
        if (isStartOfFrame(marker)) {
            if (pos + 7 > size || length < 7)
                return header;
            header.format = OutsideImageDecoder::Format::jpeg;
            header.height = bigEndian16(p + pos + 3);
            header.width = bigEndian16(p + pos + 5);
            return header;
        }
        pos += static_cast<size_t>(length);
    }
    return header;
}

// PNG through libpng's simplified interface, which reports errors by its
// result. JUCE's own PNG reader, built against the system's libpng, returns
// from its error handler instead of jumping out, and a damaged file then
// crashes the process.
juce::Image decodePng(const void* data, size_t size) {
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, data, size) == 0)
        return {};
    png.format = PNG_FORMAT_BGRA;  // the byte order of JUCE's ARGB pixels in memory
    juce::Image image(juce::Image::ARGB, static_cast<int>(png.width), static_cast<int>(png.height), false);
    {
        const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::writeOnly);
        if (pixels.pixelStride != 4 ||
            png_image_finish_read(&png, nullptr, pixels.data, pixels.lineStride, nullptr) == 0) {
            png_image_free(&png);
            return {};
        }
        // JUCE keeps alpha premultiplied.
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                reinterpret_cast<juce::PixelARGB*>(pixels.getPixelPointer(x, y))->premultiply();
    }
    return image;
}

// JPEG through libjpeg with an error handler that jumps out. JUCE's own JPEG
// reader returns from the library's fatal-error handler, and the library then
// ends the process on a damaged file.
struct JpegErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void leaveJpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrorJump*>(info->err)->jump, 1);
}

void ignoreJpegMessage(j_common_ptr) {}

// Fills out (width * height RGB bytes, sized by the caller) and checks the
// frame has the declared size. Only plain data lives in this frame, so the
// jump back skips no destructor.
bool decompressJpeg(const void* data, size_t size, juce::uint8* out, int width, int height) {
    jpeg_decompress_struct info;
    JpegErrorJump error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = leaveJpeg;
    error.manager.output_message = ignoreJpegMessage;
    if (setjmp(error.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, static_cast<const unsigned char*>(data), static_cast<unsigned long>(size));
    bool ok = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
    if (ok) {
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        ok = static_cast<int>(info.output_width) == width && static_cast<int>(info.output_height) == height &&
             info.output_components == 3;
        while (ok && info.output_scanline < info.output_height) {
            JSAMPROW row = out + static_cast<size_t>(info.output_scanline) * static_cast<size_t>(width) * 3;
            jpeg_read_scanlines(&info, &row, 1);
        }
        if (ok)
            jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return ok;
}

juce::Image decodeJpeg(const void* data, size_t size, int width, int height) {
    std::vector<juce::uint8> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    if (!decompressJpeg(data, size, rgb.data(), width, height))
        return {};
    juce::Image image(juce::Image::RGB, width, height, false);
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const juce::uint8* p = rgb.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 3;
            pixels.setPixelColour(x, y, juce::Colour(p[0], p[1], p[2]));
        }
    return image;
}

}  // namespace

OutsideImageDecoder::Header OutsideImageDecoder::readHeader(const void* data, size_t size) {
    if (data == nullptr)
        return {};
    const auto* bytes = static_cast<Bytes>(data);
    for (auto reader : {readPng, readJpeg}) {
        const Header header = reader(bytes, size);
        if (header.format != Format::unknown)
            return header;
    }
    return {};
}

bool OutsideImageDecoder::isAcceptable(const Header& header, juce::int64 maxPixels) {
    return header.format != Format::unknown && header.width > 0 && header.height > 0 && header.width <= kMaxSide &&
           header.height <= kMaxSide &&
           static_cast<juce::int64>(header.width) * static_cast<juce::int64>(header.height) <=
               juce::jmin(maxPixels, kMaxPixels);
}

juce::Image OutsideImageDecoder::decode(const void* data, size_t size, juce::int64 maxPixels) {
    const Header header = readHeader(data, size);
    if (!isAcceptable(header, maxPixels))
        return {};
    juce::Image image;
    switch (header.format) {
        case Format::png:
            image = decodePng(data, size);
            break;
        case Format::jpeg:
            image = decodeJpeg(data, size, header.width, header.height);
            break;
        case Format::unknown:
            break;
    }
    // A file whose frames disagree with its header is not trusted either.
    if (!image.isValid() || image.getWidth() != header.width || image.getHeight() != header.height)
        return {};
    return image;
}

juce::Image OutsideImageDecoder::decodeFile(const juce::File& file, juce::int64 maxBytes, juce::int64 maxPixels) {
    const juce::int64 length = file.getSize();
    if (!file.existsAsFile() || length <= 0 || length > maxBytes)
        return {};
    juce::MemoryBlock bytes;
    if (!file.loadFileAsData(bytes) || static_cast<juce::int64>(bytes.getSize()) > maxBytes)
        return {};
    return decode(bytes.getData(), bytes.getSize(), maxPixels);
}

}  // namespace appdatabase
