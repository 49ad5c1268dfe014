#include "ui/dialogs/ReplaceStoredPresetDialog.h"

#include "ui/lookandfeel/EmbeddedResources.h"

namespace ui {

ReplaceStoredPresetDialog::ReplaceStoredPresetDialog()
    : ButtonDialog(kTitle, {}, getImageResource("warningdialogicon_png"), {"Cancel", "Replace"}) {
    bindButtons({[this] { keep(); }, [this] { replace(); }});
    setDefaultButton(0);
}

void ReplaceStoredPresetDialog::prepare(const juce::String& question, std::function<void(bool replace)> answer) {
    pendingAnswer = std::move(answer);
    setMessage(question);
    resetIcon();
    // The names in the question are the user's, of any length.
    setSizeForMessage(510, 290, 0.7f);
}

void ReplaceStoredPresetDialog::answerWith(bool replacing) {
    // Taken first: close may show the next dialog, and the answer may ask again.
    auto answer = std::move(pendingAnswer);
    pendingAnswer = nullptr;
    close();
    if (answer)
        answer(replacing);
}

}  // namespace ui
