/*
 * Makes modifier views from tab descriptions, each given the factory's one modifier model. The
 * other two kinds return null, which EditorContent takes as no tab.
 */
#include "ui/editor/AppEditorTabFactory.h"

#include "ui/editor/ModifierView.h"

namespace ui::editor {

std::unique_ptr<juce::Component> AppEditorTabFactory::createSpecialTab(const juce::var&) {
    return nullptr;
}

std::unique_ptr<juce::Component> AppEditorTabFactory::createModifierView(const juce::var& tab) {
    return ModifierView::fromDescription(tab, modifiers);
}

std::unique_ptr<juce::Component> AppEditorTabFactory::createProductSettings(const juce::var&) {
    return nullptr;
}

}  // namespace ui::editor
