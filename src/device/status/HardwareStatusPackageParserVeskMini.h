/*
 * Declares a three-knob status parser that a derived class can reuse under its own class name and
 * with its own starting knob values.
 */
#pragma once

#include "device/status/HardwareStatusPackageParser.h"

namespace device {

// Vesk-mini platform: three knobs.
class HardwareStatusPackageParserVeskMini : public HardwareStatusPackageParser {
public:
    HardwareStatusPackageParserVeskMini();

    void parseStatus(const ByteArray& payload) override;
    void reset() override;

protected:
    // Derived classes inherit parseStatus and change only these two values.
    HardwareStatusPackageParserVeskMini(juce::String className, ValueList initialKnobs);

private:
    ValueList knobs;
};

}  // namespace device
