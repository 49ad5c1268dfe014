#pragma once

#include "app/ChangeTracking.h"
#include "app/CommandHandlerServices.h"
#include "app/ContentServiceEvents.h"
#include "app/MainContentIf.h"
#include "app/NumberedTimers.h"
#include "app/ParameterFlush.h"
#include "app/PedalSenderIf.h"
#include "app/BoardEventHandlers.h"
#include "app/BoardMove.h"
#include "app/DeviceEventHandlers.h"
#include "app/DroppedEdits.h"
#include "app/LibraryEventHandlers.h"
#include "app/LiveSonocraftHandlers.h"
#include "app/SonocraftSender.h"
#include "app/SelectorSlotRecord.h"
#include "app/UnpluggedEdit.h"
#include "analytics/UsageLogIf.h"
#include "catalogue/products/CatalogueInitialRequestSource.h"
#include "device/appcommands/ApplicationSpecificCommandProtocolHandler.h"
#include "device/connection/USBMidiConnection.h"
#include "device/midi/MidiPortsIf.h"
#include "device/parser/sysexCommandParser.h"
#include "framework/commandProtocol/VersionRequest.h"
#include "model/AppController.h"
#include "ui/librarian/browse/LibraryBrowseState.h"
#include "model/AppModel.h"

#include <juce_events/juce_events.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace app {

// The application below its window: the single listener of the event bus,
// the pedal connection with its discovery, response timeout and sync error,
// the change tracking and live parameter flush, the content-ready handling
// and the application's timers. Runs on the message thread given to it (the
// JUCE one in the application, a manual one in tests); the pages are reached
// only through MainContentIf.
class ApplicationCore : public juce::MessageListener, private PedalSenderIf, private device::PedalWriteAnswersIf {
public:
    using Handler = std::function<void(const juce::Message&)>;

    static constexpr int kLastMessageType = 89;

    enum TimerId {
        spareTimer = 1,
        responseTimeoutTimer = 2,
        stressTestTimer = 3,
        userInterfaceReenableTimer = 4,
        sendSettleTimer = 5,
        parameterFlushTimer = 6,
        // The seconds of the wait for the pedal's answer to a store into a slot.
        storeAnswerTimer = 7,
        // The time a pedal whose selector chooses among its slots has to tell
        // its serial number, kResponseTimeoutMs as for its first answers.
        serialNumberTimer = 8,
        // The next try of the older presets' import while another program
        // holds the library.
        libraryWaitTimer = 9,
        // The time a pedalboard has to answer the choice of a board.
        boardAnswerTimer = 10,
    };
    static constexpr int kSpareMs = 2000;
    static constexpr int kResponseTimeoutMs = 4000;
    static constexpr int kStressTestMs = 1000;
    static constexpr int kUserInterfaceReenableMs = 2000;
    static constexpr int kSendSettleMs = 100;
    static constexpr int kParameterFlushMs = 300;
    static constexpr int kConnectionCheckMs = 1000;
    static constexpr int kLibraryWaitStepMs = 20;

    // The titles of the message that tells what the start found wrong, or
    // changed in the library when nothing was wrong.
    static constexpr const char* kLibraryDamagedTitle = "A damaged library was found";
    static constexpr const char* kPresetsNotImportedTitle = "Some presets were not imported";
    static constexpr const char* kChangesNotKeptTitle = "Changes cannot be kept";
    static constexpr const char* kSettingsResetTitle = "Settings were reset";
    static constexpr const char* kLibraryUpdatedTitle = "Your library was updated";
    static constexpr const char* kPicturesNotWrittenTitle = "Some pictures could not be written";
    // The notice of a settings write refused during the run.
    static constexpr const char* kSettingsNotSavedTitle = "Settings not saved";
    static constexpr const char* kLibraryNotWrittenTitle = "Part of the library could not be written";
    // What a pedal of the command protocol that never finishes its first answers says.
    static constexpr const char* kSyncErrorTitle = "Sync error";
    static constexpr const char* kPedalDidNotAnswerText =
        "The connected pedal did not answer the SonoCraft app.\n"
        "Reconnect it; until it answers, your changes do not reach it.";

    struct Services {
        model::AppModel& model;
        device::MessageThreadIf& messageThread;
        device::MidiPortsIf& midiPorts;
        analytics::UsageLogIf* usageLog = nullptr;  // null: nothing is logged
        // Without content services the model's storage is ready once built,
        // and the application reports "ContentReadyMessage" itself.
        bool announceContentReady = true;
        // The event types to wait for after a product connects; the product
        // command table's when not given.
        std::function<std::vector<int>(int productId)> expectedResponseTypes;
    };

    explicit ApplicationCore(Services services);
    ~ApplicationCore() override;

    ApplicationCore(const ApplicationCore&) = delete;
    ApplicationCore& operator=(const ApplicationCore&) = delete;

    // Reads or makes the client id, creates the connection with its probes,
    // the command handler and the SysEx parser, opens the library (below) and
    // logs "startup". The content stays disabled until the first content or
    // connection event.
    void initialise(MainContentIf& mainContent);
    // Closes the connection and logs "shutdown"; nothing reaches a pedal
    // after it. Edits the run ends with go back to their stored preset on
    // the pedal first, read from the library: it is called before the
    // library closes.
    void shutdown();

    // --- the event bus ---------------------------------------------------------
    // Handles one message now, on the calling thread: the sync-error gate,
    // the handler of its type, then the expected-response bookkeeping.
    void handleMessage(const juce::Message& message) override;
    // Whether a message of that type still gets through after a sync error:
    // the disconnection, and what does not come from the pedal (content and
    // cloud results).
    static bool passesSyncErrorGate(int type);
    // Replaces the handler of a type (0 to 89); other parts of the application
    // add theirs here.
    void setHandler(int type, Handler handler);
    bool hasHandler(int type) const {
        return type >= 0 && type <= kLastMessageType && handlers[static_cast<size_t>(type)] != nullptr;
    }
    // Posts a message to the message thread, to be handled there; safe from any thread.
    void post(device::DeviceLinkMessage::Ptr message);
    bool isOnMessageThread() const { return std::this_thread::get_id() == messageThreadId; }
    device::MessageThreadIf& getMessageThread() { return messageThread; }
    // The listener the content services report to.
    cloud::ContentServiceEventsIf& getContentServiceEvents() { return contentServiceEvents; }

    // --- state for the handlers and for tests ----------------------------------
    model::AppModel& getModel() { return model; }
    MainContentIf& getMainContent() { return *mainContent; }
    ChangeTracking& getChangeTracking() { return tracking; }
    ParameterFlush& getParameterFlush() { return flush; }
    juce::CriticalSection& getHandlerLock() { return handlerLock; }
    juce::CriticalSection& getAppLock() { return appLock; }
    device::USBMidiConnection* getMidiConnection() { return midiConnection.get(); }
    device::sysexCommandParser* getSysexParser() { return sysexParser.get(); }
    framework::commandProtocol::CommandProtocolHandler* getProtocolHandler() { return protocolHandler.get(); }
    NumberedTimers& getTimers() { return timers; }
    // The browse state of the library pane (not owned); once the content is
    // ready it learns which products and artists the library lists.
    void setLibraryBrowseState(librarian::LibraryBrowseState* state) { browseState = state; }
    librarian::LibraryBrowseState* getLibraryBrowseState() { return browseState; }
    // The controller actions of pages and dialogs; it reports on this bus.
    model::AppController& getController() { return *controller; }
    // Where the device link and the developer tools deliver device events.
    device::EventSinkIf& getDeviceEvents();
    // Sees every serialised command sent to or received from the pedal (the
    // protocol inspector), on the message thread; none by default.
    using CommandTap = std::function<void(const framework::commandProtocol::CommandProtocolBase::SerializerPtr&)>;
    void setCommandTap(CommandTap tap) { commandTap = std::move(tap); }
    // Hears, one line each, every event the application handles as it
    // describes itself and every round of the stress test (the developer
    // console); called on whichever thread handles the event. Set before
    // the pedal connects; none by default.
    using MessageLog = std::function<void(const juce::String&)>;
    void setMessageLog(MessageLog log) { messageLog = std::move(log); }
    // Where the library's selection changes go (the browse state reports them).
    LibraryEventHandlers& getLibraryEventHandlers() { return libraryEventHandlers; }
    // Where the board the user chooses goes.
    BoardEventHandlers& getBoardEventHandlers() { return boardEventHandlers; }
    // The board the pedal was asked to play, until its word on it.
    BoardMove& getBoardMove() { return boardMove; }

    // What this start found wrong with the library and the older presets, in
    // words for the user, the library's damage first; empty when all was well.
    const juce::StringArray& getStartReport() const { return startReport; }

    std::vector<int> getPendingResponseTypes() const;
    bool isAwaitingInitialResponses() const { return awaitingInitialResponses; }
    bool isSyncErrorRaised() const { return syncErrorRaised; }
    bool isStressTestRunning() const { return stressTestRunning; }
    bool isSendInProgress() const { return sendInProgress; }
    // Sends the expression-pedal calibration of one end to the connected
    // pedal; false when nothing could be sent.
    bool sendExpressionPedalCalibration(bool toeDown);
    // The send of a SonoCraft disables the pages until the pedal acknowledges
    // it, and the shade over them says what is being sent: a click meant for
    // a page in that time is visibly not taken.
    void beginSend(const juce::String& presetName);
    // What the shade says while a SonoCraft is being sent.
    static juce::String sendingText(const juce::String& presetName, const juce::String& productName, int limitMs);

    void timerCallback(int timerId);
    // Logs a usage event with the model's dimensions when there is a usage log.
    void logEvent(const juce::String& name, const juce::StringPairArray& extra = {});
    SonocraftSender& getSonocraftSender() { return sonocraftSender; }
    UnpluggedEdit& getUnpluggedEdit() { return unpluggedEdit; }
    SelectorSlotRecord& getSelectorSlotRecord() { return selectorSlotRecord; }
    DroppedEdits& getDroppedEdits() { return droppedEdits; }

    // The bytes of the version request in every command-protocol probe.
    const framework::commandProtocol::command::VersionRequest& getVersionRequest() const { return *versionRequest; }

private:
    class DeviceEvents;
    class ProtocolEvents;

    void registerHandlers();
    // The wait for a selector pedal's serial number is over: where its
    // selector was reported meanwhile is acted upon now.
    void actOnHeldSelectorReport();
    void createMidiConnection();
    void ensureClientId();
    // Imports the older application's user presets (and brings the content
    // database's indices up to date), has the main content show what the
    // start found wrong and starts the content services, which announce the
    // content. While another program holds the library the user is asked to
    // let it go and try again first: nothing of it can be read until then,
    // and the lists fill once it can. The import waits for another
    // program's hold what the opening left of its wait, `lockWaitLeftMs`.
    void openLibrary(juce::uint32 lockWaitLeftMs);
    // Brings the older application's user presets into the content database
    // and keeps what could not be imported in the start report; then the
    // opening goes on. While another program holds the library the import is
    // tried again on a timer, the message loop turning in between so that
    // the window paints, until the wait's time is up.
    void importLegacyUserSonocrafts();
    void finishOpeningLibrary();
    // Adds the library's damage, a data folder that cannot be written and a
    // settings file that could not be read to the start report and shows the
    // report when there is anything in it.
    void showStartReport();
    // Damage a read of the library meets from the start report on is told
    // once in the run; what met it before is in the start report.
    void tellLibraryDamageMetInTheRun();
    // A settings write failed: told in a notice, unless this run has told
    // it already (the start report included).
    void tellSettingsNotSaved();

    void onMidiDeviceConnected(int productId, uint32_t deviceVersion);
    void prepareConnectedProduct(model::ProductState& state);
    void onMidiDeviceDisconnected();
    void onRawMidiMessage(const juce::MidiMessage& message);
    void onContentReady(const juce::String& picturesNotWritten);
    // After the first screen: a library the last run did not close cleanly
    // is read through in the background, and damage found is reported.
    void checkLibraryInBackground();
    void onProgressUpdate(const juce::Message& message);
    void onInitialRequestsHandled();
    void onCommandSyncError();
    void onSonocraftChangedAck(const juce::Message& message);
    void onStressTest(bool on);
    // An edit asks for the parameter flush (any thread): timer 6 runs it at
    // the next 300 ms beat counted from the connection, as a timer ticking
    // since then would, and nothing runs while nobody edits.
    void scheduleParameterFlush();
    void startParameterFlushAtBeat();
    // One tick of the stress test: every value of the current slot goes to
    // the pedal again with the next flush.
    void runStressTestRound();
    void log(const juce::String& line) const;
    void onPresetChanged(int presetNumber);
    void showWhatsNewWhenDue();
    void sendWhenConnected(uint8_t command, const device::ByteArray& payload = {});
    // What the shade says while a pedal's first answers are awaited.
    static juce::String firstAnswersWaitText(const juce::String& productName, int limitMs);
    void clearPendingResponses();
    void countResponse(int type);

    // PedalSenderIf: requests go through the bus, as every sender's do.
    void sendRequest(framework::commandProtocol::CommandProtocolBase::Ptr request) override;
    bool sendLegacyCommand(uint8_t command, const device::ByteArray& payload) override;
    // PedalWriteAnswersIf: each answer goes to the part that made the write.
    void onPresetWriteAnswered(uint32_t sessionId, int32_t resultCode) override;
    void onSlotAssignmentAnswered(uint32_t sessionId, int32_t resultCode) override;
    void onSettingsWriteAnswered(uint32_t sessionId, int32_t resultCode) override;

    model::AppModel& model;
    device::MessageThreadIf& messageThread;
    device::MidiPortsIf& midiPorts;
    analytics::UsageLogIf* const usageLog;
    const bool announceContentReady;
    const std::function<std::vector<int>(int)> expectedResponseTypes;
    const std::thread::id messageThreadId;

    NumberedTimers timers;
    NumberedTimers protocolTimers;

    bool awaitingInitialResponses = false;
    bool syncErrorRaised = false;
    // The command-protocol pedal of this connection left its first answers
    // unfinished: its silence no longer holds the pages disabled.
    bool commandSyncFailed = false;
    bool stressTestRunning = false;
    int stressTestRounds = 0;
    bool sendInProgress = false;
    juce::StringArray startReport;
    // The import's wait for another program's hold: how long, and since the
    // first try it refused (by the message thread's clock).
    juce::uint32 importWaitMs = 0;
    std::optional<uint32_t> importHeldSince;

    // Taken before appLock by the handlers that reload the edited SonoCraft.
    juce::CriticalSection handlerLock;
    // Guards the change tracking, the flush and the connection set-up.
    juce::CriticalSection appLock;
    ChangeTracking tracking;
    ParameterFlush flush;
    // A flush is asked for and not yet run.
    std::atomic<bool> parameterFlushPending{false};
    // When the connection began, which the flush's beat counts from.
    uint32_t parameterFlushBeatStart = 0;

    MainContentIf* mainContent = nullptr;
    CommandTap commandTap;
    MessageLog messageLog;
    librarian::LibraryBrowseState* browseState = nullptr;
    std::unique_ptr<CommandHandlerServices> handlerServices;
    catalogue::products::CatalogueInitialRequestSource initialRequests;
    ContentServiceEvents contentServiceEvents{[this](device::DeviceLinkMessage::Ptr message) { post(message); }};
    std::unique_ptr<DeviceEvents> deviceEvents;
    std::unique_ptr<ProtocolEvents> protocolEvents;
    std::unique_ptr<model::AppController> controller;
    SonocraftSender sonocraftSender{*this, *this};
    LiveSonocraftHandlers liveSonocraftHandlers{*this};
    DeviceEventHandlers deviceEventHandlers{*this, *this};
    BoardEventHandlers boardEventHandlers{*this, *this};
    BoardMove boardMove{*this};
    LibraryEventHandlers libraryEventHandlers{*this, *this};
    UnpluggedEdit unpluggedEdit{*this};
    SelectorSlotRecord selectorSlotRecord{*this};
    DroppedEdits droppedEdits{*this};
    std::unique_ptr<device::sysexCommandParser> sysexParser;
    std::unique_ptr<device::USBMidiConnection> midiConnection;
    std::unique_ptr<device::ApplicationSpecificCommandProtocolHandler> protocolHandler;

    // Guards pendingResponseTypes: the async data thread also reaches it.
    mutable std::mutex pendingLock;
    std::vector<int> pendingResponseTypes;

    std::shared_ptr<framework::commandProtocol::command::VersionRequest> versionRequest;
    std::array<Handler, kLastMessageType + 1> handlers;

    // The run has told the user of damage in its library. Message thread.
    bool libraryDamageTold = false;
    // Calls posted to the message thread run only while this object lives.
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

}  // namespace app
