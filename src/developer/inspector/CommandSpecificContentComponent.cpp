/*
 * Paints a translucent rounded panel and, over it, the lines a derived view supplies through
 * getLines, each at its own height.
 */
#include "developer/inspector/CommandSpecificContentComponent.h"

namespace developer::inspector {

CommandSpecificContentComponent::CommandSpecificContentComponent(CommandComponent* ownerRow,
                                                                 CommandProtocolDebuggerContext* sharedContext)
    : owner(ownerRow), context(sharedContext) {}

void CommandSpecificContentComponent::paint(juce::Graphics& g) {
    // The cast selects the overload taking alpha from 0 to 255, where 51 is 20 percent; a plain
    // int would be ambiguous with the float one.
    g.setColour(juce::Colour(0xff808080).withAlpha(static_cast<uint8_t>(51)));
    g.fillRoundedRectangle(getLocalBounds().toFloat(), 5.0f);
    g.setFont(9.0f);
    g.setColour(juce::Colour(0xffe8e8e8));
    for (const auto& line : getLines())
        g.drawText(line.text, 5, line.y, getWidth(), 10, juce::Justification::centredLeft, true);
}

juce::StringArray CommandSpecificContentComponent::getLineTexts() const {
    juce::StringArray texts;
    for (const auto& line : getLines())
        texts.add(line.text);
    return texts;
}

}  // namespace developer::inspector
