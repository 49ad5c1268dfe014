/*
 * Test doubles for four storage interfaces, steered by state the test sets directly: public
 * fields, or `add` and `remove` for the embedded data. They read that state at the moment of the
 * call, so a change made halfway through a test counts from the next call on. The validator also
 * keeps a log for the test to check afterwards.
 */
#pragma once

#include "appdatabase/storage/LegacyPresetSizeIf.h"
#include "appdatabase/storage/PresetValidatorIf.h"
#include "appdatabase/storage/ResourceProviderIf.h"
#include "appdatabase/storage/UserAccountIf.h"

#include <map>
#include <vector>

namespace storage {

// Embedded data by name, as the executable would carry it.
class FakeResources : public appdatabase::ResourceProviderIf {
public:
    // Adding a name again replaces its bytes, so a pointer found earlier under that name must not
    // be used any more.
    void add(const juce::String& name, juce::MemoryBlock bytes) { resources[name] = std::move(bytes); }
    void remove(const juce::String& name) { resources.erase(name); }
    // Every file "dbsegmenta?" beside the source becomes a resource of its name.
    void addSegmentFilesFrom(const juce::File& folder);

    const void* findResource(const juce::String& name, size_t& size) const override;

private:
    std::map<juce::String, juce::MemoryBlock> resources;
};

class FakeUserAccount : public appdatabase::UserAccountIf {
public:
    juce::String getUserId() const override { return userId; }
    // Starts as the local creator; a test assigns another id to act as a different user.
    juce::String userId = appdatabase::BE_Artist::kLocalCreatorId;
};

class FakeLegacyPresetSizes : public appdatabase::LegacyPresetSizeIf {
public:
    int getRawPresetDataSize(int pedalProductId) const override;
    std::map<int, int> sizes;
};

class FakeValidator : public appdatabase::PresetValidatorIf {
public:
    bool validateAndReport(const appdatabase::BE_Sonocraft& sonocraft, bool report) override;
    bool validateSonocraft(const appdatabase::BE_Sonocraft& sonocraft, bool report) override;

    struct Call {
        juce::String id;
        juce::String creatorId;
        juce::String artistName;
        int modelId;
        bool report;
        // True for calls through `validateAndReport`, false for `validateSonocraft`; the fake
        // itself sends nothing.
        bool sendsUsageEvent;
    };
    std::vector<Call> calls;
    // Presets with these ids fail; every other one passes.
    juce::StringArray rejectedIds;

private:
    bool record(const appdatabase::BE_Sonocraft& sonocraft, bool report, bool sendsUsageEvent);
};

}  // namespace storage
