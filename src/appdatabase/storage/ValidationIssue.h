#pragma once

#include <juce_core/juce_core.h>

namespace appdatabase {

// One row of the preset validator's report: whether the preset passed, the
// result message, the texts that identify the preset and the detail values
// that locate the problem. Every value but the flag is kept as printable text;
// a detail the message does not use is the empty text.
class ValidationIssue {
public:
    // The result messages, exactly as the report prints them.
    static constexpr const char* kUnknownEffectId = "Unknown effect id (category)";
    static constexpr const char* kWrongDataLength = "Wrong data length";
    static constexpr const char* kParameterOutOfRange = "A parameter is set to a value that exceeds the min/max range";
    static constexpr const char* kEffectIdTooHigh = "An effect id is higher than the number of fxs";
    static constexpr const char* kParameterIdTooHigh =
        "A parameter id is higher than the number of parameters for the effect it belongs to";
    static constexpr const char* kCurvePointOutOfRange =
        "A modifier has an assigned parameter which has a curvepoint set to a value that exceeds the min/max range";
    static constexpr const char* kVisibilityControlShown =
        "A parameter that controls the visiblity of an(other) effect is visible in the editor";
    static constexpr const char* kVisibilityControlNotBoolean =
        "A parameter that controls the visiblity of an(other) effect does not have a boolean value";
    static constexpr const char* kModifierOnHiddenParameter =
        "A modifier is set to control a parameter that is not visible in the editor";
    static constexpr const char* kModifierOnHiddenEffect =
        "A modifier is set to control an effect that is not visible in the editor";
    static constexpr const char* kArtistMissing = "Artist pointer is nullptr";
    static constexpr const char* kNoRecipeBassProduct =
        "Could not get sonocraft recipe data, but it's okay, as it's a bass product";
    static constexpr const char* kNoRecipe = "Could not get sonocraft recipe data";
    static constexpr const char* kSuccess = "Validation was a complete Succes";

    // An invalid row with every text empty (what the list answers for an index out of range).
    ValidationIssue() = default;
    ValidationIssue(bool isValid, juce::String message, juce::String sonocraftId, juce::String productId,
                    juce::String productName, juce::String sonocraftName, juce::String artistName,
                    juce::String sonocraftEffectName, juce::String effectId, juce::String numberOfEffects,
                    juce::String parameterId, juce::String numberOfParameters, juce::String parameterValue,
                    juce::String parameterRange, juce::String modifierIndex, juce::String assignedParameterIndex,
                    juce::String curvePointIndex, juce::String expectedDataSize, juce::String actualDataSize);

    bool isValid = false;
    juce::String message;
    juce::String sonocraftId;
    juce::String productId;
    juce::String productName;
    juce::String sonocraftName;
    juce::String artistName;
    juce::String sonocraftEffectName;
    juce::String effectId;
    juce::String numberOfEffects;
    juce::String parameterId;
    juce::String numberOfParameters;
    juce::String parameterValue;
    juce::String parameterRange;
    juce::String modifierIndex;
    juce::String assignedParameterIndex;
    juce::String curvePointIndex;
    juce::String expectedDataSize;
    juce::String actualDataSize;
};

// The validator's rows, held by value.
using ValidationIssueList = juce::Array<ValidationIssue>;

}  // namespace appdatabase
