#pragma once

#include "developer/inspector/CommandSpecificContentComponent.h"

#include <memory>

namespace developer::inspector {

// The view of a command id (requests even, their responses one above); none
// for an id outside the inspector's table.
std::unique_ptr<CommandSpecificContentComponent> createCommandView(int commandId, CommandComponent* owner,
                                                                   CommandProtocolDebuggerContext* context);

// The row caption of an id, shared by a request and its response; empty
// outside the table.
juce::String getCommandDisplayName(int commandId);

// Every id with a view, requests and responses, in table order.
juce::Array<int> getInspectedCommandIds();

}  // namespace developer::inspector
