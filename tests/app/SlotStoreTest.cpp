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
         "Pedal did not store \"Chorus\": it could not put the preset in the slot.\n"
         "\"Renamed Comp\" stays in board 5B."},
        {"", "4", 5,
         "Pedal did not store \"Chorus\": it could not put the preset in the slot.\n"
         "Slot 3 of board 4 stays empty."},
        {"", "", 5,
         "Pedal did not store \"Chorus\": it could not put the preset in the slot.\n"
         "Slot 3 of the board Pedal plays stays empty."},
    };
    for (const auto& c : cases) {
        app::SlotStore store;
        store.productName = "Pedal";
        store.presetName = "Chorus";
        store.occupantName = c.occupant;
        store.placeText = app::SlotStore::describePlace(c.boardLabel, 2, c.slotsPerBoard, store.productName);
        EXPECT_EQ(
            store.notStoredText(app::SlotStore::refusalReason(app::SlotStore::Awaiting::slotAssignment, 10, true)),
            c.expected);
    }
}

// The pedal's result code told in words, by the step of the store it
// answered; a code it has no words for by its number.
TEST(SlotStoreTest, ARefusalsReasonIsTheResultCodeInWords) {
    using Awaiting = app::SlotStore::Awaiting;
    const struct {
        Awaiting step;
        int32_t resultCode;
        bool pedalReportsEffect;
        const char* reason;
    } cases[] = {
        {Awaiting::presetWrite, 1, true, "it could not write the preset into its memory, which may be full"},
        {Awaiting::presetWrite, 1, false,
         "it could not write the preset into its memory: it may be full, or lack the preset's effect"},
        {Awaiting::presetWrite, 12, true, "it refused the preset's data: its name, effect or values are missing"},
        {Awaiting::presetWrite, 9, true, "it refused the preset's data: its name, effect or values are missing"},
        {Awaiting::presetWrite, 7, true, "it refused the preset's data: it takes none of the fields it was sent"},
        {Awaiting::presetWrite, 16, true, "it holds another preset with the same id"},
        {Awaiting::presetWrite, 3, true, "it does not know the request: its firmware may be older than the app"},
        {Awaiting::presetWrite, -1, true, "it rejected the request"},
        {Awaiting::slotAssignment, 1, true, "it cannot put the preset in that slot"},
        {Awaiting::slotAssignment, 9, true, "it does not know the preset"},
        {Awaiting::slotAssignment, 10, true, "it could not put the preset in the slot"},
        {Awaiting::slotAssignment, 11, false, "it could not put the preset in the slot"},
        {Awaiting::slotAssignment, 42, true, "it refused the preset (answer 42)"},
        {Awaiting::presetWrite, 255, true, "it refused the preset (answer 255)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::SlotStore::refusalReason(c.step, c.resultCode, c.pedalReportsEffect), c.reason)
            << static_cast<int>(c.step) << " " << c.resultCode;
}

// What the shade says while the window waits for the pedal's word on a
// store: the store, the place, and the seconds left, "still" once the user
// has been told that the answer is late.
TEST(SlotStoreTest, TheWaitTextNamesTheStoreAndTheSecondsLeft) {
    const auto ellipsis = juce::String::charToString(0x2026);
    const struct {
        bool overdue;
        int secondsLeft;
        juce::String expected;
    } cases[] = {
        {false, 15,
         "Waiting for Palisade V1 to confirm the store of \"Chorus\" in board 5B" + ellipsis +
             "\nThe window takes clicks again once it answers, at the latest in 15 seconds."},
        {true, 1,
         "Still waiting for Palisade V1 to confirm the store of \"Chorus\" in board 5B" + ellipsis +
             "\nThe window takes clicks again once it answers, at the latest in 1 second."},
    };
    for (const auto& c : cases) {
        app::SlotStore store;
        store.productName = "Palisade V1";
        store.presetName = "Chorus";
        store.placeText = app::SlotStore::describePlace("5B", 0, 1, store.productName);
        if (c.overdue)
            store.notConfirmedNotice = "Palisade V1 did not confirm that it stored \"Chorus\".";
        EXPECT_EQ(store.waitText(c.secondsLeft), c.expected);
    }
}

}  // namespace
