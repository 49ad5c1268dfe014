#pragma once

#include "developer/inspector/CommandProtocolDebuggerContext.h"
#include "framework/serializer/SerializerGeneric.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace developer::inspector {

class CommandComponent;

// The right half of a row: decodes what passes (request views) or answers the
// row's held request when pressed (response views).
class CommandSpecificContentComponent : public juce::Component {
public:
    using Bytes = std::shared_ptr<framework::serializer::SerializerGeneric>;

    CommandSpecificContentComponent(CommandComponent* owner, CommandProtocolDebuggerContext* context);

    // Every command that reaches the row, whatever its id.
    virtual void showCommand(Bytes bytes) = 0;
    // The lines the view paints, top first.
    virtual juce::StringArray getLines() const { return {}; }

    void paint(juce::Graphics& g) override;

protected:
    // One line of text at y, as every view draws its lines.
    void drawLine(juce::Graphics& g, const juce::String& text, int y) const;

    CommandComponent* owner;
    CommandProtocolDebuggerContext* context;
};

}  // namespace developer::inspector
