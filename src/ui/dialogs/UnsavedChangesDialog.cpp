#include "ui/dialogs/UnsavedChangesDialog.h"

#include "ui/lookandfeel/EmbeddedResources.h"

namespace ui {

UnsavedChangesDialog::UnsavedChangesDialog()
    : ButtonDialog(kTitle, {}, getImageResource("saveicon_png"), {"Cancel", "Discard", "Save"}) {
    bindButtons({[this] { cancel(); }, [this] { discard(); }, [this] { save(); }});
}

namespace {

// A name of many characters would push the question out of the card.
juce::String shown(const juce::String& name) {
    constexpr int kLongestShownName = 60;
    return name.length() > kLongestShownName
               ? name.substring(0, kLongestShownName - 1).trimEnd() + juce::String::charToString(0x2026)
               : name;
}

}  // namespace

void UnsavedChangesDialog::prepare(const juce::String& sonocraftName, std::function<void(Choice)> answer) {
    ask("\"" + shown(sonocraftName) + "\" has changes that are not saved.\nDo you want to save them first?", true,
        std::move(answer));
}

void UnsavedChangesDialog::prepareForLeftEdits(const juce::String& sonocraftName, std::function<void(Choice)> answer) {
    ask("The pedal went on to another SonoCraft.\n\"" + shown(sonocraftName) +
            "\" had changes that were not saved. Do you want to save them?",
        false, std::move(answer));
}

void UnsavedChangesDialog::ask(const juce::String& question, bool canStay, std::function<void(Choice)> answer) {
    pendingAnswer = std::move(answer);
    getButton(0).setVisible(canStay);
    setMessage(question);
    resetIcon();
    resized();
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
