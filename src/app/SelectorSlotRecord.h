#pragma once

#include <juce_core/juce_core.h>

#include <optional>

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

    // Where the selector stood when it was last reported.
    struct SelectorReport {
        int switchId = 0;
        int position = 0;
    };

    explicit SelectorSlotRecord(ApplicationCore& core);

    // The connected pedal is a legacy one whose preset selector chooses among its slots.
    bool selectsSlots() const;

    // The connected pedal's current slot holds that preset now.
    void remember(const juce::String& sonocraftId);

    // A pedal just connected: one with selectable slots may report its
    // selector before its serial number, while its slots are still empty in
    // the window, and the preset shown would go into the slot it plays. Its
    // selector is held back until endWait(); true for such a pedal.
    bool beginWait();
    bool isWaiting() const { return waiting; }
    // Keeps the selector's latest report while waiting.
    void hold(int switchId, int position) { held = SelectorReport{switchId, position}; }
    // Once the connected pedal has told its serial number: its slots that hold
    // nothing in the window get their recorded presets back, as stored.
    void restore();
    // The wait is over (the serial number came, is taken as not coming, or
    // the pedal went): the selector's report held meanwhile, to act upon.
    std::optional<SelectorReport> endWait();

private:
    // Empty unless a pedal with selectable slots and a serial number is connected.
    juce::String key() const;

    ApplicationCore& core;
    bool waiting = false;
    std::optional<SelectorReport> held;
};

}  // namespace app
