#include "ui/dialogs/UnsavedChangesDialog.h"

#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/lookandfeel/ShortenedText.h"

namespace ui {

UnsavedChangesDialog::UnsavedChangesDialog()
    : QuestionDialog(kTitle, {}, getImageResource("saveicon_png"), {"Cancel", "Discard", "Save"}) {
    bindButtons({[this] { cancel(); }, [this] { discard(); }, [this] { save(); }});
    setDefaultButton(2);
}

juce::String UnsavedChangesDialog::lineFitting(const juce::String& sonocraftName,
                                               const std::function<juce::String(const juce::String&)>& line) {
    // The name is shortened so that its line fits the card: a wrapped line
    // would push the question out of it.
    const auto font = getMessageLabel().getFont();
    const auto room = static_cast<float>(getWidth() - 2 * sideMargin) - font.getStringWidthFloat(line({}));
    return line(shortenKeepingEnd(sonocraftName, font, room));
}

void UnsavedChangesDialog::prepare(const juce::String& sonocraftName, std::function<void(Choice)> answer) {
    const auto named = [](const juce::String& name) { return "\"" + name + "\" has changes that are not saved."; };
    ask(lineFitting(sonocraftName, named) + "\nDo you want to save them first?", true, std::move(answer));
}

void UnsavedChangesDialog::prepareForLeftEdits(const juce::String& sonocraftName, std::function<void(Choice)> answer) {
    const auto named = [](const juce::String& name) { return "\"" + name + "\" had changes that were not saved."; };
    ask("The pedal went on to another SonoCraft.\n" + lineFitting(sonocraftName, named) + "\nDo you want to save them?",
        false, std::move(answer));
}

void UnsavedChangesDialog::ask(const juce::String& question, bool canStay, std::function<void(Choice)> answer) {
    awaitAnswer(std::move(answer));
    getButton(0).setVisible(canStay);
    // Escape answers as Cancel does; without a way to stay it answers
    // nothing, for the edits are only dropped by the user's Discard.
    setCancelButton(canStay ? 0 : -1);
    setMessage(question);
    resetIcon();
    // The question about edits the pedal has left takes a third line.
    setSizeForMessage(510, 290, 0.7f);
}

}  // namespace ui
