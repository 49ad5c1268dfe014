#pragma once

#include <juce_core/juce_core.h>

namespace ui::editor {

// One modifier of a modifier view with its three target curves. The view
// keeps the records; its mapping window edits them in place.
struct ModifierMapping {
    static constexpr int kCurveCount = 3;

    bool curveSelected[kCurveCount] = {false, false, false};
    // 0 (bottom) to 1 (top) of the target's range; -1: the curve has no target.
    juce::Array<float> curveValues[kCurveCount];
    // Pixel positions of the points as last drawn by the mapping window.
    juce::Array<float> curvePointX[kCurveCount];
    juce::Array<float> curvePointY[kCurveCount];
    bool isSqueezeSwitch = false;
    bool isExpressionPedal = false;
    juce::String id;
    juce::String type;

    bool hasSelectedCurve() const { return curveSelected[0] || curveSelected[1] || curveSelected[2]; }

    // Splits values into three equal parts, one per curve; a remainder is dropped.
    void setCurvesFrom(const juce::Array<float>& values) {
        const int n = values.size() / kCurveCount;
        for (int c = 0; c < kCurveCount; ++c) {
            curveValues[c].clearQuick();
            for (int i = 0; i < n; ++i)
                curveValues[c].add(values[c * n + i]);
        }
    }
};

}  // namespace ui::editor
