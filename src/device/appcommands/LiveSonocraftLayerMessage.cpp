/*
 * Builds and describes the event for a live edit of one layer. The layer kind alone selects both
 * the type id and the class name handed to the base class, so the two cannot disagree, and
 * toString derives the name again from the stored kind.
 */
#include "device/appcommands/LiveSonocraftLayerMessage.h"

namespace device {

namespace {

const char* classNameOf(LiveSonocraftLayerMessage::Layer which) {
    return which == LiveSonocraftLayerMessage::Layer::effects ? "handleLiveSonocraftUpdateEffectLayerReceivedMessage"
                                                              : "handleLiveSonocraftUpdateModifierLayerReceivedMessage";
}

}  // namespace

LiveSonocraftLayerMessage::LiveSonocraftLayerMessage(Layer layerKind, int32_t slot,
                                                     framework::datamodel::LiveSonocraftLayer liveLayer)
    : DeviceLinkMessage(layerKind == Layer::effects ? kEffectLayerType : kModifierLayerType, classNameOf(layerKind)),
      which(layerKind),
      slotNumber(slot),
      layer(std::move(liveLayer)) {}

// Prints section counts, not contents, and gives both counts whichever layer kind the event
// carries.
juce::String LiveSonocraftLayerMessage::toString() const {
    return dataFormHeader(" ") + classNameOf(which) + ":" + "\nslotNumber = " + juce::String(slotNumber) +
           "\neffect sections = " + juce::String(static_cast<int>(layer.effects.size())) +
           "\nmodifier sections = " + juce::String(static_cast<int>(layer.modifiers.size()));
}

}  // namespace device
