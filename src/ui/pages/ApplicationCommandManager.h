#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// The one command manager of the process, made on first use. Pages, dialogs
// and buttons invoke the main content component's commands through it, on
// the message thread.
juce::ApplicationCommandManager& getApplicationCommandManager();

// Deletes the manager (the main window does so when it goes); a later call of
// getApplicationCommandManager makes a new one.
void deleteApplicationCommandManager();

// Invokes a command directly and synchronously: no key press, no originating
// component. False when no target performed it.
bool invokeApplicationCommand(juce::CommandID commandId);

}  // namespace ui
