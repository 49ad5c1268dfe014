#pragma once

#include "appdatabase/BE_Base.h"

namespace appdatabase {

// An effect of the content service. A content record fills the five image
// URLs; a database row fills the five downloaded locations.
class BE_Effect : public BE_Base {
public:
    using Ptr = juce::ReferenceCountedObjectPtr<BE_Effect>;

    BE_Effect() = default;
    explicit BE_Effect(const juce::XmlElement& record);

    int cmsId = 0;
    juce::String urlImageCircle;
    juce::String urlImageIcon;
    juce::String urlImageBeamButton;
    juce::String urlImageEffectIconUpdate;
    juce::String urlImagePancakeEffectIconUpdate;
    juce::String locationImageCircle;
    juce::String locationImageIcon;
    juce::String locationImageBeamButton;
    juce::String locationImageEffectIconUpdate;
    juce::String locationImagePancakeEffectIconUpdate;
    bool canBeEdited = false;
};

}  // namespace appdatabase
