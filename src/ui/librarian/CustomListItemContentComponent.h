#pragma once

#include "ui/pages/ListRowImageButton.h"
#include "ui/pages/ListSettingsButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

#include <functional>
#include <memory>
#include <vector>

namespace librarian {

class SearchResultsList;

// What one result row shows: texts, pictures and, for user presets and
// boards, a settings button whose menu slides in from the right. It is 1.6
// times as wide as its row; the part beyond the row holds the menu.
class CustomListItemContentComponent : public juce::Component, public juce::ChangeListener, public juce::TooltipClient {
public:
    static constexpr int kUserMenuWidth = 195;
    static constexpr int kBoardMenuWidth = 65;
    static constexpr int kExtraWidthOnDelete = 25;
    // Room left right of a preset row's texts, inside its card.
    static constexpr int kTextEndMargin = 8;

    explicit CustomListItemContentComponent(SearchResultsList& owner);
    ~CustomListItemContentComponent() override;

    void setRowData(const juce::String& contentType, const juce::var& row);
    void setRowIndex(int row) { rowIndex = row; }
    int getRowIndex() const { return rowIndex; }
    const juce::String& getContentType() const { return contentType; }
    const juce::String& getBoardId() const { return boardId; }
    bool getCanBeDragged() const { return canBeDragged; }
    juce::Rectangle<int> getDragArea() const { return dragArea; }
    // The handle a board row that can be moved shows at the right end of its
    // title line; a press there drags the row, as one on its body does.
    static juce::Rectangle<int> getDragHandleBox() { return {319, 5, 8, 10}; }
    // Where slot k of the board row's n slots is drawn.
    juce::Rectangle<int> getBoardSlotBox(int k) const;
    // True for a point on the second half of a row that pairs two boards (slot B).
    bool isOnSecondBoardOfPair(juce::Point<int> point) const;
    // The whole text of the board row's slot at the point, its effect type
    // and preset name, which a slot may show narrowed or cut; empty elsewhere.
    juce::String getBoardSlotText(juce::Point<int> point) const;
    // A board row's tooltip: the slot under the mouse.
    juce::String getTooltip() override { return getBoardSlotText(getMouseXYRelative()); }
    int getMenuWidth() const { return menuWidth; }
    bool isMarkedForDeletion() const { return isMarkedDeleted; }
    int getBuildCount() const { return buildCount; }

    juce::Button* getSettingsButton() { return settingsButton.get(); }
    juce::Button* getRenameButton() { return renameButton.get(); }
    // The menu's buttons as they stand in it, left to right; none for a row without a menu.
    std::vector<juce::Button*> getMenuButtons() const;
    bool isSettingsOn() const { return settingsButton != nullptr && settingsButton->getToggleState(); }

    // The row's texts in full when the row shows them shortened; empty
    // otherwise. The list hands it to the tooltip.
    juce::String getShortenedTextsInFull() const;

    // Where a library preset row of that visible width and height draws its
    // picture, the effect icon beside it (when shown), the artist's circle
    // and its texts. The circle stands right of the pictures, so it never
    // covers a wide one; the texts follow it inside the row.
    struct PresetRowLayout {
        juce::Rectangle<int> main;
        juce::Rectangle<int> second;
        juce::Rectangle<float> circle;
        juce::Rectangle<int> circleImage;
        int textX = 0;
        int textWidth = 0;
    };
    static PresetRowLayout layOutPresetRow(int width, int height, float imageScale, float secondImageScale,
                                           float mainAspect, std::optional<float> secondAspect);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override;

    void settingsButtonClicked();
    // Opens the menu as its button does, the slide ended at once, for the
    // keyboard; false for a row without a menu or with its button disabled.
    bool openMenuAtOnce();
    void openMenuAnimated();
    void closeMenuAnimated();
    void closeSettings();
    void animateDeletion();
    // Every running slide jumps to its end and its end is reported now.
    void finishAnimations();
    // Content back at x = 0 at once, button off, nothing told.
    void closeAtOnce();

private:
    void removeButtons();
    void addUserButtons();
    void addBoardButtons();
    void buildBoard(const juce::var& row);
    // Where a row of the kind shows its two texts; none for boards.
    struct TextColumn {
        int x = 0;
        int width = 0;
        int yShift = 0;
    };
    std::optional<TextColumn> textColumn() const;
    // Where a user row's settings button stands.
    int settingsButtonX() const;
    // The column moved right into the part of the row still in view while the
    // row is slid left for its menu.
    TextColumn inViewBesideMenu(TextColumn column) const;
    PresetRowLayout presetRowLayout() const;
    void paintTexts(juce::Graphics& g, const TextColumn& column, juce::Colour colour) const;
    void paintBoard(juce::Graphics& g) const;
    int boardBarWidth() const;
    // The grey placeholder circle with the artist's picture clipped into it.
    void paintArtistCircle(juce::Graphics& g, juce::Rectangle<float> circle, juce::Rectangle<int> imageBox) const;
    void ensureSettingsButton(juce::Colour dots);
    // Creates the button when missing; the action is set every time, as a
    // reused button may have served another kind of row.
    template <typename ButtonType>
    void addMenuButton(std::unique_ptr<ButtonType>& button, const char* name, std::function<void()> action) {
        if (button == nullptr) {
            button = std::make_unique<ButtonType>(name);
            // As the settings button: the keyboard stays in the list.
            button->setWantsKeyboardFocus(false);
            addAndMakeVisible(*button);
        }
        button->onClick = std::move(action);
    }
    // The name and model the rename and copy dialogs start from.
    void storeDialogValues();

    SearchResultsList& owner;
    juce::String contentType;
    juce::var rowData;
    int menuWidth = 0;
    juce::String primaryText, secondaryText;
    bool isDisabled = false;
    bool isForConnectedProduct = false;
    juce::String browseConfiguration;
    bool isMultiple = false, isMultieffectVersion = false, isMultieffect = false;
    bool showSecondImage = false;
    float imageScale = 1.0f, secondImageScale = 1.0f;
    juce::Image productImage, productImageScaled;
    juce::Image artistImage, artistImageScaled;
    juce::Image mainImage, mainImageScaled;
    juce::Image secondImage, secondImageScaled;
    // Board rows.
    juce::String boardId;
    bool hasTwoSlotsInABMode = false;
    int activeSlot = 0;
    bool isActiveBoard = false;
    juce::Array<juce::var> slots;
    bool canBeDragged = false;
    juce::Rectangle<int> dragArea;

    std::unique_ptr<ui::ListSettingsButton> settingsButton;
    std::unique_ptr<ui::RenameButton> renameButton;
    std::unique_ptr<ui::CopyButton> copyButton;
    std::unique_ptr<ui::DeleteButton> deleteButton;
    int rowIndex = -1;
    juce::ComponentAnimator animator;
    bool isMarkedDeleted = false;
    // The preset the slide-out deletes, taken when the delete was confirmed.
    juce::String idToDelete;
    int buildCount = 0;
};

}  // namespace librarian
