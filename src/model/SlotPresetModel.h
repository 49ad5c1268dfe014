#pragma once

#include "catalogue/products/ProductModelDefinition.h"
#include "model/EffectModel.h"
#include "model/ModifierModel.h"
#include "model/StatusParameterModel.h"

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace model {

class ProductState;

// An editor tab of the slot: its kind and the effect type it belongs to (empty
// on single-effect products).
struct EffectTypeEntry {
    uint32_t effectTypeId = 0;
    std::string name;
};

// The SonoCraft being edited in one slot of a product: one EffectModel per
// effect type the product runs, the product's modifiers and status parameters.
//
// `lock` guards `effects` and `currentEffectIndex`. Section and modifier values
// are plain 32-bit stores read and written after the lock is released; the
// application serialises its walks over them with its own locks.
class SlotPresetModel {
public:
    SlotPresetModel(ProductState& owner, const catalogue::products::ProductModelDefinition& definition);

    // Makes the effect with that name current, rebuilds its modifiers with the
    // row counts of that effect and resets every modifier value to -1.
    bool selectEffect(const juce::String& effectName);
    // Replaces the modifiers by those that apply to the current effect.
    void rebuildModifiers();

    juce::String getCurrentEffectName() const;
    int getCurrentEffectSectionCount() const;
    // Null when s is not a section of the current effect.
    EffectSectionModel* getCurrentEffectSection(int s);
    const EffectSectionModel* getCurrentEffectSection(int s) const;
    int getSectionParameterCount(int s) const;  // -1 when out of range
    int getSectionSecondaryCount(int s) const;  // -1 when out of range
    // Value of parameter p (below parameterCount) of section s; -1 otherwise.
    int getParameterValue(int s, int p) const;
    bool isParameterVisible(int s, int p) const;
    // Number of 32-bit values of the slot's preset data: every section
    // parameter of the current effect and every modifier value.
    int getPresetValueCount() const;

    // Clamps v to the parameter's range; true when the stored value changed.
    // False for a section or a parameter below parameterCount that is absent.
    bool setParameterValue(int s, int p, int v);
    // The same store for any entry of the section (second-table entries too).
    bool setParameterValueInSection(int s, int p, int v);
    // Definition of entry p of section s; null when absent.
    const EffectParameterDefinition* getParameterDefinition(int s, int p) const;
    juce::String getSectionName(int s) const;

    juce::StringArray getModifierNames() const;
    ModifierModel* findModifier(const juce::String& modifierName);
    ModifierModel* findModifierByIndex(int n);
    int getModifierValue(int n, int v) const;                              // 0 when there is no such entry
    int getModifierValueCount(int n) const;                                // 0 when there is no such modifier
    int getModifierHardwareInput(const juce::String& modifierName) const;  // -1 when none
    bool isModifierToggleSwitch(const juce::String& modifierName) const;
    void addModifier(const ModifierModel& modifier);
    // Stores value (unclamped) in entry v of modifier n; false when either is
    // out of range.
    bool setModifierValue(int n, int v, int value);

    // Fills the values from preset data: a 24-byte head, then one big-endian
    // word per section parameter of the current effect and per modifier value.
    // Data too short for every value is refused (nothing stored, false). The
    // first target row of each modifier is checked; an invalid one makes the
    // result false but its words stay stored. A row whose parameter is
    // negative reads -1, -1.
    bool loadSonocraftData(const uint8_t* data, size_t size);

    juce::Array<StatusParameterModel> getStatusParameters() const { return statusParameters; }
    juce::Array<EffectTypeEntry> getEffectTypes() const { return effectTypes; }
    juce::Array<ModifierGroupModel> getModifierGroups() const { return modifierGroups; }
    void setLoadedSonocraft(const juce::String& id, bool loaded, bool idIsThirtyTwoChars, bool isUser);

    static constexpr size_t kPresetDataHeadSize = 24;

    juce::Array<EffectModel> effects;
    int32_t currentEffectIndex = 0;
    juce::CriticalSection lock;
    juce::Array<ModifierModel> modifiers;
    juce::Array<StatusParameterModel> statusParameters;
    juce::Array<ModifierGroupModel> modifierGroups;
    juce::Array<EffectTypeEntry> effectTypes;
    juce::String loadedSonocraftId;
    bool isLoaded = false;
    bool idIs32Chars = false;
    bool isUserSonocraft = false;
    // The slot's preset is open in the editor.
    bool editorOpen = false;
    // The user changed a value in the editor since the SonoCraft was loaded or saved.
    bool hasUnsavedEdits = false;
    ProductState* owner = nullptr;

private:
    // Callers hold `lock`; null when currentEffectIndex is out of range.
    const EffectModel* currentEffect() const;
    void addModifierGroups(const std::vector<catalogue::products::ModifierGroup>& groups);
};

}  // namespace model
