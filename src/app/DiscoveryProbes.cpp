/*
 * Builds the frames that are sent to find out which product is connected, one for each supported
 * product whose protocol is known. A product is asked in its own protocol: the legacy probe has no
 * payload, while the other carries the serialized version object.
 */
#include "app/DiscoveryProbes.h"

#include "catalogue/products/CatalogueLookups.h"
#include "catalogue/products/ProductModelTable.h"
#include "device/sysex/SysexCommand.h"
#include "device/sysex/SysexFrame.h"
#include "framework/serializer/SerializerGeneric.h"

namespace app {

device::ByteArray DiscoveryProbes::makeLegacyProbe(uint16_t productId) {
    return device::makeSysexFrame(productId, device::sysexCommand::kLegacyProbe, {});
}

device::ByteArray DiscoveryProbes::makeCommandProtocolProbe(
    uint16_t productId, const framework::commandProtocol::CommandProtocolBase& version) {
    const auto serialized = version.serializeToBuffer();
    device::ByteArray bytes;
    // If serializing gives no buffer, the frame is still built, with an empty payload.
    if (serialized != nullptr && serialized->getBuffer() != nullptr)
        bytes.assign(serialized->getBuffer(), serialized->getBuffer() + serialized->getReadableLength());
    return device::makeSysexFrame(productId, device::sysexCommand::kCommandProtocol, bytes);
}

std::vector<std::pair<uint16_t, device::ByteArray>> DiscoveryProbes::makeAll(
    const framework::commandProtocol::CommandProtocolBase& version) {
    std::vector<std::pair<uint16_t, device::ByteArray>> probes;
    for (const uint16_t productId : catalogue::products::getSupportedProductIds()) {
        const auto* model = catalogue::products::findProductModel(productId);
        if (model == nullptr)
            continue;
        // The legacy protocol is tested first, so a product marked for both gets the legacy probe
        // alone, and one marked for neither gets none. Each id is kept beside its frame, so the
        // caller can tell which product a probe is for.
        if (model->speaksLegacyProtocol)
            probes.emplace_back(productId, makeLegacyProbe(productId));
        else if (model->speaksCommandProtocol)
            probes.emplace_back(productId, makeCommandProtocolProbe(productId, version));
    }
    return probes;
}

}  // namespace app
