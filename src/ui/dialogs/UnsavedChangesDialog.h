#pragma once

#include "ui/dialogs/QuestionDialog.h"

#include <functional>

namespace ui {

// The answers to the question about edits that are not saved.
enum class UnsavedChangesChoice { cancel, discard, save };

// Asked before the SonoCraft open in the editor is left while it has edits
// that are not saved: save them first, drop them, or stay with them.
class UnsavedChangesDialog : public QuestionDialog<UnsavedChangesChoice> {
public:
    using Choice = UnsavedChangesChoice;

    static constexpr const char* kTitle = "Unsaved changes";

    UnsavedChangesDialog();

    // Names the edited SonoCraft; the answer comes once a button is pressed,
    // after the dialog has gone.
    void prepare(const juce::String& sonocraftName, std::function<void(Choice)> answer);
    // The same for edits of a SonoCraft the pedal has left already: they can
    // be saved or dropped, not stayed with; Escape drops them.
    void prepareForLeftEdits(const juce::String& sonocraftName, std::function<void(Choice)> answer);

    void cancel() { answerWith(Choice::cancel); }
    void discard() { answerWith(Choice::discard); }
    void save() { answerWith(Choice::save); }

private:
    void ask(const juce::String& question, bool canStay, std::function<void(Choice)> answer);
    juce::String lineFitting(const juce::String& sonocraftName,
                             const std::function<juce::String(const juce::String&)>& line);
};

}  // namespace ui
