#pragma once

#include <juce_core/juce_core.h>

namespace appdatabase {

// What the storage needs of the cloud account: who creates presets now.
class UserAccountIf {
public:
    static constexpr const char* kLocalUserId = "local";

    virtual ~UserAccountIf() = default;

    // The signed-in user's id, or "local" when no one is signed in.
    virtual juce::String getUserId() const = 0;
};

}  // namespace appdatabase
