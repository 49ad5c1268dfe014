#include "settings/SettingsFileCheck.h"

#include <zlib.h>

#include <cstring>
#include <optional>

namespace settings {

namespace {

// The mark at the start of the toolkit's uncompressed binary form.
const int kBinaryMark = static_cast<int>(juce::ByteOrder::makeInt('P', 'R', 'O', 'P'));
constexpr size_t kMarkSize = 4;

// The binary form's content: a count, then that many entries of a key and a
// value, each text ended by a zero byte, and nothing more.
bool entriesReadWhole(const char* bytes, size_t size) {
    if (size < sizeof(juce::int32))
        return false;
    const int count = static_cast<int>(juce::ByteOrder::littleEndianInt(bytes));
    if (count < 0)
        return false;
    size_t at = sizeof(juce::int32);
    for (juce::int64 text = 0; text < 2 * static_cast<juce::int64>(count); ++text) {
        const auto* end = static_cast<const char*>(std::memchr(bytes + at, 0, size - at));
        if (end == nullptr || (text % 2 == 0 && end == bytes + at))
            return false;  // cut short, or an entry without a key
        at = static_cast<size_t>(end - bytes) + 1;
    }
    return at == size;
}

// The packed content, unpacked; nothing when the stream does not end where
// it says with its checksum right, or unpacks to more than the limit.
std::optional<juce::MemoryBlock> unpack(const char* bytes, size_t size) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes));
    stream.avail_in = static_cast<uInt>(size);
    juce::MemoryBlock content;
    char chunk[16384];
    int result = Z_OK;
    while (result == Z_OK && content.getSize() <= SettingsFileCheck::kLargestContent) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof(chunk);
        result = inflate(&stream, Z_NO_FLUSH);
        content.append(chunk, sizeof(chunk) - stream.avail_out);
    }
    const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return whole ? std::optional<juce::MemoryBlock>(std::move(content)) : std::nullopt;
}

}  // namespace

bool SettingsFileCheck::readsWhole(const juce::File& file) {
    juce::MemoryBlock bytes;
    return file.getSize() <= kLargestFile && file.loadFileAsData(bytes) && readsWhole(bytes);
}

bool SettingsFileCheck::readsWhole(const juce::MemoryBlock& bytes) {
    if (static_cast<juce::int64>(bytes.getSize()) > kLargestFile)
        return false;
    const auto* start = static_cast<const char*>(bytes.getData());
    if (bytes.getSize() >= kMarkSize) {
        const int mark = static_cast<int>(juce::ByteOrder::littleEndianInt(start));
        if (mark == kBinaryMark)
            return entriesReadWhole(start + kMarkSize, bytes.getSize() - kMarkSize);
        if (mark == SettingsFileCheck::kCompressedMark) {
            const auto content = unpack(start + kMarkSize, bytes.getSize() - kMarkSize);
            return content.has_value() &&
                   entriesReadWhole(static_cast<const char*>(content->getData()), content->getSize());
        }
    }
    const auto root = juce::parseXML(bytes.toString());
    return root != nullptr && root->hasTagName("PROPERTIES");
}

}  // namespace settings
