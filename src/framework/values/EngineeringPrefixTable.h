#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace framework::values {

// SI prefixes by exponent, parsed from a text such as "a;f;p;n;u;m;@;k;M;G;T;>".
struct EngineeringPrefixTable {
    static constexpr int32_t kMaxEntries = 12;
    static constexpr std::size_t kBufferSize = 63;

    // Entry texts, each ended by a zero; the table stays valid when copied.
    char buffer[kBufferSize + 1] = {};
    std::size_t entryOffsets[kMaxEntries] = {};
    int32_t count = 0;
    int32_t unitIndex = 0;  // the entry that stands for exponent 0

    const char* entry(int32_t index) const { return buffer + entryOffsets[index]; }
};

// The built-in prefix text.
extern const char* const kEngineeringPrefixText;

// Parses text into table: 0 on success, -1 when the text was not consumed to its
// end (the count is then 0, so every exponent uses the exponent form).
int32_t parseEngineeringPrefixTable(EngineeringPrefixTable& table, const char* text);

// The process-wide table used by formatEngineering; built from the built-in text
// on first use.
EngineeringPrefixTable& engineeringPrefixTable();

// Rebuilds the process-wide table from the built-in text; calling it again
// rebuilds the same table.
void initEngineeringPrefixTable();

// The prefix for exponent (a multiple of 3), or "E%+d" outside the table.
std::string prefixForExponent(int32_t exponent, const EngineeringPrefixTable& table);

}  // namespace framework::values
