#pragma once

#include "ui/dialogs/PopupWindowWithDisabledBackground.h"

#include <functional>

namespace ui {

// The rules by which the main content component shows its dialogs one at a
// time on the overlay: a show command that arrives while another dialog is
// visible waits in a queue (once), and closing a dialog runs the first
// queued command at once, so the next dialog replaces it on the still
// visible overlay. Message thread only.
class DialogQueue {
public:
    static constexpr float kAlpha = 0.6f;
    // Runs an application command synchronously.
    using Invoker = std::function<void(juce::CommandID)>;

    // The overlay must outlive the queue. Without an invoker the global
    // command manager runs the queued commands.
    explicit DialogQueue(PopupWindowWithDisabledBackground& overlay, Invoker invoker = {});

    // A show command of a queued dialog: prepare runs only when it really shows.
    void show(juce::CommandID showCommand, juce::Component& dialog, const std::function<void()>& prepare = {});
    // Queues a show command even when its dialog is the visible one, for a
    // dialog that shows new content each time (a notice after a notice).
    void showAfterTheVisibleOne(juce::CommandID showCommand);
    // Shows whatever is visible now, without queueing.
    void showAtOnce(juce::Component& dialog, const std::function<void()>& prepare = {});
    // Dropped, not queued, while a dialog is visible.
    void showUnlessVisible(juce::Component& dialog, const std::function<void()>& prepare = {});
    // Empties the queue and shows the dialog at once.
    void showReplacingAll(juce::Component& dialog);

    // The dialog goes: the first queued command runs, or the overlay hides.
    void dialogShouldGoInvisible();
    // Withdraws a prompt: hides it when shown, else drops its queued shows.
    void hidePrompt(juce::Component& prompt, juce::CommandID showCommand);
    void removeQueued(juce::CommandID showCommand);

    bool isDialogVisible() const { return dialogVisible; }
    bool isShown(const juce::Component& dialog) const;
    bool isContent(const juce::Component& dialog) const { return overlay.getContent() == &dialog; }
    const juce::Array<int>& getQueue() const { return dialogCommandQueue; }

private:
    PopupWindowWithDisabledBackground& overlay;
    Invoker invoker;
    bool dialogVisible = false;
    juce::Array<int> dialogCommandQueue;
};

}  // namespace ui
