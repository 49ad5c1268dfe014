/*
 * Turns preset bytes into a waveform and feeds it to an audio device. startBeaming frames the
 * bytes, expands them to bits and renders those to samples, then the audio callback copies one
 * sample per frame to the outputs until the end. Sample pointer, position, count and playing flag
 * are shared between the two, so both change them under the player's lock.
 */
#include "device/beaming/Beaming.h"

#include "device/beaming/SonoCraftBitStream.h"
#include "device/beaming/SonoCraftByteStream.h"

namespace device {

Beaming::Beaming(double rate, std::unique_ptr<juce::AudioDeviceManager> manager)
    : sampleRate(rate), deviceManager(std::move(manager)) {
    if (deviceManager != nullptr)
        deviceManager->addAudioCallback(this);
}

// Unregisters first because the callback uses the lock and the samples, which are destroyed after
// this body.
Beaming::~Beaming() {
    if (deviceManager != nullptr)
        deviceManager->removeAudioCallback(this);
}

std::unique_ptr<Beaming> Beaming::createForDefaultOutput() {
    auto manager = std::make_unique<juce::AudioDeviceManager>();
    // JUCE reports failure as a non-empty error text; no inputs and two outputs are requested.
    if (manager->initialiseWithDefaultDevices(0, 2).isNotEmpty())
        return nullptr;
    auto* device = manager->getCurrentAudioDevice();
    if (device == nullptr || device->getCurrentSampleRate() <= 0.0)
        return nullptr;
    const double rate = device->getCurrentSampleRate();
    return std::make_unique<Beaming>(rate, std::move(manager));
}

bool Beaming::isPlaying() const {
    const juce::ScopedLock scope(lock);
    return playing;
}

void Beaming::audioDeviceIOCallbackWithContext(const float* const*, int, float* const* outputChannelData,
                                               int numOutputChannels, int numSamples,
                                               const juce::AudioIODeviceCallbackContext&) {
    const juce::ScopedLock scope(lock);
    for (int i = 0; i < numSamples; ++i) {
        float value = 0.0f;
        if (playing) {
            if (position < count)
                value = samples[position];
            ++position;
            // With a count of 3, the frame that plays sample 2 clears the flag; later frames are
            // silent, even within the same buffer.
            if (position >= count)
                playing = false;
        }
        for (int channel = 0; channel < numOutputChannels; ++channel)
            if (outputChannelData[channel] != nullptr)
                outputChannelData[channel][i] = value;
    }
}

bool startBeaming(Beaming& player, const std::vector<uint8_t>& presetBytes, uint8_t systemID, uint8_t modelID) {
    if (presetBytes.empty() || player.isPlaying())
        return false;

    const SonoCraftByteStream bytes(presetBytes, systemID, modelID);
    if (!bytes.isValid())
        return false;

    const int wholeHertz = static_cast<int>(player.sampleRate);
    SonoCraftBitStream bits(wholeHertz, bytes.getLength());
    if (!bits.render(bytes.getData(), bytes.getLength()))
        return false;

    // Framing and bit expansion ran unlocked. From here the callback has to wait, so it cannot
    // read through the old pointer once its stream is replaced.
    const juce::ScopedLock scope(player.lock);
    player.samples = nullptr;
    player.count = 0;
    player.stream =
        std::make_unique<SonoCraftPcmStream>(SonoCraftBitStream::kBaud, player.sampleRate, bits.getLength());
    if (!player.stream->render(bits.getData(), bits.getLength()))
        return false;

    player.samples = player.stream->getData();
    player.count = player.stream->getLength();
    player.position = 0;
    player.playing = true;
    return true;
}

}  // namespace device
