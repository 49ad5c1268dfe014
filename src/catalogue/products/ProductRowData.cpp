/*
 * Turns the compact rows of the model tables into full product records and supplies the small
 * factories that fill their list columns. The row functions convert each row with toDefinition and
 * append it, then assign modifier groups, knobs and status parameters by row number.
 * setOwnSections works on rows already in the table, because it files the masks under the model
 * name stored there. The helpers that derive a group or layout from another work on copies, so
 * related rows share no state.
 */
#include "catalogue/products/ProductRowData.h"

#include "framework/datamodel/constants/SharedConstants.h"

#include <cstddef>

namespace catalogue::products::rows {

namespace dm = framework::datamodel;

ProductModelDefinition ProductRowData::toDefinition() const {
    ProductModelDefinition row;
    row.productId = productId;
    row.cmsProductId = cmsProductId;
    // Any value but -1 makes the row a variant, 0 included.
    row.isVariant = primaryProductId != -1;
    row.primaryProductId = primaryProductId;
    row.modelName = modelName;
    row.code = code;
    row.productName = productName;
    row.cmsEffectIds = cmsEffectIds;
    // With EffectTypes::none the list keeps the record's default instead of naming the model.
    if (effectTypes == EffectTypes::sameAsModelName)
        row.effectTypeNames = {modelName};
    row.probeIntervalMs = probeIntervalMs;
    row.presetSlotCount = presetSlots.count;
    row.presetNumbers = presetSlots.numbers;
    applyFlags(row, flags);
    row.statusParserClassName = statusParser.className;
    row.statusParserArgument = statusParser.argument;
    row.statusParserFlag = statusParser.flag;
    return row;
}

// Assigns all eleven fields, so an absent bit clears its field and a second call replaces the
// first instead of adding to it.
void applyFlags(ProductModelDefinition& row, uint32_t flags) {
    row.hasEditor = (flags & kHasEditor) != 0;
    row.appliesKnobPositions = (flags & kAppliesKnobPositions) != 0;
    row.hasExpressionPedal = (flags & kHasExpressionPedal) != 0;
    row.hasDipSwitches = (flags & kHasDipSwitches) != 0;
    row.hasNamedDevicePresets = (flags & kHasNamedDevicePresets) != 0;
    row.sendsAsyncData = (flags & kSendsAsyncData) != 0;
    row.threePartFirmwareVersion = (flags & kThreePartFirmwareVersion) != 0;
    row.sonocraftNeedsConnection = (flags & kSonocraftNeedsConnection) != 0;
    row.splitsLongSysEx = (flags & kSplitsLongSysEx) != 0;
    row.speaksLegacyProtocol = (flags & kLegacyProtocol) != 0;
    row.speaksCommandProtocol = (flags & kCommandProtocol) != 0;
}

namespace {
// The code goes into the name field and the visible text into label, so withCodes and relabel can
// each change one without touching the other.
ModifierDefinition makeModifier(const std::string& label, const std::string& type, const std::string& code,
                                int32_t curvePointCount, int32_t controlIndex) {
    ModifierDefinition modifier;
    modifier.label = label;
    modifier.type = type;
    modifier.name = code;
    modifier.defaultParameterCount = 3;
    modifier.curvePointCount = curvePointCount;
    modifier.controlIndex = controlIndex;
    return modifier;
}

StatusParameterDefinition makeStatusParameter(const std::string& name, int32_t statusValueIndex,
                                              const std::string& kind) {
    return {name, 0, statusValueIndex, kind};
}
}  // namespace

ModifierDefinition potentiometer(const std::string& label, const std::string& code, int32_t controlIndex) {
    return makeModifier(label, dm::kPotentiometerSource, code, 5, controlIndex);
}

// A toggle switch has three positions, hence three curve points.
ModifierDefinition toggleSwitch(const std::string& label, const std::string& code, int32_t controlIndex) {
    return makeModifier(label, dm::kToggleSwitchSource, code, 3, controlIndex);
}

ModifierDefinition squeezeSwitch(const std::string& label, const std::string& code, int32_t controlIndex) {
    return makeModifier(label, dm::kSqueezeSwitchSource, code, 5, controlIndex);
}

ModifierDefinition expressionPedal(const std::string& label, const std::string& code, int32_t controlIndex) {
    return makeModifier(label, dm::kExpressionPedalSource, code, 5, controlIndex);
}

ModifierGroup mappingGroup(std::vector<ModifierDefinition> modifiers) {
    return {dm::kMappingView, std::move(modifiers)};
}

ModifierGroup squeezeGroup(std::vector<ModifierDefinition> modifiers) {
    return {dm::kSqueezeView, std::move(modifiers)};
}

ModifierGroup expressionPedalGroup(std::vector<ModifierDefinition> modifiers) {
    return {dm::kExpressionPedalView, std::move(modifiers)};
}

// Codes match modifiers by position and the shorter list ends the loop: with three modifiers and
// two codes the third keeps its old code, and surplus codes are ignored.
ModifierGroup withCodes(ModifierGroup group, const std::vector<std::string>& codes) {
    for (size_t i = 0; i < group.modifiers.size() && i < codes.size(); ++i)
        group.modifiers[i].name = codes[i];
    return group;
}

ModifierGroup relabel(ModifierGroup group, const std::string& from, const std::string& to) {
    for (auto& modifier : group.modifiers)
        if (modifier.label == from)
            modifier.label = to;
    return group;
}

// A knob keeps its text in name, not label. A kind 0 knob shares that text with its modifier, so
// renaming one takes both overloads.
std::vector<KnobLayoutEntry> relabel(std::vector<KnobLayoutEntry> knobs, const std::string& from,
                                     const std::string& to) {
    for (auto& entry : knobs)
        if (entry.name == from)
            entry.name = to;
    return knobs;
}

KnobLayoutEntry knob(const std::string& name, int32_t x, int32_t y, int32_t kind) {
    return {name, x, y, kind, {}};
}

StatusParameterDefinition onOffSwitch(const std::string& name, int32_t statusValueIndex) {
    return makeStatusParameter(name, statusValueIndex, dm::kOnOffSwitchStatus);
}

StatusParameterDefinition virtualDipSwitch(const std::string& name, int32_t statusValueIndex) {
    return makeStatusParameter(name, statusValueIndex, dm::kVirtualDipSwitchStatus);
}

// Starts with every bit hidden, then exposes the ranges: nine bits with {6, 8} give 000000101, two
// single parameters; the whole range would be to(6, 8).
ProductSectionMask section(const std::string& name, int32_t bitCount, std::initializer_list<BitRange> exposed) {
    ProductSectionMask mask{name, std::vector<bool>(static_cast<size_t>(bitCount), false)};
    // The upper end is clipped to the mask, so to(15, 25) in 20 bits sets 15 to 19. Starts have to
    // be 0 or more.
    for (const auto& range : exposed)
        for (int32_t bit = range.first; bit <= range.last && bit < bitCount; ++bit)
            mask.parameterMask[static_cast<size_t>(bit)] = true;
    return mask;
}

ProductSectionMask section(const std::string& name, const std::string& bits) {
    ProductSectionMask mask{name, {}};
    mask.parameterMask.reserve(bits.size());
    for (const char bit : bits)
        mask.parameterMask.push_back(bit == '1');
    return mask;
}

// Meant for joining into a bit string: zeros(8) + ones(56) describes the same mask as a count of
// 64 with to(8, 63). The count must not be negative.
std::string zeros(int count) {
    return std::string(static_cast<size_t>(count), '0');
}

std::string ones(int count) {
    return std::string(static_cast<size_t>(count), '1');
}

ProductEffectTypeEntry sections(const std::string& effectTypeName, std::vector<ProductSectionMask> masks) {
    return {effectTypeName, std::move(masks)};
}

// Row numbers count from the start of the whole table and are used as plain indices, so the rows
// must exist. The assignment replaces earlier entries, and each row receives its own copy of the
// masks.
void setOwnSections(std::vector<ProductModelDefinition>& table, std::initializer_list<size_t> rowNumbers,
                    const std::vector<ProductSectionMask>& masks) {
    for (const auto row : rowNumbers)
        table[row].effectTypeSections = {sections(table[row].modelName, masks)};
}

}  // namespace catalogue::products::rows
