#pragma once

#include "ui/dialogs/QuestionDialog.h"

#include <functional>

namespace ui {

// Asked before a store replaces the preset stored in a slot of the pedal:
// keeping it is the default answer.
class ReplaceStoredPresetDialog : public QuestionDialog<bool> {
public:
    static constexpr const char* kTitle = "Replace a stored SonoCraft?";

    ReplaceStoredPresetDialog();

    // The question of the next showing; the answer comes once a button is
    // pressed, after the dialog has gone: true to replace.
    void prepare(const juce::String& question, std::function<void(bool replace)> answer);

    void keep() { answerWith(false); }
    void replace() { answerWith(true); }
};

}  // namespace ui
