/*
 * Converts values between a unit and its base unit, and defines the unit constants that drive
 * this. The constants hold scale, offset and log flag as data and share a single conversion
 * function. They point at one another by address, which the extern declarations in the header make
 * possible; those also give the constants external linkage, so a new unit needs one there too.
 */
#include "framework/values/Unit.h"

#include "framework/values/Dimension.h"
#include "framework/values/ValueStatus.h"

#include <cmath>

namespace framework::values {

namespace {

constexpr double kLogMinimum = 1e-20;

}  // namespace

int32_t convertUnitValue(const Unit& unit, double& value, int32_t direction) {
    if (direction == kToBaseUnit) {
        // Undoes the forward formula in reverse order, the power last: 6 dB is 6 / 20 = 0.3, and
        // 10^0.3 is about 1.995.
        value = (value - unit.offset) / unit.scale;
        if (unit.isLog != 0)
            value = std::pow(10.0, value);
        return kStatusOk;
    }
    if (direction != kFromBaseUnit)
        return kStatusUnknownDirection;

    int32_t status = kStatusOk;
    if (unit.isLog != 0) {
        // Size is tested before sign, so 0 and tiny negatives both become 1e-20, which is -400 dB
        // at scale 20. log10 therefore gets no zero or negative input.
        if (std::fabs(value) < kLogMinimum) {
            value = kLogMinimum;
            status = kStatusLogBelowMinimum;
        } else if (value < 0.0) {
            value = -value;
            status = kStatusLogOfNegative;
        }
        value = std::log10(value);
    }
    value = value * unit.scale + unit.offset;
    return status;
}

// Labels: short, alternative and long name (some a fourth line), then a form
// feed and the identifier. The texts are shown as they stand, spellings included.
//                        marker log labels                                         dimension               reciprocal
//                        convert           scale   offset flags
const Unit kUnitHz{-1, 0, "Hz\nHz\nHertz\f[Hz]", &kDimensionFrequency, &kUnitSec, convertUnitValue, 1.0, 0.0, 0x913};
const Unit kUnitBpm{
    -1, 0, "bpm\nBpm\nBeats pr minute\f[Bpm]", &kDimensionFrequency, &kUnitMSec, convertUnitValue, 60.0, 0.0, 0x113};
const Unit kUnitDbPerSec{
    -1, 1, "dB/s\ndB/Sec\ndB per Sec\f[dBpS]", &kDimensionFrequency, &kUnitSecPerDb, convertUnitValue, 20.0, 0.0, 0x10};
// The fourth line is out of reach of selectUnitLabel, whose style 3 takes the identifier after the
// form feed.
const Unit kUnitSec{-1, 0, "s\ns\nSec\nSeconds\f[Sec]", &kDimensionTime, &kUnitHz, convertUnitValue, 1.0, 0.0, 0x913};
const Unit kUnitMSec{
    -1, 0, "ms\nms\nmSec\nmiliSeconds\f[mSec]", &kDimensionTime, &kUnitBpm, convertUnitValue, 1000.0, 0.0, 0x10};
const Unit kUnitSecPerDb{
    -1, 1, "s/dB\nSec/dB\nSec per dB\f[SpdB]", &kDimensionTime, &kUnitDbPerSec, convertUnitValue, 20.0, 0.0, 0x10};
// The first group is empty, so selectUnitLabel returns nullptr for styles 0 to 2 and the number
// stands alone.
const Unit kUnitNull{-1, 0, "\f[Null]", &kDimensionNull, &kUnitNullInv, convertUnitValue, 1.0, 0.0, 0x913};
const Unit kUnitGain{-1, 0, "\n\nGain\f[Gain]", &kDimensionNull, &kUnitAttn, convertUnitValue, 1.0, 0.0, 0x913};
const Unit kUnitDbGain{-1,  1,   "dB\ndB\ndB Gain\f[dBGain]", &kDimensionNull, &kUnitDbAttn, convertUnitValue, 20.0,
                       0.0, 0x10};
// A base value of 0.5 shows as 50.
const Unit kUnitPct{-1, 0, "%\n%\npercent\f[Pct]", &kDimensionNull, nullptr, convertUnitValue, 100.0, 0.0, 0x10};
const Unit kUnitNullInv{-1, 0, "\f[NullInv]", &kDimensionNullInverse, &kUnitNull, convertUnitValue, 1.0, 0.0, 0x913};
const Unit kUnitAttn{-1,  0,    "\n\nAttenuation\f[Attn]", &kDimensionNullInverse, &kUnitGain, convertUnitValue, 1.0,
                     0.0, 0x913};
const Unit kUnitDbAttn{
    -1, 1, "dB\ndB\ndB Attenuation\f[dBAttn]", &kDimensionNullInverse, &kUnitDbGain, convertUnitValue, 20.0, 0.0, 0x10};
const Unit kUnitEnum{-1, 0, "\f[Enum]", nullptr, nullptr, convertUnitValue, 1.0, 0.0, 0x913};

}  // namespace framework::values
