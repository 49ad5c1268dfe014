/*
 * Turns a double into display text, fixed-point or with an SI prefix. The resolved flags steer
 * each step: the magnitude is split into mantissa and exponent, rounded, rescaled and printed
 * through a printf format built on the spot. The printed text is then edited in order: prefix,
 * trailing zeros, leading blanks. The formatter keeps the last format prefix between calls, and
 * formatEngineering shares one formatter.
 */
#include "framework/values/EngineeringFormatter.h"

#include "framework/values/EngineeringNumber.h"
#include "framework/values/FormatFlags.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace framework::values {

namespace {

std::string printNumber(const std::string& format, double value) {
    // The first call only measures. The second may write size() + 1 bytes, as its terminator lands
    // on the string's own closing zero.
    const int length = std::snprintf(nullptr, 0, format.c_str(), value);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, format.c_str(), value);
    return text;
}

// Drops the trailing zeros of the digits after the point at `point`, and a
// decimal point left without digits. With a field width the text keeps its
// length: blanks fill in at the start.
void stripTrailingZeros(std::string& text, std::size_t point, int32_t width) {
    std::size_t digitsEnd = point + 1;
    while (digitsEnd < text.size() && std::isdigit(static_cast<unsigned char>(text[digitsEnd])))
        ++digitsEnd;
    std::size_t keepEnd = digitsEnd;
    while (keepEnd > point + 1 && text[keepEnd - 1] == '0')
        --keepEnd;
    // A prefix letter standing in for the point is kept even when no digits remain: "4.00 "
    // becomes "4 ", but "4k00 " becomes "4k ".
    const std::size_t removeFrom = (keepEnd == point + 1 && text[point] == '.') ? point : keepEnd;
    const std::size_t removed = digitsEnd - removeFrom;
    text.erase(removeFrom, removed);
    if (width != 0)
        text.insert(0, removed, ' ');
}

}  // namespace

const std::string& EngineeringFormatter::buildFormatPrefix(int32_t flags) {
    const int32_t resolved = resolveFormatFlags(flags);
    // hasPrefix covers the first call, when lastFlags is still 0 and could match without a prefix
    // having been built.
    if (hasPrefix && resolved == lastFlags)
        return formatPrefix;

    formatPrefix = "%";
    const int32_t width = formatWidth(resolved);
    if (width != 0)
        formatPrefix += std::to_string(width);
    lastFlags = resolved;
    hasPrefix = true;
    return formatPrefix;
}

std::size_t EngineeringFormatter::format(char* out, std::size_t size, double value, int32_t flags,
                                         const EngineeringPrefixTable& prefixes) {
    const int32_t resolved = resolveFormatFlags(flags);
    // A copy, because the precision and "f" appended below must not end up in the cached prefix.
    std::string format = buildFormatPrefix(resolved);
    const int32_t digits = formatDigits(resolved);
    const int32_t width = formatWidth(resolved);

    EngineeringNumber number;
    number.mantissa = std::fabs(value);
    number.negative = value < 0.0;

    // Infinities and NaN print as they are: they have no exponent to find.
    bool hasPrefix = false;
    std::string prefix;
    if (std::isfinite(value)) {
        number.normalise();
        // Rounding comes before the choice of prefix, so a carry can move the exponent: at 3
        // digits 999.96 becomes 1000 and prints as "1.00 k".
        if ((resolved & kRoundToDigits) != 0)
            number.roundToDigits(digits);
        if ((resolved & kEngineering) != 0) {
            number.toEngineering();
            prefix = prefixForExponent(number.exponent, prefixes);
            hasPrefix = true;
        } else {
            number.toFixed();
        }
    }

    const bool significantDigits = (resolved & (kRoundToDigits | kEngineering)) != 0;
    // With significant digits, those before the point are taken off: at 3 digits 47000 is 47 with
    // exponent 3, leaving precision 1 and "47.0 k". Otherwise digits is the number of decimals.
    const int32_t precision = significantDigits ? digits - number.digitsBeforePoint : digits;
    format += precision >= 1 ? "." + std::to_string(precision) : std::string(".0");
    format += "f";

    std::string text = printNumber(format, number.negative ? -number.mantissa : number.mantissa);
    const std::size_t point = text.find('.');
    text += ' ';

    // A one-character prefix may stand in for the decimal point (4k7).
    bool prefixUsed = false;
    if (hasPrefix && ((resolved & kPrefixAsPoint) == 0 || prefix.size() != 1)) {
        text += prefix;
        prefixUsed = true;
    }

    bool pointRemains = true;
    // The prefix is exactly one character here, so prefix[0] exists. When the precision left no
    // point to replace, it goes after the blank instead, as in "470 k".
    if (hasPrefix && !prefixUsed && prefix[0] != ' ') {
        if (point != std::string::npos) {
            text[point] = prefix[0];
        } else {
            text += prefix;
            pointRemains = false;
        }
    }

    if ((resolved & kStripZeros) != 0 && pointRemains && point != std::string::npos)
        stripTrailingZeros(text, point, width);

    // The blank and prefix were added after printf padded the number, so leading blanks are given
    // back: at width 6, "  4.70 k" shrinks to "4.70 k". Digits are never cut to meet the width.
    int64_t excess = static_cast<int64_t>(text.size()) - width;
    std::size_t leadingBlanks = 0;
    while (excess > 0 && leadingBlanks < text.size() && text[leadingBlanks] == ' ') {
        ++leadingBlanks;
        --excess;
    }
    text.erase(0, leadingBlanks);

    if (out == nullptr || size == 0)
        return 0;
    const std::size_t length = std::min(text.size(), size - 1);
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
    return length;
}

std::size_t formatEngineering(char* out, std::size_t size, double value, int32_t flags) {
    static EngineeringFormatter formatter;
    return formatter.format(out, size, value, flags, engineeringPrefixTable());
}

}  // namespace framework::values
