/*
 * Wires up a device side that takes request bytes and returns answer bytes. The parts build on one
 * another, from the database file through the connection and board list to the store, handler and
 * dispatcher, so their declaration order in the class matters.
 */
#include "support/pedalboard/SimulatedPedalboard.h"

#include "support/commands/CommandBytes.h"

namespace support::pedalboard
{

namespace
{
// A slot listed twice gets two entries here.
framework::database::LivePresetStore emptyLivePresets (const std::vector<int32_t>& slots)
{
    std::vector<framework::datamodel::views::AssignedLiveSonocraft> presets;
    for (const int32_t slot : slots)
        presets.emplace_back (slot, framework::datamodel::LiveSonocraft());
    return framework::database::LivePresetStore (std::move (presets));
}
} // namespace

SimulatedPedalboard::SimulatedPedalboard (std::vector<int32_t> liveSlots, uint32_t protocolVersion)
    : context (std::make_shared<framework::commandProtocol::ContextObj>()),
      boards (file.path()),
      boardList (boards.getConnection(), false),
      store (boardList, boards),
      controller (boardList, emptyLivePresets (liveSlots), framework::database::MidiCCMappingStore()),
      handler (store, store, controller),
      dispatcher (context, handler)
{
    // Can be set after the dispatcher is built, because both refer to the same context object.
    context->protocolVersion = protocolVersion;
}

// Check this before sending frames, as it covers the file, the connection and the board list.
bool SimulatedPedalboard::isReady() const
{
    return file.isReady() && boards.isReady() && boardList.isReady();
}

std::optional<SimulatedPedalboard::Bytes> SimulatedPedalboard::receive (const Bytes& frame)
{
    const auto answer = dispatcher.dispatchSerialized (*support::commands::receivedBuffer (frame));
    // A null answer becomes an empty optional, which differs from an answer without bytes.
    if (answer == nullptr)
        return std::nullopt;
    return support::commands::writtenBytes (*answer);
}

} // namespace support::pedalboard
