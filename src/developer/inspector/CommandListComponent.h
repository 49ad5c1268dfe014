#pragma once

#include "developer/inspector/CommandComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace developer::inspector {

// A scrolled column of command rows. Each row lives as long as the column,
// so what it shows stays while it is scrolled out of sight.
class CommandListComponent : public juce::Component {
public:
    static constexpr int kRowHeight = 150;

    CommandListComponent(bool markOwnCommands, bool holdRequests);
    ~CommandListComponent() override;

    void addRow(int commandId, const juce::String& displayName, CommandProtocolDebuggerContext* context);
    int getNumRows() const { return static_cast<int>(rows.size()); }
    CommandComponent& getRow(int index) { return *rows[static_cast<size_t>(index)]; }
    juce::Viewport& getViewport() { return viewport; }

    // Hands the command to every row.
    void showCommand(const CommandComponent::Bytes& bytes);

    void resized() override;

private:
    juce::Viewport viewport;
    juce::Component column;
    std::vector<std::unique_ptr<CommandComponent>> rows;
    bool markOwnCommands;
    bool holdRequests;
};

}  // namespace developer::inspector
