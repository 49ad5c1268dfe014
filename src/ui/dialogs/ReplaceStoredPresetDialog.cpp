#include "ui/dialogs/ReplaceStoredPresetDialog.h"

#include "ui/lookandfeel/EmbeddedResources.h"

namespace ui {

ReplaceStoredPresetDialog::ReplaceStoredPresetDialog()
    : QuestionDialog(kTitle, {}, getImageResource("warningdialogicon_png"), {"Cancel", "Replace"}) {
    bindButtons({[this] { keep(); }, [this] { replace(); }});
    setDefaultButton(0);
}

void ReplaceStoredPresetDialog::prepare(const juce::String& question, std::function<void(bool replace)> answer) {
    awaitAnswer(std::move(answer));
    setMessage(question);
    resetIcon();
    // The names in the question are the user's, of any length.
    setSizeForMessage(510, 290, 0.7f);
}

}  // namespace ui
