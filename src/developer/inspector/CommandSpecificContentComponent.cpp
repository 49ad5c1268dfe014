#include "developer/inspector/CommandSpecificContentComponent.h"

namespace developer::inspector {

CommandSpecificContentComponent::CommandSpecificContentComponent(CommandComponent* ownerRow,
                                                                 CommandProtocolDebuggerContext* sharedContext)
    : owner(ownerRow), context(sharedContext) {}

void CommandSpecificContentComponent::paint(juce::Graphics& g) {
    g.setColour(juce::Colour(0xff808080).withAlpha(static_cast<uint8_t>(51)));
    g.fillRoundedRectangle(getLocalBounds().toFloat(), 5.0f);
    g.setFont(9.0f);
    g.setColour(juce::Colour(0xffe8e8e8));
}

void CommandSpecificContentComponent::drawLine(juce::Graphics& g, const juce::String& text, int y) const {
    g.drawText(text, 5, y, getWidth(), 10, juce::Justification::centredLeft, true);
}

}  // namespace developer::inspector
