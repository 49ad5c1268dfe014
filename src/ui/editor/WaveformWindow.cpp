/*
 * Feeds a Waveform from the tremolo model and lays it out above a row of three buttons. Model
 * values flow one way, through refreshFromModel, which runs once at construction and has to be
 * called again after the model changes. The LFO buttons change only what is shown, never the
 * model.
 */
#include "ui/editor/WaveformWindow.h"

#include "ui/lookandfeel/Palette.h"

namespace ui::editor {

namespace {

// The buttons' rings, darker shades of the curves they show.
const juce::Colour kDarkBlue(0xff21395a);
const juce::Colour kDarkGold(0xff8b7037);
const juce::Colour kDarkRed(0xffae3628);

}  // namespace

// The values are held by reference, so they must outlive the window.
WaveformWindow::WaveformWindow(const model::TremoloLfoValues& values, bool popup)
    : lfoValues(values), inSliderPopup(popup) {
    addAndMakeVisible(waveform);
    lfo1Button.setButtonText("LFO 1");
    lfo1Button.setColours(palette::blue, kDarkBlue);
    lfo1Button.onClick = [this] { toggle(lfo1Button, waveform.showLfo1); };
    lfo2Button.setButtonText("LFO 2");
    lfo2Button.setColours(palette::gold, kDarkGold);
    lfo2Button.onClick = [this] { toggle(lfo2Button, waveform.showLfo2); };
    // Waveform has no flag for the result curve, so this button is given no handler.
    resultButton.setButtonText("Result LFO");
    resultButton.setColours(palette::red, kDarkRed);
    for (auto* button : {&lfo1Button, &lfo2Button, &resultButton})
        addAndMakeVisible(*button);
    refreshFromModel();
}

// The button's state leads and the waveform's flag is copied from it, so the two agree after a
// click.
void WaveformWindow::toggle(LFOButton& button, bool& shown) {
    button.active = !button.active;
    shown = button.active;
    button.repaint();
    waveform.repaint();
}

void WaveformWindow::refreshFromModel() {
    lfoValues.getTremoloLfoWaveform(1, waveform.lfo1Shape);
    float mix = 0.0f;
    lfoValues.getTremoloLfoMix(mix);
    // Keeps the mix just inside 0 and 1: 0 becomes 0.001, 50 becomes 0.5 and 100 becomes 0.999.
    // The ends still pass the 0.01 and 0.99 limits in Waveform::displaySpan.
    waveform.lfoMix = (mix * 99.8f / 100.0f + 0.1f) / 100.0f;
    lfoValues.getTremoloLfoWaveform(2, waveform.lfo2Shape);
    // Five values per LFO in the field order of LfoSettings, preset to that struct's defaults.
    float settings[10] = {0.0f, 0.5f, 0.0f, 0.0f, 0.1f, 0.0f, 0.5f, 0.0f, 0.0f, 0.1f};
    lfoValues.getTremoloLfoSettings(settings, 10);
    waveform.lfo1 = {settings[0], settings[1], settings[2], settings[3], settings[4]};
    waveform.lfo2 = {settings[5], settings[6], settings[7], settings[8], settings[9]};
    // The generator divides by the symmetry and its complement.
    waveform.lfo1.symmetry = juce::jlimit(0.005f, 0.99f, waveform.lfo1.symmetry);
    waveform.repaint();
}

void WaveformWindow::resized() {
    const int w = getWidth();
    const int h = getHeight();
    const int b = static_cast<int>((inSliderPopup ? 0.7 : 0.5) * h);
    if (!inSliderPopup) {
        lfo1Button.setButtonText("LFO 1 (Show/Hide)");
        lfo2Button.setButtonText("LFO 2 (Show/Hide)");
    }
    waveform.setBounds(15, 15, w - 30, b);
    int x = 15;
    for (auto* button : {&lfo1Button, &lfo2Button, &resultButton}) {
        button->setBounds(x, b + 25, w / 3, 30);
        x += w / 3;
    }
}

}  // namespace ui::editor
