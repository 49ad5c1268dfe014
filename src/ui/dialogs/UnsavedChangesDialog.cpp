#include "ui/dialogs/UnsavedChangesDialog.h"

#include "ui/lookandfeel/EmbeddedResources.h"

namespace ui {

UnsavedChangesDialog::UnsavedChangesDialog()
    : ButtonDialog(kTitle, {}, getImageResource("saveicon_png"), {"Cancel", "Discard", "Save"}) {
    bindButtons({[this] { cancel(); }, [this] { discard(); }, [this] { save(); }});
}

void UnsavedChangesDialog::prepare(const juce::String& sonocraftName, std::function<void(Choice)> answer) {
    pendingAnswer = std::move(answer);
    // A name of many characters would push the question out of the card.
    constexpr int kLongestShownName = 60;
    const juce::String shown =
        sonocraftName.length() > kLongestShownName
            ? sonocraftName.substring(0, kLongestShownName - 1).trimEnd() + juce::String::charToString(0x2026)
            : sonocraftName;
    setMessage("\"" + shown + "\" has changes that are not saved.\nDo you want to save them first?");
    resetIcon();
}

void UnsavedChangesDialog::answerWith(Choice choice) {
    // Taken first: the answer may ask again, and close may show the next dialog.
    auto answer = std::move(pendingAnswer);
    pendingAnswer = nullptr;
    close();
    if (answer)
        answer(choice);
}

}  // namespace ui
