/*
 * Keeps a parameter's range and last shown value, read from the model at construction, together
 * with the modifier links that move it.
 */
#include "ui/editor/ParameterBinding.h"

#include <algorithm>

namespace ui::editor {

ParameterBinding::ParameterBinding(EditorModel& model, int s, int p, const juce::String& parameterName)
    : section(s),
      parameter(p),
      name(parameterName),
      minimum(model.getParameterMinimum(s, p)),
      maximum(model.getParameterMaximum(s, p)),
      cachedValue(model.getParameterValue(s, p)) {}

void ParameterBinding::addModifierLink(EditorModel& model, const juce::String& id, bool visible) {
    ModifierLink link;
    link.modifierId = id;
    link.colour = model.getModifierColour(id);
    link.visible = visible;
    link.targetRow = model.getModifierTargetRowOfParameter(section, parameter);
    link.rangeMinimum = model.getModifierCurveMinimum(section, parameter, id);
    link.rangeMaximum = model.getModifierCurveMaximum(section, parameter, id);
    // Appended unsorted; the widest-first order returns with sortLinks or refreshModifierRanges.
    links.add(link);
}

void ParameterBinding::refreshModifierRanges(EditorModel& model) {
    for (auto& link : links) {
        link.rangeMinimum = model.getModifierCurveMinimum(section, parameter, link.modifierId);
        link.rangeMaximum = model.getModifierCurveMaximum(section, parameter, link.modifierId);
    }
    sortLinks();
}

void ParameterBinding::sortLinks() {
    // Stable, so links of equal width do not swap places between refreshes: widths 0.2, 0.8, 0.2
    // become 0.8 and then the two 0.2 links in their former order.
    std::stable_sort(links.begin(), links.end(),
                     [](const ModifierLink& a, const ModifierLink& b) { return a.rangeWidth() > b.rangeWidth(); });
}

}  // namespace ui::editor
