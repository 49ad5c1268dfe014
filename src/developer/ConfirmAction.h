#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace developer {

// Asks before a destructive step; calls onConfirmed only when the user
// agrees, and onCancelled (when given) when the user declines. Views hold one
// so tests can answer without a dialog.
using ConfirmAction = std::function<void(const juce::String& title, const juce::String& question,
                                         std::function<void()> onConfirmed, std::function<void()> onCancelled)>;

// A box with the confirming button and Cancel, answered asynchronously.
ConfirmAction makeDialogConfirmation(const juce::String& confirmText = "Continue");

}  // namespace developer
