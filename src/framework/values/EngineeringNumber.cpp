#include "framework/values/EngineeringNumber.h"

#include <cmath>

namespace framework::values {

namespace {

// x * 10^exponent; beyond +-300 in two halves, so that the power itself
// neither overflows nor underflows for subnormal and huge doubles.
double scaleByPowerOfTen(double x, int32_t exponent) {
    constexpr int32_t kSafeExponent = 300;
    if (exponent >= -kSafeExponent && exponent <= kSafeExponent)
        return x * std::pow(10.0, exponent);
    const int32_t half = exponent / 2;
    return x * std::pow(10.0, half) * std::pow(10.0, exponent - half);
}

// Single-precision constants: a mantissa within about 1e-6 below 10 moves to
// the next exponent, as the pedals' own displays do.
constexpr double kMantissaLimit = static_cast<double>(9.99999f);
constexpr double kOneTenth = static_cast<double>(0.1f);

}  // namespace

void EngineeringNumber::normalise() {
    if (!(mantissa > 0.0) || !std::isfinite(mantissa)) {
        exponent = 0;
        return;
    }

    // log10 of a finite positive double lies within about +-324.
    int32_t c = static_cast<int32_t>(std::log10(mantissa));
    if (c <= 0)
        c -= 1;
    mantissa = scaleByPowerOfTen(mantissa, -c);
    if (mantissa >= kMantissaLimit) {
        mantissa *= kOneTenth;
        c += 1;
    }
    exponent = c;
    digitsBeforePoint = 1;
}

void EngineeringNumber::roundToDigits(int32_t digits) {
    const double scaled = std::floor(scaleByPowerOfTen(mantissa, digits - digitsBeforePoint) + 0.5);
    mantissa = scaleByPowerOfTen(scaled, digitsBeforePoint + exponent - digits);
    normalise();
}

void EngineeringNumber::toFixed() {
    digitsBeforePoint += exponent;
    mantissa = scaleByPowerOfTen(mantissa, exponent);
    exponent = 0;
}

void EngineeringNumber::toEngineering() {
    const int32_t remainder = ((exponent % 3) + 3) % 3;
    mantissa = scaleByPowerOfTen(mantissa, remainder);
    digitsBeforePoint += remainder;
    exponent -= remainder;
}

}  // namespace framework::values
