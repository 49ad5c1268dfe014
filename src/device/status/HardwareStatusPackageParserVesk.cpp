/*
 * Compares each status package with the values remembered from earlier ones and posts knobs and
 * dip switches only when update returns true. The toggle is stored but not posted; with the
 * override set it replaces knob 1 before the comparison, so a toggle move can cause a knob post.
 */
#include "device/status/HardwareStatusPackageParserVesk.h"

#include "device/sysex/PayloadReader.h"

namespace device {

namespace {
constexpr size_t kVeskLayoutLength = 13;

// Toggle positions 1, 2 and 3 set knob 1 to its minimum, maximum and middle.
int32_t overriddenKnob1(int32_t toggle, int32_t knob1) {
    switch (toggle) {
        case 1:
            return 0;
        case 2:
            return 1023;
        case 3:
            return 511;
        default:
            return knob1;
    }
}
}  // namespace

HardwareStatusPackageParserVesk::HardwareStatusPackageParserVesk()
    : HardwareStatusPackageParser("HardwareStatusPackageParserVesk") {}

void HardwareStatusPackageParserVesk::parseStatus(const ByteArray& payload) {
    // Byte 12 is the highest offset asked of the reader below, so 13 bytes cover it.
    if (payload.size() < kVeskLayoutLength)
        return;

    PayloadReader reader(payload);
    // The low two bits give the position: 0x0E gives 2, which turns knob 1 into 1023 under the
    // override; 0 leaves it as read.
    const int32_t toggle = reader.readUInt8(12) & 0x03;
    toggles = {toggle};

    ValueList currentKnobs = readKnobs(payload, 4);
    if (toggleOverride != kNoToggleOverride)
        currentKnobs[0] = overriddenKnob1(toggle, currentKnobs[0]);

    if (update(knobs, currentKnobs))
        postPotentiometerValues(knobs, kAbsent, kAbsent);
    if (update(dips, DipPair{reader.readBit(10, 5), reader.readBit(10, 6)}))
        postDipSwitches(dips);
}

void HardwareStatusPackageParserVesk::reset() {
    knobs.clear();
    toggles.clear();
    dips = kNoDipPair;
    toggleOverride = kNoToggleOverride;
}

}  // namespace device
