#pragma once

#include "developer/inspector/CommandComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace developer::inspector {

// One row's data: its id and caption and the stored commands a refresh hands it.
struct CommandListEntry {
    int commandId = 0;
    juce::String displayName;
    bool usePreferred = false;
    bool useAlternate = false;
    CommandProtocolDebuggerContext* context = nullptr;
    CommandComponent::Bytes defaultCommand;
    CommandComponent::Bytes alternateCommand;
    CommandComponent::Bytes preferredCommand;
};

// A column of command rows in a list box.
class CommandListComponent : public juce::Component, public juce::ListBoxModel {
public:
    CommandListComponent(bool markOwnCommands, bool holdRequests);
    ~CommandListComponent() override;

    void addEntry(std::unique_ptr<CommandListEntry> entry);
    CommandListEntry& getEntry(int row) { return *entries[static_cast<size_t>(row)]; }
    juce::ListBox& getListBox() { return listBox; }

    int getNumRows() override { return static_cast<int>(entries.size()); }
    void paintListBoxItem(int, juce::Graphics&, int, int, bool) override {}
    juce::Component* refreshComponentForRow(int row, bool selected, juce::Component* existing) override;

    void paint(juce::Graphics&) override {}
    void resized() override;

private:
    std::vector<std::unique_ptr<CommandListEntry>> entries;
    juce::ListBox listBox;
    bool markOwnCommands;
    bool holdRequests;
};

}  // namespace developer::inspector
