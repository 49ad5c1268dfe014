#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>
#include <optional>

// The pedal's 24-byte log record: six unsigned 32-bit fields, most
// significant byte first.
namespace developer {

inline constexpr size_t kDeviceLogRecordSize = 24;

// Six labelled lines, no line break after the last; nothing when the record
// is not exactly 24 bytes.
std::optional<juce::String> formatDeviceLogRecord(const uint8_t* bytes, size_t size);

}  // namespace developer
