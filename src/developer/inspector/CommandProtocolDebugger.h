#pragma once

#include "developer/inspector/CommandListComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

namespace developer::inspector {

// The protocol inspector: requests on the left, responses on the right; a
// press on a response view answers the held request as the played device.
class CommandProtocolDebugger : public juce::Component {
public:
    // Rows for every inspected id: requests (lit green) left, responses
    // (holding their requests) right; headings "Command Protocol Debugger",
    // "Request" and "Response".
    CommandProtocolDebugger();
    ~CommandProtocolDebugger() override;

    CommandProtocolDebuggerContext& getContext() { return context; }
    CommandListComponent& getLeftList() { return leftList; }
    CommandListComponent& getRightList() { return rightList; }

    // Hands the command to every row.
    void showCommand(const CommandComponent::Bytes& bytes);
    // What takes each command that passes between the application and the
    // pedal, on the message thread: a copy of it (the sender goes on reading
    // the original), in its protocol version, is shown once the messages
    // before it have been handled.
    std::function<void(const CommandComponent::Bytes&)> makeCommandTap();

    void paint(juce::Graphics&) override {}
    void resized() override;
    // Shown for the first time: the played device is made.
    void visibilityChanged() override;

private:
    std::vector<std::unique_ptr<juce::Label>> headings;
    juce::Array<float> headingPositions;
    CommandListComponent leftList{true, false};
    CommandListComponent rightList{false, true};
    CommandProtocolDebuggerContext context;
};

}  // namespace developer::inspector
