#pragma once

#include "catalogue/effects/EffectTypeDefinition.h"
#include "catalogue/products/ProductModelDefinition.h"

#include <cstdint>
#include <string>
#include <vector>

// The model registry: the questions the rest of the system asks of the two
// built-in catalogues together. Every function is a linear scan that never
// throws; an unknown product, effect type, modifier or tab gives the neutral
// answer each comment names. Records are returned by pointer into the
// catalogues (valid for the life of the process), everything else by value.
namespace catalogue::effects {

using catalogue::products::ModifierDefinition;
using catalogue::products::ModifierGroup;
using catalogue::products::ProductModelDefinition;

// Text a tab lookup answers for a modifier slot that does not exist.
extern const std::string kNonValidModifierId;

// Colour of a modifier that has none of its own.
constexpr uint32_t kNoModifierColour = 0xff000000u;

// --- effect types -------------------------------------------------------------

// The first name in the product's effectTypeNames whose effect type has that
// id (names without a row are skipped); empty when none.
std::string getEffectTypeNameById(int32_t productId, int32_t effectTypeId);

// --- products -----------------------------------------------------------------

const ProductModelDefinition* findProductModel(int32_t productId);                                    // null
bool isMultiEffectProduct(int32_t productId);                                                         // false
bool productSupportsEffectType(int32_t productId, const std::string& effectTypeName);                 // false
std::vector<std::string> getProductEffectTypeNames(int32_t productId);                                // empty
std::vector<int32_t> getProductCmsEffectIds(const ProductModelDefinition* product);                   // empty
std::vector<int32_t> getProductCmsEffectIdsById(int32_t productId);                                   // empty
int32_t getCmsProductId(int32_t productId);                                                           // -1
int32_t getCmsProductIdOf(const ProductModelDefinition* product);                                     // -1
int32_t resolveContentProductId(int32_t cmsProductId);                                                // -1
bool isEffectTypeListedForProduct(int32_t productId, const std::string& effectTypeName);              // false
bool productHasSettingsTab(int32_t productId);                                                        // false
int32_t getDiscoveryInterval(int32_t productId);                                                      // 10
bool getBoardsCanBeDragged(int32_t productId);                                                        // false
bool speaksCommandProtocol(int32_t productId);                                                        // false
bool speaksLegacyProtocol(int32_t productId);                                                         // false
bool getSendsLargeFramesInChunks(int32_t productId);                                                  // false
std::vector<int32_t> getEffectMinimumFirmware(int32_t productId, const std::string& effectTypeName);  // empty

// The product's mask of section n of the effect type, provided the mask's
// section name equals the name of section n in the effect catalogue; null when
// n is out of range on either side, the names differ, or anything is unknown.
const std::vector<bool>* getProductParameterMask(int32_t sectionIndex, int32_t productId,
                                                 const std::string& effectTypeName);

// --- modifiers ----------------------------------------------------------------

// The first modifier with that name over the whole product catalogue; null.
const ModifierDefinition* findModifierDefinition(const std::string& modifierName);
const std::vector<ModifierGroup>* getModifierGroups(int32_t productId);                        // null
const std::vector<ModifierGroup>* getModifierGroupsOf(const ProductModelDefinition* product);  // null

// The n-th modifier of the product, counting through all groups in catalogue
// order; null when n is negative or too large.
const ModifierDefinition* getModifierByIndex(int32_t productId, int32_t n);

// Number of the product's modifiers that apply to the effect type; -1.
int32_t getModifierCountForEffect(int32_t productId, const std::string& effectTypeName);

// The groups with only the modifiers that apply; groups left empty dropped.
std::vector<ModifierGroup> getModifierGroupsForEffect(int32_t productId, const std::string& effectTypeName);

int32_t getModifierCurvePointCount(int32_t productId, int32_t n);                        // -1
int32_t getModifierCurvePointCountOf(const ProductModelDefinition* product, int32_t n);  // -1
int32_t getModifierCurvePointCountByName(const std::string& modifierName);               // -1

// Parameters the named modifier drives for the effect type, provided the
// product is in the catalogue; -1.
int32_t getModifierParameterCountForEffect(int32_t productId, const std::string& modifierName,
                                           const std::string& effectTypeName);
int32_t getModifierParameterCountByIndex(int32_t productId, int32_t n, const std::string& effectTypeName);  // -1

// Position of the named modifier among the product's modifiers that apply to
// the effect type (all groups, catalogue order); -1, also when it does not apply.
int32_t getApplyingModifierIndex(int32_t productId, const std::string& modifierName, const std::string& effectTypeName);

// ARGB colour the editor paints the modifier in; kNoModifierColour.
uint32_t getModifierColour(int32_t productId, const std::string& modifierName, const std::string& effectTypeName);

// --- modifier tabs ------------------------------------------------------------

// The tab list is modifierGroupOrder when set, else the group names. A tab
// whose name has a modifierOrder entry shows those modifiers in that order,
// otherwise the modifiers of the groups with that name.
std::string getModifierTabName(int32_t productId, int32_t n);                                                // empty
const catalogue::products::NamedStringList* findModifierTab(int32_t productId, const std::string& tabName);  // null
int32_t getModifierTabCountForEffect(int32_t productId, const std::string& effectTypeName);                  // -1

// Modifiers of the tab that apply to the effect type; -1 for an unknown
// product, 0 for an unknown tab.
int32_t getModifierCount(int32_t productId, const std::string& tabName, const std::string& effectTypeName);

std::string getTabModifierType(int32_t productId, const std::string& tabName, int32_t n);  // empty
std::string getTabModifierName(int32_t productId, const std::string& tabName, int32_t n);  // kNonValidModifierId

// Names of the modifiers that apply, tab by tab in tab order; empty.
std::vector<std::string> getApplyingModifierNames(int32_t productId, const std::string& effectTypeName);

}  // namespace catalogue::effects
