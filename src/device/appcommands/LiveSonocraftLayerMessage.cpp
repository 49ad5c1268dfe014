#include "device/appcommands/LiveSonocraftLayerMessage.h"

namespace device {

LiveSonocraftLayerMessage::LiveSonocraftLayerMessage(int type, const char* className, int32_t slot,
                                                     framework::datamodel::LiveSonocraftLayer liveLayer)
    : DeviceLinkMessage(type, className), slotNumber(slot), layer(std::move(liveLayer)), name(className) {}

juce::String LiveSonocraftLayerMessage::toString() const {
    return dataFormHeader(" ") + name + ":" + "\nslotNumber = " + juce::String(slotNumber) +
           "\neffect sections = " + juce::String(static_cast<int>(layer.effects.size())) +
           "\nmodifier sections = " + juce::String(static_cast<int>(layer.modifiers.size()));
}

}  // namespace device
