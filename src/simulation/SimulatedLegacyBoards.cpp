/*
 * Turns the rows of a board database into the JSON records and the current place a simulated
 * pedalboard reports, and writes stores, renames and moves back to it. No board state is cached:
 * each call reads the database again, so a record built after a move shows the new order. A board
 * has three handles here: its key (the id on the wire), its number in the database, and its
 * position in the list sorted by number. Methods translate between them through boardsInOrder().
 */
#include "simulation/SimulatedLegacyBoards.h"

#include "catalogue/effects/PresetDataLayout.h"

#include <algorithm>
#include <map>
#include <optional>

namespace simulation {

namespace {
// A board id on the wire is the board's key in decimal.
std::optional<int32_t> keyOf(const juce::String& boardId) {
    // Nine digits are at most 999999999, which fits an int32_t, so the conversion cannot overflow.
    // Signs and spaces are refused, so a key is never negative.
    if (boardId.isEmpty() || !boardId.containsOnly("0123456789") || boardId.length() > 9)
        return std::nullopt;
    return boardId.getIntValue();
}
// The preset id an empty slot holds in the board database.
constexpr const char* kEmptySlot = "2";
}  // namespace

SimulatedLegacyBoards::SimulatedLegacyBoards(int boardCount, int slotsPerBoard_, const std::string& databasePath)
    : file(BoardDatabaseFile::Contents::kSeeded, databasePath), boards(file.path()), slotsPerBoard(slotsPerBoard_) {
    BoardDatabaseFile::waitWhileBusy(boards.getConnection());
    // The order counts: the boards are shaped only once both the file and the database are ready,
    // and one failure leaves `ready` false.
    ready = file.isReady() && boards.isReady() && file.shapeBoards(boardCount, slotsPerBoard_);
    // A new one holds no presets: those of the seed are unknown to the library.
    if (ready && file.isNew())
        ready = file.exec(std::string("UPDATE scFxState SET fk_scId = '") + kEmptySlot + "';");
}

std::vector<framework::database::BoardRow> SimulatedLegacyBoards::boardsInOrder() {
    std::vector<framework::database::BoardRow> rows;
    boards.getBoards(rows);
    // Sorted by number, a row's index is the board's position, which the records report and move()
    // takes.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
    return rows;
}

std::map<int32_t, std::map<int32_t, std::string>> SimulatedLegacyBoards::presetsOfBoards() {
    // Rows of (board number, preset id, slot).
    std::vector<framework::database::BoardRow> slotRows;
    boards.getBoardSlotSonocrafts(slotRows);
    std::map<int32_t, std::map<int32_t, std::string>> presets;
    // The row type is borrowed: `id` holds the board number, `number` the slot and `name` the
    // preset id.
    for (const auto& row : slotRows)
        presets[row.id][row.number] = row.name;
    return presets;
}

juce::String SimulatedLegacyBoards::makeBoardRecord(const framework::database::BoardRow& row, int index, int count,
                                                    const std::map<int32_t, std::string>& presets) {
    juce::Array<juce::var> slots;
    // The entries carry no slot number, only their place tells it; the map gives the slots in
    // ascending order.
    for (const auto& [slot, presetId] : presets) {
        auto* entry = new juce::DynamicObject();
        entry->setProperty("Scid", juce::String(presetId));
        slots.add(juce::var(entry));
    }
    auto* board = new juce::DynamicObject();
    board->setProperty("Id", juce::String(row.id));
    board->setProperty("Name", juce::String::fromUTF8(row.name.c_str()));
    board->setProperty("Index", index);
    board->setProperty("PCnum", index);
    board->setProperty("Slots", slots);
    auto* record = new juce::DynamicObject();
    record->setProperty("Command", "Board");
    // SeqNum counts from 0 and SeqTot is the whole count: three boards give 0, 1 and 2, each of 3.
    record->setProperty("SeqNum", index);
    record->setProperty("SeqTot", count);
    record->setProperty("Board", juce::var(board));
    return juce::JSON::toString(juce::var(record), true);
}

std::vector<juce::String> SimulatedLegacyBoards::boardRecords() {
    // Not const: operator[] below gives an empty map for a board without slot rows.
    auto presets = presetsOfBoards();
    const auto rows = boardsInOrder();
    std::vector<juce::String> records;
    for (size_t index = 0; index < rows.size(); ++index)
        records.push_back(makeBoardRecord(rows[index], static_cast<int>(index), static_cast<int>(rows.size()),
                                          presets[rows[index].number]));
    return records;
}

juce::String SimulatedLegacyBoards::boardRecord(const juce::String& boardId) {
    const auto key = keyOf(boardId);
    const auto rows = boardsInOrder();
    // A malformed id skips the loop. Position and count come from the full list, so the record
    // equals the board's entry in boardRecords().
    for (size_t index = 0; key && index < rows.size(); ++index)
        if (rows[index].id == *key)
            return makeBoardRecord(rows[index], static_cast<int>(index), static_cast<int>(rows.size()),
                                   presetsOfBoards()[rows[index].number]);
    return {};
}

SimulatedLegacyBoards::Place SimulatedLegacyBoards::currentPlace() {
    std::vector<framework::database::BoardRow> current;
    boards.getCurrentBoard(current);
    // Anything but exactly one current board gives a Place with an empty boardId, which playSlot()
    // and storeInCurrentSlot() take as no board.
    if (current.size() != 1)
        return {};
    Place place{juce::String(current.front().id), boards.getLastSlotEdited(), "0"};
    const auto presets = presetsOfBoards()[current.front().number];
    // A slot without a row, or one with the empty-slot id, keeps the "0" set above.
    if (const auto found = presets.find(place.slot); found != presets.end() && found->second != kEmptySlot)
        place.presetId = juce::String::fromUTF8(found->second.c_str());
    return place;
}

bool SimulatedLegacyBoards::playSlot(int slot) {
    if (currentPlace().boardId.isEmpty() || slot < 0 || slot >= slotsPerBoard)
        return false;
    return boards.setLastSlotEdited(slot);
}

bool SimulatedLegacyBoards::storeInCurrentSlot(const Preset& preset) {
    const auto place = currentPlace();
    if (place.boardId.isEmpty() || preset.id.isEmpty() || preset.name.isEmpty() || preset.artistId.isEmpty())
        return false;
    const auto id = preset.id.toStdString();
    const auto artistId = preset.artistId.toStdString();
    framework::datamodel::Artist known;
    // Each step uses what the ones before made known: the preset names its effect type and artist,
    // the slot names the preset. The chain stops at the first failure, and an artist already known
    // is not added again.
    return file.addEffectType(preset.effectId, "Effect " + std::to_string(preset.effectId)) &&
           (boards.getArtist(known, artistId) || boards.addArtist(artistId, preset.artistName.toStdString())) &&
           boards.storeSonocraft(id, preset.effectId, artistId, preset.name.toStdString(), preset.data) &&
           boards.assignSonocraftToSlot(id, place.slot);
}

bool SimulatedLegacyBoards::rename(const juce::String& boardId, const juce::String& name) {
    const auto key = keyOf(boardId);
    framework::database::BoardRow row;
    // No key is negative, so a lookup that leaves the row unfilled cannot pass for a match.
    row.id = -1;
    if (!key || name.isEmpty() || !boards.getBoardById(row, *key) || row.id != *key)
        return false;
    return boards.renameBoard(*key, name.toStdString());
}

bool SimulatedLegacyBoards::renamePreset(const juce::String& presetId, const juce::String& name) {
    const auto id = presetId.toStdString();
    if (presetId.isEmpty() || name.isEmpty() || !boards.getSonocraftInfo(nullptr, id))
        return false;
    // The pedal reads a preset's name from its data as well: the data takes the new one.
    framework::database::SonocraftDataRow row;
    // Name and data change in one call; without data, or when the name cannot be written into it,
    // only the stored name changes.
    if (boards.getSonocraftData(row, id, false)) {
        std::vector<uint8_t> data(row.data.begin(), row.data.begin() + row.length);
        if (catalogue::effects::writePresetName(data.data(), data.size(), name))
            return boards.updateSonocraftNameAndData(id, name.toStdString(), data);
    }
    return boards.renameSonocraft(id, name.toStdString());
}

bool SimulatedLegacyBoards::move(const juce::String& boardId, int from, int to) {
    const auto key = keyOf(boardId);
    const auto rows = boardsInOrder();
    // The bounds are tested before the row is read. An empty list fails here too, so `last` below
    // is at least 0.
    if (!key || from < 0 || static_cast<size_t>(from) >= rows.size() || rows[static_cast<size_t>(from)].id != *key)
        return false;
    const auto last = static_cast<int>(rows.size()) - 1;
    // With four boards a `to` of 9 becomes 3. The database moves by board number, so both
    // positions are translated.
    const auto& target = rows[static_cast<size_t>(std::clamp(to, 0, last))];
    return boards.moveBoard(*key, rows[static_cast<size_t>(from)].number, target.number);
}

}  // namespace simulation
