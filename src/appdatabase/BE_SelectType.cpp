/*
 * Builds a select type from a content record, replacing the common name and description.
 */
#include "appdatabase/BE_SelectType.h"

namespace appdatabase {

BE_SelectType::BE_SelectType(const juce::XmlElement& record)
    : BE_Base(record), cmsId(intField(record, "Id")), urlImage(textField(record, "Image")) {
    name = {};
    description = textField(record, "Text");
}

}  // namespace appdatabase
