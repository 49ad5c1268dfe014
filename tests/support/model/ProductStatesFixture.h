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
        // A pedal whose selector chooses the slot: as if it reported the first.
        if (list.getCurrentSlotIndex() < 0)
            list.setCurrentSlotIndex(0);
        return *list.getCurrentSlotPresetModel();
    }

    // The current slot's section of that name; null when there is none.
    EffectSectionModel* findSection(const juce::String& name) {
        auto* slot = list.getCurrentSlotPresetModel();
        for (int i = 0; slot != nullptr && i < slot->getCurrentEffectSectionCount(); ++i)
            if (slot->getSectionName(i) == name)
                return slot->getCurrentEffectSection(i);
        return nullptr;
    }

    // Sets the section's parameter of that name, so tests do not lean on
    // where the catalogue puts it.
    static void setParameter(EffectSectionModel& section, const char* name, int value) {
        for (int p = 0; auto* entry = section.getEntry(p); ++p)
            if (entry->definition != nullptr && juce::String(entry->definition->name) == name) {
                entry->value = value;
                return;
            }
        FAIL() << "no parameter " << name;
    }

    ProductStateList list;
};

}  // namespace model::testing
