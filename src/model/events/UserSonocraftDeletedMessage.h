/*
 * Carries the result of a deletion with the id it concerned, so success and failure share one
 * message type.
 */
#pragma once

#include "device/events/DeviceLinkMessage.h"

#include <cstdint>

namespace model {

// The outcome of deleting a user SonoCraft.
class UserSonocraftDeletedMessage : public device::DeviceLinkMessage {
public:
    static constexpr int kType = 60;

    UserSonocraftDeletedMessage(uint8_t wasSuccessful_, juce::String sonocraftId_)
        : DeviceLinkMessage(kType, "UserSonocraftDeletedMessage"),
          wasSuccessful(wasSuccessful_),
          sonocraftId(std::move(sonocraftId_)) {}

    // Holds the number exactly as passed in; it is not reduced to 0 or 1.
    const uint8_t wasSuccessful;
    const juce::String sonocraftId;
};

}  // namespace model
