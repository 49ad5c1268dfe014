/*
 * Answers the dialogs' questions and requests by passing them to the application model, and uses
 * the callbacks in options for sending the calibration, writing XML and reporting an address that
 * did not open. Nothing is cached here, so an answer reflects the model at the time of the call.
 * The model is held by reference and has to outlive this object. Each callback is tested before
 * use, so the application may leave one out.
 */
#include "ui/dialogs/AppDialogServices.h"

#include "ui/dialogs/AddressOpener.h"

#include "ui/pages/ExportSonocraftMessage.h"

namespace ui {

AppDialogServices::AppDialogServices(model::AppModel& modelToUse, Options optionsToUse)
    : model(modelToUse), options(std::move(optionsToUse)) {}

bool AppDialogServices::isSonocraftNameUnique(const juce::String& name, int modelId) {
    return model.getStorage().isSonocraftNameUnique(name, modelId);
}

int AppDialogServices::getConnectedProductId() const {
    return model.getConnectedProductId();
}

juce::String AppDialogServices::getSonocraftName(const juce::String& id) {
    return model.getSonocraftName(id);
}

bool AppDialogServices::isBoardNameUnique(const juce::String& name) const {
    return model.isBoardNameUnique(name);
}

juce::String AppDialogServices::getCurrentProductName() const {
    return model.getProductName(model.getConnectedProductId());
}

juce::URL AppDialogServices::getFirmwareUpdateUrl() const {
    return model.getProductUrl();
}

void AppDialogServices::openInBrowser(const juce::URL& url) {
    // The callback holds copies of the address and the function instead of this object, because it
    // runs later on the message thread, when the services may be gone.
    AddressOpener::open(url, [url, told = options.addressNotOpened] {
        if (told)
            told(url);
    });
}

int AppDialogServices::getSelectorPositionCount() const {
    return model.getPresetNumberCount();
}

bool AppDialogServices::switchesPlayEditWithToggle() const {
    return model.getProductStates().hasPlayEditSwitch();
}

bool AppDialogServices::sendExpressionPedalCalibration(bool toeDown) {
    // False covers three cases alike: no pedal connected, no sender given, or a sender that
    // reports failure.
    if (!model.isConnected() || !options.sendCalibration)
        return false;
    return options.sendCalibration(toeDown);
}

void AppDialogServices::startPublicContentDownload() {
    model.startPublicContentDownload();
}

void AppDialogServices::cancelContentDownloads() {
    model.cancelContentDownloads();
}

void AppDialogServices::startCleanDatabaseAndDownload() {
    model.startCleanDatabaseAndDownload();
}

void AppDialogServices::startBetaContentDownload() {
    model.startBetaContentDownload();
}

juce::StringArray AppDialogServices::getActivatedBetaProductNames() const {
    return model.getActivatedBetaProductNames();
}

void AppDialogServices::setShowWhatsNewPopup(bool show) {
    model.setShowWhatsNewPopup(show);
}

juce::String AppDialogServices::getEditedSonocraftArtistName() const {
    const auto edited = model.getEditedSonocraft();
    // A SonoCraft without an artist gives an empty name, as does having none edited.
    return edited != nullptr && edited->artist != nullptr ? edited->artist->name : juce::String();
}

juce::StringArray AppDialogServices::getArtistNames() {
    appdatabase::ArtistList artists;
    juce::StringArray names;
    model.getStorage().getArtists(artists);
    for (const auto* artist : artists)
        names.add(artist->name);
    return names;
}

juce::File AppDialogServices::getXmlExportFolder() const {
    return model.getDeveloperXmlExportImportPath();
}

void AppDialogServices::setXmlExportFolder(const juce::File& folder) {
    model.setDeveloperXmlExportImportPath(folder.getFullPathName());
}

ExportOutcome AppDialogServices::exportSonocraftXml(const juce::String& artistName, const juce::String& sonocraftName,
                                                    const juce::String& sonocraftId) {
    // The listener gets its message before the writer is looked for, so it also hears of an export
    // that then ends with kNoWriter.
    sendExportSonocraftMessage(options.exportListener, artistName, sonocraftName, sonocraftId);
    if (!options.writeXml)
        return {false, kNoWriter};
    // The folder is read at this moment, so a new one has to be set before the export.
    return options.writeXml(artistName, sonocraftName, sonocraftId, getXmlExportFolder());
}

}  // namespace ui
