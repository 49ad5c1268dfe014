#pragma once

#include "device/status/HardwareStatusPackageParserVeskMini.h"

namespace device {

// Vesk-mini compressor/gate platform: the Vesk-mini layout, starting with
// no knob values remembered.
class HardwareStatusPackageParserVeskMiniCompGate : public HardwareStatusPackageParserVeskMini {
public:
    HardwareStatusPackageParserVeskMiniCompGate();
};

}  // namespace device
