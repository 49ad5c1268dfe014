#include "ui/editor/EditorModel.h"

#include "EditorFixture.h"

#include <gtest/gtest.h>

namespace ui::editor {
namespace {

using namespace ui::editor::testing;

class EditorModelTest : public EditorFixture {};

TEST_F(EditorModelTest, CommitsOnlyTheSelectedCurveAndNothingWithoutOne) {
    auto& slot = connect(kMarlinDelay);
    const auto names = slot.getModifierNames();
    ASSERT_FALSE(names.isEmpty());
    const auto id = names[0];
    model::ModifierTargets targets(list);
    for (int curve = 0; curve < 3; ++curve)
        targets.setModifierTargetParameter(id, curve, curve + 2);  // three continuous parameters
    model::ModifierCurves curves(list, targets);
    const int n = curves.getModifierCurvePointCount(id);
    ASSERT_GT(n, 1);
    for (int curve = 0; curve < 3; ++curve)
        for (int k = 0; k < n; ++k)
            curves.setModifierCurvePoint(id, curve, k, 0.5f);

    juce::Array<float> points;
    for (int i = 0; i < 3 * n; ++i)
        points.add(i < n ? 0.0f : 1.0f);  // curve 0 all 0, curves 1 and 2 all 1

    // No curve selected: nothing written, nothing read out of range.
    for (int curve : {-1, 3})
        EXPECT_EQ(model.commitModifierCurve(id, curve, points), 0);
    EXPECT_EQ(model.commitModifierCurve("no such modifier", 0, points), 0);
    for (int curve = 0; curve < 3; ++curve)
        EXPECT_NEAR(model.getModifierRangeValue(id, curve, 0), 0.5f, 0.02f) << curve;

    EXPECT_EQ(model.commitModifierCurve(id, 1, points), n);
    EXPECT_NEAR(model.getModifierRangeValue(id, 0, 0), 0.5f, 0.02f);  // other curves stay
    EXPECT_NEAR(model.getModifierRangeValue(id, 1, 0), 1.0f, 0.02f);
    EXPECT_NEAR(model.getModifierRangeValue(id, 2, 0), 0.5f, 0.02f);

    // A list too short for curve 2: its points read 0.
    EXPECT_EQ(model.commitModifierCurve(id, 2, juce::Array<float>{1.0f}), n);
    EXPECT_NEAR(model.getModifierRangeValue(id, 2, 0), 0.0f, 0.02f);
    EXPECT_NEAR(model.getModifierRangeValue(id, 2, n - 1), 0.0f, 0.02f);

    // A curve a view cleared ("No selection": every point -1) writes nothing.
    juce::Array<float> cleared;
    for (int i = 0; i < 3 * n; ++i)
        cleared.add(i < n ? -1.0f : 0.25f);
    EXPECT_EQ(model.commitModifierCurve(id, 0, cleared), 0);
    EXPECT_NEAR(model.getModifierRangeValue(id, 0, 0), 0.5f, 0.02f);
    EXPECT_EQ(model.commitModifierCurve(id, 1, cleared), n);
    EXPECT_NEAR(model.getModifierRangeValue(id, 1, 0), 0.25f, 0.02f);
}

}  // namespace
}  // namespace ui::editor
