/*
 * Turns a raw log record into text by pairing each caption with the next 4-byte field.
 */
#include "developer/records/DeviceLogText.h"

#include <array>

namespace developer {

std::optional<juce::String> formatDeviceLogRecord(const uint8_t* bytes, size_t size) {
    if (bytes == nullptr || size != kDeviceLogRecordSize)
        return std::nullopt;
    static constexpr std::array<const char*, 6> captions{"Serial Number: ",  "\nSVN Rev: ",      "\nPM Available: ",
                                                         "\nDM Available: ", "\nSD Available: ", "\nSD RAM Mbit: "};
    juce::String text;
    // The last field covers bytes 20 to 23, so the size check above keeps every read inside the
    // record.
    for (size_t field = 0; field < captions.size(); ++field)
        text << captions[field] << juce::String(juce::ByteOrder::bigEndianInt(bytes + field * 4));
    return text;
}

}  // namespace developer
