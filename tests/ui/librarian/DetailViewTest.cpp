/*
 * Checks the preset page in both directions. An item's properties go in through
 * DetailView::showSonocraftDetail, and the tests read back the captions, tips, pictures and bounds
 * of the SonoCraftView; what the user does comes out at a RecordingDetailHost, which keeps
 * commands, favourites, opened addresses and the stored description. The store sequence takes its
 * time from host.now, which the tests move by hand before calling timerCallback(), so they do not
 * wait for real time. Clicks made with triggerClick need the message loop, while handlers such as
 * storeButtonClicked() are called directly and act at once.
 */
#include "RecordingDetailHost.h"

#include "ui/ComponentRendering.h"
#include "ui/librarian/DetailView.h"
#include "ui/librarian/EmptyContentView.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/pages/CommandIds.h"

#include <gtest/gtest.h>

using librarian::DetailView;
using librarian::SonoCraftView;

namespace {

using Properties = std::initializer_list<std::pair<const char*, juce::var>>;

// The initializer_list does not own its elements, so they are copied into the object here; the var
// then keeps the reference-counted object alive.
juce::var makeItem(Properties properties) {
    auto* object = new juce::DynamicObject();
    for (const auto& [key, value] : properties)
        object->setProperty(key, value);
    return juce::var(object);
}

// A preset of the connected pedal that is not the user's.
juce::var pedalPreset(Properties extra = {}) {
    juce::var item = makeItem({{"Sonocraft id", "p1"},
                               {"Primary text", "Glass Hall"},
                               {"Secondary text", "Ada Quill"},
                               {"Is for connected product", true},
                               {"Can be edited", true},
                               {"Product type", "Pedal"},
                               {"Product form type", "SonoCraft V4 Type Pedal"},
                               {"Sonocraft description", "A wide hall."}});
    // The extras are set last, so one with the name of a default replaces it. An empty string is
    // stored as a value and does not remove the property.
    for (const auto& [key, value] : extra)
        item.getDynamicObject()->setProperty(key, value);
    return item;
}

// Members are built in order and destroyed in reverse: JUCE first, then the host that detail
// refers to, then detail, and page last, as a reference into detail. Moving page or host below its
// neighbour would use an object that does not exist yet.
class DetailViewTest : public ::testing::Test {
protected:
    juce::ScopedJuceInitialiser_GUI gui;
    juce::TemporaryFile folder;
    RecordingDetailHost host;
    DetailView detail{host};
    SonoCraftView& page = detail.getSonocraftView();

    void SetUp() override {
        // TemporaryFile just picks an unused name; the folder itself has to be made before
        // pictures can be written to it.
        ASSERT_TRUE(folder.getFile().createDirectory());
        // The expected bounds in LayoutOfThePage count on this size; tests about other sizes set
        // their own afterwards.
        detail.setBounds(0, 0, 900, 640);
    }

    juce::String picture(const juce::String& name, juce::Colour colour, int w, int h) {
        return uitest::writePicture(folder.getFile(), name, colour, w, h);
    }

    // A picture from the shipped content archives, written to the folder.
    juce::String shippedPicture(const juce::String& entryName) {
        // Which archive holds an entry is not fixed, so the archives are tried in turn and the
        // first match is used. A number without an archive is skipped, so gaps do no harm.
        for (int number = 1; number <= 10; ++number) {
            int size = 0;
            const void* data = ui::getResourceData(("zip_img" + juce::String(number) + "_zip").toRawUTF8(), size);
            if (data == nullptr)
                continue;
            // The stream reads the embedded bytes in place (false: no copy), and the zip owns the
            // stream (true: it deletes it).
            juce::ZipFile zip(new juce::MemoryInputStream(data, static_cast<size_t>(size), false), true);
            if (const auto* entry = zip.getEntry(entryName)) {
                std::unique_ptr<juce::InputStream> in(zip.createStreamForEntry(*entry));
                const auto file = folder.getFile().getChildFile(entryName);
                // Writing no data deletes the file. FileOutputStream appends to a file that
                // exists, so without this a second request for the same entry, as the effect icon
                // gets in Screenshots, would put two pictures in one file.
                file.replaceWithData(nullptr, 0);
                juce::FileOutputStream out(file);
                // A count of -1 copies up to the end of the entry. The output is closed as the
                // function returns, before the caller can load the file.
                out.writeFromInputStream(*in, -1);
                return file.getFullPathName();
            }
        }
        // This marks the test as failed but lets it go on with an empty path, so the other
        // pictures are still written.
        ADD_FAILURE() << entryName << " is in no content archive";
        return {};
    }
};

// A button that needs the preset's pedal says so on hover while it cannot act.
TEST_F(DetailViewTest, StoreAndEditButtonsFollowTheConnectionAndTheEffect) {
    // The part from the colon on comes from the "Product name" property; the case with an empty
    // name expects the same sentences without it.
    constexpr const char* kConnectToStore = "Connect a pedal to store this SonoCraft in it: it is made for the Marlin";
    constexpr const char* kConnectToEdit = "Connect a pedal to edit this SonoCraft: it is made for the Marlin";
    struct Case {
        const char* name;
        Properties properties;
        const char* caption;
        bool storeEnabled;
        bool editVisible;
        bool editEnabled;
        const char* title;
        const char* storeTip;
        const char* editTip;
    };
    // Each case lists just what differs from a preset made for the connected pedal. An empty
    // storeTip is checked like the others: a button that can act, or whose caption already gives
    // the reason, must show no tip.
    const Case cases[] = {
        {"connected pedal", {}, "Store in Pedal", true, true, true, "Glass Hall", "", "Open in the editor"},
        {"another product type",
         {{"Product type", "Looper"}},
         "Store in Looper",
         true,
         true,
         true,
         "Glass Hall",
         "",
         "Open in the editor"},
        // The caption says why.
        {"effect disabled",
         {{"SonoCraft effect disabled", true}},
         "Not enough resources to run this SonoCraft",
         false,
         true,
         true,
         "(Not audible) Glass Hall",
         "",
         "Open in the editor"},
        {"other product",
         {{"Is for connected product", false}},
         "Store in Pedal",
         false,
         true,
         false,
         "Glass Hall",
         kConnectToStore,
         kConnectToEdit},
        {"other product without a name",
         {{"Is for connected product", false}, {"Product name", ""}},
         "Store in Pedal",
         false,
         true,
         false,
         "Glass Hall",
         "Connect a pedal to store this SonoCraft in it",
         "Connect a pedal to edit this SonoCraft"},
        {"not editable", {{"Can be edited", false}}, "Store in Pedal", true, false, false, "Glass Hall", "", ""},
        // The pedal cannot hold the preset: the tip says why, the caption stays.
        {"effect the pedal lacks",
         {{"Pedal lacks effect", "Marlin has no Quasar Phaser effect"}},
         "Store in Pedal",
         false,
         true,
         true,
         "Glass Hall",
         "Marlin has no Quasar Phaser effect",
         "Open in the editor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new item for each case keeps one case's properties from reaching the next, since
        // copies of a var share the same object.
        juce::var item = pedalPreset({{"Product name", "Marlin"}});
        for (const auto& [key, value] : c.properties)
            item.getDynamicObject()->setProperty(key, value);
        detail.showSonocraftDetail(item);
        EXPECT_TRUE(page.isVisible());
        EXPECT_EQ(page.getStoreButton().getButtonText(), c.caption);
        EXPECT_EQ(page.getStoreButton().isEnabled(), c.storeEnabled);
        EXPECT_EQ(page.getEditButton().isVisible(), c.editVisible);
        EXPECT_EQ(page.getEditButton().isEnabled(), c.editEnabled);
        EXPECT_EQ(page.getTitle(), c.title);
        EXPECT_EQ(page.getStoreButton().getTooltip(), c.storeTip);
        // A hidden edit button cannot be hovered, so its tip is left unchecked.
        if (c.editVisible) {
            EXPECT_EQ(page.getEditButton().getTooltip(), c.editTip);
        }
    }

    // The pedal unplugged under a shown preset.
    detail.showSonocraftDetail(pedalPreset({{"Product name", "Marlin"}}));
    // The tip has to appear without a new item being shown, so the page must still know the
    // product's name from the last fill.
    detail.disableStoreButton();
    EXPECT_FALSE(page.getStoreButton().isEnabled());
    EXPECT_EQ(page.getStoreButton().getTooltip(), kConnectToStore);
}

TEST_F(DetailViewTest, EveryStorePictureIsEmbeddedAndUnknownFormsGetThePedal) {
    for (const char* formType :
         {"sonocraft amp", "sonocraft mini pedal", "sonocraft v4 type pedal", "sonocraft v2 type pedal",
          "sonocraft v5 type pedal board", "sonocraft v3 type pedal board", "sonocraft looper"})
        EXPECT_TRUE(ui::getImageResource(SonoCraftView::storePictureFor(formType)).isValid()) << formType;
    // The looper shares the pedal's picture and the amp must not. The loop above would miss an amp
    // that fell back to it, because the pedal's picture is valid too.
    EXPECT_STREQ(SonoCraftView::storePictureFor("sonocraft looper"), "transfertopedal_png");
    EXPECT_STRNE(SonoCraftView::storePictureFor("sonocraft amp"), "transfertopedal_png");
}

// "Saving" stays until the pedal's answer; "saved" shows only when the pedal
// confirmed the store, each status for more than 500 ms; a store the pedal
// did not take brings the store caption back at once.
TEST_F(DetailViewTest, StoreSequenceWaitsForThePedalsAnswerAndIgnoresClicksWhileRunning) {
    detail.showSonocraftDetail(pedalPreset());
    auto& store = page.getStoreButton();
    // The first click sends the command once and turns the button into a status display: toggled
    // on, with "Saving" as its caption.
    page.storeButtonClicked();
    EXPECT_EQ(host.count(ui::commands::userPressedStoreToPedalInDetailView), 1);
    EXPECT_EQ(store.getButtonText(), "Saving SonoCraft");
    EXPECT_TRUE(store.getToggleState());
    EXPECT_TRUE(page.isStoreSequenceRunning());

    page.storeButtonClicked();  // the caption is a status text now
    EXPECT_EQ(host.count(ui::commands::userPressedStoreToPedalInDetailView), 1);

    // Time alone does not end "Saving", even six times the shortest showing time; the pedal's
    // answer is needed as well.
    host.now += 3000;
    page.timerCallback();
    EXPECT_EQ(store.getButtonText(), "Saving SonoCraft") << "no word from the pedal yet";
    // A good answer is just noted here. The caption changes on the next timer tick, so that the
    // 500 ms rule can be applied in one place.
    page.storeFinished(true);
    EXPECT_EQ(store.getButtonText(), "Saving SonoCraft");
    page.timerCallback();
    EXPECT_EQ(store.getButtonText(), "SonoCraft saved successfully");
    page.storeButtonClicked();
    EXPECT_EQ(host.count(ui::commands::userPressedStoreToPedalInDetailView), 1);

    // The limit is strict: after exactly 500 ms "saved" is still shown, and the one millisecond
    // added below ends it.
    host.now += 500;
    page.timerCallback();
    EXPECT_EQ(store.getButtonText(), "SonoCraft saved successfully") << "a status stays more than 500 ms";
    host.now += 1;
    page.timerCallback();
    EXPECT_EQ(store.getButtonText(), "Store in Pedal");
    EXPECT_FALSE(store.getToggleState());
    EXPECT_FALSE(page.isStoreSequenceRunning());
    // With no sequence running, a late or repeated answer must not bring up "saved".
    page.storeFinished(true);  // an answer without a store going on
    EXPECT_EQ(store.getButtonText(), "Store in Pedal");

    // Confirmed at once: "Saving" is still shown for more than 500 ms.
    page.storeButtonClicked();
    // The answer arrives after 0 ms, so now it is the showing time that holds the caption back,
    // the reverse of the first round.
    page.storeFinished(true);
    host.now += 500;
    page.timerCallback();
    EXPECT_EQ(store.getButtonText(), "Saving SonoCraft");
    host.now += 1;
    page.timerCallback();
    EXPECT_EQ(store.getButtonText(), "SonoCraft saved successfully");
    // This runs the sequence to its end; a click while "saved" is shown would be ignored, and the
    // next part needs a fresh start.
    host.now += 501;
    page.timerCallback();

    // Another preset shown while its store goes on: the page is that
    // preset's, with its store button whole, and the store's end tells it nothing.
    page.storeButtonClicked();
    // The item has the same id as before, so it is the fill itself, not a change of id, that ends
    // the sequence on the page.
    detail.showSonocraftDetail(pedalPreset());
    EXPECT_EQ(store.getButtonText(), "Store in Pedal");
    EXPECT_FALSE(store.isTextOnly());
    EXPECT_FALSE(store.getToggleState());
    EXPECT_FALSE(page.isStoreSequenceRunning());
    // The answer belongs to the store begun before the fill. It has to be dropped, or the page
    // would report a save for a preset whose button was not pressed.
    page.storeFinished(true);
    EXPECT_EQ(store.getButtonText(), "Store in Pedal");

    // Not stored: the caption is the store caption again, never "saved".
    page.storeButtonClicked();
    // A refusal skips both the timer and the showing time: the caption is back without host.now
    // having moved.
    page.storeFinished(false);
    EXPECT_EQ(store.getButtonText(), "Store in Pedal");
    EXPECT_FALSE(store.getToggleState());
    EXPECT_FALSE(page.isStoreSequenceRunning());
    // The four clicks that started a store; the two made while a status was shown sent nothing.
    EXPECT_EQ(host.count(ui::commands::userPressedStoreToPedalInDetailView), 4);
}

TEST_F(DetailViewTest, StoreClicksDoNothingForOtherCaptionsOrADisabledButton) {
    detail.showSonocraftDetail(pedalPreset({{"Product type", "Looper"}}));
    // The handler is called directly, past the button's own enabled check, so it has to refuse by
    // itself. Here the button is enabled and the caption, "Store in Looper", is what stops it.
    page.storeButtonClicked();
    detail.showSonocraftDetail(pedalPreset({{"Is for connected product", false}}));
    page.storeButtonClicked();
    detail.showSonocraftDetail(pedalPreset());
    // The item alone would allow storing; the button disabled afterwards is what must stop the
    // click.
    detail.disableStoreButton();
    page.storeButtonClicked();
    EXPECT_TRUE(host.commands.empty());
}

// A change the library refused (the application has told why): the star
// shows again what the library holds.
TEST_F(DetailViewTest, AFavouriteTheLibraryRefusesLeavesTheStarAsItWas) {
    host.refuseFavorites = true;
    for (const bool favorite : {true, false}) {
        detail.showSonocraftDetail(pedalPreset({{"Is favorite", favorite}}));
        // The number of requests so far tells when the click has been handled, since the
        // favourites recorded for the first value stay in the list.
        const size_t asked = host.favorites.size();
        page.getFavoriteButton().triggerClick();
        // The click is a posted message, so the loop runs in short turns until the host is asked.
        // After 500 turns of 10 ms it gives up, and the final comparison fails instead of the test
        // hanging.
        for (int turn = 0; turn < 500 && host.favorites.size() == asked; ++turn)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        EXPECT_EQ(page.getFavoriteButton().getToggleState(), favorite);
    }
    // Each click asked for the opposite of what was shown: false for the favourite, true for the
    // other. The star went back although the host had been asked.
    EXPECT_EQ(host.favorites, (std::vector<bool>{false, true}));
}

// The video link goes to the application's opener, which tells the user when
// no browser takes the address, with the video of the preset shown now.
TEST_F(DetailViewTest, TheVideoLinkOpensTheShownPresetsVideoThroughTheHost) {
    // The page is given the address up to the id and appends the shown item's "YouTube id" to it.
    page.setVideoPageAddress("https://video.invalid/watch?v=");
    for (const juce::String id : {"abc", "x-9_Q"}) {
        detail.showSonocraftDetail(pedalPreset({{"YouTube id", id}}));
        ASSERT_TRUE(page.getVideoLinkButton().isVisible());
        // Same wait as for the star: the click arrives through the message loop, so the growth of
        // the list is awaited.
        const size_t asked = host.opened.size();
        page.getVideoLinkButton().triggerClick();
        for (int turn = 0; turn < 500 && host.opened.size() == asked; ++turn)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    }
    // Two different addresses show that the link follows the latest fill, and that the "-" and "_"
    // of an id pass through unchanged.
    EXPECT_EQ(host.opened,
              (std::vector<juce::String>{"https://video.invalid/watch?v=abc", "https://video.invalid/watch?v=x-9_Q"}));
}

TEST_F(DetailViewTest, EditAndFavouriteButtons) {
    detail.showSonocraftDetail(pedalPreset({{"Is favorite", true}}));
    EXPECT_TRUE(page.getFavoriteButton().getToggleState());
    // The star starts on, so the first click asks for false and the second for true. The loop runs
    // after each, so that the second click finds the state the first one left.
    page.getFavoriteButton().triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    page.getFavoriteButton().triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    EXPECT_EQ(host.favorites, (std::vector<bool>{false, true}));

    page.editButtonClicked();
    EXPECT_EQ(host.count(ui::commands::editSonocraft), 1);

    // The user's own presets have no favourite star; it is disabled as well as hidden.
    detail.showSonocraftDetail(pedalPreset({{"Is user", true}}));
    EXPECT_FALSE(page.getFavoriteButton().isVisible());
    EXPECT_FALSE(page.getFavoriteButton().isEnabled());
}

TEST_F(DetailViewTest, DescriptionsWithBiographyAndPlaceholder) {
    // The biography follows the description after a blank line and its own heading. The text is
    // another's, so it can be read but not edited.
    detail.showSonocraftDetail(pedalPreset({{"Artist biography", "Born by the sea."}}));
    EXPECT_EQ(page.getDescriptionEditor().getText(), "A wide hall.\n\nBiography:\nBorn by the sea.");
    EXPECT_TRUE(page.getDescriptionEditor().isReadOnly());
    EXPECT_FALSE(page.getEditDescriptionButton().isVisible());

    // For a user preset the same biography must be left out, and the empty description gives way
    // to the placeholder.
    detail.showSonocraftDetail(
        pedalPreset({{"Is user", true}, {"Artist biography", "Born by the sea."}, {"Sonocraft description", ""}}));
    EXPECT_EQ(page.getDescriptionEditor().getText(), "Add a description here") << "no biography for the user's own";
    EXPECT_TRUE(page.getEditDescriptionButton().isVisible());

    // Saving without typing keeps the placeholder as the description.
    page.startDescriptionEdit();
    EXPECT_FALSE(page.getDescriptionEditor().isReadOnly());
    EXPECT_TRUE(page.getSaveDescriptionButton().isVisible());
    EXPECT_TRUE(page.getCancelDescriptionButton().isVisible());
    page.saveDescription();
    EXPECT_EQ(host.storedDescription, "Add a description here");
    EXPECT_FALSE(page.getSaveDescriptionButton().isVisible());
    EXPECT_TRUE(page.getEditDescriptionButton().isVisible());
    // Saving ends the edit completely: the editor is disabled until an edit is started again.
    EXPECT_FALSE(page.getDescriptionEditor().isEnabled());
}

TEST_F(DetailViewTest, DescriptionEditCancelEscapeAndSaveWithoutSelection) {
    detail.showSonocraftDetail(pedalPreset({{"Is user", true}}));
    auto& editor = page.getDescriptionEditor();
    page.startDescriptionEdit();
    // The false keeps setText from sending a change notification, so the text is in place without
    // the page being told of typing.
    editor.setText("Typed", false);
    // Reverting and cancelling both bring back the last saved text; reverting stays in edit mode,
    // while cancelling hides the save and cancel buttons.
    page.revertDescriptionText();
    EXPECT_EQ(editor.getText(), "A wide hall.");
    EXPECT_TRUE(page.getSaveDescriptionButton().isVisible()) << "Escape keeps editing";

    editor.setText("Typed", false);
    page.cancelDescriptionEdit();
    EXPECT_EQ(editor.getText(), "A wide hall.");
    EXPECT_FALSE(page.getCancelDescriptionButton().isVisible());

    page.startDescriptionEdit();
    editor.setText("Typed again", false);
    page.saveDescription();
    EXPECT_EQ(host.storedDescription, "Typed again");
    // The page's own copy moves along with the host's, so the two agree after a save.
    EXPECT_EQ(page.getSavedDescription(), "Typed again");

    // Without a selection the host has no preset to store the text for. The typed text is dropped
    // and the host's earlier description stays untouched.
    host.hasSelection = false;
    page.startDescriptionEdit();
    editor.setText("Lost?", false);
    page.saveDescription();
    EXPECT_EQ(editor.getText(), SonoCraftView::kDescriptionPlaceholder)
        << "nothing was stored: the box reads as a preset without a description";
    EXPECT_EQ(host.storedDescription, "Typed again");
}

TEST_F(DetailViewTest, AFillDuringAnEditHidesSaveAndCancel) {
    detail.showSonocraftDetail(pedalPreset({{"Is user", true}}));
    page.startDescriptionEdit();
    // The new item arrives with the edit still open and nothing cancelled, so the fill has to put
    // the buttons away by itself.
    detail.showSonocraftDetail(pedalPreset({{"Sonocraft id", "p2"}}));
    EXPECT_FALSE(page.getSaveDescriptionButton().isVisible());
    EXPECT_FALSE(page.getCancelDescriptionButton().isVisible());
    EXPECT_TRUE(page.getDescriptionEditor().isReadOnly()) << "another artist's preset";

    // The first fill made the editor read-only; a user preset has to lift that again without
    // startDescriptionEdit() being called.
    detail.showSonocraftDetail(pedalPreset({{"Is user", true}, {"Sonocraft id", "u2"}}));
    EXPECT_FALSE(page.getDescriptionEditor().isReadOnly()) << "another user preset can still be typed";
}

TEST_F(DetailViewTest, PicturesAndNarrowPages) {
    const auto artist = picture("artist", juce::Colours::red, 120, 80);
    const auto icon = picture("icon", juce::Colours::lime, 200, 100);
    detail.showSonocraftDetail(pedalPreset({{"Artist img", artist}, {"Effect icon", icon}}));
    EXPECT_TRUE(page.getArtistPicture().isValid());
    EXPECT_TRUE(page.getArtistImage().isVisible());
    EXPECT_TRUE(page.getEffectIcon().isVisible());

    // No picture file recorded: the previous artist picture stays.
    detail.showSonocraftDetail(pedalPreset({{"Artist img", folder.getFile().getFullPathName() + "/"}}));
    // 120 is the width of the red file from the first fill, which shows that the picture was kept.
    EXPECT_EQ(page.getArtistPicture().getWidth(), 120);
    // A picture that cannot be read gives the placeholder.
    detail.showSonocraftDetail(pedalPreset({{"Artist img", artist + ".missing"}}));
    EXPECT_FALSE(page.getArtistPicture().isValid());
    // This item names no effect icon. Unlike the artist picture, the icon of an earlier item is
    // not kept.
    EXPECT_EQ(page.getEffectIcon().getWidth(), 0);

    // Both pictures are loaded again, so what disappears below does so for want of room and not
    // for want of a file.
    detail.showSonocraftDetail(pedalPreset({{"Artist img", artist}, {"Effect icon", icon}}));
    detail.setSize(400, 640);  // the description narrows to leave the picture its room
    EXPECT_TRUE(page.getArtistImage().isVisible());
    // 360 is the description's full width, as LayoutOfThePage expects it on a page 900 wide.
    EXPECT_LT(page.getDescriptionEditor().getWidth(), 360);
    detail.setSize(300, 640);  // narrower than any window: no room for both
    EXPECT_FALSE(page.getArtistImage().isVisible());
    EXPECT_FALSE(page.getEffectIcon().isVisible());
}

// The effect icon on the artist picture: a quarter of the picture's height,
// but at least 32 and at most 64 pixels, in the icon's proportions, whatever
// the size of its file; a fifth of it stands left of the picture.
TEST(DetailBadgeTest, TheEffectIconGrowsWithThePictureWithinLimits) {
    // Blank images will do, since the badge depends on the icon's width and height and not on its
    // pixels.
    const auto icon = [](int width, int height) { return juce::Image(juce::Image::ARGB, width, height, true); };
    struct Case {
        int side;
        juce::Image icon;
        juce::Rectangle<int> expected;
    };
    // For a side of 200 the height is 200 / 4 = 50, so the badge starts at 100 - 50 / 5 = 90 and
    // at 154 + 200 - 50 = 304, level with the picture's lower edge. A side of 96 gives 24, raised
    // to 32, and 600 gives 150, cut to 64; the fifth is rounded down, 32 / 5 = 6. An icon twice as
    // wide as high keeps the height and doubles the width.
    const Case cases[] = {
        {96, icon(96, 96), {100 - 6, 154 + 96 - 32, 32, 32}},     // the smallest window: never a dot
        {200, icon(96, 96), {100 - 10, 154 + 200 - 50, 50, 50}},  // a quarter
        {200, icon(24, 24), {100 - 10, 154 + 200 - 50, 50, 50}},  // a small file the same
        {200, icon(200, 100), {100 - 20, 154 + 200 - 50, 100, 50}},
        {600, icon(96, 96), {100 - 12, 154 + 600 - 64, 64, 64}},  // maximised: never huge
    };
    for (const auto& c : cases)
        EXPECT_EQ(librarian::SonoCraftView::computeBadge({100, 154, c.side, c.side}, c.icon), c.expected) << c.side;
    // Without an icon there are no proportions to keep, and without a picture no place to stand;
    // both give an empty rectangle instead of a division by zero.
    EXPECT_TRUE(librarian::SonoCraftView::computeBadge({100, 154, 200, 200}, {}).isEmpty());
    EXPECT_TRUE(librarian::SonoCraftView::computeBadge({}, icon(96, 96)).isEmpty());
}

TEST_F(DetailViewTest, LayoutOfThePage) {
    const int w = 900, h = 640;
    // With h = 640 the side is 391, so the picture ends at 154 + 391 = 545, which is 10 px above
    // the store button at 640 - 85 = 555.
    const int s = h - 249;  // the picture's side: as high as the store button allows
    const int x = w - 15 - s;
    // The icon is 200 by 100. A quarter of 391 is 97, cut to 64, so the badge is 128 by 64 and
    // stands 128 / 5 = 25 px out to the left.
    const auto icon = picture("icon", juce::Colours::lime, 200, 100);
    detail.showSonocraftDetail(pedalPreset({{"Effect icon", icon}}));
    EXPECT_EQ(page.getDescriptionEditor().getBounds(), juce::Rectangle<int>(20, 154, 360, h - 279));
    EXPECT_EQ(page.getStoreButton().getBounds(), juce::Rectangle<int>(10, h - 85, w - 25, 70));
    EXPECT_EQ(page.getEditButton().getBounds(), juce::Rectangle<int>(w - 100, 69, 40, 40));
    EXPECT_EQ(page.getFavoriteButton().getBounds(), juce::Rectangle<int>(w - 52, 69, 40, 40));
    EXPECT_EQ(page.getArtistImage().getBounds(), juce::Rectangle<int>(x, 154, s, s));
    // The badge at its largest, in the icon's proportions.
    EXPECT_EQ(page.getEffectIcon().getBounds(), juce::Rectangle<int>(x - 128 / 5, 154 + s - 64, 128, 64));

    page.setVideoPageAddress("https://video.invalid/watch?v=");
    // The address prefix is set before this fill, which builds the link from it. The link takes
    // the edit button's place at w - 100, and the edit button moves 47 px left to w - 147.
    detail.showSonocraftDetail(pedalPreset({{"YouTube id", "abc"}}));
    EXPECT_TRUE(page.getVideoLinkButton().isVisible());
    EXPECT_EQ(page.getVideoLinkButton().getURL().toString(true), "https://video.invalid/watch?v=abc");
    EXPECT_EQ(page.getVideoLinkButton().getBounds(), juce::Rectangle<int>(w - 100, 69, 40, 40));
    EXPECT_EQ(page.getEditButton().getBounds(), juce::Rectangle<int>(w - 147, 69, 40, 40));

    // A user preset has neither star nor video link, so the edit button moves into the star's
    // place at the right.
    detail.showSonocraftDetail(pedalPreset({{"Is user", true}}));
    EXPECT_FALSE(page.getVideoLinkButton().isVisible());
    EXPECT_EQ(page.getEditButton().getBounds(), juce::Rectangle<int>(w - 52, 69, 40, 40));
    const auto editor = page.getDescriptionEditor().getBounds();
    // Both buttons stand 5 px right of the editor. Cancel ends at bottom - 78 + 40 = bottom - 38,
    // which leaves 5 px above the edit button at bottom - 33.
    EXPECT_EQ(page.getEditDescriptionButton().getBounds(),
              juce::Rectangle<int>(editor.getRight() + 5, editor.getBottom() - 33, 40, 40));
    EXPECT_EQ(page.getCancelDescriptionButton().getBounds(),
              juce::Rectangle<int>(editor.getRight() + 5, editor.getBottom() - 78, 40, 40));
}

// The main window gives the page widths from 407 (the narrowest window) to 640 (the widest pane) and
// heights from 600 up; the picture, whole, and its icon must stay inside the page and clear of the
// controls, and the description's buttons inside the page.
TEST_F(DetailViewTest, ThePictureStaysClearOfTheControlsAtEveryPaneSize) {
    const auto artist = picture("artist", juce::Colours::red, 120, 80);
    const auto icon = picture("icon", juce::Colours::lime, 200, 100);
    struct Case {
        int w, h;
        bool pictureShown;
    };
    for (const auto& c : {Case{407, 560, true}, Case{407, 600, true}, Case{461, 600, true}, Case{480, 700, true},
                          Case{640, 600, true}, Case{640, 1400, true}, Case{640, 1700, true}}) {
        SCOPED_TRACE(juce::String(c.w) + "x" + juce::String(c.h));
        // The size is set before the item is shown, so the fill itself has to lay out the page for
        // this size.
        detail.setSize(c.w, c.h);
        detail.showSonocraftDetail(pedalPreset({{"Is user", true}, {"Artist img", artist}, {"Effect icon", icon}}));
        // Editing brings out the save and cancel buttons, which makes this the most crowded state
        // of the page.
        page.startDescriptionEdit();
        // ASSERT ends the whole test here, since the checks below would compare the bounds of a
        // picture that is not shown.
        ASSERT_EQ(page.getArtistImage().isVisible(), c.pictureShown);
        // The 5 px cut off at the right demand a small margin there, not just a place inside the
        // page.
        const auto inside = page.getLocalBounds().withTrimmedRight(5);
        for (juce::Component* button :
             std::initializer_list<juce::Component*>{&page.getEditDescriptionButton(), &page.getSaveDescriptionButton(),
                                                     &page.getCancelDescriptionButton()})
            EXPECT_TRUE(inside.contains(button->getBounds())) << button->getBounds().toString().toStdString();
        if (!c.pictureShown)
            continue;
        EXPECT_EQ(page.getArtistImage().getWidth(), page.getArtistImage().getHeight()) << "a whole disc";
        // 96 is the smallest side the page may give the picture; the badge test uses the same
        // value as its lower end.
        EXPECT_GE(page.getArtistImage().getWidth(), 96);
        for (juce::Component* picturePart :
             std::initializer_list<juce::Component*>{&page.getArtistImage(), &page.getEffectIcon()}) {
            const auto bounds = picturePart->getBounds();
            EXPECT_TRUE(inside.contains(bounds)) << bounds.toString().toStdString();
            // The save and cancel buttons are left out of this list because they may overlap the
            // picture; they are checked separately below.
            for (juce::Component* control : std::initializer_list<juce::Component*>{
                     &page.getStoreButton(), &page.getDescriptionEditor(), &page.getEditButton()})
                EXPECT_FALSE(bounds.intersects(control->getBounds()))
                    << bounds.toString().toStdString() << " covers " << control->getBounds().toString().toStdString();
        }
        // The description's buttons may share room with the picture's lower end; they stay in front.
        for (juce::Component* button : std::initializer_list<juce::Component*>{&page.getSaveDescriptionButton(),
                                                                               &page.getCancelDescriptionButton()}) {
            const auto area = button->getBounds();
            // The right-hand corners are the ones nearest the picture. Right and bottom edges of a
            // JUCE rectangle lie one past its last pixel, hence the 1 taken off. getComponentAt
            // gives the frontmost child, so a picture lying over the button would be found
            // instead.
            for (const auto& point : {area.getCentre(), area.getTopRight() - juce::Point<int>(1, 0),
                                      area.getBottomRight() - juce::Point<int>(1, 1)})
                EXPECT_EQ(page.getComponentAt(point), button) << point.toString().toStdString();
        }
        EXPECT_TRUE(
            uitest::writeArtifact(uitest::render(detail, juce::Colours::black),
                                  "detail_user_preset_" + juce::String(c.w) + "x" + juce::String(c.h) + ".png"));
    }
}

TEST_F(DetailViewTest, RefreshNamesDropsTheNotAudiblePrefix) {
    detail.showSonocraftDetail(pedalPreset({{"SonoCraft effect disabled", true}}));
    EXPECT_EQ(page.getTitle(), "(Not audible) Glass Hall");
    detail.refreshNames();
    EXPECT_EQ(page.getTitle(), "(Not audible) Glass Hall") << "no stored name: unchanged";
    // The stored name is looked up by the id of the item shown, "p1". It replaces the whole title,
    // so the prefix goes with it.
    host.names["p1"] = "Glass Hall II";
    host.boardName = "Live set";
    detail.refreshNames();
    EXPECT_EQ(page.getTitle(), "Glass Hall II");
    // One call to refreshNames() brings the preset page and the board page up to date.
    EXPECT_EQ(detail.getBoardView().getBoardName(), "Live set");
}

TEST_F(DetailViewTest, ArtistPictureIsADiscWithAPlaceholderForOthers) {
    librarian::ArtistImageComponent artist;
    // In 100 by 80 the disc is 80 across and centred, from x = 10 to 90. At mid height, 5 and 95
    // are therefore outside it and 88 is inside.
    artist.setBounds(0, 0, 100, 80);
    const juce::Colour background(0xff16323f);
    auto image = uitest::render(artist, background);
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(40, 40), juce::Colour(0xff445b65)));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(95, 40), background)) << "a disc of the height";
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(5, 40), background)) << "centred, so whole";
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(88, 40), juce::Colour(0xff445b65))) << "reaches its right side";

    // The largest centred square of a 90 by 60 picture is 60 wide, from x = 15 to 75. The strip
    // filled next, in the default black of a new Graphics, lies outside it. Each Graphics is a
    // temporary that is finished before the image is handed over.
    juce::Image source(juce::Image::RGB, 90, 60, false);
    juce::Graphics(source).fillAll(juce::Colours::red);
    juce::Graphics(source).fillRect(0, 0, 15, 60);  // left of the centred square
    artist.setSourcePicture(source);
    artist.setIsUserPicture(true);
    image = uitest::render(artist, background);
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(40, 40), juce::Colours::red));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(2, 2), background)) << "outside the disc";
}

TEST_F(DetailViewTest, AProfilePictureDropHandsTheFirstFileToTheApplication) {
    auto& drop = page.getProfileImageDropTarget();
    // The drag callbacks are called directly and just hand over paths, so no such file has to
    // exist.
    drop.fileDragEnter({"/tmp/me.png"}, 0, 0);
    EXPECT_TRUE(drop.isDraggingOver());
    // A drop without files sends no command but still has to end the dragging state, or the area
    // would stay highlighted.
    drop.filesDropped({}, 0, 0);
    EXPECT_TRUE(host.commands.empty());
    EXPECT_FALSE(drop.isDraggingOver());
    // Several files make one drop: the first path is kept and a single command is sent for all of
    // them.
    drop.filesDropped({"/tmp/me.png", "/tmp/other.png"}, 0, 0);
    EXPECT_EQ(drop.getDroppedFilePath(), "/tmp/me.png");
    EXPECT_EQ(host.count(ui::commands::theUserAddedANewUserProfileImage), 1);

    // Editing the picture swaps the artist picture for the drop area; cancel swaps back.
    page.startProfileImageEdit();
    EXPECT_TRUE(drop.isVisible());
    EXPECT_FALSE(page.getArtistImage().isVisible());
    page.cancelProfileImageEdit();
    EXPECT_FALSE(drop.isVisible());
    EXPECT_TRUE(page.getArtistImage().isVisible());
}

TEST_F(DetailViewTest, EmptyViewShowsTheNoticeInTheMiddleThird) {
    librarian::EmptyContentView empty(host);
    empty.setBounds(0, 0, 600, 400);
    EXPECT_FALSE(empty.getMessageLabel().isVisible());
    // The label was hidden while the host had no notice. Changing the host's text does nothing by
    // itself; the view reads it in refreshMessage().
    host.notice = "No SonoCraft selected on the pedal";
    empty.refreshMessage();
    EXPECT_TRUE(empty.getMessageLabel().isVisible());
    EXPECT_EQ(empty.getMessageLabel().getText(), host.notice);
    // 400 / 3 = 133 in whole pixels, used both as the top and as the height of the middle third.
    EXPECT_EQ(empty.getMessageLabel().getBounds(), juce::Rectangle<int>(0, 133, 600, 133));
}

TEST_F(DetailViewTest, Screenshots) {
    // The pictures are meant to be looked at, so the test stops here if no font is installed to
    // draw their texts.
    ASSERT_GT(juce::Font::findAllTypefaceNames().size(), 0);
    detail.setSize(640, 720);  // the right pane of the main window
    page.setVideoPageAddress("https://video.invalid/watch?v=");
    // Pictures from the shipped archives are used in place of plain coloured ones, so the artifact
    // shows the page as it looks with real content.
    detail.showSonocraftDetail(pedalPreset({{"Artist img", shippedPicture("artist-sc-artist-03.jpg")},
                                            {"Effect icon", shippedPicture("effect-2447-icon.png")},
                                            {"Artist biography", "Plays long delays in small rooms."},
                                            {"YouTube id", "abc"},
                                            {"Is favorite", true}}));
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(detail, juce::Colours::black), "detail_preset.png"));

    detail.showSonocraftDetail(pedalPreset({{"Is user", true},
                                            {"Primary text", "My own hall"},
                                            {"Secondary text", "Me"},
                                            {"Artist img", shippedPicture("artist-sc-artist-05.jpg")},
                                            {"Effect icon", shippedPicture("effect-2447-icon.png")},
                                            {"Sonocraft description", ""}}));
    // The edit is started so that the picture also shows the save and cancel buttons beside the
    // empty description's placeholder.
    page.startDescriptionEdit();
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(detail, juce::Colours::black), "detail_user_preset.png"));

    detail.showSonocraftDetail(pedalPreset({{"SonoCraft effect disabled", true}, {"Is for connected product", true}}));
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(detail, juce::Colours::black), "detail_not_audible.png"));

    detail.showSonocraftDetail(pedalPreset({{"Pedal lacks effect", "Marlin has no Quasar Phaser effect"}}));
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(detail, juce::Colours::black), "detail_effect_lacking.png"));
}

}  // namespace
