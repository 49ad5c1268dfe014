#pragma once

#include "device/status/HardwareStatusPackageParser.h"

namespace device {

// V4 platform: four knobs, two toggles, the expression-pedal ADC value
// (reported with every package) and two dip switches.
class HardwareStatusPackageParserV4 : public HardwareStatusPackageParser {
public:
    HardwareStatusPackageParserV4();

    void parseStatus(const ByteArray& payload) override;
    void reset() override;

private:
    ValueList knobs;
    ValueList toggles;
    DipPair dips = kNoDipPair;
};

}  // namespace device
