/*
 * Compares each incoming command's id with the row's own and updates header texts, lamp and
 * pending request accordingly. The command then goes on to the row's view, if there is one,
 * whatever its id. Painting only reads the stored texts, so the row keeps showing its last own
 * command while others pass. A response view fetches the held request back through its owner
 * pointer when it is pressed.
 */
#include "developer/inspector/CommandComponent.h"

#include "developer/inspector/CommandViews.h"
#include "framework/commandProtocol/CommandHeader.h"

#include <cmath>

namespace developer::inspector {

namespace {

// Rounds the text width up and adds 20 pixels so that the label has room around its text.
int textWidth(const juce::Label& label) {
    return static_cast<int>(std::ceil(label.getFont().getStringWidthFloat(label.getText()))) + 20;
}

}  // namespace

CommandComponent::CommandComponent(int id, const juce::String& displayName, bool markOwn, bool hold,
                                   CommandProtocolDebuggerContext* context)
    : commandId(id), markOwnCommands(markOwn), holdRequests(hold) {
    nameLabel.setFont(juce::Font(14.0f));
    nameLabel.setColour(juce::Label::backgroundColourId, juce::Colours::black);
    nameLabel.setText(displayName, juce::dontSendNotification);
    nameLabel.setJustificationType(juce::Justification::centred);
    addAndMakeVisible(nameLabel);
    addAndMakeVisible(led);
    // The factory returns null for an id outside its table; such a row shows just header and lamp,
    // hence the null checks on content.
    content = createCommandView(commandId, this, context);
    if (content != nullptr)
        addAndMakeVisible(*content);
    resized();
}

CommandComponent::~CommandComponent() = default;

void CommandComponent::receiveCommand(const Bytes& bytes) {
    if (bytes == nullptr)
        return;
    const framework::commandProtocol::command::CommandHeader header(framework::commandProtocol::getProtocolContext(),
                                                                    *bytes);
    if (header.commandId == commandId) {
        senderIdText = juce::String(header.senderId);
        sessionIdText = juce::String(header.sessionId);
        sequenceNumberText = juce::String(header.sequenceId);
        // Sequence ids count from 0: of 3 fragments, id 0 leaves 2 still needed and id 2 leaves 0.
        // The comparison below keeps the unsigned subtraction from wrapping.
        fragmentsInSequenceText = juce::String(header.fragmentsInSequence);
        // A command that is not split says it comes in 0 fragments: none still needed.
        fragmentsStillNeededText = juce::String(
            header.fragmentsInSequence > header.sequenceId ? header.fragmentsInSequence - header.sequenceId - 1u : 0u);
        individuallySerializableText = header.individuallySerializable ? "true" : "false";
        resultCode = header.resultCode;
        if (markOwnCommands)
            led.setSteadyGreen();
        else
            led.startFade();
    } else {
        led.startFade();
    }
    // A response id is its request's id plus one, so row 5 holds request 4. This runs after the
    // fade has been started above, so that the steady red has the last word.
    if (header.commandId == commandId - 1 && holdRequests) {
        // Keeps the shared pointer, not a copy. The next request of this id replaces it; answering
        // does not clear it, so one request can be answered repeatedly.
        pendingRequest = bytes;
        led.setSteadyRed();
    }
    if (content != nullptr)
        content->showCommand(bytes);
    repaint();
}

juce::StringArray CommandComponent::getHeaderLines() const {
    // Until a command of the row's own id arrives, the texts are empty and the result code is
    // -100.
    return {"SenderId: " + senderIdText,
            "sessionId: " + sessionIdText,
            "sequenceNumber: " + sequenceNumberText,
            "fragmentsInSequence: " + fragmentsInSequenceText,
            "fragmentsStillNeeded: " + fragmentsStillNeededText,
            "individuallySerializable: " + individuallySerializableText,
            "resultCode: " + juce::String(resultCode)};
}

void CommandComponent::paint(juce::Graphics& g) {
    g.fillAll(juce::Colours::black);
    g.setFont(9.0f);
    g.setColour(juce::Colour(0xffe8e8e8));
    // One offset for each header line, in the same order; a line added to getHeaderLines needs an
    // entry here, or the loop reads past the array.
    const int offsets[] = {3, 15, 27, 39, 51, 63, 87};
    const auto lines = getHeaderLines();
    for (int i = 0; i < lines.size(); ++i)
        g.drawText(lines[i], led.getX(), led.getBottom() + offsets[i], getWidth(), 10, juce::Justification::centredLeft,
                   true);
}

void CommandComponent::resized() {
    const int labelWidth = textWidth(nameLabel);
    nameLabel.setBounds(static_cast<int>(getWidth() * 0.5) - labelWidth / 2, 0, labelWidth, 20);
    led.setBounds(5, 15, 10, 10);
    if (content != nullptr)
        content->setBounds(getWidth() / 2, 20, getWidth() - getWidth() / 2, getHeight() - 20);
}

}  // namespace developer::inspector
