/*
 * Answers the editor's questions by looking up the current slot anew on each call; the class keeps
 * no copy of its own, so the answers follow a change of slot. Most parameter queries go through
 * section() and then entry(), whose null results the public methods turn into neutral values. Text
 * conversions fetch the definition here and leave the rest to the free functions of ParameterText.
 * Parameter values are written through the product state list, while the editor mark is set on the
 * slot directly.
 */
#include "model/ParameterAccess.h"

#include "catalogue/effects/ModelRegistry.h"
#include "framework/text/Utf8Text.h"
#include "model/ParameterText.h"

#include <algorithm>

namespace model {

ParameterAccess::ParameterAccess(ProductStateList& states) : productStates(states) {}

const EffectSectionModel* ParameterAccess::section(int s) const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    return slot != nullptr ? slot->getCurrentEffectSection(s) : nullptr;
}

const ParameterValue* ParameterAccess::entry(int s, int p) const {
    const auto* found = section(s);
    return found != nullptr ? found->getEntry(p) : nullptr;
}

// Null covers both a missing entry and an entry stored without a definition. The ParameterText
// functions that receive the result accept null and answer with empty texts or false.
const EffectParameterDefinition* ParameterAccess::getParameterDefinition(int s, int p) const {
    const auto* found = entry(s, p);
    return found != nullptr ? found->definition : nullptr;
}

int ParameterAccess::getParameterValue(int s, int p) const {
    const auto* found = entry(s, p);
    return found != nullptr ? found->value : 0;
}

// The range comes from the product state, whereas parseParameterText clamps typed values to the
// min and max of the definition.
int ParameterAccess::getParameterMinimum(int s, int p) const {
    return productStates.getParameterMinimum(s, p);
}

int ParameterAccess::getParameterMaximum(int s, int p) const {
    return productStates.getParameterMaximum(s, p);
}

void ParameterAccess::formatParameterValue(int s, int p, int raw, char* valueText, char* unitText) const {
    juce::String value;
    juce::String unit;
    formatParameterValueStrings(s, p, raw, value, unit);
    framework::text::Utf8Text::copyIntoField(value, valueText, kTextFieldSize);
    framework::text::Utf8Text::copyIntoField(unit, unitText, kTextFieldSize);
}

void ParameterAccess::formatParameterValueStrings(int s, int p, int raw, juce::String& valueText,
                                                  juce::String& unitText) const {
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function.
    model::formatParameterValueStrings(getParameterDefinition(s, p), raw, valueText, unitText);
}

bool ParameterAccess::isEnumeratedParameter(int s, int p) const {
    return isEnumeratedDefinition(getParameterDefinition(s, p));
}

bool ParameterAccess::parseParameterText(int s, int p, const juce::String& text, int& raw) const {
    return model::parseParameterText(getParameterDefinition(s, p), text, raw);
}

bool ParameterAccess::setParameterValueFromText(int s, int p, const juce::String& text) {
    int raw = 0;
    // The && keeps a failed parse from storing the initial 0; after a good parse the result of the
    // store is returned.
    return parseParameterText(s, p, text, raw) && productStates.setParameterValue(s, p, raw);
}

bool ParameterAccess::isParameterSwitchedOff(int s, int p) const {
    const auto* found = section(s);
    if (found == nullptr)
        return false;
    // One matching dependency is enough. With controlling parameter 2, dependents {3, 4} and
    // switch-off values {0}, position 3 is off while parameter 2 holds 0; at 1 the loop goes on to
    // the next dependency.
    for (const auto& dependency : found->dependencies) {
        const auto& dependents = dependency.dependentParameters;
        if (std::find(dependents.begin(), dependents.end(), p) == dependents.end())
            continue;
        // A controlling entry that is absent reads as 0, which counts as a match when 0 is among
        // the values.
        const int controlling = getParameterValue(s, dependency.controllingParameter);
        const auto& values = dependency.switchOffValues;
        if (std::find(values.begin(), values.end(), controlling) != values.end())
            return true;
    }
    return false;
}

bool ParameterAccess::controlsVisibilityOfOthers(int s, int p) const {
    const auto* found = section(s);
    if (found == nullptr)
        return false;
    return std::any_of(found->dependencies.begin(), found->dependencies.end(),
                       [p](const ParameterDependency& dependency) { return dependency.controllingParameter == p; });
}

// The first pair whose position is p wins. 0 is returned both for a missing section and for a
// position without a pair.
int ParameterAccess::getControlType(int s, int p) const {
    const auto* found = section(s);
    if (found != nullptr)
        for (const auto& pair : found->parameterPairs)
            if (pair.first == p)
                return pair.second;
    return 0;
}

bool ParameterAccess::isParameterExposed(int s, int p) const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    return slot != nullptr && slot->isParameterVisible(s, p);
}

bool ParameterAccess::sectionHasExposedParameter(int s) const {
    const auto* found = section(s);
    if (found == nullptr)
        return false;
    // Reads the exposed flags of the section's parameters directly, without the slot's visibility
    // check that isParameterExposed uses. Second-table entries are not looked at.
    for (int p = 0; p < found->parameterCount; ++p)
        if (found->parameters.getReference(p).exposed != 0)
            return true;
    return false;
}

const ParameterSubsection* ParameterAccess::subsectionAt(int s, int subsection) const {
    const auto* found = section(s);
    if (found == nullptr || !juce::isPositiveAndBelow(subsection, found->subsections.size()))
        return nullptr;
    // The pointer leads into the section's own array, so use it at once and do not keep it across
    // changes to the section.
    return &found->subsections.getReference(subsection);
}

int ParameterAccess::getParameterSubsectionCount(int s) const {
    const auto* found = section(s);
    return found != nullptr ? found->subsections.size() : 0;
}

int ParameterAccess::getParameterSubsectionSize(int s, int subsection) const {
    const auto* found = subsectionAt(s, subsection);
    return found != nullptr ? found->parameters.size() : -1;
}

juce::String ParameterAccess::getParameterSubsectionName(int s, int subsection) const {
    const auto* found = subsectionAt(s, subsection);
    return found != nullptr ? found->name : juce::String();
}

int ParameterAccess::getParameterSubsectionParameter(int s, int subsection, int item) const {
    const auto* found = subsectionAt(s, subsection);
    if (found == nullptr || !juce::isPositiveAndBelow(item, found->parameters.size()))
        return -1;
    return found->parameters.getReference(item).index;
}

bool ParameterAccess::hasSectionSwitch(int s) const {
    const auto* found = section(s);
    // A switch is named by section and parameter together, so a negative number in either means
    // there is none.
    return found != nullptr && found->switchSection >= 0 && found->switchParameter >= 0;
}

bool ParameterAccess::hasLinkedParameter(int s) const {
    const auto* found = section(s);
    return found != nullptr && found->hasLinkedParameter;
}

int ParameterAccess::getLinkedParameter(int s) const {
    const auto* found = section(s);
    // Returns the stored field without consulting hasLinkedParameter; the -1 here stands for a
    // missing section.
    return found != nullptr ? found->linkedParameter : -1;
}

juce::Array<EffectTypeEntry> ParameterAccess::currentTabs() const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    if (slot == nullptr)
        return {};
    const int productId = productStates.getConnectedProductId();
    // Product id 0 is handled like a product with a single effect: the slot's whole tab list is
    // returned unfiltered.
    if (productId == 0 || !catalogue::effects::isMultiEffectProduct(productId))
        return slot->effectTypes;
    juce::Array<EffectTypeEntry> tabs;
    const std::string effectName = slot->getCurrentEffectName().toStdString();
    if (effectName.empty())
        return tabs;
    // Order is kept but positions shift: with effect types A, B, A and current effect A the result
    // has two tabs, and tab 1 is the slot's third entry.
    for (const auto& tab : slot->effectTypes)
        if (tab.name == effectName)
            tabs.add(tab);
    return tabs;
}

int ParameterAccess::getSpecialTabCount() const {
    return currentTabs().size();
}

int ParameterAccess::getSpecialTabKind(int tab) const {
    const auto tabs = currentTabs();
    if (juce::isPositiveAndBelow(tab, tabs.size()))
        return static_cast<int>(tabs.getReference(tab).effectTypeId);
    // Past the end: no tab on a multi-effect product, none at all otherwise.
    const int productId = productStates.getConnectedProductId();
    // A negative index or a missing slot also ends here. && binds tighter than ?:, so 0 needs both
    // conditions to hold.
    return productId != 0 && catalogue::effects::isMultiEffectProduct(productId) ? 0 : -1;
}

juce::String ParameterAccess::getLoadedSonocraftId() const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    return slot != nullptr ? slot->loadedSonocraftId : juce::String();
}

bool ParameterAccess::isCurrentSlotLoaded() const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    return slot != nullptr && slot->isLoaded;
}

bool ParameterAccess::isCurrentSlotUserSonocraft() const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    return slot != nullptr && slot->isUserSonocraft;
}

bool ParameterAccess::markEditorVisible(bool shown) {
    // The mark goes to whichever slot is current at the time of the call, so the order of a slot
    // change and this call matters.
    auto* slot = productStates.getCurrentSlotPresetModel();
    if (slot == nullptr)
        return false;
    slot->editorOpen = shown;
    return true;
}

bool ParameterAccess::isCurrentSlotEditorOpen() const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    return slot != nullptr && slot->editorOpen;
}

}  // namespace model
