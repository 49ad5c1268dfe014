// Arbitrary bytes as a device usage record: any length, any content.
#include "developer/records/UsageLogText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = developer::formatUsageLogRecord(data, size);
    if (text.has_value() != (size == developer::kUsageLogRecordSize))
        __builtin_trap();
    return 0;
}
