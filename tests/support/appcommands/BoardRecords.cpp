/*
 * Turns a flat list of board rows into JSON texts in two passes, then, in a separate step, one
 * text into wire bytes. The rows are grouped completely before the first record is written,
 * because each record carries the total number of boards.
 */
#include "support/appcommands/BoardRecords.h"

namespace support::appcommands {

namespace {
using framework::commandProtocol::BoardRow;

juce::var makeObject() {
    return juce::var(new juce::DynamicObject());
}

// Needs a var from makeObject(): any other kind has no dynamic object to set the property on.
void set(juce::var& object, const char* key, const juce::var& value) {
    object.getDynamicObject()->setProperty(key, value);
}
}  // namespace

std::vector<juce::String> makeBoardRecords(const std::vector<BoardRow>& rows) {
    // Runs of rows with the same board id make one board each.
    std::vector<std::vector<const BoardRow*>> boards;
    for (const auto& row : rows) {
        // Only neighbouring rows are compared: ids 7, 7, 9, 7 make three boards, the last 7 being
        // one of its own.
        if (boards.empty() || boards.back().front()->boardId != row.boardId)
            boards.emplace_back();
        boards.back().push_back(&row);
    }

    std::vector<juce::String> records;
    for (size_t index = 0; index < boards.size(); ++index) {
        const BoardRow& first = *boards[index].front();
        juce::var slots;
        // Makes the void var an empty array, so that a board without slots is written with an
        // empty list and not null.
        slots.resize(0);
        for (const BoardRow* row : boards[index]) {
            if (!row->hasSlot)
                continue;
            auto slot = makeObject();
            set(slot, "Scid", juce::String(row->sonocraftId));
            slots.append(slot);
        }

        auto board = makeObject();
        set(board, "Id", juce::String(first.boardId));
        set(board, "Name", juce::String::fromUTF8(first.name.c_str()));
        set(board, "Index", static_cast<int>(index));
        set(board, "PCnum", static_cast<int>(index));
        set(board, "Slots", slots);

        // SeqNum counts from 0 and SeqTot is the count: three boards give 0, 1, 2 of 3.
        auto record = makeObject();
        set(record, "Command", "Board");
        set(record, "SeqNum", static_cast<int>(index));
        set(record, "SeqTot", static_cast<int>(boards.size()));
        set(record, "Board", board);
        records.push_back(juce::JSON::toString(record, true));
    }
    return records;
}

std::vector<uint8_t> boardRecordPayload(const juce::String& record) {
    const auto* text = record.toRawUTF8();
    std::vector<uint8_t> payload(text, text + record.getNumBytesAsUTF8());
    // The byte count of the text leaves out its terminator, so the NUL is added here.
    payload.push_back(0);
    return payload;
}

}  // namespace support::appcommands
