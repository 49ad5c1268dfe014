#include "simulation/SimulatedLegacyBoards.h"

#include <algorithm>
#include <map>
#include <optional>

namespace simulation {

namespace {
// A board id on the wire is the board's key in decimal.
std::optional<int32_t> keyOf(const juce::String& boardId) {
    if (boardId.isEmpty() || !boardId.containsOnly("0123456789") || boardId.length() > 9)
        return std::nullopt;
    return boardId.getIntValue();
}
// The preset id an empty slot holds in the board database.
constexpr const char* kEmptySlot = "2";
}  // namespace

SimulatedLegacyBoards::SimulatedLegacyBoards(int boardCount, int slotsPerBoard, const std::string& databasePath)
    : file(BoardDatabaseFile::Contents::kSeeded, databasePath), boards(file.path()) {
    ready = file.isReady() && boards.isReady() && file.shapeBoards(boardCount, slotsPerBoard);
    // A new one holds no presets: those of the seed are unknown to the library.
    if (ready && file.isNew())
        ready = file.exec(std::string("UPDATE scFxState SET fk_scId = '") + kEmptySlot + "';");
}

std::vector<framework::database::BoardRow> SimulatedLegacyBoards::boardsInOrder() {
    std::vector<framework::database::BoardRow> rows;
    boards.getBoards(rows);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
    return rows;
}

std::vector<juce::String> SimulatedLegacyBoards::boardRecords() {
    // Rows of (board number, preset id, slot).
    std::vector<framework::database::BoardRow> slotRows;
    boards.getBoardSlotSonocrafts(slotRows);
    std::map<int32_t, std::map<int32_t, std::string>> presetsOfBoard;
    for (const auto& row : slotRows)
        presetsOfBoard[row.id][row.number] = row.name;

    const auto rows = boardsInOrder();
    std::vector<juce::String> records;
    for (size_t index = 0; index < rows.size(); ++index) {
        juce::Array<juce::var> slots;
        for (const auto& [slot, presetId] : presetsOfBoard[rows[index].number]) {
            auto* entry = new juce::DynamicObject();
            entry->setProperty("Scid", juce::String(presetId));
            slots.add(juce::var(entry));
        }
        auto* board = new juce::DynamicObject();
        board->setProperty("Id", juce::String(rows[index].id));
        board->setProperty("Name", juce::String::fromUTF8(rows[index].name.c_str()));
        board->setProperty("Index", static_cast<int>(index));
        board->setProperty("PCnum", static_cast<int>(index));
        board->setProperty("Slots", slots);
        auto* record = new juce::DynamicObject();
        record->setProperty("Command", "Board");
        record->setProperty("SeqNum", static_cast<int>(index));
        record->setProperty("SeqTot", static_cast<int>(rows.size()));
        record->setProperty("Board", juce::var(board));
        records.push_back(juce::JSON::toString(juce::var(record), true));
    }
    return records;
}

SimulatedLegacyBoards::Place SimulatedLegacyBoards::firstSlot() {
    const auto rows = boardsInOrder();
    if (rows.empty())
        return {};
    std::vector<framework::database::BoardRow> slotRows;
    boards.getBoardSlotSonocrafts(slotRows);
    juce::String presetId = "0";
    for (const auto& row : slotRows)
        if (row.id == rows.front().number && row.number == 0 && row.name != kEmptySlot)
            presetId = juce::String::fromUTF8(row.name.c_str());
    return {juce::String(rows.front().id), presetId};
}

bool SimulatedLegacyBoards::rename(const juce::String& boardId, const juce::String& name) {
    const auto key = keyOf(boardId);
    framework::database::BoardRow row;
    row.id = -1;
    if (!key || name.isEmpty() || !boards.getBoardById(row, *key) || row.id != *key)
        return false;
    return boards.renameBoard(*key, name.toStdString());
}

bool SimulatedLegacyBoards::move(const juce::String& boardId, int from, int to) {
    const auto key = keyOf(boardId);
    const auto rows = boardsInOrder();
    if (!key || from < 0 || static_cast<size_t>(from) >= rows.size() || rows[static_cast<size_t>(from)].id != *key)
        return false;
    const auto last = static_cast<int>(rows.size()) - 1;
    const auto& target = rows[static_cast<size_t>(std::clamp(to, 0, last))];
    return boards.moveBoard(*key, rows[static_cast<size_t>(from)].number, target.number);
}

}  // namespace simulation
