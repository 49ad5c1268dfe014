/*
 * Keeps decoded pictures in a list ordered by last use, with one map finding an entry by path and
 * another by the address of its pixel data. A look by path checks the file's stamp first, then
 * serves the held picture or decodes it anew. Reducing starts from a picture already handed out,
 * finds its entry through its pixels and stores the copy there. Both ways of adding pixels make
 * room first, so the byte total stays within the budget.
 */
#include "ui/librarian/RowPictureCache.h"

#include "ui/librarian/ContentImages.h"
#include "ui/lookandfeel/DownscaledImage.h"

#include <chrono>
#include <filesystem>
#include <iterator>
#include <system_error>

namespace librarian {

namespace {

// Counts whole lines including padding: a stride of 400 bytes over 100 rows gives 40,000.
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
        // A file that has gone or can't be read also takes its held picture and reduced copies
        // with it.
        if (const auto known = byPath.find(path); known != byPath.end())
            drop(known->second);
        return {};
    }
    if (const auto known = byPath.find(path); known != byPath.end()) {
        if (known->second->stamp == stamp) {
            // Splicing moves the node without invalidating iterators, so both maps stay correct.
            entries.splice(entries.begin(), entries, known->second);
            return entries.front().picture;
        }
        drop(known->second);
    }

    // The stamp is read before the bytes: a file replaced in between is kept
    // under the older stamp and so decoded again on the next look.
    ++decodeCount;
    const juce::Image picture = loadContentImage(path);
    // A failed decode is not remembered, so the next look tries again.
    if (!picture.isValid())
        return {};
    const size_t bytes = pixelBytes(picture);
    if (bytes > maxBytes)
        return picture;
    // With no entry to keep, this relies on the size check above: the loop ends at the latest when
    // the list is empty.
    makeRoom(bytes, entries.end());
    entries.push_front({path, stamp, picture, {}, bytes});
    byPath[path] = entries.begin();
    byPixels[picture.getPixelData()] = entries.begin();
    bytesHeld += bytes;
    return picture;
}

juce::Image RowPictureCache::getReduced(const juce::Image& picture, int width, int scale, Cut cut) {
    if (!picture.isValid())
        return {};
    const auto held = byPixels.find(picture.getPixelData());
    const auto key = std::make_tuple(cut, width, scale);
    if (held != byPixels.end()) {
        // Moved to the front, the entry is the last one makeRoom reaches.
        entries.splice(entries.begin(), entries, held->second);
        if (const auto known = held->second->reduced.find(key); known != held->second->reduced.end())
            return known->second;
    }

    const juce::Image source = cut == Cut::centredSquare ? centredSquare(picture) : picture;
    // Nothing to reduce: the cut shares the picture's pixels, so nothing is kept.
    if (ui::getDownscaleSteps(source.getWidth(), source.getHeight(), width, scale).empty())
        return source;
    ++reduceCount;
    const juce::Image copy = ui::createDownscaledImage(source, width, scale);
    if (held == byPixels.end())
        return copy;
    const size_t bytes = pixelBytes(copy);
    const auto entry = held->second;
    // Other entries may already be gone when this fails; the copy is still returned, just not
    // kept.
    if (!makeRoom(bytes, entry))
        return copy;
    entry->reduced.emplace(key, copy);
    entry->bytes += bytes;
    bytesHeld += bytes;
    return copy;
}

// With a budget of 100, 90 held and 20 wanted, dropping a last entry of 30 leaves 60, and 80 fits.
bool RowPictureCache::makeRoom(size_t bytes, Entries::const_iterator keep) {
    while (bytesHeld + bytes > maxBytes) {
        const auto last = std::prev(entries.end());
        if (last == keep)
            return false;
        drop(last);
    }
    return true;
}

void RowPictureCache::drop(Entries::iterator entry) {
    bytesHeld -= entry->bytes;
    // The map keys are read from the entry, so it is erased last.
    byPath.erase(entry->path);
    byPixels.erase(entry->picture.getPixelData());
    entries.erase(entry);
}

}  // namespace librarian
