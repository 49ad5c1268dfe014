#pragma once

#include "catalogue/effects/EffectTypeDefinition.h"
#include "conversion/ConversionChange.h"
#include "conversion/ParsedSonocraftData.h"
#include "conversion/PresetConverterDefinition.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace conversion {

using ValueList = std::vector<int32_t>;
using ValueLists = std::vector<ValueList>;

// What a conversion keeps beside the parsed data while its steps run: where
// each parsed section came from, and what the steps had to change.
struct ConversionTrace {
    struct TrackedSection {
        int originIndex = -1;  // its position when the current converter began; -1: added by a step
        juce::String name;
    };

    std::vector<TrackedSection> sections;
    ConversionChanges changes;

    // Each parsed section at its own position, named after the converter's origin section there.
    void startConverter(const catalogue::effects::EffectTypeDefinition* origin, size_t sectionCount);
    void add(ConversionChange::Kind kind, const juce::String& summary, int32_t before = 0, int32_t after = 0);
};

// What one conversion step works on: the parsed preset, the step with its
// arguments, and the origin (O) and destination (D) effect types of the
// converter the step came from (null when the catalogue lacks them).
struct StepContext {
    ParsedSonocraftData& data;
    const PresetConversionStep& step;
    const catalogue::effects::EffectTypeDefinition* origin;
    const catalogue::effects::EffectTypeDefinition* destination;
    ConversionTrace& trace;
};

// The value-list rules every step follows: reads outside a list give 0 (or an
// empty list), writes beyond the end append, negative positions change nothing.
namespace valuelists {
int32_t valueAt(const ValueList& list, int i);
void writeValue(ValueList& list, int i, int32_t value);
ValueList listAt(const ValueLists& lists, int i);
void storeList(ValueLists& lists, int i, ValueList list);
// Before entry i when 0 <= i < count, else at the end.
void insertList(ValueLists& lists, int i, ValueList list);
void removeList(ValueLists& lists, int i);
bool contains(const ValueLists& lists, int i);
}  // namespace valuelists

// Position of the first section of the effect type with that exact name; -1.
int findSectionIndex(const catalogue::effects::EffectTypeDefinition* effectType, const std::string& sectionName);

// -1 when D has no section of the destination name; otherwise the index field
// of the last section of O with the origin name, or -1.
int findReplacedSectionIndex(const catalogue::effects::EffectTypeDefinition* origin,
                             const catalogue::effects::EffectTypeDefinition* destination,
                             const std::string& originSectionName, const std::string& destinationSectionName);

// Section n of the effect type; null outside it.
const catalogue::effects::EffectSectionDefinition* sectionAt(const catalogue::effects::EffectTypeDefinition* effectType,
                                                             int n);

// The parameter definition at (section, parameter) of the effect type; null outside it.
const catalogue::effects::EffectParameterDefinition* parameterAt(
    const catalogue::effects::EffectTypeDefinition* effectType, int section, int parameter);

// True when the section lists exactly these parameter names, in this order.
bool hasLayout(const catalogue::effects::EffectSectionDefinition* section, const std::vector<const char*>& names);

// True when the values hold the section silent: switched off by a switch of
// its own (an Off/On choice that is its only parameter, or that turns all its
// other parameters off), or with every parameter a level at its least, where
// the pedal mutes it. Any other section plays.
bool playsNothing(const catalogue::effects::EffectSectionDefinition* section, const ValueList& values);

// "Section / Parameter" of the effect type, or the bare numbers where it has no such parameter.
juce::String parameterLabel(const catalogue::effects::EffectTypeDefinition* effectType, int section, int parameter);

// A value of the range a..b carried onto the same point of c..d: its
// fraction of the old range, held in single precision, of the new one,
// rounded to the nearest integer (a tie to the even one). a and b must differ.
int32_t adaptToRange(int32_t value, int32_t a, int32_t b, int32_t c, int32_t d);

// A modifier of the converted products takes three slots of seven values:
// section, parameter, five curve points.
constexpr int kSlotSize = 7;
constexpr int kSlotCount = 3;

// Calls `visit` with the start of every assigned slot the modifier holds whole
// enough to name its target (a short list is data that did not parse).
void forEachAssignedSlot(const ValueList& modifier, int curvePoints, const std::function<void(int at)>& visit);

// A slot on a section the destination switches off drives a parameter its
// editor hides, which the validator refuses: each such slot is unassigned
// and told. Run when a converter's steps are done, on its destination.
void unassignSlotsOnSwitchedOffSections(ParsedSonocraftData& data,
                                        const catalogue::effects::EffectTypeDefinition* destination,
                                        int destinationProductId, ConversionTrace& trace);

// The steps by name: those that change the structure of sections and modifiers
// and those that carry values between layouts and ranges.
using ConversionStepTable = std::map<juce::String, std::function<void(StepContext&)>>;
const ConversionStepTable& sectionAndModifierSteps();
const ConversionStepTable& layoutAndRangeSteps();

// Applies the step named in the context; false when the name is no step's.
bool applyConversionStep(StepContext& context);

}  // namespace conversion
