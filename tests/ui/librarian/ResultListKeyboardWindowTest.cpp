// The result list and the keyboard in a real window (run under Xvfb): clicks
// and keys go in through the window's peer, as the display's events do, and
// the dialog of a row's menu shows over the list on the overlay the
// application shows its dialogs on.
#include "RecordingListOwner.h"
#include "ui/ComponentRendering.h"
#include "ui/dialogs/PopupWindowWithDisabledBackground.h"
#include "ui/librarian/CustomListItem.h"
#include "ui/librarian/SearchResultsList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using librarian::SearchResultsList;

constexpr int kFailsafeMs = 20000;
const juce::StringArray kPresets{"u0", "u1", "u2", "u3", "u4"};

// Shows the dialog of a row's Rename or Copy on the overlay, as the application does.
struct DialogShowingOwner : RecordingListOwner {
    std::function<void()> showDialog;
    void showRenameDialog() override {
        RecordingListOwner::showRenameDialog();
        showDialog();
    }
    void showCopyDialog() override {
        RecordingListOwner::showCopyDialog();
        showDialog();
    }
};

// The user's presets listed in a window that holds the keyboard, beside a
// button that takes it as the pane's tabs do, under the dialogs' overlay.
class ListWindow {
public:
    ListWindow() {
        owner.showDialog = [this] {
            overlay.setContent(&nameField, 0.6f);
            overlay.setVisible(true);
        };
        list.setBounds(0, 0, 400, 5 * SearchResultsList::kRowHeight + 50);
        list.setContent(userPresets(kPresets));
        host.addAndMakeVisible(list);
        tab.setBounds(420, 20, 100, 30);
        host.addAndMakeVisible(tab);
        nameField.setSize(300, 40);
        host.setSize(540, list.getHeight());
        overlay.setBounds(host.getLocalBounds());
        host.addChildComponent(overlay);
        window.setContentNonOwned(&host, true);
        // Its parts take the keyboard, not the window: the display's word that
        // the window has the keyboard can come after a click has given it to
        // the list, and would hand it to a window that takes it.
        window.setWantsKeyboardFocus(false);
        window.setVisible(true);
    }

    bool holdsTheKeyboard() {
        return uitest::dispatchUntil(
            [this] {
                window.toFront(true);
                return window.getPeer()->isFocused() && window.hasKeyboardFocus(true);
            },
            kFailsafeMs);
    }
    bool listHasTheKeyboard() { return list.getListBox()->hasKeyboardFocus(false); }

    // A press and release of the left button on the component, `offset` from its centre.
    void click(juce::Component& target, juce::Point<int> offset = {}) {
        auto* peer = window.getPeer();
        const auto at = window.getLocalPoint(&target, target.getLocalBounds().getCentre() + offset).toFloat();
        for (const auto buttons : {juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier), juce::ModifierKeys()})
            peer->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, at, buttons,
                                   juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                   juce::Time::currentTimeMillis());
    }
    bool clickRow(int row) {
        const auto opened = owner.clicks.size();
        click(*list.getItemForRow(row)->getParentComponent());
        return uitest::dispatchUntil([&] { return owner.clicks.size() > opened && listHasTheKeyboard(); }, kFailsafeMs);
    }
    bool down() {
        const int from = list.getKeyboardRow();
        window.getPeer()->handleKeyPress(juce::KeyPress(juce::KeyPress::downKey));
        return uitest::dispatchUntil([&] { return list.getKeyboardRow() == from + 1; }, kFailsafeMs);
    }
    // Another part takes the keyboard, then the pane gives it back to the list, as it does showing a tab.
    bool leaveAndComeBack() {
        click(tab);
        if (!uitest::dispatchUntil([this] { return tab.hasKeyboardFocus(false); }, kFailsafeMs))
            return false;
        list.takeKeyboardFocus();
        return listHasTheKeyboard();
    }
    // The button beside the list takes the keyboard, and Tab goes on from it to the list.
    bool tabIntoTheList() {
        click(tab);
        // The focus moves on only in a window the window manager has focused:
        // a Tab pressed while a loaded machine's manager has not yet given
        // the window its focus back would move nothing.
        if (!uitest::dispatchUntil([this] { return window.getPeer()->isFocused() && tab.hasKeyboardFocus(false); },
                                   kFailsafeMs))
            return false;
        window.getPeer()->handleKeyPress(juce::KeyPress(juce::KeyPress::tabKey));
        return uitest::dispatchUntil([this] { return listHasTheKeyboard(); }, kFailsafeMs);
    }
    // The row's menu, slid open by its settings button, the keyboard still in
    // the list and, after the click, no ring.
    bool openMenu(int row) {
        auto& content = list.getItemForRow(row)->getContent();
        click(*content.getSettingsButton());
        return uitest::dispatchUntil(
                   [&] { return list.getOpenRow() == row && content.getX() == -content.getMenuWidth(); },
                   kFailsafeMs) &&
               listHasTheKeyboard() && !list.showsKeyboardPlace();
    }
    // A button of the open menu (0 Rename, 1 Copy), and its dialog.
    bool choose(int button) {
        click(*list.getItemForRow(list.getOpenRow())->getContent().getMenuButtons()[static_cast<size_t>(button)]);
        return uitest::dispatchUntil([this] { return overlay.isVisible(); }, kFailsafeMs);
    }
    // The dialog's Done as the application answers it: the list read anew,
    // the keyboard on the copy (when one was made) and ringed, then the
    // dialog closed, and every menu with it.
    void done(const juce::StringArray& readAnew, const juce::String& copy = {}) {
        list.refreshContent(juce::JSON::parse(userPresets(readAnew)));
        list.placeKeyboardOnPreset(copy);
        list.ringKeyboardPlace();
        cancel();
    }
    void cancel() {
        overlay.setVisible(false);
        list.closeAllRowSettings();
    }

    juce::ScopedJuceInitialiser_GUI juce;
    DialogShowingOwner owner;
    SearchResultsList list{owner};
    juce::TextButton tab{"Tab"};
    ui::PopupWindowWithDisabledBackground overlay;
    juce::TextEditor nameField;
    juce::Component host;
    juce::DocumentWindow window{"Keyboard place", juce::Colours::black, 0};
};

// Where the keyboard comes back to the list, its place shows the ring as it
// was left: after a key, not after a click. A copy or rename from a row's
// menu, driven with the pointer, leaves the keyboard in the list and rings
// the copy or the renamed row. From each, Down goes on to the next row, ringed.
TEST(ResultListKeyboardWindowTest, TheKeyboardComesBackToItsPlaceShownAsItWasLeft) {
    struct Case {
        const char* what;
        std::function<bool(ListWindow&)> steps;
        int place;
        bool ringed;
    };
    const Case cases[] = {
        {"a click on a row", [](ListWindow& w) { return w.clickRow(1); }, 1, false},
        {"a key", [](ListWindow& w) { return w.clickRow(1) && w.down(); }, 2, true},
        {"a key, then a tab and back", [](ListWindow& w) { return w.clickRow(1) && w.down() && w.leaveAndComeBack(); },
         2, true},
        {"a click, then a tab and back", [](ListWindow& w) { return w.clickRow(1) && w.leaveAndComeBack(); }, 1, false},
        {"a copy, the copy sorting after its preset",
         [](ListWindow& w) {
             const bool chosen = w.clickRow(1) && w.openMenu(1) && w.choose(1);
             w.done({"u0", "u1", "u1copy", "u2", "u3", "u4"}, "u1copy");
             return chosen;
         },
         2, true},
        {"a rename after a key, the preset sorting first",
         [](ListWindow& w) {
             const bool chosen = w.clickRow(1) && w.down() && w.openMenu(3) && w.choose(0);
             w.done({"u3", "u0", "u1", "u2", "u4"});
             return chosen;
         },
         0, true},
        {"a copy given up",
         [](ListWindow& w) {
             const bool chosen = w.clickRow(1) && w.openMenu(3) && w.choose(1);
             w.cancel();
             return chosen;
         },
         3, false},
    };
    for (const auto& c : cases) {
        ListWindow w;
        ASSERT_TRUE(w.holdsTheKeyboard()) << c.what;
        ASSERT_TRUE(c.steps(w)) << c.what;
        EXPECT_TRUE(w.listHasTheKeyboard()) << c.what;
        EXPECT_EQ(w.list.getKeyboardRow(), c.place) << c.what;
        EXPECT_EQ(w.list.showsKeyboardPlace(), c.ringed) << c.what;
        EXPECT_TRUE(w.list.getItemForRow(c.place)->isKeyboardPlace()) << c.what;
        ASSERT_TRUE(w.down()) << c.what << ": Down";
        EXPECT_TRUE(w.list.showsKeyboardPlace()) << c.what << ": Down";
    }
}

// However the keyboard comes to a list with no row marked, the first Down
// rings the first row where no ring showed before, and each Down after it
// the next: the keys never skip a row the user has not seen ringed. Tab
// rings the first row as it arrives, so its first Down goes to the second.
TEST(ResultListKeyboardWindowTest, FromNoPlaceTheDownsGoFromTheFirstRow) {
    struct Case {
        const char* what;
        std::function<bool(ListWindow&)> arrive;
        int downs;
        int place;
    };
    const Case cases[] = {
        {"the pane gives the list the keyboard, one Down", [](ListWindow& w) { return w.leaveAndComeBack(); }, 1, 0},
        {"the pane gives the list the keyboard, three Downs", [](ListWindow& w) { return w.leaveAndComeBack(); }, 3, 2},
        {"Tab from the button beside the list, one Down", [](ListWindow& w) { return w.tabIntoTheList(); }, 1, 1},
    };
    for (const auto& c : cases) {
        ListWindow w;
        ASSERT_TRUE(w.holdsTheKeyboard()) << c.what;
        ASSERT_TRUE(c.arrive(w)) << c.what;
        ASSERT_EQ(w.list.getSelectedRow(), -1) << c.what;
        for (int down = 0; down < c.downs; ++down)
            ASSERT_TRUE(w.down()) << c.what << ": Down " << down + 1;
        EXPECT_EQ(w.list.getKeyboardRow(), c.place) << c.what;
        EXPECT_TRUE(w.list.showsKeyboardPlace()) << c.what;
        for (int row = 0; row < kPresets.size(); ++row)
            EXPECT_EQ(w.list.getItemForRow(row)->isKeyboardPlace(), row == c.place) << c.what << ", row " << row;
    }
}

}  // namespace
