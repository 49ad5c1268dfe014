#pragma once

#include "ui/editor/EditorModel.h"

namespace ui::editor {

// One modifier that moves a parameter.
struct ModifierLink {
    juce::String modifierId;
    juce::uint32 colour = 0;
    bool visible = false;
    int targetRow = 0;
    float rangeMinimum = 0.0f;
    float rangeMaximum = 0.0f;
    float rangeWidth() const { return rangeMaximum - rangeMinimum; }
};

// The parameter a control edits, with its range and the value it last showed.
struct ParameterBinding {
    ParameterBinding(EditorModel& model, int section, int parameter, const juce::String& name);

    // Re-reads every link's range and keeps the widest first.
    void refreshModifierRanges(EditorModel& model);
    void addModifierLink(EditorModel& model, const juce::String& id, bool visible);
    void sortLinks();

    int section;
    int parameter;
    juce::String name;
    int minimum;
    int maximum;
    // Changed only by updateFromModel and the page's refresh loops.
    int cachedValue;
    juce::Array<ModifierLink> links;
};

}  // namespace ui::editor
