/*
 * Reuses the three-knob parser unchanged, giving it another class name and an empty starting list.
 */
#include "device/status/HardwareStatusPackageParserVeskMiniCompGate.h"

namespace device {

HardwareStatusPackageParserVeskMiniCompGate::HardwareStatusPackageParserVeskMiniCompGate()
    : HardwareStatusPackageParserVeskMini("HardwareStatusPackageParserVeskMiniCompGate", {}) {}

}  // namespace device
