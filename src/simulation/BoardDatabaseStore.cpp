/*
 * Passes the request handlers' reads and writes on to the board database and hands back its
 * answers. Most methods forward their arguments unchanged to the board-list interface and return
 * its status as it comes, so the meaning of a status is set there. Two methods do more: readArtist
 * turns an id into a descriptor and unpacks the name, and readBoardRows joins boards with their
 * slots into flat rows. The store keeps no data of its own, so each call goes to the database
 * interfaces again.
 */
#include "simulation/BoardDatabaseStore.h"

#include <algorithm>
#include <tuple>

namespace simulation {

namespace {
using namespace framework::datamodel;
using framework::commandProtocol::BoardRow;

// The attribute under which readArtist puts the artist's id in its descriptor.
constexpr const char* kArtistIdKey = "id";
}  // namespace

BoardDatabaseStore::BoardDatabaseStore(framework::database::DBalBoardsIf& list, framework::database::DBalIf& all)
    : boardList(list), boards(all) {}

int32_t BoardDatabaseStore::readSettingsGroups(std::vector<SettingsGroup>& groups, const EntityDescriptor& descriptor) {
    return boardList.getSettingsGroups(groups, descriptor);
}

int32_t BoardDatabaseStore::updateSettingsGroups(const std::vector<SettingsGroup>& groups,
                                                 const EntityDescriptor& descriptor) {
    return boardList.updateSettings(groups, descriptor);
}

int32_t BoardDatabaseStore::readPcMappingsIn(std::vector<MidiPCMapping>& mappings, const EntityDescriptor& descriptor) {
    return boardList.getPcMappingsIn(mappings, descriptor);
}

int32_t BoardDatabaseStore::readPcMappingsOut(std::vector<MidiPCMapping>& mappings,
                                              const EntityDescriptor& descriptor) {
    return boardList.getPcMappingsOut(mappings, descriptor);
}

int32_t BoardDatabaseStore::updatePcMappingsIn(const std::vector<MidiPCMapping>& mappings) {
    return boardList.updatePcMappingsIn(mappings);
}

int32_t BoardDatabaseStore::updatePcMappingsOut(const std::vector<MidiPCMapping>& mappings) {
    return boardList.updatePcMappingsOut(mappings);
}

int32_t BoardDatabaseStore::deletePcMappingsIn(const EntityDescriptor& descriptor) {
    return boardList.deletePcMappingsIn(descriptor);
}

int32_t BoardDatabaseStore::deletePcMappingsOut(const EntityDescriptor& descriptor) {
    return boardList.deletePcMappingsOut(descriptor);
}

int32_t BoardDatabaseStore::createSonocraft(Sonocraft& preset) {
    return boardList.createSonocraft(preset);
}

int32_t BoardDatabaseStore::readSonocrafts(std::vector<Sonocraft>& presets, const EntityDescriptor& descriptor) {
    return boardList.getSonocraft(presets, descriptor);
}

int32_t BoardDatabaseStore::updateSonocraft(const Sonocraft& preset, const EntityDescriptor& descriptor) {
    return boardList.updateSonocraft(preset, descriptor);
}

int32_t BoardDatabaseStore::deleteSonocraft(const EntityDescriptor& descriptor) {
    return boardList.deleteSonocraft(descriptor);
}

int32_t BoardDatabaseStore::addArtist(const Artist& artist) {
    return boardList.addArtist(artist);
}

// Looks the artist up through a descriptor with the id as its one attribute. Status 0 counts as
// success; with another status name keeps what the caller had in it, so the status has to be
// checked before the name is used.
int32_t BoardDatabaseStore::readArtist(const std::string& artistId, std::string& name) {
    EntityDescriptor descriptor(Artist::kEntityKey);
    descriptor.addAttribute(kArtistIdKey, artistId);
    Artist artist;
    const int32_t status = boardList.getArtist(artist, descriptor);
    if (status == 0)
        name = artist.name;
    return status;
}

int32_t BoardDatabaseStore::updateSystemState(const SettingsGroup& systemState) {
    return boardList.updateSystemState(systemState);
}

int32_t BoardDatabaseStore::readEffects(std::vector<Effect>& effects, const EntityDescriptor& descriptor) {
    return boardList.getEffects(effects, descriptor);
}

int32_t BoardDatabaseStore::updateEffects(const std::vector<Effect>& effects, const EntityDescriptor& descriptor) {
    return boardList.updateEffects(effects, descriptor);
}

int32_t BoardDatabaseStore::readAssignedSonocrafts(std::vector<views::AssignedSonocraft>& assignments,
                                                   const EntityDescriptor& descriptor) {
    return boardList.getAssignedSonocrafts(assignments, descriptor);
}

int32_t BoardDatabaseStore::updateAssignedSonocrafts(const std::vector<views::AssignedSonocraft>& assignments) {
    return boardList.updateAssignedSonocrafts(assignments);
}

// Gives one row per filled board and slot pair, and a single row without a slot for a board that
// has none, much like a left join. A board with slots 0, 1 and 2 gives three rows; with withSlots
// false the slot list stays empty and the same board gives one. Rows are appended to what the
// caller passed in, and when a read fails nothing is appended.
bool BoardDatabaseStore::readBoardRows(std::vector<BoardRow>& rows, bool withSlots) {
    std::vector<framework::database::BoardRow> stored;
    std::vector<framework::database::BoardRow> slots;  // board number, preset id, slot
    if (!boards.getBoards(stored) || (withSlots && !boards.getBoardSlotSonocrafts(slots)))
        return false;

    using StoredRow = framework::database::BoardRow;
    // Sorting both lists first fixes the order of the result: boards by number, and within a board
    // its slots by slot number.
    std::sort(stored.begin(), stored.end(), [](const StoredRow& a, const StoredRow& b) { return a.number < b.number; });
    // In these slot records id holds the board number and number the slot, so the pair sorts by
    // board and then by slot.
    std::sort(slots.begin(), slots.end(), [](const StoredRow& a, const StoredRow& b) {
        return std::tie(a.id, a.number) < std::tie(b.id, b.number);
    });

    for (const auto& board : stored) {
        BoardRow row;
        row.boardId = static_cast<uint32_t>(board.id);
        row.number = static_cast<uint32_t>(board.number);
        row.name = board.name;

        bool anySlot = false;
        for (const auto& slot : slots) {
            // The match is on the board's number, not its database id, because the slot records
            // carry the number; comparing with board.id would mix up boards whose id and number
            // differ.
            if (slot.id != board.number)
                continue;
            // Copied rather than moved, since the board's fields are needed again for its next
            // slot.
            BoardRow slotRow = row;
            slotRow.hasSlot = true;
            slotRow.slotNumber = static_cast<uint32_t>(slot.number);
            // The slot record's name field carries the preset id here, not a board name.
            slotRow.sonocraftId = slot.name;
            rows.push_back(std::move(slotRow));
            anySlot = true;
        }
        // Keeps a board without slots in the answer. Only here may row be moved from, as no slot
        // needs it any more.
        if (!anySlot)
            rows.push_back(std::move(row));
    }
    return true;
}

}  // namespace simulation
