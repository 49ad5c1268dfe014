/*
 * Checks how a preset detail is built from the preset currently selected in storage, and when
 * building it also sends the preset to the connected pedal. A test arranges the connection, slots
 * and effect limits on the fixture's model, asks the state object for a detail, then inspects the
 * returned item and the recorded events. The selection must be stored before the detail is
 * requested, because the detail call takes only the send flag. Later tests cover what depends on
 * an earlier list or detail: their stored descriptions, connected-only filtering and the favourite
 * toggle.
 */
#include "BrowseFixture.h"

using namespace appdatabase;
namespace keys = librarian::keys;

// Two presets share one artist and one effect type but belong to different products, so a test can
// change the product while the effect stays the same. Marlin V4 has one effect and Palisade two,
// which is the difference the disabled-effect cases in SendRules rely on.
class PresetDetailTest : public BrowseFixture {
protected:
    PresetDetailTest() {
        BE_Artist::Ptr alice = library.addArtist("a1", "Alice");
        // Set after the artist is added; the first test expects this text back as the artist
        // biography.
        alice->description = "Plays loud.";
        library.addEffect(2447, "Delay");
        library.addEffect(2450, "Doubler");
        library.addProduct(kMarlin, "Marlin V4", {2447});
        library.addProduct(kPalisade, "Palisade", {2447, 2450});
        library.addPreset("m1", "Echoes", "a1", kMarlin, 2447, kDelayType, kMarlinPedal);
        library.addPreset("p1", "Wide", "a1", kPalisade, 2447, kDelayType, kPalisadePedal);
    }

    // Selects the preset in storage and then builds its detail, so the selection stays in place
    // for later calls in the same test.
    juce::var detailOf(const juce::String& id, bool send) {
        library.storage().setCurrentSonocraft(id);
        return state->createSonocraftDetail(send);
    }
};

TEST_F(PresetDetailTest, DetailHoldsPresetThenDetailKeysThenItsTwoTexts) {
    const juce::var detail = detailOf("m1", false);
    EXPECT_EQ(contentTypeOf(detail), "Sonocraft item");
    ASSERT_EQ(itemsOf(detail).size(), 1);
    const juce::var item = itemAt(detail, 0);
    const juce::StringArray names = keysOf(item);
    // Stops the test on a wrong count, so the fixed indexes below are only read from a list of 30
    // names.
    ASSERT_EQ(names.size(), 30);
    EXPECT_EQ(names[0], "Sonocraft id");
    EXPECT_EQ(names[16], "Product name");  // set again by the detail, keeps its place
    EXPECT_EQ(names[18], "Browse configuration");
    juce::StringArray tail;
    // Indexes 19 to 29 are the 11 names that follow the browse configuration, compared in order.
    for (int i = 19; i < names.size(); ++i)
        tail.add(names[i]);
    EXPECT_EQ(tail,
              juce::StringArray({"Sonocraft description", "YouTube id", "Artist biography",
                                 "Sonocraft video description", "Is favorite", "Product type", "Product form type",
                                 "Select type text", "Select type image", "Primary text", "Secondary text"}));
    EXPECT_EQ(item[keys::primaryText].toString(), "Echoes");
    EXPECT_EQ(item[keys::secondaryText].toString(), "Alice");  // no "by " in a detail
    EXPECT_EQ(item[keys::artistBiography].toString(), "Plays loud.");
    EXPECT_EQ(item[keys::selectTypeText].toString(), "Made for Marlin V4");
    EXPECT_EQ(item[keys::selectTypeImage].toString(), "/img/select.png");
    EXPECT_EQ(item[keys::productFormType].toString(), "send");
    EXPECT_EQ(item[keys::sonocraftDescription].toString(), "About Echoes");
}

TEST_F(PresetDetailTest, OutdatedFirmwareAddsTheNoticeAndHoldsTheSend) {
    connect(kMarlinPedal);
    model.outdatedEffects.add(kDelayType);
    const juce::var item = itemAt(detailOf("m1", true), 0);
    EXPECT_EQ(item[keys::sonocraftDescription].toString(),
              "!! Your pedal needs an update to use this effect !!\n\nAbout Echoes");
    // False even though the preset's own pedal is connected: outdated firmware for its effect is
    // enough to clear the flag.
    EXPECT_FALSE(static_cast<bool>(item[keys::isForConnectedProduct]));
    EXPECT_EQ(events.sends(), 0);
}

TEST_F(PresetDetailTest, SendRules) {
    const struct {
        const char* what;
        const char* preset;
        int product;  // 0: not connected
        int slots;
        bool slotSelection;
        // Puts the delay effect, used by both presets, on the model's disabled list.
        bool effectDisabled;
        bool send;
        int expectedSends;
    } cases[] = {
        {"not connected", "m1", 0, 1, false, false, true, 0},
        {"single slot", "m1", kMarlinPedal, 1, false, false, true, 1},
        {"asked not to send", "m1", kMarlinPedal, 1, false, false, false, 0},
        {"other product", "p1", kMarlinPedal, 1, false, false, true, 0},
        {"several slots, none selected", "p1", kPalisadePedal, 4, false, false, true, 0},
        {"several slots, one selected", "p1", kPalisadePedal, 4, true, false, true, 1},
        {"multi-effect, effect disabled", "p1", kPalisadePedal, 4, true, true, true, 0},
        {"single effect, effect disabled", "m1", kMarlinPedal, 1, false, true, true, 1},
    };
    for (const auto& c : cases) {
        // All cases share one fixture, so the events and each model field used here are set
        // afresh; otherwise a send or a disabled effect from one case would leak into the next.
        events.events.clear();
        model.connected = c.product != 0;
        model.connectedProductId = c.product;
        model.slots.assign(static_cast<size_t>(c.slots), librarian::SlotSnapshot{});
        model.slotSelection = c.slotSelection;
        model.disabledEffects.clear();
        if (c.effectDisabled)
            model.disabledEffects.add(kDelayType);
        const juce::var detail = detailOf(c.preset, c.send);
        // The item is built whether or not the preset is sent; only the send count varies between
        // cases.
        EXPECT_EQ(itemsOf(detail).size(), 1) << c.what;
        EXPECT_EQ(events.sends(), c.expectedSends) << c.what;
    }
}

// A preset whose effect the connected pedal cannot hold carries why, for the
// store button's tip, and is not sent; one it can hold, or one of another
// product, carries nothing.
TEST_F(PresetDetailTest, APresetWhoseEffectThePedalLacksSaysWhyAndIsNotSent) {
    connect(kMarlinPedal);
    model.lackedEffects.add(kDelayType);
    const juce::var lacked = itemAt(detailOf("m1", true), 0);
    EXPECT_EQ(lacked[keys::pedalLacksEffect].toString(), "Pedal has no " + juce::String(kDelayType) + " effect");
    // Unlike outdated firmware, a lacked effect leaves this flag true; the reason text and the
    // withheld send are what mark the preset.
    EXPECT_TRUE(static_cast<bool>(lacked[keys::isForConnectedProduct]));
    EXPECT_EQ(events.sends(), 0);

    // p1 uses the same lacked effect, but its product is Palisade while a Marlin pedal is
    // connected, so no reason is attached.
    EXPECT_FALSE(itemAt(detailOf("p1", true), 0).hasProperty(keys::pedalLacksEffect));
    model.lackedEffects.clear();
    EXPECT_FALSE(itemAt(detailOf("m1", true), 0).hasProperty(keys::pedalLacksEffect));
    // Events are not cleared during this test, so a total of 1 means only the last m1 request
    // sent; the p1 request added nothing.
    EXPECT_EQ(events.sends(), 1);
}

TEST_F(PresetDetailTest, ASendClosesTheEditorFirst) {
    connect(kMarlinPedal);
    model.slots[0].beingEdited = true;
    pane.editorVisible = true;
    detailOf("m1", true);
    EXPECT_FALSE(model.slots[0].beingEdited);
    EXPECT_FALSE(pane.editorVisible);

    model.currentSlot = -1;  // no current slot: nothing to close, the send still goes
    pane.editorVisible = true;
    // Drops the first send so that the count below covers the second request alone.
    events.events.clear();
    detailOf("m1", true);
    EXPECT_TRUE(pane.editorVisible);
    EXPECT_EQ(events.sends(), 1);
}

TEST_F(PresetDetailTest, NoSelectionGivesNoItemAndNoSend) {
    connect(kMarlinPedal);
    library.storage().clearCurrentSonocraft();
    const juce::var detail = state->createSonocraftDetail(true);
    EXPECT_EQ(itemsOf(detail).size(), 0);
    EXPECT_EQ(events.sends(), 0);
    // With nothing selected the JSON form is an empty string, not a description with an empty item
    // list.
    EXPECT_EQ(state->getSelectedPresetDetailJson(true), "");
}

TEST_F(PresetDetailTest, ListAndDetailKeepTheirOwnDescriptions) {
    SonocraftList presets;
    library.storage().getAllSonocrafts(presets);
    const juce::var list = state->createSonocraftList(presets);
    // Building a detail after the list must leave the stored list as it was, including its "by "
    // prefix, which a detail omits.
    detailOf("m1", false);
    EXPECT_EQ(state->getCurrentList(), list);
    EXPECT_EQ(contentTypeOf(state->getCurrentDetail()), "Sonocraft item");
    EXPECT_EQ(column(list, keys::secondaryText), juce::StringArray({"by Alice", "by Alice"}));
}

TEST_F(PresetDetailTest, PresetListGatesConnectedOnlyProducts) {
    // Makes Palisade presets appear only while a Palisade pedal is connected. The same presets
    // array is passed each time, so the filtering happens while the list is built: m1 alone, then
    // both, then m1 alone again with the Marlin pedal.
    state->setConnectedOnlyLists({kPalisade}, {});
    SonocraftList presets;
    library.storage().getAllSonocrafts(presets);
    EXPECT_EQ(column(state->createSonocraftList(presets), keys::sonocraftId), juce::StringArray({"m1"}));
    connect(kPalisadePedal);
    EXPECT_EQ(column(state->createSonocraftList(presets), keys::sonocraftId).size(), 2);
    connect(kMarlinPedal);
    EXPECT_EQ(column(state->createSonocraftList(presets), keys::sonocraftId), juce::StringArray({"m1"}));
}

TEST_F(PresetDetailTest, FavouriteToggleActsOnlyOnASingleDetail) {
    state->addFavorite();  // no detail yet
    detailOf("m1", false);
    state->addFavorite();
    state->removeFavorite();
    library.storage().clearCurrentSonocraft();
    // Replaces the m1 detail with one that has no items, so the next toggle has no preset to act
    // on.
    state->createSonocraftDetail(false);
    state->addFavorite();
    // Four toggles were made but two events are expected: the first and last calls, made without a
    // single-item detail, record nothing.
    EXPECT_EQ(events.events, juce::StringArray({"favourite m1", "unfavourite m1"}));
}
