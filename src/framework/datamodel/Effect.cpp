/*
 * Builds an effect from its six values; the strings come in by value and are moved into the
 * members, so temporaries are not copied.
 */
#include "framework/datamodel/Effect.h"

#include <utility>

namespace framework::datamodel {

Effect::Effect(uint32_t id_, std::string scFxName_, std::string shortName_, std::string typeName_,
               std::string defaultSc_, std::string scet_)
    : id(id_),
      scFxName(std::move(scFxName_)),
      shortName(std::move(shortName_)),
      typeName(std::move(typeName_)),
      defaultSc(std::move(defaultSc_)),
      scet(std::move(scet_)) {}

}  // namespace framework::datamodel
