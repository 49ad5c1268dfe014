/*
 * Sets up a modifiable parameter either unassigned, with the member defaults keeping it inactive,
 * or with a given assignment.
 */
#include "framework/datamodel/SonocraftModifiableParameter.h"

#include <utility>

namespace framework::datamodel {

namespace {
constexpr size_t kFreshCurvePoints = 5;
}

// The parentheses make five zeros, where braces would make the two elements 5 and 0.
SonocraftModifiableParameter::SonocraftModifiableParameter(uint32_t id_)
    : id(id_), curvepoints(kFreshCurvePoints, 0), parameterValue{-1} {}

SonocraftModifiableParameter::SonocraftModifiableParameter(uint32_t id_, int32_t effectId_, int32_t parameterId_,
                                                           std::vector<int32_t> curvepoints_)
    : id(id_),
      active(effectId_ != -1 && parameterId_ != -1),
      effectId(effectId_),
      parameterId(parameterId_),
      curvepoints(std::move(curvepoints_)) {}

}  // namespace framework::datamodel
