/*
 * Keeps a pedalboard's tables in plain lists and answers database operations on them with result
 * codes. Nearly every operation first passes through isForced, which logs its name and may impose
 * a result that a test has set, in which case the tables stay untouched; reading board rows has
 * its own switch instead. Reads append to the caller's list without clearing it. Updates look for
 * a stored entry by its key and mostly replace it or append a new one, but presets must already
 * exist.
 */
#include "support/loopback/FakeBoardDatabase.h"

#include "framework/commandProtocol/handler/ResultCode.h"

#include <algorithm>

namespace support::loopback {

namespace {
using namespace framework::datamodel;
using framework::commandProtocol::ResultCode;
using framework::datamodel::views::AssignedSonocraft;

// The result points into the list itself, so callers change the stored entry through it. It is
// null without a match and must not be kept past a push_back or erase on that list.
template <typename List, typename Match>
typename List::value_type* findIn(List& list, Match match) {
    const auto it = std::find_if(list.begin(), list.end(), match);
    return it == list.end() ? nullptr : &*it;
}
}  // namespace

// The name is logged before the lookup, so calls also holds operations that were forced to fail.
// Without a forced result, code keeps the caller's value. A forced success still returns true and
// so skips the operation's work.
bool FakeBoardDatabase::isForced(const char* operation, int32_t& code) {
    calls.emplace_back(operation);
    const auto it = forcedResults.find(operation);
    if (it == forcedResults.end())
        return false;
    code = it->second;
    return true;
}

int32_t FakeBoardDatabase::readSettingsGroups(std::vector<SettingsGroup>& groups, const EntityDescriptor& descriptor) {
    int32_t code = ResultCode::kSuccess;
    if (isForced("readSettingsGroups", code))
        return code;

    const auto name = descriptor.getAttributeText("name");
    // An empty name selects every group. A name that matches nothing is still a success, with
    // nothing added.
    for (const auto& group : settingsGroups)
        if (name.empty() || group.name == name)
            groups.push_back(group);
    return code;
}

int32_t FakeBoardDatabase::updateSettingsGroups(const std::vector<SettingsGroup>& groups, const EntityDescriptor&) {
    int32_t code = ResultCode::kSuccess;
    if (isForced("updateSettingsGroups", code))
        return code;

    for (const auto& group : groups) {
        // Groups merge by name and settings by key, so what an update leaves out survives: stored
        // a=1, b=2 updated with b=3 gives a=1, b=3.
        auto* stored = findIn(settingsGroups, [&group](const SettingsGroup& g) { return g.name == group.name; });
        if (stored == nullptr) {
            settingsGroups.push_back(group);
            // The new group was stored with all its settings, so there is nothing to merge; stored
            // is null here and must not be used below.
            continue;
        }
        for (const auto& setting : group.settings) {
            auto* storedSetting =
                findIn(stored->settings, [&setting](const Setting& s) { return s.key == setting.key; });
            if (storedSetting == nullptr)
                stored->settings.push_back(setting);
            else
                storedSetting->value = setting.value;
        }
    }
    return code;
}

int32_t FakeBoardDatabase::readPcMappingsIn(std::vector<MidiPCMapping>& mappings, const EntityDescriptor&) {
    int32_t code = ResultCode::kSuccess;
    if (!isForced("readPcMappingsIn", code))
        mappings.insert(mappings.end(), pcMappingsIn.begin(), pcMappingsIn.end());
    return code;
}

int32_t FakeBoardDatabase::readPcMappingsOut(std::vector<MidiPCMapping>& mappings, const EntityDescriptor&) {
    int32_t code = ResultCode::kSuccess;
    if (!isForced("readPcMappingsOut", code))
        mappings.insert(mappings.end(), pcMappingsOut.begin(), pcMappingsOut.end());
    return code;
}

void FakeBoardDatabase::storePcMappings(std::vector<MidiPCMapping>& table, const std::vector<MidiPCMapping>& mappings,
                                        uint8_t direction) {
    for (const auto& mapping : mappings) {
        // Entries for the other direction are dropped without an error, so the caller still gets
        // success.
        if (mapping.direction != direction)
            continue;
        // Group, board and slot form the key. Two mappings for the same slot in one update leave
        // only the later one.
        auto* stored = findIn(table, [&mapping](const MidiPCMapping& m) {
            return m.group == mapping.group && m.board == mapping.board && m.slot == mapping.slot;
        });
        if (stored == nullptr)
            table.push_back(mapping);
        else
            *stored = mapping;
    }
}

int32_t FakeBoardDatabase::updatePcMappingsIn(const std::vector<MidiPCMapping>& mappings) {
    int32_t code = ResultCode::kSuccess;
    if (!isForced("updatePcMappingsIn", code))
        storePcMappings(pcMappingsIn, mappings, MidiPCMapping::kInbound);
    return code;
}

int32_t FakeBoardDatabase::updatePcMappingsOut(const std::vector<MidiPCMapping>& mappings) {
    int32_t code = ResultCode::kSuccess;
    if (!isForced("updatePcMappingsOut", code))
        storePcMappings(pcMappingsOut, mappings, MidiPCMapping::kOutbound);
    return code;
}

// The descriptor is not looked at: the whole inbound table goes, whatever it asks for. The
// outbound delete does the same with its own table.
int32_t FakeBoardDatabase::deletePcMappingsIn(const EntityDescriptor&) {
    int32_t code = ResultCode::kSuccess;
    if (!isForced("deletePcMappingsIn", code))
        pcMappingsIn.clear();
    return code;
}

int32_t FakeBoardDatabase::deletePcMappingsOut(const EntityDescriptor&) {
    int32_t code = ResultCode::kSuccess;
    if (!isForced("deletePcMappingsOut", code))
        pcMappingsOut.clear();
    return code;
}

int32_t FakeBoardDatabase::createSonocraft(Sonocraft& preset) {
    int32_t code = ResultCode::kSuccess;
    if (isForced("createSonocraft", code))
        return code;

    // The caller's preset is changed here, which is how it learns the id it was given. The counter
    // moves on only for presets that come without an id.
    if (preset.scId.empty())
        preset.scId = "fake-" + std::to_string(nextPresetNumber++);
    // A duplicate id fails and leaves the stored preset as it was; generated ids pass through the
    // same check.
    if (findIn(presets, [&preset](const Sonocraft& p) { return p.scId == preset.scId; }) != nullptr)
        return ResultCode::kFailure;

    presets.push_back(preset);
    return code;
}

int32_t FakeBoardDatabase::readSonocrafts(std::vector<Sonocraft>& result, const EntityDescriptor& descriptor) {
    int32_t code = ResultCode::kSuccess;
    if (isForced("readSonocrafts", code))
        return code;

    const auto scId = descriptor.getAttributeText("scId");
    // Taken by value on purpose: the clearing below must not reach the stored preset.
    for (auto preset : presets) {
        if (!scId.empty() && preset.scId != scId)
            continue;
        // The preset data is returned only if the descriptor has a child for it, so a plain
        // listing comes without it.
        if (!descriptor.hasChild(SonocraftData::kEntityKey))
            preset.scData.clear();
        // The artist comes from the artists table by artistId, and only on request. Clearing first
        // keeps an artist stored inside the preset from showing; an unknown id leaves it empty.
        preset.artist.clear();
        if (descriptor.hasChild(Artist::kEntityKey))
            if (const auto* artist = findIn(artists, [&preset](const Artist& a) { return a.id == preset.artistId; }))
                preset.artist.set(*artist);
        result.push_back(preset);
    }
    // Finding nothing is an error only when one id was asked for; listing an empty table succeeds.
    return result.empty() && !scId.empty() ? ResultCode::kNotFound : code;
}

int32_t FakeBoardDatabase::updateSonocraft(const Sonocraft& preset, const EntityDescriptor&) {
    int32_t code = ResultCode::kSuccess;
    if (isForced("updateSonocraft", code))
        return code;

    auto* stored = findIn(presets, [&preset](const Sonocraft& p) { return p.scId == preset.scId; });
    if (stored == nullptr)
        return ResultCode::kNotFound;

    // Only the name and, if given, the data are taken over. Other fields of the update, such as
    // the artist id, are ignored.
    stored->name = preset.name;
    // A rename without data must not wipe the stored data.
    if (preset.scData.hasValue())
        stored->scData = preset.scData;
    return code;
}

int32_t FakeBoardDatabase::deleteSonocraft(const EntityDescriptor& descriptor) {
    int32_t code = ResultCode::kSuccess;
    if (isForced("deleteSonocraft", code))
        return code;

    const auto scId = descriptor.getAttributeText("scId");
    const auto before = presets.size();
    // The id is compared as it is: unlike in readSonocrafts, an empty one does not stand for all
    // presets.
    presets.erase(
        std::remove_if(presets.begin(), presets.end(), [&scId](const Sonocraft& p) { return p.scId == scId; }),
        presets.end());
    // An unchanged size means that no preset had the id.
    return presets.size() == before ? ResultCode::kNotFound : code;
}

// Duplicates are not checked; lookups by id then find the one added first.
int32_t FakeBoardDatabase::addArtist(const Artist& artist) {
    int32_t code = ResultCode::kSuccess;
    if (!isForced("addArtist", code))
        artists.push_back(artist);
    return code;
}

int32_t FakeBoardDatabase::readArtist(const std::string& artistId, std::string& name) {
    int32_t code = ResultCode::kSuccess;
    if (isForced("readArtist", code))
        return code;

    const auto* artist = findIn(artists, [&artistId](const Artist& a) { return a.id == artistId; });
    // An unknown artist gives kFailure, not the kNotFound of the preset operations, and name is
    // left unchanged.
    if (artist == nullptr)
        return ResultCode::kFailure;
    name = artist->name;
    return code;
}

// The group replaces the earlier state as a whole, unlike updateSettingsGroups, which merges
// setting by setting.
int32_t FakeBoardDatabase::updateSystemState(const SettingsGroup& group) {
    int32_t code = ResultCode::kSuccess;
    if (!isForced("updateSystemState", code))
        systemState = group;
    return code;
}

int32_t FakeBoardDatabase::readEffects(std::vector<Effect>& result, const EntityDescriptor&) {
    int32_t code = ResultCode::kSuccess;
    if (!isForced("readEffects", code))
        result.insert(result.end(), effects.begin(), effects.end());
    return code;
}

int32_t FakeBoardDatabase::updateEffects(const std::vector<Effect>& updated, const EntityDescriptor&) {
    int32_t code = ResultCode::kSuccess;
    if (isForced("updateEffects", code))
        return code;

    for (const auto& effect : updated) {
        // A known id has its whole entry overwritten, so fields not filled in by the caller are
        // not kept from before.
        if (auto* stored = findIn(effects, [&effect](const Effect& e) { return e.id == effect.id; }))
            *stored = effect;
        else
            effects.push_back(effect);
    }
    return code;
}

int32_t FakeBoardDatabase::readAssignedSonocrafts(std::vector<AssignedSonocraft>& result, const EntityDescriptor&) {
    int32_t code = ResultCode::kSuccess;
    if (!isForced("readAssignedSonocrafts", code))
        result.insert(result.end(), assignments.begin(), assignments.end());
    return code;
}

int32_t FakeBoardDatabase::updateAssignedSonocrafts(const std::vector<AssignedSonocraft>& updated) {
    int32_t code = ResultCode::kSuccess;
    if (isForced("updateAssignedSonocrafts", code))
        return code;

    for (const auto& assignment : updated) {
        // A slot holds one assignment: a second one for board 1, slot 2 replaces the first, while
        // the same preset may sit in several slots.
        auto* stored = findIn(assignments, [&assignment](const AssignedSonocraft& a) {
            return a.boardNumber == assignment.boardNumber && a.slotNumber == assignment.slotNumber;
        });
        if (stored == nullptr)
            assignments.push_back(assignment);
        else
            *stored = assignment;
    }
    return code;
}

bool FakeBoardDatabase::readBoardRows(std::vector<framework::commandProtocol::BoardRow>& rows, bool withSlots) {
    // Logged like the other operations, but forced results do not apply; boardRowsReadable decides
    // whether the read fails, and rows is then untouched.
    calls.emplace_back("readBoardRows");
    if (!boardRowsReadable)
        return false;

    for (const auto& board : boards) {
        framework::commandProtocol::BoardRow row;
        row.boardId = board.id;
        row.number = board.number;
        row.name = board.name;
        // A board without slots still needs its one row, or it would vanish from the result.
        if (!withSlots || board.slots.empty()) {
            rows.push_back(row);
            continue;
        }
        // The row is reused, so each slot's copy repeats the board's id, number and name. With
        // slots requested, a board of 3 slots and an empty one give 3 + 1 = 4 rows.
        for (const auto& slot : board.slots) {
            row.hasSlot = true;
            row.slotNumber = slot.number;
            row.sonocraftId = slot.scId;
            rows.push_back(row);
        }
    }
    return true;
}

}  // namespace support::loopback
