// Feeds embedded database pieces of any size and content to the installer:
// the first byte says how the rest is cut into pieces (or handed over whole).
// Whatever it installs must open as a sound library; whatever it refuses
// leaves neither the target nor the partial file behind.
#include "appdatabase/storage/DatabaseInstaller.h"
#include "appdatabase/storage/DatabaseRecovery.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>

namespace {

class Pieces : public appdatabase::ResourceProviderIf {
public:
    const void* findResource(const juce::String& name, size_t& size) const override {
        const auto found = pieces.find(name);
        if (found == pieces.end()) {
            size = 0;
            return nullptr;
        }
        size = found->second.getSize();
        return found->second.getData();
    }
    std::map<juce::String, juce::MemoryBlock> pieces;
};

// One folder per process, removed with what is in it when the process ends.
struct ScratchFolder {
    ScratchFolder() { folder.createDirectory(); }
    ~ScratchFolder() { folder.deleteRecursively(); }
    const juce::File folder = juce::File::createTempFile("segment-install-fuzzer");
};

const juce::File& scratchFolder() {
    static const ScratchFolder scratch;
    return scratch.folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    Pieces resources;
    const int cut = data[0] % 4;  // 0: one resource; else that many pieces, the middle one maybe missing
    const auto* rest = reinterpret_cast<const char*>(data + 1);
    const size_t restSize = size - 1;
    if (cut == 0) {
        resources.pieces[appdatabase::DatabaseInstaller::kSingleResourceName] = juce::MemoryBlock(rest, restSize);
    } else {
        const size_t each = restSize / static_cast<size_t>(cut + 1) + 1;
        for (int i = 0; i <= cut; ++i) {
            const size_t start = std::min(restSize, static_cast<size_t>(i) * each);
            const size_t end = std::min(restSize, start + each);
            if (data[0] & 0x10 && i == 1)
                continue;
            resources.pieces[appdatabase::DatabaseInstaller::getSegmentName(i)] =
                juce::MemoryBlock(rest + start, end - start);
        }
    }

    const juce::File target = scratchFolder().getChildFile("databaseV1.sqlite3");
    target.deleteFile();
    const bool installed = appdatabase::DatabaseInstaller::installDatabaseFile(target, resources, "");
    if (installed && appdatabase::DatabaseRecovery::findDamage(target, "").isNotEmpty())
        std::abort();
    if (!installed && target.exists())
        std::abort();
    if (scratchFolder().getChildFile("databaseV1.sqlite3.partial").exists())
        std::abort();
    return 0;
}
