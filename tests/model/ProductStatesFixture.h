#pragma once

#include "model/ProductStateList.h"

#include <gtest/gtest.h>

namespace model::testing {

// Products of the catalogue the model tests lean on.
constexpr uint16_t kMarlinDelay = 8;       // one slot, one effect
constexpr uint16_t kMarlinDelayAlt = 111;  // another id of the same product
constexpr uint16_t kTripleDelay = 16;      // three slots of one effect
constexpr uint16_t kMonolith = 23;         // sections with subsections
constexpr uint16_t kHalcyonChorus = 104;   // two sections, three knobs
constexpr uint16_t kTrellis = 39;          // a tremolo with a waveform tab
constexpr uint16_t kMarlin2 = 35;          // knobs, a squeeze switch and its "SQUEEZE" setting
constexpr uint16_t kMarlinV4 = 115;        // one editor tab
constexpr uint16_t kPalisade = 52;         // 127 boards of 5 slots, many effects

// The catalogue's product states, with a product connected on demand.
class ProductStatesFixture : public ::testing::Test {
protected:
    SlotPresetModel& connect(uint16_t productId) {
        list.connectProduct(productId);
        return *list.getCurrentSlotPresetModel();
    }

    ProductStateList list;
};

}  // namespace model::testing
