// The SonoCraft executable: the JUCE application object over the libraries.

#include "app/AppAccountPreferences.h"
#include "app/CloudAccountHandlers.h"
#include "app/CommandLineHelp.h"
#include "app/ApplicationCore.h"
#include "app/BoundedShutdown.h"
#include "app/BrowseEvents.h"
#include "app/ContentServicesHost.h"
#include "app/EditorTabs.h"
#include "app/InspectorPedalboard.h"
#include "app/MainWindow.h"
#include "events/ApplicationMessages.h"
#include "app/PedalPorts.h"
#include "app/ShutdownSteps.h"
#include "app/SingleInstance.h"
#include "analytics/DeferredUsageLog.h"
#include "analytics/UsageAnalyticsDestination.h"
#include "settings/DataFolder.h"
#include "settings/DirectoryCorrector.h"
#include "appdatabase/storage/ContentFiles.h"
#include "appdatabase/storage/ContentFolders.h"
#include "appdatabase/storage/ResourceProviderChain.h"
#include "cloud/CloudUserAccount.h"
#include "cloud/library/ShippedLibraryResources.h"
#include "developer/AppModelDeveloperServices.h"
#include "developer/SonocraftXmlExport.h"
#include "developer/ZaziredAriveTestView.h"
#include "developer/inspector/CommandProtocolDebugger.h"
#include "device/services/JuceMessageThread.h"
#include "model/AppModel.h"
#include "model/AppModelValidatorServices.h"
#include "ui/dialogs/AppDialogServices.h"
#include "ui/dialogs/SystemDirectoryChooser.h"
#include "ui/editor/AppModelEditorHost.h"
#include "ui/pages/AppSettingsPageModel.h"
#include "ui/editor/EditorLayoutModel.h"
#include "ui/librarian/browse/AppModelBrowseSource.h"
#include "ui/librarian/browse/LibraryBrowseState.h"
#include "ui/librarian/browse/PaneLayoutSettings.h"
#include "ui/lookandfeel/EmbeddedResourceProvider.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdio>

// Device events from the developer tools, handed to the core while it exists.
class CoreEventsRelay : public device::EventSinkIf {
public:
    explicit CoreEventsRelay(const std::unique_ptr<app::ApplicationCore>& coreToUse) : core(coreToUse) {}
    void handleEvent(const device::DeviceLinkMessage& event) override {
        if (core != nullptr)
            core->getDeviceEvents().handleEvent(event);
    }
    void postEvent(device::DeviceLinkMessage::Ptr event) override {
        if (core != nullptr)
            core->getDeviceEvents().postEvent(std::move(event));
    }

private:
    const std::unique_ptr<app::ApplicationCore>& core;
};

class QuillonApplication : public juce::JUCEApplication {
public:
    // Made once the toolkit has put in its own SIGINT handler. A signal held
    // back since the process began, or one during the start, has the toolkit
    // end the start and run the ordered shutdown instead of the message loop.
    QuillonApplication()
        : terminationSignals(std::make_unique<app::TerminationSignals>(shutdownDeadline, [] { quit(); })) {}

    const juce::String getApplicationName() override { return "SonoCraft"; }
    const juce::String getApplicationVersion() override { return model::AppVersion().getApplicationVersionString(); }
    void initialise(const juce::String&) override {
        // Answered before anything needs a display or a data folder.
        if (app::CommandLineHelp::isAsked(getCommandLineParameterArray())) {
            std::fputs(app::CommandLineHelp::text().toRawUTF8(), stdout);
            std::fflush(stdout);
            setApplicationReturnValue(0);
            quit();
            return;
        }
        const auto simulation = app::PedalPorts::parseCommandLine(getCommandLineParameterArray());
        if (!simulation.has_value()) {
            std::fprintf(stderr, "%s takes \"legacy\" or \"pedalboard\"; %s takes the id of a legacy pedal (see %s)\n",
                         app::PedalPorts::kOption, app::PedalPorts::kProductOption, app::CommandLineHelp::kOption);
            setApplicationReturnValue(2);
            quit();
            return;
        }
        const bool hasDisplay = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
        // The folder asked for is used, or nothing runs: never the real profile in its place.
        settings::DataFolder dataRoot;
        if (const auto applied = dataRoot.applyEnvironmentOverride(); applied.failed()) {
            std::fprintf(stderr, "%s\n", applied.getErrorMessage().toRawUTF8());
            setApplicationReturnValue(1);
            if (hasDisplay)
                showStartMessage(settings::DataFolder::kRefusedTitle, applied.getErrorMessage());
            else
                quit();
            return;
        }
        if (!hasDisplay) {
            dataRoot.removeFoldersMade();
            std::fprintf(stderr, "SonoCraft needs a graphical display and found none (is DISPLAY set?)\n");
            setApplicationReturnValue(1);
            quit();
            return;
        }
        const juce::File dataFolder = appdatabase::getContentFolder();
        // One instance per data folder, not the toolkit's own check (left at its
        // default, off): that locks the application's name for the whole
        // machine, and on this platform its handover is a broadcast that is
        // never delivered, so a later start would end unheard. This one hands
        // the command line over and waits for the running instance's answer.
        singleInstance = std::make_unique<app::SingleInstance>(dataFolder);
        if (!singleInstance->isFirst()) {
            handOverToTheRunningInstance(dataFolder);
            return;
        }
        singleInstance->listen([this](const juce::String& commandLine) { anotherInstanceStarted(commandLine); });
        const settings::DirectoryCorrector olderSettings(dataFolder);

        juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel);
        pedalPorts = std::make_unique<app::PedalPorts>(*simulation, dataFolder);
        pedalPorts->keepSimulatorLog(dataFolder.getChildFile(app::PedalPorts::kSimulatorLogName));
        pedalPorts->followPlugSignals();

        model::AppModel::Options options;
        options.dataFolder = dataFolder;
        options.messageThread = &messageThread;
        options.resources = &resources;
        options.usageLog = &usageLog;
        cloudAccount = std::make_unique<cloud::CloudUserAccount>();
        options.userAccount = cloudAccount.get();  // the creator of new presets
        model = std::make_unique<model::AppModel>(std::move(options));
        shutdownSteps.libraryOpened(model->getStorage());
        shutdownSteps.toDo(app::ShutdownSteps::Step::keepSettings);
        // A quit asked for while the library was made ready ends the start
        // here, before a window shows. A signal's own quit comes from the
        // signals' thread, which a busy machine may run only after this.
        if (juce::MessageManager::getInstance()->hasStopMessageBeenSent() || terminationSignals->hasSignalCome()) {
            quitNow();
            return;
        }
        analytics = std::make_unique<analytics::UsageAnalyticsDestination>(model->getSettings(),
                                                                           model->getApplicationVersion(), dataFolder);
        usageLog.setDestination(analytics.get());
        analytics->start();
        shutdownSteps.toDo(app::ShutdownSteps::Step::keepUsageEvents);

        // The content services announce the content once they have prepared it.
        contentServices = std::make_unique<app::ContentServicesHost>(*model, messageThread, &usageLog, &resources);
        core = std::make_unique<app::ApplicationCore>(
            app::ApplicationCore::Services{*model, messageThread, pedalPorts->getPorts(), &usageLog, false, {}});
        contentServices->setListener(&core->getContentServiceEvents());
        cloudAccount->setEndpoint(cloud::CloudUserAccount::Endpoint::fromSettingsAndEnvironment(model->getSettings()));
        cloudAccount->setListener(core.get());
        cloudAccountHandlers = std::make_unique<app::CloudAccountHandlers>(*core, *cloudAccount, messageThread);
        cloudAccountHandlers->registerHandlers();
        accountPreferences = std::make_unique<app::AppAccountPreferences>(*model, *cloudAccount);
        ui::AppDialogServices::Options dialogOptions;
        dialogOptions.exportListener = core.get();
        dialogOptions.sendCalibration = [this](bool toeDown) {
            return core != nullptr && core->sendExpressionPedalCalibration(toeDown);
        };
        dialogOptions.writeXml = [this](const juce::String& artistName, const juce::String& title,
                                        const juce::String& sonocraftId, const juce::File& folder) {
            const auto outcome =
                developer::SonocraftXmlExport(*model).exportEdited(artistName, title, sonocraftId, folder);
            // The integrity test is ready to check what was written.
            if (outcome.written && developerPage != nullptr)
                developerPage->getXmlView().setSelectedFile(outcome.file);
            return ui::ExportOutcome{outcome.written, outcome.text};
        };
        dialogOptions.addressNotOpened = [this](const juce::URL& address) {
            if (mainWindow != nullptr)
                mainWindow->getMainContent().showAddressNotOpened(address.toString(true));
        };
        dialogServices = std::make_unique<ui::AppDialogServices>(*model, std::move(dialogOptions));
        settingsPageModel = std::make_unique<ui::AppSettingsPageModel>(
            *model, [this](const juce::URL& address) { dialogServices->openInBrowser(address); });
        editorHost = std::make_unique<ui::editor::AppModelEditorHost>(*model);
        editorModel = std::make_unique<ui::editor::EditorModel>(model->getProductStates(), *editorHost);
        editorLayout = std::make_unique<ui::editor::EditorLayoutModel>(*editorModel);
        editorTabs = std::make_unique<app::EditorTabs>(*core, *editorHost);
        developerServices = std::make_unique<developer::AppModelDeveloperServices>(*model);
        developerValidatorServices = std::make_unique<model::AppModelValidatorServices>(*model, &usageLog);
        developerValidator.setServices({developerValidatorServices.get(), &model->getStorage()});
        developerPage = std::make_unique<developer::ZaziredAriveTestView>(developer::ZaziredAriveTestView::Context{
            *developerServices, *developerServices, developerValidator,
            [this] {
                if (contentServices != nullptr)
                    contentServices->getService().startAllBetaContentDownload(model->getProductBetaKeys());
            },
            model->getSettings(), developerEvents, dataFolder});
        // The command-interpreter console hears what the application handles.
        core->setMessageLog([page = developerPage.get()](const juce::String& line) { page->appendOutputLine(line); });
        createProtocolInspector(dataFolder);
        mainWindow =
            std::make_unique<app::MainWindow>(*model, makeContentServices(), [this] { systemRequestedQuit(); });
        createLibraryBrowsing(dataFolder);
        mainWindow->getMainContent().setDeveloperMode(
            model->getSettings().getBool(settings::AppSettings::kDeveloperMode) ||
            getCommandLineParameterArray().contains(app::MainContentComponent::kDeveloperOption));
        core->initialise(mainWindow->getMainContent());
        tellWhereSecondStartsMayRun(dataFolder);
        cloudAccountHandlers->resumeKeptSession();
    }

    void shutdown() override {
        shutdownDeadline.shutdownStarted();
        terminationSignals.reset();
        if (cloudAccount != nullptr)
            cloudAccount->setListener(nullptr);
        if (core != nullptr)
            core->shutdown();
        // What the user keeps is written first, before waiting for anything:
        // the usage events up to "shutdown"; then the library is closed, once
        // its users have stopped (they stop at a request); then the settings
        // with the window's place, which the display server is asked for and
        // a busy or held one answers late.
        if (analytics != nullptr)
            analytics->stopAndKeepUnsent();
        shutdownSteps.done(app::ShutdownSteps::Step::keepUsageEvents);
        // The content services' threads may still be logging: a call under
        // way ends before the destination goes.
        usageLog.setDestination(nullptr);
        analytics.reset();        // keeps what was logged since, for the next start
        contentServices.reset();  // its threads report to the core
        if (core != nullptr)
            core->setLibraryBrowseState(nullptr);
        core.reset();
        cloudAccountHandlers.reset();  // the core held its handlers
        if (developerPage != nullptr)
            developerPage->stopWorkers();  // they read the model's storage
        if (model != nullptr)
            model->getStorage().close();
        shutdownSteps.done(app::ShutdownSteps::Step::closeLibrary);
        if (mainWindow != nullptr)
            mainWindow->recordGeometry();
        if (model != nullptr)
            model->saveSettingsIfNeeded();
        shutdownSteps.done(app::ShutdownSteps::Step::keepSettings);
        mainWindow.reset();  // before the browse state its pane shows
        developerPage.reset();
        developerServices.reset();
        inspector.reset();  // after the page whose tab shows it
        inspectorDevice.reset();
        browseState.reset();
        browseEvents.reset();
        browseSource.reset();
        editorLayout.reset();
        editorTabs.reset();
        editorModel.reset();
        editorHost.reset();
        accountPreferences.reset();
        settingsPageModel.reset();
        dialogServices.reset();
        if (model != nullptr) {
            model->saveSettingsIfNeeded();
            // With the window gone, a refusal the run has not told yet is told here.
            const auto untold = model->getSettings().takeUntoldSaveFailure();
            if (untold.isNotEmpty())
                std::fprintf(stderr, "%s\n", untold.toRawUTF8());
        }
        model.reset();
        cloudAccount.reset();  // after the storage, which names it
        pedalPorts.reset();
        // Last: a new start on the folder waits until everything is written.
        singleInstance.reset();
        juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
        shutdownDeadline.disarm();
    }

    // A later start on this data folder: the user is looking for this window.
    void anotherInstanceStarted(const juce::String&) override {
        if (mainWindow == nullptr)
            return;
        mainWindow->setMinimised(false);
        mainWindow->toFront(true);
    }
    // Closing the window or quitting: edits not saved are asked about first.
    void systemRequestedQuit() override {
        if (mainWindow == nullptr) {
            quitNow();
            return;
        }
        mainWindow->getMainContent().confirmLeavingUnsavedEdits([this](bool goOn) {
            if (goOn)
                quitNow();
        });
    }

private:
    // A later start has its answer, or gives up saying so, within two
    // seconds of being started: this, and its own start.
    static constexpr int kHandOverTimeoutMs = 1500;

    void handOverToTheRunningInstance(const juce::File& dataFolder) {
        using Handover = app::SingleInstance::Handover;
        const auto handover = app::SingleInstance::handOver(dataFolder, getCommandLineParameters(), kHandOverTimeoutMs);
        const bool taken = handover == Handover::taken;
        const bool answering = handover == Handover::notAnswered;
        const juce::String told = "SonoCraft is already running with the data folder " + dataFolder.getFullPathName() +
                                  (taken       ? ""
                                   : answering ? ", and it did not answer"
                                               : ", and this start could not reach it");
        std::fprintf(stderr, "%s\n", told.toRawUTF8());
        setApplicationReturnValue(taken ? 0 : 1);
        if (taken) {
            quit();
            return;
        }
        showStartMessage(answering ? app::SingleInstance::kNoAnswerTitle : app::SingleInstance::kNotReachedTitle,
                         told + (answering ? ".\n\nIt may be busy or stopped. Wait a moment and start SonoCraft "
                                             "again, or end the running one first."
                                           : " to bring its window to the front.\n\nSwitch to its window, or "
                                             "end it before starting SonoCraft again.\n\nA running SonoCraft is "
                                             "reached through a folder of yours that no other user can change "
                                             "(in XDG_RUNTIME_DIR or the temporary folder), which it notes in the "
                                             "data folder: it found no such folder, or it was started with "
                                             "another XDG_RUNTIME_DIR or TMPDIR and could not note it in a data "
                                             "folder that cannot be written."));
    }

    // A start that does not run says why in a window, as started from a menu
    // there is no terminal, and ends once it is closed; a termination signal
    // closes it as its button does.
    void showStartMessage(const juce::String& title, const juce::String& message) {
        juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel);
        juce::AlertWindow::showAsync(juce::MessageBoxOptions()
                                         .withIconType(juce::MessageBoxIconType::WarningIcon)
                                         .withTitle(title)
                                         .withMessage(message)
                                         .withButton("OK"),
                                     [](int) { quit(); });
    }

    // The data folder could not be locked, so nothing keeps a second start
    // out; or where this one listens could not be noted there, so a second
    // start from another session would not reach it.
    void tellWhereSecondStartsMayRun(const juce::File& dataFolder) {
        auto& content = mainWindow->getMainContent();
        if (singleInstance->isUnguarded())
            content.showStartReport(
                app::SingleInstance::kUnguardedTitle,
                "SonoCraft could not lock the data folder " + dataFolder.getFullPathName() + " (" +
                    singleInstance->getUnguardedReason() +
                    "), so a second start with it would not be kept out. Start SonoCraft only once with this folder.",
                {});
        else if (singleInstance->getNoteFailure().isNotEmpty())
            content.showStartReport(app::SingleInstance::kNotNotedTitle, singleInstance->getNoteFailure(), {});
    }

    void quitNow() {
        shutdownDeadline.arm();
        quit();
    }

    // The protocol inspector, as the developer page's last tab: it shows every
    // command that passes between the application and the pedal, and answers
    // a held request as a pedalboard of its own would, made once it is shown.
    void createProtocolInspector(const juce::File& dataFolder) {
        inspectorDevice = std::make_unique<app::InspectorPedalboard>(dataFolder);
        inspector = std::make_unique<developer::inspector::CommandProtocolDebugger>();
        auto& context = inspector->getContext();
        context.makeDispatcher = [device = inspectorDevice.get()] { return device->getDispatcher(); };
        context.messageListener = &developerEvents;
        context.isKnownSonocraft = [this](const juce::String& id) {
            return model->getStorage().getSonocraftById(id) != nullptr;
        };
        developerPage->getTabs().addTab(kInspectorTabName, juce::Colour(0xff16323f), inspector.get(), false);
        core->setCommandTap(inspector->makeCommandTap());
    }

    static constexpr const char* kInspectorTabName = "Protocol inspector";

    // The browse state over the model, reporting on the core's bus, shown by
    // the window's librarian pane.
    void createLibraryBrowsing(const juce::File& dataFolder) {
        browseSource = std::make_unique<librarian::AppModelBrowseSource>(*model);
        browseEvents = std::make_unique<app::BrowseEvents>(*core, *model);
        librarian::LibraryBrowseState::Services browsing;
        browsing.storage = &model->getStorage();
        browsing.model = browseSource.get();
        browsing.paneLayout = &paneLayout;
        browsing.events = browseEvents.get();
        browsing.contentImageFolder =
            dataFolder.getChildFile(appdatabase::ContentFolders::kImageFolderName).getFullPathName();
        browseState = std::make_unique<librarian::LibraryBrowseState>(std::move(browsing));
        core->setLibraryBrowseState(browseState.get());
        mainWindow->getMainContent().attachLibrary(*browseState, *model);
    }

    app::MainContentComponent::Services makeContentServices() {
        auto& appModel = *model;
        return {*cloudAccount,
                *accountPreferences,
                *dialogServices,
                *settingsPageModel,
                directoryChooser,
                *editorModel,
                *editorLayout,
                paneLayout,
                ui::editor::makeMessageLoopTimerFactory(),
                [&appModel] { return appModel.isConnected(); },
                [&appModel] { return appModel.connectedProductUsesCommandProtocol(); },
                [&appModel] { return appModel.getStorage().getCurrentSonocraftId(); },
                [this](bool enter) {
                    // Handled at once, as the command that asks for it.
                    const juce::Message::Ptr message =
                        enter ? juce::Message::Ptr(new events::SendEnterBoardModeMessage())
                              : juce::Message::Ptr(new events::SendLeavingBoardModeMessage());
                    core->handleMessage(*message);
                },
                [&appModel] { appModel.saveSettingsIfNeeded(); },
                editorTabs.get(),
                [this](const juce::String& id) {
                    mainWindow->getMainContent().tellWhenRefused(app::MainContentIf::kNotDeletedTitle, [&] {
                        return core->getController().deleteUserSonocraft(id);
                    });
                },
                [this] { core->getController().storeSonocraftToDeviceFromDetailView(); },
                &appModel,
                &core->getController(),
                &editorTabs->getSettingsPages(),
                developerPage.get(),
                [this](const juce::String& text) { editorTabs->showHardwareStatusText(text); },
                [this](const juce::String& text) { editorTabs->appendDeveloperLogText(text); },
                [&appModel](bool on) {
                    appModel.getSettings().setBool(settings::AppSettings::kDeveloperMode, on);
                    appModel.saveSettingsIfNeeded();
                },
                [this] { systemRequestedQuit(); },
                !settings::DataFolder::isGivenByEnvironment()};
    }

    // The look-and-feel outlives every component that draws with it.
    ui::qz_LookAndFeel lookAndFeel;
    device::JuceMessageThread messageThread;
    cloud::ShippedLibraryResources shippedLibrary;
    ui::EmbeddedResourceProvider embeddedPictures;
    // The shipped database, then the image archives a first start unpacks.
    appdatabase::ResourceProviderChain resources{{&shippedLibrary, &embeddedPictures}};
    std::unique_ptr<app::SingleInstance> singleInstance;
    std::unique_ptr<app::PedalPorts> pedalPorts;
    analytics::DeferredUsageLog usageLog;
    std::unique_ptr<model::AppModel> model;
    std::unique_ptr<analytics::UsageAnalyticsDestination> analytics;
    std::unique_ptr<app::ContentServicesHost> contentServices;
    std::unique_ptr<app::ApplicationCore> core;
    std::unique_ptr<cloud::CloudUserAccount> cloudAccount;
    std::unique_ptr<app::CloudAccountHandlers> cloudAccountHandlers;
    std::unique_ptr<app::AppAccountPreferences> accountPreferences;
    std::unique_ptr<ui::editor::AppModelEditorHost> editorHost;
    std::unique_ptr<ui::editor::EditorModel> editorModel;
    std::unique_ptr<ui::editor::EditorLayoutModel> editorLayout;
    std::unique_ptr<app::EditorTabs> editorTabs;
    librarian::PaneLayoutSettings paneLayout;
    std::unique_ptr<librarian::AppModelBrowseSource> browseSource;
    std::unique_ptr<app::BrowseEvents> browseEvents;
    std::unique_ptr<librarian::LibraryBrowseState> browseState;
    std::unique_ptr<ui::AppDialogServices> dialogServices;
    std::unique_ptr<ui::AppSettingsPageModel> settingsPageModel;
    ui::SystemDirectoryChooser directoryChooser;
    // The developer page outlives the core and the content services, whose
    // events and downloads it reaches only while they are there.
    CoreEventsRelay developerEvents{core};
    conversion::SonocraftValidator developerValidator;
    std::unique_ptr<model::AppModelValidatorServices> developerValidatorServices;
    std::unique_ptr<app::InspectorPedalboard> inspectorDevice;
    std::unique_ptr<developer::inspector::CommandProtocolDebugger> inspector;
    std::unique_ptr<developer::AppModelDeveloperServices> developerServices;
    std::unique_ptr<developer::ZaziredAriveTestView> developerPage;
    std::unique_ptr<app::MainWindow> mainWindow;
    // What the shutdown has done, for an end by the deadline, which closes
    // the library where the shutdown did not get to it.
    app::ShutdownSteps shutdownSteps;
    // Armed by the first quit request; ends a shutdown held up by a thread.
    app::ShutdownDeadline shutdownDeadline{app::ShutdownDeadline::kReachLimitMs, app::ShutdownDeadline::kLimitMs,
                                           [this] { shutdownSteps.endTheProcess(); }};
    std::unique_ptr<app::TerminationSignals> terminationSignals;
};

START_JUCE_APPLICATION(QuillonApplication)

namespace {
// Called before the libraries start, a few milliseconds after exec, long
// before main: a termination signal from then on ends the program through
// its ordered shutdown.
void holdBackTerminationSignals(int, char**, char**) {
    app::TerminationSignals::holdBackFromNowOn();
}
}  // namespace

__attribute__((section(".preinit_array"), used)) static void (*const preinit)(int, char**,
                                                                              char**) = holdBackTerminationSignals;
