/*
 * Reads four knobs and two dip switches and posts the two groups separately, each only when update
 * returns true for it. A package under 11 bytes is ignored and leaves the remembered values as
 * they were.
 */
#include "device/status/HardwareStatusPackageParserVeskCompGate.h"

#include "device/sysex/PayloadReader.h"

namespace device {

namespace {
constexpr size_t kVeskCompGateLayoutLength = 11;
}

HardwareStatusPackageParserVeskCompGate::HardwareStatusPackageParserVeskCompGate()
    : HardwareStatusPackageParser("HardwareStatusPackageParserVeskCompGate") {}

void HardwareStatusPackageParserVeskCompGate::parseStatus(const ByteArray& payload) {
    if (payload.size() < kVeskCompGateLayoutLength)
        return;

    PayloadReader reader(payload);
    if (update(knobs, readKnobs(payload, 4)))
        postPotentiometerValues(knobs, kAbsent, kAbsent);
    // Bit 4 fills the first switch and bit 3 the second: 0x10 gives true, false.
    if (update(dips, DipPair{reader.readBit(10, 4), reader.readBit(10, 3)}))
        postDipSwitches(dips);
}

void HardwareStatusPackageParserVeskCompGate::reset() {
    knobs.clear();
    dips = kNoDipPair;
}

}  // namespace device
