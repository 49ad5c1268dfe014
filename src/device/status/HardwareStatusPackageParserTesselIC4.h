#pragma once

#include "device/status/HardwareStatusPackageParser.h"

namespace device {

// Tessel platform: four knobs, the squeeze footswitch, the expression pedal
// (presence and value) and two dip switches.
class HardwareStatusPackageParserTesselIC4 : public HardwareStatusPackageParser {
public:
    HardwareStatusPackageParserTesselIC4();

    void parseStatus(const ByteArray& payload) override;
    void reset() override;

private:
    ValueList knobs;
    ValueList squeeze;
    ValueList pedal;
    DipPair dips = kNoDipPair;
    int32_t sense = kNoSense;
};

}  // namespace device
