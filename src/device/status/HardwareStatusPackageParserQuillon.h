#pragma once

#include "device/status/HardwareStatusPackageParser.h"

namespace device {

// The pedalboard: two toggles and the expression pedal's presence.
class HardwareStatusPackageParserQuillon : public HardwareStatusPackageParser {
public:
    HardwareStatusPackageParserQuillon();

    void parseStatus(const ByteArray& payload) override;
    void reset() override;

private:
    ValueList toggles;
    int32_t sense = kNoSense;
};

}  // namespace device
