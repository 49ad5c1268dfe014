/*
 * Copies six control readings into constant fields and logs each on its own line after the shared
 * header.
 */
#include "device/events/PotentiometerValuesMessage.h"

namespace device {

PotentiometerValuesMessage::PotentiometerValuesMessage(int16_t knob1, int16_t knob2, int16_t knob3, int16_t knob4,
                                                       int16_t squeeze, int16_t expression)
    : DeviceLinkMessage(kType, "PotentiometerValuesMessage"),
      v1(knob1),
      v2(knob2),
      v3(knob3),
      v4(knob4),
      squeeze1(squeeze),
      expr1(expression) {}

// Values are printed as stored, so a control the platform lacks shows as -1, for example "squeeze1
// = -1".
juce::String PotentiometerValuesMessage::toString() const {
    return dataFormHeader(" PotentiometerValuesMessage:") + "\nv1 = " + juce::String(v1) +
           "\nv2 = " + juce::String(v2) + "\nv3 = " + juce::String(v3) + "\nv4 = " + juce::String(v4) +
           "\nsqueeze1 = " + juce::String(squeeze1) + "\nexpr1 = " + juce::String(expr1);
}

}  // namespace device
