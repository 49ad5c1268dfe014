#include "simulation/SimulatedPedalboard.h"

#include "framework/serializer/SerializerGeneric.h"

#include <sqlite3.h>

namespace simulation {

namespace {
framework::database::LivePresetStore emptyLivePresets(const std::vector<int32_t>& slots) {
    std::vector<framework::datamodel::views::AssignedLiveSonocraft> presets;
    for (const int32_t slot : slots)
        presets.emplace_back(slot, framework::datamodel::LiveSonocraft());
    return framework::database::LivePresetStore(std::move(presets));
}
}  // namespace

SimulatedPedalboard::SimulatedPedalboard(std::vector<int32_t> liveSlots, uint32_t protocolVersion)
    : context(std::make_shared<framework::commandProtocol::ContextObj>()),
      boards(file.path()),
      boardList(boards.getConnection(), false),
      store(boardList, boards),
      controller(boardList, emptyLivePresets(liveSlots), framework::database::MidiCCMappingStore()),
      handler(store, store, controller),
      dispatcher(context, handler) {
    context->protocolVersion = protocolVersion;
}

bool SimulatedPedalboard::isReady() const {
    return file.isReady() && boards.isReady() && boardList.isReady();
}

bool SimulatedPedalboard::addEffectType(int32_t effectTypeId, const std::string& name) {
    static constexpr const char* kInsert =
        "INSERT INTO scFx (pk_scFxId, scFxName, shortName, typeName, fk_defaultSc, singleton, fk_switchBehaviourId,"
        " showEditParameters, showScList, showInScFxList, hasTapTempo)"
        " VALUES (?1, ?2, ?2, ?2, '2', 'FALSE', 2, 1, 1, 1, 0);";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(file.connection(), kInsert, -1, &statement, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_int(statement, 1, effectTypeId);
    sqlite3_bind_text(statement, 2, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    const bool stored = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return stored;
}

bool SimulatedPedalboard::shapeBoards(int boardCount, int slotsPerBoard) {
    if (boardCount < 1 || slotsPerBoard < 1)
        return false;
    const std::string count = std::to_string(boardCount);
    const std::string slots = std::to_string(slotsPerBoard);
    const bool shaped = file.exec("BEGIN;") && file.exec("DELETE FROM scFxState WHERE slot >= " + slots + ";") &&
                        file.exec(
                            "WITH RECURSIVE n(b) AS (SELECT COALESCE(MAX(pk_boardId), 0) + 1 FROM board"
                            " UNION ALL SELECT b + 1 FROM n WHERE b < " +
                            count +
                            ")"
                            " INSERT INTO board (pk_boardId, boardName, boardNumber)"
                            " SELECT b, 'Board ' || b, b FROM n WHERE b <= " +
                            count + ";") &&
                        file.exec(
                            "INSERT INTO scFxState (fk_boardId, fk_scId, slot, chainPosition, squeezeDisabled,"
                            " fk_switchBehaviour, tapTempo, tempo, tempoSync)"
                            " SELECT b.pk_boardId, '2', s.slot, s.slot, 0, 2, 0, 120, 0 FROM board AS b, slot AS s"
                            " WHERE s.slot < " +
                            slots +
                            " AND NOT EXISTS (SELECT 1 FROM scFxState AS x"
                            " WHERE x.fk_boardId = b.pk_boardId AND x.slot = s.slot);") &&
                        file.exec("COMMIT;");
    if (!shaped)
        file.exec("ROLLBACK;");
    return shaped;
}

std::optional<SimulatedPedalboard::Bytes> SimulatedPedalboard::receive(const Bytes& frame) {
    framework::serializer::SerializerGeneric received(const_cast<uint8_t*>(frame.data()),
                                                      static_cast<uint32_t>(frame.size()),
                                                      framework::serializer::SerializerBuffer::kCopy);
    const auto answer = dispatcher.dispatchSerialized(received);
    if (answer == nullptr)
        return std::nullopt;
    const auto* begin = answer->getBuffer();
    return begin == nullptr ? Bytes{} : Bytes(begin, begin + answer->getReadableLength());
}

}  // namespace simulation
