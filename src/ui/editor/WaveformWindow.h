#pragma once

#include "model/TremoloLfoValues.h"
#include "ui/editor/Waveform.h"
#include "ui/pages/LFOButton.h"

namespace ui::editor {

// The waveform of a tremolo's two LFOs with buttons that show or hide each;
// in a tab, or inside a knob's popup.
class WaveformWindow : public juce::Component {
public:
    WaveformWindow(const model::TremoloLfoValues& lfoValues, bool inSliderPopup);

    // Reads the LFO settings of the edited effect and repaints.
    void refreshFromModel();
    void resized() override;

    Waveform& getWaveform() { return waveform; }
    LFOButton& getLfo1Button() { return lfo1Button; }
    LFOButton& getLfo2Button() { return lfo2Button; }
    LFOButton& getResultButton() { return resultButton; }

private:
    void toggle(LFOButton& button, bool& shown);

    const model::TremoloLfoValues& lfoValues;
    Waveform waveform;
    LFOButton lfo1Button;
    LFOButton lfo2Button;
    LFOButton resultButton;
    const bool inSliderPopup;
};

}  // namespace ui::editor
