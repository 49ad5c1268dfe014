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
    // The preset the editor edits, whatever the library has selected since,
    // is of the shipped content: a save keeps it under a new name.
    virtual bool isEditedSonocraftFactory() const = 0;
    virtual bool hasSelectedSonocraft() const = 0;
    virtual bool isCurrentUserSonocraft() const = 0;
    virtual juce::String getSelectedSonocraftId() const = 0;
    virtual juce::String getSelectedSonocraftName() const = 0;
    // Empty when the selected SonoCraft has no artist.
    virtual juce::String getSelectedSonocraftArtistName() const = 0;
    virtual juce::StringArray getArtistNames() = 0;
    virtual juce::File getXmlExportFolder() const = 0;
    virtual void setXmlExportFolder(const juce::File& folder) = 0;
    // Writes the XML file of the selected SonoCraft with these texts into the
    // export folder.
    virtual ExportOutcome exportSonocraftXml(const juce::String& artistName, const juce::String& sonocraftName,
                                             const juce::String& sonocraftId) = 0;
};

}  // namespace ui
