#pragma once

#include "catalogue/products/ProductModelDefinition.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Building blocks of the row tables: the identity columns of a row, and short
// forms for modifiers, knobs and section masks, so that each table reads as
// one line per model.
namespace catalogue::products::rows {

// The eleven flag bytes of a row, as bits in flag-byte order.
enum RowFlag : uint32_t {
    kHasEditor = 1u << 0,
    kAppliesKnobPositions = 1u << 1,
    kHasExpressionPedal = 1u << 2,
    kHasDipSwitches = 1u << 3,
    kHasNamedDevicePresets = 1u << 4,
    kSendsAsyncData = 1u << 5,
    kThreePartFirmwareVersion = 1u << 6,
    kSonocraftNeedsConnection = 1u << 7,
    kSplitsLongSysEx = 1u << 8,
    kLegacyProtocol = 1u << 9,
    kCommandProtocol = 1u << 10,
};

enum class EffectTypes {
    sameAsModelName,  // effectTypeNames = [modelName]
    none,
};

struct StatusParser {
    std::string className;
    int32_t argument = -1;
    bool flag = false;
};

struct PresetSlots {
    int32_t count = -1;
    std::vector<int32_t> numbers;
};

// The identity columns shared by the row tables of the single pedals.
struct ProductRowData {
    std::string modelName;
    std::string productName;
    std::string code;
    int32_t productId = 0;
    int32_t cmsProductId = -1;
    int32_t primaryProductId = -1;  // -1: the row is no variant
    std::vector<int32_t> cmsEffectIds;
    EffectTypes effectTypes = EffectTypes::sameAsModelName;
    StatusParser statusParser;
    PresetSlots presetSlots;
    int32_t probeIntervalMs = 10;
    uint32_t flags = 0;

    // A record with these columns and the usual values everywhere else.
    ProductModelDefinition toDefinition() const;
};

void applyFlags(ProductModelDefinition& row, uint32_t flags);

// Modifiers: label, code, control index.
ModifierDefinition potentiometer(const std::string& label, const std::string& code, int32_t controlIndex);
ModifierDefinition toggleSwitch(const std::string& label, const std::string& code, int32_t controlIndex);
ModifierDefinition squeezeSwitch(const std::string& label, const std::string& code, int32_t controlIndex);
ModifierDefinition expressionPedal(const std::string& label, const std::string& code, int32_t controlIndex);

ModifierGroup mappingGroup(std::vector<ModifierDefinition> modifiers);
ModifierGroup squeezeGroup(std::vector<ModifierDefinition> modifiers);
ModifierGroup expressionPedalGroup(std::vector<ModifierDefinition> modifiers);

// The same modifiers under other parameter codes, in order (hardware variants).
ModifierGroup withCodes(ModifierGroup group, const std::vector<std::string>& codes);
// The same modifiers or knobs with one label changed.
ModifierGroup relabel(ModifierGroup group, const std::string& from, const std::string& to);
std::vector<KnobLayoutEntry> relabel(std::vector<KnobLayoutEntry> knobs, const std::string& from,
                                     const std::string& to);

// kind: 0 a control with a modifier of its label, 1 without modifier, 2 the toggle switch.
KnobLayoutEntry knob(const std::string& name, int32_t x, int32_t y, int32_t kind);

StatusParameterDefinition onOffSwitch(const std::string& name, int32_t statusValueIndex);
StatusParameterDefinition virtualDipSwitch(const std::string& name, int32_t statusValueIndex);

// A set of exposed parameters: single parameter numbers and inclusive ranges (`to`).
struct BitRange {
    BitRange(int32_t single) : first(single), last(single) {}
    BitRange(int32_t firstIndex, int32_t lastIndex) : first(firstIndex), last(lastIndex) {}

    int32_t first;
    int32_t last;
};

inline BitRange to(int32_t first, int32_t last) {
    return {first, last};
}

// A mask of bitCount bits with the listed parameters exposed.
ProductSectionMask section(const std::string& name, int32_t bitCount, std::initializer_list<BitRange> exposed);
// A mask written as a bit string, first parameter first ('1' exposed, '0' hidden).
ProductSectionMask section(const std::string& name, const std::string& bits);

std::string zeros(int count);
std::string ones(int count);

ProductEffectTypeEntry sections(const std::string& effectTypeName, std::vector<ProductSectionMask> masks);

// Gives each listed row one effect-type entry, for its own effect type (its model name), with these masks.
void setOwnSections(std::vector<ProductModelDefinition>& table, std::initializer_list<size_t> rowNumbers,
                    const std::vector<ProductSectionMask>& masks);

}  // namespace catalogue::products::rows
