#pragma once

#include "framework/commandProtocol/handler/CommandRequestDispatcher.h"
#include "framework/commandProtocol/handler/DeviceRequestHandler.h"
#include "framework/database/DBal.h"
#include "framework/database/DBalBoards.h"
#include "simulation/BoardDatabaseFile.h"
#include "simulation/PedalboardIf.h"
#include "simulation/BoardDatabaseStore.h"
#include "simulation/SimulatedDeviceController.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace simulation {

// A simulated pedalboard at the byte level: the device-side request handlers
// answering from a board database of its own (a new pedalboard's contents in
// a temporary file, or in the kept file it is given) and the in-memory
// stores, so its state lasts from one request to the next; its memory, the
// board database, is as finite as a real pedal's. It plugs into the loop-back
// harnesses.
class SimulatedPedalboard : public simulation::PedalboardIf {
public:
    // liveSlots: the slots that get an empty live preset. databasePath: the
    // kept board database; empty for a temporary one.
    explicit SimulatedPedalboard(std::vector<int32_t> liveSlots = kLiveSlots,
                                 uint32_t protocolVersion = kProtocolVersion, const std::string& databasePath = {});

    inline static const std::vector<int32_t> kLiveSlots{0, 1, 2, 3, 4, 5};
    static constexpr uint32_t kProtocolVersion = 8;
    // The version of its command handler the pedal names in the version exchange.
    static constexpr int32_t kCommandHandlerVersion = 3;

    bool isReady() const;

    // Makes an effect type of the connected product known to the pedal's
    // database, as the firmware of a real pedalboard knows every effect type
    // of its product (the seeded database holds only a few). Its default
    // preset is the empty one. False when it cannot be stored.
    bool addEffectType(int32_t effectTypeId, const std::string& name);

    // The firmware version the pedal reports in its product information
    // ("major.minor.patch"). False when it cannot be stored.
    bool setFirmwareVersion(const std::string& version);

    // Gives the pedal the board layout of the product it stands in for: at
    // least boardCount boards, each with effect slots 0 to slotsPerBoard - 1
    // (new ones empty). False when the database refuses it.
    bool shapeBoards(int boardCount, int slotsPerBoard);

    // Gives the presets of a new pedalboard effect types of the product it
    // stands in for, with data the product accepts: every parameter in the
    // middle of its range, every modifier entry unassigned. A preset whose
    // effect type the product lacks, and the empty preset, stay as they are.
    // False when the database refuses it.
    bool stockPresets(int32_t productId);

    // The answer to a received request frame; nothing when it gives none.
    std::optional<Bytes> receive(const Bytes& frame) override;

    const framework::commandProtocol::ContextPtr context;
    simulation::BoardDatabaseFile file;
    framework::database::DBal boards;
    framework::database::DBalBoards boardList;
    BoardDatabaseStore store;
    SimulatedDeviceController controller;
    framework::commandProtocol::DeviceRequestHandler handler;
    framework::commandProtocol::CommandRequestDispatcher dispatcher;
};

}  // namespace simulation
