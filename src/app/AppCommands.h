#pragma once

#include "ui/pages/CommandIds.h"

namespace app::commands {

using namespace ui::commands;

// Short name, description and category of a command, flags 0. False (and the
// record untouched) for 0x201180 and ids that are not commands.
bool fillCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info);

}  // namespace app::commands
