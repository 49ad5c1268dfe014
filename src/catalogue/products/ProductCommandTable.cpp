/*
 * Builds, once per process, the connection data of each product in the probe list. The first call
 * of productCommandTable() forces the model table and the protocol context into being, creates the
 * shared requests, then fills one entry per id. Flags come from a pattern lookup and the remaining
 * differences from a switch on the id, so a new product may need an edit in the probe list, the
 * patterns and the switch.
 */
#include "catalogue/products/ProductCommandTable.h"

#include "catalogue/products/ProductModelTable.h"
#include "framework/commandProtocol/ContextObj.h"
#include "framework/commandProtocol/EventRequest.h"
#include "framework/commands/RequestBuilders.h"
#include "framework/commands/RequestFactories.h"

#include <algorithm>
#include <initializer_list>

namespace catalogue::products {

namespace {
namespace commands = framework::commands;
using Flags = std::array<uint8_t, 8>;
using RequestList = ProductCommandTableEntry::RequestList;

// Message types of the switch states, the expression-pedal sense and the
// current preset, which the larger pedalboards report after connecting.
constexpr int32_t kToggleSwitchChangedMessage = 5;
constexpr int32_t kExpressionPedalSenseMessage = 17;
constexpr int32_t kSetSonocraftFromIdMessage = 8;

struct FlagPattern {
    Flags flags;
    std::initializer_list<uint16_t> productIds;
};

// Returns the bytes of the first pattern that lists the id, so an id put in two patterns takes the
// earlier one. For 42 the first two patterns miss and the third gives 0, 1, 1, 1, 1, 0, 1, 0.
Flags flagsOf(uint16_t productId, std::initializer_list<FlagPattern> patterns) {
    for (const auto& pattern : patterns)
        if (std::find(pattern.productIds.begin(), pattern.productIds.end(), productId) != pattern.productIds.end())
            return pattern.flags;
    // An id in no pattern gets eight zero bytes, the same as one in the all-zero pattern, and
    // raises no error.
    return {};
}

std::vector<ProductCommandTableEntry> buildProductCommandTable() {
    // The rows exist first, and the shared protocol context the requests draw their session ids from.
    productModelTable();
    // Neither result is used: both calls are made for their side effect, and must stay ahead of
    // the first request below.
    framework::commandProtocol::getProtocolContext();

    // The eleven prebuilt requests, in this order, so their session ids are consecutive.
    const RequestList delay5517Requests{
        commands::newMidiCCMappingReadRequest(),     commands::makeLiveSonocraftReadRequest(),
        commands::makeEffectReadRequest(),           commands::makeMidiPCMappingReadRequest(0),
        commands::makeMidiPCMappingReadRequest(1),   commands::makeSettingsReadValuesRequest(""),
        commands::newAssignedSonocraftReadRequest(),
    };
    // Braced initialisers are evaluated left to right, so the written order is the creation order.
    // Building both lists ahead of the loop keeps it independent of where 54 and 258 stand among
    // the probe ids.
    const RequestList onePedalboardRequests{
        framework::commandProtocol::command::makeEventRequest(),
        commands::makeLiveSonocraftReadRequest(),
        commands::makeSettingsReadAllRequest(""),
        commands::newAssignedSonocraftReadRequest(),
    };

    // Flag bytes 1 to 8 by product id.
    const std::initializer_list<FlagPattern> flagPatterns{
        {{0, 1, 1, 1, 0, 0, 0, 0},
         {8, 111, 9, 112, 114, 113, 7, 110, 104, 109, 35, 103, 16, 115, 33, 107, 20, 106, 24, 13, 28, 21, 105}},
        {{0, 0, 0, 0, 0, 0, 0, 0}, {125, 124, 1, 126, 116, 15, 54, 14, 40, 41, 29}},
        {{0, 1, 1, 1, 1, 0, 1, 0}, {42}},
        {{0, 1, 1, 1, 1, 1, 1, 0}, {10, 43, 44, 23, 37, 63, 62, 39, 257, 52, 26, 25}},
        {{0, 1, 1, 1, 1, 0, 0, 0}, {3, 121, 12, 11}},
        {{0, 1, 1, 0, 0, 0, 0, 0}, {258}},
    };

    // Probe order.
    const uint16_t productIds[] = {8,  111, 9,   112, 125, 124, 1,  126, 116, 15, 114, 113, 7,   110, 54, 14, 42, 104,
                                   10, 109, 35,  43,  40,  103, 3,  16,  115, 44, 33,  41,  121, 107, 20, 23, 37, 63,
                                   62, 39,  257, 52,  26,  25,  12, 106, 24,  29, 13,  28,  21,  105, 11, 258};

    std::vector<ProductCommandTableEntry> table;
    table.reserve(std::size(productIds));
    for (const auto productId : productIds) {
        ProductCommandTableEntry entry;
        entry.applicationKey = kSonocraftApplicationKey;
        entry.productId = productId;
        entry.flags = flagsOf(productId, flagPatterns);

        switch (productId) {
            case 54:  // served by the delay's own application
                entry.applicationKey = "5517";
                // Copies the shared pointers, not the requests, so the entry refers to the objects
                // created above.
                entry.initialRequests = delay5517Requests;
                entry.namedIdentifiers = {{"5517 Delay", "3f9c2a7e5b8d41c6a0e7f2b9d4c85a"}};
                break;
            case 257:
                entry.expectedResponseTypes = {kToggleSwitchChangedMessage, kExpressionPedalSenseMessage,
                                               kSetSonocraftFromIdMessage};
                break;
            case 52:
                entry.expectedResponseTypes = {kToggleSwitchChangedMessage, kExpressionPedalSenseMessage,
                                               kSetSonocraftFromIdMessage};
                entry.minimumFirmwareVersion = {1, 3, 6};
                break;
            case 258:
                entry.initialRequests = onePedalboardRequests;
                entry.minimumFirmwareVersion = {1, 3, 6};
                break;
            // The other ids need only key, id and flags; their lists stay empty.
            default:
                break;
        }
        table.push_back(std::move(entry));
    }
    return table;
}
}  // namespace

const std::vector<ProductCommandTableEntry>& productCommandTable() {
    // Initialised once even when several threads arrive together. The build must not call this
    // function, since re-entering the initialisation is undefined behaviour.
    static const std::vector<ProductCommandTableEntry> table = buildProductCommandTable();
    return table;
}

}  // namespace catalogue::products
