#include "RecordingListOwner.h"

#include "ui/ComponentRendering.h"
#include "ui/librarian/CustomListItem.h"
#include "ui/librarian/SearchResultsList.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using librarian::SearchResultsList;

namespace {

juce::MouseEvent mouseAt(juce::Component& component, float x, float y) {
    const juce::Point<float> at(x, y);
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                            &component, &component, juce::Time(), at, juce::Time(), 1, false);
}

juce::String productList(int count, std::initializer_list<int> connected) {
    juce::Array<juce::var> items;
    for (int i = 0; i < count; ++i) {
        const bool isConnected = std::find(connected.begin(), connected.end(), i) != connected.end();
        items.add(makeRow({{"Primary text", "Product " + juce::String(i)}, {"Is for connected product", isConnected}}));
    }
    return makeListJson("Product list items", items);
}

juce::String userList(int count) {
    juce::Array<juce::var> items;
    for (int i = 0; i < count; ++i)
        items.add(makeRow({{"Primary text", "Preset " + juce::String(i)},
                           {"Sonocraft id", "u" + juce::String(i)},
                           {"Is user", true},
                           {"SettingsButtonIsEnabled", true}}));
    return makeListJson("User Sonocraft list items", items);
}

// Three boards, in that order of their numbers.
juce::String boardList(int activeRow = -1, std::initializer_list<int> order = {0, 1, 2}) {
    juce::Array<juce::var> items;
    for (const int i : order)
        items.add(makeRow({{"Board id", "b" + juce::String(i)},
                           {"Board name", "Board " + juce::String(i)},
                           {"Secondary text", "Board " + juce::String(i)},
                           {"Board can be dragged", true},
                           {"IsActiveBoard", i == activeRow}}));
    return makeListJson("Boards list items", items);
}

class SearchResultsListTest : public ::testing::Test {
protected:
    juce::ScopedJuceInitialiser_GUI gui;
    RecordingListOwner owner;
    SearchResultsList list{owner};

    // Five rows visible: the list box is 50 px shorter than the list.
    void showRows(const juce::String& json) {
        list.setContent(json);
        list.setBounds(0, 0, 400, 5 * SearchResultsList::kRowHeight + 50);
        list.setContent(json);
    }

    int topRow() { return list.getListBox()->getViewport()->getViewPositionY() / SearchResultsList::kRowHeight; }

    // What a click on the row's settings button does (the button toggles first).
    void openMenu(int row) {
        auto& content = list.getItemForRow(row)->getContent();
        content.getSettingsButton()->setToggleState(true, juce::dontSendNotification);
        content.settingsButtonClicked();
    }

    juce::Button& settingsOf(int row) {
        auto* item = list.getItemForRow(row);
        EXPECT_NE(item, nullptr);
        return *item->getContent().getSettingsButton();
    }
};

TEST_F(SearchResultsListTest, TheConnectedProductEndsAtTheTopWhenEnoughRowsFollow) {
    showRows(productList(30, {12}));
    EXPECT_EQ(topRow(), 12);

    // Near the end the last row is shown at the bottom instead.
    showRows(productList(30, {27}));
    EXPECT_EQ(topRow(), 25);

    // A connected product already in view shows the top of the list.
    showRows(productList(30, {2}));
    EXPECT_EQ(topRow(), 0);

    // The later of two flagged rows decides.
    showRows(productList(30, {3, 14}));
    EXPECT_EQ(topRow(), 14);
}

TEST_F(SearchResultsListTest, WithoutAConnectedProductTheScrollPositionStays) {
    showRows(productList(30, {}));
    list.setScrollFraction(0.5);
    const int before = list.getListBox()->getViewport()->getViewPositionY();
    list.setContent(productList(30, {}));
    EXPECT_EQ(list.getListBox()->getViewport()->getViewPositionY(), before);
}

TEST_F(SearchResultsListTest, TheScrollFractionRoundTrips) {
    EXPECT_EQ(list.getScrollFraction(), 0.0);
    showRows(productList(30, {}));
    for (const double fraction : {0.0, 0.25, 0.5, 0.8, 1.0}) {
        list.setScrollFraction(fraction);
        EXPECT_NEAR(list.getScrollFraction(), fraction, 1.0 / (25 * SearchResultsList::kRowHeight)) << fraction;
    }
    // A list that fits reports 0.
    showRows(productList(3, {}));
    EXPECT_EQ(list.getScrollFraction(), 0.0);
}

TEST_F(SearchResultsListTest, TextWithoutItemsKeepsTheRows) {
    showRows(productList(30, {}));
    for (const juce::String bad : {"no json", "{\"Content type\": \"Product list items\"}", "{\"Items\": 3}"}) {
        list.setContent(bad);
        EXPECT_EQ(list.getNumRows(), 30) << bad;
    }
    EXPECT_TRUE(list.getRow(30).isVoid());
    EXPECT_TRUE(list.getRow(-1).isVoid());
}

TEST_F(SearchResultsListTest, CountingRowsLeavesTheDialogNameAlone) {
    showRows(userList(4));
    list.setSonocraftNameForDialog("Kept");
    EXPECT_EQ(list.getNumRows(), 4);
    EXPECT_EQ(list.getSonocraftNameForDialog(), "Kept");
}

TEST_F(SearchResultsListTest, OpeningAMenuClosesTheOneThatWasOpen) {
    showRows(userList(6));
    openMenu(1);
    ASSERT_EQ(list.getOpenRow(), 1);
    EXPECT_EQ(list.getSelectedUserSonocraftId(), "u1");

    openMenu(3);
    EXPECT_EQ(list.getOpenRow(), 3);
    EXPECT_EQ(list.getSelectedUserSonocraftId(), "u3");
    EXPECT_FALSE(settingsOf(1).getToggleState());
    EXPECT_TRUE(settingsOf(3).getToggleState());

    // A click on a row closes the open menu and reaches the pane.
    list.listBoxItemClicked(4, mouseAt(list, 0.0f, 0.0f));
    EXPECT_EQ(list.getOpenRow(), -1);
    EXPECT_FALSE(settingsOf(3).getToggleState());
    EXPECT_EQ(owner.clicks, std::vector<int>({4}));
}

// With more rows than fit, the scroll bar takes its width off the rows, also
// when a longer list follows a short one: an open menu's last button ends
// inside the visible list.
TEST_F(SearchResultsListTest, AnOpenMenuFitsTheVisibleWidthOfTheList) {
    showRows(userList(1));
    for (const int count : {3, 12, 1, 12, 6}) {
        list.setContent(userList(count));
        openMenu(0);
        auto& content = list.getItemForRow(0)->getContent();
        content.setTopLeftPosition(-content.getMenuWidth(), 0);  // where the slide ends
        const auto* viewport = list.getListBox()->getViewport();
        const auto& children = content.getChildren();
        const auto named = [](juce::Component* child) { return child->getName() == "Delete"; };
        auto* const* found = std::find_if(children.begin(), children.end(), named);
        auto* deleteButton = found != children.end() ? *found : nullptr;
        ASSERT_NE(deleteButton, nullptr) << count;
        const auto area = viewport->getLocalArea(deleteButton, deleteButton->getLocalBounds());
        // Its edge pixel may touch the list's edge; its picture and caption lie inside.
        EXPECT_LE(area.getRight(), viewport->getViewWidth() + 1) << count << " rows";
        EXPECT_GE(area.getX(), 0) << count << " rows";
        EXPECT_EQ(list.getItemForRow(0)->getWidth(), viewport->getViewWidth()) << count << " rows";
        list.closeAllRowSettings();
    }
}

TEST_F(SearchResultsListTest, ADeleteRemovesExactlyTheConfirmedPreset) {
    showRows(userList(6));
    auto& content = list.getItemForRow(3)->getContent();
    openMenu(3);
    list.animateRowDeletion();
    EXPECT_TRUE(content.isMarkedForDeletion());
    EXPECT_EQ(list.getOpenRow(), -1);
    EXPECT_TRUE(owner.deleted.isEmpty());

    // Another menu opens while the row slides out.
    auto& other = list.getItemForRow(1)->getContent();
    openMenu(1);
    ASSERT_EQ(list.getSelectedUserSonocraftId(), "u1");

    content.finishAnimations();
    other.finishAnimations();
    EXPECT_EQ(owner.deleted, juce::StringArray({"u3"}));
    EXPECT_FALSE(content.isMarkedForDeletion());
}

TEST_F(SearchResultsListTest, ADeletionWithoutAnOpenMenuDoesNothing) {
    showRows(userList(6));
    list.animateRowDeletion();
    for (int row = 0; row < 5; ++row)
        list.getItemForRow(row)->getContent().finishAnimations();
    EXPECT_TRUE(owner.deleted.isEmpty());
}

// A list read anew may hold another item in the row whose menu was open: a
// reorder (a board dragged), the same rows read again and another list each
// close every menu at once, so no row shows a menu its item did not open,
// and the menu opened again acts on what its row holds now. A longer form of
// the list keeps its first rows, and the menu.
TEST_F(SearchResultsListTest, AListReadAnewClosesTheOpenMenu) {
    const struct {
        const char* how;
        juce::String shown;
        std::function<void()> readAnew;
        bool closes;
    } cases[] = {
        {"the first board dragged to the third place", boardList(),
         [this] {
             list.refreshContent(juce::JSON::parse(boardList(-1, {1, 2, 0})));
         },
         true},
        {"the boards read again", boardList(), [this] { list.refreshContent(juce::JSON::parse(boardList())); }, true},
        {"the presets read again", userList(6), [this] { list.refreshContent(juce::JSON::parse(userList(6))); }, true},
        {"another list", userList(6), [this] { list.setContent(boardList()); }, true},
        {"more rows", userList(6), [this] { list.extendContent(juce::JSON::parse(userList(12))); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        showRows(c.shown);
        openMenu(1);
        list.getItemForRow(1)->getContent().finishAnimations();
        ASSERT_LT(list.getItemForRow(1)->getContent().getX(), 0);
        c.readAnew();
        EXPECT_EQ(list.getOpenRow(), c.closes ? -1 : 1);
        EXPECT_EQ(list.getKeyboardMenuItem(), -1);
        for (int row = 0; row < 3; ++row) {
            auto& content = list.getItemForRow(row)->getContent();
            content.finishAnimations();
            const bool open = !c.closes && row == 1;
            EXPECT_EQ(content.isSettingsOn(), open) << row;
            EXPECT_EQ(content.getX() < 0, open) << row;
        }
    }

    // After the drag, the menu of the second row renames the board it holds now.
    showRows(boardList());
    openMenu(1);
    list.refreshContent(juce::JSON::parse(boardList(-1, {1, 2, 0})));
    openMenu(1);
    const auto buttons = list.getItemForRow(1)->getContent().getMenuButtons();
    ASSERT_FALSE(buttons.empty());
    buttons.front()->onClick();
    EXPECT_EQ(list.getBoardIdForRename(), "b2");
    EXPECT_EQ(list.getBoardNameForRename(), "Board 2");
}

// The question a menu asked outlives the menu that a reading of the list
// closed: the preset asked about is deleted all the same, once. After a menu
// the user closed there is nothing to delete.
TEST_F(SearchResultsListTest, ADeleteConfirmedAfterTheListWasReadAnewRemovesThePresetAskedAbout) {
    showRows(userList(6));
    openMenu(3);
    list.refreshContent(juce::JSON::parse(userList(6)));
    ASSERT_EQ(list.getOpenRow(), -1);
    list.animateRowDeletion();
    EXPECT_EQ(owner.deleted, juce::StringArray({"u3"}));
    list.animateRowDeletion();
    EXPECT_EQ(owner.deleted, juce::StringArray({"u3"}));

    openMenu(2);
    list.closeAllRowSettings();
    list.refreshContent(juce::JSON::parse(userList(6)));
    list.animateRowDeletion();
    EXPECT_EQ(owner.deleted, juce::StringArray({"u3"}));
}

// A board row chosen is a choice also when it is the board already chosen
// (the one the pedal plays opens its played slot's preset then).
TEST_F(SearchResultsListTest, ChoosingTheChosenBoardAgainIsAChoiceToo) {
    showRows(boardList(1));
    ASSERT_TRUE(owner.clicks.empty());
    for (const int row : {1, 1, 2})
        list.chooseRow(row, false);
    EXPECT_EQ(owner.clicks, (std::vector<int>{1, 1, 2}));
}

// The toolkit tells a drop to the row under the pointer at the release; the
// row the drag was last seen over before it is told nothing, so the end of
// the drag takes its look away. A window draws anew only what was marked
// for it: the list is kept as an image that only a repaint marks, as a
// window's screen is, and the rows must look as before the drag.
TEST_F(SearchResultsListTest, NoRowKeepsTheLookOfADragOverOnceTheDragHasEnded) {
    showRows(boardList());
    juce::Component screen;
    screen.setBounds(list.getBounds());
    screen.addAndMakeVisible(list);
    list.setBufferedToImage(true);
    const auto rowArea = [this](int row) {
        return juce::Rectangle<int>(0, row * SearchResultsList::kRowHeight, list.getWidth(),
                                    SearchResultsList::kRowHeight);
    };
    const auto before = uitest::render(screen, juce::Colours::black);

    list.setDragSource(0, "b0");
    juce::DragAndDropTarget::SourceDetails details(juce::var("CustomListItem"), nullptr, {});
    list.getItemForRow(1)->itemDragEnter(details);
    ASSERT_TRUE(list.getItemForRow(1)->isDraggedOver());
    ASSERT_FALSE(uitest::samePixels(uitest::render(screen, juce::Colours::black), before, rowArea(1)))
        << "the row under the drag does not show it";
    list.getItemForRow(2)->itemDropped(details);
    list.dragOperationEnded(details);
    const auto after = uitest::render(screen, juce::Colours::black);
    EXPECT_TRUE(uitest::writeArtifact(after, "board-list-after-drop.png"));
    for (int row = 0; row < list.getNumRows(); ++row)
        if (auto* item = list.getItemForRow(row)) {
            EXPECT_FALSE(item->isDraggedOver()) << "row " << row;
            EXPECT_TRUE(uitest::samePixels(after, before, rowArea(row))) << "row " << row;
        }
    ASSERT_EQ(owner.drops.size(), 1u);
    EXPECT_EQ(owner.drops[0].target, 2);
}

TEST_F(SearchResultsListTest, BoardDropsReachThePaneOnlyOnAnotherRow) {
    showRows(boardList());
    list.setDragSource(0, "b0");
    juce::DragAndDropTarget::SourceDetails details(juce::var("CustomListItem"), nullptr, {});
    list.getItemForRow(0)->itemDropped(details);
    EXPECT_TRUE(owner.drops.empty());
    list.getItemForRow(2)->itemDropped(details);
    ASSERT_EQ(owner.drops.size(), 1u);
    EXPECT_EQ(owner.drops[0].source, 0);
    EXPECT_EQ(owner.drops[0].target, 2);
    EXPECT_EQ(owner.drops[0].type, "Boards list items");
    EXPECT_EQ(owner.drops[0].dragged, "b0");
    EXPECT_EQ(owner.drops[0].targetId, "b2");
    EXPECT_FALSE(list.getItemForRow(2)->isInterestedInDragSource({juce::var("Other"), nullptr, {}}));
}

TEST_F(SearchResultsListTest, APressAtTheContentsLeftEdgeArmsNoDrag) {
    showRows(boardList());
    auto* item = list.getItemForRow(1);
    const auto press = [&](float x) { item->mouseDown(mouseAt(*item, x, 20.0f)); };
    press(0.0f);
    EXPECT_FALSE(item->isDragArmed());
    press(40.0f);
    EXPECT_TRUE(item->isDragArmed());
    EXPECT_EQ(list.getDraggedRow(), 1);
    EXPECT_EQ(list.getDraggedBoardId(), "b1");
    item->mouseUp(mouseAt(*item, 40.0f, 20.0f));
    EXPECT_EQ(list.getDraggedRow(), -1);
    juce::Desktop::getInstance().beginDragAutoRepeat(0);
}

// A press goes to the part of a board row under it, as the window sends it:
// on the row's body and on its drag handle it arms the row's drag, on the
// menu's dots it is the settings button's; at every width the column takes,
// the narrowest too, where the button reaches furthest left.
TEST_F(SearchResultsListTest, ABoardRowDragsByItsHandleAsByItsBody) {
    using Content = librarian::CustomListItemContentComponent;
    for (const int width : {360, 400, 600}) {
        list.setBounds(0, 0, width, 5 * SearchResultsList::kRowHeight + 50);
        list.setContent(boardList());
        auto* item = list.getItemForRow(1);
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(item->getWidth(), width) << "no scroll bar beside three rows";
        auto& content = item->getContent();
        auto* settings = content.getSettingsButton();
        ASSERT_NE(settings, nullptr);
        const struct {
            const char* what;
            juce::Point<int> at;
            bool settingsButtons;
            bool armed;
        } cases[] = {
            {"body", {40, 20}, false, true},
            {"handle", Content::getDragHandleBox().getCentre(), false, true},
            {"dots", settings->getBounds().getCentre().withX(settings->getRight() - 10), true, false},
        };
        for (const auto& c : cases) {
            auto* pressed = item->getComponentAt(c.at);
            ASSERT_NE(pressed, nullptr) << c.what << " at " << width;
            EXPECT_EQ(pressed == settings, c.settingsButtons) << c.what << " at " << width;
            // The row hears the presses of its parts.
            const auto there = pressed->getLocalPoint(item, c.at).toFloat();
            item->mouseDown(mouseAt(*pressed, there.x, there.y));
            EXPECT_EQ(item->isDragArmed(), c.armed) << c.what << " at " << width;
            EXPECT_EQ(list.getDraggedRow(), c.armed ? 1 : -1) << c.what << " at " << width;
            item->mouseUp(mouseAt(*pressed, there.x, there.y));
        }
    }
    juce::Desktop::getInstance().beginDragAutoRepeat(0);
}

TEST_F(SearchResultsListTest, OnlyBoardRowsTakeTheirOwnClicks) {
    showRows(boardList());
    bool self = false, children = false;
    list.getItemForRow(0)->getInterceptsMouseClicks(self, children);
    EXPECT_TRUE(self);
    list.listBoxItemClicked(0, mouseAt(list, 0.0f, 0.0f));
    EXPECT_TRUE(owner.clicks.empty());
}

// The list's selection is the active board: the keyboard's place starts from
// it, and only a row the user chooses (a click, Return) reaches the pane.
TEST_F(SearchResultsListTest, ABoardRowChosenByClickOrKeyboardReachesThePane) {
    showRows(boardList(1));
    EXPECT_TRUE(owner.clicks.empty()) << "showing the active board chooses nothing";
    EXPECT_EQ(list.getListBox()->getSelectedRow(), 1);

    // Heard by the list first, as in the window.
    const auto press = [this](int key) {
        if (!list.keyPressed(juce::KeyPress(key), list.getListBox()))
            list.getListBox()->keyPressed(juce::KeyPress(key));
    };
    // The row item hears the mouse of the component under it.
    const auto release = [this](int row, juce::Component& on) {
        list.getItemForRow(row)->mouseUp(mouseAt(on, 30.0f, 30.0f));
    };
    // Down moves the keyboard's place; Return chooses the board there.
    press(juce::KeyPress::downKey);
    EXPECT_TRUE(owner.clicks.empty());
    EXPECT_EQ(list.getListBox()->getSelectedRow(), 1);
    press(juce::KeyPress::returnKey);
    release(0, list.getItemForRow(0)->getContent());
    release(1, settingsOf(1));  // the row's menu button chooses nothing
    EXPECT_EQ(owner.clicks, (std::vector<int>{2, 0}));

    // While the list takes no clicks, neither clicks nor keys choose a board.
    list.disableListClicks();
    press(juce::KeyPress::downKey);
    press(juce::KeyPress::returnKey);
    EXPECT_EQ(owner.clicks, (std::vector<int>{2, 0}));
    list.enableListClicks();

    // A list of other rows keeps its own clicks.
    showRows(userList(3));
    press(juce::KeyPress::downKey);
    EXPECT_EQ(owner.clicks, (std::vector<int>{2, 0}));
}

}  // namespace

namespace {

// Each preset's id is its name's first letter.
juce::String presetList(const juce::StringArray& names) {
    juce::Array<juce::var> items;
    for (const auto& name : names)
        items.add(makeRow({{"Primary text", name}, {"Sonocraft id", "p" + name.substring(0, 1)}}));
    return makeListJson("Sonocraft list items", items);
}

// The list as the window drives it: a press and release on a row's own
// component, with the buttons held as the window reports them, and keys
// heard first by the list's listener, then by the list box.
struct DrivenList {
    juce::ScopedJuceInitialiser_GUI gui;
    RecordingListOwner owner;
    SearchResultsList list{owner};

    explicit DrivenList(const juce::String& json) { show(json); }
    ~DrivenList() { juce::ModifierKeys::currentModifiers = {}; }

    void show(const juce::String& json) {
        list.setBounds(0, 0, 400, 5 * SearchResultsList::kRowHeight + 50);
        list.setContent(json);
    }

    void press(int row, juce::ModifierKeys buttons) {
        auto* rowComponent = list.getItemForRow(row)->getParentComponent();
        const juce::Point<float> at(30.0f, 30.0f);
        juce::ModifierKeys::currentModifiers = buttons;
        const juce::MouseEvent down(juce::Desktop::getInstance().getMainMouseSource(), at, buttons, 0.0f, 0.0f, 0.0f,
                                    0.0f, 0.0f, rowComponent, rowComponent, juce::Time(), at, juce::Time(), 1, false);
        rowComponent->mouseDown(down);
        rowComponent->mouseUp(down);
        juce::ModifierKeys::currentModifiers = {};
    }

    void type(int keyCode, juce::ModifierKeys modifiers = {}) {
        const juce::KeyPress key(keyCode, modifiers, 0);
        if (!list.keyPressed(key, list.getListBox()))
            list.getListBox()->keyPressed(key);
    }
};

// Typing the keys, one after another, into the driven list.
std::function<void(DrivenList&)> keys(std::vector<int> codes) {
    return [codes = std::move(codes)](DrivenList& d) {
        for (const int code : codes)
            d.type(code);
    };
}

const juce::ModifierKeys kLeftButton(juce::ModifierKeys::leftButtonModifier);
const juce::ModifierKeys kRightButton(juce::ModifierKeys::rightButtonModifier);
const juce::StringArray kPresets{"A", "B", "C", "D", "E"};

// What reaches the pane for each way of pointing or typing, which row ends
// marked and where the keyboard's place is: only a left click or Return opens
// a row; the arrows move the place alone, so the mark stays on the opened row.
TEST(PresetListInputTest, OnlyALeftClickOrReturnOpensARowAndTheArrowsMoveThePlaceNotTheMark) {
    using juce::KeyPress;
    struct Case {
        const char* what;
        std::function<void(DrivenList&)> act;
        std::vector<int> opened;
        int backs;
        int marked;
        int place;
    };
    const Case cases[] = {
        {"left click", [](auto& d) { d.press(2, kLeftButton); }, {2}, 0, 2, 2},
        {"right click", [](auto& d) { d.press(2, kRightButton); }, {}, 0, -1, -1},
        {"right click after a left click",
         [](auto& d) {
             d.press(1, kLeftButton);
             d.press(3, kRightButton);
         },
         {1},
         0,
         1,
         1},
        {"arrows alone",
         keys({KeyPress::downKey, KeyPress::downKey, KeyPress::downKey, KeyPress::upKey}),
         {},
         0,
         -1,
         1},
        {"arrows then return", keys({KeyPress::downKey, KeyPress::downKey, KeyPress::returnKey}), {1}, 0, 1, 1},
        {"down from the opened row",
         [](auto& d) {
             d.press(1, kLeftButton);
             d.type(KeyPress::downKey);
             d.type(KeyPress::downKey);
         },
         {1},
         0,
         1,
         3},
        {"end, then past it", keys({KeyPress::endKey, KeyPress::downKey}), {}, 0, -1, 4},
        {"home after the end", keys({KeyPress::endKey, KeyPress::homeKey}), {}, 0, -1, 0},
        {"up first goes to the last", keys({KeyPress::upKey}), {}, 0, -1, 4},
        {"backspace", keys({KeyPress::backspaceKey}), {}, 1, -1, -1},
        {"alt+left", [](auto& d) { d.type(KeyPress::leftKey, juce::ModifierKeys::altModifier); }, {}, 1, -1, -1},
        {"left alone", keys({KeyPress::leftKey}), {}, 0, -1, -1},
    };
    for (const auto& c : cases) {
        DrivenList driven(presetList(kPresets));
        c.act(driven);
        EXPECT_EQ(driven.owner.clicks, c.opened) << c.what;
        EXPECT_EQ(driven.owner.backs, c.backs) << c.what;
        EXPECT_EQ(driven.list.getSelectedRow(), c.marked) << c.what;
        EXPECT_EQ(driven.list.getKeyboardRow(), c.place) << c.what;
        for (int row = 0; row < kPresets.size(); ++row) {
            EXPECT_EQ(driven.list.getItemForRow(row)->isSelected(), row == c.marked) << c.what << " row " << row;
            EXPECT_EQ(driven.list.getItemForRow(row)->isKeyboardPlace(), row == c.place) << c.what << " row " << row;
        }
    }
}

// The opened preset keeps its mark when its list is rebuilt (after a rename,
// say), wherever it moved; a list without it marks nothing.
TEST(PresetListInputTest, TheOpenedPresetKeepsItsMarkAcrossARebuiltList) {
    DrivenList driven(presetList(kPresets));
    driven.press(2, kLeftButton);  // "C"
    driven.show(presetList({"A", "C renamed", "B", "D", "E"}));
    EXPECT_EQ(driven.list.getSelectedRow(), 1);
    EXPECT_TRUE(driven.list.getItemForRow(1)->isSelected());
    EXPECT_FALSE(driven.list.getItemForRow(2)->isSelected());
    EXPECT_EQ(driven.owner.clicks, (std::vector<int>{2})) << "rebuilding opens nothing";

    driven.show(productList(4, {}));
    EXPECT_EQ(driven.list.getSelectedRow(), -1);
}

// The preset shown from elsewhere (the pedal's selector) takes the mark from
// the row clicked last; one not listed, or none, leaves no row marked.
TEST(PresetListInputTest, TheMarkFollowsThePresetShownFromElsewhere) {
    DrivenList driven(presetList(kPresets));
    driven.press(2, kLeftButton);
    const struct {
        const char* id;
        int marked;
    } cases[] = {{"pA", 0}, {"pE", 4}, {"pZ", -1}, {"", -1}, {"pB", 1}};
    for (const auto& c : cases) {
        driven.list.markPreset(c.id);
        EXPECT_EQ(driven.list.getSelectedRow(), c.marked) << c.id;
        for (int row = 0; row < kPresets.size(); ++row)
            EXPECT_EQ(driven.list.getItemForRow(row)->isSelected(), row == c.marked) << c.id << " row " << row;
    }
    driven.show(presetList({"E", "D", "C", "B", "A"}));
    EXPECT_EQ(driven.list.getSelectedRow(), 3) << "kept across a rebuilt list";
    EXPECT_EQ(driven.owner.clicks, (std::vector<int>{2})) << "marking opens nothing";
}

// Shift+F10 or the Menu key opens the menu of the row the keyboard is on, at
// that row; the arrows go round its buttons, Return or Space presses the one
// they are on as a click does, and Escape closes it, the keys the list's again.
// The mark stays on the opened preset throughout.
TEST(PresetListInputTest, TheMenuKeysOpenTheMenuOfTheRowAtTheKeyboardsPlace) {
    using juce::KeyPress;
    const juce::ModifierKeys shift(juce::ModifierKeys::shiftModifier);
    struct Case {
        const char* what;
        std::function<void(DrivenList&)> act;
        juce::StringArray dialogs;
        int openRow;
    };
    const Case cases[] = {
        {"shift+F10, return", keys({KeyPress::returnKey}), {"rename"}, 2},
        {"down, return", keys({KeyPress::downKey, KeyPress::returnKey}), {"copy"}, 2},
        {"up goes round to the last, space", keys({KeyPress::upKey, KeyPress::spaceKey}), {"delete"}, 2},
        {"right round to the first",
         keys({KeyPress::rightKey, KeyPress::rightKey, KeyPress::rightKey, KeyPress::returnKey}),
         {"rename"},
         2},
        {"end", keys({KeyPress::endKey, KeyPress::returnKey}), {"delete"}, 2},
        {"escape, then down moves the place", keys({KeyPress::escapeKey, KeyPress::downKey}), {}, -1},
        {"shift+F10 again keeps it", [shift](auto& d) { d.type(KeyPress::F10Key, shift); }, {}, 2},
    };
    for (const auto& c : cases) {
        DrivenList driven(userList(5));
        driven.press(0, kLeftButton);
        driven.type(KeyPress::downKey);
        driven.type(KeyPress::downKey);
        driven.type(KeyPress::F10Key, shift);
        ASSERT_EQ(driven.list.getOpenRow(), 2) << c.what;
        EXPECT_EQ(driven.list.getKeyboardMenuItem(), 0) << c.what;
        auto& content = driven.list.getItemForRow(2)->getContent();
        EXPECT_EQ(content.getX(), -content.getMenuWidth()) << c.what << ": open at once";
        c.act(driven);
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
        EXPECT_EQ(driven.owner.dialogs, c.dialogs) << c.what;
        EXPECT_EQ(driven.list.getOpenRow(), c.openRow) << c.what;
        EXPECT_EQ(driven.list.getSelectedUserSonocraftId(), "u2") << c.what;
        EXPECT_EQ(driven.list.getKeyboardRow(), c.openRow == 2 ? 2 : 3) << c.what;
        EXPECT_EQ(driven.list.getSelectedRow(), 0) << c.what;
        EXPECT_EQ(driven.owner.clicks, (std::vector<int>{0})) << c.what;
        if (c.dialogs.contains("rename")) {
            EXPECT_EQ(driven.list.getSonocraftNameForDialog(), "Name of u2");
        }
    }

    // The Menu key as Shift+F10; a delete chosen there deletes that row's preset.
    // The key as the X server's Menu key reaches the window: the low byte of
    // its key symbol with the mark the toolkit gives Insert and the arrows.
    const int menuKeyFromX = (XK_Menu & 0xff) | (KeyPress::insertKey & ~0xff);
    DrivenList driven(userList(5));
    driven.type(KeyPress::downKey);
    driven.type(KeyPress::downKey);
    driven.type(menuKeyFromX);
    driven.type(KeyPress::endKey);
    driven.type(KeyPress::returnKey);
    juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
    ASSERT_EQ(driven.owner.dialogs, juce::StringArray({"delete"}));
    auto& content = driven.list.getItemForRow(1)->getContent();
    driven.list.animateRowDeletion();
    content.finishAnimations();
    EXPECT_EQ(driven.owner.deleted, juce::StringArray({"u1"}));
}

// Rows without a menu open none; a board row's menu has its rename alone.
TEST(PresetListInputTest, TheMenuKeysOpenOnlyARowsOwnMenu) {
    juce::Array<juce::var> disabled;
    disabled.add(makeRow({{"Sonocraft id", "u0"}, {"Is user", true}, {"SettingsButtonIsEnabled", false}}));
    const struct {
        const char* what;
        juce::String list;
        juce::StringArray dialogs;
    } cases[] = {
        {"library presets", presetList(kPresets), {}},
        {"products", productList(3, {}), {}},
        {"a user preset whose menu is off", makeListJson("User Sonocraft list items", disabled), {}},
        {"boards", boardList(), {"board rename"}},
    };
    for (const auto& c : cases) {
        DrivenList driven(c.list);
        driven.type(juce::KeyPress::F10Key, juce::ModifierKeys::shiftModifier);
        driven.type(juce::KeyPress::returnKey);
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
        EXPECT_EQ(driven.owner.dialogs, c.dialogs) << c.what;
        EXPECT_EQ(driven.list.getOpenRow(), c.dialogs.isEmpty() ? -1 : 0) << c.what;
    }
    // F10 alone is no menu key.
    DrivenList driven(userList(3));
    driven.type(juce::KeyPress::F10Key);
    EXPECT_EQ(driven.list.getOpenRow(), -1);
}

const juce::StringArray kFiveUserPresets{"u0", "u1", "u2", "u3", "u4"};

// A rename, a copy or a delete from a row's menu has the list read anew: the
// keyboard's place follows the row the menu acted on, to the renamed preset
// wherever its name sorts it now, to the copy, to the row after the deleted
// one (the one before it when it was the last), and the next Shift+F10 opens
// the menu of that row, whose preset a Delete there would delete.
TEST(PresetListInputTest, TheKeyboardsPlaceFollowsTheRowItsMenuActedOn) {
    using juce::KeyPress;
    const juce::ModifierKeys shift(juce::ModifierKeys::shiftModifier);
    struct Case {
        const char* what;
        int place;
        juce::StringArray readAnew;
        juce::String copy;
        int expected;
    };
    const Case cases[] = {
        {"renamed to the end", 1, {"u0", "u2", "u3", "u4", "u1"}, {}, 4},
        {"renamed to the start", 3, {"u3", "u0", "u1", "u2", "u4"}, {}, 0},
        {"renamed in its place", 2, kFiveUserPresets, {}, 2},
        {"copied", 1, {"u0", "u1", "u1copy", "u2", "u3", "u4"}, "u1copy", 2},
        {"copied where it sorts first", 3, {"u3copy", "u0", "u1", "u2", "u3", "u4"}, "u3copy", 0},
        {"deleted", 1, {"u0", "u2", "u3", "u4"}, {}, 1},
        {"the last deleted", 4, {"u0", "u1", "u2", "u3"}, {}, 3},
        {"another row deleted", 3, {"u0", "u2", "u3", "u4"}, {}, 2},
    };
    for (const auto& c : cases) {
        DrivenList driven(userPresets(kFiveUserPresets));
        for (int down = 0; down <= c.place; ++down)
            driven.type(KeyPress::downKey);
        driven.type(KeyPress::F10Key, shift);
        ASSERT_EQ(driven.list.getOpenRow(), c.place) << c.what;
        // As the dialog's close leaves it, then the library read anew.
        driven.list.closeAllRowSettings();
        driven.list.refreshContent(juce::JSON::parse(userPresets(c.readAnew)));
        if (c.copy.isNotEmpty())
            driven.list.placeKeyboardOnPreset(c.copy);
        EXPECT_EQ(driven.list.getKeyboardRow(), c.expected) << c.what;
        for (int row = 0; row < c.readAnew.size(); ++row)
            EXPECT_EQ(driven.list.getItemForRow(row)->isKeyboardPlace(), row == c.expected) << c.what << " " << row;
        driven.type(KeyPress::F10Key, shift);
        EXPECT_EQ(driven.list.getOpenRow(), c.expected) << c.what;
        EXPECT_EQ(driven.list.getSelectedUserSonocraftId(), c.readAnew[c.expected]) << c.what;
    }

    // The only preset deleted leaves no place; another list starts again from its marked row.
    DrivenList driven(userPresets({"u0"}));
    driven.type(KeyPress::downKey);
    driven.list.refreshContent(juce::JSON::parse(userPresets({})));
    EXPECT_EQ(driven.list.getKeyboardRow(), -1);
    driven.list.refreshContent(juce::JSON::parse(userPresets(kFiveUserPresets)));
    driven.type(KeyPress::downKey);
    driven.type(KeyPress::downKey);
    driven.show(userPresets(kFiveUserPresets));
    EXPECT_EQ(driven.list.getKeyboardRow(), -1);
}

// A menu opened with the mouse acts on its row as one opened with the keys:
// the keyboard's place goes there, and follows it as the list is read anew.
TEST_F(SearchResultsListTest, AMenuOpenedWithTheMouseTakesTheKeyboardsPlaceToItsRow) {
    showRows(userPresets(kFiveUserPresets));
    openMenu(3);
    EXPECT_EQ(list.getKeyboardRow(), 3);
    list.closeAllRowSettings();
    list.refreshContent(juce::JSON::parse(userPresets({"u3", "u0", "u1", "u2", "u4"})));
    EXPECT_EQ(list.getKeyboardRow(), 0);
}

// A place in view stays in view when its row sorts far away, as a copy just
// made does; one out of view leaves the list where it was.
TEST_F(SearchResultsListTest, AKeyboardPlaceInViewStaysInViewWhereItsRowMoves) {
    juce::StringArray ids, renamed;
    for (int i = 0; i < 20; ++i)
        ids.add(juce::String::formatted("u%02d", i));
    renamed = ids;
    renamed.move(1, 19);
    showRows(userPresets(ids));
    openMenu(1);
    list.closeAllRowSettings();
    ASSERT_EQ(topRow(), 0);
    list.refreshContent(juce::JSON::parse(userPresets(renamed)));
    EXPECT_EQ(list.getKeyboardRow(), 19);
    EXPECT_GE(topRow(), 15);

    // Now far below the view: another rename leaves the view alone.
    list.getListBox()->scrollToEnsureRowIsOnscreen(0);
    list.refreshContent(juce::JSON::parse(userPresets(ids)));
    EXPECT_EQ(list.getKeyboardRow(), 1);
    EXPECT_EQ(topRow(), 0);
    renamed = ids;
    renamed.move(1, 0);
    list.getListBox()->scrollToEnsureRowIsOnscreen(19);
    const int top = topRow();
    list.refreshContent(juce::JSON::parse(userPresets(renamed)));
    EXPECT_EQ(topRow(), top);

    // The copy a menu in view just made, sorted far below: the place goes to
    // its row, and the list follows it there.
    showRows(userPresets(ids));
    list.getListBox()->scrollToEnsureRowIsOnscreen(0);
    openMenu(1);
    list.closeAllRowSettings();
    ASSERT_EQ(topRow(), 0);
    auto withCopy = ids;
    withCopy.add("u01copy");
    list.refreshContent(juce::JSON::parse(userPresets(withCopy)));
    list.placeKeyboardOnPreset("u01copy");
    EXPECT_EQ(list.getKeyboardRow(), 20);
    EXPECT_GE(topRow(), 16);

    // A place that has not moved leaves the view to the list: products read
    // anew once the pedal is known show the connected one at the top.
    showRows(productList(30, {}));
    list.keyPressed(juce::KeyPress(juce::KeyPress::downKey), list.getListBox());
    ASSERT_EQ(list.getKeyboardRow(), 0);
    list.refreshContent(juce::JSON::parse(productList(30, {12})));
    EXPECT_EQ(list.getKeyboardRow(), 0);
    EXPECT_EQ(topRow(), 12);
}

// A group of presets carries its first preset's id, yet it lists them: its
// row never takes the mark of that preset, and opening the group leaves the
// mark with the preset opened before, wherever the group's list shows it.
TEST(PresetListInputTest, AGroupOfPresetsIsNoRowOfItsFirstPreset) {
    juce::Array<juce::var> groups;
    groups.add(makeRow({{"Primary text", "Multiple sonocrafts"}, {"Sonocraft id", "pA"}, {"Is multiple", true}}));
    groups.add(makeRow({{"Primary text", "Solo"}, {"Sonocraft id", "pS"}}));
    const juce::String groupList = makeListJson("Sonocraft list items", groups);
    DrivenList driven(groupList);
    const struct {
        const char* opened;
        int marked;
    } cases[] = {{"pA", -1}, {"pS", 1}, {"pZ", -1}};
    for (const auto& c : cases) {
        driven.list.markPreset(c.opened);
        EXPECT_EQ(driven.list.getSelectedRow(), c.marked) << c.opened;
    }
    // The editor holds pZ, of another list; the group opened lists pA first.
    driven.press(0, kLeftButton);
    EXPECT_EQ(driven.owner.clicks, (std::vector<int>{0}));
    driven.show(presetList({"A", "B", "Z"}));
    EXPECT_EQ(driven.list.getSelectedRow(), 2);
    driven.show(presetList({"A", "B"}));
    EXPECT_EQ(driven.list.getSelectedRow(), -1);
}

// The menu slides the row aside; the row's name stays in view beside it,
// left of the settings button, in the card's part still shown.
TEST(PresetListInputTest, AnOpenMenuLeavesTheRowsNameInView) {
    DrivenList driven(userPresets({"u0", "u1"}));
    const auto nameInView = [&driven] {
        const auto image = uitest::render(driven.list, juce::Colour(0xff0e222c));
        auto* content = &driven.list.getItemForRow(0)->getContent();
        const int settingsX =
            driven.list.getLocalArea(content->getSettingsButton(), content->getSettingsButton()->getLocalBounds())
                .getX();
        int light = 0;
        for (int y = 8; y < 30; ++y)
            for (int x = 4; x < settingsX - 2; ++x)
                light += image.getPixelAt(x, y).getBrightness() > 0.6f ? 1 : 0;
        return light;
    };
    ASSERT_GT(nameInView(), 20) << "closed";
    driven.type(juce::KeyPress::downKey);
    driven.type(juce::KeyPress::F10Key, juce::ModifierKeys::shiftModifier);
    ASSERT_EQ(driven.list.getOpenRow(), 0);
    EXPECT_GT(nameInView(), 20) << "open";
    uitest::writeArtifact(uitest::render(driven.list, juce::Colour(0xff0e222c)), "row_menu_open_name.png");
}

}  // namespace
