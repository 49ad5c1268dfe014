#pragma once

#include <juce_core/juce_core.h>

namespace ui {

// What a developer XML export reports: whether the file was written, and the
// text the result dialog shows (the file's path, or why nothing was written).
struct ExportOutcome {
    bool written = false;
    juce::String text;
};

// What the dialogs need of the application model and controller. The main
// content component gives the real one (AppDialogServices); tests a fake.
class DialogServicesIf {
public:
    virtual ~DialogServicesIf() = default;

    // ---- names (database queries bind the name as a parameter) ----
    virtual bool isSonocraftNameUnique(const juce::String& name, int modelId) = 0;
    virtual int getConnectedProductId() const = 0;
    virtual juce::String getSonocraftName(const juce::String& id) = 0;
    virtual bool isBoardNameUnique(const juce::String& name) const = 0;

    // ---- the connected product ----
    virtual juce::String getCurrentProductName() const = 0;
    virtual juce::URL getFirmwareUpdateUrl() const = 0;
    virtual void openInBrowser(const juce::URL& url) = 0;
    // SonoCraft selector positions; -1 when the product has none.
    virtual int getSelectorPositionCount() const = 0;
    // Play and edit are switched with the toggle switch.
    virtual bool switchesPlayEditWithToggle() const = 0;
    // Sends the calibration of one end of the expression pedal; false when no
    // pedal is connected or the send failed.
    virtual bool sendExpressionPedalCalibration(bool toeDown) = 0;

    // ---- content ----
    virtual void startPublicContentDownload() = 0;
    // Stops the content downloads under way; they end as failed.
    virtual void cancelContentDownloads() = 0;
    virtual void startCleanDatabaseAndDownload() = 0;
    virtual void startBetaContentDownload() = 0;
    virtual juce::StringArray getActivatedBetaProductNames() const = 0;
    virtual void setShowWhatsNewPopup(bool show) = 0;

    // ---- the SonoCraft open in the editor (developer save and export) ----
    // Each reads the preset the editor edits, whatever the library has
    // selected since: the one a save writes and an export exports.
    // A preset of the shipped content is saved only under a new name.
    virtual bool isEditedSonocraftFactory() const = 0;
    virtual bool hasEditedSonocraft() const = 0;
    virtual bool isEditedSonocraftUser() const = 0;
    virtual juce::String getEditedSonocraftId() const = 0;
    virtual juce::String getEditedSonocraftName() const = 0;
    // Empty when the edited SonoCraft has no artist.
    virtual juce::String getEditedSonocraftArtistName() const = 0;
    virtual juce::StringArray getArtistNames() = 0;
    virtual juce::File getXmlExportFolder() const = 0;
    virtual void setXmlExportFolder(const juce::File& folder) = 0;
    // Writes the XML file of the edited SonoCraft, with its values as edited,
    // under these texts into the export folder.
    virtual ExportOutcome exportSonocraftXml(const juce::String& artistName, const juce::String& sonocraftName,
                                             const juce::String& sonocraftId) = 0;
};

}  // namespace ui
