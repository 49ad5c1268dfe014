#pragma once

#include "framework/values/EngineeringPrefixTable.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace framework::values {

// Fixed-point or engineering-notation number text, followed by one blank and
// the SI prefix when there is one ("1.23 k", "20.0 ", "4k7 ").
class EngineeringFormatter {
public:
    // Writes the text of value into out (at most size - 1 characters and a
    // terminating zero) and returns the number of characters written.
    std::size_t format(char* out, std::size_t size, double value, int32_t flags,
                       const EngineeringPrefixTable& prefixes);

    // The printf prefix for the flags resolved against the defaults: "%" and
    // the width when it is not 0. Rebuilt only when the resolved flags differ
    // from the last call's.
    const std::string& buildFormatPrefix(int32_t flags);

private:
    bool hasPrefix = false;
    int32_t lastFlags = 0;
    std::string formatPrefix;
};

// formatEngineering on the process-wide formatter and prefix table. Not
// reentrant: run it on one thread (the message thread).
std::size_t formatEngineering(char* out, std::size_t size, double value, int32_t flags);

}  // namespace framework::values
