#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace support::beaming {

// Mono 32-bit float WAV files of a beaming signal, for inspection in an
// audio editor and for decoding a signal that went through a file. Written
// by hand: the JUCE build here carries no audio codecs.
bool writeWavFile(const juce::File& file, const float* samples, size_t count, double sampleRate);
// Reads back only the form writeWavFile makes (one channel, 32-bit float).
bool readWavFile(const juce::File& file, std::vector<float>& samples, double& sampleRate);

}  // namespace support::beaming
