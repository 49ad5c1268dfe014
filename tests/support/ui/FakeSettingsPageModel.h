/*
 * Gives the settings page its device, version and text answers from public fields, and keeps the
 * filters it stores and the addresses it opens in two lists. The fake starts out disconnected,
 * which hides the serial number and the command protocol; the build text and version numbers are
 * handed out either way.
 */
#pragma once

#include "ui/pages/SettingsPageModelIf.h"

#include <vector>

namespace uitest {

// Settings-page answers set by the test; the stored filters and the
// addresses opened are recorded.
class FakeSettingsPageModel : public ui::SettingsPageModelIf {
public:
    bool isConnected() const override { return connected; }
    // The serial number stays in its field while disconnected, so setting connected is enough to
    // make it appear.
    juce::String getSerialNumber() const override { return connected ? serialNumber : juce::String(); }
    juce::String getDeviceBuildText() const override { return deviceBuild; }
    // True needs both flags; usesCommandProtocol alone, true from the start, is not enough.
    bool connectedProductUsesCommandProtocol() const override { return connected && usesCommandProtocol; }
    std::array<uint32_t, 4> getDeviceVersionNumbers() const override { return versionNumbers; }

    juce::String getApplicationVersionString() const override { return "4.6.18"; }
    juce::String getVersionCheckText() const override { return versionCheckText; }
    juce::String makeBuildIdentifier() const override { return buildIdentifier; }
    juce::String getOfflineModeText() const override { return offlineText; }
    bool isPublicBuild() const override { return publicBuild; }

    juce::String getSettingsPageSettingsText() const override { return settingsText; }
    // Both filters go into one list, each with its key in front, so their order is kept as well:
    // storing "Bass" here adds "AllGuitarOrBass=Bass". settingsText does not follow the change.
    void setInstrumentFilter(const juce::String& value) override { stored.push_back("AllGuitarOrBass=" + value); }
    void setBrowseFilter(const juce::String& value) override { stored.push_back("ByArtistOrProduct=" + value); }

    juce::String getLatestVersionUrl() const override { return "https://www.sonocraft.invalid/download"; }
    juce::String getPrivacyPolicyAddress() const override { return privacyAddress; }
    void openAddress(const juce::URL& address) override { opened.push_back(address.toString(true)); }

    bool connected = false;
    juce::String serialNumber = "SN-0042";
    juce::String deviceBuild = "?";
    bool usesCommandProtocol = true;
    std::array<uint32_t, 4> versionNumbers{8, 3, 12, 5};
    juce::String versionCheckText;
    juce::String buildIdentifier = "0000";
    juce::String offlineText;
    bool publicBuild = true;
    juce::String settingsText = "{\n  \"AllGuitarOrBass\": \"All\",\n  \"ByArtistOrProduct\": \"ByProduct\"\n}";
    std::vector<juce::String> stored;
    juce::String privacyAddress = "https://www.sonocraft.invalid/privacy";
    // The addresses given to the opener, in order.
    std::vector<juce::String> opened;
};

}  // namespace uitest
