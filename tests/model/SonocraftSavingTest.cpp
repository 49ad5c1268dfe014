/*
 * Checks how edits in a slot are saved: over the user preset they came from, as a new one, or
 * later from a kept copy. A fake store holds one record, notes what is written and can refuse
 * writes. The fixture connects a slot, marks it as loaded from a user preset and puts a matching
 * record into the store, so saving works until a test breaks one condition. Expected data is built
 * from the live slot, so it must hold the same values as when the saved image was made.
 */
#include "model/SonocraftSaving.h"

#include "catalogue/products/ProductModelTable.h"
#include "model/PresetImage.h"

#include "model/ProductStatesFixture.h"

#include <gtest/gtest.h>

namespace model {
namespace {

using namespace model::testing;

// The library's one record and what was written.
class FakeSonocraftStore : public SonocraftStoreIf {
public:
    appdatabase::BE_Sonocraft::Ptr getSonocraftById(const juce::String& id) const override {
        // Another id finds nothing, which is how a test makes the slot's preset disappear from the
        // library.
        return current != nullptr && current->id == id ? current : nullptr;
    }
    appdatabase::StoreOutcome updateSonocraft(const juce::String& id, const juce::String& name,
                                              const juce::MemoryBlock& data, const juce::String& description) override {
        // A refusal returns before anything is noted, so updates holds accepted writes only.
        if (refuseUpdate)
            return kRefused;
        updates.add({id, name, data, description});
        return appdatabase::StoreOutcome::stored();
    }
    appdatabase::StoreOutcome createUserSonocraft(const juce::String& name, juce::String& id,
                                                  const juce::MemoryBlock& data, int pedalProductId, int effectId,
                                                  const juce::String& effectName, const juce::String&) override {
        if (refuseCreate)
            return kRefused;
        // Set only on success; a refused create leaves the caller's id alone. It differs from
        // kUserId in its last character, so the two can't be confused.
        id = "0123456789abcdef0123456789abcdef";
        created = {name, data, pedalProductId, effectId, effectName};
        return appdatabase::StoreOutcome::stored();
    }

    static inline const auto kRefused =
        appdatabase::StoreOutcome::refused(appdatabase::StoreOutcome::Refusal::diskFull);

    struct Update {
        juce::String id;
        juce::String name;
        juce::MemoryBlock data;
        juce::String description;
    };
    struct Created {
        juce::String name;
        juce::MemoryBlock data;
        int productId = 0;
        int effectId = 0;
        juce::String effectName;
    };
    appdatabase::BE_Sonocraft::Ptr current;
    juce::Array<Update> updates;
    // Holds the last accepted create only, whereas updates grows with each write.
    Created created;
    bool refuseCreate = false;
    bool refuseUpdate = false;
};

class SonocraftSavingTest : public ProductStatesFixture {
protected:
    void SetUp() override {
        // Connecting comes first: the next line marks the current slot, and the record takes its
        // effect name from it.
        slot = &connect(kTripleDelay);
        saving.setCurrentSlotSonocraft(true, kUserId);
        record = new appdatabase::BE_Sonocraft();
        record->id = kUserId;
        record->name = "Mine";
        record->description = "kept";
        record->isUser = true;
        // The model and the effect name have to agree with the slot, or an overwrite is turned
        // down with kOtherLayout.
        record->modelId = kTripleDelay;
        record->productId = catalogue::products::findProductModel(kTripleDelay)->cmsProductId;
        record->sonocraftEffectName = slot->getCurrentEffectName();
        store.current = record;
    }

    static constexpr const char* kUserId = "0123456789abcdef0123456789abcdeX";
    SlotPresetModel* slot = nullptr;
    appdatabase::BE_Sonocraft::Ptr record;
    FakeSonocraftStore store;
    // Declared after store, because members are built in this order and this one is given the
    // store.
    SonocraftSaving saving{list, store};
};

TEST_F(SonocraftSavingTest, RecordsTheLoadedSonocraftInTheSlot) {
    EXPECT_EQ(slot->loadedSonocraftId, kUserId);
    EXPECT_TRUE(slot->isLoaded);
    // The id ends in X, which is no hex digit, so the flag can't depend on the characters being
    // hexadecimal.
    EXPECT_TRUE(slot->idIs32Chars);
    EXPECT_TRUE(slot->isUserSonocraft);
    saving.setCurrentSlotSonocraft(false, "short");
    EXPECT_FALSE(slot->idIs32Chars);
    EXPECT_FALSE(slot->isUserSonocraft);
}

TEST_F(SonocraftSavingTest, SavesOverTheUserSonocraftOfTheSlot) {
    list.setParameterValue(1, 2, 7);
    ASSERT_TRUE(saving.saveEditorChangesToCurrentSonocraft(kNoDeviceVersionWord).saved);
    ASSERT_EQ(store.updates.size(), 1);
    const auto& update = store.updates.getReference(0);
    EXPECT_EQ(update.id, kUserId);
    // Name and description come from the stored record, so an overwrite replaces the data without
    // losing them.
    EXPECT_EQ(update.name, "Mine");
    EXPECT_EQ(update.description, "kept");
    EXPECT_EQ(update.data, makeSonocraftDataBlock(*slot, kNoDeviceVersionWord, "Mine"));
}

TEST_F(SonocraftSavingTest, AnOverwriteTheStoreRefusesKeepsTheEditsMarked) {
    list.setParameterValue(1, 2, 7);
    // Set by hand, so the test doesn't depend on whether a store through the list marks the slot.
    slot->hasUnsavedEdits = true;
    store.refuseUpdate = true;
    const auto outcome = saving.saveEditorChangesToCurrentSonocraft(kNoDeviceVersionWord);
    EXPECT_FALSE(outcome.saved);
    // The store's own text is passed on as the reason.
    EXPECT_EQ(outcome.reason, FakeSonocraftStore::kRefused.describe());
    // The mark goes only after a successful write; cleared earlier, it would make edits that were
    // never stored look saved.
    EXPECT_TRUE(slot->hasUnsavedEdits);
    store.refuseUpdate = false;
    EXPECT_TRUE(saving.saveEditorChangesToCurrentSonocraft(kNoDeviceVersionWord).saved);
    EXPECT_FALSE(slot->hasUnsavedEdits);
}

TEST_F(SonocraftSavingTest, NeverOverwritesAnotherRecord) {
    const struct {
        const char* what;
        // A plain function pointer is enough, since the lambdas capture nothing.
        void (*change)(appdatabase::BE_Sonocraft&);
        const char* reason;
    } cases[] = {
        {"factory preset", [](appdatabase::BE_Sonocraft& r) { r.isUser = false; },
         SonocraftSaving::kNotTheEditedUserSonocraft},
        {"the slot's preset gone", [](appdatabase::BE_Sonocraft& r) { r.id = "someone else"; },
         SonocraftSaving::kNothingEdited},
        {"another product", [](appdatabase::BE_Sonocraft& r) { r.modelId = kMarlinDelay; },
         SonocraftSaving::kOtherLayout},
        {"another effect", [](appdatabase::BE_Sonocraft& r) { r.sonocraftEffectName = "Marlin Delay"; },
         SonocraftSaving::kOtherLayout},
        {"no name", [](appdatabase::BE_Sonocraft& r) { r.name = {}; }, SonocraftSaving::kNotTheEditedUserSonocraft},
    };
    for (const auto& c : cases) {
        // A fresh copy each time, so that a case differs from the valid record in one field and
        // its reason can't stem from an earlier case.
        appdatabase::BE_Sonocraft::Ptr changed = new appdatabase::BE_Sonocraft(*record);
        c.change(*changed);
        store.current = changed;
        const auto outcome = saving.saveEditorChangesToCurrentSonocraft(kNoDeviceVersionWord);
        EXPECT_FALSE(outcome.saved) << c.what;
        EXPECT_EQ(outcome.reason, c.reason) << c.what;
    }
    // An empty library gives the same reason as a record with another id: in both, the lookup
    // returns null.
    store.current = nullptr;
    EXPECT_EQ(saving.saveEditorChangesToCurrentSonocraft(kNoDeviceVersionWord).reason, SonocraftSaving::kNothingEdited);
    // The fake would have noted any write, so none of the attempts got as far as the store.
    EXPECT_TRUE(store.updates.isEmpty());
}

TEST_F(SonocraftSavingTest, SavesANewUserSonocraft) {
    // Starts from a slot that isn't marked as a user preset, which shows that saving as new
    // doesn't need one and that the mark checked at the end comes from the save.
    saving.setCurrentSlotSonocraft(false, "factory");
    const auto outcome = saving.saveEditorChangesAsNewSonocraft(kNoDeviceVersionWord, "New one");
    ASSERT_TRUE(outcome.saved);
    const juce::String id = outcome.id;
    EXPECT_EQ(id, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(store.created.name, "New one");
    EXPECT_EQ(store.created.productId, kTripleDelay);
    EXPECT_EQ(store.created.effectName, slot->getCurrentEffectName());
    EXPECT_GT(store.created.effectId, 0);
    EXPECT_EQ(store.created.data, makeSonocraftDataBlock(*slot, kNoDeviceVersionWord, "New one"));
    // The slot now belongs to the new preset, so the next overwrite goes there.
    EXPECT_EQ(slot->loadedSonocraftId, id);
    EXPECT_TRUE(slot->isUserSonocraft);

    store.refuseCreate = true;
    const auto refused = saving.saveEditorChangesAsNewSonocraft(kNoDeviceVersionWord, "Refused");
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(refused.reason, FakeSonocraftStore::kRefused.describe());
    // A refused create must leave the slot on the preset saved before, not on an id that doesn't
    // exist.
    EXPECT_EQ(slot->loadedSonocraftId, id);
}

// The pedal brings up another preset: the edits are kept, then saved over
// their own user preset or, renamed inside the image too, as a new one.
TEST_F(SonocraftSavingTest, KeptEditsAreSavedOverTheirOwnPresetOrUnderANewName) {
    // Without unsaved edits there is nothing to keep, and the result is empty.
    EXPECT_FALSE(saving.keepUnsavedEdits(kNoDeviceVersionWord).has_value());
    list.setParameterValue(1, 2, 7);
    slot->hasUnsavedEdits = true;
    const auto kept = saving.keepUnsavedEdits(kNoDeviceVersionWord);
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->isUser);
    EXPECT_EQ(kept->data, makeSonocraftDataBlock(*slot, kNoDeviceVersionWord, "Mine"));
    // Reads the slot at the time of the call, not the kept data, so the slot must hold the kept
    // values again before it is used.
    const auto keptImageUnder = [&](const juce::String& name) {
        return makeSonocraftDataBlock(*slot, kNoDeviceVersionWord, name);
    };
    // The slot is loaded with something else before the edits are saved.
    list.setParameterValue(1, 2, 3);

    // An empty name means overwriting the preset the edits came from; a name, as below, creates a
    // new one.
    ASSERT_TRUE(saving.saveKeptEdits(*kept, {}).saved);
    ASSERT_EQ(store.updates.size(), 1);
    EXPECT_EQ(store.updates.getReference(0).id, kUserId);
    // Parameter 2 of section 1 is 3 in the slot by now but 7 in the kept image, so equal data
    // proves that the save didn't read the slot.
    EXPECT_EQ(store.updates.getReference(0).data, kept->data);

    const auto asNew = saving.saveKeptEdits(*kept, "Fresh");
    ASSERT_TRUE(asNew.saved);
    EXPECT_EQ(store.created.name, "Fresh");
    // Puts the 7 back, because the expected image is built from the slot.
    list.setParameterValue(1, 2, 7);
    EXPECT_EQ(store.created.data, keptImageUnder("Fresh"));
    EXPECT_EQ(slot->loadedSonocraftId, kUserId) << "the slots stay as they are";

    // Kept edits of a preset that isn't the user's can't be written back without a new name.
    auto library = *kept;
    library.isUser = false;
    EXPECT_EQ(saving.saveKeptEdits(library, {}).reason, SonocraftSaving::kNotTheEditedUserSonocraft);
}

}  // namespace
}  // namespace model
