#pragma once

#include "developer/inspector/CommandSpecificContentComponent.h"
#include "developer/inspector/Led.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace developer::inspector {

// One row of the inspector: the header of the last command of its id, the
// lamp and the id's own view; with holdRequests it keeps the last request
// its response view can answer.
class CommandComponent : public juce::Component {
public:
    using Bytes = CommandSpecificContentComponent::Bytes;

    CommandComponent(int commandId, const juce::String& displayName, bool markOwnCommands, bool holdRequests,
                     CommandProtocolDebuggerContext* context);
    ~CommandComponent() override;

    void receiveCommand(const Bytes& bytes);

    int getCommandId() const { return commandId; }
    const Bytes& getPendingRequest() const { return pendingRequest; }
    CommandSpecificContentComponent* getContent() const { return content.get(); }
    Led& getLed() { return led; }
    // The seven header lines as painted.
    juce::StringArray getHeaderLines() const;

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    juce::Label nameLabel;
    int commandId;
    juce::String senderIdText;
    juce::String sessionIdText;
    juce::String sequenceNumberText;
    juce::String fragmentsInSequenceText;
    juce::String fragmentsStillNeededText;
    juce::String individuallySerializableText;
    int resultCode = -100;
    Led led;
    std::unique_ptr<CommandSpecificContentComponent> content;
    bool markOwnCommands;
    bool holdRequests;
    Bytes pendingRequest;
};

}  // namespace developer::inspector
