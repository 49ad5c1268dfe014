/*
 * Connects a loopback application to a pedalboard before a test runs, so that the test can send
 * commands as the pedal and inspect the application's replies. SetUp looks up the effect type,
 * builds preset words for it, connects with an empty initial request list and waits for nothing
 * further once the handler is ready. The lookups and the words it stores feed devicePreset, while
 * lastSent reads the newest frame recorded since.
 */
#pragma once

#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "support/appcommands/AppCommandsLoopback.h"
#include "support/loopback/LoopbackPedalboard.h"
#include "support/commands/CommandBytes.h"

#include <gtest/gtest.h>

#include <memory>

namespace device::testing {

// A connected pedalboard (product 258) whose initial phase is over: the
// pedal's own commands reach the handler's hooks as in normal operation.
class AppCommandsTest : public ::testing::Test {
protected:
    static constexpr int kProductId = 258;
    inline static const std::string kEffectTypeName = "Lantern Tandem 2 Doubler";

    void SetUp() override {
        const auto* type = catalogue::effects::findEffectType(kEffectTypeName);
        ASSERT_NE(type, nullptr);
        effectId = type->effectTypeId;
        ASSERT_EQ(catalogue::effects::getEffectTypeNameById(kProductId, effectId), kEffectTypeName);
        words = support::appcommands::validPresetWords(kProductId, kEffectTypeName);
        ASSERT_FALSE(words.empty());

        loop.initialRequests.requestsByProduct[kProductId] = {};
        loop.connect();
        ASSERT_EQ(loop.handler.getState(), framework::commandProtocol::CommandProtocolHandler::kReady);
        // Drops the frames sent while connecting, so a test that expects exactly one answer can
        // check the size of this list.
        loop.framesToDevice.clear();
    }

    // The last command the application sent, read as R.
    template <typename R>
    std::unique_ptr<R> lastSent() {
        if (loop.framesToDevice.empty())
            return nullptr;
        auto bytes = support::commands::receivedBuffer(loop.framesToDevice.back());
        // The frame is parsed as R before its id is known; a failed read or a different id then
        // gives null, so callers assert on the result first.
        auto command = std::make_unique<R>(pedalboard.context, *bytes);
        if (bytes->hasFailed() || command->commandId != R::kCommandId)
            return nullptr;
        return command;
    }

    // A preset the pedal made on this installation.
    framework::datamodel::Sonocraft devicePreset(const std::string& id, const std::string& artistId = "local") const {
        return framework::datamodel::Sonocraft(id, "Made on the pedal", words, artistId,
                                               static_cast<uint32_t>(effectId));
    }

    support::loopback::LoopbackPedalboard pedalboard;
    // Built from pedalboard, so it has to stay declared after it.
    support::appcommands::AppCommandsLoopback loop{pedalboard, kProductId};
    int32_t effectId = 0;
    std::vector<int32_t> words;
};

}  // namespace device::testing
