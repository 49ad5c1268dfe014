#pragma once

#include "device/status/HardwareStatusPackageParser.h"

namespace device {

// Vesk platform: four knobs, two dip switches and a three-position toggle
// whose position, with the toggle override set, stands in for knob 1.
class HardwareStatusPackageParserVesk : public HardwareStatusPackageParser {
public:
    HardwareStatusPackageParserVesk();

    void parseStatus(const ByteArray& payload) override;
    void reset() override;

private:
    ValueList knobs;
    ValueList toggles;
    DipPair dips = kNoDipPair;
};

}  // namespace device
