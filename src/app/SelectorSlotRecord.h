#pragma once

#include <juce_core/juce_core.h>

namespace app {

class ApplicationCore;

// What the application put into each slot of a pedal whose preset selector
// chooses among its slots. Such a pedal keeps a preset in each slot over an
// unplug and a restart but tells only where its selector stands, so the
// window finds each slot's preset again in this record, kept in the settings
// under the pedal's product and serial number. Message thread only.
class SelectorSlotRecord {
public:
    // A settings key starts so and ends with "<product id>.<serial number>";
    // its value names the preset of each slot in order, "|" between them.
    static constexpr const char* kKeyPrefix = "selectorSlotPresets.";

    explicit SelectorSlotRecord(ApplicationCore& core);

    // The connected pedal's current slot holds that preset now.
    void remember(const juce::String& sonocraftId);
    // Once the connected pedal has told its serial number: its slots that hold
    // nothing in the window get their recorded presets back, as stored.
    void restore();

private:
    // Empty unless a pedal with selectable slots and a serial number is connected.
    juce::String key() const;

    ApplicationCore& core;
};

}  // namespace app
