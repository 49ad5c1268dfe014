#include "developer/inspector/CommandListComponent.h"

namespace developer::inspector {

CommandListComponent::CommandListComponent(bool markOwn, bool hold) : markOwnCommands(markOwn), holdRequests(hold) {
    listBox.setModel(this);
    listBox.setRowHeight(150);
    addAndMakeVisible(listBox);
}

CommandListComponent::~CommandListComponent() {
    listBox.setModel(nullptr);
}

void CommandListComponent::addEntry(std::unique_ptr<CommandListEntry> entry) {
    entries.push_back(std::move(entry));
    listBox.updateContent();
}

juce::Component* CommandListComponent::refreshComponentForRow(int row, bool, juce::Component* existing) {
    if (row < 0 || row >= getNumRows())
        return existing;
    const auto& entry = *entries[static_cast<size_t>(row)];
    auto* component = dynamic_cast<CommandComponent*>(existing);
    if (component == nullptr || component->getCommandId() != entry.commandId) {
        delete existing;
        component =
            new CommandComponent(entry.commandId, entry.displayName, markOwnCommands, holdRequests, entry.context);
    }
    CommandComponent::Bytes chosen;
    if (entry.usePreferred)
        chosen = entry.preferredCommand != nullptr ? entry.preferredCommand : entry.defaultCommand;
    else if (entry.useAlternate)
        chosen = entry.alternateCommand != nullptr ? entry.alternateCommand : entry.defaultCommand;
    if (chosen != nullptr)
        component->receiveCommand(chosen);
    return component;
}

void CommandListComponent::resized() {
    listBox.setRowHeight(150);
    listBox.setBounds(getLocalBounds());
}

}  // namespace developer::inspector
