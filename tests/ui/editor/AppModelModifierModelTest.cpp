/*
 * Runs AppModelModifierModel over a real application model with a connected pedalboard. One test
 * writes targets and range texts through the adapter and reads them back from it; the other takes
 * the tab descriptions EditorLayoutModel produces, builds a ModifierView from each modifier tab
 * and compares the view with the adapter. Modifier ids tie the two sides together: the description
 * carries them and the adapter is asked by them.
 */
#include "ui/editor/AppModelModifierModel.h"
#include "ui/editor/EditorLayoutModel.h"
#include "ui/editor/ModifierView.h"

#include "model/AppModelFixture.h"
#include "EditorFixture.h"
#include "ui/ComponentRendering.h"

namespace ui::editor::testing {
namespace {

// The adapter over a real application model with a pedalboard whose front
// panel carries modifiers.
class AppModelModifierModelTest : public AppModelFixture {
protected:
    void SetUp() override {
        appModel = start();
        appModel->setConnectedProduct(true, kPalisadeV1);
    }

    std::unique_ptr<model::AppModel> appModel;
};

TEST_F(AppModelModifierModelTest, ReadsAndWritesTheCurrentSlotsModifiers) {
    AppModelModifierModel modifiers(*appModel);
    const auto layout = modifiers.getFrontPanelLayout();
    ASSERT_FALSE(layout.empty());
    EXPECT_TRUE(modifiers.getModifierKnobName(0).isNotEmpty());

    const auto id = modifiers.getModifierName(0, 0);
    ASSERT_TRUE(id.isNotEmpty());
    const int points = modifiers.getModifierCurvePointCount(id);
    ASSERT_GE(points, 2);

    // The arguments are a modifier id, a curve and a target index. Index 0 stands for no target,
    // so 1 is the first parameter on offer.
    modifiers.setModifierTargetParameter(id, 1, 1);
    EXPECT_EQ(modifiers.getModifierTargetIndex(id, 1), 1);
    EXPECT_TRUE(modifiers.getModifierTargetMinimumText(id, 1).isNotEmpty());
    EXPECT_TRUE(modifiers.getModifierTargetMaximumText(id, 1).isNotEmpty());
    EXPECT_EQ(modifiers.getModifierCurvePointTexts(id, 1).size(), points);

    // Typed range ends land on the ends of the curve.
    modifiers.setModifierRangeFromText(id, 1, 0, modifiers.getModifierTargetMaximumText(id, 1));
    // The two texts are given swapped: end 0 gets the maximum text and reads 1.0, end 1 gets the
    // minimum text and reads 0.0. The curve now falls, so a start above the end has to be
    // accepted.
    modifiers.setModifierRangeFromText(id, 1, 1, modifiers.getModifierTargetMinimumText(id, 1));
    EXPECT_FLOAT_EQ(modifiers.getModifierRangeValue(id, 1, 0), 1.0f);
    EXPECT_FLOAT_EQ(modifiers.getModifierRangeValue(id, 1, 1), 0.0f);
    EXPECT_FLOAT_EQ(modifiers.getModifierPotPosition(id), 0.0f);  // no reading yet

    // Back to no target: without a parameter there is no range to put into words, so the text is
    // empty.
    modifiers.setModifierTargetParameter(id, 1, 0);
    EXPECT_EQ(modifiers.getModifierTargetIndex(id, 1), 0);
    EXPECT_EQ(modifiers.getModifierTargetMinimumText(id, 1), "");

    // A missing modifier gives neutral answers.
    EXPECT_EQ(modifiers.getModifierTargetIndex("none", 0), 0);
    EXPECT_FALSE(modifiers.getModifierStyleFlag("none"));
}

TEST_F(AppModelModifierModelTest, BuildsTheViewOfEachModifierTabOfTheDescription) {
    // The views built below are JUCE components and need this. It is declared first so that it is
    // destroyed after them.
    juce::ScopedJuceInitialiser_GUI juce;
    FakeEditorHost host;
    EditorModel editorModel(appModel->getProductStates(), host);
    EditorLayoutModel layout(editorModel);
    layout.rebuild();
    AppModelModifierModel modifiers(*appModel);

    int views = 0;
    const auto description = juce::JSON::parse(layout.getDescriptionJson());
    for (const auto& tab : *description["Tabs"].getArray()) {
        if (tab["Tab type"] != juce::var("Modifier"))
            continue;
        auto view = ModifierView::fromDescription(tab, modifiers);
        ++views;
        const auto& entries = *tab["Modifiers"].getArray();
        ASSERT_EQ(view->getMappings().size(), entries.size());
        const auto id = entries[0]["Modifier id"].toString();
        EXPECT_EQ(view->getMappings()[0].id, id);
        EXPECT_EQ(view->getCurvePoints(0), modifiers.getModifierCurvePoints(id));
        const auto& names = *tab["Modifier parameter names"].getArray();
        ASSERT_FALSE(names.isEmpty());
        // The box holds one item more than the description names, because item 0 is the empty
        // choice; item 1 is therefore the first parameter. Each name is stored under a key equal
        // to its own index, here "0".
        EXPECT_EQ(view->getTargetBox(0).getNumItems(), names.size() + 1);
        EXPECT_EQ(view->getTargetBox(0).getItemText(1), names[0]["0"].toString());
        EXPECT_TRUE(view->getTargetBox(0).getItemText(1).contains(" - "));
        EXPECT_EQ(view->getPointLabelCount(), modifiers.getModifierCurvePointCount(id));
        if (view->getName() == "MAPPING") {
            EXPECT_EQ(view->getModifierButtonCount(), entries.size());
            EXPECT_EQ(view->getSelectedModifierId(), id);
        }

        // As the page shows it: a target on curve 0 with its texts.
        modifiers.setModifierTargetParameter(id, 0, 1);
        // The target above was written to the model, and these calls hand the result to the view.
        // Selections 1, 0, 0 put curve 0 on the first parameter and leave curves 1 and 2 without a
        // target.
        view->setCurvePoints(id, modifiers.getModifierCurvePoints(id));
        view->setSelectedTargets(1, 0, 0);
        view->setCurvePointTexts(modifiers.getModifierCurvePointTexts(id, 0),
                                 modifiers.getModifierTargetMinimumText(id, 0),
                                 modifiers.getModifierTargetMaximumText(id, 0));
        view->setSize(720, 600);
        EXPECT_TRUE(
            uitest::writeArtifact(uitest::render(*view, juce::Colour(0xff0e222c)),
                                  "modifier-view-product-" + view->getName().toLowerCase().replace(" ", "-") + ".png"));
    }
    EXPECT_GT(views, 0);
}

}  // namespace
}  // namespace ui::editor::testing
