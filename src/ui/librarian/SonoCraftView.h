#pragma once

#include "ui/librarian/ArtistImageComponent.h"
#include "ui/librarian/DetailHostIf.h"
#include "ui/librarian/SonoCraftViewTextEditor.h"
#include "ui/librarian/UserProfileImageDragAndDropComponent.h"
#include "ui/pages/HyperLinkButtonWithImageAndBorder.h"
#include "ui/pages/ImageAndTextButtonWithBorder.h"
#include "ui/pages/ImageButtonNoBorder.h"
#include "ui/pages/ImageButtonWithBorder.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace librarian {

// The preset page of the detail pane: title and artist, the artist's picture
// with the effect icon, the description (editable for the user's own
// presets), store and edit buttons, the favourite toggle and the video link.
// Message thread only (its timer included), so it takes no lock.
class SonoCraftView : public juce::Component, public juce::Timer, public juce::TooltipClient {
public:
    static constexpr const char* kSavingText = "Saving SonoCraft";
    static constexpr const char* kSavedText = "SonoCraft saved successfully";
    static constexpr const char* kNotEnoughResourcesText = "Not enough resources to run this SonoCraft";
    static constexpr const char* kNotAudiblePrefix = "(Not audible) ";
    static constexpr const char* kDescriptionPlaceholder = "Add a description here";
    static constexpr const char* kEditTip = "Open in the editor";
    static constexpr const char* kStoreAction = "store this SonoCraft in it";
    static constexpr const char* kEditAction = "edit this SonoCraft";
    static constexpr int kStatusTimerMs = 500;
    // Where the title's line is centred: below the panel's top edge, one
    // default text line down.
    static constexpr int kTitleCentreY = 54 + 15 + 14;

    explicit SonoCraftView(DetailHostIf& host);
    ~SonoCraftView() override;

    // Fills the page from one "Sonocraft item" of a detail description.
    void showSonocraftDetail(const juce::var& item);
    // The stored name replaces the title (without the not-audible prefix).
    void refreshName();
    // The pedal is gone: nothing can be stored, and the button says why on hover.
    void disableStoreButton();
    // While `reason` is not empty a store waits: the button stays disabled,
    // saying the reason on hover, through every preset the page shows.
    void setStoreWait(const juce::String& reason);
    // The watch-page address a preset's video id is appended to.
    void setVideoPageAddress(const juce::String& address) { videoPageAddress = address; }

    void storeButtonClicked();
    // The store is over: "saved" shows only when the pedal confirmed it; the
    // store caption comes back at once when it did not.
    void storeFinished(bool stored);
    void editButtonClicked();
    void favoriteButtonClicked();
    void startDescriptionEdit();
    void saveDescription();
    void cancelDescriptionEdit();
    void revertDescriptionText();
    void startProfileImageEdit();
    void cancelProfileImageEdit() { showArtistPicture(); }

    // The store picture for a lower-cased product form type.
    static const char* storePictureFor(const juce::String& lowerCaseFormType);

    // The description and, right of it and its buttons, the artist picture's
    // square (empty when a page is too narrow for both). A narrow page
    // narrows the description rather than cut the picture or the buttons.
    struct BodyLayout {
        juce::Rectangle<int> description;
        juce::Rectangle<int> picture;
    };
    static BodyLayout computeBodyLayout(int width, int height);
    // Where the effect icon sits on the artist picture; empty without either.
    static juce::Rectangle<int> computeBadge(juce::Rectangle<int> picture, const juce::Image& icon);
    static constexpr int kMinBadge = 32;
    static constexpr int kMaxBadge = 64;

    // The title in full while the pointer is on it and it is shortened.
    juce::String getTooltip() override;

    const juce::String& getSonocraftId() const { return sonocraftId; }
    const juce::String& getTitle() const { return sonocraftName; }
    const juce::String& getSecondaryText() const { return secondaryText; }
    const juce::String& getSavedDescription() const { return savedDescription; }
    const juce::String& getStoreButtonText() const { return storeButtonText; }
    const juce::Image& getArtistPicture() const { return artistPicture; }
    ui::ImageAndTextButtonWithBorder& getStoreButton() { return *storeButton; }
    ui::ImageButtonWithBorder& getEditButton() { return *editButton; }
    ui::ImageButtonWithBorder& getFavoriteButton() { return *favoriteButton; }
    ui::ImageButtonNoBorder& getEditDescriptionButton() { return *editDescriptionButton; }
    ui::ImageButtonNoBorder& getSaveDescriptionButton() { return *saveDescriptionButton; }
    ui::ImageButtonNoBorder& getCancelDescriptionButton() { return *cancelDescriptionButton; }
    SonoCraftViewTextEditor& getDescriptionEditor() { return *descriptionEditor; }
    ui::HyperLinkButtonWithImageAndBorder& getVideoLinkButton() { return *videoLinkButton; }
    ArtistImageComponent& getArtistImage() { return *artistImage; }
    juce::ImageComponent& getEffectIcon() { return *effectIcon; }
    UserProfileImageDragAndDropComponent& getProfileImageDropTarget() { return *profileImageDropTarget; }
    bool isStoreSequenceRunning() const { return isTimerRunning(); }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;

private:
    // The title's width: the page less the buttons that share its line.
    int getTitleWidth() const;
    void storeToDevice();
    void showArtistPicture();
    void endStoreSequence();
    void setEditButtonOverlay(juce::Colour overlay);
    // The store button enabled as the preset and the pedal allow, unless a store waits.
    void showStoreState();
    void endDescriptionEdit();
    static bool isStoreCaption(const juce::String& text);
    // What a control that needs the preset's pedal says while it is disabled.
    juce::String connectPedalTip(const juce::String& action) const;

    DetailHostIf& host;
    juce::String sonocraftId;
    bool isUser = false;
    bool effectDisabled = false;
    juce::String sonocraftName;
    juce::String secondaryText;
    juce::String productName;
    juce::Image artistPicture;
    juce::Image effectIconImage;
    juce::String storeButtonText;
    // The preset can go to the pedal; otherwise `storeTip` says why not.
    bool storeActive = false;
    juce::String storeTip;
    juce::String storeWaitReason;
    juce::String descriptionPlaceholder{kDescriptionPlaceholder};
    juce::String savedDescription;
    juce::String videoPageAddress;

    std::unique_ptr<ui::ImageButtonNoBorder> editProfileImageButton;
    std::unique_ptr<ui::ImageButtonNoBorder> cancelProfileImageButton;
    std::unique_ptr<ui::ImageAndTextButtonWithBorder> storeButton;
    std::unique_ptr<ui::ImageButtonWithBorder> editButton;
    std::unique_ptr<ui::ImageButtonNoBorder> editDescriptionButton;
    std::unique_ptr<ui::ImageButtonNoBorder> cancelDescriptionButton;
    std::unique_ptr<ui::ImageButtonNoBorder> saveDescriptionButton;
    std::unique_ptr<UserProfileImageDragAndDropComponent> profileImageDropTarget;
    std::unique_ptr<ui::ImageButtonWithBorder> favoriteButton;
    std::unique_ptr<SonoCraftViewTextEditor> descriptionEditor;
    std::unique_ptr<ui::HyperLinkButtonWithImageAndBorder> videoLinkButton;
    std::unique_ptr<ArtistImageComponent> artistImage;
    std::unique_ptr<juce::ImageComponent> effectIcon;

    juce::uint32 savingShownSince = 0;
    juce::uint32 savedShownSince = 0;
    // The pedal has confirmed the store the caption says is being saved.
    bool storeConfirmed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SonoCraftView)
};

}  // namespace librarian
