#pragma once

#include "framework/datamodel/SettingsGroup.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace catalogue::products {

// Which parameters of one effect section a product exposes: bit p stands for
// parameter p of the section. Used only when sectionName equals the name of
// the effect section at the same position.
struct ProductSectionMask {
    std::string sectionName;
    std::vector<bool> parameterMask;
};

// Per effect type, one mask per effect section, in the effect type's section order.
struct ProductEffectTypeEntry {
    std::string effectTypeName;
    std::vector<ProductSectionMask> sections;
};

// A modifier drives this many parameters on the named effect type instead of
// its default count.
struct ParameterCountForEffectType {
    int32_t count = 0;
    std::string effectTypeName;
};

// One physical control of a product that can drive parameters.
struct ModifierDefinition {
    std::string label;
    std::string type;
    std::string name;
    int32_t defaultParameterCount = 3;
    int32_t curvePointCount = 5;
    int32_t controlIndex = 0;
    std::vector<ParameterCountForEffectType> parameterCountByEffectType;
    std::vector<std::string> excludedEffectTypes;

    // The count of the last pair naming the effect type, else the default count.
    int32_t getParameterCountForEffect(const std::string& effectTypeName) const;
    // Preset-data words the modifier takes: (curve points + 2) per driven parameter.
    int32_t getPresetDataSizeForEffect(const std::string& effectTypeName) const;
    bool appliesToEffect(const std::string& effectTypeName) const;
};

struct ModifierGroup {
    std::string name;
    std::vector<ModifierDefinition> modifiers;
};

// One front-panel control and where it is drawn. kind: 0 a control with a
// modifier of the same label, 1 a control without modifier, 2 the toggle switch.
struct KnobLayoutEntry {
    std::string name;
    int32_t x = 0;
    int32_t y = 0;
    int32_t kind = 0;
    std::map<std::string, std::string> labelByEffectType;
};

// A switch state the device reports in its hardware status.
struct StatusParameterDefinition {
    std::string name;
    int32_t statusGroupId = 0;
    int32_t statusValueIndex = 0;
    std::string kind;
};

struct NamedIntList {
    std::string name;
    std::vector<int32_t> values;
};

struct NamedStringList {
    std::string name;
    std::vector<std::string> values;
};

// An extra tab of the preset editor. kind: 0 waveform, 2 expression-pedal
// mappings, 3 gain response. effectTypeName is empty on single-effect products.
struct EditorTabEntry {
    int32_t kind = 0;
    std::string effectTypeName;
};

// One supported pedal or pedalboard model. Fixed data, never changed after
// start-up. Defaults are the values most rows carry.
struct ProductModelDefinition {
    int32_t productId = 0;
    int32_t cmsProductId = -1;
    bool isVariant = false;
    int32_t primaryProductId = -1;
    bool boardMarker = false;
    int32_t boardMarkerValue = -1;
    std::string modelName;
    std::string code;
    std::string productName;
    std::string downloadPageUrl;
    std::vector<int32_t> cmsEffectIds;
    std::vector<std::string> effectTypeNames;
    std::vector<std::string> unlistedEffectTypeNames;
    std::vector<NamedIntList> minimumFirmwareVersions;
    std::vector<ProductEffectTypeEntry> effectTypeSections;
    std::vector<ModifierGroup> modifierGroups;
    std::vector<std::string> modifierGroupOrder;
    std::vector<NamedStringList> modifierOrder;
    std::vector<EditorTabEntry> editorTabs;
    int32_t probeIntervalMs = 10;
    bool hasBoards = false;
    bool boardsCanBeDragged = false;
    int32_t boardCount = 0;
    int32_t slotsPerBoard = -1;
    int32_t slotCount = 1;
    int32_t presetSlotCount = -1;
    std::vector<int32_t> presetNumbers;
    // The eleven flag bytes, in flag-byte order 0 to 10.
    bool hasEditor = false;
    bool appliesKnobPositions = false;
    bool hasExpressionPedal = false;
    bool hasDipSwitches = false;
    bool hasNamedDevicePresets = false;
    bool sendsAsyncData = false;
    bool threePartFirmwareVersion = false;
    bool sonocraftNeedsConnection = false;
    bool splitsLongSysEx = false;
    bool speaksLegacyProtocol = false;
    bool speaksCommandProtocol = false;
    int32_t toggleSwitchRole = 0;
    std::vector<KnobLayoutEntry> knobLayout;
    std::string statusParserClassName;
    int32_t statusParserArgument = -1;
    bool statusParserFlag = false;
    std::vector<StatusParameterDefinition> statusParameters;
    std::vector<framework::datamodel::SettingsGroup> settingsGroups;

    bool isMultiEffect() const;
    bool supportsEffectType(const std::string& effectTypeName) const;
    // The settings tab exists when some group holds at least one setting.
    bool hasSettingsTab() const;
    // Preset numbers only count when the slot count matches them.
    bool hasUsablePresetNumbers() const;

    // The n-th modifier group in display order (through modifierGroupOrder); null when absent.
    const ModifierGroup* getModifierGroup(int n) const;
    // The n-th modifier of a group in display order (through modifierOrder); null when absent.
    const ModifierDefinition* getModifier(const ModifierGroup& group, int n) const;
    // The modifier with that parameter code in any group; null when absent.
    const ModifierDefinition* findModifier(const std::string& modifierName) const;
    // Mask of section n of an effect type, provided the row's section name there
    // equals effectSectionName (the name of section n in the effect catalogue); null otherwise.
    const std::vector<bool>* getSectionMask(const std::string& effectTypeName, int sectionIndex,
                                            const std::string& effectSectionName) const;
};

}  // namespace catalogue::products
