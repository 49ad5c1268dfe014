#include "catalogue/effects/EffectTypeTable.h"
#include "framework/commandProtocol/handler/CatalogueInitialRequestSource.h"
#include "framework/commands/RequestFactories.h"
#include "support/appcommands/AppCommandsLoopback.h"
#include "support/commands/CommandBytes.h"

#include <gtest/gtest.h>

namespace device::testing
{
namespace
{

using framework::commandProtocol::CommandProtocolEventType;

// A pedalboard product of the catalogue connects over the loopback in SysEx
// frames: the version exchange, its initial requests from the catalogue,
// then presets written and read back.
class PedalboardEndToEnd : public ::testing::Test
{
protected:
    static constexpr int kProductId = 258;
    inline static const std::string kEffectTypeName = "Lantern Tandem 2 Doubler";

    void SetUp() override
    {
        const auto requests = framework::commandProtocol::CatalogueInitialRequestSource().findInitialRequests (kProductId);
        ASSERT_TRUE (requests.has_value());
        ASSERT_FALSE (requests->empty());
        initialRequestCount = requests->size();
        loop.initialRequests.requestsByProduct[kProductId] = *requests;
        loop.connect();
    }

    size_t initialRequestCount = 0;
    support::appcommands::AppCommandsLoopback loop { kProductId };
};

TEST_F (PedalboardEndToEnd, InitialRequestsAreAllAnswered)
{
    EXPECT_EQ (loop.handler.getState(), framework::commandProtocol::CommandProtocolHandler::kReady);
    EXPECT_EQ (loop.protocolEvents.count (CommandProtocolEventType::syncError), 0u);
    EXPECT_EQ (loop.protocolEvents.count (CommandProtocolEventType::midiDeviceConnected), 1u);
    EXPECT_EQ (loop.protocolEvents.count (CommandProtocolEventType::initialRequestsHandled), 1u);
    // The version request and every initial request reached the pedalboard once.
    EXPECT_EQ (loop.framesToDevice.size(), 1 + initialRequestCount);
    // The settings read brought the pedal's groups to the model.
    EXPECT_FALSE (loop.model.settingsGroups.empty());
}

TEST_F (PedalboardEndToEnd, PresetWrittenFromTheApplicationIsReadBackFromThePedal)
{
    const auto effectId = static_cast<uint32_t> (catalogue::effects::findEffectType (kEffectTypeName)->effectTypeId);
    const auto words = support::appcommands::validPresetWords (kProductId, kEffectTypeName);
    const framework::datamodel::Sonocraft preset ("written-here", "Written here", words, "local", effectId);

    loop.send (framework::commands::SonocraftCreateRequest (loop.appContext, preset));
    ASSERT_EQ (loop.pedalboard.database.presets.size(), 1u);
    EXPECT_EQ (loop.pedalboard.database.presets[0].scId, "written-here");

    loop.send (*framework::commands::makeSonocraftReadRequest ("written-here", true));
    const auto stored = loop.store.getSonocraftById ("written-here");
    ASSERT_NE (stored, nullptr);
    EXPECT_EQ (stored->name, "Written here");
    EXPECT_EQ (loop.store.wordsOf ("written-here"), words);
}

} // namespace
} // namespace device::testing
