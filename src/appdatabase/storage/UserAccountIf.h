#pragma once

#include "appdatabase/BE_Artist.h"

#include <juce_core/juce_core.h>

namespace appdatabase {

// What the storage needs of the cloud account: who creates presets now.
class UserAccountIf {
public:
    virtual ~UserAccountIf() = default;

    // The signed-in user's id, or BE_Artist::kLocalCreatorId when no one is signed in.
    virtual juce::String getUserId() const = 0;
};

}  // namespace appdatabase
