/*
 * Turns a raw usage record into captioned text. One pass over the captions reads a 4-byte field
 * for each, printing the first 16 as plain numbers and the rest through formatDuration.
 */
#include "developer/records/UsageLogText.h"

#include <array>

namespace developer {

namespace {

// Index of the first duration, whose caption brings the blank line between the two halves.
constexpr size_t kCounterCount = 16;

// The pedal's own captions: other tools compare this text, so the missing colon stays.
constexpr std::array<const char*, 32> kCaptions{
    "E. Power Up: ",        "\nE. DSP Error: ",     "\nE. Stack Error: ",  "\nE. Footswitch: ",  "\nE. Sense In: ",
    "\nE. Sense Out: ",     "\nE. SC Selector: ",   "\nE. Looper Mode: ",  "\nE. SC Stored: ",   "\nE. Preset Stored: ",
    "\nE. Sense KillDry: ", "\nE. Sense TrueBP: ",  "\nE. ExpPedal Con: ", "\nE. (unused 13): ", "\nE. (unused 14): ",
    "\nE. (unused 15): ",   "\n\nS. Bypassed: ",    "\nS. UnBypassed: ",   "\nS. Sense In: ",    "\nS. Sense Out: ",
    "\nS. Sense InOut: ",   "\nS. SC 01: ",         "\nS. SC 02: ",        "\nS. SC 03: ",       "\nS. SQUEEZE Mode: ",
    "\nS. Looper Mode: ",   "\nS. Sense KillDry: ", "\nS. Sense TrueBP: ", "\nS. ExpPedal Con ", "\nS. (unused 13): ",
    "\nS. (unused 14): ",   "\nS. PowerOn: ",
};

}  // namespace

// Each unit is divided out and the remainder passed on: 100000 leaves 13600 after 1 day, then 2800
// after 3 hours, and reads "0 y, 1 d, 03:46:40". The largest value gives 136 years, so no input
// overflows.
juce::String formatDuration(uint32_t seconds) {
    uint32_t rest = seconds;
    const uint32_t years = rest / 31536000;
    rest %= 31536000;
    const uint32_t days = rest / 86400;
    rest %= 86400;
    const uint32_t hours = rest / 3600;
    rest %= 3600;
    const uint32_t minutes = rest / 60;
    rest %= 60;
    return juce::String(years) + " y, " + juce::String(days) + " d, " + juce::String(hours).paddedLeft('0', 2) + ":" +
           juce::String(minutes).paddedLeft('0', 2) + ":" + juce::String(rest).paddedLeft('0', 2);
}

std::optional<juce::String> formatUsageLogRecord(const uint8_t* bytes, size_t size) {
    if (bytes == nullptr || size != kUsageLogRecordSize)
        return std::nullopt;
    juce::String text;
    for (size_t field = 0; field < kCaptions.size(); ++field) {
        // 32 captions of 4 bytes make up the 128 bytes checked above; a caption added or removed
        // would shift the fields.
        const uint32_t value = juce::ByteOrder::bigEndianInt(bytes + field * 4);
        text << kCaptions[field] << (field < kCounterCount ? juce::String(value) : formatDuration(value));
    }
    return text;
}

}  // namespace developer
