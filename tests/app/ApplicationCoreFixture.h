#pragma once

#include "app/ApplicationCore.h"
#include "app/RecordingMainContent.h"
#include "catalogue/effects/ModelRegistry.h"
#include "model/AppModelFixture.h"
#include "simulation/BoardDatabaseFile.h"
#include "simulation/LoopbackMidiPorts.h"
#include "simulation/SimulatedPedalboardDevice.h"

#include <functional>
#include <memory>

// The application core over a model with the test database, a manual message
// thread and clock, in-process MIDI ports and a recording main content.
class ApplicationCoreFixture : public AppModelFixture {
protected:
    static constexpr int kWaitMs = 5000;

    void startCore(std::function<std::vector<int>(int)> expectedResponseTypes = {}) {
        createCore(std::move(expectedResponseTypes));
        core->initialise(content);
    }

    // The core not yet initialised, for a test that shows it on pages of its own.
    void createCore(std::function<std::vector<int>(int)> expectedResponseTypes = {}) {
        appModel = start();
        app::ApplicationCore::Services services{*appModel, clock, ports, &usageLog, true, {}};
        services.expectedResponseTypes = std::move(expectedResponseTypes);
        core = std::make_unique<app::ApplicationCore>(std::move(services));
    }

    // Runs posted calls (moving the clock on by stepMs between rounds) until
    // `done` holds; bounded in real time.
    bool runUntil(const std::function<bool()>& done, int stepMs = 10) {
        const auto until = juce::Time::getMillisecondCounter() + kWaitMs;
        while (!done() && juce::Time::getMillisecondCounter() < until) {
            clock.runPending();
            if (done())
                break;
            clock.waitForPosted(5);
            clock.advance(stepMs);
        }
        return done();
    }

    // The end of the current slot's first knob that it is not at.
    int otherEndOfFirstKnob() const {
        const auto& states = appModel->getProductStates();
        const int minimum = states.getParameterMinimum(0, 0);
        return states.getCurrentSlotPresetModel()->getParameterValue(0, 0) == minimum ? states.getParameterMaximum(0, 0)
                                                                                      : minimum;
    }

    // Moves the clock on and lets "MidiTx" act on the new time.
    void advanceAndSettle(int ms) {
        clock.advance(ms);
        clock.waitForClockReads(2, kWaitMs);
        clock.runPending();
    }

    simulation::LoopbackMidiPorts ports;
    support::shell::RecordingMainContent content;
    std::unique_ptr<model::AppModel> appModel;
    std::unique_ptr<app::ApplicationCore> core;
};

// The simulated pedalboard keeping its boards in a temporary file of its
// own, gone with it, which a test reads as a person with the file would.
class FilePedalboard : private juce::TemporaryFile, public simulation::SimulatedPedalboardDevice {
public:
    FilePedalboard(simulation::LoopbackMidiPorts& ports, const juce::String& portName, int productId)
        : juce::TemporaryFile(".sqlite3"),
          simulation::SimulatedPedalboardDevice(ports, portName, productId, getFile().getFullPathName().toStdString()),
          productId(productId) {}

    // Given the board layout of its product and plugged in; false when it
    // is not ready or its product is not known.
    bool plugInShapedAsItsProduct() {
        const auto* product = catalogue::effects::findProductModel(productId);
        if (!isReady() || product == nullptr || !shapeBoards(product->boardCount, product->slotsPerBoard))
            return false;
        plugIn();
        return true;
    }

    simulation::BoardDatabaseFile database() const {
        return simulation::BoardDatabaseFile(simulation::BoardDatabaseFile::Contents::kSeeded,
                                             getFile().getFullPathName().toStdString());
    }

private:
    const int productId;
};

// The core connected to the simulated pedalboard, its pages ready.
class PedalboardCoreFixture : public ApplicationCoreFixture {
protected:
    static constexpr int kPedalboard = 258;  // ports named "Palisade V1"

    // The core goes first: it talks to the pedalboard until it ends.
    ~PedalboardCoreFixture() override { core.reset(); }

    // Plugs the pedalboard in, starts the core and waits until the pages are
    // ready; what the main content recorded until then is cleared.
    void connect() {
        ASSERT_TRUE(pedalboard.isReady());
        pedalboard.plugIn();
        startCore();
        ASSERT_TRUE(runUntil([this] { return content.count("onDeviceReady") > 0; }));
        content.clear();
    }

    simulation::SimulatedPedalboardDevice pedalboard{ports, "Palisade V1", kPedalboard};
};
