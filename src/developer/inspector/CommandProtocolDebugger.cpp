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
        headingPositions.add(position);
    }
    for (const int id : getInspectedCommandIds()) {
        auto entry = std::make_unique<CommandListEntry>();
        entry->commandId = id;
        entry->displayName = getCommandDisplayName(id);
        entry->context = &context;
        entry->usePreferred = true;
        (id % 2 == 0 ? leftList : rightList).addEntry(std::move(entry));
    }
    addAndMakeVisible(leftList);
    addAndMakeVisible(rightList);
}

CommandProtocolDebugger::~CommandProtocolDebugger() = default;

void CommandProtocolDebugger::showCommand(const CommandComponent::Bytes& bytes) {
    for (auto* list : {&leftList, &rightList}) {
        for (int row = 0; row < list->getNumRows(); ++row)
            list->getEntry(row).defaultCommand = bytes;
        list->getListBox().updateContent();
        for (int row = 0; row < list->getNumRows(); ++row)
            if (auto* component = dynamic_cast<CommandComponent*>(list->getListBox().getComponentForRowNumber(row)))
                component->receiveCommand(bytes);
    }
}

void CommandProtocolDebugger::resized() {
    if (!headings.empty() && static_cast<int>(headings.size()) == headingPositions.size()) {
        for (size_t i = 0; i < headings.size(); ++i) {
            auto& label = *headings[i];
            const int w = static_cast<int>(std::ceil(label.getFont().getStringWidthFloat(label.getText()))) + 20;
            label.setBounds(static_cast<int>(getWidth() * headingPositions[static_cast<int>(i)]) - w / 2, 0, w, 20);
        }
    }
    const int half = (getWidth() - 30) / 2;
    const int h = getHeight() - 30;
    leftList.setBounds(10, 20, half, h);
    rightList.setBounds(half + 20, 20, half, h);
}

}  // namespace developer::inspector
