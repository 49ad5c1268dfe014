/*
 * Rewrites a stored preset for another product and effect, either singly or for a whole list of
 * presets. A row of the converter table is picked, the data blob is taken apart, the row's
 * resolved steps edit that copy in order, and the result is packed into a new preset. One trace
 * follows the steps and gathers what had to change. The batch run walks the table row by row and
 * validates each result before it counts as converted.
 */
#include "conversion/PresetConverter.h"

#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "conversion/ConversionStepContext.h"
#include "conversion/PresetConverterTable.h"
#include "framework/datamodel/constants/SharedConstants.h"

namespace conversion::PresetConverter {

namespace ce = catalogue::effects;
using appdatabase::BE_Sonocraft;

namespace {

// Resolved steps carry no converter id, so the four origin and destination fields tell where one
// converter ends and the next begins. In a chain 103 to 35 to 52 the fields change once, between
// the two parts.
bool sameConverter(const PresetConversionStep& a, const PresetConversionStep& b) {
    return a.originEffectName == b.originEffectName && a.destinationEffectName == b.destinationEffectName &&
           a.originProductId == b.originProductId && a.destinationProductId == b.destinationProductId;
}

}  // namespace

ConversionResult convert(int destinationProductId, int destinationContentProductId,
                         const juce::String& destinationEffectName, const BE_Sonocraft::Ptr& sonocraft) {
    const std::string destinationEffect = destinationEffectName.toStdString();
    // The null test has to come before the search below, which reads the preset's product and
    // effect name.
    if (ce::findEffectType(destinationEffect) == nullptr || sonocraft == nullptr ||
        !ce::productSupportsEffectType(destinationProductId, destinationEffect) || presetConverterTable().empty())
        return {};

    const auto& table = presetConverterTable();
    size_t chosen = 0;
    // All four keys must agree, and the first row that fits wins.
    while (chosen < table.size() && !(table[chosen].originProductId == sonocraft->modelId &&
                                      table[chosen].destinationProductId == destinationProductId &&
                                      table[chosen].originEffectName == sonocraft->sonocraftEffectName &&
                                      table[chosen].destinationEffectName == destinationEffectName))
        ++chosen;
    if (chosen == table.size())
        return {};

    ParsedSonocraftData parsed(*sonocraft);
    ConversionTrace trace;
    const auto steps = table[chosen].resolveSteps();
    for (size_t n = 0; n < steps.size(); ++n) {
        const auto& step = steps[n];
        const auto* origin = ce::findEffectType(step.originEffectName.toStdString());
        const auto* destination = ce::findEffectType(step.destinationEffectName.toStdString());
        // Slots name sections by their place at the start of a converter, so tracking restarts
        // with the section count of this moment, not that of the original preset.
        if (n == 0 || !sameConverter(step, steps[n - 1]))
            trace.startConverter(origin, parsed.sectionValues.size());
        StepContext context{parsed, step, origin, destination, trace};
        const bool known = step.name == juce::String(framework::datamodel::kUseAlternativeConverterStep) ||
                           applyConversionStep(context);
        // Giving up midway costs nothing: the edits so far went into the parsed copy, not the
        // given preset.
        if (!known)
            return {};
        // Runs after a converter's last step and before the next one restarts the trace, so a
        // chain gets this treatment once per part.
        if (n + 1 == steps.size() || !sameConverter(step, steps[n + 1]))
            unassignSlotsOnSwitchedOffSections(parsed, destination, step.destinationProductId, trace);
    }

    const auto bytes = parsed.serialise();
    // Starting from a copy carries over the fields that are not overwritten below.
    BE_Sonocraft::Ptr converted = new BE_Sonocraft(*sonocraft);
    converted->modelId = destinationProductId;
    converted->productId = destinationContentProductId;
    converted->sonocraftEffectName = destinationEffectName;
    converted->data = juce::MemoryBlock(bytes.data(), bytes.size());
    // The index is zero-based, so row 0 is reported as 1 and 0 stays free for "no conversion".
    return {converted, static_cast<int>(chosen) + 1, std::move(trace.changes)};
}

BE_Sonocraft::Ptr convertSonocraft(int destinationProductId, int destinationContentProductId,
                                   const juce::String& destinationEffectName, const BE_Sonocraft::Ptr& sonocraft) {
    return convert(destinationProductId, destinationContentProductId, destinationEffectName, sonocraft).sonocraft;
}

juce::String describeFailure(const SonocraftValidator& validator) {
    const auto issues = validator.getIssues();
    if (issues.isEmpty())
        return "not validated";
    // Only the last issue is told; section and parameter are added when the issue names a
    // parameter.
    const auto& issue = issues.getReference(issues.size() - 1);
    juce::String text = issue.message;
    if (issue.parameterId.isNotEmpty())
        text << " (section " << issue.effectId << ", parameter " << issue.parameterId
             << (issue.parameterValue.isNotEmpty() ? ", value " + issue.parameterValue : juce::String()) << ")";
    return text;
}

ConversionSummary convertAllSonocrafts(appdatabase::SonocraftList sonocrafts,
                                       const SonocraftValidator::Services& validatorServices,
                                       const std::function<bool()>& shouldStop) {
    ConversionSummary summary;
    const auto& table = presetConverterTable();
    for (size_t c = 0; c < table.size(); ++c) {
        const auto& converter = table[c];
        // The row is requested before the presets are scanned, so a converter that no preset
        // matches still gets one.
        auto& row = summary.rowFor(static_cast<int>(c) + 1, converter);
        bool stopped = false;
        for (const auto& sonocraft : sonocrafts) {
            if (sonocraft->modelId != converter.originProductId ||
                sonocraft->sonocraftEffectName != converter.originEffectName ||
                !ce::productSupportsEffectType(converter.destinationProductId,
                                               converter.destinationEffectName.toStdString()))
                continue;
            // Asked only for presets this converter takes, including those that would merely be
            // counted as not tried.
            if (shouldStop && shouldStop())
                return summary;
            if (stopped) {
                summary.addNotTried(row);
                continue;
            }

            const auto converted =
                convert(converter.destinationProductId, ce::getCmsProductId(converter.destinationProductId),
                        converter.destinationEffectName, sonocraft);
            // A fresh validator per preset keeps earlier issues out of describeFailure.
            SonocraftValidator validator(validatorServices);
            if (converted.sonocraft == nullptr) {
                summary.addLeftOut(row, sonocraft->name, "no conversion");
                stopped = true;
            } else if (!validator.validateAndReport(*converted.sonocraft, true)) {
                summary.addLeftOut(row, sonocraft->name, describeFailure(validator));
                stopped = true;
            } else {
                summary.addConverted(row, converted.changes);
            }
        }
    }
    return summary;
}

}  // namespace conversion::PresetConverter
