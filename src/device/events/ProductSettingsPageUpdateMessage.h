/*
 * Carries a page's text as event type 9; the text is owned, so it stays valid as long as the
 * event.
 */
#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace device {

class ProductSettingsPageUpdateMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 9;

    explicit ProductSettingsPageUpdateMessage(juce::String pageText)
        : DeviceLinkMessage(kType, "ProductSettingsPageUpdateMessage"), text(std::move(pageText)) {}

    const juce::String text;
};

}  // namespace device
