/*
 * Loads the old file's keys and values into a list, lets callers change the list, and writes it
 * back as a whole. The constructor does the reading: the first four bytes choose between the
 * binary, compressed and XML forms, and each form hands its pairs to add. Changes set
 * needsWriting, and the destructor saves when it is set, so the object's lifetime decides when the
 * disk is written. Saving produces the compressed form, whichever form was read.
 */
#include "appdatabase/storage/LegacyUserSonocraftsFile.h"

#include "appdatabase/FileReplace.h"
#include "framework/text/Utf8Text.h"
#include "framework/xml/XmlReader.h"

#include <zlib.h>

#include <vector>

namespace appdatabase {

namespace {

// The properties formats' magic numbers, little-endian at the file's start.
constexpr juce::uint32 kMagicBinary = juce::ByteOrder::makeInt('P', 'R', 'O', 'P');
constexpr juce::uint32 kMagicCompressed = juce::ByteOrder::makeInt('C', 'P', 'R', 'P');
constexpr const char* kFileTag = "PROPERTIES";
constexpr const char* kValueTag = "VALUE";
constexpr const char* kNameAttribute = "name";
constexpr const char* kValueAttribute = "val";
constexpr size_t kInflateChunk = 1 << 16;

// Whole megabytes, rounded down: 1572864 bytes give "1 MB".
juce::String megabytes(juce::int64 bytes) {
    return juce::String(bytes / (1024 * 1024)) + " MB";
}

// zlib data of the compressed form, with the expanded size bounded.
bool inflateBounded(const void* data, size_t size, std::vector<char>& out, juce::String& error) {
    z_stream stream{};
    // The zeroed stream makes zlib use its default allocator. error must be empty on entry, since
    // the end of this function takes an empty error for success.
    if (inflateInit(&stream) != Z_OK) {
        error = "out of memory";
        return false;
    }
    stream.next_in = static_cast<Bytef*>(const_cast<void*>(data));
    stream.avail_in = static_cast<uInt>(size);

    juce::HeapBlock<Bytef> chunk(kInflateChunk);
    int result = Z_OK;
    // Data that is cut short makes inflate answer Z_BUF_ERROR once it can get no further. That
    // ends the loop without Z_STREAM_END, and the check after the loop reports the damage.
    while (result == Z_OK) {
        stream.next_out = chunk.get();
        stream.avail_out = static_cast<uInt>(kInflateChunk);
        result = inflate(&stream, Z_NO_FLUSH);
        const size_t produced = kInflateChunk - stream.avail_out;
        // Tested before the chunk is added, so the output never grows past the limit, however far
        // the data would expand.
        if (out.size() + produced > static_cast<size_t>(LegacyUserSonocraftsFile::kMaxExpandedBytes)) {
            error = "it expands to more than " + megabytes(LegacyUserSonocraftsFile::kMaxExpandedBytes);
            break;
        }
        // A vector grows geometrically; appending to a MemoryBlock copies it all each time.
        out.insert(out.end(), chunk.get(), chunk.get() + produced);
    }
    // The break above leads here as well, so zlib's memory is released on success and failure
    // alike.
    inflateEnd(&stream);
    if (error.isEmpty() && result != Z_STREAM_END)
        error = "its compressed data is damaged";
    return error.isEmpty();
}

// Reads four bytes unconditionally; both callers check the size first.
juce::uint32 readUint32(const char* bytes) {
    return juce::ByteOrder::littleEndianInt(bytes);
}

}  // namespace

juce::File LegacyUserSonocraftsFile::getFileIn(const juce::File& storageFolder) {
    return storageFolder.getChildFile(juce::String(kApplicationName) + "." + kFileSuffix);
}

LegacyUserSonocraftsFile::LegacyUserSonocraftsFile(const juce::File& file_) : file(file_) {
    // A missing file counts as readable with no entries. The version set below then marks it for
    // writing, so destroying the object creates the file.
    readable = read();
    // The index holds positions in entries and serves add during reading. Later removals shift
    // those positions, so indexOf searches the list instead.
    readIndex.clear();
    if (!readable)
        entries.clear();
    // An unreadable file is left exactly as it is: writing the version would
    // save over the presets it may still hold.
    if (readable && getVersion() == 0)
        setValue(kVersionKey, "1");
}

LegacyUserSonocraftsFile::~LegacyUserSonocraftsFile() {
    // A failed save goes unreported here.
    if (needsWriting)
        save();
}

bool LegacyUserSonocraftsFile::read() {
    if (!file.exists())
        return true;
    const juce::int64 size = file.getSize();
    if (size > kMaxFileBytes) {
        error = "it is larger than " + megabytes(kMaxFileBytes);
        return false;
    }

    juce::MemoryBlock bytes;
    {
        juce::FileInputStream input(file);
        if (!input.openedOk()) {
            error = "it cannot be opened";
            return false;
        }
        // Asks for one byte more than is allowed, so a file that grew after getSize shows up by
        // its length instead of being cut without notice.
        input.readIntoMemoryBlock(bytes, static_cast<size_t>(kMaxFileBytes) + 1);
    }
    if (static_cast<juce::int64>(bytes.getSize()) > kMaxFileBytes) {
        error = "it is larger than " + megabytes(kMaxFileBytes);
        return false;
    }

    // A file under four bytes, or one that starts with neither magic number, is tried as XML.
    if (bytes.getSize() >= 4) {
        const auto* data = static_cast<const char*>(bytes.getData());
        const juce::uint32 magic = readUint32(data);
        if (magic == kMagicBinary)
            return readBinary(data + 4, bytes.getSize() - 4);
        if (magic == kMagicCompressed) {
            std::vector<char> expanded;
            // The expanded bytes are the same count and pairs as in the binary form, with no
            // second magic number, so nothing is skipped before readBinary.
            return inflateBounded(data + 4, bytes.getSize() - 4, expanded, error) &&
                   readBinary(expanded.data(), expanded.size());
        }
    }
    return readXml(bytes);
}

// A count, then key and value as zero-terminated UTF-8 until the count or the bytes run out.
bool LegacyUserSonocraftsFile::readBinary(const char* data, size_t size) {
    if (size < 4) {
        error = "it is cut short";
        return false;
    }
    // The count is signed in this format. One with its top bit set cannot be
    // meant: the file is damaged, not empty, and is kept for the user.
    const auto count = static_cast<juce::int32>(readUint32(data));
    if (count < 0) {
        error = "its entry count is damaged";
        return false;
    }
    size_t position = 4;
    // Takes the text up to the next zero or the end of the data, then steps over the zero. Without
    // a zero, position stops at size; a value still due then comes out empty and the loop below
    // ends.
    const auto nextText = [&] {
        const size_t start = position;
        while (position < size && data[position] != 0)
            ++position;
        const juce::String text = framework::text::Utf8Text::repair(data + start, position - start);
        if (position < size)
            ++position;
        return text;
    };

    for (juce::int32 read = 0; read < count && position < size; ++read) {
        const juce::String key = nextText();
        const juce::String value = nextText();
        // Skipped after the value has been read as well, so that the next text is again a key.
        if (key.isEmpty())
            continue;
        add(key, value);
    }
    return true;
}

bool LegacyUserSonocraftsFile::readXml(const juce::MemoryBlock& bytes) {
    framework::xml::XmlReadLimits limits;
    limits.maxBytes = static_cast<size_t>(kMaxFileBytes);
    limits.maxDepth = 64;
    limits.maxNodes = static_cast<size_t>(kMaxEntries) * 8;
    const auto xml = framework::xml::XmlReader::parse(bytes.getData(), bytes.getSize(), limits);
    // The root is looked at just when parsing succeeded; the message below makes the same
    // distinction.
    if (!xml.wasOk() || !xml.root->hasTagName(kFileTag)) {
        error = "it is not a preset file (" + (xml.wasOk() ? "no " + juce::String(kFileTag) : xml.error) + ")";
        return false;
    }

    for (auto* element : xml.root->getChildWithTagNameIterator(kValueTag)) {
        const juce::String key = element->getStringAttribute(kNameAttribute);
        if (key.isEmpty())
            continue;
        // A value that was XML itself is kept as a child element.
        const auto* child = element->getFirstChildElement();
        const juce::String value = child != nullptr
                                       ? child->toString(juce::XmlElement::TextFormat().singleLine().withoutHeader())
                                       : element->getStringAttribute(kValueAttribute);
        add(key, value);
    }
    return true;
}

// A later entry with the same key replaces the earlier one in its place, as
// the older application read it.
void LegacyUserSonocraftsFile::add(const juce::String& key, const juce::String& value) {
    const auto found = readIndex.find(key);
    const bool isVersion = key == kVersionKey;
    // Replacing works at the limit too, since the list does not grow. The version entry is let in
    // past the limit and not counted, so a full file cannot push it out.
    if (found != readIndex.end()) {
        entries[found->second].value = value;
    } else if (isVersion || presetsRead < kMaxEntries) {
        // The size before the push is the new entry's position: 3 when entries 0 to 2 exist.
        readIndex.emplace(key, entries.size());
        entries.push_back({key, value});
        presetsRead += isVersion ? 0 : 1;
    } else {
        ++entriesOverLimit;
    }
}

int LegacyUserSonocraftsFile::indexOf(const juce::String& key) const {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].key == key)
            return static_cast<int>(i);
    return -1;
}

int LegacyUserSonocraftsFile::getVersion() const {
    const int index = indexOf(kVersionKey);
    // A value that does not start with a number also gives 0, so the constructor treats it like a
    // missing version and sets "1".
    return index < 0 ? 0 : entries[static_cast<size_t>(index)].value.getIntValue();
}

void LegacyUserSonocraftsFile::setValue(const juce::String& key, const juce::String& value) {
    if (key.isEmpty())
        return;
    const int index = indexOf(key);
    if (index < 0)
        entries.push_back({key, value});
    else
        entries[static_cast<size_t>(index)].value = value;
    // Set even when the value is the same as before, so each call with a key leads to a save.
    needsWriting = true;
}

void LegacyUserSonocraftsFile::removeValue(const juce::String& key) {
    const int index = indexOf(key);
    if (key.isEmpty() || index < 0)
        return;
    entries.erase(entries.begin() + index);
    needsWriting = true;
}

// Takes the list as given: the caller must keep the keys unique and include the version entry,
// which is not added again here.
void LegacyUserSonocraftsFile::setAllValues(LegacyEntryList newEntries) {
    entries = std::move(newEntries);
    needsWriting = true;
}

bool LegacyUserSonocraftsFile::save() {
    if (!readable)
        return false;
    // The new content goes to a temporary file first, so an early return leaves the old file
    // untouched.
    const juce::TemporaryFile temp(file);
    {
        juce::FileOutputStream out(temp.getFile());
        if (!out.openedOk())
            return false;
        // The magic number stays outside the compressed data, because read looks at it before
        // expanding anything.
        out.writeInt(static_cast<int>(kMagicCompressed));
        {
            // The inner block matters: destroying the compressor writes the end of its stream,
            // which has to happen before out is flushed and checked. writeInt is little-endian and
            // writeString ends with a zero, as readBinary expects.
            juce::GZIPCompressorOutputStream zipped(out, 9);
            zipped.writeInt(static_cast<int>(entries.size()));
            for (const auto& entry : entries) {
                zipped.writeString(entry.key);
                zipped.writeString(entry.value);
            }
        }
        out.flush();
        // Catches writes that failed along the way, such as on a full disk, before the old file is
        // replaced.
        if (out.getStatus().failed())
            return false;
    }
    if (!replaceFileAtomically(temp.getFile(), file))
        return false;
    needsWriting = false;
    return true;
}

}  // namespace appdatabase
