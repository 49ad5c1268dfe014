#pragma once

#include "ui/editor/GainResponseCurvesWindow.h"
#include "ui/editor/WaveformWindow.h"

#include <functional>

namespace ui::editor {

// The picture of what a pressed knob changes, over the half of its view the
// knob is not in: the LFO waveforms (type 1) or the gain curves (type 2).
class SliderPopup : public juce::Component {
public:
    // The application command that refreshes the editor's special tabs.
    static constexpr juce::CommandID kUpdateSpecialTabs = 0x400080;

    // updateSpecialTabs: asks the application to refresh the editor's special tabs.
    SliderPopup(int popupType, const model::TremoloLfoValues& lfoValues, const model::GainCurveStore& gainCurves,
                std::function<void()> updateSpecialTabs);

    // Prepares the popup for the pressed control.
    void showFor(const juce::Component& control);

    void resized() override;
    void paint(juce::Graphics& g) override;

    const int popupType;
    bool showAbove = true;
    WaveformWindow* getWaveformWindow() const { return waveformWindow.get(); }
    GainResponseCurvesWindow* getGainWindow() const { return gainWindow.get(); }

private:
    const model::TremoloLfoValues& lfoValues;
    const model::GainCurveStore& gainCurves;
    std::function<void()> updateSpecialTabs;
    std::unique_ptr<WaveformWindow> waveformWindow;
    std::unique_ptr<GainResponseCurvesWindow> gainWindow;
};

}  // namespace ui::editor
