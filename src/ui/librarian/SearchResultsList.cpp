#include "ui/librarian/SearchResultsList.h"

#include "ui/librarian/CustomListItem.h"
#include "ui/librarian/browse/BrowseKeys.h"
#include "ui/lookandfeel/KeyboardNavigation.h"

#include <functional>
#include <utility>

namespace librarian {

namespace {

// The list box repaints its rows when it gains or loses the keyboard, which
// shows or hides the ring on the keyboard's row.
class RowsListBox : public juce::ListBox {
public:
    // `onFocus` hears what brought the keyboard.
    RowsListBox(juce::ListBoxModel* model, std::function<void(FocusChangeType)> onFocus)
        : juce::ListBox({}, model), gained(std::move(onFocus)) {}
    void focusGained(FocusChangeType cause) override {
        gained(cause);
        repaint();
    }
    void focusLost(FocusChangeType) override { repaint(); }

private:
    std::function<void(FocusChangeType)> gained;
};

}  // namespace

SearchResultsList::SearchResultsList(ResultListOwnerIf& listOwner) : owner(listOwner) {}

SearchResultsList::~SearchResultsList() {
    if (listBox != nullptr)
        listBox->setModel(nullptr);
}

void SearchResultsList::setContent(const juce::String& listDescriptionJson) {
    setContent(juce::JSON::parse(listDescriptionJson));
}

void SearchResultsList::setContent(const juce::var& description) {
    contentType = description[keys::contentType].toString();
    const bool isProductList = contentType == contentTypes::kProductList;
    if (isProductList)
        connectedProductRow = -1;
    if (const auto* items = description[keys::items].getArray()) {
        // Another list: the keyboard starts again from its marked row, in no menu.
        if (!extending && !rereading)
            keyboardRow = -1;
        // Read anew, a row may hold another item than the one whose menu
        // was opened: every menu closes. A longer list keeps its first rows.
        if (!extending)
            closeMenusAtOnce();
        rows.clearQuick();
        for (const auto& item : *items) {
            if (isProductList && static_cast<bool>(item[keys::isForConnectedProduct]))
                connectedProductRow = rows.size();
            rows.add(item);
        }
    }
    if (listBox != nullptr) {
        listBox->updateContent();
        selectQuietly(-1);
        listBox->repaint();
    } else {
        // The keyboard arrives on the marked row, or on the first. Tab shows
        // the ring and a click hides it; the keyboard given back (a dialog
        // closed, a tab or a level shown, the window active again) shows it as
        // it was.
        listBox = std::make_unique<RowsListBox>(this, [this](FocusChangeType cause) {
            if (cause != focusChangedDirectly)
                keyboardInUse = cause == focusChangedByTabKey;
            placeKeyboardOnMarkedRow(keyboardInUse);
        });
        // The pane's own background shows below the last row.
        listBox->setColour(juce::ListBox::backgroundColourId, juce::Colours::transparentBlack);
        listBox->addKeyListener(this);
        addAndMakeVisible(*listBox);
    }
    if (isProductList)
        scrollToConnectedProduct();
    resized();
    if (contentType == contentTypes::kBoardsList)
        selectActiveBoard();
    else
        markOpenedPreset();
    if (listBox->hasKeyboardFocus(false))
        placeKeyboardOnMarkedRow(keyboardInUse);
}

void SearchResultsList::refreshContent(const juce::var& description) {
    const int place = keyboardRow;
    const juce::String placeIdentity = identityOf(place);
    const bool placeInView = isRowInView(place);
    {
        const juce::ScopedValueSetter<bool> again(rereading, true);
        setContent(description);
    }
    if (place < 0)
        return;
    int row = place;
    if (placeIdentity.isNotEmpty())
        for (int candidate = 0; candidate < rows.size(); ++candidate)
            if (identityOf(candidate) == placeIdentity) {
                row = candidate;
                break;
            }
    // Only a row that moved is scrolled to: the list's own view (the connected
    // product at its top, say) stays where the place has not moved.
    row = juce::jmin(row, rows.size() - 1);
    moveKeyboardTo(row, placeInView && row != place);
}

bool SearchResultsList::isRowInView(int row) const {
    if (listBox == nullptr || row < 0)
        return false;
    const auto* viewport = listBox->getViewport();
    const int top = row * listBox->getRowHeight();
    return top < viewport->getViewPositionY() + viewport->getViewHeight() &&
           top + listBox->getRowHeight() > viewport->getViewPositionY();
}

juce::String SearchResultsList::presetIdOf(const juce::var& row) {
    return static_cast<bool>(row[keys::isMultiple]) ? juce::String() : row[keys::sonocraftId].toString();
}

juce::String SearchResultsList::identityOf(int row) const {
    const juce::var object = getRow(row);
    const std::pair<const juce::Identifier*, const char*> identities[] = {{&keys::sonocraftId, "preset "},
                                                                          {&keys::boardId, "board "},
                                                                          {&keys::artistId, "artist "},
                                                                          {&keys::productId, "product "},
                                                                          {&keys::effectId, "effect "}};
    for (const auto& [key, kind] : identities)
        if (const auto id = object[*key].toString(); id.isNotEmpty())
            return kind + id;
    return {};
}

void SearchResultsList::placeKeyboardOnPreset(const juce::String& sonocraftId) {
    for (int row = 0; sonocraftId.isNotEmpty() && row < rows.size(); ++row)
        if (rows.getReference(row)[keys::sonocraftId].toString() == sonocraftId) {
            moveKeyboardTo(row, true);
            return;
        }
}

void SearchResultsList::ringKeyboardPlace() {
    keyboardInUse = true;
    if (listBox != nullptr)
        listBox->repaint();
}

void SearchResultsList::placeKeyboardOnRow(int row) {
    if (juce::isPositiveAndBelow(row, rows.size()))
        moveKeyboardTo(row, false);
}

void SearchResultsList::moveKeyboardTo(int row, bool intoView) {
    setKeyboardRow(row);
    if (listBox != nullptr && row >= 0 && intoView)
        listBox->scrollToEnsureRowIsOnscreen(row);
}

void SearchResultsList::placeKeyboardOnMarkedRow(bool onFirstRow) {
    // An unseen place on the first row would have the first Down skip it.
    if (keyboardRow < 0 && !rows.isEmpty() && (onFirstRow || getSelectedRow() >= 0))
        setKeyboardRow(juce::jmax(0, getSelectedRow()));
}

void SearchResultsList::selectQuietly(int row) {
    const juce::ScopedValueSetter<bool> selecting(selectingQuietly, true);
    previousSelectedRow = row;
    if (row < 0)
        listBox->deselectAllRows();
    else
        listBox->selectRow(row, true);
}

void SearchResultsList::selectActiveBoard() {
    for (int row = 0; row < rows.size(); ++row) {
        if (static_cast<bool>(rows.getReference(row)[keys::isActiveBoard])) {
            selectQuietly(row);
            return;
        }
    }
}

void SearchResultsList::markOpenedPreset() {
    // The preset a save put in the editor where the list shows it, else the one opened last.
    for (const auto* id : {&savedSonocraftId, &openedSonocraftId}) {
        if (id->isEmpty())
            continue;
        for (int row = 0; row < rows.size(); ++row)
            if (presetIdOf(rows.getReference(row)) == *id) {
                selectQuietly(row);
                return;
            }
    }
}

void SearchResultsList::markPreset(const juce::String& sonocraftId) {
    openedSonocraftId = savedSonocraftId = sonocraftId;
    // A board list marks the active board, not a preset.
    if (listBox == nullptr || contentType == contentTypes::kBoardsList)
        return;
    selectQuietly(-1);
    markOpenedPreset();
}

void SearchResultsList::markSavedPreset(const juce::String& sonocraftId) {
    savedSonocraftId = sonocraftId;
    if (listBox == nullptr || contentType == contentTypes::kBoardsList)
        return;
    selectQuietly(-1);
    markOpenedPreset();
}

void SearchResultsList::extendContent(const juce::var& description) {
    const int y = listBox != nullptr ? listBox->getViewport()->getViewPositionY() : 0;
    const int selected = listBox != nullptr ? listBox->getSelectedRow() : -1;
    {
        const juce::ScopedValueSetter<bool> longer(extending, true);
        setContent(description);
    }
    auto* viewport = listBox->getViewport();
    viewport->setViewPosition(viewport->getViewPositionX(), y);
    if (selected >= 0)
        listBox->selectRow(selected, true);
}

void SearchResultsList::askForMoreRowsNearTheEnd() {
    if (listBox == nullptr || rows.isEmpty())
        return;
    const auto* viewport = listBox->getViewport();
    const int viewHeight = viewport->getViewHeight();
    const int below = rows.size() * listBox->getRowHeight() - (viewport->getViewPositionY() + viewHeight);
    if (viewHeight > 0 && below < viewHeight)
        owner.moreRowsNeeded();
}

void SearchResultsList::scrollToConnectedProduct() {
    const int rowHeight = listBox->getRowHeight();
    if (listBox->getHeight() <= 0 || rowHeight <= 0 || rowHeight >= listBox->getHeight() || connectedProductRow == -1)
        return;
    const int fit = listBox->getViewport()->getViewHeight() / rowHeight;
    const int n = rows.size();
    if (connectedProductRow >= fit) {
        const int target = connectedProductRow < n - fit ? connectedProductRow + fit - 1 : n - 1;
        listBox->scrollToEnsureRowIsOnscreen(target);
    } else {
        listBox->scrollToEnsureRowIsOnscreen(0);
    }
}

juce::var SearchResultsList::getRow(int row) const {
    return juce::isPositiveAndBelow(row, rows.size()) ? rows.getReference(row) : juce::var();
}

int SearchResultsList::getNumRows() {
    return rows.size();
}

juce::Component* SearchResultsList::refreshComponentForRow(int row, bool isRowSelected, juce::Component* existing) {
    auto* item = dynamic_cast<CustomListItem*>(existing);
    if (item == nullptr && existing != nullptr)
        delete existing;
    if (item == nullptr && row < rows.size())
        item = new CustomListItem(*this);
    if (item == nullptr || row >= rows.size())
        return item;
    item->getContent().setRowIndex(row);
    item->setRowContent(contentType, rows.getReference(row));
    item->setSelected(isRowSelected);
    item->setKeyboardPlace(row == keyboardRow);
    return item;
}

juce::String SearchResultsList::getTooltipForRow(int row) {
    if (auto* item = dynamic_cast<CustomListItem*>(listBox->getComponentForRowNumber(row)))
        return item->getContent().getShortenedTextsInFull();
    return {};
}

void SearchResultsList::listBoxItemClicked(int row, const juce::MouseEvent& event) {
    if (event.mods.isPopupMenu()) {
        // The list box selected the row on the press: the mark goes back.
        selectQuietly(previousSelectedRow);
        return;
    }
    takeKeyboardFocus();
    // The pointer's user sees the row clicked; the ring waits for the keys.
    keyboardInUse = false;
    setKeyboardRow(row);
    listBox->repaint();
    if (contentType == contentTypes::kBoardsList)
        return;
    activateRow(row);
}

void SearchResultsList::returnKeyPressed(int row) {
    if (!juce::isPositiveAndBelow(row, rows.size()))
        return;
    setKeyboardRow(row);
    if (contentType == contentTypes::kBoardsList) {
        chooseRow(row);
        return;
    }
    // Marked as a click marks it; the question about unsaved edits may put the mark back.
    selectQuietly(row);
    activateRow(row);
}

void SearchResultsList::moveKeyboardRow(int delta) {
    if (rows.isEmpty())
        return;
    // The ring shows from the first key, also where the place cannot move.
    if (!std::exchange(keyboardInUse, true))
        listBox->repaint();
    const int from = keyboardRow >= 0 ? keyboardRow : getSelectedRow();
    // Before the first move the place is just outside the end the key moves from.
    const int to = (from >= 0 ? from : (delta > 0 ? -1 : rows.size())) + delta;
    setKeyboardRow(juce::jlimit(0, rows.size() - 1, to));
    listBox->scrollToEnsureRowIsOnscreen(keyboardRow);
}

void SearchResultsList::setKeyboardRow(int row) {
    keyboardRow = row;
    if (listBox == nullptr)
        return;
    for (int visible = 0; visible < rows.size(); ++visible)
        if (auto* item = getItemForRow(visible))
            item->setKeyboardPlace(visible == keyboardRow);
}

void SearchResultsList::activateRow(int row) {
    // A product, artist or effect row, or a group of presets, leads on to a
    // list; the preset opened last keeps its mark wherever that list shows it.
    if (const auto id = presetIdOf(getRow(row)); id.isNotEmpty())
        openedSonocraftId = savedSonocraftId = id;
    if (openRow >= 0)
        closeRowSettings(openRow);
    owner.rowClicked(row);
    repaint();
}

bool SearchResultsList::isMenuKey(const juce::KeyPress& key) {
    return key == juce::KeyPress(juce::KeyPress::F10Key, juce::ModifierKeys::shiftModifier, 0) ||
           key == juce::KeyPress(ui::keyboard::kMenuKey);
}

bool SearchResultsList::openMenuAtKeyboardPlace() {
    // The menu of the first row where the keyboard is in no place yet.
    placeKeyboardOnMarkedRow(true);
    if (listBox == nullptr || !juce::isPositiveAndBelow(keyboardRow, rows.size()))
        return false;
    listBox->scrollToEnsureRowIsOnscreen(keyboardRow);
    auto* item = getItemForRow(keyboardRow);
    if (item == nullptr || !item->getContent().openMenuAtOnce())
        return false;
    keyboardInUse = true;
    setMenuItem(0);
    return true;
}

void SearchResultsList::setMenuItem(int item) {
    menuItem = item;
    if (auto* open = getItemForRow(openRow))
        open->repaint();
}

bool SearchResultsList::menuKeyPressed(const juce::KeyPress& key) {
    auto* open = getItemForRow(openRow);
    const auto buttons = open != nullptr ? open->getContent().getMenuButtons() : std::vector<juce::Button*>();
    if (buttons.empty())
        return false;
    const int count = static_cast<int>(buttons.size());
    if (key.isKeyCode(juce::KeyPress::escapeKey) || ui::keyboard::isTab(key)) {
        // The menu goes; Tab goes on from the list as it would have.
        closeRowSettings(openRow);
        listBox->repaint();
        return !ui::keyboard::isTab(key);
    }
    if (key.getModifiers().isAnyModifierKeyDown())
        return isMenuKey(key);
    const std::pair<int, int> moves[] = {{juce::KeyPress::leftKey, -1},
                                         {juce::KeyPress::upKey, -1},
                                         {juce::KeyPress::rightKey, 1},
                                         {juce::KeyPress::downKey, 1}};
    for (const auto& [code, delta] : moves)
        if (key.isKeyCode(code)) {
            setMenuItem((juce::jlimit(0, count - 1, menuItem) + delta + count) % count);
            return true;
        }
    if (key.isKeyCode(juce::KeyPress::homeKey) || key.isKeyCode(juce::KeyPress::endKey)) {
        setMenuItem(key.isKeyCode(juce::KeyPress::homeKey) ? 0 : count - 1);
        return true;
    }
    if (key.isKeyCode(juce::KeyPress::returnKey) || key.isKeyCode(juce::KeyPress::spaceKey)) {
        // As a click on it: its own action, the dialog of the row's preset.
        buttons[static_cast<size_t>(juce::jlimit(0, count - 1, menuItem))]->triggerClick();
        return true;
    }
    return isMenuKey(key);
}

bool SearchResultsList::keyPressed(const juce::KeyPress& key, juce::Component*) {
    if (getKeyboardMenuItem() >= 0 && menuKeyPressed(key))
        return true;
    if (isMenuKey(key))
        return openMenuAtKeyboardPlace();
    if (listBox != nullptr && !key.getModifiers().isAnyModifierKeyDown()) {
        const int page = juce::jmax(1, listBox->getViewport()->getViewHeight() / kRowHeight - 1);
        const std::pair<int, int> moves[] = {{juce::KeyPress::upKey, -1},
                                             {juce::KeyPress::downKey, 1},
                                             {juce::KeyPress::pageUpKey, -page},
                                             {juce::KeyPress::pageDownKey, page},
                                             {juce::KeyPress::homeKey, -rows.size()},
                                             {juce::KeyPress::endKey, rows.size()}};
        for (const auto& [code, delta] : moves)
            if (key.isKeyCode(code)) {
                moveKeyboardRow(delta);
                return true;
            }
        if (key.isKeyCode(juce::KeyPress::returnKey) && keyboardRow >= 0) {
            keyboardInUse = true;
            returnKeyPressed(keyboardRow);
            return true;
        }
    }
    const bool back = key.isKeyCode(juce::KeyPress::backspaceKey) ||
                      (key.isKeyCode(juce::KeyPress::leftKey) && key.getModifiers().isAltDown());
    if (!back)
        return false;
    owner.navigateBack();
    return true;
}

void SearchResultsList::takeKeyboardFocus() {
    if (listBox != nullptr && listBox->isShowing())
        listBox->grabKeyboardFocus();
}

void SearchResultsList::selectedRowsChanged(int row) {
    if (selectingQuietly)
        return;
    // A right-click selects before it is known as one; the mark goes back then.
    if (juce::ModifierKeys::currentModifiers.isPopupMenu()) {
        selectQuietly(previousSelectedRow);
        return;
    }
    previousSelectedRow = row;
    bool takesClicks = true, childrenTakeClicks = true;
    listBox->getInterceptsMouseClicks(takesClicks, childrenTakeClicks);
    // While the list takes no clicks, the keyboard chooses no board either.
    if (!takesClicks || contentType != contentTypes::kBoardsList || getRow(row)[keys::boardId].toString().isEmpty())
        return;
    if (openRow >= 0)
        closeRowSettings(openRow);
    owner.rowClicked(row);
}

void SearchResultsList::chooseRow(int row, bool secondHalf) {
    if (listBox == nullptr)
        return;
    // The keys go on from the board chosen, as from a row clicked.
    setKeyboardRow(row);
    secondHalfChosen = secondHalf;
    // Selecting the selected row again tells nothing, yet it is a choice all
    // the same: the board the pedal plays opens the preset of its played slot.
    if (listBox->isRowSelected(row))
        selectedRowsChanged(row);
    else
        listBox->selectRow(row);
    secondHalfChosen = false;
}

bool SearchResultsList::takeSecondHalfChosen() {
    return std::exchange(secondHalfChosen, false);
}

void SearchResultsList::resized() {
    if (listBox == nullptr)
        return;
    listBox->setRowHeight(kRowHeight);
    listBox->getViewport()->setSingleStepSizes(20, kRowHeight);
    listBox->updateContent();
    listBox->setBounds(0, 0, getWidth(), juce::jmax(0, getHeight() - 50));
}

CustomListItem* SearchResultsList::getItemForRow(int row) const {
    if (listBox == nullptr)
        return nullptr;
    return dynamic_cast<CustomListItem*>(listBox->getComponentForRowNumber(row));
}

void SearchResultsList::closeRowSettings(int row) {
    if (auto* item = getItemForRow(row); item != nullptr && item->getContent().isSettingsOn())
        item->getContent().closeSettings();
    setOpenRow(-1);
}

void SearchResultsList::closeAllRowSettings() {
    for (int row = 0; row < getNumRows(); ++row)
        closeRowSettings(row);
}

void SearchResultsList::setOpenRow(int row) {
    openRow = row;
    presetOfMenuClosedByReading = {};
    // Opened by a click or closed: the keyboard is no longer in a menu.
    menuItem = -1;
    // The row a menu acts on is the keyboard's place, as a click on the row
    // makes it, and without the ring after the click (the menu keys ring its
    // button).
    if (row >= 0) {
        keyboardInUse = false;
        setKeyboardRow(row);
    }
    if (row >= 0 && contentType != contentTypes::kBoardsList)
        storeSelectedUserSonocraftId();
}

void SearchResultsList::storeSelectedUserSonocraftId() {
    const juce::var row = getRow(openRow);
    const juce::String id = row[keys::sonocraftId].toString();
    selectedUserSonocraftId = id.isNotEmpty() && static_cast<bool>(row[keys::isUser]) ? id : juce::String();
}

void SearchResultsList::closeMenusAtOnce() {
    for (int row = 0; row < getNumRows(); ++row)
        if (auto* item = getItemForRow(row))
            item->getContent().closeAtOnce();
    if (openRow >= 0)
        presetOfMenuClosedByReading = selectedUserSonocraftId;
    openRow = -1;
    menuItem = -1;
}

void SearchResultsList::animateRowDeletion() {
    bool animated = false;
    for (int row = 0; row < getNumRows(); ++row)
        if (auto* item = getItemForRow(row); item != nullptr && item->getContent().isSettingsOn()) {
            item->getContent().animateDeletion();
            animated = true;
        }
    // The list was read anew while the question was up, which closed the
    // menu: the preset asked about goes all the same.
    if (const auto asked = std::exchange(presetOfMenuClosedByReading, {}); !animated && asked.isNotEmpty())
        owner.deleteUserSonocraftAsync(asked);
}

void SearchResultsList::putRowsBack() {
    if (listBox != nullptr)
        listBox->updateContent();
}

double SearchResultsList::getScrollFraction() const {
    if (listBox == nullptr)
        return 0.0;
    const auto* viewport = listBox->getViewport();
    const int range = rows.size() * listBox->getRowHeight() - viewport->getViewHeight();
    return range > 0 ? static_cast<double>(viewport->getViewPositionY()) / range : 0.0;
}

void SearchResultsList::setScrollFraction(double fraction) {
    if (listBox == nullptr)
        return;
    auto* viewport = listBox->getViewport();
    const int range = rows.size() * listBox->getRowHeight() - viewport->getViewHeight();
    viewport->setViewPosition(viewport->getViewPositionX(), juce::jmax(0, juce::roundToInt(range * fraction)));
}

void SearchResultsList::boardDropped(int sourceRow, int targetRow, const juce::String& targetContentType,
                                     const juce::String& dragged, const juce::String& targetBoardId) {
    owner.boardDropped(sourceRow, targetRow, targetContentType, dragged, targetBoardId);
}

void SearchResultsList::autoScrollForDrag(const juce::MouseEvent& event) {
    if (listBox == nullptr)
        return;
    const auto position = event.getEventRelativeTo(this).getPosition();
    listBox->getViewport()->autoScroll(position.x, position.y, 20, 120);
}

bool SearchResultsList::hasOneRowMoreThanFits() const {
    return listBox != nullptr && rows.size() == getListHeight() / getRowHeight() + 1;
}

void SearchResultsList::enableListClicks() {
    if (listBox != nullptr)
        listBox->setInterceptsMouseClicks(true, true);
}

void SearchResultsList::disableListClicks() {
    if (listBox != nullptr)
        listBox->setInterceptsMouseClicks(false, false);
}

void SearchResultsList::setDragSource(int row, const juce::String& boardId) {
    draggedRow = row;
    draggedBoardId = boardId;
}

void SearchResultsList::clearDragSource() {
    setDragSource(-1, {});
}

void SearchResultsList::dragOperationEnded(const juce::DragAndDropTarget::SourceDetails&) {
    for (int row = 0; row < getNumRows(); ++row)
        if (auto* item = getItemForRow(row))
            item->endDragOver();
}

int SearchResultsList::getListHeight() const {
    return listBox != nullptr ? listBox->getHeight() : 0;
}

int SearchResultsList::getRowHeight() const {
    return listBox != nullptr ? listBox->getRowHeight() : kRowHeight;
}

}  // namespace librarian
