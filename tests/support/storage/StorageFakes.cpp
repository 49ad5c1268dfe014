/*
 * Answers from maps and lists that the test fills in, in place of real data. Both validator entry
 * points go through `record`, which logs the call before it decides, so rejected presets appear in
 * the log too.
 */
#include "storage/StorageFakes.h"

#include "appdatabase/storage/DatabaseInstaller.h"

namespace storage {

void FakeResources::addSegmentFilesFrom(const juce::File& folder) {
    for (int index = 0; index < appdatabase::DatabaseInstaller::kMaxSegments; ++index) {
        const juce::String name = appdatabase::DatabaseInstaller::getSegmentName(index);
        juce::MemoryBlock bytes;
        // A file that cannot be loaded is skipped and the later names are still tried, so gaps in
        // the numbering do no harm.
        if (folder.getChildFile(name).loadFileAsData(bytes))
            add(name, std::move(bytes));
    }
}

const void* FakeResources::findResource(const juce::String& name, size_t& size) const {
    const auto found = resources.find(name);
    if (name.isEmpty() || found == resources.end()) {
        size = 0;
        return nullptr;
    }
    size = found->second.getSize();
    // The pointer still belongs to the map entry; removing or replacing that resource ends its
    // validity.
    return found->second.getData();
}

int FakeLegacyPresetSizes::getRawPresetDataSize(int pedalProductId) const {
    const auto found = sizes.find(pedalProductId);
    // An id without an entry in `sizes` answers -4.
    return found != sizes.end() ? found->second : -4;
}

bool FakeValidator::validateAndReport(const appdatabase::BE_Sonocraft& sonocraft, bool report) {
    return record(sonocraft, report, true);
}

bool FakeValidator::validateSonocraft(const appdatabase::BE_Sonocraft& sonocraft, bool report) {
    return record(sonocraft, report, false);
}

bool FakeValidator::record(const appdatabase::BE_Sonocraft& sonocraft, bool report, bool sendsUsageEvent) {
    // A preset without an artist is logged with an empty artist name.
    calls.push_back({sonocraft.id, sonocraft.creatorId, sonocraft.artist != nullptr ? sonocraft.artist->name : "",
                     sonocraft.modelId, report, sendsUsageEvent});
    return !rejectedIds.contains(sonocraft.id);
}

}  // namespace storage
