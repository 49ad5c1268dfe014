/*
 * Builds one row of the preset validator's report from values the caller has already turned into
 * text. The constructor is the only code here. It stores a result flag and eighteen strings as
 * given, with no check that the flag agrees with the message or that the details belong together.
 */
#include "appdatabase/storage/ValidationIssue.h"

#include <utility>

namespace appdatabase {

// All the text arguments share one type, so two swapped at a call still compile and end up in each
// other's column. Keep this order, the declaration's and every caller's in step. Each string is
// taken by value and moved into its member, so a caller passing a temporary pays for no further
// copy.
ValidationIssue::ValidationIssue(bool isValid_, juce::String message_, juce::String sonocraftId_,
                                 juce::String productId_, juce::String productName_, juce::String sonocraftName_,
                                 juce::String artistName_, juce::String sonocraftEffectName_, juce::String effectId_,
                                 juce::String numberOfEffects_, juce::String parameterId_,
                                 juce::String numberOfParameters_, juce::String parameterValue_,
                                 juce::String parameterRange_, juce::String modifierIndex_,
                                 juce::String assignedParameterIndex_, juce::String curvePointIndex_,
                                 juce::String expectedDataSize_, juce::String actualDataSize_)
    : isValid(isValid_),
      message(std::move(message_)),
      sonocraftId(std::move(sonocraftId_)),
      productId(std::move(productId_)),
      productName(std::move(productName_)),
      sonocraftName(std::move(sonocraftName_)),
      artistName(std::move(artistName_)),
      sonocraftEffectName(std::move(sonocraftEffectName_)),
      effectId(std::move(effectId_)),
      numberOfEffects(std::move(numberOfEffects_)),
      parameterId(std::move(parameterId_)),
      numberOfParameters(std::move(numberOfParameters_)),
      parameterValue(std::move(parameterValue_)),
      parameterRange(std::move(parameterRange_)),
      modifierIndex(std::move(modifierIndex_)),
      assignedParameterIndex(std::move(assignedParameterIndex_)),
      curvePointIndex(std::move(curvePointIndex_)),
      expectedDataSize(std::move(expectedDataSize_)),
      actualDataSize(std::move(actualDataSize_)) {}

}  // namespace appdatabase
