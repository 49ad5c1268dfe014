#pragma once

#include "ui/dialogs/ButtonDialog.h"
#include "ui/dialogs/DialogServicesIf.h"
#include "ui/dialogs/DirectoryChooserIf.h"
#include "ui/dialogs/ZaziredAriveXmlSonocraftSaveResultDialog.h"

namespace ui {

// Developer mode: export the SonoCraft open in the editor as a new XML
// SonoCraft with a chosen or typed artist, a title and a target directory.
class ZaziredAriveNewXmlSonocraftSaveDialog : public ButtonDialog, public juce::ComboBox::Listener {
public:
    static constexpr const char* newSonocraftIdPlaceholder = "ID_FOR_NEW_SONOCRAFTS_WILL_BE_GEN_IN_VORLANE";
    static constexpr const char* kRefusedCharacters =
        "Please use only characters and digits in the artist and sonocraft name";
    static constexpr const char* kEmptyArtist = "Please enter an artist name or select one from the drop-down list.";
    static constexpr const char* kEmptyTitle = "Please enter a name for the sonocraft.";
    static constexpr const char* kChooserTitle = "Choose a directory to save your SonoCraft XML";

    // The six children, top to bottom, above the footer.
    struct Layout {
        juce::Rectangle<int> artistsLabel, artistBox, artistNameLabel, artistNameEditor, titleLabel, titleEditor;
    };
    static Layout computeLayout(int width, int footerTop);

    ZaziredAriveNewXmlSonocraftSaveDialog(DialogServicesIf& services, DirectoryChooserIf& chooser,
                                          ZaziredAriveXmlSonocraftSaveResultDialog& resultDialog);
    ~ZaziredAriveNewXmlSonocraftSaveDialog() override;

    void cancel();
    // Checks the texts, then asks for the directory; the export follows when
    // one is chosen.
    void exportXml();

    juce::ComboBox& getArtistBox() { return artistBox; }
    juce::TextEditor& getArtistNameEditor() { return artistNameEditor; }
    juce::TextEditor& getTitleEditor() { return titleEditor; }

    void comboBoxChanged(juce::ComboBox* box) override;
    void resized() override;

private:
    void exportInto(const juce::File& folder, const juce::String& artist, const juce::String& title);

    DialogServicesIf& services;
    DirectoryChooserIf& chooser;
    ZaziredAriveXmlSonocraftSaveResultDialog& resultDialog;
    juce::Label artistsLabel{{}, "Existing Artists:"};
    juce::ComboBox artistBox;
    juce::Label artistNameLabel{{}, "Name of artist:"};
    juce::TextEditor artistNameEditor;
    juce::Label titleLabel{{}, "Title of sonocraft:"};
    juce::TextEditor titleEditor;
};

}  // namespace ui
