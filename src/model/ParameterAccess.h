#pragma once

#include "model/ProductStateList.h"

#include <juce_core/juce_core.h>

#include <cstddef>

namespace model {

// What the preset editor asks of the SonoCraft being edited (the current
// effect of the current slot of the current product), by section index and
// parameter position: values, texts, ranges, visibility and layout.
// Positions below parameterCount are the parameters, the second-table
// entries follow them. Every answer is neutral while nothing is current.
class ParameterAccess {
public:
    static constexpr size_t kTextFieldSize = 64;

    explicit ParameterAccess(ProductStateList& productStates);

    int getParameterValue(int s, int p) const;  // 0 when absent
    int getParameterMinimum(int s, int p) const;
    int getParameterMaximum(int s, int p) const;
    const EffectParameterDefinition* getParameterDefinition(int s, int p) const;

    // Value and unit text into caller-owned fields of kTextFieldSize bytes.
    void formatParameterValue(int s, int p, int raw, char* valueText, char* unitText) const;
    void formatParameterValueStrings(int s, int p, int raw, juce::String& valueText, juce::String& unitText) const;
    bool isEnumeratedParameter(int s, int p) const;
    bool parseParameterText(int s, int p, const juce::String& text, int& raw) const;
    // Parses and stores; false when the text names no value or nothing changed.
    bool setParameterValueFromText(int s, int p, const juce::String& text);

    bool isParameterSwitchedOff(int s, int p) const;
    bool controlsVisibilityOfOthers(int s, int p) const;
    int getControlType(int s, int p) const;
    bool isParameterExposed(int s, int p) const;
    bool sectionHasExposedParameter(int s) const;
    int getParameterSubsectionCount(int s) const;
    int getParameterSubsectionSize(int s, int subsection) const;  // -1 when absent
    juce::String getParameterSubsectionName(int s, int subsection) const;
    int getParameterSubsectionParameter(int s, int subsection, int item) const;  // -1 when absent
    bool hasSectionSwitch(int s) const;
    bool isSectionActive(int s) const { return productStates.isSectionActive(s); }
    bool hasLinkedParameter(int s) const;
    int getLinkedParameter(int s) const;  // -1 when none

    // Editor tabs of the current slot: on a multi-effect product only those of
    // the current effect.
    int getSpecialTabCount() const;
    int getSpecialTabKind(int tab) const;

    juce::String getLoadedSonocraftId() const;
    bool isCurrentSlotLoaded() const;
    bool isCurrentSlotUserSonocraft() const;
    // The editor was shown (or hidden): the current slot's editor mark
    // follows. False when there is no current slot.
    bool markEditorVisible(bool shown);
    bool isCurrentSlotEditorOpen() const;

private:
    const EffectSectionModel* section(int s) const;
    const ParameterValue* entry(int s, int p) const;
    const ParameterSubsection* subsectionAt(int s, int subsection) const;
    juce::Array<EffectTypeEntry> currentTabs() const;

    ProductStateList& productStates;
};

}  // namespace model
