#pragma once

#include "framework/commandProtocol/handler/CommandRequestDispatcher.h"
#include "framework/commandProtocol/handler/DeviceRequestHandler.h"
#include "framework/database/DBal.h"
#include "framework/database/DBalBoards.h"
#include "support/boarddb/TemporaryBoardDatabase.h"
#include "support/pedalboard/BoardDatabaseStore.h"
#include "support/pedalboard/SimulatedDeviceController.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace support::pedalboard
{

// A simulated pedalboard at the byte level: the device-side request handlers
// answering from a board database of its own (a new pedalboard's contents in
// a temporary file) and the in-memory stores, so its state lasts from one
// request to the next.
class SimulatedPedalboard
{
public:
    using Bytes = std::vector<uint8_t>;

    // liveSlots: the slots that get an empty live preset.
    explicit SimulatedPedalboard (std::vector<int32_t> liveSlots = { 0, 1, 2, 3, 4, 5 }, uint32_t protocolVersion = 8);

    bool isReady() const;

    // The answer to a received request frame; nothing when it gives none.
    std::optional<Bytes> receive (const Bytes& frame);

    const framework::commandProtocol::ContextPtr context;
    testsupport::boarddb::TemporaryBoardDatabase file;
    framework::database::DBal boards;
    framework::database::DBalBoards boardList;
    BoardDatabaseStore store;
    SimulatedDeviceController controller;
    framework::commandProtocol::DeviceRequestHandler handler;
    framework::commandProtocol::CommandRequestDispatcher dispatcher;
};

} // namespace support::pedalboard
