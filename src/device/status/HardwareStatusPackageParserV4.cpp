/*
 * Decodes toggles, knobs, dip switches and the expression pedal's raw value, posting all but the
 * last only on a change.
 */
#include "device/status/HardwareStatusPackageParserV4.h"

#include "device/sysex/PayloadReader.h"

namespace device {

namespace {
// Byte 20, with the dip switches, is the last one read.
constexpr size_t kV4LayoutLength = 21;
}

HardwareStatusPackageParserV4::HardwareStatusPackageParserV4()
    : HardwareStatusPackageParser("HardwareStatusPackageParserV4") {}

void HardwareStatusPackageParserV4::parseStatus(const ByteArray& payload) {
    if (payload.size() < kV4LayoutLength)
        return;

    PayloadReader reader(payload);
    const int32_t toggle1 = reader.readUInt8(12) & 0x03;
    // Two separate bits form one position from 0 to 3: both set give 1 | 2 = 3.
    const int32_t toggle2 = (reader.readBit(8, 4) ? 1 : 0) | (reader.readBit(11, 6) ? 2 : 0);

    if (update(toggles, ValueList{toggle1, toggle2}))
        postToggles(toggles);
    // Sent with every full package, as no former value is stored.
    postExpressionPedalAdcValue(reader.readUInt16LittleEndian(18));
    if (update(knobs, readKnobs(payload, 4)))
        postPotentiometerValues(knobs, kAbsent, kAbsent);
    if (update(dips, DipPair{reader.readBit(20, 4), reader.readBit(20, 3)}))
        postDipSwitches(dips);
}

void HardwareStatusPackageParserV4::reset() {
    knobs.clear();
    toggles.clear();
    dips = kNoDipPair;
    toggleOverride = kNoToggleOverride;
}

}  // namespace device
