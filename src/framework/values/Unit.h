#pragma once

#include <cstdint>

namespace framework::values {

struct Dimension;
struct Unit;

// Unit convert directions.
constexpr int32_t kToBaseUnit = 0;
constexpr int32_t kFromBaseUnit = 1;

using UnitConvertFunction = int32_t (*)(const Unit& unit, double& value, int32_t direction);

// A unit of a dimension: value in this unit = base x scale + offset, or for a
// log unit log10(base) x scale + offset.
struct Unit {
    int32_t marker;  // -1
    int32_t isLog;
    const char* labels;          // "short\nalternative\nlong[\nfourth]\f[Identifier]"
    const Dimension* dimension;  // nullptr for "[Enum]"
    const Unit* reciprocal;
    UnitConvertFunction convert;
    double scale;
    double offset;
    int32_t flags;  // format flags of values shown in this unit
};

// The convert operation of every unit: kToBaseUnit or kFromBaseUnit; a log unit
// clamps a base value below 1e-20 (kStatusLogBelowMinimum) and takes a negative
// one by its magnitude (kStatusLogOfNegative); other directions give
// kStatusUnknownDirection.
int32_t convertUnitValue(const Unit& unit, double& value, int32_t direction);

extern const Unit kUnitHz;        // "[Hz]"
extern const Unit kUnitBpm;       // "[Bpm]"
extern const Unit kUnitDbPerSec;  // "[dBpS]"
extern const Unit kUnitSec;       // "[Sec]"
extern const Unit kUnitMSec;      // "[mSec]"
extern const Unit kUnitSecPerDb;  // "[SpdB]"
extern const Unit kUnitNull;      // "[Null]"
extern const Unit kUnitGain;      // "[Gain]"
extern const Unit kUnitDbGain;    // "[dBGain]"
extern const Unit kUnitPct;       // "[Pct]"
extern const Unit kUnitNullInv;   // "[NullInv]"
extern const Unit kUnitAttn;      // "[Attn]"
extern const Unit kUnitDbAttn;    // "[dBAttn]"
extern const Unit kUnitEnum;      // "[Enum]"

}  // namespace framework::values
