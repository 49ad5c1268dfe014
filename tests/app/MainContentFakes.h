#pragma once

#include "app/MainContentComponent.h"
#include "cloud/FakeCloudAccount.h"
#include "ui/FakeDialogServices.h"
#include "ui/FakeEditorHost.h"
#include "ui/FakeSettingsPageModel.h"

namespace uitest {

// The neighbours of a main content component: fake account, dialogs and
// settings, an editor over product states of its own, and switches for the
// pedal's state; what the component sends back is recorded.
class MainContentFakes {
public:
    // Answers at once with its folder: none, as a chooser given up, until one is set.
    class FolderChooser : public ui::DirectoryChooserIf {
    public:
        void chooseDirectory(const juce::String&, const juce::File&,
                             std::function<void(const juce::File&)> done) override {
            done(folder);
        }

        juce::File folder;
    };

    app::MainContentComponent::Services contentServices() {
        return contentServices(editorModel, editorLayout, dialogServices);
    }
    // The same with an editor and dialog services of the test's own.
    app::MainContentComponent::Services contentServices(ui::editor::EditorModel& editor,
                                                        ui::editor::EditorLayoutModel& layout,
                                                        ui::DialogServicesIf& dialogs) {
        return {account,
                preferences,
                dialogs,
                settingsModel,
                chooser,
                editor,
                layout,
                paneLayout,
                ui::editor::makeMessageLoopTimerFactory(),
                [this] { return connected; },
                [this] { return commandProtocol; },
                [] { return juce::String("selected"); },
                [this](bool enter) { boardModeSent.add(enter); },
                [this] { ++settingsSaved; },
                nullptr,
                [this](const juce::String& id) { deleted.add(id); },
                [this] { ++storesRequested; }};
    }

    juce::ScopedJuceInitialiser_GUI juce;
    support::cloud::FakeCloudAccount account;
    support::cloud::FakeAccountPreferences preferences;
    FakeDialogServices dialogServices;
    FakeSettingsPageModel settingsModel;
    FolderChooser chooser;
    model::ProductStateList editorProductStates;
    ui::editor::testing::FakeEditorHost host;
    ui::editor::EditorModel editorModel{editorProductStates, host};
    ui::editor::EditorLayoutModel editorLayout{editorModel};
    librarian::PaneLayoutSettings paneLayout;
    bool connected = false;
    bool commandProtocol = false;
    juce::Array<bool> boardModeSent;
    int settingsSaved = 0;
    juce::StringArray deleted;
    int storesRequested = 0;
};

}  // namespace uitest
