#pragma once

#include "appdatabase/BE_Sonocraft.h"

namespace appdatabase {

// The preset validator as the legacy import and the content import use it.
class PresetValidatorIf {
public:
    virtual ~PresetValidatorIf() = default;

    // Checks the preset (keeping the issue in the report when asked) and
    // answers whether it is valid; a failure is also sent as a usage event.
    virtual bool validateAndReport(const BE_Sonocraft& sonocraft, bool report) = 0;

    // The same check without the usage event: for the user's own presets,
    // whose names never leave the machine.
    virtual bool validateSonocraft(const BE_Sonocraft& sonocraft, bool report) = 0;
};

}  // namespace appdatabase
