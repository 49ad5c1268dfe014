#pragma once

#include <juce_core/juce_core.h>

namespace storage {

// An empty user profile: the data folder lives under a fresh temporary root
// while the object lives; the root and everything in it go with it.
class TemporaryProfile {
public:
    TemporaryProfile();
    ~TemporaryProfile();

    TemporaryProfile(const TemporaryProfile&) = delete;
    TemporaryProfile& operator=(const TemporaryProfile&) = delete;

    const juce::File& getRoot() const { return root; }
    // The data folder "SonoCraft" (created).
    juce::File getDataFolder() const;

private:
    juce::File root;
};

}  // namespace storage
