/*
 * Maps decimal exponents to prefix texts. A semicolon-separated list is parsed into one buffer of
 * zero-terminated entries with their offsets, and '@' marks the entry for exponent 0, from which
 * lookups count in steps of three. The shared table is parsed on first use and can be refilled in
 * place.
 */
#include "framework/values/EngineeringPrefixTable.h"

#include <cstdio>

namespace framework::values {

const char* const kEngineeringPrefixText = "a;f;p;n;u;m;@;k;M;G;T;>";

int32_t parseEngineeringPrefixTable(EngineeringPrefixTable& table, const char* text) {
    table = EngineeringPrefixTable{};
    if (text == nullptr)
        return -1;

    std::size_t used = 0;
    int32_t entry = 0;
    const char* next = text;
    for (; *next != '\0'; ++next) {
        if (*next == '@') {
            table.unitIndex = entry;
            continue;
        }
        if (used >= EngineeringPrefixTable::kBufferSize)
            break;
        if (*next != ';') {
            table.buffer[used++] = *next;
            continue;
        }
        table.buffer[used++] = '\0';
        if (++entry == EngineeringPrefixTable::kMaxEntries) {
            // Steps over the semicolon, so a list ending exactly at kMaxEntries still succeeds.
            ++next;
            break;
        }
        table.entryOffsets[entry] = used;
    }

    // Only entries closed by a semicolon count: the default list gives 11, with unitIndex 6.
    table.count = entry;
    if (*next != '\0') {
        table.count = 0;
        return -1;
    }
    return 0;
}

EngineeringPrefixTable& engineeringPrefixTable() {
    static EngineeringPrefixTable table = [] {
        EngineeringPrefixTable built;
        parseEngineeringPrefixTable(built, kEngineeringPrefixText);
        return built;
    }();
    return table;
}

void initEngineeringPrefixTable() {
    parseEngineeringPrefixTable(engineeringPrefixTable(), kEngineeringPrefixText);
}

std::string prefixForExponent(int32_t exponent, const EngineeringPrefixTable& table) {
    // By default exponent 3 gives index 7, "k"; exponent 15 gives 11, past the last entry, and
    // yields "E+15".
    const int64_t index = static_cast<int64_t>(exponent / 3) + table.unitIndex;
    if (index >= 0 && index < table.count)
        return table.entry(static_cast<int32_t>(index));

    char text[16];
    std::snprintf(text, sizeof text, "E%+d", static_cast<int>(exponent));
    return text;
}

}  // namespace framework::values
