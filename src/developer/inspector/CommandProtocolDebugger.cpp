/*
 * Builds paired lists of request and response rows from the inspected ids and feeds both with
 * every command shown. Commands from elsewhere enter through the tap, which queues a copy for the
 * message thread. All rows receive a pointer to the same context, so the dispatcher made on first
 * showing serves every response view.
 */
#include "developer/inspector/CommandProtocolDebugger.h"

#include "developer/inspector/CommandViews.h"

#include <cmath>

namespace developer::inspector {

CommandProtocolDebugger::CommandProtocolDebugger() {
    const std::pair<const char*, float> captions[] = {
        {"Request", 0.25f}, {"Command Protocol Debugger", 0.5f}, {"Response", 0.75f}};
    for (const auto& [text, position] : captions) {
        auto label = std::make_unique<juce::Label>();
        label->setText(text, juce::dontSendNotification);
        label->setJustificationType(juce::Justification::centred);
        addAndMakeVisible(*label);
        headings.push_back(std::move(label));
        // Kept in step with headings: resized pairs label and position by index.
        headingPositions.add(position);
    }
    // Even ids are requests and odd ones responses, so 4 goes left and 5 right. As the ids come in
    // pairs, a request and its response stand at the same height.
    for (const int id : getInspectedCommandIds())
        (id % 2 == 0 ? leftList : rightList).addRow(id, getCommandDisplayName(id), &context);
    addAndMakeVisible(leftList);
    addAndMakeVisible(rightList);
}

CommandProtocolDebugger::~CommandProtocolDebugger() = default;

void CommandProtocolDebugger::showCommand(const CommandComponent::Bytes& bytes) {
    leftList.showCommand(bytes);
    rightList.showCommand(bytes);
}

std::function<void(const CommandComponent::Bytes&)> CommandProtocolDebugger::makeCommandTap() {
    return
        [safeThis = juce::Component::SafePointer<CommandProtocolDebugger>(this)](const CommandComponent::Bytes& bytes) {
            if (bytes == nullptr)
                return;
            // The copy is made while the lambda is being built, in the caller's thread, not when
            // the message runs. The safe pointer turns null if the inspector is deleted meanwhile,
            // and the queued command is then dropped.
            juce::MessageManager::callAsync([safeThis, copy = bytes->copyForReading()] {
                if (safeThis != nullptr)
                    safeThis->showCommand(copy);
            });
        };
}

void CommandProtocolDebugger::visibilityChanged() {
    // Hiding also triggers this callback, hence the visibility test. An existing dispatcher is
    // kept, and if none could be made, the next showing tries again.
    if (isVisible() && context.dispatcher == nullptr && context.makeDispatcher)
        context.dispatcher = context.makeDispatcher();
}

void CommandProtocolDebugger::resized() {
    if (!headings.empty() && static_cast<int>(headings.size()) == headingPositions.size()) {
        for (size_t i = 0; i < headings.size(); ++i) {
            auto& label = *headings[i];
            const int w = static_cast<int>(std::ceil(label.getFont().getStringWidthFloat(label.getText()))) + 20;
            label.setBounds(static_cast<int>(getWidth() * headingPositions[static_cast<int>(i)]) - w / 2, 0, w, 20);
        }
    }
    // The 30 pixels are two outer margins and the gap, 10 each: at width 1030 each list gets 500,
    // from 10 to 510 and from 520 to 1020.
    const int half = (getWidth() - 30) / 2;
    const int h = getHeight() - 30;
    leftList.setBounds(10, 20, half, h);
    rightList.setBounds(half + 20, 20, half, h);
}

}  // namespace developer::inspector
