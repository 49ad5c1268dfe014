#include "ui/editor/AppEditorTabFactory.h"

#include "ui/editor/AppModelEditorHost.h"
#include "ui/editor/AppModelModifierModel.h"
#include "ui/editor/Editor.h"
#include "ui/editor/EditorLayoutModel.h"
#include "ui/editor/ModifierView.h"

#include "catalogue/products/ProductModelTable.h"
#include "model/AppModelFixture.h"
#include "EditorFixture.h"
#include "ui/ComponentRendering.h"

namespace ui::editor::testing {
namespace {

// The editor as the application builds it, on a pedalboard with modifiers.
class AppEditorTabFactoryTest : public AppModelFixture {
protected:
    void SetUp() override {
        appModel = start();
        appModel->setConnectedProduct(true, kPalisadeV1);
        appModel->getProductStates().connectProduct(kPalisadeV1);
        host = std::make_unique<AppModelEditorHost>(*appModel);
        editorModel = std::make_unique<EditorModel>(appModel->getProductStates(), *host);
        layout = std::make_unique<EditorLayoutModel>(*editorModel);
        layout->rebuild();
        tabs = std::make_unique<AppEditorTabFactory>(*appModel);
        editor = std::make_unique<Editor>(*editorModel, *layout, makeMessageLoopTimerFactory(), tabs.get());
    }

    juce::ScopedJuceInitialiser_GUI juce;
    std::unique_ptr<model::AppModel> appModel;
    std::unique_ptr<AppModelEditorHost> host;
    std::unique_ptr<EditorModel> editorModel;
    std::unique_ptr<EditorLayoutModel> layout;
    std::unique_ptr<AppEditorTabFactory> tabs;
    std::unique_ptr<Editor> editor;
};

// The editor page of the application, built as the application builds it,
// shows the modifier tabs of a pedalboard that has them.
TEST_F(AppEditorTabFactoryTest, TheApplicationsEditorShowsTheModifierTabs) {
    ASSERT_TRUE(host->currentProductHasEditor());

    for (const int width : {1279, 1280}) {
        editor->setSize(width, 900);
        editor->recreateContent();
        auto* content = editor->getContent();
        ASSERT_NE(content, nullptr);
        const auto names = content->getTabs().getTabNames();
        EXPECT_TRUE(names.contains("SQUEEZE")) << width;
        EXPECT_EQ(names.contains("MAPPING"), width < 1280) << width;
        auto* mapping = dynamic_cast<ModifierView*>(content->findMappingModifierView());
        ASSERT_NE(mapping, nullptr) << width;
        EXPECT_GT(mapping->getModifierButtonCount(), 0) << width;
        // A target on curve 0, so the row of point texts shows under the pictures.
        AppModelModifierModel modifiers(*appModel);
        const auto id = mapping->getSelectedModifierId();
        modifiers.setModifierTargetParameter(id, 0, 1);
        mapping->setCurvePoints(id, modifiers.getModifierCurvePoints(id));
        mapping->setSelectedTargets(1, 0, 0);
        mapping->setCurvePointTexts(modifiers.getModifierCurvePointTexts(id, 0),
                                    modifiers.getModifierTargetMinimumText(id, 0),
                                    modifiers.getModifierTargetMaximumText(id, 0));
        if (width < 1280)
            content->getTabs().setCurrentTabIndex(names.indexOf("MAPPING"));
        EXPECT_TRUE(uitest::writeArtifact(uitest::render(*editor, juce::Colour(0xff0e222c)),
                                          "app-editor-modifier-tabs-" + juce::String(width) + ".png"));
    }
}

// An edited curve of the mapping view reaches the slot; a view committing
// what it shows leaves the slot as it was.
TEST_F(AppEditorTabFactoryTest, CommitsTheEditedModifierCurveIntoTheSlot) {
    AppModelModifierModel modifiers(*appModel);
    editor->setSize(1280, 900);
    editor->recreateContent();
    auto* mapping = dynamic_cast<ModifierView*>(editor->getContent()->findMappingModifierView());
    ASSERT_NE(mapping, nullptr);
    const auto id = mapping->getSelectedModifierId();
    modifiers.setModifierTargetParameter(id, 0, 1);
    mapping->setCurvePoints(id, modifiers.getModifierCurvePoints(id));

    const auto before = modifiers.getModifierCurvePoints(id);
    editor->commitModifierCurves();
    EXPECT_EQ(modifiers.getModifierCurvePoints(id), before);

    auto edited = mapping->getCurvePoints(mapping->getSelectedModifierIndex());
    ASSERT_FALSE(edited.isEmpty());
    edited.set(0, edited[0] > 0.5f ? 0.0f : 1.0f);
    mapping->setCurvePoints(id, edited);
    EXPECT_GT(editor->commitModifierCurves(), 0);
    EXPECT_FLOAT_EQ(modifiers.getModifierCurvePoints(id)[0], edited[0]);
}

// Every modifier tab of every legacy product's every effect, as the
// application builds it: where the effect has parameters a control can drive,
// the target boxes offer them and a choice maps the control; where it has
// none, the tab says so in place of boxes that could offer nothing.
TEST_F(AppEditorTabFactoryTest, EveryModifierTabOffersItsTargetsOrSaysThereAreNone) {
    AppModelModifierModel modifiers(*appModel);
    int mapped = 0, withoutTargets = 0;
    for (const auto& product : catalogue::products::productModelTable()) {
        if (!product.speaksLegacyProtocol || !product.hasEditor)
            continue;
        appModel->setConnectedProduct(true, static_cast<uint16_t>(product.productId));
        appModel->getProductStates().connectProduct(static_cast<uint16_t>(product.productId));
        // A pedal whose selector chooses the slot: as if it reported the first.
        if (appModel->getProductStates().getCurrentSlotIndex() < 0)
            appModel->getProductStates().setCurrentSlotIndex(0);
        for (const auto& effect : product.effectTypeNames) {
            SCOPED_TRACE(juce::String(product.productId) + " " + effect);
            auto* slot = appModel->getProductStates().getCurrentSlotPresetModel();
            ASSERT_NE(slot, nullptr);
            slot->selectEffect(effect);
            const auto names = editorModel->getModifiableParameterNames();
            layout->rebuild();
            editor->setSize(900, 800);
            editor->recreateContent();
            auto* content = editor->getContent();
            ASSERT_NE(content, nullptr);
            for (int tab = 0; tab < content->getTabs().getNumTabs(); ++tab) {
                auto* view = dynamic_cast<ModifierView*>(content->getTabs().getTabContentComponent(tab));
                if (view == nullptr)
                    continue;
                EXPECT_EQ(view->hasTargets(), !names.isEmpty());
                EXPECT_EQ(view->getNoTargetsNote().isVisible(), names.isEmpty());
                auto* box = dynamic_cast<juce::ComboBox*>(view->getChildComponent(0));
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->isVisible(), !names.isEmpty());
                if (names.isEmpty()) {
                    if (withoutTargets++ == 0) {
                        content->getTabs().setCurrentTabIndex(tab);
                        EXPECT_TRUE(uitest::writeArtifact(uitest::render(*editor, juce::Colour(0xff0e222c)),
                                                          "app-editor-modifier-tab-without-targets.png"));
                    }
                    continue;
                }
                EXPECT_EQ(box->getNumItems(), names.size() + 1);
                box->setSelectedId(2, juce::sendNotificationSync);
                EXPECT_EQ(modifiers.getModifierTargetIndex(view->getSelectedModifierId(), 0), 1);
                ++mapped;
            }
        }
    }
    EXPECT_GT(mapped, 0);
    EXPECT_GT(withoutTargets, 0);
}

}  // namespace
}  // namespace ui::editor::testing
