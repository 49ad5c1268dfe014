#pragma once

#include "ui/editor/EditorLayoutModel.h"
#include "ui/editor/EditorModel.h"

#include "ui/FakeEditorHost.h"
#include "loopback/ManualTimerService.h"
#include "ui/editor/EditorTimers.h"

#include <gtest/gtest.h>

namespace ui::editor::testing {

// Products of the catalogue the editor tests lean on.
constexpr uint16_t kMarlinDelay = 8;   // one slot, one delay effect
constexpr uint16_t kHalcyonMini = 10;  // a chorus whose knobs map to its router's and chorus's parameters
constexpr uint16_t kMonolith = 23;     // a compressor whose sections have subsections
constexpr uint16_t kTrellis = 39;      // a tremolo with a waveform tab
constexpr uint16_t kPalisade = 52;     // a pedalboard: boards of slots, many effects
constexpr uint16_t kPalisadeV1 = 258;  // a pedalboard with settings and a "MAPPING" modifier tab

// Timer services on manual clocks; the test advances them all at once.
class ManualTimers {
public:
    TimerFactory factory() {
        return [this] {
            auto timer = std::make_unique<support::loopback::ManualTimerService>();
            made.push_back(timer.get());
            return timer;
        };
    }
    // Services are owned by the components; a test advances only while they live.
    void advanceBy(int64_t milliseconds) {
        for (auto* timer : made)
            timer->advanceBy(milliseconds);
    }
    std::vector<support::loopback::ManualTimerService*> made;
};

// Delivers the pending asynchronous messages (change broadcasts, posted commands).
inline void deliverMessages() {
    juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
}

// The catalogue's product states with the editor's model and layout over them.
class EditorFixture : public ::testing::Test {
protected:
    model::SlotPresetModel& connect(uint16_t productId) {
        list.connectProduct(productId);
        // A pedal whose selector chooses the slot: as if it reported the first.
        if (list.getCurrentSlotIndex() < 0)
            list.setCurrentSlotIndex(0);
        return *list.getCurrentSlotPresetModel();
    }
    juce::var parsedDescription() const { return juce::JSON::parse(layout.getDescriptionJson()); }
    juce::Array<juce::var> tabs() const {
        const auto description = parsedDescription();
        const auto* array = description["Tabs"].getArray();
        return array != nullptr ? *array : juce::Array<juce::var>();
    }
    juce::StringArray tabTypes() const {
        juce::StringArray types;
        for (const auto& tab : tabs())
            types.add(tab["Tab type"].toString());
        return types;
    }

    model::ProductStateList list;
    FakeEditorHost host;
    EditorModel model{list, host};
    EditorLayoutModel layout{model};
    ManualTimers timers;
};

}  // namespace ui::editor::testing
