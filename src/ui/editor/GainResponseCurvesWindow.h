#pragma once

#include "ui/editor/GainResponseCurves.h"

namespace ui::editor {

// The gain graph and the response graph, side by side in a wide area, one
// above the other otherwise.
class gainResponseCurvesWindowContentComponent : public juce::Component {
public:
    gainResponseCurvesWindowContentComponent();
    void resized() override;

    GainResponseCurves gainGraph{"GAIN CURVE", 0};
    GainResponseCurves responseGraph{"DYNAMIC RESPONSE", 1};
};

// The three band curves of a compressor as the pedal reports them.
class GainResponseCurvesWindow : public juce::Component {
public:
    explicit GainResponseCurvesWindow(const model::GainCurveStore& curves);

    // Index 0 low, 1 mid, 2 high; any other is ignored.
    void setGainCurve(const model::GainCurveStore::GainCurve& curve, int index);
    // Takes the model's curves when it holds exactly three.
    void refreshFromModel();

    void resized() override { content.setBounds(getLocalBounds()); }

    gainResponseCurvesWindowContentComponent& getContent() { return content; }

private:
    const model::GainCurveStore& curves;
    gainResponseCurvesWindowContentComponent content;
};

}  // namespace ui::editor
