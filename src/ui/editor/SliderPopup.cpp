/*
 * Chooses the half of the parent away from the pressed control, then makes or refreshes the window
 * that the popup type asks for and lays it out. The side chosen in showFor is kept in showAbove,
 * which both resized and paint read.
 */
#include "ui/editor/SliderPopup.h"

#include "ui/lookandfeel/Palette.h"

namespace ui::editor {

// The LFO values and curves are held by reference, so they must outlive the popup.
SliderPopup::SliderPopup(int type, const model::TremoloLfoValues& lfo, const model::GainCurveStore& curves,
                         std::function<void()> update)
    : popupType(type), lfoValues(lfo), gainCurves(curves), updateSpecialTabs(std::move(update)) {}

void SliderPopup::showFor(const juce::Component& control) {
    if (const auto* parent = getParentComponent()) {
        // Screen coordinates let the control sit at any depth of nesting. With the parent at 100
        // and 400 high, a centre at 300 or lower on screen puts the popup above.
        const int centre = control.getScreenY() + control.getHeight() / 2;
        showAbove = centre >= parent->getScreenY() + parent->getHeight() / 2;
    }
    if (popupType == 1) {
        if (waveformWindow == nullptr) {
            waveformWindow = std::make_unique<WaveformWindow>(lfoValues, true);
            addChildComponent(*waveformWindow);
        }
        waveformWindow->setVisible(true);
        waveformWindow->refreshFromModel();
    } else if (popupType == 2) {
        if (gainWindow == nullptr) {
            gainWindow = std::make_unique<GainResponseCurvesWindow>(gainCurves);
            addChildComponent(*gainWindow);
        }
        gainWindow->setVisible(true);
        gainWindow->refreshFromModel();
    } else {
        for (juce::Component* window :
             {static_cast<juce::Component*>(waveformWindow.get()), static_cast<juce::Component*>(gainWindow.get())})
            if (window != nullptr)
                window->setVisible(false);
    }
    if (updateSpecialTabs)
        updateSpecialTabs();
    // Needed explicitly: a new side or a new window does not change the popup's size, so JUCE
    // would not call it.
    resized();
}

void SliderPopup::resized() {
    if (popupType != 1 && popupType != 2)
        return;
    const int w = getWidth();
    const int h = getHeight();
    setTopLeftPosition(0, showAbove ? 0 : h);
    const int d = showAbove ? 0 : h / 10;
    if (waveformWindow != nullptr)
        waveformWindow->setBounds(0, d, w, h);
    // At height 200 the gain window is 180 high, leaving a tenth free at the bottom when above and
    // at the top when below.
    if (gainWindow != nullptr)
        gainWindow->setBounds(0, d, w, h - h / 10);
}

void SliderPopup::paint(juce::Graphics& g) {
    const int w = getWidth();
    const int h = getHeight();
    const juce::Colour solid = palette::dark;
    const auto clear = solid.withAlpha(static_cast<juce::uint8>(0));
    g.fillAll(solid);
    const float band = static_cast<float>(h / 10);
    const float top = showAbove ? band * 9.0f : 0.0f;
    g.setGradientFill(
        juce::ColourGradient(showAbove ? solid : clear, 0.0f, top, showAbove ? clear : solid, 0.0f, top + band, false));
    g.fillRect(0.0f, top, static_cast<float>(w), band);
}

}  // namespace ui::editor
