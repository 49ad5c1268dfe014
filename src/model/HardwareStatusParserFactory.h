#pragma once

#include "device/status/HardwareStatusPackageParser.h"

#include <cstdint>
#include <memory>
#include <string>

namespace model {

// The hardware-status decoder a product's catalogue row names by class name;
// null for an empty or unknown name. The decoders of this device link read
// their layout from the platform alone, so the row's argument and option are
// accepted but not needed.
std::unique_ptr<device::HardwareStatusPackageParser> makeHardwareStatusParser(const std::string& className,
                                                                              int32_t argument, bool option);

}  // namespace model
