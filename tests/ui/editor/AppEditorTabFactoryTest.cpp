#include "ui/editor/AppEditorTabFactory.h"

#include "ui/editor/AppModelEditorHost.h"
#include "ui/editor/Editor.h"
#include "ui/editor/EditorLayoutModel.h"
#include "ui/editor/ModifierView.h"

#include "AppModelFixture.h"
#include "EditorFixture.h"
#include "ui/ComponentRendering.h"

namespace ui::editor::testing {
namespace {

class AppEditorTabFactoryTest : public AppModelFixture {};

// The editor page of the application, built as the application builds it,
// shows the modifier tabs of a pedalboard that has them.
TEST_F(AppEditorTabFactoryTest, TheApplicationsEditorShowsTheModifierTabs) {
    juce::ScopedJuceInitialiser_GUI juce;
    auto appModel = start();
    appModel->setConnectedProduct(true, kPalisadeV1);
    appModel->getProductStates().connectProduct(kPalisadeV1);
    AppModelEditorHost host(*appModel);
    ASSERT_TRUE(host.currentProductHasEditor());
    EditorModel editorModel(appModel->getProductStates(), host);
    EditorLayoutModel layout(editorModel);
    layout.rebuild();
    AppEditorTabFactory tabs(*appModel);
    Editor editor(editorModel, layout, makeMessageLoopTimerFactory(), &tabs);

    for (const int width : {1279, 1280}) {
        editor.setSize(width, 900);
        editor.recreateContent();
        auto* content = editor.getContent();
        ASSERT_NE(content, nullptr);
        const auto names = content->getTabs().getTabNames();
        EXPECT_TRUE(names.contains("SQUEEZE")) << width;
        EXPECT_EQ(names.contains("MAPPING"), width < 1280) << width;
        auto* mapping = dynamic_cast<ModifierView*>(content->findMappingModifierView());
        ASSERT_NE(mapping, nullptr) << width;
        EXPECT_GT(mapping->getModifierButtonCount(), 0) << width;
        EXPECT_TRUE(uitest::writeArtifact(uitest::render(editor, juce::Colour(0xff0e222c)),
                                          "app-editor-modifier-tabs-" + juce::String(width) + ".png"));
    }
}

}  // namespace
}  // namespace ui::editor::testing
