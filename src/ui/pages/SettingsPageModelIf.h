#pragma once

#include <juce_core/juce_core.h>

#include <array>

namespace ui {

// What the settings page reads of the application model, the one setting it
// writes (the library filters) and the way its links are opened.
class SettingsPageModelIf {
public:
    virtual ~SettingsPageModelIf() = default;

    virtual bool isConnected() const = 0;
    virtual juce::String getSerialNumber() const = 0;
    // The connected device's build or version text; "?" when none is known.
    virtual juce::String getDeviceBuildText() const = 0;
    virtual bool connectedProductUsesCommandProtocol() const = 0;
    // Command protocol version, datamodel id, datamodel version, command handler version.
    virtual std::array<uint32_t, 4> getDeviceVersionNumbers() const = 0;

    virtual juce::String getApplicationVersionString() const = 0;
    virtual juce::String getVersionCheckText() const = 0;
    virtual juce::String makeBuildIdentifier() const = 0;
    virtual juce::String getOfflineModeText() const = 0;
    virtual bool isPublicBuild() const = 0;

    // The "SettingsPageSettings" text (JSON), empty when missing.
    virtual juce::String getSettingsPageSettingsText() const = 0;
    virtual void setInstrumentFilter(const juce::String& value) = 0;  // "All", "Guitar", "Bass"
    virtual void setBrowseFilter(const juce::String& value) = 0;      // "ByProduct", "ByArtist"

    virtual juce::String getLatestVersionUrl() const = 0;
    virtual juce::String getPrivacyPolicyAddress() const = 0;
    // Opens a link's address in the desktop's browser; when none takes it,
    // the window says so and gives the address to copy.
    virtual void openAddress(const juce::URL& address) = 0;
};

}  // namespace ui
