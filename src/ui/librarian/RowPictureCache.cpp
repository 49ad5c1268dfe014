#include "ui/librarian/RowPictureCache.h"

#include "ui/librarian/ContentImages.h"

#include <chrono>
#include <filesystem>
#include <iterator>
#include <system_error>

namespace librarian {

namespace {

size_t pixelBytes(const juce::Image& picture) {
    const juce::Image::BitmapData pixels(picture, juce::Image::BitmapData::readOnly);
    return static_cast<size_t>(pixels.lineStride) * static_cast<size_t>(picture.getHeight());
}

}  // namespace

RowPictureCache::RowPictureCache(size_t maximum) : maxBytes(maximum) {}

// Read through the standard library: JUCE gives modification times in whole
// seconds here, too coarse for a picture replaced twice within a second.
bool RowPictureCache::readStamp(const juce::File& file, Stamp& stamp) {
    const std::filesystem::path path(file.getFullPathName().toStdString());
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(path, error);
    if (error)
        return false;
    const auto length = std::filesystem::file_size(path, error);
    if (error)
        return false;
    stamp.modifiedNanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count();
    stamp.length = length;
    return true;
}

juce::Image RowPictureCache::get(const juce::String& path) {
    const juce::File file = contentImageFile(path);
    Stamp stamp;
    if (file == juce::File() || !readStamp(file, stamp)) {
        if (const auto known = byPath.find(path); known != byPath.end())
            drop(known->second);
        return {};
    }
    if (const auto known = byPath.find(path); known != byPath.end()) {
        if (known->second->stamp == stamp) {
            entries.splice(entries.begin(), entries, known->second);
            return entries.front().picture;
        }
        drop(known->second);
    }

    // The stamp is read before the bytes: a file replaced in between is kept
    // under the older stamp and so decoded again on the next look.
    ++decodeCount;
    const juce::Image picture = loadContentImage(path);
    if (!picture.isValid())
        return {};
    const size_t bytes = pixelBytes(picture);
    if (bytes > maxBytes)
        return picture;
    while (bytesHeld + bytes > maxBytes)
        drop(std::prev(entries.end()));
    entries.push_front({path, stamp, picture, bytes});
    byPath[path] = entries.begin();
    bytesHeld += bytes;
    return picture;
}

void RowPictureCache::drop(Entries::iterator entry) {
    bytesHeld -= entry->bytes;
    byPath.erase(entry->path);
    entries.erase(entry);
}

}  // namespace librarian
