#pragma once

#include "device/status/HardwareStatusPackageParser.h"

namespace device {

// Vesk compressor/gate platform: four knobs and two dip switches.
class HardwareStatusPackageParserVeskCompGate : public HardwareStatusPackageParser {
public:
    HardwareStatusPackageParserVeskCompGate();

    void parseStatus(const ByteArray& payload) override;
    void reset() override;

private:
    ValueList knobs;
    DipPair dips = kNoDipPair;
};

}  // namespace device
