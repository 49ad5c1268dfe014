/*
 * Turns a catalogue section definition into the section model the editor works on. Both parameter
 * tables become value entries under one numbering, with the second table following the first, and
 * the editor groups refer to parameters by such indexes. The definition tables and the mask are
 * kept as plain pointers, so they must outlive the model.
 */
#include "model/EffectSectionModel.h"

namespace model {

namespace {

// The position is stored in eight bits, so a section has room for 256 distinct entry numbers.
ParameterValue makeEntry(uint8_t section, int position, const EffectParameterDefinition* definition, bool exposed) {
    ParameterValue entry;
    entry.kind = ParameterValue::kEffectParameter;
    entry.ownerId = section;
    entry.index = static_cast<uint8_t>(position);
    entry.definition = definition;
    entry.exposed = exposed ? 1 : 0;
    return entry;
}

juce::String nameOf(const EffectParameterDefinition* table, int count, int index) {
    if (table == nullptr || index < 0 || index >= count || table[index].name == nullptr)
        return {};
    return juce::String::fromUTF8(table[index].name);
}

}  // namespace

EffectSectionModel::EffectSectionModel(const EffectSectionDefinition& definition, const std::vector<bool>* mask)
    : parameterCount(juce::jmax(0, definition.parameterCount)),
      secondaryCount(juce::jmax(0, definition.statusParameterCount)),
      name(juce::String::fromUTF8(definition.name.c_str())),
      sectionIndex(static_cast<uint8_t>(definition.index)),
      parameterDefinitions(definition.parameters),
      secondaryDefinitions(definition.statusParameters),
      productMask(mask),
      dependencies(definition.dependencies),
      parameterPairs(definition.controlTypes) {
    // A count without its table is reset to zero before the loops below index the table. This also
    // has to come first because parameterCount is the offset of the second table's numbering.
    if (parameterDefinitions == nullptr)
        parameterCount = 0;
    if (secondaryDefinitions == nullptr)
        secondaryCount = 0;

    // A parameter the mask does not cover counts as not exposed.
    for (int i = 0; i < parameterCount; ++i) {
        const bool exposed =
            mask != nullptr && static_cast<size_t>(i) < mask->size() && (*mask)[static_cast<size_t>(i)];
        parameters.add(makeEntry(sectionIndex, i, &parameterDefinitions[i], exposed));
    }
    // With four parameters and two secondary entries, the latter get positions 4 and 5. They are
    // not subject to the mask and count as not exposed.
    for (int i = 0; i < secondaryCount; ++i)
        secondaryParameters.add(makeEntry(sectionIndex, parameterCount + i, &secondaryDefinitions[i], false));

    if (definition.visibilitySectionIndex != -1)
        setSwitch(definition.visibilitySectionIndex, definition.visibilityParameterIndex);

    for (const auto& group : definition.subsections) {
        ParameterSubsection subsection;
        subsection.name = juce::String::fromUTF8(group.name.c_str());
        // A group's own table comes first in the subsection. The name is read at j, the stored
        // index is shifted: a first index of 6 with three parameters gives 6, 7 and 8.
        if (group.tableFirstIndex != -1 && group.tableParameterCount > 0 && group.tableParameters != nullptr)
            for (int j = 0; j < group.tableParameterCount; ++j)
                subsection.parameters.add(
                    {nameOf(group.tableParameters, group.tableParameterCount, j), group.tableFirstIndex + j});
        // Second-table entries are numbered on from parameterCount.
        for (const int32_t index : group.parameterIndices) {
            // An index without a parameter is still added, with an empty name, so the group keeps
            // its length and order.
            const auto* parameter = definition.parameterAt(index);
            const bool named = parameter != nullptr && parameter->name != nullptr;
            subsection.parameters.add({named ? juce::String::fromUTF8(parameter->name) : juce::String(), index});
        }
        subsections.add(subsection);
    }

    // Both fields must be set for a link to exist, but only the first is kept as the linked
    // parameter.
    if (definition.sliderPopupType != -1 && definition.sliderPopupArgument != -1) {
        hasLinkedParameter = true;
        linkedParameter = definition.sliderPopupType;
    }
}

juce::String EffectSectionModel::getSubsectionName(int n) const {
    return juce::isPositiveAndBelow(n, subsections.size()) ? subsections.getReference(n).name : juce::String();
}

}  // namespace model
