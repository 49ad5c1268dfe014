#pragma once

#include <juce_core/juce_core.h>

namespace model {

// The user's profile picture in the image folder: "UserProfileImage_" + the
// user id + ".png" or ".jpg". A dropped picture is checked by its header
// before it is decoded, scaled so that its shorter side is kSide pixels, and
// written beside its final name before it takes that name, so a failed write
// leaves the earlier picture in place.
class UserProfileImage {
public:
    static constexpr int kSide = 400;
    static constexpr juce::int64 kMaxFileBytes = 100000000;

    static juce::String getFileName(const juce::String& userId, bool png);

    // Stores the picture for the user; the file name written, or empty when
    // the picture was refused or could not be written.
    static juce::String store(const juce::File& source, const juce::File& imageFolder, const juce::String& userId);
    // The stored picture's full path (".jpg" first), or empty.
    static juce::String findPath(const juce::File& imageFolder, const juce::String& userId);
};

}  // namespace model
