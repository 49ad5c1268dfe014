#include "simulation/SimulatedPedalReports.h"

#include <array>
#include <cstring>
#include <iterator>

namespace simulation {

namespace {

// Where each platform keeps its switches in the status package.
struct StatusLayout {
    const char* platform;
    size_t length;
    size_t switchByte;
    int bypassBit;
    int killDryBit;
    int senseBit;  // -1: no expression-pedal input
    // The preset selector's two contacts, A and B, each a bit in a byte of
    // its own: byte and bit of A, then of B; byte -1 for a platform without one.
    struct Bit {
        int byte;
        int bit;
    } selectorA, selectorB;
};

constexpr StatusLayout::Bit kNoBit{-1, 0};

constexpr StatusLayout kLayouts[] = {
    {"HardwareStatusPackageParserVesk", 13, 10, 5, 6, -1, kNoBit, kNoBit},
    {"HardwareStatusPackageParserVeskCompGate", 11, 10, 4, 3, -1, kNoBit, kNoBit},
    {"HardwareStatusPackageParserV4", 21, 20, 4, 3, -1, {8, 4}, {11, 6}},
    {"HardwareStatusPackageParserVeskSqueeze", 23, 20, 4, 3, -1, kNoBit, kNoBit},
    {"HardwareStatusPackageParserTesselIC4", 31, 26, 4, 3, 5, kNoBit, kNoBit},
};

// A three-way selector closes contact A in its first position, both in the
// middle one and B alone in the last: the pedal reports 1, 3 and 2.
constexpr bool kContactAClosed[] = {false, true, true, false};
constexpr bool kContactBClosed[] = {false, false, true, true};

void setBit(device::ByteArray& package, StatusLayout::Bit where, bool on) {
    if (where.byte >= 0 && on)
        package[size_t(where.byte)] |= static_cast<uint8_t>(1 << where.bit);
}

constexpr int kKnobCount = 4;
constexpr uint16_t kKnobMiddle = 512;

void appendBigEndianFloat(device::ByteArray& bytes, float value) {
    uint32_t word = 0;
    std::memcpy(&word, &value, sizeof(word));
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<uint8_t>(word >> shift));
}

}  // namespace

std::optional<device::ByteArray> makeHardwareStatusPackage(const std::string& platform,
                                                           const PedalSwitchReport& report) {
    for (const auto& layout : kLayouts) {
        if (platform != layout.platform)
            continue;
        device::ByteArray package(layout.length, 0);
        for (int knob = 0; knob < kKnobCount; ++knob) {
            package[size_t(2 * knob)] = static_cast<uint8_t>(kKnobMiddle & 0xFF);
            package[size_t(2 * knob + 1)] = static_cast<uint8_t>(kKnobMiddle >> 8);
        }
        auto& switches = package[layout.switchByte];
        switches |= static_cast<uint8_t>((report.bypassDipSwitch != 0 ? 1 : 0) << layout.bypassBit);
        switches |= static_cast<uint8_t>((report.killDryDipSwitch != 0 ? 1 : 0) << layout.killDryBit);
        if (layout.senseBit >= 0)
            switches |= static_cast<uint8_t>((report.expressionPedalSense != 0 ? 1 : 0) << layout.senseBit);
        if (juce::isPositiveAndBelow(report.slotSelector, static_cast<int>(std::size(kContactAClosed)))) {
            setBit(package, layout.selectorA, kContactAClosed[report.slotSelector]);
            setBit(package, layout.selectorB, kContactBClosed[report.slotSelector]);
        }
        return package;
    }
    return std::nullopt;
}

device::ByteArray makeKnobStatusPackage(const std::vector<uint16_t>& knobs, int toggleSwitchId) {
    constexpr size_t kLength = 32, kToggleSwitchByte = 28;
    device::ByteArray package;
    for (const auto knob : knobs) {
        package.push_back(static_cast<uint8_t>(knob & 0xFF));
        package.push_back(static_cast<uint8_t>(knob >> 8));
    }
    package.resize(kLength, 0);
    package[kToggleSwitchByte] = static_cast<uint8_t>(toggleSwitchId);
    return package;
}

device::ByteArray makeGainCurve(int band) {
    // Each band: flat make-up gain below its threshold, then reduced by its ratio.
    struct Band {
        float threshold;
        float ratio;
        float makeUp;
    };
    constexpr std::array<Band, 3> kBands{{{-48.0f, 2.0f, 12.0f}, {-36.0f, 4.0f, 6.0f}, {-24.0f, 8.0f, 0.0f}}};
    const auto& b = kBands[size_t(juce::jlimit(0, 2, band))];
    const float slope = 1.0f - 1.0f / b.ratio;

    device::ByteArray bytes;
    // Breakpoints: the quiet segment, the compressed one up to 0 dB, and empty ones after.
    const float breakpoints[9] = {-120.0f, b.threshold, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    for (const float x : breakpoints)
        appendBigEndianFloat(bytes, x);
    for (int segment = 0; segment < 9; ++segment) {
        const bool quiet = segment == 0;
        appendBigEndianFloat(bytes, quiet ? b.makeUp : b.makeUp + b.threshold * slope);  // c
        appendBigEndianFloat(bytes, quiet ? 0.0f : -slope);                              // b
        appendBigEndianFloat(bytes, 0.0f);                                               // a
    }
    return bytes;
}

}  // namespace simulation
