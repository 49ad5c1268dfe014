/*
 * Takes over the list as one ready text and logs it unsplit after the shared header, so an empty
 * list prints nothing after the equals sign.
 */
#include "device/events/DisabledSonocraftEffectsListMessage.h"

namespace device {

DisabledSonocraftEffectsListMessage::DisabledSonocraftEffectsListMessage(juce::String list)
    : DeviceLinkMessage(kType, "DisabledSonocraftEffectsListMessage"),
      listOfDisabledSonocraftEffects(std::move(list)) {}

juce::String DisabledSonocraftEffectsListMessage::toString() const {
    return dataFormHeader(" DisabledSonocraftEffectsListMessage:") +
           "\nlistOfDisabledSonocraftEffects = " + listOfDisabledSonocraftEffects;
}

}  // namespace device
