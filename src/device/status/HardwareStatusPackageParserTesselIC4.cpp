/*
 * Compares each decoded group of values with the stored one and posts those that changed; knobs,
 * squeeze and expression pedal go out together.
 */
#include "device/status/HardwareStatusPackageParserTesselIC4.h"

#include "device/sysex/PayloadReader.h"

namespace device {

namespace {
// The expression value fills bytes 29 and 30, the last ones read.
constexpr size_t kTesselIC4LayoutLength = 31;
}

HardwareStatusPackageParserTesselIC4::HardwareStatusPackageParserTesselIC4()
    : HardwareStatusPackageParser("HardwareStatusPackageParserTesselIC4") {}

void HardwareStatusPackageParserTesselIC4::parseStatus(const ByteArray& payload) {
    if (payload.size() < kTesselIC4LayoutLength)
        return;

    PayloadReader reader(payload);
    // The three updates run before the test: inside the || a changed knob would skip the others
    // and leave their stored values old.
    const bool knobsChanged = update(knobs, readKnobs(payload, 4));
    const bool squeezeChanged = update(squeeze, ValueList{reader.readUInt16LittleEndian(18)});
    const bool pedalChanged = update(pedal, ValueList{reader.readUInt16LittleEndian(29)});
    if (knobsChanged || squeezeChanged || pedalChanged)
        postPotentiometerValues(knobs, squeeze[0], pedal[0]);
    if (update(dips, DipPair{reader.readBit(26, 4), reader.readBit(26, 3)}))
        postDipSwitches(dips);
    if (update(sense, int32_t{reader.readBit(26, 5)}))
        postExpressionPedalSense(sense);
}

void HardwareStatusPackageParserTesselIC4::reset() {
    knobs.clear();
    squeeze.clear();
    pedal.clear();
    dips = kNoDipPair;
    sense = kNoSense;
    toggleOverride = kNoToggleOverride;
}

}  // namespace device
