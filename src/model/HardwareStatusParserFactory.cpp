/*
 * Looks a class name up in a fixed table and creates the matching hardware-status decoder. Each
 * successful call makes a new object that belongs to the caller.
 */
#include "model/HardwareStatusParserFactory.h"

#include "device/status/HardwareStatusPackageParserQuillon.h"
#include "device/status/HardwareStatusPackageParserTesselIC4.h"
#include "device/status/HardwareStatusPackageParserV4.h"
#include "device/status/HardwareStatusPackageParserVesk.h"
#include "device/status/HardwareStatusPackageParserVeskCompGate.h"
#include "device/status/HardwareStatusPackageParserVeskMini.h"
#include "device/status/HardwareStatusPackageParserVeskMiniCompGate.h"
#include "device/status/HardwareStatusPackageParserVeskSqueeze.h"

namespace model {

namespace {

// Gives every decoder type the same plain function signature, so that its address fits the table
// below. The decoder has to derive from the common base for the returned pointer to convert.
template <typename Parser>
std::unique_ptr<device::HardwareStatusPackageParser> make() {
    return std::make_unique<Parser>();
}

}  // namespace

std::unique_ptr<device::HardwareStatusPackageParser> makeHardwareStatusParser(const std::string& className,
                                                                              int32_t /*argument*/, bool /*option*/) {
    using Factory = std::unique_ptr<device::HardwareStatusPackageParser> (*)();
    struct Entry {
        const char* className;
        Factory factory;
    };
    // A further decoder needs its include and a row here. The text must equal the requested name
    // exactly, including case.
    static constexpr Entry kParsers[] = {
        {"HardwareStatusPackageParserVesk", &make<device::HardwareStatusPackageParserVesk>},
        {"HardwareStatusPackageParserVeskMini", &make<device::HardwareStatusPackageParserVeskMini>},
        {"HardwareStatusPackageParserVeskCompGate", &make<device::HardwareStatusPackageParserVeskCompGate>},
        {"HardwareStatusPackageParserVeskMiniCompGate", &make<device::HardwareStatusPackageParserVeskMiniCompGate>},
        {"HardwareStatusPackageParserVeskSqueeze", &make<device::HardwareStatusPackageParserVeskSqueeze>},
        {"HardwareStatusPackageParserV4", &make<device::HardwareStatusPackageParserV4>},
        {"HardwareStatusPackageParserTesselIC4", &make<device::HardwareStatusPackageParserTesselIC4>},
        {"HardwareStatusPackageParserQuillon", &make<device::HardwareStatusPackageParserQuillon>},
    };
    // Whole names are compared, so a name that begins with another one, as VeskMini does with
    // Vesk, cannot hit the wrong row and the row order does not matter.
    for (const auto& entry : kParsers)
        if (className == entry.className)
            return entry.factory();
    // Callers have to test for null before using the decoder.
    return nullptr;
}

}  // namespace model
