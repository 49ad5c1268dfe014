/*
 * Turns one result row, handed over as a juce::var, into pictures, texts, menu buttons and a
 * painted card. setRowData copies the row's values and fetches its pictures, resized then makes
 * the reduced copies and places the buttons, and paint draws from what those two left behind. The
 * card fills the component's width divided by 1.6; the menu buttons lie to the right of it, and
 * opening the menu slides the whole component left by menuWidth. The list holds the index of the
 * open row, so each row checks it when it is rebuilt or clicked. Deleting a row waits for the
 * animator's change message before the list's owner is told.
 */
#include "ui/librarian/CustomListItemContentComponent.h"

#include "ui/librarian/BoardSlotText.h"
#include "ui/librarian/ContentImages.h"
#include "ui/librarian/SearchResultsList.h"
#include "ui/librarian/browse/BrowseKeys.h"
#include "ui/lookandfeel/DownscaledImage.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/lookandfeel/ShortenedText.h"

#include <algorithm>
#include <vector>

namespace librarian {
namespace {

const juce::Colour kCard = ui::palette::dark;
const juce::Colour kConnected = ui::palette::skyBlue;
const juce::Colour kDisabledText = ui::palette::darkGreyBlue;
const juce::Colour kArtistPlaceholder = ui::palette::greyBlue;
const juce::Colour kBoardDark = ui::palette::darkest;
const juce::Colour kEmptySlot = ui::palette::dark;
const juce::Colour kEmptySlotEdge = ui::palette::greyBlue;
const juce::Colour kEmptySlotText = ui::palette::grey;

// The fallback stands in for a picture that is missing, whose height of 0 could not be divided by.
// A picture of 200 by 100 gives 2.0.
float aspectOf(const juce::Image& image, float fallback) {
    return image.isValid() ? static_cast<float>(image.getWidth()) / static_cast<float>(image.getHeight()) : fallback;
}

// Fits the picture into the box without distorting it. An invalid image draws nothing, so callers
// pass pictures on without testing them.
void drawWithin(juce::Graphics& g, const juce::Image& image, int x, int y, int w, int h) {
    if (image.isValid())
        g.drawImageWithin(image, x, y, w, h, juce::RectanglePlacement::centred);
}

// An empty slot reads as an open socket in the slot bar: a recessed box with a
// dashed edge and its label, never the colour strips of a preset.
// The smallest slot text that still reads at the window's default size.
constexpr float kSmallestSlotText = 10.0f;
// The height of a line of a slot's texts.
constexpr int kSlotLineHeight = 11;

// The outline is drawn 1.5 pixels inside the box, so its 1 pixel stroke is not cut off at the
// box's border: a box of 100 by 20 gets an outline of 97 by 17.
void paintEmptySlot(juce::Graphics& g, juce::Rectangle<int> box, const juce::String& label) {
    const auto area = box.toFloat().reduced(1.5f);
    g.setColour(kEmptySlot);
    g.fillRoundedRectangle(area, 3.0f);
    juce::Path edge;
    edge.addRoundedRectangle(area, 3.0f);
    const float dashes[] = {3.0f, 2.0f};
    juce::Path dashed;
    // The last argument is the number of entries in the dash array, 3 on and 2 off. The result is
    // the outline of the dashes, which is why it is filled below and not stroked.
    juce::PathStrokeType(1.0f).createDashedStroke(dashed, edge, dashes, 2);
    g.setColour(kEmptySlotEdge);
    g.fillPath(dashed);
    g.setColour(kEmptySlotText);
    g.setFont(ui::getEffectName2Font().withHeight(kSmallestSlotText + 1.0f));
    g.drawText(label, box, juce::Justification::centred, true);
}

}  // namespace

// The animator reports starts and ends through change messages; changeListenerCallback uses them
// to send off a deletion once its animation is over.
CustomListItemContentComponent::CustomListItemContentComponent(SearchResultsList& list) : owner(list) {
    animator.addChangeListener(this);
}

// The listener goes first, so that cancelling the animations cannot report back to a row that is
// being destroyed.
CustomListItemContentComponent::~CustomListItemContentComponent() {
    animator.removeChangeListener(this);
    animator.cancelAllAnimations(false);
}

// Rebuilds the row only when its data differ. Row objects compare by identity, so changed values
// have to arrive in a new object; the same object edited in place is taken for the row already
// shown. An empty type leaves the old content standing.
void CustomListItemContentComponent::setRowData(const juce::String& type, const juce::var& row) {
    if (type.isEmpty() || row == rowData)
        return;
    // Counts real rebuilds; the calls turned away above do not add to it.
    ++buildCount;
    contentType = type;
    rowData = row;
    // Only buildBoard fills these two again, so a row reused for another type keeps no board id
    // and no slots.
    boardId = {};
    slots.clear();
    primaryText = row[keys::primaryText].toString();
    secondaryText = row[keys::secondaryText].toString();
    // A property the row lacks reads as false in the flags and as empty text in the strings.
    isDisabled = row[keys::sonocraftEffectDisabled];
    // A reused row never shows another row's picture.
    productImage = productImageScaled = artistImage = artistImageScaled = {};
    mainImage = mainImageScaled = secondImage = secondImageScaled = {};
    isForConnectedProduct = row[keys::isForConnectedProduct];
    browseConfiguration = row[keys::browseConfiguration].toString();
    isMultiple = row[keys::isMultiple];
    isMultieffectVersion = row[keys::isMultieffectVersion];
    isMultieffect = row[keys::isMultieffect];
    showSecondImage = false;
    imageScale = secondImageScale = 1.0f;
    RowPictureCache& pictures = owner.getRowPictures();
    const juce::String productPath = row[isMultiple ? keys::productPancake : keys::productImage].toString();
    const juce::String effectPath = row[isMultiple ? keys::effectPancake : keys::effectIcon].toString();

    if (type == contentTypes::kSonocraftList) {
        artistImage = pictures.get(row[keys::artistImage].toString());
        juce::String mainPath = productPath;
        // Only a multieffect preset that is not a version departs from the product picture:
        // browsed by product it shows the effect's picture instead, and browsed by artist, unless
        // it is a multiple, it shows the product with the effect as a second picture.
        if (!isMultieffectVersion && isMultieffect) {
            if (browseConfiguration == "ByProduct") {
                mainPath = effectPath;
            } else if (browseConfiguration == "ByArtist" && !isMultiple) {
                showSecondImage = true;
            }
        }
        mainImage = pictures.get(mainPath);
        if (showSecondImage)
            secondImage = pictures.get(effectPath);
        if (isMultieffect && browseConfiguration != "ByArtist") {
            imageScale = secondImageScale = 0.8f;
        } else {
            // This scale counts even without a second picture: layOutPresetRow places the artist
            // circle by it, and resized sizes the main picture's reduced copy with it.
            secondImageScale = 1.09f;
        }
    } else if (type == contentTypes::kUserSonocraftList) {
        mainImage = pictures.get(isMultieffectVersion || !isMultieffect ? productPath : effectPath);
        // Full size applies when both flags agree, so to a multieffect version and to a plain
        // preset; a multieffect that is not a version gets 0.8.
        imageScale = secondImageScale = isMultieffect == isMultieffectVersion ? 1.0f : 0.8f;
    } else if (type == contentTypes::kProductList) {
        productImage = pictures.get(row[keys::productImage].toString());
    } else if (type == contentTypes::kArtistList) {
        artistImage = pictures.get(row[keys::artistImage].toString());
    } else if (type == contentTypes::kEffectList) {
        mainImage = pictures.get(row[keys::effectIcon].toString());
    } else if (type == contentTypes::kBoardsList) {
        buildBoard(row);
    }

    if (type == contentTypes::kUserSonocraftList) {
        // A rename button without a copy button marks the set of a board row. It is removed whole
        // before the user set is built, since ensureSettingsButton keeps a button it finds.
        if (renameButton != nullptr && copyButton == nullptr)
            removeButtons();
        addUserButtons();
        settingsButton->setEnabled(row[keys::settingsButtonIsEnabled]);
        // Set after the buttons, because removeButtons puts menuWidth back to 0.
        menuWidth = kUserMenuWidth;
    } else if (type == contentTypes::kBoardsList && boardId.isNotEmpty() && secondaryText.isNotEmpty()) {
        if (copyButton != nullptr)
            removeButtons();
        addBoardButtons();
        menuWidth = kBoardMenuWidth;
    } else {
        // Board rows without an id or a name end here too. With no menu left there is nothing to
        // be slid aside for, so the row returns to x 0.
        removeButtons();
        setTopLeftPosition(0, getY());
    }

    // A row object rebuilt for the open row jumps to its open position without a slide, and the
    // toggle is set without notification so that no click is handled. If another row is the open
    // one, a row still slid aside closes at once. While the list has no open row the position is
    // left alone, so a closing slide can run on.
    if (owner.getOpenRow() == rowIndex && menuWidth > 0 &&
        (settingsButton != nullptr || type == contentTypes::kBoardsList)) {
        setTopLeftPosition(-menuWidth, getY());
        if (settingsButton != nullptr)
            settingsButton->setToggleState(true, juce::dontSendNotification);
    } else if (owner.getOpenRow() >= 0 && getX() < 0) {
        closeAtOnce();
    }
    // Called by hand because the size may be the same as before while the pictures and buttons are
    // new; moving the component alone would not lay it out again.
    resized();
    repaint();
}

void CustomListItemContentComponent::buildBoard(const juce::var& row) {
    boardId = row[keys::boardId].toString();
    hasTwoSlotsInABMode = row[keys::boardHasTwoSlotsInABMode];
    isActiveBoard = row[keys::isActiveBoard];
    canBeDragged = row[keys::boardCanBeDragged];
    const juce::String slot = row[keys::boardABActiveSlot].toString();
    // 1 stands for A, 2 for B and 0 for no marked half. Slot "B" gives 2 only on the active board
    // and only with two slots in A/B mode; otherwise it gives 0.
    activeSlot = isActiveBoard && hasTwoSlotsInABMode ? (slot == "A" ? 1 : slot == "B" ? 2 : 0) : 0;
    // getArray returns null for anything but an array; the slots then stay empty, as setRowData
    // left them.
    if (const auto* items = row[keys::boardItems].getArray(); items != nullptr && boardId.isNotEmpty())
        slots.addArray(*items);
}

// Destroying the buttons also takes them out of this component. Pointers handed out by
// getMenuButtons are invalid afterwards, and the menuWidth of 0 tells setRowData that there is no
// menu to open.
void CustomListItemContentComponent::removeButtons() {
    settingsButton.reset();
    renameButton.reset();
    copyButton.reset();
    deleteButton.reset();
    menuWidth = 0;
}

// Creates the button once and keeps it over later rebuilds; only the colour of its dots is set on
// every call.
void CustomListItemContentComponent::ensureSettingsButton(juce::Colour dots) {
    if (settingsButton == nullptr) {
        settingsButton = std::make_unique<ui::ListSettingsButton>("3 dots");
        // A click flips the toggle before onClick runs, so settingsButtonClicked reads the new
        // state.
        settingsButton->setClickingTogglesState(true);
        settingsButton->setTooltip("More actions");
        settingsButton->onClick = [this] { settingsButtonClicked(); };
        // The keys reach the menu through the list (Shift+F10): a click here
        // leaves the keyboard there, where a dialog of the menu gives it back.
        settingsButton->setWantsKeyboardFocus(false);
        addAndMakeVisible(*settingsButton);
    }
    settingsButton->dotColour = dots;
}

void CustomListItemContentComponent::addUserButtons() {
    ensureSettingsButton(ui::palette::nearWhite);
    // The callbacks look at rowData when they are clicked, so buttons kept over a rebuild act on
    // the row shown now. Rename and copy store their values before the dialog opens; delete stores
    // none here.
    addMenuButton(renameButton, "Rename", [this] {
        storeDialogValues();
        owner.getOwner().showRenameDialog();
    });
    addMenuButton(copyButton, "Copy", [this] {
        storeDialogValues();
        owner.getOwner().showCopyDialog();
    });
    addMenuButton(deleteButton, "Delete", [this] { owner.getOwner().showDeleteDialog(); });
}

void CustomListItemContentComponent::addBoardButtons() {
    ensureSettingsButton(kBoardDark);
    settingsButton->setEnabled(true);
    addMenuButton(renameButton, "Rename", [this] {
        // The id and name come from rowData at the time of the click, and both are handed to the
        // list before the dialog is shown.
        owner.setBoardIdForRename(rowData[keys::boardId].toString());
        owner.setBoardNameForRename(rowData[keys::boardName].toString());
        owner.getOwner().showBoardRenameDialog();
    });
}

// Looks up the name and model by the row's id instead of using the text on display, and leaves
// them with the list for the dialog that opens next.
void CustomListItemContentComponent::storeDialogValues() {
    const juce::String id = rowData[keys::sonocraftId].toString();
    owner.setSonocraftNameForDialog(owner.getOwner().getSonocraftName(id));
    owner.setModelIdForDialog(owner.getOwner().getSonocraftModelId(id));
}

void CustomListItemContentComponent::resized() {
    // The card's width, also used by the painting and hit tests: a component 640 wide and 63 high
    // has a card 400 wide, and b, the side of the square buttons, is 60.
    const int w = static_cast<int>(getWidth() / 1.6);
    const int h = getHeight();
    const int b = h - 3;
    const float c = static_cast<float>(h - 3);
    const int scale = ui::getWholeDisplayScale(*this);
    // Rows of one size share the reduced copies kept with the pictures.
    RowPictureCache& pictures = owner.getRowPictures();
    const auto scaled = [&](const juce::Image& image, int width) { return pictures.getReduced(image, width, scale); };
    const auto artistCircle = [&] {
        return pictures.getReduced(artistImage, static_cast<int>(0.8f * c) - 2, scale,
                                   RowPictureCache::Cut::centredSquare);
    };
    if (contentType == contentTypes::kSonocraftList) {
        artistImageScaled = artistCircle();
        // Sized by secondImageScale, which in these rows is never below imageScale, so the copy is
        // at least as large as what paint draws. At height 63 the scale 1.09 gives 65 for a square
        // picture that is drawn 60 wide.
        const int width = static_cast<int>(aspectOf(mainImage, 1.0f) * static_cast<int>(c * secondImageScale));
        mainImageScaled = scaled(mainImage, width);
        if (showSecondImage)
            secondImageScaled = scaled(secondImage, width);
    } else if (contentType == contentTypes::kUserSonocraftList) {
        mainImageScaled =
            scaled(mainImage, static_cast<int>(static_cast<int>(c * secondImageScale) * aspectOf(mainImage, 1.0f)));
        // Only the user set has a delete button, and addUserButtons creates it last, so the other
        // three exist as well. With a card of 400 and a height of 63 the settings button starts at
        // 334, and the others follow past the card at 404, 467 and 530.
        if (deleteButton != nullptr) {
            settingsButton->setBounds(settingsButtonX(), 0, b, b);
            renameButton->setBounds(settingsButton->getRight() + 10, 0, b, b);
            copyButton->setBounds(renameButton->getRight() + 3, 0, b, b);
            deleteButton->setBounds(copyButton->getRight() + 3, 0, b, b);
        }
    } else if (contentType == contentTypes::kProductList) {
        productImageScaled = scaled(productImage, static_cast<int>(aspectOf(productImage, 1.0f) * c));
    } else if (contentType == contentTypes::kArtistList) {
        artistImageScaled = artistCircle();
    } else if (contentType == contentTypes::kEffectList) {
        mainImageScaled = scaled(mainImage, static_cast<int>(aspectOf(mainImage, 1.0f) * static_cast<int>(0.8f * c)));
    } else if (contentType == contentTypes::kBoardsList) {
        if (settingsButton != nullptr && renameButton != nullptr) {
            // Its dots keep to its right edge; its left edge stays clear of the
            // drag handle, so that a press there drags the row.
            const int right = w - 6;
            // With a card of 400 and a height of 63 the button starts at 334, or further right if
            // the handle ends beyond 332.
            const int left = juce::jmax(w - h - 3, getDragHandleBox().getRight() + 2);
            settingsButton->setBounds(left, 0, right - left, h - 3);
            renameButton->setBounds(settingsButton->getRight() + 10, 0, h - 3, h - 3);
        }
        // The drag area stops where the settings button starts, so a press on the button does not
        // count as one on the drag area. Without a button the whole card belongs to it.
        dragArea = settingsButton != nullptr ? juce::Rectangle<int>(0, 0, settingsButton->getX(), h)
                                             : juce::Rectangle<int>(0, 0, w, h);
    }
}

// Works from its arguments alone; the two scales hide the members of the same names. The parts are
// placed from left to right, each depending on the one before: main picture, optional second
// picture over it, artist circle, texts. With a card of 400, height 63, scales 1.0 and 1.09 and
// square pictures, main spans 3 to 63, second 23 to 88, the circle starts at 88 and the texts at
// 143.
CustomListItemContentComponent::PresetRowLayout CustomListItemContentComponent::layOutPresetRow(
    int w, int h, float imageScale, float secondImageScale, float mainAspect, std::optional<float> secondAspect) {
    const float d = static_cast<float>(h - 3);
    const int s1 = static_cast<int>(d * imageScale);
    const int s2 = static_cast<int>(d * secondImageScale);
    const int i = static_cast<int>(0.8f * d) - 2;
    PresetRowLayout layout;
    layout.main = {3, static_cast<int>(d / 2) - s1 / 2, static_cast<int>(s1 * mainAspect), s1};
    float picturesRight = static_cast<float>(layout.main.getRight());
    if (secondAspect.has_value()) {
        layout.second = {3 + static_cast<int>(i / 2.3), static_cast<int>(d / 2) - s2 / 2, s2, s2};
        // Drawn centred in its square: a tall icon is narrower than the square.
        const float drawn = static_cast<float>(s2) * juce::jmin(1.0f, *secondAspect);
        // A tall icon lets the circle move closer: with s2 65 and an aspect of 0.5 it is drawn
        // 32.5 wide and ends at 23 + 48.75 = 71.75, not at the square's edge of 88.
        picturesRight = juce::jmax(picturesRight, layout.second.getX() + (static_cast<float>(s2) + drawn) / 2.0f);
    }
    // The first value is a lower limit, so a very narrow picture does not pull the circle to the
    // left: with s2 65 the circle starts at 48.5 or later.
    const float circleX = juce::jmax(0.7f * static_cast<float>(s2) + 3.0f, picturesRight);
    layout.circle = {circleX, d / 2 - static_cast<float>(i / 2), static_cast<float>(i), static_cast<float>(i)};
    layout.circleImage = {static_cast<int>(circleX + 0.5f), static_cast<int>(d / 2 - static_cast<float>(i / 2)) + 1, i,
                          i};
    layout.textX = static_cast<int>(circleX + 9.0f) + i;
    // The width ends short of the card's edge by kTextEndMargin and is never negative, even when
    // the pictures take up a narrow row.
    layout.textWidth = juce::jmax(0, juce::jmin(static_cast<int>(0.7 * w), w - layout.textX - kTextEndMargin));
    return layout;
}

CustomListItemContentComponent::PresetRowLayout CustomListItemContentComponent::presetRowLayout() const {
    return layOutPresetRow(static_cast<int>(getWidth() / 1.6), getHeight(), imageScale, secondImageScale,
                           aspectOf(mainImage, 1.0f),
                           showSecondImage ? std::optional<float>(aspectOf(secondImage, 1.0f)) : std::nullopt);
}

// Both paintTexts and getShortenedTextsInFull get their column from here, so the test for
// shortened texts matches what is drawn. Boards and unknown types return nullopt. paint
// dereferences the result unchecked, so a type that paints texts there needs a branch here.
std::optional<CustomListItemContentComponent::TextColumn> CustomListItemContentComponent::textColumn() const {
    const int w = static_cast<int>(getWidth() / 1.6);
    const int h = getHeight();
    const float d = static_cast<float>(h - 3);
    if (contentType == contentTypes::kSonocraftList) {
        const auto layout = presetRowLayout();
        return TextColumn{layout.textX, layout.textWidth, 0};
    }
    if (contentType == contentTypes::kUserSonocraftList) {
        const int width = static_cast<int>(static_cast<int>(d * secondImageScale) * aspectOf(mainImage, 1.0f));
        const int x = static_cast<int>(width + (isMultieffect ? 7.5 : 9.0));
        // The texts end before the row's settings button.
        const int end = (settingsButton != nullptr ? settingsButtonX() : w) - kTextEndMargin;
        return TextColumn{x, juce::jmax(0, juce::jmin(static_cast<int>(0.7 * w), end - x)), 0};
    }
    if (contentType == contentTypes::kEffectList) {
        // Without an icon the texts still leave room for one 1.357 times as wide as it is high: at
        // height 63 the icon height of 48 gives a width of 65 and the texts start at 72. paint
        // uses the same fallback.
        const int width = static_cast<int>(static_cast<int>(0.8f * d) * aspectOf(mainImage, 1.357f));
        return TextColumn{static_cast<int>(width + 7.5), static_cast<int>(0.78 * w), 0};
    }
    if (contentType == contentTypes::kProductList) {
        const int width = static_cast<int>(aspectOf(productImage, 1.0f) * d);
        return TextColumn{productImage.isValid() ? static_cast<int>(width + 9.0) : 71, static_cast<int>(0.77 * w), 0};
    }
    if (contentType == contentTypes::kArtistList) {
        // The same diameter as in paint's artist branch, and the two have to change together. At
        // height 63 it is 45: the circle spans 14 to 59 and the texts start at 69.
        const int i = static_cast<int>(0.8 * (h - 3.5)) - 2;
        return TextColumn{static_cast<int>(i + 24.5), static_cast<int>(0.67 * w), -1};
    }
    return std::nullopt;
}

// Shared by resized and textColumn, so the texts of a user row end where the button is really
// placed.
int CustomListItemContentComponent::settingsButtonX() const {
    const int w = static_cast<int>(getWidth() / 1.6);
    return w - (getHeight() - 3) - 6;
}

// Moves only the column's left end. With the row at x -100, a column from 69 to 269 starts at 100
// plus kTextEndMargin and still ends at 269; if nothing is left of it, the width is 0.
CustomListItemContentComponent::TextColumn CustomListItemContentComponent::inViewBesideMenu(TextColumn column) const {
    // Slid aside for its menu, the row keeps its texts in the part still in
    // view, left of the settings button, so the menu never hides whose it is.
    const int left = -getX() + kTextEndMargin;
    if (left <= column.x)
        return column;
    const int end = column.x + column.width;
    column.x = left;
    column.width = juce::jmax(0, end - left);
    return column;
}

void CustomListItemContentComponent::paintTexts(juce::Graphics& g, const TextColumn& shown, juce::Colour colour) const {
    const TextColumn column = inViewBesideMenu(shown);
    const int h = getHeight();
    const int boxHeight = h / 2 - static_cast<int>(0.075 * h);
    g.setColour(colour);
    // The font has to be set before the name is shortened, because the shortening measures with
    // the current font.
    ui::setBoldSansFont20(g);
    // A name's end stays readable: a copy is told from its original.
    g.drawText(ui::shortenKeepingEnd(primaryText, g.getCurrentFont(), static_cast<float>(column.width)), column.x,
               static_cast<int>(h / 5.5) - 3 + column.yShift, column.width, boxHeight, juce::Justification::centredLeft,
               true);
    // Beside an open menu the name alone: the line below it would run into the menu's captions.
    if (column.x != shown.x)
        return;
    ui::setSansFont12(g, false);
    g.drawText(secondaryText, column.x, static_cast<int>(h / 2.1) - 3 + column.yShift, column.width, boxHeight,
               juce::Justification::centredLeft, true);
}

// Returns an empty string when both texts fit. It measures against the column of the closed row,
// so an open menu alone does not make a text count as shortened. The fonts have to match those of
// paintTexts, hence the added bold flag.
juce::String CustomListItemContentComponent::getShortenedTextsInFull() const {
    const auto column = textColumn();
    if (!column.has_value())
        return {};
    auto primaryFont = ui::makeSansFont20();
    primaryFont.setStyleFlags(primaryFont.getStyleFlags() | juce::Font::bold);
    const auto width = static_cast<float>(column->width);
    const bool shortened = primaryFont.getStringWidthFloat(primaryText) > width ||
                           ui::makeSansFont12().getStringWidthFloat(secondaryText) > width;
    if (!shortened)
        return {};
    return secondaryText.isEmpty() ? primaryText : primaryText + "\n" + secondaryText;
}

void CustomListItemContentComponent::paint(juce::Graphics& g) {
    // Until setRowData has stored a row there is nothing to draw.
    if (rowData.isVoid())
        return;
    const int w = static_cast<int>(getWidth() / 1.6);
    const int h = getHeight();
    const float d = static_cast<float>(h - 3);
    const auto card = [&] {
        g.setColour(kCard);
        g.fillRoundedRectangle(3.0f, 0.0f, w - 3.0f, d, 4.0f);
    };
    const auto border = [&] {
        g.setColour(kConnected);
        g.drawRoundedRectangle(3.0f, 1.0f, w - 4.0f, d, 4.0f, 2.0f);
    };
    const juce::Colour dimmed = isDisabled ? kDisabledText : ui::palette::nearWhite;
    // A disabled row gets no frame even for the connected product. The product branch below does
    // not use this flag and looks at isForConnectedProduct alone.
    const bool showBorder = isForConnectedProduct && !isDisabled;

    if (contentType == contentTypes::kSonocraftList) {
        const auto layout = presetRowLayout();
        if (!isDisabled)
            card();
        drawWithin(g, mainImageScaled, layout.main.getX(), layout.main.getY(), layout.main.getWidth(),
                   layout.main.getHeight());
        if (showBorder)
            border();
        // Painted after the frame, so the second picture and the artist circle lie on top of it
        // where they meet.
        if (showSecondImage)
            drawWithin(g, secondImageScaled, layout.second.getX(), layout.second.getY(), layout.second.getWidth(),
                       layout.second.getHeight());
        paintArtistCircle(g, layout.circle, layout.circleImage);
        paintTexts(g, *textColumn(), dimmed);
    } else if (contentType == contentTypes::kUserSonocraftList) {
        const int s2 = static_cast<int>(d * secondImageScale);
        const int width = static_cast<int>(s2 * aspectOf(mainImage, 1.0f));
        if (!isDisabled)
            card();
        drawWithin(g, mainImageScaled, 3, static_cast<int>(d / 2 - s2 / 2), width, s2);
        if (showBorder)
            border();
        paintTexts(g, *textColumn(), dimmed);
    } else if (contentType == contentTypes::kEffectList) {
        const int e = static_cast<int>(0.8f * d);
        const int width = static_cast<int>(e * aspectOf(mainImage, 1.357f));
        if (!isDisabled)
            card();
        drawWithin(g, mainImageScaled, 3, static_cast<int>(d / 2 - e / 2), width, e);
        paintTexts(g, *textColumn(), dimmed);
        if (showBorder)
            border();
    } else if (contentType == contentTypes::kProductList) {
        card();
        const int width = static_cast<int>(aspectOf(productImage, 1.0f) * d);
        drawWithin(g, productImageScaled, 3, 0, width, static_cast<int>(d));
        if (isForConnectedProduct)
            border();
        paintTexts(g, *textColumn(), ui::palette::nearWhite);
    } else if (contentType == contentTypes::kArtistList) {
        g.setColour(kCard);
        g.fillRoundedRectangle(3.5f, 0.0f, w - 3.5f, h - 3.5f, 4.0f);
        const int i = static_cast<int>(0.8 * (h - 3.5)) - 2;
        // i / 2 is a whole-number division: at height 63, with i 45, the circle starts at 29.75 -
        // 22 - 0.5 = 7.25.
        const float y = (h - 3.5f) / 2 - i / 2 + 3.5f - 4.0f;
        const juce::Rectangle<float> circle(14.0f, y, static_cast<float>(i), static_cast<float>(i));
        paintArtistCircle(g, circle, {14, static_cast<int>(y), i, i});
        paintTexts(g, *textColumn(), ui::palette::nearWhite);
    } else if (contentType == contentTypes::kBoardsList) {
        paintBoard(g);
    }
}

void CustomListItemContentComponent::paintArtistCircle(juce::Graphics& g, juce::Rectangle<float> circle,
                                                       juce::Rectangle<int> imageBox) const {
    // The disc is painted in any case, so a missing picture leaves a plain circle and a
    // transparent one shows the disc behind it.
    g.setColour(kArtistPlaceholder);
    g.fillEllipse(circle);
    if (!artistImageScaled.isValid())
        return;
    // Keeps the round clip to this method; the texts painted afterwards would otherwise be cut to
    // the circle.
    juce::Graphics::ScopedSaveState state(g);
    juce::Path clip;
    clip.addRoundedRectangle(circle, circle.getWidth() / 2.0f);
    g.reduceClipRegion(clip);
    drawWithin(g, artistImageScaled, imageBox.getX(), imageBox.getY(), imageBox.getWidth(), imageBox.getHeight());
}

// The settings button costs the bar some width: a card of 400 has a bar of 357 with the button and
// of 390 without it.
int CustomListItemContentComponent::boardBarWidth() const {
    const int w = static_cast<int>(getWidth() / 1.6);
    return settingsButton != nullptr ? static_cast<int>((w - 3) * 0.9) : w - 10;
}

// The one source of slot geometry for painting, hit tests and slot texts. k counts from 0 and is
// not checked. A bar of 357 with four slots gives boxes of 86 with gaps of 4, so slot 2 starts at
// 6 + 2 * 90 = 186. The minimum of 1 avoids dividing by zero on a board without slots.
juce::Rectangle<int> CustomListItemContentComponent::getBoardSlotBox(int k) const {
    const int n = juce::jmax(1, slots.size());
    const int b = getHeight() - 3;
    const int width = static_cast<int>((boardBarWidth() - 4.0 * (n - 1)) / n);
    return {6 + k * (width + 4), static_cast<int>(0.34 * b), width, static_cast<int>(0.6 * b)};
}

// Subtracting 2 splits the 4 pixel gap between the halves: if the second box starts at 186, points
// from 184 on belong to it.
bool CustomListItemContentComponent::isOnSecondBoardOfPair(juce::Point<int> point) const {
    return contentType == contentTypes::kBoardsList && hasTwoSlotsInABMode && slots.size() == 2 &&
           point.x >= getBoardSlotBox(1).getX() - 2;
}

// Points in a gap, outside the bar or on a slot without a preset name give an empty string.
juce::String CustomListItemContentComponent::getBoardSlotText(juce::Point<int> point) const {
    if (contentType != contentTypes::kBoardsList || boardId.isEmpty())
        return {};
    for (int k = 0; k < slots.size(); ++k) {
        const auto& slot = slots.getReference(k);
        const auto name = slot[keys::boardSonocraftName].toString();
        if (getBoardSlotBox(k).contains(point) && name.isNotEmpty())
            return BoardSlotText::whole(slot[keys::boardSonocraftEffectDisplayName1].toString(),
                                        slot[keys::boardSonocraftEffectDisplayName2].toString(), name);
    }
    return {};
}

void CustomListItemContentComponent::paintBoard(juce::Graphics& g) const {
    const int w = static_cast<int>(getWidth() / 1.6);
    const int h = getHeight();
    const int c = static_cast<int>(0.075 * h);
    const int number = rowIndex + 1;
    // A row without a board id shows only its number on a greyed card.
    if (boardId.isEmpty()) {
        g.setColour(kDisabledText);
        g.fillRoundedRectangle(3.0f, 0.0f, w - 3.0f, h - 3.0f, 4.0f);
        g.setColour(kBoardDark);
        ui::setSansFont16(g, true);
        g.drawText(juce::String(number), 9, 2, w, 20 - c, juce::Justification::centredLeft, true);
        return;
    }
    const int barWidth = boardBarWidth();
    const int b = h - 3;
    g.setColour(juce::Colours::white);
    g.fillRoundedRectangle(3.0f, 0.0f, w - 4.0f, h - 3.0f, 4.0f);
    g.setColour(juce::Colours::black);
    g.fillRoundedRectangle(6.0f, 0.34f * b, static_cast<float>(barWidth), 0.6f * b, 3.0f);
    ui::setSansFont16(g, true);
    g.drawText(juce::String(number), 9, 2, w, 20 - c, juce::Justification::centredLeft, true);
    // The name starts further right as the number gains digits, while its box keeps ending at 307:
    // row 12 starts at 30 and gets 277.
    const int nameX = number <= 9 ? 22 : number <= 99 ? 30 : 38;
    ui::setSansFont12(g, true);
    g.drawText(secondaryText.toUpperCase(), nameX, 3, 307 - nameX, 20 - c, juce::Justification::centred, true);
    if (canBeDragged) {
        const auto handle = getDragHandleBox().toFloat();
        const float middle = handle.getCentreY();
        juce::Path arrows;
        arrows.addTriangle(handle.getCentreX(), handle.getY(), handle.getRight(), middle - 1.0f, handle.getX(),
                           middle - 1.0f);
        arrows.addTriangle(handle.getX(), middle + 1.0f, handle.getRight(), middle + 1.0f, handle.getCentreX(),
                           handle.getBottom());
        g.fillPath(arrows);
    }
    const int n = slots.size();
    // This also leaves out the frame at the end, so an active board without slots is not framed.
    if (n == 0)
        return;
    const int boxWidth = getBoardSlotBox(0).getWidth();
    const int boxHeight = getBoardSlotBox(0).getHeight();
    const int boxY = getBoardSlotBox(0).getY();
    const bool allEmpty = std::all_of(slots.begin(), slots.end(), [](const juce::var& slot) {
        return slot[keys::boardSonocraftId].toString().isEmpty();
    });
    // A board without presets is one open socket across the bar; the halves
    // of an A/B row are boards of their own.
    const bool oneSocket = allEmpty && !hasTwoSlotsInABMode;
    if (oneSocket)
        paintEmptySlot(g, {6, boxY, n * boxWidth + 4 * (n - 1), boxHeight}, "EMPTY BOARD");
    // The effect type, then the preset's name: a half of an A/B row has room
    // for it on one line, a slot of several gets two.
    const auto effectFont = ui::getSonocraftEffectNameFont().withHeight(kSmallestSlotText);
    const auto nameFont = ui::getEffectName2Font().withHeight(hasTwoSlotsInABMode ? 12.0f : 11.0f);
    const int textWidth = boxWidth - 6;
    std::vector<BoardSlotText> texts;
    int nameLines = 0;
    // Every slot adds an entry, empty ones included, because the loop below reads texts by slot
    // index. The largest number of name lines then sets the height of the colour blocks for the
    // whole row.
    for (const auto& slot : slots) {
        texts.push_back(BoardSlotText::fit(slot[keys::boardSonocraftEffectDisplayName1].toString(),
                                           slot[keys::boardSonocraftEffectDisplayName2].toString(),
                                           slot[keys::boardSonocraftName].toString(), effectFont, nameFont,
                                           static_cast<float>(textWidth), hasTwoSlotsInABMode ? 1 : 2));
        nameLines = juce::jmax(nameLines, texts.back().nameLines.size());
    }
    // The colour blocks of a row line up below its texts, thinner when a name takes two lines.
    const int textBottom = boxY + 1 + kSlotLineHeight * (1 + nameLines);
    // At a row height of 73 the box starts at 23 and is 42 high. With one name line the blocks
    // start at 52 and gh is 5; with two the texts end at 57, the blocks start at 58 and gh drops
    // to 3. A single slot draws its text differently and ignores textBottom.
    const int f = n == 1 ? boxY + static_cast<int>(0.7 * boxHeight)
                         : juce::jmax(boxY + static_cast<int>(0.7 * boxHeight), textBottom + 1);
    const int gh = juce::jmax(1, juce::jmin(static_cast<int>(0.125 * boxHeight), (boxY + boxHeight - 1 - f) / 2));
    for (int k = 0; !oneSocket && k < n; ++k) {
        const juce::var& slot = slots.getReference(k);
        const juce::String id = slot[keys::boardSonocraftId].toString();
        // Such a slot is neither a preset nor an empty socket: nothing is drawn over the black
        // bar. It also keeps allEmpty false.
        if (id == "-1")
            continue;
        const juce::Rectangle<int> box = getBoardSlotBox(k);
        if (id.isEmpty()) {
            paintEmptySlot(g, box, hasTwoSlotsInABMode ? "EMPTY BOARD" : "EMPTY");
            continue;
        }
        g.setColour(juce::Colours::white);
        if (n == 1) {
            g.setFont(ui::getEffectName2Font().withHeight(14.0f));
            g.drawFittedText(slot[keys::boardSonocraftEffectDisplayName1].toString().toUpperCase() + " " +
                                 slot[keys::boardSonocraftEffectDisplayName2].toString().toUpperCase() + ": " +
                                 slot[keys::boardSonocraftName].toString(),
                             box.getX() + 3, box.getY() + static_cast<int>(0.16 * boxHeight), textWidth,
                             static_cast<int>(0.4 * boxHeight), juce::Justification::centred, 1,
                             BoardSlotText::kNarrowest);
        } else {
            const auto& text = texts[static_cast<size_t>(k)];
            int y = box.getY() + 1;
            g.setFont(effectFont);
            g.drawFittedText(text.effectLine, box.getX() + 3, y, textWidth, kSlotLineHeight,
                             juce::Justification::centred, 1, BoardSlotText::kNarrowest);
            g.setFont(nameFont);
            for (const auto& line : text.nameLines) {
                y += kSlotLineHeight;
                g.drawFittedText(line, box.getX() + 3, y, textWidth, kSlotLineHeight + 1, juce::Justification::centred,
                                 1, BoardSlotText::kNarrowest);
            }
        }
        const int half = (boxWidth - 2) / 2;
        // The value goes through int64 because an opaque ARGB colour does not fit a signed 32-bit
        // integer: 0xff000000 is 4278190080.
        const auto colour1 =
            juce::Colour(static_cast<juce::uint32>(static_cast<juce::int64>(slot[keys::boardSonocraftEffectColour1])));
        const auto colour2 =
            juce::Colour(static_cast<juce::uint32>(static_cast<juce::int64>(slot[keys::boardSonocraftEffectColour2])));
        const int x0 = box.getX() + 1;
        // The blocks form a two by two chequer, with colour1 at the top left and bottom right and
        // colour2 in the other two corners.
        g.setColour(colour1);
        g.fillRect(x0, f, half, gh);
        g.fillRect(x0 + half, f + gh, half, gh);
        g.setColour(colour2);
        g.fillRect(x0, f + gh, half, gh);
        g.fillRect(x0 + half, f, half, gh);
    }
    // The board the pedal plays is framed: the half of an A/B row, the whole slot bar of any other.
    if (isActiveBoard && hasTwoSlotsInABMode && n == 2) {
        g.setColour(kBoardDark);
        ui::setSansFont12(g, true);
        g.drawText("A", 6, 2, boxWidth, 20 - c, juce::Justification::centred, true);
        g.drawText("B", 6 + boxWidth + 4, 2, boxWidth, 20 - c, juce::Justification::centred, true);
        // With activeSlot 0 both halves keep their letters but neither is framed. For 2 and a box
        // width of 176 the frame starts at 6 + 180 = 186, where the second box does.
        if (activeSlot > 0) {
            g.setColour(kConnected);
            g.drawRoundedRectangle(
                juce::Rectangle<float>(6.0f + (activeSlot - 1) * (boxWidth + 4), static_cast<float>(boxY),
                                       static_cast<float>(boxWidth), static_cast<float>(boxHeight)),
                4.0f, 2.0f);
        }
    } else if (isActiveBoard) {
        g.setColour(kConnected);
        g.drawRoundedRectangle(6.0f, static_cast<float>(boxY), static_cast<float>(barWidth),
                               static_cast<float>(boxHeight), 4.0f, 2.0f);
    }
}

// Expects the toggle to hold its new state already. The list's open row is read before it is
// overwritten, so that the row open until now can be closed; one menu at most stays open.
void CustomListItemContentComponent::settingsButtonClicked() {
    const int prev = owner.getOpenRow();
    const bool on = settingsButton != nullptr && settingsButton->getToggleState();
    if (on) {
        openMenuAnimated();
        if (prev >= 0 && prev != rowIndex)
            owner.closeRowSettings(prev);
        owner.setOpenRow(rowIndex);
    } else {
        closeMenuAnimated();
        if (prev >= 0 && prev != rowIndex)
            owner.closeRowSettings(prev);
        owner.clearOpenRow();
    }
}

// Takes the same path as a click and then ends the slide at its final position. Returns false when
// there is no enabled menu to open, and true as well when it was open before.
bool CustomListItemContentComponent::openMenuAtOnce() {
    if (settingsButton == nullptr || !settingsButton->isEnabled() || getMenuButtons().empty())
        return false;
    if (!isSettingsOn()) {
        // Set without notification, so that settingsButtonClicked runs once, from the call below.
        settingsButton->setToggleState(true, juce::dontSendNotification);
        settingsButtonClicked();
    }
    animator.cancelAnimation(this, true);
    return true;
}

// Returns the existing buttons in their order from left to right. The row keeps ownership.
std::vector<juce::Button*> CustomListItemContentComponent::getMenuButtons() const {
    std::vector<juce::Button*> buttons;
    for (juce::Button* button :
         {static_cast<juce::Button*>(renameButton.get()), static_cast<juce::Button*>(copyButton.get()),
          static_cast<juce::Button*>(deleteButton.get())})
        if (button != nullptr)
            buttons.push_back(button);
    return buttons;
}

void CustomListItemContentComponent::openMenuAnimated() {
    animator.animateComponent(this, getBounds().withX(-menuWidth), 1.0f, 200, false, 1.0, 1.0);
}

void CustomListItemContentComponent::closeMenuAnimated() {
    // The width belongs to the slide's target because a row marked as deleted can end up wider by
    // kExtraWidthOnDelete; otherwise it stays as it is.
    const int width = getWidth() + (isMarkedDeleted && owner.hasOneRowMoreThanFits() ? kExtraWidthOnDelete : 0);
    animator.animateComponent(this, getBounds().withX(0).withWidth(width), 1.0f, 200, false, 1.0, 1.0);
}

// Leaves the list's open row to the caller. The toggle changes without notification, which would
// otherwise lead back into settingsButtonClicked.
void CustomListItemContentComponent::closeSettings() {
    closeMenuAnimated();
    if (isSettingsOn())
        settingsButton->setToggleState(false, juce::dontSendNotification);
}

void CustomListItemContentComponent::closeAtOnce() {
    // A slide still running would move the row again after it was put at x 0, so it is stopped
    // where it is first.
    animator.cancelAnimation(this, false);
    setTopLeftPosition(0, getY());
    if (isSettingsOn())
        settingsButton->setToggleState(false, juce::dontSendNotification);
}

// Works only on a row whose menu is open. It starts the item's slide upwards and marks the row;
// the deletion itself follows in changeListenerCallback when the animator has come to rest.
void CustomListItemContentComponent::animateDeletion() {
    if (!isSettingsOn())
        return;
    if (auto* item = getParentComponent()) {
        animator.animateComponent(item, item->getBounds().withY(-item->getHeight()), 20.0f, 300, false, 1.0, 2.0);
    }
    isMarkedDeleted = true;
    // The id is kept now, since the selection may be another one by the time the animation ends.
    idToDelete = owner.getSelectedUserSonocraftId();
    // Stops only this component's own slide. The item's animation runs on in the same animator,
    // and its end sets off the deletion.
    closeAtOnce();
    owner.clearOpenRow();
}

// Moves everything to its final place and delivers the waiting change message at once, so a marked
// deletion is sent before this returns.
void CustomListItemContentComponent::finishAnimations() {
    animator.cancelAllAnimations(true);
    animator.dispatchPendingMessages();
}

// Also called when animations start and when menu slides end, hence both tests. The mark is
// cleared before the call, so a further message cannot send the same deletion twice.
void CustomListItemContentComponent::changeListenerCallback(juce::ChangeBroadcaster*) {
    if (animator.isAnimating() || !isMarkedDeleted)
        return;
    isMarkedDeleted = false;
    owner.getOwner().deleteUserSonocraftAsync(idToDelete);
    idToDelete = {};
}

}  // namespace librarian
