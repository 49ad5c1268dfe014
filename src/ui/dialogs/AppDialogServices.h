#pragma once

#include "model/AppModel.h"
#include "ui/dialogs/DialogServicesIf.h"

#include <juce_events/juce_events.h>

#include <functional>

namespace ui {

// The dialogs' services over the application model. The sends to the pedal
// and the XML writer belong to the application, which hands them in.
class AppDialogServices : public DialogServicesIf {
public:
    struct Options {
        // Sends command 0x40 for one end of the pedal; false when it was not sent.
        std::function<bool(bool toeDown)> sendCalibration;
        // Writes the XML file of the selected SonoCraft into the folder.
        std::function<ExportOutcome(const juce::String& artistName, const juce::String& sonocraftName,
                                    const juce::String& sonocraftId, const juce::File& folder)>
            writeXml;
        // Receives the export message (the controller's listener); may be null.
        juce::MessageListener* exportListener = nullptr;
        // Tells the user an address no browser opened, with the address.
        std::function<void(const juce::URL& address)> addressNotOpened;
    };

    static constexpr const char* kNoWriter = "No XML writer is available - nothing was written.";
    static constexpr const char* kNotConnected = "No pedal is connected.";

    AppDialogServices(model::AppModel& model, Options options);

    bool isSonocraftNameUnique(const juce::String& name, int modelId) override;
    int getConnectedProductId() const override;
    juce::String getSonocraftName(const juce::String& id) override;
    bool isBoardNameUnique(const juce::String& name) const override;

    juce::String getCurrentProductName() const override;
    juce::URL getFirmwareUpdateUrl() const override;
    void openInBrowser(const juce::URL& url) override;
    int getSelectorPositionCount() const override;
    bool switchesPlayEditWithToggle() const override;
    bool sendExpressionPedalCalibration(bool toeDown) override;

    void startPublicContentDownload() override;
    void cancelContentDownloads() override;
    void startCleanDatabaseAndDownload() override;
    void startBetaContentDownload() override;
    juce::StringArray getActivatedBetaProductNames() const override;
    void setShowWhatsNewPopup(bool show) override;

    bool isEditedSonocraftFactory() const override { return model.isEditedSonocraftFactory(); }
    bool hasEditedSonocraft() const override { return model.getEditedSonocraft() != nullptr; }
    bool isEditedSonocraftUser() const override { return model.isEditedSonocraftUser(); }
    juce::String getEditedSonocraftId() const override { return model.getEditedSonocraftId(); }
    juce::String getEditedSonocraftName() const override { return model.getEditedSonocraftName(); }
    juce::String getEditedSonocraftArtistName() const override;
    juce::StringArray getArtistNames() override;
    juce::File getXmlExportFolder() const override;
    void setXmlExportFolder(const juce::File& folder) override;
    ExportOutcome exportSonocraftXml(const juce::String& artistName, const juce::String& sonocraftName,
                                     const juce::String& sonocraftId) override;

private:
    model::AppModel& model;
    Options options;
};

}  // namespace ui
