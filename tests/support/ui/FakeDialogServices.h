/*
 * Stands in for the application behind the dialogs, answering from public fields. A test sets the
 * fields, runs a dialog and then reads what it asked for from the record vectors and download
 * counters. Requests change nothing but these records, except that a new export folder replaces
 * the one handed out. The fields are independent of each other: connected, for one, decides only
 * the board name check and leaves connectedProductId as it is. Records add up over the object's
 * life.
 */
#pragma once

#include "ui/dialogs/DialogServicesIf.h"

#include <map>
#include <vector>

namespace uitest {

// Dialog services with settable answers that record what the dialogs asked
// for.
class FakeDialogServices : public ui::DialogServicesIf {
public:
    bool isSonocraftNameUnique(const juce::String& name, int modelId) override {
        // Recorded before the answer is worked out, so names found taken and repeated questions
        // are listed too.
        uniquenessQueries.push_back({name, modelId});
        // With "Lead@7" in takenNames, "Lead" is taken for model 7 and free for model 8. The
        // comparison heeds case, so "lead" is free for model 7 as well.
        return !takenNames.contains(name + "@" + juce::String(modelId));
    }
    int getConnectedProductId() const override { return connectedProductId; }
    // Asking for an unknown id answers an empty name and also inserts that id, so the map's size
    // grows with the questions.
    juce::String getSonocraftName(const juce::String& id) override { return sonocraftNames[id]; }
    bool isBoardNameUnique(const juce::String& name) const override {
        // Without a connection every name is refused, even when boardNames is empty.
        if (!connected)
            return false;
        for (const auto& board : boardNames)
            if (board.equalsIgnoreCase(name))
                return false;
        return true;
    }

    juce::String getCurrentProductName() const override { return productName; }
    juce::URL getFirmwareUpdateUrl() const override { return firmwareUrl; }
    // The text includes the URL's query parameters, so an expected value must have them too.
    void openInBrowser(const juce::URL& url) override { openedUrls.push_back(url.toString(true)); }
    int getSelectorPositionCount() const override { return selectorPositions; }
    bool switchesPlayEditWithToggle() const override { return playEditToggle; }
    bool sendExpressionPedalCalibration(bool toeDown) override {
        // The attempt is recorded whether or not calibrationSucceeds lets it succeed.
        calibrationSends.push_back(toeDown);
        return calibrationSucceeds;
    }

    void startPublicContentDownload() override { ++publicDownloads; }
    void cancelContentDownloads() override { ++cancelledDownloads; }
    void startCleanDatabaseAndDownload() override { ++cleanDownloads; }
    void startBetaContentDownload() override { ++betaDownloads; }
    juce::StringArray getActivatedBetaProductNames() const override { return betaProducts; }
    void setShowWhatsNewPopup(bool show) override { showWhatsNew.push_back(show); }

    bool isEditedSonocraftFactory() const override { return editedIsFactory; }
    bool hasEditedSonocraft() const override { return editedId.isNotEmpty(); }
    // Needs an id as well as the flag, whereas the factory answer above follows its flag alone.
    bool isEditedSonocraftUser() const override { return editedId.isNotEmpty() && editedIsUser; }
    juce::String getEditedSonocraftId() const override { return editedId; }
    juce::String getEditedSonocraftName() const override { return editedName; }
    juce::String getEditedSonocraftArtistName() const override { return editedArtist; }
    juce::StringArray getArtistNames() override { return artists; }
    juce::File getXmlExportFolder() const override { return exportFolder; }
    void setXmlExportFolder(const juce::File& folder) override { exportFolder = folder; }
    ui::ExportOutcome exportSonocraftXml(const juce::String& artistName, const juce::String& sonocraftName,
                                         const juce::String& sonocraftId) override {
        // Recorded whatever exportOutcome says; no file is written.
        exports.push_back({artistName, sonocraftName, sonocraftId});
        return exportOutcome;
    }

    struct Query {
        juce::String name;
        int modelId;
    };
    struct Export {
        juce::String artist, title, id;
    };

    // Names taken, as "name@modelId".
    juce::StringArray takenNames;
    int connectedProductId = 7;
    std::map<juce::String, juce::String> sonocraftNames;
    bool connected = true;
    juce::StringArray boardNames;
    juce::String productName = "Palisade";
    juce::URL firmwareUrl;
    int selectorPositions = -1;
    bool playEditToggle = false;
    bool calibrationSucceeds = true;
    juce::StringArray betaProducts;
    bool editedIsFactory = false;
    juce::String editedId;
    juce::String editedName;
    juce::String editedArtist;
    bool editedIsUser = false;
    juce::StringArray artists;
    juce::File exportFolder;
    ui::ExportOutcome exportOutcome{true, "Written"};

    std::vector<Query> uniquenessQueries;
    std::vector<juce::String> openedUrls;
    std::vector<bool> calibrationSends;
    std::vector<bool> showWhatsNew;
    std::vector<Export> exports;
    int publicDownloads = 0;
    int cancelledDownloads = 0;
    int cleanDownloads = 0;
    int betaDownloads = 0;
};

}  // namespace uitest
