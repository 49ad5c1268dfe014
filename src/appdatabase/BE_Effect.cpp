/*
 * Builds an effect from a content record by reading each field by name after the base has taken
 * the common ones. The downloaded locations stay empty, since a record carries only URLs.
 */
#include "appdatabase/BE_Effect.h"

namespace appdatabase {

BE_Effect::BE_Effect(const juce::XmlElement& record)
    : BE_Base(record),
      cmsId(intField(record, "Id")),
      urlImageCircle(textField(record, "ImageCircle")),
      urlImageIcon(textField(record, "ImageIcon")),
      urlImageBeamButton(textField(record, "ImageBeamButton")),
      urlImageEffectIconUpdate(textField(record, "ImageEffectIconUpdate")),
      urlImagePancakeEffectIconUpdate(textField(record, "ImagePancakeEffectIconUpdate")),
      canBeEdited(flagField(record, "CanBeEdited")) {}

}  // namespace appdatabase
