#pragma once

#include "appdatabase/BE_Sonocraft.h"

namespace appdatabase {

// The preset validator as the legacy import uses it.
class PresetValidatorIf {
public:
    virtual ~PresetValidatorIf() = default;

    // Checks the preset (keeping the issue in the report when asked) and
    // answers whether it is valid.
    virtual bool validateAndReport(const BE_Sonocraft& sonocraft, bool report) = 0;
};

}  // namespace appdatabase
