#pragma once

#include "device/beaming/SonoCraftPcmStream.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace device {

// Plays a rendered beaming signal on every output channel of an audio
// device and falls silent when it has played it all. The audio thread reads
// the stream under the player's lock, so a new stream is never seen half
// built.
class Beaming : public juce::AudioIODeviceCallback {
public:
    // A player for an output running at `sampleRate`. When a device manager is
    // given, the player owns it and registers itself as its callback.
    explicit Beaming(double sampleRate, std::unique_ptr<juce::AudioDeviceManager> deviceManager = {});
    ~Beaming() override;

    // Opens the default audio output and returns a player registered on it;
    // null when no output device can be opened.
    static std::unique_ptr<Beaming> createForDefaultOutput();

    bool isPlaying() const;

    void audioDeviceIOCallbackWithContext(const float* const* inputChannelData, int numInputChannels,
                                          float* const* outputChannelData, int numOutputChannels, int numSamples,
                                          const juce::AudioIODeviceCallbackContext& context) override;
    void audioDeviceAboutToStart(juce::AudioIODevice*) override {}
    void audioDeviceStopped() override {}

private:
    friend bool startBeaming(Beaming& player, const std::vector<uint8_t>& presetBytes, uint8_t systemID,
                             uint8_t modelID);

    const double sampleRate;
    std::unique_ptr<juce::AudioDeviceManager> deviceManager;
    std::unique_ptr<SonoCraftPcmStream> stream;
    bool playing = false;
    size_t position = 0;
    size_t count = 0;
    const float* samples = nullptr;
    juce::CriticalSection lock;

    JUCE_DECLARE_NON_COPYABLE(Beaming)
};

// Renders `presetBytes` for the device (systemID, modelID) and starts playing
// it. False, leaving the player as it was, when there is nothing to send, the
// player is already playing, or the data cannot be framed.
bool startBeaming(Beaming& player, const std::vector<uint8_t>& presetBytes, uint8_t systemID, uint8_t modelID);

}  // namespace device
