#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>
#include <optional>

// The pedal's 128-byte usage record: 16 event counters, then 16 state
// durations in seconds, each an unsigned 32-bit value, most significant
// byte first.
namespace developer {

inline constexpr size_t kUsageLogRecordSize = 128;

// "Y y, D d, HH:MM:SS" with years of 365 days.
juce::String formatDuration(uint32_t seconds);

// The captioned counters, a blank line, the captioned durations; nothing
// when the record is not exactly 128 bytes.
std::optional<juce::String> formatUsageLogRecord(const uint8_t* bytes, size_t size);

}  // namespace developer
