#pragma once

#include <cstdint>

namespace framework::values {

// Work area of formatEngineering: the value mantissa x 10^exponent, negated
// when negative is set; digitsBeforePoint counts the mantissa's integer digits.
struct EngineeringNumber {
    double mantissa = 0.0;
    int32_t exponent = 0;
    int32_t digitsBeforePoint = 1;
    bool negative = false;

    // Brings the mantissa into [1, 10) with digitsBeforePoint 1; 0, NaN and
    // infinities keep exponent 0.
    void normalise();
    // Rounds to `digits` significant digits, then normalises.
    void roundToDigits(int32_t digits);
    // Moves the exponent into the mantissa.
    void toFixed();
    // Makes the exponent a multiple of 3.
    void toEngineering();
};

}  // namespace framework::values
