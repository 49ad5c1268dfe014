/*
 * Turns a format flag word into the settings a formatter reads, filling in defaults first and then
 * unpacking two signed 4-bit fields.
 */
#include "framework/values/FormatFlags.h"

namespace framework::values {

namespace {

int32_t signedNibble(int32_t flags, int32_t shift) {
    const int32_t nibble = (flags >> shift) & 0xF;
    return nibble >= 8 ? nibble - 16 : nibble;
}

}  // namespace

int32_t resolveFormatFlags(int32_t flags) {
    if (flags == kDefaultFlagsMarker)
        return kDefaultFormatFlags;

    const int32_t widthMask = kDigitsMask << kWidthShift;
    // A field of 0xF has to be replaced before decoding, where it would read as -1: 0x9FF becomes
    // 0x903.
    if ((flags & kDigitsMask) == kFieldFromDefaults)
        flags = (flags & ~kDigitsMask) | (kDefaultFormatFlags & kDigitsMask);
    if (((flags >> kWidthShift) & kDigitsMask) == kFieldFromDefaults)
        flags = (flags & ~widthMask) | (kDefaultFormatFlags & widthMask);
    return flags;
}

int32_t formatDigits(int32_t flags) {
    return signedNibble(flags, 0);
}

int32_t formatWidth(int32_t flags) {
    return signedNibble(flags, kWidthShift);
}

}  // namespace framework::values
