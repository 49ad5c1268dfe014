#pragma once

#include "device/services/EventSinkIf.h"
#include "device/sysex/ByteArray.h"

#include <array>
#include <cstdint>
#include <vector>

namespace device {

// Decodes the hardware-status packages (command 0x08) of one hardware
// platform, remembers the values it reported last and turns every change
// into an event. Packages shorter than the platform's layout are dropped.
class HardwareStatusPackageParser {
public:
    static constexpr int32_t kNoToggleOverride = -1;

    virtual ~HardwareStatusPackageParser() = default;

    // `payload` is the unpacked payload of one 0x08 frame.
    virtual void parseStatus(const ByteArray& payload) = 0;

    // Forgets what was reported, so the next package reports everything.
    virtual void reset() = 0;

    const juce::String& getName() const { return name; }

    // Gives all five listeners the same sink (none to silence the decoder).
    void setListeners(EventSinkIf* sink);

    // Not owned; an absent listener gets nothing, the values are remembered
    // all the same.
    EventSinkIf* potentiometerListener = nullptr;
    EventSinkIf* dipSwitchListener = nullptr;
    EventSinkIf* toggleSwitchListener = nullptr;
    EventSinkIf* expressionPedalAdcListener = nullptr;
    EventSinkIf* expressionPedalSenseListener = nullptr;

    // Set by the application for products with a toggle switch; only the
    // Vesk decoder reads it.
    int32_t toggleOverride = kNoToggleOverride;

protected:
    using DipPair = std::array<int32_t, 2>;
    using ValueList = std::vector<int32_t>;

    static constexpr DipPair kNoDipPair{-1, -1};
    static constexpr int32_t kNoSense = -1;
    static constexpr int16_t kAbsent = -1;

    explicit HardwareStatusPackageParser(juce::String className);

    // Stores `current` and answers whether it differs from what was stored;
    // an empty or differently sized list always counts as changed.
    template <typename Value>
    static bool update(Value& stored, const Value& current) {
        const bool changed = stored != current;
        stored = current;
        return changed;
    }

    // Reads knobs 1 to `count`: 16-bit little-endian fields at offsets 0, 2, 4, 6.
    static ValueList readKnobs(const ByteArray& payload, size_t count);

    void postPotentiometerValues(const ValueList& knobs, int32_t squeeze, int32_t expression) const;
    void postDipSwitches(const DipPair& dips) const;
    void postToggles(const ValueList& toggles) const;
    void postExpressionPedalSense(int32_t sense) const;
    void postExpressionPedalAdcValue(int32_t adcValue) const;

private:
    const juce::String name;
};

}  // namespace device
