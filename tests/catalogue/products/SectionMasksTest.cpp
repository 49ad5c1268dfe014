#include "catalogue/effects/EffectTypeDefinition.h"
#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/products/ProductModelTable.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using namespace catalogue::products;
using catalogue::effects::EffectSectionDefinition;
using catalogue::effects::EffectTypeDefinition;

using FindEffectType = std::function<const EffectTypeDefinition*(const std::string&)>;

// Every mask of every row against the effect catalogue: one mask per section
// of the effect type, in order, named like the section, one bit per parameter.
std::vector<std::string> maskMismatches(const std::vector<ProductModelDefinition>& table,
                                        const FindEffectType& findEffectType) {
    std::vector<std::string> problems;
    for (const auto& row : table) {
        const auto where = "product " + std::to_string(row.productId) + ": ";
        for (const auto& entry : row.effectTypeSections) {
            const auto* effectType = findEffectType(entry.effectTypeName);
            if (effectType == nullptr) {
                problems.push_back(where + "unknown effect type " + entry.effectTypeName);
                continue;
            }
            if (entry.sections.size() != effectType->sections.size())
                problems.push_back(where + entry.effectTypeName + " has " + std::to_string(entry.sections.size()) +
                                   " masks for " + std::to_string(effectType->sections.size()) + " sections");

            for (size_t i = 0; i < std::min(entry.sections.size(), effectType->sections.size()); ++i) {
                const auto& mask = entry.sections[i];
                const auto& section = effectType->sections[i];
                if (mask.sectionName != section.name)
                    problems.push_back(where + entry.effectTypeName + " mask " + std::to_string(i) + " is named " +
                                       mask.sectionName + ", the section " + section.name);
                if (mask.parameterMask.size() != static_cast<size_t>(section.parameterCount))
                    problems.push_back(where + entry.effectTypeName + " " + mask.sectionName + " mask has " +
                                       std::to_string(mask.parameterMask.size()) + " bits for " +
                                       std::to_string(section.parameterCount) + " parameters");
            }
        }
    }
    return problems;
}

EffectSectionDefinition fakeSection(const std::string& name, int32_t parameterCount) {
    EffectSectionDefinition section;
    section.name = name;
    section.parameterCount = parameterCount;
    return section;
}

TEST(SectionMasks, CheckerFindsEveryKindOfMismatch) {
    EffectTypeDefinition chorus;
    chorus.fullName = "Halcyon Chorus";
    chorus.sections = {fakeSection("Router", 9), fakeSection("Chorus", 19)};
    const FindEffectType find = [&](const std::string& name) { return name == chorus.fullName ? &chorus : nullptr; };

    const auto& row = *findProductModel(104);
    EXPECT_TRUE(maskMismatches({row}, find).empty());

    auto renamed = row;
    renamed.effectTypeSections[0].sections[1].sectionName = "Modulation";
    auto shortened = row;
    shortened.effectTypeSections[0].sections[0].parameterMask.pop_back();
    auto missing = row;
    missing.effectTypeSections[0].sections.pop_back();
    auto unknown = row;
    unknown.effectTypeSections[0].effectTypeName = "Halcyon Chorus ";

    for (const auto* broken : {&renamed, &shortened, &missing, &unknown})
        EXPECT_EQ(maskMismatches({*broken}, find).size(), 1u);
}

TEST(SectionMasks, EveryMaskMatchesItsEffectSection) {
    const auto problems = maskMismatches(productModelTable(), &catalogue::effects::findEffectType);
    for (const auto& problem : problems)
        ADD_FAILURE() << problem;
}

}  // namespace
