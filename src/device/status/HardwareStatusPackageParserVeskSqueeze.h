#pragma once

#include "device/status/HardwareStatusPackageParser.h"

namespace device {

// Vesk squeeze platform: four knobs, the squeeze footswitch, two dip switches
// and two toggles (kept, not reported).
class HardwareStatusPackageParserVeskSqueeze : public HardwareStatusPackageParser {
public:
    HardwareStatusPackageParserVeskSqueeze();

    void parseStatus(const ByteArray& payload) override;
    void reset() override;

private:
    ValueList knobs;
    ValueList toggles;
    ValueList squeeze;
    DipPair dips = kNoDipPair;
};

}  // namespace device
