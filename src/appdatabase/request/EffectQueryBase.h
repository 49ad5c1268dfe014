#pragma once

#include "appdatabase/BE_Effect.h"
#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Base of the effect readers that share one column mapping: 0 cms id, 1 name,
// 2 description, 3..7 the five downloaded image locations, 8 canBeEdited.
class EffectQueryBase : public QueryBase {
public:
    using QueryBase::QueryBase;

protected:
    BE_Effect::Ptr readEffect() const;
};

}  // namespace appdatabase::request
