/*
 * Each read takes the column under the cursor and moves the cursor on, so the calls must follow
 * the order of the statement's select list.
 */
#include "framework/database/ColumnReader.h"

#include <algorithm>
#include <vector>

namespace framework::database {

ColumnReader::ColumnReader(const PreparedStatement& statement_) : statement(statement_) {}

std::int32_t ColumnReader::integer() {
    return statement.columnInt(column++);
}

std::string ColumnReader::text() {
    return std::string(statement.columnText(column++).c_str());
}

bool ColumnReader::flagTrue() {
    return text() == "TRUE";
}

bool ColumnReader::flagAbove0() {
    return integer() > 0;
}

bool ColumnReader::flagIs1() {
    return integer() == 1;
}

bool ColumnReader::flagNot0() {
    return integer() != 0;
}

bool ColumnReader::presetData(bool swapWords, PresetDataField& data, std::uint32_t& length) {
    const std::vector<std::uint8_t> blob = statement.columnBlob(column++);
    // The cursor moves even when the blob is then refused, so the columns after it still line up.
    if (blob.size() > data.size())
        return false;

    data.fill(0);
    length = static_cast<std::uint32_t>(blob.size());
    if (!swapWords) {
        std::copy(blob.begin(), blob.end(), data.begin());
        return true;
    }
    // A blob of 6 bytes has bytes 0 to 3 reversed and leaves 4 and 5 zero, while length still
    // reports 6.
    for (std::size_t word = 0; word + 4 <= blob.size(); word += 4)
        std::reverse_copy(blob.begin() + static_cast<std::ptrdiff_t>(word),
                          blob.begin() + static_cast<std::ptrdiff_t>(word + 4),
                          data.begin() + static_cast<std::ptrdiff_t>(word));
    return true;
}

}  // namespace framework::database
