/*
 * Decodes the two toggles and the pedal's presence from a status package and posts each only when
 * it changed.
 */
#include "device/status/HardwareStatusPackageParserQuillon.h"

#include "device/sysex/PayloadReader.h"

namespace device {

namespace {
// Byte 29, the second toggle, is the last one read.
constexpr size_t kQuillonLayoutLength = 30;
}

HardwareStatusPackageParserQuillon::HardwareStatusPackageParserQuillon()
    : HardwareStatusPackageParser("HardwareStatusPackageParserQuillon") {}

void HardwareStatusPackageParserQuillon::parseStatus(const ByteArray& payload) {
    if (payload.size() < kQuillonLayoutLength)
        return;

    PayloadReader reader(payload);
    if (update(toggles, ValueList{reader.readInt8(28), reader.readInt8(29)}))
        postToggles(toggles);
    // Bit 6 of byte 24 is set while no pedal is plugged in.
    if (update(sense, int32_t{reader.readBit(24, 6) ? 0 : 1}))
        postExpressionPedalSense(sense);
}

// An empty list and kNoSense match no decoded value, so the next full package posts both events.
void HardwareStatusPackageParserQuillon::reset() {
    toggles.clear();
    sense = kNoSense;
    toggleOverride = kNoToggleOverride;
}

}  // namespace device
