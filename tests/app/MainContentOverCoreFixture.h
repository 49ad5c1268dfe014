/*
 * Puts the real main content window and library pane on top of an application core, so that tests
 * can work them as a user would. openWindow() builds the editor, dialogs, window and browse state
 * over the core's model, and initialiseUntil() then starts the core on that window. The remaining
 * helpers press buttons, turn a knob or answer dialogs, and they need the window to be open. The
 * account, the preferences and several recorders still come from the fakes.
 */
#pragma once

#include "ApplicationCoreFixture.h"
#include "MainContentFakes.h"
#include "app/AppCommands.h"
#include "app/BrowseEvents.h"
#include "developer/SonocraftXmlExport.h"
#include "events/ApplicationMessages.h"
#include "ui/librarian/browse/AppModelBrowseSource.h"
#include "ui/librarian/browse/BrowseKeys.h"
#include "ui/dialogs/AppDialogServices.h"
#include "ui/dialogs/OKMessageDialog.h"
#include "ui/dialogs/UnsavedChangesDialog.h"
#include "ui/editor/AppModelEditorHost.h"
#include "ui/editor/EditorContent.h"
#include "ui/librarian/browse/LibraryBrowseState.h"
#include "ui/pages/ApplicationCommandManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// The real main content and library pane over an application core.
class MainContentOverCoreTest : public ApplicationCoreFixture, protected uitest::MainContentFakes {
protected:
    void TearDown() override {
        // The window was given references to the dialogs, layout and editor below, so it goes
        // first. The others follow in the reverse of the order in which openWindow() built them.
        window.reset();
        dialogs.reset();
        editingLayout.reset();
        editing.reset();
        editingHost.reset();
        // The command manager is reached through free functions and owned by no member here, so it
        // has to be dropped by hand, once the window is gone.
        ui::deleteApplicationCommandManager();
        browseState.reset();
        core.reset();
    }

    // The window and its library pane over the core's model, its editor over
    // the model's slots, its dialogs asking the model and writing the XML
    // export as the application does.
    void openWindow() {
        // Each of these three is constructed on the one before it: the host on the model, the
        // editor on the host, the layout on the editor.
        editingHost = std::make_unique<ui::editor::AppModelEditorHost>(*appModel);
        editing = std::make_unique<ui::editor::EditorModel>(appModel->getProductStates(), *editingHost);
        editingLayout = std::make_unique<ui::editor::EditorLayoutModel>(*editing);
        ui::AppDialogServices::Options dialogOptions;
        dialogOptions.writeXml = [this](const juce::String& artistName, const juce::String& title,
                                        const juce::String& sonocraftId, const juce::File& folder) {
            const auto outcome =
                developer::SonocraftXmlExport(*appModel).exportEdited(artistName, title, sonocraftId, folder);
            return ui::ExportOutcome{outcome.written, outcome.text};
        };
        dialogs = std::make_unique<ui::AppDialogServices>(*appModel, std::move(dialogOptions));
        // Starts from the fakes' services and replaces those that must reach the core. This has to
        // be finished before the services are moved into the window.
        auto services = contentServices(*editing, *editingLayout, *dialogs);
        services.model = appModel.get();
        services.controller = &core->getController();
        services.settingsPages = &settingsPages;
        // Asks the model at each call, so a connection made after the window opened is noticed.
        // The fakes' connected flag has no effect on this window.
        services.isProductConnected = [this] { return appModel->isConnected(); };
        services.usesCommandProtocol = [this] { return appModel->connectedProductUsesCommandProtocol(); };
        // Recorded as in the plain fakes, then also passed on, so a test can check the request
        // while the core acts on it.
        services.sendBoardMode = [this](bool enter) {
            boardModeSent.add(enter);
            if (enter)
                core->handleMessage(events::SendEnterBoardModeMessage());
            else
                core->handleMessage(events::SendLeavingBoardModeMessage());
        };
        window = std::make_unique<app::MainContentComponent>(std::move(services));
        source = std::make_unique<librarian::AppModelBrowseSource>(*appModel);
        events = std::make_unique<app::BrowseEvents>(*core, *appModel);
        librarian::LibraryBrowseState::Services browsing;
        // The browse state gets plain pointers. The source and events stay owned by the fixture
        // and must be created before it.
        browsing.storage = &appModel->getStorage();
        browsing.model = source.get();
        browsing.paneLayout = &paneLayout;
        browsing.events = events.get();
        browseState = std::make_unique<librarian::LibraryBrowseState>(std::move(browsing));
        window->attachLibrary(*browseState, *appModel);
        window->setSize(1023, 768);
        browseState->updateConnectedOnlyLists();
        window->onContentReady();
    }

    // The core started on the window, run until `ready`, and the notes of a
    // first start (with a prompt queued behind them) closed.
    void initialiseUntil(const std::function<bool()>& ready) {
        core->initialise(*window);
        // A failed ASSERT leaves only this helper, not the calling test, and the start notes then
        // stay open.
        ASSERT_TRUE(runUntil(ready));
        closeStartNotes();
    }
    void closeStartNotes() {
        // Closing one dialog may bring up the next in the queue, hence the loop. A note with one
        // prompt behind it takes two rounds, and the limit of three keeps a dialog that won't
        // close from hanging the test.
        for (int shown = 0; shown < 3 && window->getDialogQueue().isDialogVisible(); ++shown)
            ui::invokeApplicationCommand(app::commands::dialogShouldGoInvisible);
    }

    void pressBoardsButton() {
        ASSERT_TRUE(ui::invokeApplicationCommand(app::commands::boardsButtonPressed));
        ASSERT_EQ(list().getContentType(), librarian::contentTypes::kBoardsList);
    }

    librarian::SearchResultsList& list() { return window->getLibraryPane()->getResultList(); }

    // A knob of the editor turned one step, as a drag does.
    void turnKnob() {
        for (int p = 0; p < editing->getSectionParameterCount(0); ++p) {
            const int value = editing->getParameterValue(0, p), maximum = editing->getParameterMaximum(0, p);
            // A parameter whose range holds a single value cannot move, so the next one is tried.
            if (maximum <= editing->getParameterMinimum(0, p))
                continue;
            // Steps up, or down from the maximum, so the value always changes and stays in range:
            // with 0 to 10, 4 becomes 5 and 10 becomes 9.
            ASSERT_TRUE(editing->setParameterValue(0, p, value < maximum ? value + 1 : value - 1));
            return;
        }
        FAIL() << "no knob to turn";
    }

    ui::UnsavedChangesDialog& question() {
        // The cast to a reference throws std::bad_cast if the dialog found for this command has
        // another type.
        return dynamic_cast<ui::UnsavedChangesDialog&>(*window->getDialogOf(app::commands::showUnsavedChangesDialog));
    }
    ui::OKMessageDialog& notice() {
        return dynamic_cast<ui::OKMessageDialog&>(*window->getDialogOf(app::commands::showNoticeDialog));
    }
    ui::editor::EditorContent& editorPage() { return *window->getEditor().getContent(); }

    // The window's close: the question about the edit of that preset when one
    // is left, given up with Cancel. True when the window may close at once.
    bool closesWithoutAsking(const juce::String& editedName) {
        // Empty means that no answer has come yet, which differs from an answer of false. An
        // answer given during the call is returned without looking for a question.
        std::optional<bool> goesOn;
        window->confirmLeavingUnsavedEdits([&](bool goOn) { goesOn = goOn; });
        if (goesOn.has_value())
            return *goesOn;
        EXPECT_TRUE(window->getDialogQueue().isShown(question()));
        EXPECT_TRUE(question().getMessageText().startsWith("\"" + editedName + "\" has changes"))
            << question().getMessageText();
        // The callback refers to the local goesOn, so the question must be answered before this
        // method returns. Cancel has to deliver false at once.
        question().cancel();
        EXPECT_EQ(goesOn, std::optional<bool>(false));
        return false;
    }

    ui::editor::ProductSettingsPages settingsPages;
    // Empty until openWindow() runs, so helpers such as turnKnob() and list() must not be called
    // earlier.
    std::unique_ptr<ui::editor::AppModelEditorHost> editingHost;
    std::unique_ptr<ui::editor::EditorModel> editing;
    std::unique_ptr<ui::editor::EditorLayoutModel> editingLayout;
    std::unique_ptr<ui::AppDialogServices> dialogs;
    std::unique_ptr<app::MainContentComponent> window;
    std::unique_ptr<librarian::AppModelBrowseSource> source;
    std::unique_ptr<app::BrowseEvents> events;
    std::unique_ptr<librarian::LibraryBrowseState> browseState;
};
