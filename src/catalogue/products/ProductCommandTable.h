#pragma once

#include "framework/commandProtocol/CommandProtocolBase.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace catalogue::products {

// Which application serves a product, what it waits for after the product
// connects, and the command-protocol requests it sends first.
struct ProductCommandTableEntry {
    using RequestList = std::vector<std::shared_ptr<framework::commandProtocol::CommandProtocolBase>>;

    std::string applicationKey;
    uint16_t productId = 0;
    // Application message types that must all arrive after the product connects.
    std::vector<int32_t> expectedResponseTypes;
    // Built once; the same objects (and session ids) at every connection.
    RequestList initialRequests;
    // Byte 1 (index 0) is listedInLibrary; bytes 2 to 7 go into the product state; byte 8 is unused.
    std::array<uint8_t, 8> flags{};
    // Major, minor, patch; empty when the product has no minimum.
    std::vector<int32_t> minimumFirmwareVersion;
    std::vector<std::pair<std::string, std::string>> namedIdentifiers;

    bool listedInLibrary() const { return flags[0] != 0; }
};

// The application key of every product this application serves.
inline constexpr const char* kSonocraftApplicationKey = "SonoCraft";

// The 52 entries in probe order, built on first use after the protocol
// context and the model table exist; read-only afterwards.
const std::vector<ProductCommandTableEntry>& productCommandTable();

}  // namespace catalogue::products
