/*
 * Posts three knob values when update finds them different from the remembered list, which a
 * derived class may seed with its own starting values. There are no switches or toggles in this
 * layout.
 */
#include "device/status/HardwareStatusPackageParserVeskMini.h"

namespace device {

namespace {
constexpr size_t kVeskMiniLayoutLength = 6;
}

HardwareStatusPackageParserVeskMini::HardwareStatusPackageParserVeskMini()
    : HardwareStatusPackageParserVeskMini("HardwareStatusPackageParserVeskMini", {-1, -1, -1}) {}

// Sets the first comparison's baseline; reset later leaves an empty list, whatever was passed
// here.
HardwareStatusPackageParserVeskMini::HardwareStatusPackageParserVeskMini(juce::String className, ValueList initialKnobs)
    : HardwareStatusPackageParser(std::move(className)), knobs(std::move(initialKnobs)) {}

void HardwareStatusPackageParserVeskMini::parseStatus(const ByteArray& payload) {
    if (payload.size() < kVeskMiniLayoutLength)
        return;

    if (update(knobs, readKnobs(payload, 3)))
        postPotentiometerValues(knobs, kAbsent, kAbsent);
}

void HardwareStatusPackageParserVeskMini::reset() {
    knobs.clear();
}

}  // namespace device
