/*
 * Builds a product type from a content record, whose overlay URLs go into the two overlay fields.
 */
#include "appdatabase/BE_ProductType.h"

namespace appdatabase {

BE_ProductType::BE_ProductType(const juce::XmlElement& record)
    : BE_Base(record),
      cmsId(intField(record, "Id")),
      beamButtonOverlay(textField(record, "ImageBeamButtonOverlay")),
      sendButtonOverlay(textField(record, "ImageSendButtonOverlay")) {
    // The base constructor has already read a description from the record; it is dropped here.
    description = {};
}

}  // namespace appdatabase
