#pragma once

#include "framework/database/DBalRows.h"
#include "framework/database/PreparedStatement.h"

#include <cstdint>
#include <string>

namespace framework::database {

// Reads the columns of the current row of a statement one after the other,
// each converted the way the board database's records take it.
class ColumnReader {
public:
    explicit ColumnReader(const PreparedStatement& statement);

    // SQLite's integer conversion cut to 32 bits; NULL gives 0.
    std::int32_t integer();
    // The text up to its first zero byte; NULL gives an empty text.
    std::string text();
    // True only for the exact text "TRUE" (case and length matter).
    bool flagTrue();
    // Integer columns turned into flags.
    bool flagAbove0();
    bool flagIs1();
    bool flagNot0();
    // Copies the blob into a preset data field, all zero beyond it. Swapped:
    // the bytes of each whole 32-bit word reversed, trailing bytes left zero.
    // False, and nothing written, when the blob does not fit the field.
    bool presetData(bool swapWords, PresetDataField& data, std::uint32_t& length);

private:
    const PreparedStatement& statement;
    int column = 0;
};

}  // namespace framework::database
