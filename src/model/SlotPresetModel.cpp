/*
 * Builds one product slot's editable values from a product definition, then reads, changes and
 * loads them. The constructor creates the effects, modifiers, tabs and status parameters;
 * selectEffect later switches the current effect and swaps in the modifiers that belong to it. The
 * accessors find a section or modifier first and turn a bad index into a neutral answer.
 * loadSonocraftData consumes words in the order getPresetValueCount adds them up, sections before
 * modifiers, so the two must change together. Select the effect before loading, because it decides
 * how many words are expected and where they go.
 */
#include "model/SlotPresetModel.h"

#include "catalogue/effects/ModelRegistry.h"
#include "framework/datamodel/SonocraftData.h"
#include "model/ProductState.h"

namespace model {

SlotPresetModel::SlotPresetModel(ProductState& ownerState,
                                 const catalogue::products::ProductModelDefinition& definition)
    : owner(&ownerState) {
    // Empty names are skipped, so an effect's index can differ from its place in the definition.
    // Index 0, the first name kept, is current until selectEffect is called.
    for (const auto& effectName : definition.effectTypeNames)
        if (!effectName.empty())
            effects.add(EffectModel(juce::String::fromUTF8(effectName.c_str()), owner->productId));

    // These are the definition's own modifiers; selectEffect replaces them by the ones listed for
    // the chosen effect.
    addModifierGroups(definition.modifierGroups);

    // A single-effect slot keeps only the first tab, without an effect name.
    for (const auto& tab : definition.editorTabs) {
        // Counts the effects kept above, not the names in the definition: names "A" and "" still
        // make a single-effect slot.
        if (effects.size() == 1) {
            effectTypes.add({static_cast<uint32_t>(tab.kind), {}});
            break;
        }
        if (!tab.effectTypeName.empty())
            effectTypes.add({static_cast<uint32_t>(tab.kind), tab.effectTypeName});
    }

    for (const auto& status : definition.statusParameters) {
        StatusParameterModel parameter;
        parameter.name = juce::String::fromUTF8(status.name.c_str());
        parameter.groupId = status.statusGroupId;
        parameter.valueIndex = status.statusValueIndex;
        parameter.controlType = juce::String::fromUTF8(status.kind.c_str());
        // The on and off texts are looked up by name, so the name has to be set before this step.
        std::tie(parameter.onText, parameter.offText) = getStatusParameterLabels(parameter.name);
        statusParameters.add(parameter);
    }
}

// Appends without clearing, so a caller that wants a fresh list must empty both arrays first. Ids
// run on across groups: groups of 2 and 3 modifiers get ids 0 to 1 and 2 to 4.
void SlotPresetModel::addModifierGroups(const std::vector<catalogue::products::ModifierGroup>& groups) {
    int32_t nextId = 0;
    for (const auto& group : groups) {
        ModifierGroupModel groupModel;
        groupModel.name = juce::String::fromUTF8(group.name.c_str());
        for (const auto& definition : group.modifiers) {
            ModifierModel modifier(definition, nextId++);
            // The flat list and the group each hold their own ModifierModel object. The setters
            // and the loader work on the flat list.
            modifiers.add(modifier);
            groupModel.modifiers.add(modifier);
        }
        modifierGroups.add(groupModel);
    }
}

// An unknown name returns before anything is changed. The lock is held throughout and is
// re-entrant, so getCurrentEffectName can take it again during the rebuild.
bool SlotPresetModel::selectEffect(const juce::String& effectName) {
    const juce::ScopedLock scoped(lock);
    int index = -1;
    for (int i = 0; i < effects.size() && index < 0; ++i)
        if (effects.getReference(i).name == effectName)
            index = i;
    if (index < 0)
        return false;
    // Must be set before the rebuild, which asks for the modifier groups by the current effect's
    // name.
    currentEffectIndex = index;
    rebuildModifiers();
    const std::string typeName = effectName.toStdString();
    // Row counts are applied after the rebuild because it creates new modifier objects; set
    // earlier, they would be lost.
    for (auto& modifier : modifiers)
        modifier.setTargetRowCount(catalogue::effects::getModifierParameterCountForEffect(
            static_cast<int32_t>(owner->productId), modifier.name.toStdString(), typeName));
    return true;
}

// Drops the old modifiers with their values, so pointers from findModifier or findModifierByIndex
// must not be kept across this call. Ids start at 0 again.
void SlotPresetModel::rebuildModifiers() {
    const auto groups = catalogue::effects::getModifierGroupsForEffect(static_cast<int32_t>(owner->productId),
                                                                       getCurrentEffectName().toStdString());
    modifiers.clear();
    modifierGroups.clear();
    addModifierGroups(groups);
}

const EffectModel* SlotPresetModel::currentEffect() const {
    // Also covers a slot without effects: index 0 is not below a size of 0, so the result is null.
    return juce::isPositiveAndBelow(currentEffectIndex, effects.size()) ? &effects.getReference(currentEffectIndex)
                                                                        : nullptr;
}

juce::String SlotPresetModel::getCurrentEffectName() const {
    const juce::ScopedLock scoped(lock);
    const auto* effect = currentEffect();
    return effect != nullptr ? effect->name : juce::String();
}

int SlotPresetModel::getCurrentEffectSectionCount() const {
    const juce::ScopedLock scoped(lock);
    const auto* effect = currentEffect();
    return effect != nullptr ? effect->sections.size() : 0;
}

// The lock covers only the lookup; the returned pointer is used after its release. It points into
// the effects array and stays valid only while that array is not resized.
const EffectSectionModel* SlotPresetModel::getCurrentEffectSection(int s) const {
    const juce::ScopedLock scoped(lock);
    const auto* effect = currentEffect();
    if (effect == nullptr || !juce::isPositiveAndBelow(s, effect->sections.size()))
        return nullptr;
    return &effect->sections.getReference(s);
}

EffectSectionModel* SlotPresetModel::getCurrentEffectSection(int s) {
    return const_cast<EffectSectionModel*>(static_cast<const SlotPresetModel*>(this)->getCurrentEffectSection(s));
}

int SlotPresetModel::getSectionParameterCount(int s) const {
    const auto* section = getCurrentEffectSection(s);
    return section != nullptr ? section->parameterCount : -1;
}

int SlotPresetModel::getSectionSecondaryCount(int s) const {
    const auto* section = getCurrentEffectSection(s);
    return section != nullptr ? section->secondaryCount : -1;
}

// The bound is parameterCount, so second-table entries answer -1 here. A loaded value may be -1 as
// well, so the result alone does not prove the parameter absent.
int SlotPresetModel::getParameterValue(int s, int p) const {
    const auto* section = getCurrentEffectSection(s);
    if (section == nullptr || !juce::isPositiveAndBelow(p, section->parameterCount))
        return -1;
    return section->parameters.getReference(p).value;
}

bool SlotPresetModel::isParameterVisible(int s, int p) const {
    const auto* section = getCurrentEffectSection(s);
    if (section == nullptr || !juce::isPositiveAndBelow(p, section->parameterCount))
        return false;
    return section->parameters.getReference(p).exposed != 0;
}

// Sections of 5 and 3 parameters with modifiers of 4 and 6 values give 18. Second-table entries
// are not counted, as preset data holds no words for them.
int SlotPresetModel::getPresetValueCount() const {
    int count = 0;
    {
        const juce::ScopedLock scoped(lock);
        if (const auto* effect = currentEffect())
            for (const auto& section : effect->sections)
                count += section.parameterCount;
    }
    for (const auto& modifier : modifiers)
        count += modifier.valueCount;
    return count;
}

bool SlotPresetModel::setParameterValue(int s, int p, int v) {
    const auto* section = getCurrentEffectSection(s);
    if (section == nullptr || !juce::isPositiveAndBelow(p, section->parameterCount))
        return false;
    // The check above limits p to the first table; the call below would accept second-table
    // entries too.
    return setParameterValueInSection(s, p, v);
}

bool SlotPresetModel::setParameterValueInSection(int s, int p, int v) {
    auto* section = getCurrentEffectSection(s);
    auto* entry = section != nullptr ? section->getEntry(p) : nullptr;
    if (entry == nullptr)
        return false;
    // Kept to compare with the clamped value rather than with v: at 100 in a range of 0 to 100, a
    // request for 120 stores 100 again and returns false.
    const int32_t old = entry->value;
    int32_t stored = v;
    // An entry without a definition has no known range and takes v as it is.
    if (entry->definition != nullptr) {
        // A definition whose minimum exceeds its maximum stores the minimum.
        if (stored > entry->definition->max)
            stored = entry->definition->max;
        if (stored < entry->definition->min)
            stored = entry->definition->min;
    }
    entry->value = stored;
    return old != stored;
}

const EffectParameterDefinition* SlotPresetModel::getParameterDefinition(int s, int p) const {
    const auto* section = getCurrentEffectSection(s);
    const auto* entry = section != nullptr ? section->getEntry(p) : nullptr;
    return entry != nullptr ? entry->definition : nullptr;
}

juce::String SlotPresetModel::getSectionName(int s) const {
    const auto* section = getCurrentEffectSection(s);
    return section != nullptr ? section->name : juce::String();
}

juce::StringArray SlotPresetModel::getModifierNames() const {
    juce::StringArray names;
    for (const auto& modifier : modifiers)
        names.add(modifier.name);
    return names;
}

ModifierModel* SlotPresetModel::findModifier(const juce::String& modifierName) {
    for (auto& modifier : modifiers)
        if (modifier.name == modifierName)
            return &modifier;
    return nullptr;
}

ModifierModel* SlotPresetModel::findModifierByIndex(int n) {
    return juce::isPositiveAndBelow(n, modifiers.size()) ? &modifiers.getReference(n) : nullptr;
}

int SlotPresetModel::getModifierValue(int n, int v) const {
    auto* modifier = const_cast<SlotPresetModel*>(this)->findModifierByIndex(n);
    return modifier != nullptr ? modifier->getValue(v).value : 0;
}

int SlotPresetModel::getModifierValueCount(int n) const {
    auto* modifier = const_cast<SlotPresetModel*>(this)->findModifierByIndex(n);
    return modifier != nullptr ? modifier->valueCount : 0;
}

int SlotPresetModel::getModifierHardwareInput(const juce::String& modifierName) const {
    auto* modifier = const_cast<SlotPresetModel*>(this)->findModifier(modifierName);
    return modifier != nullptr ? modifier->hardwareInputIndex : -1;
}

bool SlotPresetModel::isModifierToggleSwitch(const juce::String& modifierName) const {
    auto* modifier = const_cast<SlotPresetModel*>(this)->findModifier(modifierName);
    return modifier != nullptr && modifier->isToggleSwitch;
}

// Goes into the flat list only, not into a group. Its values count towards the preset data size,
// and the next rebuildModifiers removes it.
void SlotPresetModel::addModifier(const ModifierModel& modifier) {
    modifiers.add(modifier);
}

bool SlotPresetModel::setModifierValue(int n, int v, int value) {
    if (!juce::isPositiveAndBelow(n, modifiers.size()) ||
        !juce::isPositiveAndBelow(v, modifiers.getReference(n).valueCount))
        return false;
    // Addressed by name, as the pedal knows its modifiers.
    auto* entry = findModifier(modifiers.getReference(n).name)->getEntry(v);
    if (entry == nullptr)
        return false;
    entry->value = value;
    return true;
}

bool SlotPresetModel::loadSonocraftData(const uint8_t* data, size_t size) {
    // This one check covers every read below. With 18 values the data needs 24 + 4 * 18 = 96
    // bytes; longer data is accepted and its surplus words are ignored.
    if (data == nullptr || size < kPresetDataHeadSize + 4 * static_cast<size_t>(getPresetValueCount()))
        return false;
    const auto words =
        framework::datamodel::decodeBigEndianInt32s(data + kPresetDataHeadSize, size - kPresetDataHeadSize);
    auto word = words.begin();
    // Has no end check of its own: it relies on the size check above and on the effect and
    // modifiers staying the same until the walk ends.
    auto next = [&word] { return *word++; };

    const int sectionCount = getCurrentEffectSectionCount();
    for (int s = 0; s < sectionCount; ++s) {
        auto* section = getCurrentEffectSection(s);
        // Words are stored as they come, without the clamping that setParameterValueInSection
        // applies.
        for (int p = 0; p < section->parameterCount; ++p)
            section->parameters.getReference(p).value = next();
    }

    bool targetsValid = true;
    for (auto& modifier : modifiers) {
        for (int v = 0; v < modifier.valueCount; ++v)
            modifier.values.getReference(v).value = next();
        // The first two values are the target's section and parameter. With 3 sections, section 3
        // is invalid; in a section of 4 parameters, parameter 4 is. A negative section passes.
        // This runs before the clean-up below, so a row of 9, -1 still makes the result false
        // although it ends as -1, -1.
        if (modifier.valueCount >= 2) {
            const int32_t targetSection = modifier.values.getReference(0).value;
            const int32_t targetParameter = modifier.values.getReference(1).value;
            if (targetSection >= sectionCount)
                targetsValid = false;
            else if (targetSection >= 0 && targetParameter >= getSectionParameterCount(targetSection))
                targetsValid = false;
        }
        // A step of at least 2 keeps the loop moving when entriesPerRow is 0 and leaves room for
        // the section and parameter pair.
        const int rowLength = juce::jmax(2, modifier.entriesPerRow);
        // Eight values at 4 per row are visited at 0 and 4. The row + 1 bound skips a last row too
        // short to hold a parameter.
        for (int row = 0; row + 1 < modifier.valueCount; row += rowLength) {
            auto& section = modifier.values.getReference(row).value;
            if (modifier.values.getReference(row + 1).value < 0 && section >= 0)
                section = -1;
        }
    }
    return targetsValid;
}

void SlotPresetModel::setLoadedSonocraft(const juce::String& id, bool loaded, bool idIsThirtyTwoChars, bool isUser) {
    loadedSonocraftId = id;
    isLoaded = loaded;
    idIs32Chars = idIsThirtyTwoChars;
    isUserSonocraft = isUser;
    // From here on the slot's values count as those of this SonoCraft, so call this after loading
    // or storing them, not before.
    hasUnsavedEdits = false;
}

}  // namespace model
