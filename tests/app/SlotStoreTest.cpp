#include "app/SlotStore.h"

#include <gtest/gtest.h>

namespace {

// What the user reads when a store into a slot did not land: the reason, and
// what the slot holds now, whether a preset or nothing, and where the board's
// place is not known yet.
TEST(SlotStoreTest, ANotStoredTextNamesTheReasonAndWhatTheSlotKeeps) {
    const struct {
        const char* occupant;
        const char* boardLabel;
        int slotsPerBoard;
        const char* expected;
    } cases[] = {
        {"Renamed Comp", "5B", 1,
         "Pedal did not store \"Chorus\": it could not keep the preset.\n"
         "\"Renamed Comp\" stays in board 5B."},
        {"", "4", 5,
         "Pedal did not store \"Chorus\": it could not keep the preset.\n"
         "Slot 3 of board 4 stays empty."},
        {"", "", 5,
         "Pedal did not store \"Chorus\": it could not keep the preset.\n"
         "Slot 3 of the board Pedal plays stays empty."},
    };
    for (const auto& c : cases) {
        app::SlotStore store;
        store.productName = "Pedal";
        store.presetName = "Chorus";
        store.occupantName = c.occupant;
        store.placeText = app::SlotStore::describePlace(c.boardLabel, 2, c.slotsPerBoard, store.productName);
        EXPECT_EQ(store.notStoredText(app::SlotStore::refusalReason(1)), c.expected);
    }
    EXPECT_EQ(app::SlotStore::refusalReason(10), app::SlotStore::refusalReason(11));
    EXPECT_EQ(app::SlotStore::refusalReason(42), "it refused the preset (answer 42)");
}

}  // namespace
