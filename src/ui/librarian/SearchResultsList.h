#pragma once

#include "ui/librarian/ResultListOwnerIf.h"
#include "ui/librarian/RowPictureCache.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace librarian {

class CustomListItem;

// The scrolling list of the librarian pane: one level of the browser at a
// time, from the pane's list description. The list box builds row items for
// the visible rows only, so long lists scroll as cheaply as short ones.
// Message thread only.
class SearchResultsList : public juce::Component,
                          public juce::ListBoxModel,
                          public juce::DragAndDropContainer,
                          public juce::KeyListener {
public:
    static constexpr int kRowHeight = 65;

    explicit SearchResultsList(ResultListOwnerIf& owner);
    ~SearchResultsList() override;

    ResultListOwnerIf& getOwner() { return owner; }
    // The pictures its rows show, decoded once for all rows.
    RowPictureCache& getRowPictures() { return rowPictures; }

    void setContent(const juce::String& listDescriptionJson);
    // The same from a description already parsed.
    void setContent(const juce::var& listDescription);
    // The shown list read again (after a rename, a copy, a delete): the
    // keyboard's place stays on the row it was on, found by what the row
    // stands for wherever the order puts it now; where that row has gone, on
    // the row now at its position (the next one), or on the last row when it
    // was the last. A place in view that moves stays in view.
    void refreshContent(const juce::var& listDescription);
    // A longer form of the shown list, its first rows the same: the view and
    // the selected row stay where they are.
    void extendContent(const juce::var& listDescription);
    // Asks the owner for more rows when less than a view's height of rows is
    // left below the view.
    void askForMoreRowsNearTheEnd();
    const juce::String& getContentType() const { return contentType; }
    // A void object for an index outside the rows.
    juce::var getRow(int row) const;

    int getNumRows() override;
    void paintListBoxItem(int, juce::Graphics&, int, int, bool) override {}
    juce::Component* refreshComponentForRow(int row, bool isRowSelected, juce::Component* existing) override;
    void listWasScrolled() override { askForMoreRowsNearTheEnd(); }
    // A row's name and artist in full when the row shortens them.
    juce::String getTooltipForRow(int row) override;
    // A click opens the row; a right-click (or control-click) opens nothing.
    void listBoxItemClicked(int row, const juce::MouseEvent& event) override;
    // Return opens the selected row as a click does.
    void returnKeyPressed(int row) override;
    // A board row chosen by a click or the keyboard tells the pane, which
    // makes it the active board.
    void selectedRowsChanged(int lastRowSelected) override;
    // Selects the row as a click on it does; secondHalf chooses the second
    // board of a row that pairs two (slot B), also on the row already selected.
    void chooseRow(int row, bool secondHalf = false);
    // Which half of a paired board row the last click chose; back to the
    // first once read, so the keyboard chooses slot A.
    bool takeSecondHalfChosen();
    // The marked row; -1 when none.
    int getSelectedRow() const { return listBox != nullptr ? listBox->getSelectedRow() : -1; }
    // The keyboard moves its place in the list from now on.
    void takeKeyboardFocus();
    // The keyboard's place on the row of that preset (a copy just made),
    // scrolled into view; where no row shows it, the place stays.
    void placeKeyboardOnPreset(const juce::String& sonocraftId);
    // The keyboard's place ringed from now on while the list has the keyboard,
    // as after a key: a copy or a rename from a row's menu shows the row the
    // keys go on from once its dialog has given the keyboard back.
    void ringKeyboardPlace();
    // The keyboard's place on that row, the view left where it is: a list
    // shown again as it was left keeps its scroll, wherever the place is. A
    // row the list does not have leaves the place as it is.
    void placeKeyboardOnRow(int row);
    // The row the arrow keys are on, ringed while the list has the keyboard;
    // apart from the marked row, which changes only when a row is opened or
    // chosen (a click, or Return on the row). -1 until the list has had the keyboard.
    int getKeyboardRow() const { return keyboardRow; }
    // While the list has the keyboard and Tab, a key or a copy or rename
    // brought the user there: after a click, as with every ring, none shows.
    bool showsKeyboardPlace() const { return keyboardInUse && listBox != nullptr && listBox->hasKeyboardFocus(false); }

    void resized() override;

    // Marks the row of that preset, kept through rebuilds; no row when it is not listed.
    void markPreset(const juce::String& sonocraftId);
    // The preset a save, rename or store left in the editor: marked in every
    // list that shows it; a list without it marks the preset opened last.
    void markSavedPreset(const juce::String& sonocraftId);
    void closeRowSettings(int row);
    void closeAllRowSettings();
    void setOpenRow(int row);
    int getOpenRow() const { return openRow; }
    void clearOpenRow() { setOpenRow(-1); }
    // The button of the open menu the keyboard is on, ringed while the list
    // has the keyboard; -1 when the keyboard did not open the menu.
    int getKeyboardMenuItem() const { return openRow >= 0 ? menuItem : -1; }
    const juce::String& getSelectedUserSonocraftId() const { return selectedUserSonocraftId; }

    // Slides the row whose menu is open out of the list; its preset (the id
    // stored when the menu was opened) is deleted when the slide ends, or at
    // once when the list was read anew since and that closed the menu.
    void animateRowDeletion();
    // The rows shown, each put back in its place (a row a refused deletion
    // moved away returns), without reading them again.
    void putRowsBack();

    double getScrollFraction() const;
    void setScrollFraction(double fraction);

    void boardDropped(int sourceRow, int targetRow, const juce::String& targetContentType,
                      const juce::String& draggedBoardId, const juce::String& targetBoardId);
    void autoScrollForDrag(const juce::MouseEvent& event);
    bool hasOneRowMoreThanFits() const;
    void enableListClicks();
    void disableListClicks();

    void setDragSource(int row, const juce::String& boardId);
    void clearDragSource();
    // However a drag ended, no row keeps the look of one dragged over: a drop
    // on another row than the last the drag was seen over tells that row nothing.
    void dragOperationEnded(const juce::DragAndDropTarget::SourceDetails& details) override;
    int getDraggedRow() const { return draggedRow; }
    const juce::String& getDraggedBoardId() const { return draggedBoardId; }

    void setBoardIdForRename(const juce::String& id) { boardIdForRename = id; }
    void setBoardNameForRename(const juce::String& name) { boardNameForRename = name; }
    const juce::String& getBoardIdForRename() const { return boardIdForRename; }
    const juce::String& getBoardNameForRename() const { return boardNameForRename; }
    void setSonocraftNameForDialog(const juce::String& name) { sonocraftNameForDialog = name; }
    void setModelIdForDialog(int id) { modelIdForDialog = id; }
    const juce::String& getSonocraftNameForDialog() const { return sonocraftNameForDialog; }
    int getModelIdForDialog() const { return modelIdForDialog; }

    int getListHeight() const;
    int getRowHeight() const;
    juce::ListBox* getListBox() { return listBox.get(); }
    // The row item the list box shows for a row; null when it is not visible.
    CustomListItem* getItemForRow(int row) const;

    // Heard before the list box's own keys: the arrows, Page Up and Down,
    // Home and End move the keyboard's place, Return opens or chooses the row
    // there as a click does, Backspace and Alt+Left go one level back, and
    // Shift+F10 or the Menu key opens the menu of the row there, as its
    // settings button does. In that menu the arrows go from button to button,
    // Return or Space presses one, Escape closes the menu and Tab closes it
    // and goes on.
    bool keyPressed(const juce::KeyPress& key, juce::Component*) override;
    using juce::Component::keyPressed;

private:
    static bool isMenuKey(const juce::KeyPress& key);
    // Every row's menu shut without its slide, and none open.
    void closeMenusAtOnce();
    // The menu of the row at the keyboard's place, opened at once with the
    // keyboard on its first button; false when that row has no menu.
    bool openMenuAtKeyboardPlace();
    // A key while the keyboard is in an open menu; false for a key the menu leaves to others.
    bool menuKeyPressed(const juce::KeyPress& key);
    void setMenuItem(int item);
    void activateRow(int row);
    // The keyboard's place `delta` rows on (from the marked row before the first move).
    void moveKeyboardRow(int delta);
    void setKeyboardRow(int row);
    // The keyboard arrives on the marked row, or, `onFirstRow`, on the first
    // (where the ring shows it, or a key acts there); else it is in no place,
    // and the first Down goes to the first row.
    void placeKeyboardOnMarkedRow(bool onFirstRow);
    // Selects a row without telling the pane.
    void selectQuietly(int row);
    // The row of the preset opened last keeps its mark when the list is rebuilt.
    void markOpenedPreset();
    void storeSelectedUserSonocraftId();
    // The preset a row opens; empty for a row of another kind and for a
    // group of several presets, which carries its first one's id.
    static juce::String presetIdOf(const juce::var& row);
    // What a row stands for, to find it again in the list read anew: its
    // preset, board, artist, product or effect; empty for none.
    juce::String identityOf(int row) const;
    bool isRowInView(int row) const;
    // The row the keyboard's place goes to; scrolled to when `intoView`.
    void moveKeyboardTo(int row, bool intoView);
    // The list box's selection follows the active board without telling the
    // pane, so the keyboard moves on from the board the rows show as active.
    void selectActiveBoard();
    void scrollToConnectedProduct();

    ResultListOwnerIf& owner;
    RowPictureCache rowPictures;
    std::unique_ptr<juce::ListBox> listBox;
    juce::String contentType;
    juce::Array<juce::var> rows;
    int openRow = -1;
    int menuItem = -1;
    int keyboardRow = -1;
    bool keyboardInUse = false;
    juce::String selectedUserSonocraftId;
    // The preset whose menu closed because the list was read anew, while the
    // question its menu asked may still be up; empty once the user opens or
    // closes a menu.
    juce::String presetOfMenuClosedByReading;
    juce::String boardIdForRename, boardNameForRename;
    juce::String sonocraftNameForDialog;
    int modelIdForDialog = -1;
    int connectedProductRow = -1;
    int draggedRow = -1;
    juce::String draggedBoardId;
    bool selectingQuietly = false;
    // The rows set are a longer form of the shown list, or the shown list read again.
    bool extending = false;
    bool rereading = false;
    bool secondHalfChosen = false;
    // The row selected before the last mouse press, and the preset opened last.
    int previousSelectedRow = -1;
    juce::String openedSonocraftId;
    juce::String savedSonocraftId;
};

}  // namespace librarian
