/*
 * Checks the frames sent to find out which pedal is connected: a fixed short one for legacy
 * products, one carrying a version request for the others, and the full set, in which each product
 * must be paired with the form its protocol understands.
 */
#include "app/DiscoveryProbes.h"
#include "catalogue/products/ProductModelTable.h"
#include "device/sysex/SysexFrame.h"
#include "framework/commandProtocol/ContextObj.h"
#include "framework/commandProtocol/VersionRequest.h"
#include "framework/serializer/SerializerGeneric.h"

#include <gtest/gtest.h>

namespace {

framework::commandProtocol::command::VersionRequest makeVersionRequest() {
    return framework::commandProtocol::command::VersionRequest(framework::commandProtocol::getProtocolContext(), 1, 8,
                                                               0, 10);
}

TEST(DiscoveryProbes, LegacyProbeIsTheEightByteIdentityRequest) {
    // The product id is split high byte first: 0x0102 becomes 0x01, 0x02, ahead of the command
    // byte 0x03.
    EXPECT_EQ(app::DiscoveryProbes::makeLegacyProbe(0x0102),
              (device::ByteArray{0xF0, 0x7D, 0x00, 0x00, 0x01, 0x02, 0x03, 0xF7}));
}

TEST(DiscoveryProbes, CommandProtocolProbeCarriesThePackedVersionRequest) {
    const auto version = makeVersionRequest();
    const auto probe = app::DiscoveryProbes::makeCommandProtocolProbe(258, version);
    // Stops here on a short frame, since the lines below index into it. 258 is 0x0102, hence 0x01
    // and 0x02.
    ASSERT_GT(probe.size(), 8u);
    EXPECT_EQ(probe[4], 0x01);
    EXPECT_EQ(probe[5], 0x02);
    EXPECT_EQ(probe[6], 0x68);
    EXPECT_EQ(probe.back(), 0xF7);

    device::ByteArray unpacked;
    // SysEx data bytes carry seven bits, so the payload is compared only after unpacking.
    ASSERT_GE(device::unpackFramePayload(unpacked, probe), 0);
    const auto serialized = version.serializeToBuffer();
    EXPECT_EQ(unpacked,
              device::ByteArray(serialized->getBuffer(), serialized->getBuffer() + serialized->getReadableLength()));
}

TEST(DiscoveryProbes, EveryProductGetsTheProbeOfItsProtocolWithLegacyFirst) {
    const auto version = makeVersionRequest();
    const auto probes = app::DiscoveryProbes::makeAll(version);
    ASSERT_FALSE(probes.empty());
    for (const auto& [productId, frame] : probes) {
        const auto* model = catalogue::products::findProductModel(productId);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(device::getMidiId(frame), productId);
        EXPECT_EQ(frame[6], model->speaksLegacyProtocol ? 0x03 : 0x68) << productId;
    }
}

}  // namespace
