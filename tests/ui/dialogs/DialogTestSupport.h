/*
 * Test support that lets dialogs run against a real dialog queue and overlay without the
 * application's main component. A command sent through the global manager reaches the router,
 * which records it and runs the handler registered for its id. Show handlers call into the queue,
 * and the queue's own commands come back the same way through the callback it was built with.
 * Tests derive from the fixture, register the dialogs they need and then compare the recorded
 * commands with the expected list. The router and the queue depend on each other, so the order of
 * the fixture's members matters.
 */
#pragma once

#include "ui/ComponentRendering.h"
#include "ui/FakeDialogServices.h"
#include "ui/pages/CommandIds.h"
#include "ui/dialogs/DialogQueue.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"
#include "ui/pages/ApplicationCommandManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

// Stands in for the main content component: the first command target of the
// global manager, it runs the dialog queue for the commands given a handler
// and records every command it performs.
class CommandRouter : public juce::ApplicationCommandTarget {
public:
    // The manager is global and is given a plain pointer to this object. The handler installed
    // here closes the loop: a dialog that asks to be hidden makes the queue move on.
    explicit CommandRouter(ui::DialogQueue& queueToUse) : queue(queueToUse) {
        ui::getApplicationCommandManager().setFirstCommandTarget(this);
        handlers[ui::commands::dialogShouldGoInvisible] = [this] { queue.dialogShouldGoInvisible(); };
    }
    // Drops the global manager together with its pointer to this router, so a later test does not
    // reach a target that is gone.
    ~CommandRouter() override { ui::deleteApplicationCommandManager(); }

    // A show command of a queued dialog.
    void routeShow(juce::CommandID id, juce::Component& dialog, std::function<void()> prepare = {}) {
        // The id and prepare are copied into the handler but the dialog is held by reference, so
        // it must live as long as its command can still be performed.
        handlers[id] = [this, id, &dialog, prepare] { queue.show(id, dialog, prepare); };
    }
    // A second handler for the same id replaces the first, including the one the constructor sets
    // for dialogShouldGoInvisible.
    void route(juce::CommandID id, std::function<void()> handler) { handlers[id] = std::move(handler); }
    // Commands performed other than dialogShouldGoInvisible, in order.
    std::vector<juce::CommandID> others() const {
        std::vector<juce::CommandID> result;
        for (auto id : performed)
            if (id != ui::commands::dialogShouldGoInvisible)
                result.push_back(id);
        return result;
    }

    // Ends the chain of targets at this router.
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands(juce::Array<juce::CommandID>& out) override {
        namespace c = ui::commands;
        // JUCE picks a target by looking for the id in this list, so a command missing here does
        // not reach perform, even if a handler is registered for it.
        out.addArray({c::dialogShouldGoInvisible,
                      c::showUserSonocraftStoreDialog,
                      c::showUserSonocraftRenameDialog,
                      c::showUserSonocraftDeleteDialog,
                      c::showUserSonocraftCopyDialog,
                      c::showTemplateSaveDialog,
                      c::showCalibrateExpressionPedalDialog,
                      c::boardRenameDialog,
                      c::showSelectSonocraftSlotPopup,
                      c::hideSelectSonocraftSlotPopup,
                      c::showPlayEditModePopup,
                      c::hidePlayEditModePopup,
                      c::showSyncErrorPopup,
                      c::hideSyncErrorPopup,
                      c::showDownloadSonocraftsDialog,
                      c::applicationHasBeenUpdated,
                      c::showProcessResultDialog,
                      c::showZaziredAriveSCSaveSchemeSelectorDialog,
                      c::showZaziredAriveXmlSonocraftSaveDialog,
                      c::showZaziredAriveFixXmlSonocraftSaveDialog,
                      c::showZaziredAriveNewXmlSonocraftSaveDialog,
                      c::showZaziredAriveXmlSonocraftSaveResultDialog,
                      c::storeUserSonoCraft,
                      c::copyUserSonoCraft,
                      c::renameUserSonoCraft,
                      c::saveEditorChangesToExistingSonoCraft,
                      c::renameBoard,
                      c::userPressedStoreToPedal,
                      c::deselectListButtonsForAllRows,
                      c::deletionOfUserSonocraftRowShouldAnimate,
                      c::freezeEditor,
                      c::showDownloadBetaContentDialog,
                      c::showCleanDBContentDialog});
    }
    void getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info) override {
        // Flags of 0 leave the disabled bit unset, so JUCE treats each command as active and lets
        // it through.
        info.setInfo("command " + juce::String(id), {}, "test", 0);
    }
    bool perform(const InvocationInfo& info) override {
        // Recorded before the handler runs, so a command that the handler invokes in turn is
        // listed after its cause, and one without a handler is listed too.
        performed.push_back(info.commandID);
        const auto handler = handlers.find(info.commandID);
        if (handler != handlers.end())
            handler->second();
        // True even without a handler, since the target has claimed the command and JUCE takes
        // false as a failure.
        return true;
    }

    std::vector<juce::CommandID> performed;

private:
    ui::DialogQueue& queue;
    std::map<juce::CommandID, std::function<void()>> handlers;
};

// The message loop, the look-and-feel, an overlay with its queue, fake
// services and the command router.
class DialogTest : public ::testing::Test {
protected:
    DialogTest() {
        juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel);
        overlay.setBounds(0, 0, 1000, 700);
    }
    // Runs before the members are destroyed, so JUCE stops pointing at lookAndFeel while it still
    // exists.
    ~DialogTest() override { juce::LookAndFeel::setDefaultLookAndFeel(nullptr); }

    // Declared first so that it is destroyed last, after the components below.
    juce::ScopedJuceInitialiser_GUI juce;
    ui::qz_LookAndFeel lookAndFeel;
    uitest::FakeDialogServices services;
    ui::PopupWindowWithDisabledBackground overlay;
    ui::DialogQueue queue{overlay, [](juce::CommandID id) { ui::invokeApplicationCommand(id); }};
    // Last, because it refers to the queue and must be destroyed before it.
    CommandRouter router{queue};
};
