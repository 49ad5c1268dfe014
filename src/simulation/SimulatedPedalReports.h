#pragma once

#include "device/sysex/ByteArray.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

namespace simulation {

// What a legacy pedal's firmware puts into the reports the application reads
// for its settings and dynamics views.
struct PedalSwitchReport {
    int bypassDipSwitch = 1;       // 0 buffered bypass, 1 true bypass
    int killDryDipSwitch = 0;      // 0 kill-dry on, 1 off
    int expressionPedalSense = 1;  // 1 while a pedal is plugged into the input
    int slotSelector = 0;          // the three-way preset selector's position, 1 to 3 (0: none reported)
};

// The hardware-status package (command 0x08) of a platform, named by its
// decoder's class name, with the switches of `report` (the preset selector on
// the platforms that have one) and every knob at its middle; nothing for a
// platform without DIP switches.
std::optional<device::ByteArray> makeHardwareStatusPackage(const std::string& platform,
                                                           const PedalSwitchReport& report);

// The status package (command 0x08, 32 bytes) of a platform without DIP
// switches: the knob positions (16-bit little-endian, from the first byte)
// and the toggle switch's id and position (bytes 28 and 29). A pedalboard's
// switch 2 is its edit mode, where a player puts it to edit from the application.
device::ByteArray makeKnobStatusPackage(const std::vector<uint16_t>& knobs, int toggleSwitchId);

// The gain curve of compressor band 0 (low), 1 (mid) or 2 (high) as the pedal
// sends it (commands 0x32 to 0x34): nine input breakpoints in dB, then for
// each segment the gain in dB as c + b x + a x^2, all 36 as big-endian floats.
device::ByteArray makeGainCurve(int band);

}  // namespace simulation
