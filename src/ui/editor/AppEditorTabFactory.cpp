#include "ui/editor/AppEditorTabFactory.h"

#include "ui/editor/EditorLayoutModel.h"
#include "ui/editor/ExprPedalMappingsWindow.h"
#include "ui/editor/GainResponseCurvesWindow.h"
#include "ui/editor/ModifierView.h"
#include "ui/editor/WaveformWindow.h"

namespace ui::editor {

std::unique_ptr<juce::Component> AppEditorTabFactory::createSpecialTab(const juce::var& tab) {
    const auto type = tab["Tab type"].toString();
    if (type == EditorLayoutModel::kWaveformTab)
        return std::make_unique<WaveformWindow>(appModel.getTremoloLfoValues(), false);
    if (type == EditorLayoutModel::kGainResponseTab)
        return std::make_unique<GainResponseCurvesWindow>(appModel.getGainCurves());
    if (type == EditorLayoutModel::kExpressionPedalMappingsTab)
        return std::make_unique<ExprPedalMappingsWindow>();
    return nullptr;
}

std::unique_ptr<juce::Component> AppEditorTabFactory::createModifierView(const juce::var& tab) {
    return ModifierView::fromDescription(tab, modifiers);
}

std::unique_ptr<juce::Component> AppEditorTabFactory::createProductSettings(const juce::var&) {
    return nullptr;
}

}  // namespace ui::editor
