/*
 * Reads knobs, a squeeze value, dip switches and toggles from one package. Knobs and squeeze share
 * one post, so a change in either sends both; the dip switches are posted separately.
 */
#include "device/status/HardwareStatusPackageParserVeskSqueeze.h"

#include "device/sysex/PayloadReader.h"

namespace device {

namespace {
constexpr size_t kVeskSqueezeLayoutLength = 23;
}

HardwareStatusPackageParserVeskSqueeze::HardwareStatusPackageParserVeskSqueeze()
    : HardwareStatusPackageParser("HardwareStatusPackageParserVeskSqueeze") {}

void HardwareStatusPackageParserVeskSqueeze::parseStatus(const ByteArray& payload) {
    if (payload.size() < kVeskSqueezeLayoutLength)
        return;

    PayloadReader reader(payload);
    toggles = {reader.readInt8(21), reader.readInt8(22)};

    // Both updates run before the test: written directly inside the || condition, a knob change
    // would skip the squeeze update and leave squeeze[0] stale or absent.
    const bool knobsChanged = update(knobs, readKnobs(payload, 4));
    const bool squeezeChanged = update(squeeze, ValueList{reader.readUInt16LittleEndian(12)});
    if (knobsChanged || squeezeChanged)
        postPotentiometerValues(knobs, squeeze[0], kAbsent);
    if (update(dips, DipPair{reader.readBit(20, 4), reader.readBit(20, 3)}))
        postDipSwitches(dips);
}

void HardwareStatusPackageParserVeskSqueeze::reset() {
    knobs.clear();
    toggles.clear();
    squeeze.clear();
    dips = kNoDipPair;
    toggleOverride = kNoToggleOverride;
}

}  // namespace device
