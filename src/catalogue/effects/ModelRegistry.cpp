/*
 * Answers questions about products, their effect types and their modifiers, mostly by product id.
 * A typical call finds the product, returns a fixed fallback if there is none, and otherwise reads
 * a field or filters the product's modifiers with modifierAppliesToEffect. Modifiers can be
 * reached in two orders: through the product's groups, or through its tabs, which follow the
 * product's own order lists where it has them and its groups where it does not. Lookups by
 * modifier name go through one index shared by all products, so they are not tied to the product
 * being asked about.
 */
#include "catalogue/effects/ModelRegistry.h"

#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ParameterChecks.h"
#include "catalogue/products/ProductModelTable.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

namespace catalogue::effects {

using catalogue::products::NamedStringList;

// Returned by getTabModifierName when there is no such modifier, where the neighbouring text
// getters return an empty string.
const std::string kNonValidModifierId = "non_valid_modifier_id";

namespace {

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// All modifiers of the product, groups and modifiers in catalogue order.
std::vector<const ModifierDefinition*> allModifiers(const ProductModelDefinition& product) {
    // The pointers refer to the product's own definitions, not to the shared ones that
    // findModifierDefinition returns.
    std::vector<const ModifierDefinition*> result;
    for (const auto& group : product.modifierGroups)
        for (const auto& modifier : group.modifiers)
            result.push_back(&modifier);
    return result;
}

// Modifier n of the product, counting through its groups in catalogue order;
// null past the last.
const ModifierDefinition* modifierAt(const ProductModelDefinition& product, int32_t n) {
    // With groups of 4 and 3 modifiers, n = 5 skips the first group, leaves 1 and gives the second
    // modifier of the second group; n = 7 ends past both and gives null. getModifierByIndex
    // rejects a negative n before it reaches this cast.
    auto left = static_cast<size_t>(n);
    for (const auto& group : product.modifierGroups) {
        if (left < group.modifiers.size())
            return &group.modifiers[left];
        left -= group.modifiers.size();
    }
    return nullptr;
}

// Each modifier name with its first definition over the catalogue; the
// catalogue is built once and never changes. Every check of a preset looks
// modifiers up by name several times.
const std::unordered_map<std::string_view, const ModifierDefinition*>& modifiersByName() {
    static const auto index = [] {
        // The keys are views of the names inside the product table and the values point at its
        // definitions, so the index depends on that table staying in place. emplace leaves an
        // existing key alone, which is what keeps the first definition; assigning through
        // operator[] would keep the last.
        std::unordered_map<std::string_view, const ModifierDefinition*> byName;
        for (const auto& product : catalogue::products::productModelTable())
            for (const auto& group : product.modifierGroups)
                for (const auto& modifier : group.modifiers)
                    byName.emplace(modifier.name, &modifier);
        return byName;
    }();
    return index;
}

std::vector<std::string> tabNames(const ProductModelDefinition& product) {
    // A non-empty order list replaces the group names completely: a group it leaves out is not a
    // tab, and a name in it need not match a group.
    if (!product.modifierGroupOrder.empty())
        return product.modifierGroupOrder;

    std::vector<std::string> names;
    for (const auto& group : product.modifierGroups)
        names.push_back(group.name);
    return names;
}

const NamedStringList* findTab(const ProductModelDefinition& product, const std::string& tabName) {
    // An entry here pairs a tab name with the modifier names it shows; the first entry of that
    // name wins.
    for (const auto& tab : product.modifierOrder)
        if (tab.name == tabName)
            return &tab;
    return nullptr;
}

// Names of the modifiers a tab shows, in the tab's order.
std::vector<std::string> tabModifierNames(const ProductModelDefinition& product, const std::string& tabName) {
    // An entry in modifierOrder wins even when its list is empty; the groups are read only when
    // the tab has no entry.
    if (const auto* tab = findTab(product, tabName))
        return tab->values;

    std::vector<std::string> names;
    // Groups that share the name are joined into one list.
    for (const auto& group : product.modifierGroups)
        if (group.name == tabName)
            for (const auto& modifier : group.modifiers)
                names.push_back(modifier.name);
    return names;
}

// Modifier n of a tab without effect filter: for a tab from groups, the first
// group with that name that has more than n modifiers.
const ModifierDefinition* tabModifier(const ProductModelDefinition& product, const std::string& tabName, int32_t n) {
    if (n < 0)
        return nullptr;
    // The order list holds only names, so the definition comes from the shared index, and a name
    // unknown there gives null. An n past the list also gives null, without trying the groups.
    if (const auto* tab = findTab(product, tabName))
        return static_cast<size_t>(n) < tab->values.size() ? findModifierDefinition(tab->values[static_cast<size_t>(n)])
                                                           : nullptr;

    for (const auto& group : product.modifierGroups)
        if (group.name == tabName && static_cast<size_t>(n) < group.modifiers.size())
            return &group.modifiers[static_cast<size_t>(n)];
    return nullptr;
}

bool hasTab(const ProductModelDefinition& product, const std::string& tabName) {
    // Being named in modifierGroupOrder alone is not enough; the tab needs a modifier list or a
    // group of that name.
    if (findTab(product, tabName) != nullptr)
        return true;
    return std::any_of(product.modifierGroups.begin(), product.modifierGroups.end(),
                       [&](const ModifierGroup& group) { return group.name == tabName; });
}

// Indexed by the position getModifierColour works out; the constants below are fixed for their
// modifier type, whatever the position.
constexpr std::array<uint32_t, 4> kKnobColours{0xffb99f65u, 0xffe34f3du, 0xff467bbbu, 0xff3b8662u};
constexpr uint32_t kSqueezeColour = 0xff705089u;
constexpr uint32_t kExpressionColour = 0xffe46c12u;
constexpr uint32_t kToggleColour = 0xffb93284u;

}  // namespace

// --- effect types -------------------------------------------------------------

std::string getEffectTypeNameById(int32_t productId, int32_t effectTypeId) {
    // Only names the product lists are tried, so an id used solely by other products gives an
    // empty string. A listed name without a row in the effect table is skipped, and the first
    // match in the product's order wins.
    if (const auto* product = findProductModel(productId))
        for (const auto& name : product->effectTypeNames)
            if (const auto* effectType = findEffectType(name);
                effectType != nullptr && effectType->effectTypeId == effectTypeId)
                return name;
    return {};
}

// --- products -----------------------------------------------------------------

const ProductModelDefinition* findProductModel(int32_t productId) {
    // The qualification is needed: an unqualified call would find this function itself and recurse
    // without end.
    return catalogue::products::findProductModel(productId);
}

bool isMultiEffectProduct(int32_t productId) {
    const auto* product = findProductModel(productId);
    // A product listing exactly one effect type is not a multi-effect product, nor is an unknown
    // one.
    return product != nullptr && product->effectTypeNames.size() >= 2;
}

bool productSupportsEffectType(int32_t productId, const std::string& effectTypeName) {
    const auto* product = findProductModel(productId);
    // Checks the product's list only; the name need not have a row in the effect table.
    return product != nullptr && contains(product->effectTypeNames, effectTypeName);
}

std::vector<std::string> getProductEffectTypeNames(int32_t productId) {
    const auto* product = findProductModel(productId);
    return product != nullptr ? product->effectTypeNames : std::vector<std::string>{};
}

std::vector<int32_t> getProductCmsEffectIds(const ProductModelDefinition* product) {
    return product != nullptr ? product->cmsEffectIds : std::vector<int32_t>{};
}

std::vector<int32_t> getProductCmsEffectIdsById(int32_t productId) {
    return getProductCmsEffectIds(findProductModel(productId));
}

int32_t getCmsProductId(int32_t productId) {
    return getCmsProductIdOf(findProductModel(productId));
}

int32_t getCmsProductIdOf(const ProductModelDefinition* product) {
    // Gives -1 for a null product, so the result of findProductModel can be passed in unchecked,
    // as getCmsProductId does.
    return product != nullptr ? product->cmsProductId : -1;
}

int32_t resolveContentProductId(int32_t cmsProductId) {
    // Qualified for the same reason as in findProductModel.
    return catalogue::products::resolveContentProductId(cmsProductId);
}

bool isEffectTypeListedForProduct(int32_t productId, const std::string& effectTypeName) {
    const auto* product = findProductModel(productId);
    // True for every name missing from the unlisted names, including effect types the product does
    // not support; that is a separate question for productSupportsEffectType.
    return product != nullptr && !contains(product->unlistedEffectTypeNames, effectTypeName);
}

bool productHasSettingsTab(int32_t productId) {
    const auto* product = findProductModel(productId);
    return product != nullptr && product->hasSettingsTab();
}

int32_t getDiscoveryInterval(int32_t productId) {
    constexpr int32_t kDefaultDiscoveryInterval = 10;
    const auto* product = findProductModel(productId);
    // The default stands in only for an unknown product; a known one returns its own interval,
    // whatever the value.
    return product != nullptr ? product->probeIntervalMs : kDefaultDiscoveryInterval;
}

bool getBoardsCanBeDragged(int32_t productId) {
    const auto* product = findProductModel(productId);
    return product != nullptr && product->boardsCanBeDragged;
}

bool speaksCommandProtocol(int32_t productId) {
    const auto* product = findProductModel(productId);
    // Read from a different field than speaksLegacyProtocol, so a product may answer yes to both
    // or to neither.
    return product != nullptr && product->speaksCommandProtocol;
}

bool speaksLegacyProtocol(int32_t productId) {
    const auto* product = findProductModel(productId);
    return product != nullptr && product->speaksLegacyProtocol;
}

bool getSendsLargeFramesInChunks(int32_t productId) {
    const auto* product = findProductModel(productId);
    return product != nullptr && product->splitsLongSysEx;
}

std::vector<int32_t> getEffectMinimumFirmware(int32_t productId, const std::string& effectTypeName) {
    // The first entry for the effect type wins. An empty result can mean an unknown product, no
    // entry, or an entry without values.
    if (const auto* product = findProductModel(productId))
        for (const auto& entry : product->minimumFirmwareVersions)
            if (entry.name == effectTypeName)
                return entry.values;
    return {};
}

// Finds which parameters of a section the product's entry covers. sectionIndex is used on both
// sides, in the effect type's sections and in the product's entry, so the two lists have to run in
// the same order.
const std::vector<bool>* getProductParameterMask(int32_t sectionIndex, int32_t productId,
                                                 const std::string& effectTypeName) {
    const auto* product = findProductModel(productId);
    const auto* effectType = findEffectType(effectTypeName);
    if (product == nullptr || effectType == nullptr || sectionIndex < 0 ||
        static_cast<size_t>(sectionIndex) >= effectType->sections.size())
        return nullptr;

    const auto n = static_cast<size_t>(sectionIndex);
    for (const auto& entry : product->effectTypeSections) {
        // An entry with too few sections is passed over, so a later one for the same effect type
        // can still answer.
        if (entry.effectTypeName != effectTypeName || n >= entry.sections.size())
            continue;
        const auto& mask = entry.sections[n];
        // The name check guards against the two lists being out of step. The first entry long
        // enough decides: if its section name differs, the result is null and no later entry is
        // tried.
        return mask.sectionName == effectType->sections[n].name ? &mask.parameterMask : nullptr;
    }
    return nullptr;
}

// --- modifiers ----------------------------------------------------------------

const ModifierDefinition* findModifierDefinition(const std::string& modifierName) {
    const auto& index = modifiersByName();
    // The string converts to a view just for the search, so no copy of the name is made.
    const auto found = index.find(modifierName);
    return found != index.end() ? found->second : nullptr;
}

const std::vector<ModifierGroup>* getModifierGroups(int32_t productId) {
    return getModifierGroupsOf(findProductModel(productId));
}

const std::vector<ModifierGroup>* getModifierGroupsOf(const ProductModelDefinition* product) {
    // Null means no product; a product without modifiers gives a pointer to an empty vector.
    return product != nullptr ? &product->modifierGroups : nullptr;
}

const ModifierDefinition* getModifierByIndex(int32_t productId, int32_t n) {
    const auto* product = findProductModel(productId);
    if (product == nullptr || n < 0)
        return nullptr;
    // The position is found in this product, but the definition returned is the first of that name
    // in the whole catalogue. If two products both define a modifier X, asking the later one
    // returns the earlier one's X, in line with lookups by name.
    const auto* modifier = modifierAt(*product, n);
    return modifier != nullptr ? findModifierDefinition(modifier->name) : nullptr;
}

int32_t getModifierCountForEffect(int32_t productId, const std::string& effectTypeName) {
    const auto* product = findProductModel(productId);
    if (product == nullptr)
        return -1;
    // Counts through the groups, not the tabs, so the total can differ from the length of
    // getApplyingModifierNames. 0 means nothing applies, -1 an unknown product.
    int32_t count = 0;
    for (const auto& group : product->modifierGroups)
        for (const auto& modifier : group.modifiers)
            if (modifierAppliesToEffect(modifier.name, effectTypeName))
                ++count;
    return count;
}

std::vector<ModifierGroup> getModifierGroupsForEffect(int32_t productId, const std::string& effectTypeName) {
    std::vector<ModifierGroup> result;
    const auto* product = findProductModel(productId);
    if (product == nullptr)
        return result;

    for (const auto& group : product->modifierGroups) {
        ModifierGroup applying{group.name, {}};
        for (const auto& modifier : group.modifiers)
            if (modifierAppliesToEffect(modifier.name, effectTypeName))
                applying.modifiers.push_back(modifier);
        // Groups left empty are dropped, so positions in the result need not match those in
        // getModifierGroups. The modifiers are copies, independent of the catalogue.
        if (!applying.modifiers.empty())
            result.push_back(std::move(applying));
    }
    return result;
}

int32_t getModifierCurvePointCount(int32_t productId, int32_t n) {
    const auto* modifier = getModifierByIndex(productId, n);
    return modifier != nullptr ? modifier->curvePointCount : -1;
}

int32_t getModifierCurvePointCountOf(const ProductModelDefinition* product, int32_t n) {
    // Only the id of the given product is used; the product is then looked up again through it.
    return product != nullptr ? getModifierCurvePointCount(product->productId, n) : -1;
}

int32_t getModifierCurvePointCountByName(const std::string& modifierName) {
    const auto* modifier = findModifierDefinition(modifierName);
    return modifier != nullptr ? modifier->curvePointCount : -1;
}

int32_t getModifierParameterCountForEffect(int32_t productId, const std::string& modifierName,
                                           const std::string& effectTypeName) {
    const auto* modifier = findModifierDefinition(modifierName);
    // The product only has to exist; whether it carries this modifier is not checked, since the
    // definition comes from the shared index.
    if (findProductModel(productId) == nullptr || modifier == nullptr)
        return -1;
    return modifier->getParameterCountForEffect(effectTypeName);
}

int32_t getModifierParameterCountByIndex(int32_t productId, int32_t n, const std::string& effectTypeName) {
    const auto* modifier = getModifierByIndex(productId, n);
    return modifier != nullptr ? modifier->getParameterCountForEffect(effectTypeName) : -1;
}

int32_t getApplyingModifierIndex(int32_t productId, const std::string& modifierName,
                                 const std::string& effectTypeName) {
    const auto* product = findProductModel(productId);
    if (product == nullptr)
        return -1;

    int32_t position = 0;
    // Modifiers that do not apply take no position: with A, B and C in group order and B not
    // applying, C gives 1 and B gives -1.
    for (const auto* modifier : allModifiers(*product)) {
        if (!modifierAppliesToEffect(modifier->name, effectTypeName))
            continue;
        if (modifier->name == modifierName)
            return position;
        ++position;
    }
    return -1;
}

uint32_t getModifierColour(int32_t productId, const std::string& modifierName, const std::string& effectTypeName) {
    const auto* modifier = findModifierDefinition(modifierName);
    if (findProductModel(productId) == nullptr || modifier == nullptr)
        return kNoModifierColour;

    // The position counts applying modifiers of every type in tab order, so a switch shown before
    // a knob shifts the knob's colour. A knob third in the list has position 2 and gets
    // 0xff467bbb; one in fifth place gets kNoModifierColour.
    if (modifier->type == "Potentiometer") {
        const auto names = getApplyingModifierNames(productId, effectTypeName);
        const auto it = std::find(names.begin(), names.end(), modifier->name);
        const auto position = static_cast<size_t>(it - names.begin());
        return position < kKnobColours.size() ? kKnobColours[position] : kNoModifierColour;
    }
    if (modifier->type == "SqueezeSwitch")
        return kSqueezeColour;
    if (modifier->type == "ExpressionPedal")
        return kExpressionColour;
    if (modifier->type == "ToggleSwitch")
        return kToggleColour;
    return kNoModifierColour;
}

// --- modifier tabs ------------------------------------------------------------

std::string getModifierTabName(int32_t productId, int32_t n) {
    const auto* product = findProductModel(productId);
    if (product == nullptr || n < 0)
        return {};
    // n counts all tabs, including those with nothing for the current effect. With three tabs of
    // which the middle one is empty for an effect, getModifierTabCountForEffect gives 2, yet the
    // last tab is still n = 2.
    const auto names = tabNames(*product);
    return static_cast<size_t>(n) < names.size() ? names[static_cast<size_t>(n)] : std::string{};
}

const NamedStringList* findModifierTab(int32_t productId, const std::string& tabName) {
    const auto* product = findProductModel(productId);
    // Also null for a tab that exists only through a group, since just the entries of
    // modifierOrder are searched.
    return product != nullptr ? findTab(*product, tabName) : nullptr;
}

int32_t getModifierTabCountForEffect(int32_t productId, const std::string& effectTypeName) {
    const auto* product = findProductModel(productId);
    if (product == nullptr)
        return -1;
    int32_t count = 0;
    // Each tab is judged by getModifierCount, so one with neither a list nor a group counts as
    // empty.
    for (const auto& name : tabNames(*product))
        if (getModifierCount(productId, name, effectTypeName) > 0)
            ++count;
    return count;
}

int32_t getModifierCount(int32_t productId, const std::string& tabName, const std::string& effectTypeName) {
    const auto* product = findProductModel(productId);
    if (product == nullptr)
        return -1;
    // An unknown tab gives 0, just like a tab where nothing applies; -1 is kept for an unknown
    // product.
    if (!hasTab(*product, tabName))
        return 0;
    int32_t count = 0;
    for (const auto& name : tabModifierNames(*product, tabName))
        if (modifierAppliesToEffect(name, effectTypeName))
            ++count;
    return count;
}

std::string getTabModifierType(int32_t productId, const std::string& tabName, int32_t n) {
    const auto* product = findProductModel(productId);
    // n runs over the whole tab without an effect filter, so getModifierCount, which does filter,
    // is not its upper bound.
    const auto* modifier = product != nullptr ? tabModifier(*product, tabName, n) : nullptr;
    return modifier != nullptr ? modifier->type : std::string{};
}

std::string getTabModifierName(int32_t productId, const std::string& tabName, int32_t n) {
    const auto* product = findProductModel(productId);
    const auto* modifier = product != nullptr ? tabModifier(*product, tabName, n) : nullptr;
    return modifier != nullptr ? modifier->name : kNonValidModifierId;
}

std::vector<std::string> getApplyingModifierNames(int32_t productId, const std::string& effectTypeName) {
    std::vector<std::string> result;
    const auto* product = findProductModel(productId);
    if (product == nullptr)
        return result;
    // The names come out tab by tab, an order that can differ from the group order behind
    // getApplyingModifierIndex. A modifier shown in two tabs appears twice, and one in no tab is
    // missing.
    for (const auto& tab : tabNames(*product))
        for (const auto& name : tabModifierNames(*product, tab))
            if (modifierAppliesToEffect(name, effectTypeName))
                result.push_back(name);
    return result;
}

}  // namespace catalogue::effects
