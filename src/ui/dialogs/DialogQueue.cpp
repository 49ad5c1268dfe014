/*
 * Keeps one dialog at a time on the overlay and holds the show commands of those that must wait.
 * The queue stores commands, not components, so a waiting dialog is prepared only when its command
 * runs again and comes back through show(). The visible flag decides between showing and waiting.
 */
#include "ui/dialogs/DialogQueue.h"

#include "ui/pages/ApplicationCommandManager.h"

namespace ui {

DialogQueue::DialogQueue(PopupWindowWithDisabledBackground& overlayToUse, Invoker invokerToUse)
    : overlay(overlayToUse), invoker(std::move(invokerToUse)) {
    if (!invoker)
        invoker = [](juce::CommandID id) { invokeApplicationCommand(id); };
}

bool DialogQueue::isShown(const juce::Component& dialog) const {
    return dialogVisible && isContent(dialog);
}

void DialogQueue::show(juce::CommandID showCommand, juce::Component& dialog, const std::function<void()>& prepare) {
    if (dialogVisible) {
        // Asking again for the dialog already on view does nothing, and its prepare function is
        // not run either.
        if (!isContent(dialog))
            dialogCommandQueue.addIfNotAlreadyThere(showCommand);
        return;
    }
    showAtOnce(dialog, prepare);
}

void DialogQueue::showAfterTheVisibleOne(juce::CommandID showCommand) {
    dialogCommandQueue.addIfNotAlreadyThere(showCommand);
}

void DialogQueue::showAtOnce(juce::Component& dialog, const std::function<void()>& prepare) {
    // Runs before the overlay takes the dialog, so its content is set by the time it appears.
    if (prepare)
        prepare();
    overlay.setContent(&dialog, kAlpha);
    overlay.setVisible(true);
    dialogVisible = true;
}

void DialogQueue::showUnlessVisible(juce::Component& dialog, const std::function<void()>& prepare) {
    if (!dialogVisible)
        showAtOnce(dialog, prepare);
}

void DialogQueue::showReplacingAll(juce::Component& dialog) {
    dialogCommandQueue.clear();
    showAtOnce(dialog);
}

void DialogQueue::dialogShouldGoInvisible() {
    // Cleared before the queued command runs, because show() would otherwise find a dialog visible
    // and queue the command again. With A and B waiting, A is removed and shown while B stays for
    // the next close.
    dialogVisible = false;
    if (!dialogCommandQueue.isEmpty()) {
        const int next = dialogCommandQueue.removeAndReturn(0);
        invoker(next);
        // A queued command that shows nothing must not leave the overlay up.
        if (!dialogVisible)
            overlay.setVisible(false);
        return;
    }
    overlay.setVisible(false);
}

void DialogQueue::hidePrompt(juce::Component& prompt, juce::CommandID showCommand) {
    if (isContent(prompt))
        dialogShouldGoInvisible();
    else
        removeQueued(showCommand);
}

void DialogQueue::removeQueued(juce::CommandID showCommand) {
    dialogCommandQueue.removeAllInstancesOf(showCommand);
}

}  // namespace ui
