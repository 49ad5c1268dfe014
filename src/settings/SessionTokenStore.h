#pragma once

#include <juce_core/juce_core.h>

namespace settings {

// Keeps the cloud session token between runs in its own file in the data
// folder, readable and writable by the user alone (mode 0600), never in the
// settings file. The account password is never kept anywhere.
class SessionTokenStore {
public:
    static constexpr const char* kFileName = "session.token";

    explicit SessionTokenStore(const juce::File& dataFolder);

    // Replaces the stored token in one step; false when it could not be written.
    bool save(const juce::String& token) const;
    // The stored token, or empty.
    juce::String load() const;
    // True when no token is stored afterwards.
    bool erase() const;

    const juce::File& getFile() const { return file; }

private:
    juce::File file;
};

}  // namespace settings
