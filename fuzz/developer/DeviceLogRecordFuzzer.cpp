// Arbitrary bytes as a device log record: any length, any content.
#include "developer/records/DeviceLogText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = developer::formatDeviceLogRecord(data, size);
    if (text.has_value() != (size == developer::kDeviceLogRecordSize))
        __builtin_trap();
    return 0;
}
