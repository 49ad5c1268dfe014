/*
 * Turns entity requests into runs of prepared SQLite statements and maps their outcome to
 * boardStatus codes. A request typically has its attributes or write fields checked, a statement
 * variant chosen and its values bound before the statement runs. List reads usually end in
 * listReadStatus, inserts in insertStatus, and list writes count their items in an ItemTally. The
 * statements belong to holders inherited from DBalBoardsQueries and are shared between calls, so
 * values must be bound on the same variant that is run next.
 */
#include "framework/database/DBalBoards.h"

#include "framework/database/BoardStatus.h"
#include "framework/datamodel/SystemStateKeys.h"
#include "framework/uuid/RandomUuidGenerator.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>

namespace framework::database {

using datamodel::Setting;
using datamodel::SettingsGroup;

namespace {

// The outcome of an operation over a list of items.
class ItemTally {
public:
    // Called once per attempted item. An item the caller skips without calling this has no
    // influence on the result.
    void add(bool itemDone) { (itemDone ? done : failed) += 1; }
    bool anyFailed() const { return failed > 0; }

    // Every item done (or none to do): 0; every item failed: 10; both: 11.
    std::int32_t result() const {
        // Tested first so that an empty tally, with both counters at 0, counts as done instead of
        // falling into the "all failed" case below.
        if (failed == 0)
            return boardStatus::kDone;
        // With three items, done = 2 and failed = 1 gives kSomeItemsFailed, while done = 0 and
        // failed = 3 gives kAllItemsFailed.
        return done == 0 ? boardStatus::kAllItemsFailed : boardStatus::kSomeItemsFailed;
    }

private:
    int done = 0;
    int failed = 0;
};

// Finds the exact field name at any position in the write list; updateSettings, by contrast, looks
// only at the last entry.
bool writesField(const commands::EntityDescriptor& descriptor, const std::string& field) {
    return std::find(descriptor.writeFields.begin(), descriptor.writeFields.end(), field) !=
           descriptor.writeFields.end();
}

// Expects SQLite's extended result codes: a taken primary key is 1555 and a broken unique
// constraint 2067, while the plain SQLITE_CONSTRAINT is 19. A plain 19 would end as
// kStatementFailed even for a taken key.
std::int32_t insertStatus(int result) {
    if (result == SQLITE_DONE)
        return boardStatus::kDone;
    // Only a taken key means "exists"; a missing artist or effect type is a failure.
    if (result == SQLITE_CONSTRAINT_PRIMARYKEY || result == SQLITE_CONSTRAINT_UNIQUE)
        return boardStatus::kIdExists;
    return boardStatus::kStatementFailed;
}

// The last step is judged before the rows, so a read that breaks off halfway is a failure even
// though its first rows are already in the caller's list.
std::int32_t listReadStatus(int lastStep, bool anyRow) {
    if (lastStep != SQLITE_DONE)
        return boardStatus::kStatementFailed;
    return anyRow ? boardStatus::kDone : boardStatus::kNothingFound;
}

// Stands for an integer attribute that the request does not give. Because it is -1, a filter of 0
// still counts as given.
constexpr std::int32_t kAbsent = -1;
// Shared by getSystemState and updateSystemState, so a slot read by one is found under the same
// key by the other.
constexpr const char* kCurrentSlotKey = "currentSlot";
// Bound to two parameters in createSonocraft, so a new preset does not record when it was really
// created.
constexpr const char* kStoredPresetDate = "2020-01-01";

}  // namespace

// Folds flat rows into groups holding settings holding allowed values. A change of name or key
// from one row to the next is the only sign of a new group or setting, so rows that belong
// together must arrive next to each other. The descriptor decides the depth: without a "setting"
// child only bare groups are returned. A name filter that matches nothing still gives kDone, with
// no group appended.
std::int32_t DBalBoards::getSettingsGroups(std::vector<SettingsGroup>& groups, const EntityDescriptor& descriptor) {
    const EntityDescriptor* settingNode = descriptor.findChild("setting");
    const bool withSettings = settingNode != nullptr;
    const bool withAllowed = withSettings && settingNode->hasChild("settingsAllowedValue");
    const std::string groupFilter = descriptor.getAttributeText("name");

    std::string groupName;
    std::string settingKey;
    bool haveGroup = false;
    bool haveSetting = false;
    // The group and setting under construction. They are copied onwards only when the next one
    // starts or the rows run out.
    SettingsGroup group;
    Setting setting;

    PreparedStatement& s = settingsGroupsQuery.statement();
    const int lastStep = s.forEachRow([&] {
        const std::string rowGroup = s.columnText(7);
        // Leaves before any state is touched, so a filtered row neither starts nor closes a group.
        if (!groupFilter.empty() && groupFilter != rowGroup)
            return;
        const std::string rowKey = s.columnText(0);
        const bool startsGroup = !haveGroup || rowGroup != groupName;
        const bool startsSetting = !haveSetting || rowKey != settingKey;

        // The finished setting must be stored before the group is switched below, or it would land
        // in the wrong group. For rows (g1, a), (g1, b), (g2, c), the third row puts b into g1,
        // makes c current, then appends g1 and starts g2.
        if (withSettings && startsSetting) {
            if (haveSetting && haveGroup)
                group.setSetting(setting);
            setting = Setting(rowKey, s.columnText(1), s.columnText(9), s.columnText(10), s.columnText(3),
                              s.columnText(4), s.columnText(5), s.columnText(6));
            haveSetting = true;
        }
        // An empty column 11 marks a row without an allowed value; the setting itself is still
        // kept.
        if (withAllowed && !s.columnText(11).empty())
            setting.addAllowedValue({s.columnText(11), s.columnText(12), static_cast<std::uint32_t>(s.columnInt(13))});
        // Any setting current at this point is the first of the new group, since the old group's
        // last one was stored above.
        if (startsGroup) {
            if (haveGroup)
                groups.push_back(group);
            group = SettingsGroup(rowGroup);
            haveGroup = true;
        }
        // Remembered last, because both start tests compare the row with its predecessor.
        groupName = rowGroup;
        settingKey = rowKey;
    });

    // No further row closes the last setting and group, so they are stored here. This also happens
    // after a failed step, so kStatementFailed can come with a partial list.
    if (haveGroup) {
        if (haveSetting)
            group.setSetting(setting);
        groups.push_back(group);
    }
    return lastStep == SQLITE_DONE ? boardStatus::kDone : boardStatus::kStatementFailed;
}

// Accepts only a request shaped as settingsGroup with a setting child, whose last write field is
// "value". Nothing is written when either check fails.
std::int32_t DBalBoards::updateSettings(const std::vector<SettingsGroup>& groups, const EntityDescriptor& descriptor) {
    const EntityDescriptor* groupNode = descriptor.findChild("settingsGroup");
    if (groupNode == nullptr || !groupNode->hasChild("setting"))
        return boardStatus::kRequestIncomplete;
    if (descriptor.writeFields.empty() || descriptor.writeFields.back() != "value")
        return boardStatus::kMissingAttribute;

    ItemTally tally;
    PreparedStatement& s = updateSettingsQuery.statement();
    for (const SettingsGroup& group : groups) {
        for (const Setting& setting : group.settings) {
            s.bindText(1, setting.value);
            // The key alone selects the setting; the name of the group it came in is not bound.
            s.bindText(2, setting.key);
            // Read-only settings, settings of read-only groups and unknown keys change no row.
            tally.add(updateSettingsQuery.runCommand(StatementHolder::SuccessTest::kDoneExactlyOne));
        }
    }
    // A list without any settings gives kDone, as nothing was attempted.
    return tally.result();
}

std::int32_t DBalBoards::getPcMappingsIn(std::vector<datamodel::MidiPCMapping>& mappings,
                                         const EntityDescriptor& descriptor) {
    // Tested as text, so a missing value is told apart from a number. Variant 0 takes the value as
    // its parameter, variant 1 takes none.
    const bool filtered = !descriptor.getAttributeText("pcvalue").empty();
    PreparedStatement& s = pcMappingsInQuery.statement(filtered ? 0 : 1);
    if (filtered)
        s.bindInt(1, descriptor.getAttributeInt("pcvalue"));

    bool anyRow = false;
    const int lastStep = s.forEachRow([&] {
        // Columns 0 to 3 go to the constructor in order; the direction is not read from the row
        // but fixed by the query used.
        mappings.emplace_back(static_cast<std::uint32_t>(s.columnInt(0)), static_cast<std::uint32_t>(s.columnInt(1)),
                              static_cast<std::uint32_t>(s.columnInt(2)), static_cast<std::uint8_t>(s.columnInt(3)),
                              datamodel::MidiPCMapping::kInbound);
        anyRow = true;
    });
    return listReadStatus(lastStep, anyRow);
}

// Allows three filter shapes: group, board and slot (variant 0), board and slot (variant 1), or
// none at all (variant 2). Any other mix is refused before a statement runs: board = 3 without a
// slot gives kFilterNotAllowed, while group = 0, board = 3, slot = 1 picks variant 0.
std::int32_t DBalBoards::getPcMappingsOut(std::vector<datamodel::MidiPCMapping>& mappings,
                                          const EntityDescriptor& descriptor) {
    const std::int32_t group = descriptor.getAttributeInt("group");
    const std::int32_t board = descriptor.getAttributeInt("board");
    const std::int32_t slot = descriptor.getAttributeInt("slot");

    std::size_t variant = 0;
    if (group == kAbsent && board == kAbsent && slot == kAbsent) {
        variant = 2;
    } else if (group == kAbsent && board != kAbsent && slot != kAbsent) {
        variant = 1;
        // Bound on variant 1 explicitly, since the common reference to the chosen statement is
        // only taken after the branches. Without a group the numbering shifts, so board is
        // parameter 1 here but 2 in variant 0.
        pcMappingsOutQuery.statement(1).bindInt(1, board);
        pcMappingsOutQuery.statement(1).bindInt(2, slot);
    } else if (group != kAbsent && board != kAbsent && slot != kAbsent) {
        pcMappingsOutQuery.statement(0).bindInt(1, group);
        pcMappingsOutQuery.statement(0).bindInt(2, board);
        pcMappingsOutQuery.statement(0).bindInt(3, slot);
    } else {
        return boardStatus::kFilterNotAllowed;
    }

    PreparedStatement& s = pcMappingsOutQuery.statement(variant);
    bool anyRow = false;
    const int lastStep = s.forEachRow([&] {
        mappings.emplace_back(static_cast<std::uint32_t>(s.columnInt(0)), static_cast<std::uint32_t>(s.columnInt(1)),
                              static_cast<std::uint32_t>(s.columnInt(2)), static_cast<std::uint8_t>(s.columnInt(3)),
                              datamodel::MidiPCMapping::kOutbound);
        anyRow = true;
    });
    return listReadStatus(lastStep, anyRow);
}

// Common loop for both directions; the caller supplies the query and the direction that go
// together.
std::int32_t DBalBoards::updatePcMappings(StatementHolder& query, const std::vector<datamodel::MidiPCMapping>& mappings,
                                          std::uint8_t direction) {
    ItemTally tally;
    PreparedStatement& s = query.statement();
    for (const datamodel::MidiPCMapping& mapping : mappings) {
        // Mappings of the other direction are passed over without being counted. A list holding
        // only those therefore returns kDone and writes nothing.
        if (mapping.direction != direction)
            continue;
        s.bindInt(1, mapping.pcvalue);
        s.bindInt(2, static_cast<std::int32_t>(mapping.group));
        s.bindInt(3, static_cast<std::int32_t>(mapping.board));
        s.bindInt(4, static_cast<std::int32_t>(mapping.slot));
        // Unlike updateSettings, this does not ask for exactly one changed row; it is enough that
        // the statement completes.
        tally.add(query.runCommand(StatementHolder::SuccessTest::kDone));
    }
    return tally.result();
}

std::int32_t DBalBoards::updatePcMappingsIn(const std::vector<datamodel::MidiPCMapping>& mappings) {
    return updatePcMappings(updatePcMappingsInQuery, mappings, datamodel::MidiPCMapping::kInbound);
}

std::int32_t DBalBoards::updatePcMappingsOut(const std::vector<datamodel::MidiPCMapping>& mappings) {
    return updatePcMappings(updatePcMappingsOutQuery, mappings, datamodel::MidiPCMapping::kOutbound);
}

// With a pcvalue, variant 0 deletes by that value; without one, variant 1 runs with no parameter.
// A failed run is reported as kRequestIncomplete, not kStatementFailed.
std::int32_t DBalBoards::deletePcMappingsIn(const EntityDescriptor& descriptor) {
    const bool byValue = !descriptor.getAttributeText("pcvalue").empty();
    if (byValue)
        deletePcMappingsInQuery.statement(0).bindInt(1, descriptor.getAttributeInt("pcvalue"));
    return deletePcMappingsInQuery.runCommand(StatementHolder::SuccessTest::kDone, byValue ? 0 : 1)
               ? boardStatus::kDone
               : boardStatus::kRequestIncomplete;
}

// Needs both board and slot, or no filter at all. Unlike in getPcMappingsOut, the group may be
// left out and is then bound as 0: board = 2, slot = 3 binds (0, 2, 3). A group on its own is
// refused.
std::int32_t DBalBoards::deletePcMappingsOut(const EntityDescriptor& descriptor) {
    const std::int32_t group = descriptor.getAttributeInt("group");
    const std::int32_t board = descriptor.getAttributeInt("board");
    const std::int32_t slot = descriptor.getAttributeInt("slot");

    std::size_t variant = 1;
    if (board != kAbsent && slot != kAbsent) {
        variant = 0;
        PreparedStatement& s = deletePcMappingsOutQuery.statement(0);
        s.bindInt(1, group == kAbsent ? 0 : group);
        s.bindInt(2, board);
        s.bindInt(3, slot);
    } else if (board != kAbsent || slot != kAbsent || group != kAbsent) {
        // Deleting every sent mapping takes a request without any filter.
        return boardStatus::kFilterNotAllowed;
    }
    return deletePcMappingsOutQuery.runCommand(StatementHolder::SuccessTest::kDone, variant)
               ? boardStatus::kDone
               : boardStatus::kRequestIncomplete;
}

std::int32_t DBalBoards::createSonocraft(datamodel::Sonocraft& sonocraft) {
    // Runs before the checks below, so the caller's record keeps its new id even when the preset
    // is then rejected.
    if (sonocraft.scId.empty())
        sonocraft.scId = uuid::RandomUuidGenerator().generate();
    // The data must be present before its get() is used below; an effect id of 0 counts as not
    // given.
    if (sonocraft.artistId.empty() || sonocraft.effectId == 0 || sonocraft.name.empty() || !sonocraft.scData.hasValue())
        return boardStatus::kEmptyValue;

    PreparedStatement& s = createSonocraftQuery.statement();
    s.bindText(1, sonocraft.scId);
    s.bindInt(2, static_cast<std::int32_t>(sonocraft.effectId));
    s.bindText(3, sonocraft.artistId);
    s.bindText(4, sonocraft.name);
    // Stored as big-endian 32-bit integers, so the value 1 becomes the bytes 00 00 00 01.
    // getSonocraft decodes the same layout, and both sides must change together.
    s.bindBlob(5, datamodel::encodeBigEndianInt32s(sonocraft.scData.get().data));
    s.bindInt(6, 1);
    s.bindInt(7, 0);
    s.bindText(8, kStoredPresetDate);
    s.bindText(9, kStoredPresetDate);
    s.bindInt(10, 0);
    return insertStatus(createSonocraftQuery.runInsert());
}

// Appends at most one preset, and only for a given scId. The id in the record is the requested
// one, not one read back from the row.
std::int32_t DBalBoards::getSonocraft(std::vector<datamodel::Sonocraft>& sonocrafts,
                                      const EntityDescriptor& descriptor) {
    const std::string id = descriptor.getAttributeText("scId");
    if (id.empty())
        return boardStatus::kRequestIncomplete;
    const bool withData = descriptor.hasChild("scData");

    PreparedStatement& s = sonocraftQuery.statement();
    s.bindText(1, id);
    const bool found = s.readOneRow([&] {
        std::vector<std::int32_t> data;
        // The blob is read and decoded only when the request names scData; otherwise the record is
        // built with an empty data list.
        if (withData) {
            const std::vector<std::uint8_t> bytes = s.columnBlob(1);
            data = datamodel::decodeBigEndianInt32s(bytes.data(), bytes.size());
        }
        sonocrafts.emplace_back(id, s.columnText(0), std::move(data), s.columnText(2),
                                static_cast<std::uint32_t>(s.columnInt(3)));
    });
    return found ? boardStatus::kDone : boardStatus::kNothingFound;
}

// Writes name and data through separate statements, depending on the write fields. A field that is
// not to be written may be empty in the record.
std::int32_t DBalBoards::updateSonocraft(const datamodel::Sonocraft& sonocraft, const EntityDescriptor& descriptor) {
    const bool writesName = writesField(descriptor, "name");
    const bool writesData = writesField(descriptor, "scData");
    if (!writesName && !writesData)
        return boardStatus::kNoWritableField;
    if ((writesData && !sonocraft.scData.hasValue()) || (writesName && sonocraft.name.empty()))
        return boardStatus::kEmptyValue;

    std::int32_t changes = 0;
    // Both statements get their turn even if the first fails, so kStatementFailed can be returned
    // although one field was stored.
    bool failed = false;
    if (writesName) {
        PreparedStatement& s = updateSonocraftQuery.statement(0);
        s.bindText(1, sonocraft.name);
        s.bindText(2, sonocraft.scId);
        failed |= !updateSonocraftQuery.runCountingChanges(changes, 0);
    }
    if (writesData) {
        PreparedStatement& s = updateSonocraftQuery.statement(1);
        s.bindBlob(1, datamodel::encodeBigEndianInt32s(sonocraft.scData.get().data));
        s.bindText(2, sonocraft.scId);
        failed |= !updateSonocraftQuery.runCountingChanges(changes, 1);
    }
    if (failed)
        return boardStatus::kStatementFailed;
    // Reached only when no statement failed; a count of 0 then means that no preset was changed.
    return changes == 0 ? boardStatus::kNothingFound : boardStatus::kDone;
}

std::int32_t DBalBoards::deleteSonocraft(const EntityDescriptor& descriptor) {
    const std::string id = descriptor.getAttributeText("scId");
    if (id.empty())
        return boardStatus::kMissingAttribute;

    // Checks for use first: any row from variant 0 means the preset is still needed, and variant
    // 1, the delete, is never reached. The row's content is ignored, hence the empty callback.
    PreparedStatement& usage = deleteSonocraftQuery.statement(0);
    usage.bindText(1, id);
    if (usage.readOneRow([] {}))
        return boardStatus::kPresetInUse;

    deleteSonocraftQuery.statement(1).bindText(1, id);
    // Built-in presets are kept; deleting one is not an error.
    return deleteSonocraftQuery.runCommand(StatementHolder::SuccessTest::kDone, 1) ? boardStatus::kDone
                                                                                   : boardStatus::kStatementFailed;
}

std::int32_t DBalBoards::addArtist(const datamodel::Artist& artist) {
    // Both fields are required, and unlike createSonocraft no id is generated here.
    if (artist.id.empty() || artist.name.empty())
        return boardStatus::kEmptyValue;
    PreparedStatement& s = addArtistQuery.statement();
    s.bindText(1, artist.id);
    s.bindText(2, artist.name);
    return insertStatus(addArtistQuery.runInsert());
}

std::int32_t DBalBoards::getArtist(datamodel::Artist& artist, const EntityDescriptor& descriptor) {
    PreparedStatement& s = artistQuery.statement();
    s.bindText(1, descriptor.getAttributeText("id"));
    const bool found = s.readOneRow([&] {
        artist.id = s.columnText(0);
        artist.name = s.columnText(1);
    });
    // An unknown id gives kStatementFailed here, whereas getSonocraft answers kNothingFound.
    return found ? boardStatus::kDone : boardStatus::kStatementFailed;
}

std::int32_t DBalBoards::getSystemState(SettingsGroup& group) {
    using Keys = datamodel::SystemStateKeys;
    // The order must match the columns of the query: column 0 goes to the first key, column 1 to
    // the slot key and so on. Adding a key also means raising the loop limit of 6.
    static constexpr const char* kKeys[] = {Keys::kCurrentBoard,   kCurrentSlotKey,          Keys::kBypassMode,
                                            Keys::kMonoStereoMode, Keys::kExprPedalInserted, Keys::kExtLoopInserted};
    PreparedStatement& s = systemStateQuery.statement();
    const bool found = s.readOneRow([&] {
        for (int column = 0; column < 6; ++column)
            group.setSettingValue(kKeys[column], s.columnInt(column));
    });
    return found ? boardStatus::kDone : boardStatus::kNothingFound;
}

// Writes only the current board and slot; other settings in the group are ignored. With board "2"
// and slot "4", variant 0 is bound with (4, 2) and variant 1 with (2). Without a board nothing is
// written.
std::int32_t DBalBoards::updateSystemState(const SettingsGroup& group) {
    const std::string slotText = group.getSettingValue(kCurrentSlotKey);
    const std::string boardText = group.getSettingValue(datamodel::SystemStateKeys::kCurrentBoard);
    if (boardText.empty())
        return boardStatus::kNothingFound;
    const std::int32_t board = Setting::parseLeadingInt(boardText);

    // Both updates must find their row: an unknown board is not "done".
    ItemTally tally;
    // The slot is optional. When it is missing only the board update is counted, so a failure
    // there gives 10 instead of 11.
    if (!slotText.empty()) {
        PreparedStatement& s = updateSystemStateQuery.statement(0);
        s.bindInt(1, Setting::parseLeadingInt(slotText));
        s.bindInt(2, board);
        tally.add(updateSystemStateQuery.runCommand(StatementHolder::SuccessTest::kDoneExactlyOne, 0));
    }
    updateSystemStateQuery.statement(1).bindInt(1, board);
    tally.add(updateSystemStateQuery.runCommand(StatementHolder::SuccessTest::kDoneExactlyOne, 1));
    return tally.result();
}

// Each row supplies a key and its value, so the set of entries is decided by the database and not
// by a key list as in getSystemState.
std::int32_t DBalBoards::getSystemInfo(SettingsGroup& group) {
    PreparedStatement& s = systemInfoQuery.statement();
    bool anyRow = false;
    const int lastStep = s.forEachRow([&] {
        group.setSettingValue(s.columnText(0), s.columnText(1));
        anyRow = true;
    });
    return listReadStatus(lastStep, anyRow);
}

std::int32_t DBalBoards::getEffects(std::vector<datamodel::Effect>& effects, const EntityDescriptor& descriptor) {
    const std::string id = descriptor.getAttributeText("id");
    PreparedStatement& s = effectsQuery.statement(id.empty() ? 1 : 0);
    // Shared by the single and the full read, so both build an effect from the same columns.
    const auto appendEffect = [&] {
        effects.emplace_back(static_cast<std::uint32_t>(s.columnInt(0)), s.columnText(1), s.columnText(2),
                             s.columnText(3), s.columnText(4), std::string());
    };
    if (!id.empty()) {
        s.bindText(1, id);
        // A single read yields only found or not found, so a failing statement is not reported
        // separately as it is for the full list.
        return s.readOneRow(appendEffect) ? boardStatus::kDone : boardStatus::kNothingFound;
    }
    bool anyRow = false;
    const int lastStep = s.forEachRow([&] {
        appendEffect();
        anyRow = true;
    });
    return listReadStatus(lastStep, anyRow);
}

std::int32_t DBalBoards::updateEffects(const std::vector<datamodel::Effect>& effects,
                                       const EntityDescriptor& descriptor) {
    if (!writesField(descriptor, "defaultSc"))
        return boardStatus::kNoWritableField;
    // The whole list is checked before the first write, so one effect without defaultSc rejects
    // the request with nothing changed.
    if (std::any_of(effects.begin(), effects.end(),
                    [](const datamodel::Effect& effect) { return effect.defaultSc.empty(); }))
        return boardStatus::kEmptyValue;

    ItemTally tally;
    std::int32_t changes = 0;
    PreparedStatement& s = updateEffectsQuery.statement();
    for (const datamodel::Effect& effect : effects) {
        s.bindText(1, effect.defaultSc);
        s.bindInt(2, static_cast<std::int32_t>(effect.id));
        tally.add(updateEffectsQuery.runCountingChanges(changes));
    }
    // A failed statement is reported as such, not as "nothing changed".
    if (tally.anyFailed())
        return tally.result();
    // An empty list also ends here with kNothingFound, whereas updateSettings reports kDone for
    // one.
    return changes == 0 ? boardStatus::kNothingFound : boardStatus::kDone;
}

std::int32_t DBalBoards::getAssignedSonocrafts(std::vector<datamodel::views::AssignedSonocraft>& assignments,
                                               const EntityDescriptor& descriptor) {
    // The board filter and the reported board number are the board's id.
    const std::int32_t boardFilter = descriptor.getAttributeInt("boardNumber");
    const std::int32_t slotFilter = descriptor.getAttributeInt("slotNumber");

    PreparedStatement& s = assignedSonocraftsQuery.statement();
    bool anyAppended = false;
    const int lastStep = s.forEachRow([&] {
        const std::int32_t board = s.columnInt(0);
        const std::int32_t slot = s.columnInt(1);
        // Filters are applied to the rows here, not in the statement, and work independently:
        // boardNumber = 2 alone keeps every slot of board 2.
        if ((boardFilter != kAbsent && boardFilter != board) || (slotFilter != kAbsent && slotFilter != slot))
            return;
        assignments.emplace_back(static_cast<std::uint32_t>(board), static_cast<std::uint32_t>(slot), s.columnText(2));
        // Set only after the filter, so rows that are all filtered out lead to kNothingFound.
        anyAppended = true;
    });
    return listReadStatus(lastStep, anyAppended);
}

std::int32_t DBalBoards::updateAssignedSonocrafts(const std::vector<datamodel::views::AssignedSonocraft>& assignments) {
    ItemTally tally;
    PreparedStatement& s = updateAssignedSonocraftsQuery.statement();
    for (const datamodel::views::AssignedSonocraft& assignment : assignments) {
        s.bindText(1, assignment.sonocraftId);
        // Slot comes before board here, the reverse of the column order in getAssignedSonocrafts.
        s.bindInt(2, static_cast<std::int32_t>(assignment.slotNumber));
        s.bindInt(3, static_cast<std::int32_t>(assignment.boardNumber));
        // A board or slot that does not exist changes no row: not done.
        tally.add(updateAssignedSonocraftsQuery.runCommand(StatementHolder::SuccessTest::kDoneExactlyOne));
    }
    return tally.result();
}

// Hands the script text on whole; nothing is bound or checked here.
bool DBalBoards::execScript(const std::string& script) {
    return runScript(script);
}

std::int32_t DBalBoards::getChangeCount() const {
    return changeCount();
}

}  // namespace framework::database
