/*
 * Builds preset values for the conversion tests and packs them into stored presets. The effect
 * type table gives the sections with their limits, and the model registry gives the modifier
 * layout and the masks of shown parameters. Both value makers start the modifiers from one
 * unassigned form; the random one then aims some slots at parameters it has found eligible. The
 * resulting lists are flattened into a blob, which makePreset wraps with catalogue ids and an
 * artist. The random values depend only on the arguments and the generator's state, so a test can
 * repeat a case from its seed.
 */
#include "conversion/RandomPresets.h"

#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/effects/PresetDataLayout.h"
#include "framework/datamodel/SonocraftData.h"

#include <utility>

namespace conversiontest {

namespace ce = catalogue::effects;

namespace {

// A product without a mask for the section, or an index outside the mask, counts as not shown.
bool shown(int section, int parameter, int productId, const std::string& effectName) {
    const auto* mask = ce::getProductParameterMask(section, productId, effectName);
    return mask != nullptr && parameter >= 0 && static_cast<size_t>(parameter) < mask->size() &&
           (*mask)[static_cast<size_t>(parameter)];
}

// Unassigned modifier values: every slot -1, -1 and zero curve points.
std::vector<std::vector<int32_t>> unassignedModifiers(int productId, const std::string& effectName) {
    std::vector<std::vector<int32_t>> modifiers;
    const int count = ce::getModifierCountForEffect(productId, effectName);
    for (int k = 0; k < count; ++k) {
        const auto* modifier = ce::getModifierByIndex(productId, k);
        const int size = ce::getModifierDataSize(modifier, effectName);
        const int slots = modifier != nullptr ? modifier->getParameterCountForEffect(effectName) : 0;
        std::vector<int32_t> values(static_cast<size_t>(std::max(0, size)), 0);
        // Each slot takes an equal share of the list: 12 values for 2 slots give a stride of 6, so
        // the slots start at 0 and 6. A stride below 2 would leave no room for the pair written
        // here.
        for (int j = 0; j < slots && size > 0; ++j) {
            const size_t at = static_cast<size_t>(j * (size / slots));
            values[at] = -1;
            values[at + 1] = -1;
        }
        modifiers.push_back(std::move(values));
    }
    return modifiers;
}

}  // namespace

juce::MemoryBlock makeBlob(const PresetValues& values) {
    std::vector<int32_t> words;
    // No lengths or separators are written, so a reader can split the words again only by the
    // effect type's section and modifier sizes. Sections must come first.
    for (const auto& list : values.sections)
        words.insert(words.end(), list.begin(), list.end());
    for (const auto& list : values.modifiers)
        words.insert(words.end(), list.begin(), list.end());
    const auto bytes = framework::datamodel::encodeBigEndianInt32s(words);

    // Zero-filled, so the part of the name field that the text does not cover stays zero.
    juce::MemoryBlock blob(24, true);
    for (int i = 0; i < 4; ++i)
        blob[i] = static_cast<char>(0xFF);
    const char name[] = "Random preset";
    // sizeof counts the terminator, so 14 bytes go to offsets 4 to 17, within the name field that
    // ends at 23.
    std::copy(name, name + sizeof(name), static_cast<char*>(blob.getData()) + 4);
    blob.append(bytes.data(), bytes.size());
    return blob;
}

appdatabase::BE_Sonocraft::Ptr makePreset(int productId, const std::string& effectName, const PresetValues& values,
                                          const juce::String& id) {
    appdatabase::BE_Sonocraft::Ptr preset = new appdatabase::BE_Sonocraft();
    preset->id = id;
    preset->name = "Preset " + id;
    preset->creatorId = "a1";
    preset->productId = ce::getCmsProductId(productId);
    preset->modelId = productId;
    // Only the first content effect id is used; a product without one gets 0.
    const auto effectIds = ce::getProductCmsEffectIdsById(productId);
    preset->effectId = effectIds.empty() ? 0 : effectIds.front();
    preset->sonocraftEffectName = effectName;
    preset->data = makeBlob(values);

    appdatabase::BE_Artist::Ptr artist = new appdatabase::BE_Artist();
    artist->creatorId = "a1";
    artist->name = "Artist One";
    artist->canBeEdited = true;
    preset->setArtist(artist);
    preset->product = new appdatabase::BE_Product();
    preset->product->cmsId = preset->productId;
    return preset;
}

PresetValues minimalValues(int productId, const std::string& effectName) {
    PresetValues values;
    // An unknown effect type gives no sections, but the modifiers are still asked for below.
    if (const auto* effectType = ce::findEffectType(effectName))
        for (const auto& section : effectType->sections) {
            std::vector<int32_t> list;
            for (int p = 0; p < section.parameterCount; ++p)
                list.push_back(section.parameters[p].min);
            values.sections.push_back(std::move(list));
        }
    values.modifiers = unassignedModifiers(productId, effectName);
    return values;
}

PresetValues randomValidValues(int productId, const std::string& effectName, std::mt19937& random) {
    PresetValues values;
    const auto* effectType = ce::findEffectType(effectName);
    if (effectType == nullptr)
        return values;
    // Both ends are included, and lo must not exceed hi.
    const auto between = [&random](int32_t lo, int32_t hi) {
        return std::uniform_int_distribution<int32_t>(lo, hi)(random);
    };

    for (const auto& section : effectType->sections) {
        std::vector<int32_t> list;
        for (int p = 0; p < section.parameterCount; ++p)
            list.push_back(between(section.parameters[p].min, section.parameters[p].max));
        values.sections.push_back(std::move(list));
    }

    // The parameters a modifier may drive.
    std::vector<std::pair<int, int>> targets;
    for (size_t s = 0; s < effectType->sections.size(); ++s) {
        const auto& section = effectType->sections[s];
        const int cs = section.visibilitySectionIndex;
        const int cp = section.visibilityParameterIndex;
        // A section governed by another parameter adds targets only if that parameter is not shown
        // for the product and was drawn as 1. The lookup reads drawn values, so all sections must
        // be filled before this loop. A negative index means that nothing governs the section.
        if (cs >= 0 && cp >= 0 && (shown(cs, cp, productId, effectName) || values.sections[cs][cp] != 1))
            continue;
        for (int p = 0; p < section.parameterCount; ++p)
            if (shown(static_cast<int>(s), p, productId, effectName))
                targets.emplace_back(static_cast<int>(s), p);
    }

    // Starting from the unassigned form lets a slot be skipped below and still hold valid values.
    values.modifiers = unassignedModifiers(productId, effectName);
    for (size_t k = 0; k < values.modifiers.size(); ++k) {
        auto& list = values.modifiers[k];
        const auto* modifier = ce::getModifierByIndex(productId, static_cast<int>(k));
        const int slots = modifier != nullptr ? modifier->getParameterCountForEffect(effectName) : 0;
        const int curvePoints = ce::getModifierCurvePointCount(productId, static_cast<int>(k));
        // With no targets the loop must not run, as the draw of a target would get the range 0 to
        // -1.
        for (int j = 0; j < slots && !targets.empty(); ++j) {
            // One of three equally likely results, so about a third of the slots stay unassigned.
            if (between(0, 2) == 0)
                continue;
            const auto target = targets[static_cast<size_t>(between(0, static_cast<int>(targets.size()) - 1))];
            const auto& parameter = effectType->sections[static_cast<size_t>(target.first)].parameters[target.second];
            const size_t at = static_cast<size_t>(j * (static_cast<int>(list.size()) / slots));
            list[at] = target.first;
            list[at + 1] = target.second;
            // Curve points are values of the driven parameter, so they are drawn from its limits
            // and not from the modifier's.
            for (int l = 0; l < curvePoints && at + 2 + static_cast<size_t>(l) < list.size(); ++l)
                list[at + 2 + static_cast<size_t>(l)] = between(parameter.min, parameter.max);
        }
    }
    return values;
}

}  // namespace conversiontest
