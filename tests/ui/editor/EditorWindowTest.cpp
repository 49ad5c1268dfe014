// The editor page in a real window (run under Xvfb).
#include "ui/editor/Editor.h"

#include "EditorFixture.h"
#include "ui/ComponentRendering.h"

#include <gtest/gtest.h>

namespace ui::editor {
namespace {

using namespace ui::editor::testing;

// Only modifier views are supplied here; for the other two kinds the factory hands back null.
class PanelTabs : public EditorTabFactoryIf {
public:
    std::unique_ptr<juce::Component> createSpecialTab(const juce::var&) override { return nullptr; }
    // A bare component named after the tab is enough, as the test checks only where the mapping
    // view lands and whether it shows.
    std::unique_ptr<juce::Component> createModifierView(const juce::var& tab) override {
        return std::make_unique<juce::Component>(tab["Tab name"].toString());
    }
    std::unique_ptr<juce::Component> createProductSettings(const juce::var&) override { return nullptr; }
};

class EditorWindowTest : public EditorFixture {
protected:
    juce::ScopedJuceInitialiser_GUI juce;
};

TEST_F(EditorWindowTest, MappingTabOrMappingPanelAtTheWideLimit) {
    connect(kPalisadeV1);
    host.editedName = "Window Test";
    layout.rebuild();
    PanelTabs tabs;
    Editor editor(model, layout, timers.factory(), &tabs);
    juce::DocumentWindow window("Editor", juce::Colour(0xff0e222c), juce::DocumentWindow::allButtons);
    window.setContentNonOwned(&editor, false);

    // Crosses the limit both ways with one editor: 1279 has the mapping as a tab, 1280 as a panel,
    // and the second 1279 must bring the tab back.
    for (int width : {1279, 1280, 1279}) {
        layout.setSize(width, 800);
        window.setContentComponentSize(width, 800);
        window.setVisible(true);
        // Missing content is built before the page reference below is taken from it.
        if (editor.getContent() == nullptr)
            editor.recreateContent();
        ASSERT_TRUE(editor.isShowing());
        auto& page = *editor.getContent();
        ASSERT_EQ(page.getWidth(), width);
        EXPECT_EQ(page.getSaveButton().getBounds().getHeight(), 60);
        // Starting at 730 with a height of 60, the button ends at 790, ten pixels above the bottom
        // edge.
        EXPECT_EQ(page.getSaveButton().getY(), 800 - 70);
        const bool mappingTab = page.getTabs().getTabNames().contains("MAPPING");
        auto* mapping = page.findMappingModifierView();
        ASSERT_NE(mapping, nullptr);
        if (width < 1280) {
            EXPECT_TRUE(mappingTab);
            EXPECT_FALSE(page.getOptionalMappingWindow().isVisible());
        } else {
            EXPECT_FALSE(mappingTab);
            EXPECT_TRUE(mapping->isShowing());
            // Bounds are compared in page coordinates, wherever the view sits in the component
            // tree: it starts at 640, half of 1280, and ends at 640 + 635 = 1275.
            const auto area = page.getLocalArea(mapping, mapping->getLocalBounds());
            EXPECT_EQ(area.getPosition(), juce::Point<int>(640, 90));
            EXPECT_EQ(area.getWidth(), 635);
            EXPECT_TRUE(uitest::writeArtifact(editor.createComponentSnapshot(editor.getLocalBounds()),
                                              "editor-window-1280.png"));
        }
    }
    // The window does not own the editor, so it lets go of it before both locals are destroyed.
    window.clearContentComponent();
}

}  // namespace
}  // namespace ui::editor
