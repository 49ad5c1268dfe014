#pragma once

#include "catalogue/effects/EffectTypeDefinition.h"
#include "conversion/ParsedSonocraftData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace conversion {

// One value a conversion changed because the destination parameter cannot
// hold it (or a modifier slot it had to unassign). A conversion that carries
// every value as it is lists none.
struct ValueAdjustment {
    int section = -1;  // the section of the parameter (or the slot's target)
    int parameter = -1;
    int modifier = -1;  // >= 0 for a modifier value
    int slot = -1;
    int curvePoint = -1;  // -1 for the slot's assignment itself
    int32_t before = 0;
    int32_t after = 0;
};
using ValueAdjustments = std::vector<ValueAdjustment>;

// For each parsed section, the catalogue section whose parameter list its
// values follow at this point of a conversion (null when unknown).
using SectionLayouts = std::vector<const catalogue::effects::EffectSectionDefinition*>;

// Where one destination parameter takes its value from: an origin parameter
// (by catalogue name) or a fixed value.
struct ParameterSource {
    const char* destination;
    const char* origin = nullptr;
    int32_t fixedValue = 0;
    // Modifiers aimed at the origin parameter are aimed here afterwards.
    // When two destination parameters copy one origin parameter, only one
    // of them takes its modifiers.
    bool modifiersFollow = true;
};

// The reviewed rewrite of one section parameter list into another: every
// parameter of the origin list, and for every parameter of the destination
// list where its value comes from.
struct SectionCarryTable {
    const char* description;
    std::vector<const char*> originNames;
    std::vector<ParameterSource> destination;
};

// The section rewrites the converter table needs between lists that differ.
namespace carrytables {
extern const SectionCarryTable kOldRouterToAdvancedRouter;
extern const SectionCarryTable kOldDelayToNewDelay;
extern const SectionCarryTable kOldReverbToNewReverb;
extern const SectionCarryTable kPedalRouterToBoardRouter;
extern const SectionCarryTable kAdvancedRouterToBoardRouter;
// Every table above; a pair of lists is rewritten by the one that names both.
const std::vector<const SectionCarryTable*>& all();
}  // namespace carrytables

// Position of the parameter with that exact name in the section; -1.
int findParameterIndex(const catalogue::effects::EffectSectionDefinition& section, const char* name);

// A value of one parameter's range carried onto the same point of another's:
// the fraction of the old range, held in single precision, of the new one,
// rounded to the nearest integer (a tie to the even one). The old range must
// have a width.
int32_t rescaleValue(int32_t value, const catalogue::effects::EffectParameterDefinition& from,
                     const catalogue::effects::EffectParameterDefinition& to);

// A carry table resolved against two catalogue sections: positions instead of
// names. A value whose destination range does not hold the origin range is
// rescaled onto it, as are the curve points aimed at it, so that no carried
// value has to be cut off.
class SectionCarry {
public:
    // The table's rewrite when its lists are exactly those of the two sections.
    static std::optional<SectionCarry> byTable(const SectionCarryTable& table,
                                               const catalogue::effects::EffectSectionDefinition& from,
                                               const catalogue::effects::EffectSectionDefinition& to);
    // Between two sections: position by position when their names are equal,
    // else the one table of carrytables::all() that names both lists; none otherwise.
    static std::optional<SectionCarry> between(const catalogue::effects::EffectSectionDefinition& from,
                                               const catalogue::effects::EffectSectionDefinition& to);

    // The destination values from the origin values (0 for an origin value the
    // list lacks), each brought within its parameter's limits; every value so
    // changed is added to adjustments as section `sectionIndex`.
    std::vector<int32_t> carryValues(const std::vector<int32_t>& origin, int sectionIndex,
                                     ValueAdjustments& adjustments) const;

    // Destination position that modifiers on origin parameter p aim at; -1 when none.
    int followingParameter(int32_t p) const;

    // Re-aims every modifier slot on section `sectionIndex` at the parameter
    // that took its value (or unassigns it), bringing its curve points within
    // that parameter's limits. Modifier j has getModifierCurvePointCount(productId, j) points.
    void repointModifiers(ParsedSonocraftData& data, int sectionIndex, int productId,
                          ValueAdjustments& adjustments) const;

private:
    SectionCarry(const catalogue::effects::EffectSectionDefinition& from,
                 const catalogue::effects::EffectSectionDefinition& to);
    void addDestination(int source, int32_t fixedValue, bool modifiersFollow);
    int32_t carry(size_t d, int32_t value) const;

    const catalogue::effects::EffectSectionDefinition* origin = nullptr;
    const catalogue::effects::EffectSectionDefinition* destination = nullptr;
    std::vector<int> sourceOf;          // per destination position: origin position, or -1
    std::vector<int32_t> fixedValueOf;  // per destination position, where sourceOf is -1
    std::vector<int> followOf;          // per origin position: destination position, or -1
};

// Rewrites every section whose values still follow another list into the
// list of the destination effect type's section at its position, re-aiming
// the modifiers on it. False when a pair of lists has no rewrite.
bool carryIntoDestination(ParsedSonocraftData& data, SectionLayouts& layouts,
                          const catalogue::effects::EffectTypeDefinition& destination, int destinationProductId,
                          ValueAdjustments& adjustments);

}  // namespace conversion
