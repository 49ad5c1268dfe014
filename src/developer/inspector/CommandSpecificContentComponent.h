#pragma once

#include "developer/inspector/CommandProtocolDebuggerContext.h"
#include "framework/serializer/SerializerGeneric.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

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
    struct Line {
        int y;
        juce::String text;
    };
    // The lines the view paints over its panel, top first.
    virtual std::vector<Line> getLines() const { return {}; }
    // Their texts alone.
    juce::StringArray getLineTexts() const;

    // The panel, then the lines.
    void paint(juce::Graphics& g) override;
    void resized() override {}

protected:
    CommandComponent* owner;
    CommandProtocolDebuggerContext* context;
};

}  // namespace developer::inspector
