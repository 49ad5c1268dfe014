#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui::editor {

// Makes the editor tabs that are not parameter tabs, each from its entry of
// the layout description: the special views, the modifier views and the
// product settings tab. Null: the page shows no tab for the entry. The page
// forwards the application's refreshes to the tabs it gets by their class
// (WaveformWindow, GainResponseCurvesWindow, ExprPedalMappingsWindow,
// ProductSettings, ModifierView), so a factory returns them unwrapped.
class EditorTabFactoryIf {
public:
    virtual ~EditorTabFactoryIf() = default;

    // "Tab type" is one of the "Special tab: ..." types.
    virtual std::unique_ptr<juce::Component> createSpecialTab(const juce::var& tab) = 0;
    // A "Modifier" entry with its modifiers and parameter names.
    virtual std::unique_ptr<juce::Component> createModifierView(const juce::var& tab) = 0;
    // The "Product settings" entry with its "CommandProtocolSettingsToShow".
    virtual std::unique_ptr<juce::Component> createProductSettings(const juce::var& tab) = 0;
    // One of the developer tab types (EditorLayoutModel::kDeveloperTabs);
    // only the application's factory offers them.
    virtual std::unique_ptr<juce::Component> createDeveloperTab(const juce::var&) { return nullptr; }
};

}  // namespace ui::editor
