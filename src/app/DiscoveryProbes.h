#pragma once

#include "device/sysex/ByteArray.h"
#include "framework/commandProtocol/CommandProtocolBase.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace app {

// The frames that ask each supported product to answer: F0, the maker's id,
// the product id (high, low), then 0x03 F7 for a legacy product, or 0x68 and
// the packed version request for a command-protocol product.
class DiscoveryProbes {
public:
    static device::ByteArray makeLegacyProbe(uint16_t productId);
    static device::ByteArray makeCommandProtocolProbe(uint16_t productId,
                                                      const framework::commandProtocol::CommandProtocolBase& version);

    // One probe per supported product in catalogue order; the legacy probe
    // when the product speaks both protocols, none when it speaks neither.
    static std::vector<std::pair<uint16_t, device::ByteArray>> makeAll(
        const framework::commandProtocol::CommandProtocolBase& version);
};

}  // namespace app
