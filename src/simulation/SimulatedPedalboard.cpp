/*
 * Answers request frames out of a board database. A frame given to receive is wrapped in a
 * serializer and dispatched to the request handler, which works on the store and the controller,
 * and the answer comes back as plain bytes. The setup calls for effect types, board layout,
 * presets and firmware version write through the database file object instead, so later requests
 * see what they left. Nothing here locks, so callers on several threads have to bring their own
 * mutex.
 */
#include "simulation/SimulatedPedalboard.h"

#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/effects/PresetDataLayout.h"
#include "framework/datamodel/SonocraftData.h"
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

// The effect type each preset of a new pedalboard holds on a product of the
// command protocol.
struct StockPreset {
    const char* presetId;
    const char* effectTypeName;
};

// clang-format off
constexpr StockPreset kStockPresets[] = {
    //  preset  effect type
    {   "10",   "Lantern Tamarind Delay"      },  // Tape Echo
    {   "11",   "Lantern Marlin 2 Delay"      },  // Slapback
    {   "20",   "Lantern CBH 2 Reverb"        },  // Small Tank
    {   "30",   "Lantern Copper Vibe"         },  // Edge of Breakup
    {   "40",   "Lantern Trellis Tremolo"     },  // Slow Pulse
    {   "50",   "Lantern Monolith Compressor" },  // Volume
    {   "51",   "Lantern Garnet Noise Gate"   },  // Gate
};
// clang-format on

std::vector<int32_t> stockData(int32_t productId, const catalogue::effects::EffectTypeDefinition& type) {
    // Header words stay at -1; the parameters follow in section order, then the modifier entries.
    std::vector<int32_t> words(catalogue::effects::kPresetHeaderWordCount, -1);
    for (const auto& section : type.sections)
        for (int32_t i = 0; i < section.parameterCount; ++i)
            words.push_back(section.parameters[i].min + (section.parameters[i].max - section.parameters[i].min) / 2);
    // The size is added to a count of 32-bit words, not bytes. With 10 header words, 5 parameters
    // and a modifier size of 8, the vector would grow from 15 to 23 entries.
    words.resize(
        words.size() + static_cast<size_t>(catalogue::effects::getModifierDataSizeForEffect(productId, type.fullName)),
        -1);
    return words;
}
}  // namespace

// Members are built in the order the header declares them, and later ones take earlier ones:
// boards opens the path that file provides, the store needs both board objects, and the dispatcher
// needs the handler. Reordering the fields would hand out objects that are not built yet.
SimulatedPedalboard::SimulatedPedalboard(std::vector<int32_t> liveSlots, uint32_t protocolVersion,
                                         const std::string& databasePath)
    : context(std::make_shared<framework::commandProtocol::ContextObj>()),
      file(BoardDatabaseFile::Contents::kSeeded, databasePath),
      boards(file.path()),
      boardList(boards.getConnection(), false),
      store(boardList, boards),
      controller(boardList, emptyLivePresets(liveSlots), framework::database::MidiCCMappingStore()),
      handler(store, store, controller),
      dispatcher(context, handler) {
    context->protocolVersion = protocolVersion;
    context->commandHandlerVersion = kCommandHandlerVersion;
    BoardDatabaseFile::waitWhileBusy(boards.getConnection());
    BoardDatabaseFile::limitToMemory(boards.getConnection());
    // The file object has a connection of its own beside the one in boards, so the limit is set on
    // both.
    BoardDatabaseFile::limitToMemory(file.connection());
}

bool SimulatedPedalboard::isReady() const {
    return file.isReady() && boards.isReady() && boardList.isReady();
}

bool SimulatedPedalboard::addEffectType(int32_t effectTypeId, const std::string& name) {
    return file.addEffectType(effectTypeId, name);
}

bool SimulatedPedalboard::setFirmwareVersion(const std::string& version) {
    // One statement writes both version keys, so they cannot drift apart.
    static constexpr const char* kUpdate =
        "UPDATE systemInfo SET systemInfoValue = ?1 WHERE systemInfoKey IN ('softwareVersion', 'semanticVersion');";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(file.connection(), kUpdate, -1, &statement, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_text(statement, 1, version.c_str(), static_cast<int>(version.size()), SQLITE_TRANSIENT);
    // SQLite ends an UPDATE with SQLITE_DONE even when no row matched, so true means that the
    // statement ran. The result is kept before finalizing, which has to happen on success and
    // failure alike.
    const bool stored = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return stored;
}

bool SimulatedPedalboard::shapeBoards(int boardCount, int slotsPerBoard) {
    return file.shapeBoards(boardCount, slotsPerBoard);
}

bool SimulatedPedalboard::stockPresets(int32_t productId) {
    static constexpr const char* kUpdate = "UPDATE sonocraft SET fk_scFxId = ?1, scData = ?2 WHERE pk_scId = ?3;";
    for (const auto& stock : kStockPresets) {
        const auto* type = catalogue::effects::findEffectType(stock.effectTypeName);
        if (type == nullptr || !catalogue::effects::productSupportsEffectType(productId, type->fullName))
            continue;
        // The preset row refers to its effect type by id, so a type the database lacks is added
        // before the update; one already there is left alone.
        const std::string known = "SELECT COUNT(*) FROM scFx WHERE pk_scFxId = " + std::to_string(type->effectTypeId);
        if (file.queryInt(known) == 0 && !addEffectType(type->effectTypeId, type->fullName))
            return false;
        // The words are stored with the high byte first: 3 becomes 00 00 00 03 and -1 becomes FF
        // FF FF FF.
        const auto bytes = framework::datamodel::encodeBigEndianInt32s(stockData(productId, *type));
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(file.connection(), kUpdate, -1, &statement, nullptr) != SQLITE_OK)
            return false;
        sqlite3_bind_int(statement, 1, type->effectTypeId);
        // SQLite copies the blob, which lives only for this pass of the loop. The preset id below
        // needs no copy, since it points into a constant table.
        sqlite3_bind_blob(statement, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 3, stock.presetId, -1, SQLITE_STATIC);
        const bool stored = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_finalize(statement);
        if (!stored)
            return false;
    }
    return true;
}

std::optional<SimulatedPedalboard::Bytes> SimulatedPedalboard::receive(const Bytes& frame) {
    framework::serializer::SerializerGeneric received(const_cast<uint8_t*>(frame.data()),
                                                      static_cast<uint32_t>(frame.size()),
                                                      framework::serializer::SerializerBuffer::kCopy);
    const auto answer = dispatcher.dispatchSerialized(received);
    if (answer == nullptr)
        return std::nullopt;
    const auto* begin = answer->getBuffer();
    // An answer without a buffer becomes an empty byte array, which still counts as an answer;
    // only a null answer means silence.
    return begin == nullptr ? Bytes{} : Bytes(begin, begin + answer->getReadableLength());
}

}  // namespace simulation
