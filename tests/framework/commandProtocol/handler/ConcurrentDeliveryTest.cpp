#include "framework/commandProtocol/VersionRequest.h"
#include "framework/commandProtocol/handler/CommandProtocolHandler.h"
#include "framework/commands/RequestBuilders.h"
#include "framework/commands/RequestFactories.h"
#include "support/commands/CommandBytes.h"
#include "support/loopback/FakeConnectionState.h"
#include "support/loopback/FakeInitialRequestSource.h"
#include "support/loopback/LockedTimerService.h"
#include "support/loopback/LoopbackPedalboard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {
using framework::commandProtocol::CommandProtocolEvent;
using framework::commandProtocol::CommandProtocolEventSinkIf;
using framework::commandProtocol::CommandProtocolHandler;
using EventType = framework::commandProtocol::CommandProtocolEventType;
using Bytes = simulation::PedalboardIf::Bytes;

constexpr int kProductId = 0x4242;
constexpr int kReplugs = 300;
// Only keeps a deadlocked run from hanging; a sound one ends long before.
constexpr auto kDeadlockBound = std::chrono::seconds(60);

// The application's protocol handler and a pedal that answers on a thread of
// its own, as a USB connection delivers, while the application's thread plugs
// the pedal in again in the middle of each initial phase. The listener plays
// the application: what the handler sends goes to the pedal's thread, a
// connection loads the product's initial requests.
class PedalOnItsOwnThread : public CommandProtocolEventSinkIf {
public:
    PedalOnItsOwnThread() {
        using namespace framework::commands;
        initialRequests.requestsByProduct[kProductId] = {
            makeEffectReadRequest(),        newAssignedSonocraftReadRequest(), newMidiCCMappingReadRequest(),
            makeLiveSonocraftReadRequest(), newAssignedSonocraftReadRequest(), newMidiCCMappingReadRequest()};
        // Each plug-in asks for the version in a session of its own.
        for (int i = 0; i < kReplugs; ++i)
            probes.push_back(framework::commandProtocol::command::makeVersionRequest(context)->serializeToBuffer());
        handler.setListener(this);
    }

    void handleEvent(const CommandProtocolEvent& event) override {
        if (event.type == EventType::midiDeviceConnected)
            handler.loadInitialRequests(kProductId);

        const std::lock_guard<std::mutex> guard(pedalLock);
        if (event.type == EventType::sendSerializedCommand && event.command != nullptr) {
            inbox.push_back(support::commands::writtenBytes(*event.command));
            ++sentCount;
        }
        if (event.type == EventType::initialRequestsHandled)
            ++finishedPhases;
        changed.notify_all();
    }

    // The pedal's thread: answers every frame until stopped.
    void answerFrames() {
        for (;;) {
            Bytes frame;
            {
                std::unique_lock<std::mutex> guard(pedalLock);
                changed.wait(guard, [this] { return stopping || !inbox.empty(); });
                if (inbox.empty())
                    return;
                frame = std::move(inbox.front());
                inbox.pop_front();
            }
            if (const auto answer = pedalboard.receive(frame))
                handler.handleReceived(support::commands::receivedBuffer(*answer));
        }
    }

    // The application's thread: each replug ends the conversation (as a
    // disconnect does) and starts the next as soon as the pedal is answering
    // its initial requests; the last conversation runs to its end.
    void replugRepeatedly() {
        int finishedBefore = 0;
        for (const auto& probe : probes) {
            handler.reset();
            const int sentBefore = sent();
            finishedBefore = finished();
            handler.sendCommand(probe);
            post(support::commands::writtenBytes(*probe));
            if (!waitUntil([this, sentBefore] { return sentCount > sentBefore; })) {
                stalled = true;
                break;
            }
        }
        if (!stalled && !waitUntil([this, finishedBefore] { return finishedPhases > finishedBefore; }))
            stalled = true;

        const std::lock_guard<std::mutex> guard(pedalLock);
        stopping = true;
        changed.notify_all();
    }

    void markEnded() {
        const std::lock_guard<std::mutex> guard(pedalLock);
        ++threadsEnded;
        changed.notify_all();
    }

    bool waitUntilEnded(int threads) {
        return waitUntil([this, threads] { return threadsEnded == threads; });
    }

    int finished() const {
        const std::lock_guard<std::mutex> guard(pedalLock);
        return finishedPhases;
    }

    const framework::commandProtocol::ContextPtr context = framework::commandProtocol::getProtocolContext();
    support::loopback::LockedTimerService timers;
    support::loopback::FakeInitialRequestSource initialRequests;
    support::loopback::FakeConnectionState connection;
    CommandProtocolHandler handler{context, timers, initialRequests, connection};
    support::loopback::LoopbackPedalboard pedalboard;
    std::vector<CommandProtocolHandler::SerializerPtr> probes;
    // Set by the application's thread, read once both threads ended.
    bool stalled = false;

private:
    void post(Bytes frame) {
        const std::lock_guard<std::mutex> guard(pedalLock);
        inbox.push_back(std::move(frame));
        changed.notify_all();
    }

    int sent() const {
        const std::lock_guard<std::mutex> guard(pedalLock);
        return sentCount;
    }

    template <typename Predicate>
    bool waitUntil(Predicate predicate) {
        std::unique_lock<std::mutex> guard(pedalLock);
        return changed.wait_for(guard, kDeadlockBound, predicate);
    }

    // Guards inbox, the counters and stopping; never held while calling the handler.
    mutable std::mutex pedalLock;
    std::condition_variable changed;
    std::deque<Bytes> inbox;
    int sentCount = 0;
    int finishedPhases = 0;
    int threadsEnded = 0;
    bool stopping = false;
};

TEST(ConcurrentDeliveryTest, ReplugsWhileThePedalAnswersOnItsOwnThreadEndInNormalOperation) {
    const auto link = std::make_shared<PedalOnItsOwnThread>();
    std::thread pedal([link] {
        link->answerFrames();
        link->markEnded();
    });
    std::thread application([link] {
        link->replugRepeatedly();
        link->markEnded();
    });

    if (!link->waitUntilEnded(2)) {
        // Deadlocked: the threads keep the link alive; leave them behind rather than hang.
        pedal.detach();
        application.detach();
        FAIL() << "the application's and the pedal's threads deadlocked in the protocol handler";
    }
    pedal.join();
    application.join();

    EXPECT_FALSE(link->stalled);
    EXPECT_EQ(link->handler.getState(), CommandProtocolHandler::kReady);
    EXPECT_GE(link->finished(), 1);
}

}  // namespace
