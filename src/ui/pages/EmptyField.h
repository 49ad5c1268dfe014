#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// Empties a text field for good. TextEditor::clear() leaves the field's text
// value holding what the field had when it last lost the keyboard, and the
// toolkit writes that value back into the field once its change message
// comes: a password emptied between a click that took the keyboard from its
// field and that message came back. setText keeps the value in step.
inline void emptyField(juce::TextEditor& field) {
    field.setText({}, false);
}

}  // namespace ui
