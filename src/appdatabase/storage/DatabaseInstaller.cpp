/*
 * Joins the database pieces embedded in the program into one file on disk, and does the reverse by
 * cutting a database file into such pieces. An install collects the pieces, writes them beside the
 * target, reads the result back in full and only then swaps it in. Both directions rely on the
 * same segment names and segment size.
 */
#include "appdatabase/storage/DatabaseInstaller.h"

#include "appdatabase/FileReplace.h"
#include "appdatabase/storage/DatabaseRecovery.h"

#include <cerrno>
#include <cstring>
#include <vector>

namespace appdatabase {

namespace {

constexpr int kSegmentBufferSize = 16384;

ByteSpan lookUp(const ResourceProviderIf& resources, const juce::String& name) {
    ByteSpan piece;
    piece.data = resources.findResource(name, piece.size);
    // Size zero is the one sign of a missing piece that collectPieces tests, whatever the provider
    // left in size.
    if (piece.data == nullptr)
        piece.size = 0;
    return piece;
}

// The pieces to join in order, or nothing when the embedded data is incomplete:
// a gap in the letters, or a piece before the last one of another size.
std::vector<ByteSpan> collectPieces(const ResourceProviderIf& resources) {
    const ByteSpan whole = lookUp(resources, DatabaseInstaller::kSingleResourceName);
    if (whole.size > 0)
        return {whole};

    std::vector<ByteSpan> pieces;
    int index = 0;
    for (; index < DatabaseInstaller::kMaxSegments; ++index) {
        const ByteSpan piece = lookUp(resources, DatabaseInstaller::getSegmentName(index));
        if (piece.size == 0)
            break;
        pieces.push_back(piece);
    }
    // The first loop stopped at a missing index, so the search resumes one past it. With pieces 0,
    // 1 and 3 present, index is 2 and finding 3 rejects the whole set.
    for (int later = index + 1; later < DatabaseInstaller::kMaxSegments; ++later)
        if (lookUp(resources, DatabaseInstaller::getSegmentName(later)).size > 0)
            return {};
    for (size_t i = 0; i + 1 < pieces.size(); ++i)
        if (static_cast<juce::int64>(pieces[i].size) != DatabaseInstaller::kSegmentSize)
            return {};
    return pieces;
}

void removeEntry(const juce::File& file) {
    if (file.isDirectory())
        file.deleteRecursively();
    else
        file.deleteFile();
}

}  // namespace

juce::String DatabaseInstaller::getSegmentName(int index) {
    if (index < 0 || index >= kMaxSegments)
        return {};
    return juce::String(kSegmentPrefix) + juce::String::charToString(kSegmentLetters[index]);
}

juce::Result DatabaseInstaller::installDatabaseFile(const juce::File& target, const ResourceProviderIf& resources,
                                                    const juce::String& key) {
    if (target == juce::File() || target.isDirectory())
        return juce::Result::fail("a folder stands where the library goes");

    const std::vector<ByteSpan> pieces = collectPieces(resources);
    if (pieces.empty())
        return juce::Result::fail("the library this program carries is incomplete");

    const juce::File partial = target.getSiblingFile(target.getFileName() + kPartialSuffix);
    removeEntry(partial);

    bool unread = false;
    auto outcome = writeWholeFile(partial, pieces);
    // An empty damage text alone is not enough: findDamage also returns one when a lock kept it
    // from reading, and then sets unread.
    if (outcome.wasOk() && (DatabaseRecovery::findDamage(partial, key, true, &unread).isNotEmpty() || unread))
        outcome = juce::Result::fail("the library written does not read back");
    else if (outcome.wasOk() && !replaceFileAtomically(partial, target))
        outcome = juce::Result::fail("the library could not be moved into place (" +
                                     juce::String(std::strerror(errno)) + ")");
    if (outcome.failed())
        removeEntry(partial);
    return outcome;
}

bool DatabaseInstaller::writeDatabaseSegments(const juce::File& source) {
    if (!source.existsAsFile())
        return false;

    const juce::int64 length = source.getSize();
    // The limit is 26 * 10,000,000 = 260,000,000 bytes, which keeps index below within the
    // letters.
    if (length > kSegmentSize * kMaxSegments)
        return false;

    juce::FileInputStream input(source);
    if (!input.openedOk())
        return false;

    for (int index = 0; index < kMaxSegments; ++index)
        removeEntry(source.getSiblingFile(getSegmentName(index)));

    // The read position drives the loop: 25,000,000 bytes give two full pieces and one of
    // 5,000,000. An empty source yields no piece and still returns true.
    for (int index = 0; input.getPosition() < length; ++index) {
        juce::FileOutputStream output(source.getSiblingFile(getSegmentName(index)), kSegmentBufferSize);
        if (!output.openedOk())
            return false;
        const juce::int64 wanted = juce::jmin(kSegmentSize, length - input.getPosition());
        if (output.writeFromInputStream(input, wanted) != wanted)
            return false;
        // The last bytes may still sit in the buffer, so a full disk can show up only after this
        // flush.
        output.flush();
        if (!output.getStatus().wasOk())
            return false;
    }
    return true;
}

}  // namespace appdatabase
