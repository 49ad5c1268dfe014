#pragma once

#include "catalogue/products/ProductModelDefinition.h"

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The preset data of a SonoCraft: 6 header words, then one word per preset
// parameter of every section of the effect type (the section area), then one
// block per modifier of the product that applies to the effect type (the
// modifier area), each block (curve points + 2) words per driven parameter.
namespace catalogue::effects {

constexpr int32_t kPresetHeaderWordCount = 6;
// The header's name field, after its first word: the name's whole UTF-8
// characters of at most 19 bytes, then zeros.
constexpr size_t kPresetNameOffset = 4;
constexpr size_t kPresetNameFieldSize = 20;

// Writes the name into the name field of preset data; false, changing
// nothing, for data too short to hold it.
bool writePresetName(uint8_t* data, size_t size, const juce::String& name);
// The same data under another name: the data carries its preset's name.
juce::MemoryBlock withPresetName(const juce::MemoryBlock& data, const juce::String& name);

// (curvePointCount + 2) x the modifier's parameter count for the effect type;
// -1 when no modifier is given.
int32_t getModifierDataSize(const catalogue::products::ModifierDefinition* modifier, const std::string& effectTypeName);
int32_t getModifierDataSizeByName(const std::string& modifierName, const std::string& effectTypeName);
int32_t getModifierDataSizeByIndex(int32_t productId, int32_t n, const std::string& effectTypeName);

// Words of the whole modifier area; 0 when no modifier applies.
int32_t getModifierDataSizeForEffect(int32_t productId, const std::string& effectTypeName);

// The modifier area of a product and effect type as the checks of a preset
// read it: its words (getModifierDataSizeForEffect), the count of modifiers
// that apply (getModifierCountForEffect, -1 for a product the catalogue does
// not hold), and the first `count` modifiers of the product by position
// (getModifierByIndex) with the data size of each (getModifierDataSize).
struct ModifierArea {
    int32_t words = 0;
    int32_t count = -1;
    std::vector<const catalogue::products::ModifierDefinition*> modifiers;
    std::vector<int32_t> sizes;
};
// Worked out once for each product and effect type (the catalogue never
// changes) and kept: every preset of a content import is checked against it.
const ModifierArea& getModifierArea(int32_t productId, const std::string& effectTypeName);

// 6 + parameter count + modifier area; -1 when the effect type or the product
// is not in the catalogue.
int32_t getPresetDataWordCount(int32_t productId, const std::string& effectTypeName);

// True when the words are well formed for the product and effect type: exact
// length, every section value in range, every modifier entry acceptable.
bool validatePresetData(int32_t productId, const std::string& effectTypeName, const std::vector<int32_t>& data);

}  // namespace catalogue::effects
