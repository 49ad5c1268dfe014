/*
 * Fills and runs a preset's detail page: showSonocraftDetail reads one item into fields and child
 * components, resized places the children and paint draws the panel, title and author line around
 * them. The layout depends on the preset as well as the page's size, so showing a preset ends by
 * calling resized. A store runs as a small state machine whose state is the store button's
 * caption, moved on by storeToDevice, storeFinished and the timer. Whether the button is enabled
 * is worked out apart from that, from the preset's own state and a wait reason that outlives it.
 * Description edits go through the host, and savedDescription is the text that a cancelled edit
 * returns to.
 */
#include "ui/librarian/SonoCraftView.h"

#include "ui/librarian/ContentImages.h"
#include "ui/librarian/browse/BrowseKeys.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/lookandfeel/ShortenedText.h"
#include "ui/pages/CommandIds.h"

#include <algorithm>

namespace librarian {
namespace {

const juce::Colour kPage = ui::palette::darkest;
const juce::Colour kPanel = ui::palette::dark;
const juce::Colour kDisabled = ui::palette::greyBlue;
// With zero alpha the overlay adds nothing, so the cancel and save pictures keep their own
// colours. An opaque overlay such as nearWhite uses the picture only as a mask.
const juce::Colour kClear{0x00ffffff};

// The description is this wide when the page has room. It may shrink to kMinEditorWidth to keep a
// picture beside it; below that the picture is dropped instead.
constexpr int kEditorWidth = 360;
constexpr int kMinEditorWidth = 180;
// A side under this makes computeBodyLayout narrow the description. On a short page the picture
// may still go down to half of it, 48, before it is left out.
constexpr int kMinPictureSide = 96;
// From the description's right edge: its buttons' column, then a gap.
constexpr int kButtonColumn = 45;
constexpr int kPictureGap = 10;
constexpr const char* kPencil = "editsonocraftdetailviewdisabled_png";
constexpr int kTop = 154;

struct StorePicture {
    const char* formType;
    const char* picture;
};

// Store pictures by the lower-cased product form type.
constexpr StorePicture kStorePictures[] = {
    {"sonocraft amp", "transfertoamp_png"},
    {"sonocraft mini pedal", "transfertominitype_png"},
    {"sonocraft v4 type pedal", "transfertov4type_png"},
    {"sonocraft v2 type pedal", "transfertov2type_png"},
    {"sonocraft v5 type pedal board", "transfertoboard_png"},
    {"sonocraft v3 type pedal board", "transfertopalisadev3_png"},
};

// The first true makes JUCE resize the button to its picture, so a resized() of the page has to
// follow to restore the button's bounds. The final 0.0f is the alpha threshold of the hit test:
// transparent parts of the picture take clicks too.
void setPictures(juce::ImageButton& button, const juce::Image& normal, juce::Colour normalOverlay,
                 const juce::Image& over, juce::Colour overOverlay, const juce::Image& down, juce::Colour downOverlay) {
    button.setImages(true, true, true, normal, 1.0f, normalOverlay, over, 1.0f, overOverlay, down, 1.0f, downOverlay,
                     0.0f);
}

void setPicture(juce::ImageButton& button, const char* name, juce::Colour overlay) {
    const juce::Image picture = ui::getImageResource(name);
    setPictures(button, picture, overlay, picture, overlay, picture, overlay);
}

void showEnabled(juce::Component& component, bool shown) {
    component.setEnabled(shown);
    component.setVisible(shown);
}

// A missing property reads as an empty string, which showSonocraftDetail treats as "not given" for
// the lacked effect, the biography and the video id.
juce::String text(const juce::var& item, const juce::Identifier& key) {
    return item.getProperty(key, juce::String()).toString();
}

// A missing flag counts as false, so an item without these properties shows as not connected and
// not editable.
bool flag(const juce::var& item, const juce::Identifier& key) {
    return static_cast<bool>(item.getProperty(key, false));
}

// An image button with one picture in all states, hidden unless asked.
template <typename Button>
std::unique_ptr<Button> makeButton(juce::Component& parent, const char* picture, juce::Colour overlay,
                                   std::function<void()> onClick, bool visible) {
    // The caller's pointer owns the button; the parent only refers to it. addChildComponent leaves
    // a new component hidden, so the `visible` argument alone decides what shows at first.
    auto button = std::make_unique<Button>();
    setPicture(*button, picture, overlay);
    button->onClick = std::move(onClick);
    parent.addChildComponent(*button);
    button->setVisible(visible);
    return button;
}

}  // namespace

// Keeps a reference to the host and hands it on to the drop target, so the host must outlive the
// page. The click handlers capture `this`, which holds because the buttons are members and go with
// the page.
SonoCraftView::SonoCraftView(DetailHostIf& detailHost) : host(detailHost) {
    editProfileImageButton = makeButton<ui::ImageButtonNoBorder>(
        *this, kPencil, ui::palette::nearWhite, [this] { startProfileImageEdit(); }, false);
    cancelProfileImageButton = makeButton<ui::ImageButtonNoBorder>(
        *this, "cancel_png", kClear, [this] { cancelProfileImageEdit(); }, false);

    storeButton = std::make_unique<ui::ImageAndTextButtonWithBorder>("store");
    storeButton->onClick = [this] { storeButtonClicked(); };
    addAndMakeVisible(*storeButton);

    editButton = makeButton<ui::ImageButtonWithBorder>(
        *this, kPencil, ui::palette::nearWhite, [this] { editButtonClicked(); }, true);
    editDescriptionButton = makeButton<ui::ImageButtonNoBorder>(
        *this, kPencil, ui::palette::nearWhite, [this] { startDescriptionEdit(); }, false);
    cancelDescriptionButton = makeButton<ui::ImageButtonNoBorder>(
        *this, "cancel_png", kClear, [this] { cancelDescriptionEdit(); }, false);
    saveDescriptionButton = makeButton<ui::ImageButtonNoBorder>(
        *this, "save_png", kClear, [this] { saveDescription(); }, false);

    profileImageDropTarget = std::make_unique<UserProfileImageDragAndDropComponent>(host);
    addChildComponent(*profileImageDropTarget);

    favoriteButton = std::make_unique<ui::ImageButtonWithBorder>();
    const juce::Image favouriteOff = ui::getImageResource("buttonfavouriteoff2x_png");
    // An ImageButton draws its "down" picture while toggled on as well as while pressed, so the
    // "on" star passed here is also the lasting favourite state.
    setPictures(*favoriteButton, favouriteOff, ui::palette::nearWhite, favouriteOff, juce::Colours::white,
                ui::getImageResource("buttonfavouriteon2x_png"), ui::palette::nearWhite);
    // The toggle state flips before onClick runs, so favoriteButtonClicked already reads the state
    // the user asked for.
    favoriteButton->setClickingTogglesState(true);
    favoriteButton->onClick = [this] { favoriteButtonClicked(); };
    addAndMakeVisible(*favoriteButton);

    descriptionEditor = std::make_unique<SonoCraftViewTextEditor>();
    descriptionEditor->setMultiLine(true, true);
    descriptionEditor->setReturnKeyStartsNewLine(true);
    descriptionEditor->setIndents(0, 0);
    descriptionEditor->setTabKeyUsedAsCharacter(false);
    descriptionEditor->setColour(juce::TextEditor::textColourId, ui::palette::nearWhite);
    descriptionEditor->setColour(juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    descriptionEditor->setFont(ui::makeSansFont16());
    descriptionEditor->setLineSpacing(1.15f);
    // Two switches guard the text. Read-only follows the preset, in showSonocraftDetail; enabled
    // is turned on by startDescriptionEdit and off by endDescriptionEdit.
    descriptionEditor->setReadOnly(true);
    descriptionEditor->setEnabled(false);
    descriptionEditor->onEscapeKey = [this] { revertDescriptionText(); };
    addChildComponent(*descriptionEditor);

    videoLinkButton = std::make_unique<ui::HyperLinkButtonWithImageAndBorder>(
        ui::getImageResource("videoicon_png"), [this](const juce::URL& address) { host.openAddress(address); });
    addChildComponent(*videoLinkButton);

    artistImage = std::make_unique<ArtistImageComponent>();
    addAndMakeVisible(*artistImage);

    // Added after the artist picture so that it lies in front of it: computeBadge places the icon
    // over the picture's corner.
    effectIcon = std::make_unique<juce::ImageComponent>();
    effectIcon->setImagePlacement(juce::RectanglePlacement::centred);
    addAndMakeVisible(*effectIcon);

    editDescriptionButton->setTooltip("Edit the description");
    cancelDescriptionButton->setTooltip("Cancel the edit");
    saveDescriptionButton->setTooltip("Save the description");
    editProfileImageButton->setTooltip("Change the picture");
    cancelProfileImageButton->setTooltip("Keep the picture");
    favoriteButton->setTooltip("Favorite");
    videoLinkButton->setTooltip("Watch the video");

    // On a short page the picture's lower end reaches the description's edit buttons: keep them on top so
    // they stay whole and clickable.
    for (auto* button : {editDescriptionButton.get(), saveDescriptionButton.get(), cancelDescriptionButton.get()})
        button->toFront(false);
}

SonoCraftView::~SonoCraftView() {
    stopTimer();
}

// The comparison is exact, so the caller must lower-case the form type first. "sonocraft amp"
// finds "transfertoamp_png", while "SonoCraft Amp", an empty or an unknown type falls through to
// the pedal picture.
const char* SonoCraftView::storePictureFor(const juce::String& lowerCaseFormType) {
    for (const auto& entry : kStorePictures)
        if (lowerCaseFormType == entry.formType)
            return entry.picture;
    return "transfertopedal_png";
}

// Setting the picture again also resets the button's size; showSonocraftDetail puts it right with
// its closing resized().
void SonoCraftView::setEditButtonOverlay(juce::Colour overlay) {
    setPicture(*editButton, kPencil, overlay);
}

// The order matters: a running store sequence ends while storeButtonText is still the old
// preset's, then the fields are filled, and the layout comes last because it reads isUser, the
// icon and the video link's visibility.
void SonoCraftView::showSonocraftDetail(const juce::var& item) {
    // A store of the preset shown before is no longer this page's to tell.
    if (isTimerRunning())
        endStoreSequence();
    const bool connected = flag(item, keys::isForConnectedProduct);
    const bool canEdit = flag(item, keys::canBeEdited);
    effectDisabled = flag(item, keys::sonocraftEffectDisabled);
    const juce::String formType = text(item, keys::productFormType).toLowerCase();
    const juce::String productType = text(item, keys::productType);

    // Must be set before the edit and store tips are built, since connectPedalTip reads it.
    productName = text(item, keys::productName);
    // A preset that cannot be edited hides the button. One that could be, but whose pedal is not
    // connected, shows it disabled with a tip naming what to connect.
    editButton->setEnabled(canEdit && connected);
    editButton->setVisible(canEdit);
    editButton->setTooltip(connected ? juce::String(kEditTip) : connectPedalTip(kEditAction));

    storeButtonText = "Store in " + productType;
    storeButton->setImage(ui::getImageResource(storePictureFor(formType)), 0.8f);
    // The closing resized() gives the store button the bounds it already has when the page's size
    // is unchanged, and JUCE does not call a component's resized() for that. Hence the direct call
    // for the new picture.
    if (!storeButton->getBounds().isEmpty())  // else its first layout scales the picture
        storeButton->resized();
    // Replaces the field and not just the caption, so endStoreSequence would restore this text
    // too. isStoreCaption does not accept it, so a click could not start a store either.
    if (effectDisabled)
        storeButtonText = kNotEnoughResourcesText;
    const juce::String lackedEffect = text(item, keys::pedalLacksEffect);
    // lackedEffect serves twice: any text in it blocks the store, and the same text becomes the
    // tip. An active button therefore has an empty tip.
    const bool active = connected && !effectDisabled && lackedEffect.isEmpty();
    storeButton->setButtonText(storeButtonText);
    storeActive = active;
    // Not enough resources is the caption's to say; a missing pedal or effect the tip's.
    storeTip = !connected ? connectPedalTip(kStoreAction) : lackedEffect;
    showStoreState();
    setEditButtonOverlay(active ? ui::palette::nearWhite : kDisabled);

    sonocraftId = text(item, keys::sonocraftId);
    sonocraftName = (effectDisabled ? juce::String(kNotAudiblePrefix) : juce::String()) + text(item, keys::primaryText);
    secondaryText = text(item, keys::secondaryText);
    isUser = flag(item, keys::isUser);
    favoriteButton->setVisible(!isUser);
    favoriteButton->setEnabled(!isUser);

    // A path ending in "/" records no picture: the last one stays.
    const juce::String artistPath = text(item, keys::artistImage);
    // An empty path does not end in "/", so it is loaded like any other and its result replaces
    // the previous preset's picture.
    if (!artistPath.endsWith("/"))
        artistPicture = loadContentImage(artistPath);
    artistImage->setIsUserPicture(isUser);
    cancelProfileImageButton->setEnabled(false);
    cancelProfileImageButton->setVisible(false);
    profileImageDropTarget->setVisible(false);

    effectIconImage = loadContentImage(text(item, keys::effectIcon));
    // Image equality tests whether both share the same pixel data, not whether they look alike, so
    // an equal picture loaded separately still counts as changed.
    if (!(effectIconImage == effectIcon->getImage())) {
        effectIcon->setImage(effectIconImage);
        effectIcon->repaint();
    }
    artistImage->setSourcePicture(artistPicture);
    artistImage->repaint();

    juce::String description = text(item, keys::sonocraftDescription);
    // The biography is joined to the shown text only for presets that are not the user's. The edit
    // button below needs isUser, so that joined text is not offered for editing.
    if (!isUser) {
        const juce::String biography = text(item, keys::artistBiography);
        if (biography.isNotEmpty())
            description += "\n\nBiography:\n" + biography;
    }
    descriptionEditor->setText(description, false);
    savedDescription = description;

    if (isUser && canEdit) {
        if (description.isEmpty()) {
            descriptionEditor->setText(descriptionPlaceholder, false);
            // The placeholder becomes the saved text as well, so Escape or Cancel brings it back
            // instead of an empty editor.
            savedDescription = descriptionPlaceholder;
        }
        descriptionEditor->setReadOnly(false);
        // Focusing the editor selects the whole text, so typing replaces the placeholder.
        descriptionEditor->setSelectAllWhenFocused(true);
        showEnabled(*editDescriptionButton, true);
    } else {
        descriptionEditor->setReadOnly(true);
        descriptionEditor->setSelectAllWhenFocused(false);
        showEnabled(*editDescriptionButton, false);
    }
    showEnabled(*saveDescriptionButton, false);
    showEnabled(*cancelDescriptionButton, false);

    const juce::String videoId = text(item, keys::youTubeId);
    // The address is read only here, so setVideoPageAddress must come before the preset is shown;
    // a later change takes effect with the next one. The id is escaped as a parameter: "&" becomes
    // "%26".
    if (videoId.isNotEmpty() && videoPageAddress.isNotEmpty()) {
        videoLinkButton->setURL(juce::URL(videoPageAddress + juce::URL::addEscapeChars(videoId, true)));
        videoLinkButton->setVisible(true);
    } else {
        videoLinkButton->setVisible(false);
    }
    descriptionEditor->setCaretPosition(0);
    // Without dontSendNotification, showing a preset would run favoriteButtonClicked and write the
    // state back to the host.
    favoriteButton->setToggleState(flag(item, keys::isFavorite), juce::dontSendNotification);

    resized();
    repaint();
}

void SonoCraftView::refreshName() {
    // An empty answer keeps the present title. Only a repaint is needed, as the title is painted
    // and no child's place depends on it.
    const juce::String stored = host.getSonocraftName(sonocraftId);
    if (stored.isNotEmpty()) {
        sonocraftName = stored;
        repaint();
    }
}

void SonoCraftView::disableStoreButton() {
    // With storeActive false a wait reason is ignored, so the connect tip is what shows. The next
    // showSonocraftDetail works both fields out again.
    storeActive = false;
    storeTip = connectPedalTip(kStoreAction);
    showStoreState();
}

void SonoCraftView::setStoreWait(const juce::String& reason) {
    // Kept apart from storeActive so that clearing the reason brings back whatever the current
    // preset allows, even if the preset changed during the wait.
    storeWaitReason = reason;
    showStoreState();
}

void SonoCraftView::showStoreState() {
    // A wait matters only to a preset that could be stored. With storeActive false, the lasting
    // obstacle in storeTip is told rather than the passing one.
    const bool waits = storeActive && storeWaitReason.isNotEmpty();
    storeButton->setEnabled(storeActive && !waits);
    storeButton->setTooltip(waits ? storeWaitReason : storeTip);
}

juce::String SonoCraftView::connectPedalTip(const juce::String& action) const {
    const juce::String tip = "Connect a pedal to " + action;
    return productName.isEmpty() ? tip : tip + ": it is made for the " + productName;
}

// The caption is built from the item's product type, so a type other than Pedal, Amp or Board
// gives a button whose click does nothing until its caption is added here.
bool SonoCraftView::isStoreCaption(const juce::String& caption) {
    return caption == "Store in Pedal" || caption == "Store in Amp" || caption == "Store in Board";
}

void SonoCraftView::storeButtonClicked() {
    // The button stays enabled during a store; it is the caption check that stops a second click,
    // because "Saving" and "saved" are not store captions.
    if (storeButton->isEnabled() && isStoreCaption(storeButton->getButtonText()))
        storeToDevice();
}

void SonoCraftView::storeToDevice() {
    // The caption and the cleared confirmation must be in place before the command goes out:
    // storeFinished ignores a report unless the caption is kSavingText, and an old confirmation
    // would pass for this store's.
    savingShownSince = savedShownSince = host.getMillisecondCounter();
    storeConfirmed = false;
    storeButton->setButtonText(kSavingText);
    storeButton->setTextOnly(true);
    storeButton->setToggleState(true, juce::dontSendNotification);
    // Started ahead of the command, since a failure reported from within it stops the timer;
    // starting afterwards would set it running again with no store to show.
    startTimer(kStatusTimerMs);
    // Last: the store may be over before the command returns.
    host.invokeCommand(ui::commands::userPressedStoreToPedalInDetailView);
}

void SonoCraftView::storeFinished(bool stored) {
    // A report that comes after another preset was shown finds a different caption and is dropped.
    if (storeButton->getButtonText() != kSavingText)
        return;
    // Success only sets a flag, and the timer changes the caption, so "Saving" stays readable even
    // when the pedal answers at once.
    if (stored)
        storeConfirmed = true;
    else
        endStoreSequence();
}

// Restores the caption and look but leaves the enabled state alone, which belongs to
// showStoreState.
void SonoCraftView::endStoreSequence() {
    storeButton->setButtonText(storeButtonText);
    storeButton->setToggleState(false, juce::dontSendNotification);
    storeButton->setTextOnly(false);
    stopTimer();
}

// With ticks exactly on time, a store begun at 1000 ms and confirmed at 1100 still shows "Saving"
// at 1500, because 500 is not more than 500. It shows "saved" at 2000 and the store caption at
// 3000. With no report the caption stays at "Saving" until another preset is shown.
void SonoCraftView::timerCallback() {
    const juce::String caption = storeButton->getButtonText();
    const juce::uint32 now = host.getMillisecondCounter();
    // Each status stays long enough to be read; "saved" only once the pedal said so.
    if (caption == kSavingText) {
        // The unsigned difference stays right when the millisecond counter wraps: from 0xFFFFFF00
        // to 100 it gives 356.
        if (storeConfirmed && static_cast<juce::int32>(now - savingShownSince) > kStatusTimerMs) {
            savingShownSince = savedShownSince = now;
            storeButton->setButtonText(kSavedText);
        }
    } else if (caption == kSavedText) {
        if (static_cast<juce::int32>(now - savedShownSince) > kStatusTimerMs) {
            savedShownSince = now;
            endStoreSequence();
        }
    }
}

void SonoCraftView::editButtonClicked() {
    host.invokeCommand(ui::commands::editSonocraft);
}

void SonoCraftView::favoriteButtonClicked() {
    // The star shows what the library holds: a refused change puts it back.
    const bool favorite = favoriteButton->getToggleState();
    // The button has already flipped when this runs. Putting it back without a notification keeps
    // the refusal from asking the host again.
    if (!host.setFavorite(favorite))
        favoriteButton->setToggleState(!favorite, juce::dontSendNotification);
}

void SonoCraftView::startDescriptionEdit() {
    // Must precede the focus request, as a disabled component cannot take the keyboard focus; the
    // select-all setting must precede it too, since it acts when focus arrives.
    descriptionEditor->setEnabled(true);
    descriptionEditor->setSelectAllWhenFocused(true);
    descriptionEditor->grabKeyboardFocus();
    showEnabled(*cancelDescriptionButton, true);
    showEnabled(*saveDescriptionButton, true);
    showEnabled(*editDescriptionButton, false);
}

// Common end of saving and cancelling. It does not touch the text, so the caller settles that
// first.
void SonoCraftView::endDescriptionEdit() {
    showEnabled(*cancelDescriptionButton, false);
    showEnabled(*saveDescriptionButton, false);
    showEnabled(*editDescriptionButton, true);
    descriptionEditor->setEnabled(false);
}

void SonoCraftView::saveDescription() {
    // The editor takes over what the host returns, not what was typed, so the page agrees with the
    // library even when the change was altered or refused.
    const juce::String stored = host.updateSelectedSonocraftDescription(descriptionEditor->getText());
    // None stored (a first one the library refused) shows the placeholder, as the preset's detail does.
    const juce::String shown = stored.isEmpty() ? descriptionPlaceholder : stored;
    // setText skips a text equal to the present one, so emptying the editor first forces a real
    // replacement. The second call also sends the change notification, which cancelling does not.
    descriptionEditor->setText({}, false);
    descriptionEditor->setText(shown, true);
    savedDescription = shown;
    endDescriptionEdit();
}

void SonoCraftView::cancelDescriptionEdit() {
    descriptionEditor->setText({}, false);
    descriptionEditor->setText(savedDescription, false);
    endDescriptionEdit();
}

// Unlike cancelDescriptionEdit this leaves the edit open: the save and cancel buttons stay and the
// user can go on typing.
void SonoCraftView::revertDescriptionText() {
    descriptionEditor->setText(savedDescription, false);
}

void SonoCraftView::startProfileImageEdit() {
    artistImage->setVisible(false);
    profileImageDropTarget->setVisible(true);
    showEnabled(*editProfileImageButton, false);
    // Cancel is offered only when there is a picture to go back to.
    showEnabled(*cancelProfileImageButton, artistPicture.isValid());
}

// Also run by each layout that has room for a picture, so resizing the page or showing a preset
// ends a picture edit.
void SonoCraftView::showArtistPicture() {
    artistImage->setVisible(true);
    profileImageDropTarget->setVisible(false);
    showEnabled(*editProfileImageButton, false);
    showEnabled(*cancelProfileImageButton, false);
}

// At 900 by 600 the description keeps 360 and the picture's side is 351, limited by the store
// button. At 500 by 600 only 95 would remain, so the side becomes 96 and the description 314,
// which puts the picture at x 389, just 55 right of the description. At width 350 the description
// would fall to 164, so the picture goes and the description takes 270.
SonoCraftView::BodyLayout SonoCraftView::computeBodyLayout(int w, int h) {
    constexpr int left = 20;
    // The description's lower end is then kTop + h - 279 = h - 125, which is 40 above the store
    // button.
    const int descriptionHeight = h - 279;
    const int right = w - 15;                   // inside the panel, which ends at w - 5
    const int aboveStore = h - 85 - 10 - kTop;  // clear of the store button
    // The description's edit buttons sit at its lower end: a picture that
    // reaches down to them keeps right of their column.
    const int buttonsTop = descriptionHeight - 78 - 5;
    const int designed =
        static_cast<int>(static_cast<float>(static_cast<int>(static_cast<float>(w) * 0.99f) - kEditorWidth) * 0.8f);
    // Takes the smallest of the designed size, the width left over and the height left over. Side
    // and buttonsTop are both measured down from kTop, so a larger side means the picture reaches
    // the buttons' rows and must give up their column too.
    const auto sideBeside = [&](int descriptionWidth) {
        const int descriptionRight = left + descriptionWidth;
        int side = std::min({designed, right - descriptionRight - kPictureGap, aboveStore});
        if (side > buttonsTop)
            side = std::min(side, right - descriptionRight - kButtonColumn - kPictureGap);
        return side;
    };

    int descriptionWidth = kEditorWidth;
    int side = sideBeside(descriptionWidth);
    if (side < kMinPictureSide) {
        // The picture gets its minimum first, or less on a short page, and the description takes
        // what remains.
        side = std::min(kMinPictureSide, aboveStore);
        descriptionWidth = std::min(kEditorWidth, right - side - kPictureGap - kButtonColumn - left);
        if (descriptionWidth < kMinEditorWidth || side < kMinPictureSide / 2) {
            side = 0;
            descriptionWidth = std::min(kEditorWidth, right - kButtonColumn - left);
        }
    }
    BodyLayout layout;
    layout.description = {left, kTop, std::max(0, descriptionWidth), descriptionHeight};
    if (side > 0)
        layout.picture = {right - side, kTop, side, side};
    return layout;
}

void SonoCraftView::resized() {
    const int w = getWidth();
    const int h = getHeight();
    const auto body = computeBodyLayout(w, h);

    descriptionEditor->setBounds(body.description);
    descriptionEditor->setVisible(true);
    storeButton->setBounds(10, h - 85, w - 25, 70);
    // The user's own presets have no star, so the edit button takes its place at w - 52. With a
    // video link, the link stands at w - 100 and the edit button moves left of it.
    int editX = isUser ? w - 52 : w - 100;
    if (videoLinkButton->isVisible()) {
        videoLinkButton->setBounds(w - 100, 69, 40, 40);
        editX = w - 147;
    }
    editButton->setBounds(editX, 69, 40, 40);
    favoriteButton->setBounds(w - 52, 69, 40, 40);

    const auto editor = descriptionEditor->getBounds();
    editDescriptionButton->setBounds(editor.getRight() + 5, editor.getBottom() - 33, 40, 40);
    // Save shares the edit button's place, as the two are shown in turn.
    saveDescriptionButton->setBounds(editDescriptionButton->getX(), editor.getBottom() - 33, 40, 40);
    // The 78 is also in computeBodyLayout's buttonsTop; change both together, or the picture may
    // cover this button.
    cancelDescriptionButton->setBounds(saveDescriptionButton->getX(), editor.getBottom() - 78, 40, 40);

    const auto& picture = body.picture;
    const int side = picture.getWidth();
    artistImage->setBounds(picture);
    editProfileImageButton->setBounds(picture.getCentreX() - 20, picture.getBottom() + 5, 40, 40);
    cancelProfileImageButton->setBounds(editProfileImageButton->getBounds());
    profileImageDropTarget->setBounds(picture);

    effectIcon->setBounds(computeBadge(picture, effectIconImage));

    if (side > 0) {
        effectIcon->setVisible(true);
        showArtistPicture();
    } else {
        effectIcon->setVisible(false);
        artistImage->setVisible(false);
        profileImageDropTarget->setVisible(false);
        showEnabled(*editProfileImageButton, false);
        showEnabled(*cancelProfileImageButton, false);
    }
}

juce::Rectangle<int> SonoCraftView::computeBadge(juce::Rectangle<int> picture, const juce::Image& icon) {
    // Besides giving an empty badge, this keeps the division by the icon's height below from
    // meeting zero.
    if (!icon.isValid() || picture.isEmpty())
        return {picture.getX(), picture.getBottom(), 0, 0};
    // A quarter of the picture, but never too small to make out nor larger
    // than the controls beside it: the picture grows with the window, the
    // icon it carries only so far.
    const int height = juce::jlimit(kMinBadge, kMaxBadge, picture.getHeight() / 4);
    // Keeps the icon's proportions. A picture of side 351 gives 87, limited to 64; a 200 by 100
    // icon is then 128 wide and starts 25 left of the picture.
    const int width = juce::roundToInt(static_cast<float>(height) * static_cast<float>(icon.getWidth()) /
                                       static_cast<float>(icon.getHeight()));
    // On the picture's lower left edge, a fifth of it outside.
    return {picture.getX() - width / 5, picture.getBottom() - height, width, height};
}

// The star's width is taken off even when it is hidden. At width 900 with edit and video buttons
// this gives 733, so a title starting at 19 ends at 752, just before the edit button at 753.
int SonoCraftView::getTitleWidth() const {
    int width = getWidth() - favoriteButton->getWidth() - 37;
    for (const juce::Component* button :
         {static_cast<juce::Component*>(editButton.get()), static_cast<juce::Component*>(videoLinkButton.get())})
        if (button->isVisible())
            width -= button->getWidth() + 5;
    return width;
}

juce::String SonoCraftView::getTooltip() {
    // Must be the bold font that paint uses for the title, or the tip would misjudge whether the
    // title was shortened.
    auto font = ui::makeSansFont28();
    font.setStyleFlags(font.getStyleFlags() | juce::Font::bold);
    // The title's line, centred on the height the page paints it at.
    const juce::Rectangle<int> titleLine(19, kTitleCentreY - 20, getTitleWidth(), 40);
    if (!titleLine.contains(getMouseXYRelative()) ||
        font.getStringWidthFloat(sonocraftName) <= static_cast<float>(titleLine.getWidth()))
        return {};
    return sonocraftName;
}

void SonoCraftView::paint(juce::Graphics& g) {
    const int w = getWidth();
    const int h = getHeight();
    // Read before a font is set, so this is the default font's height. kTitleCentreY counts on 14
    // for it; the tooltip's area would drift from the title if this changed.
    const float y0 = 54.0f + 15.0f + g.getCurrentFont().getHeight();
    g.fillAll(kPage);
    g.setColour(kPanel);
    g.fillRoundedRectangle(0.0f, 54.0f, static_cast<float>(w - 5), static_cast<float>(h - 59), 7.0f);

    g.setColour(ui::palette::nearWhite);
    ui::setBoldSansFont28(g);
    // The box is one pixel high, so centredLeft centres the line on y0 rather than placing its top
    // there.
    g.drawText(ui::shortenKeepingEnd(sonocraftName, g.getCurrentFont(), static_cast<float>(getTitleWidth())), 19,
               static_cast<int>(y0), getTitleWidth(), 1, juce::Justification::centredLeft, true);

    ui::setSansFont16(g, false);
    const float y1 = y0 + 1.8f * g.getCurrentFont().getHeight();
    g.drawFittedText("by " + secondaryText, 19, static_cast<int>(y1), w, 1, juce::Justification::centredLeft, 1);

    // A darker field marks the text as the user's own; it shows through the editor's transparent
    // background. It extends 7 to the left, above and below but ends flush on the right, clear of
    // the buttons that start 5 further on.
    if (isUser) {
        const auto editor = descriptionEditor->getBounds();
        g.setColour(kPage);
        g.fillRoundedRectangle(editor.getX() - 7.0f, editor.getY() - 7.0f, editor.getWidth() + 7.0f,
                               editor.getHeight() + 14.0f, 7.0f);
    }
}

}  // namespace librarian
