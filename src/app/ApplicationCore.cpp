/*
 * Joins the pedal connection, the model, the library and the window through one table of handlers
 * indexed by message type. Bytes from the pedal are split by onRawMidiMessage between the command
 * protocol handler and the SysEx parser, whose events return through two sinks to handleMessage.
 * That runs the handler, then ticks the type off the awaited answers. Work for later is posted to
 * the message thread with a weak reference to lifetime, so a late call finds the core gone and
 * does nothing. The constructor fills the table; initialise must follow, as it supplies the window
 * and the connection.
 */
#include "app/ApplicationCore.h"

#include "app/MessageTypes.h"
#include "app/DiscoveryProbes.h"
#include "events/ApplicationMessages.h"
#include "events/ContentMessages.h"
#include "appdatabase/LibraryWriteWait.h"
#include "appdatabase/storage/LegacyPresetImport.h"
#include "catalogue/products/CatalogueLookups.h"
#include "cloud/CloudAccountMessages.h"
#include "conversion/SonocraftValidator.h"
#include "device/events/DeviceDisconnectedRecievedMessage.h"
#include "device/events/DipSwitchValuesMessage.h"
#include "device/events/ExpressionPedalADCValueReceivedMessage.h"
#include "device/events/ExpressionPedalMappingCurvesReceivedMessage.h"
#include "device/events/ExpressionPedalSenseMessage.h"
#include "device/events/GainCurvesReceivedMessage.h"
#include "device/events/DisabledSonocraftEffectsListMessage.h"
#include "device/events/MidiDeviceConnectedMessage.h"
#include "device/events/MidiDeviceDisconnectMessage.h"
#include "device/events/PresetChangedMessage.h"
#include "device/events/ProductSettingsPageUpdateMessage.h"
#include "device/events/RawMidiMessage.h"
#include "device/events/RawMidiMessages.h"
#include "device/events/SerialNumberMessage.h"
#include "device/events/SonocraftChangedAckMessage.h"
#include "device/sysex/SysexCommand.h"
#include "device/sysex/SysexFrame.h"
#include "framework/serializer/SerializerGeneric.h"
#include "framework/commandProtocol/ContextObj.h"
#include "framework/commandProtocol/handler/CommandProtocolEventMessage.h"
#include "model/events/FavoriteListChangedMessages.h"
#include "ui/pages/CalibrateExpressionPedalMaxMessage.h"
#include "ui/pages/CalibrateExpressionPedalMinMessage.h"
#include "ui/pages/ToggleStatusParameterMessage.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace app {

namespace {
using framework::commandProtocol::CommandProtocolEventMessage;
using framework::commandProtocol::CommandProtocolEventType;

constexpr uint32_t kDatamodelId = 1;
constexpr uint32_t kAnyHandlerVersion = 0;
constexpr uint32_t kDeviceSenderId = 10;
constexpr uint32_t kProtocolVersion = 8;

// Legacy commands of the developer tools and the board mode.
constexpr uint8_t kEraseUserPage = 0x18;
constexpr uint8_t kRetransmitDspCoefs = 0x1C;
constexpr uint8_t kCalibrateHallSensor = 0x36;
constexpr uint8_t kCalibrateHallIdle = 0x3A;
constexpr uint8_t kCalibrateAllHallIdle = 0x3B;
constexpr uint8_t kCalibrateExpressionPedal = 0x40;
constexpr uint8_t kEnterBoardMode = 0x60;
constexpr uint8_t kLeaveBoardMode = 0x64;
}  // namespace

// The device link's events: handled at once or posted to the message thread.
class ApplicationCore::DeviceEvents : public device::EventSinkIf {
public:
    explicit DeviceEvents(ApplicationCore& owner) : core(owner) {}
    // Runs the handler on the calling thread before it returns, so the sender can rely on the
    // model being up to date afterwards.
    void handleEvent(const device::DeviceLinkMessage& event) override { core.handleMessage(event); }
    // Gives up the caller's reference; the posted call holds its own until the message thread has
    // run it.
    void postEvent(device::DeviceLinkMessage::Ptr event) override { core.post(std::move(event)); }

private:
    ApplicationCore& core;
};

// The command handler's events, delivered nested in the call that caused them.
class ApplicationCore::ProtocolEvents : public framework::commandProtocol::CommandProtocolEventSinkIf {
public:
    explicit ProtocolEvents(ApplicationCore& owner) : core(owner) {}
    // The message lives on the stack for this one call. A handler that needs something of the
    // event later must copy it.
    void handleEvent(const framework::commandProtocol::CommandProtocolEvent& event) override {
        const CommandProtocolEventMessage message(event);
        core.handleMessage(message);
    }

private:
    ApplicationCore& core;
};

device::EventSinkIf& ApplicationCore::getDeviceEvents() {
    return *deviceEvents;
}

// Must run on the message thread: its id is stored here, and handleMessage compares against it to
// decide where an answer is counted. The expected answer types come from the caller's function
// when one is given, otherwise from the product catalogue.
ApplicationCore::ApplicationCore(Services services)
    : model(services.model),
      messageThread(services.messageThread),
      midiPorts(services.midiPorts),
      usageLog(services.usageLog),
      announceContentReady(services.announceContentReady),
      expectedResponseTypes(services.expectedResponseTypes ? services.expectedResponseTypes
                                                           : catalogue::products::getExpectedResponseTypes),
      messageThreadId(std::this_thread::get_id()),
      timers(services.messageThread),
      protocolTimers(services.messageThread),
      tracking(appLock, services.model.getProductStates()),
      flush(appLock, services.model, tracking, *this, [this] { scheduleParameterFlush(); }),
      deviceEvents(std::make_unique<DeviceEvents>(*this)),
      protocolEvents(std::make_unique<ProtocolEvents>(*this)),
      controller(std::make_unique<model::AppController>(services.model, *deviceEvents)) {
    const auto& context = framework::commandProtocol::getProtocolContext();
    // Built once and kept, because it is serialized again at each disconnect and each time content
    // is ready.
    versionRequest = std::make_shared<framework::commandProtocol::command::VersionRequest>(
        context, kDatamodelId, context->protocolVersion, kAnyHandlerVersion, kDeviceSenderId);
    timers.setCallback([this](int timerId) { timerCallback(timerId); });
    // An edit of a product state only asks for a flush; scheduleParameterFlush gathers edits in
    // quick succession into one.
    model.getProductStates().setEditListener([this] { scheduleParameterFlush(); });
    registerHandlers();
    sonocraftSender.registerHandlers();
    liveSonocraftHandlers.registerHandlers();
    deviceEventHandlers.registerHandlers();
    boardEventHandlers.registerHandlers();
    libraryEventHandlers.registerHandlers();
}

// Takes the core apart in the reverse direction of its use: first posted calls are cut off, then
// the timers, then the connection that feeds the parser and the handler.
ApplicationCore::~ApplicationCore() {
    // From here on the weak references in posted calls have expired, so a call still in the queue
    // returns without touching the core.
    lifetime.reset();
    // The settings belong to the model, which is not owned here, and their listener captures this
    // core.
    model.getSettings().setSaveFailureListener({});
    for (const int id : {spareTimer, responseTimeoutTimer, stressTestTimer, userInterfaceReenableTimer, sendSettleTimer,
                         parameterFlushTimer, serialNumberTimer, libraryWaitTimer})
        timers.stopTimer(id);
    // The connection goes first: its threads may still hand frames to the parser.
    midiConnection.reset();
    protocolHandler.reset();
    sysexParser.reset();
    // The same holds for the edit listener: the product states live in the model and would
    // otherwise call into a destroyed core.
    model.getProductStates().setEditListener({});
}

// Needs the window, as nearly all handlers call it without a null test. The client id, the parser
// and the command handler are made before the connection, and the library is opened once the pedal
// side stands.
void ApplicationCore::initialise(MainContentIf& content) {
    mainContent = &content;
    // Posted: the start report, which writes the settings first, tells a
    // failure of that write with the rest of what the start found.
    model.getSettings().setSaveFailureListener([&thread = messageThread, this, alive = std::weak_ptr<int>(lifetime)] {
        thread.post([this, alive] {
            if (alive.lock() != nullptr)
                tellSettingsNotSaved();
        });
    });
    ensureClientId();
    // Made before the command handler, which is given references to it below.
    handlerServices = std::make_unique<CommandHandlerServices>(model, content);
    mainContent->setContentEnabled(false);

    sysexParser = std::make_unique<device::sysexCommandParser>(messageThread);
    sysexParser->setListener(deviceEvents.get());
    protocolHandler = std::make_unique<device::ApplicationSpecificCommandProtocolHandler>(
        framework::commandProtocol::getProtocolContext(), protocolTimers, initialRequests, *handlerServices,
        device::ApplicationSpecificCommandProtocolHandler::Services{*handlerServices, *handlerServices,
                                                                    *handlerServices, *deviceEvents, *this});
    protocolHandler->setListener(protocolEvents.get());
    // The connection is made after the parser and the command handler, so the first frame it
    // delivers has somewhere to go.
    createMidiConnection();

    // The time the start has left from waiting for the library's lock is passed on, so that the
    // import gets the rest and not a new full wait.
    openLibrary(model.getLockWaitLeftAtStart());
    logEvent("startup");
    // The constructor built versionRequest with the value the context held before this line;
    // whoever reads the context later finds kProtocolVersion.
    framework::commandProtocol::getProtocolContext()->protocolVersion = kProtocolVersion;
}

// Ends the run while the objects still exist. The timers stop first, so none of those listed
// starts new work while the last commands go out.
void ApplicationCore::shutdown() {
    for (const int id : {responseTimeoutTimer, stressTestTimer, userInterfaceReenableTimer, sendSettleTimer,
                         parameterFlushTimer, serialNumberTimer, libraryWaitTimer})
        timers.stopTimer(id);
    droppedEdits.putBackAsTheRunEnds();
    if (midiConnection != nullptr) {
        // What is queued is sent before the close; afterwards there would be no way left to the
        // pedal.
        midiConnection->sendQueuedNow();
        midiConnection->closeConnection();
    }
    logEvent("shutdown");
}

// An id is made only when the model has none, so a stored one stays the same from start to start.
// showStartReport writes a new one to disk.
void ApplicationCore::ensureClientId() {
    if (model.getClientId().isEmpty())
        model.setClientId(juce::Uuid().toString());  // version 4, 32 lower-case hex digits
}

// Ends in one of two ways: the library is free and the import begins, or another program holds it
// and the user is asked. In the second case the Retry callback calls this method again, as often
// as it takes.
void ApplicationCore::openLibrary(juce::uint32 lockWaitLeftMs) {
    auto& storage = model.getStorage();
    // The start has waited for the hold as long as a write would: only the
    // user's Retry opens the library again.
    if (storage.isHeldByAnotherProgram()) {
        // The answer may come long after this call has returned, so the callback checks that the
        // core is still there.
        mainContent->askToRetryLibraryInUse([this, alive = std::weak_ptr<int>(lifetime)] {
            if (alive.lock() == nullptr)
                return;
            juce::uint32 left = 0;
            {
                const appdatabase::LibraryWriteWait wait;
                model.getStorage().openAgainWhenHeld();
                // Read inside the block, while the wait that openAgainWhenHeld has drawn on is
                // still in force.
                left = appdatabase::LibraryWriteWait::remainingMs();
            }
            // Goes back to the test for a hold: if the library is still held, the user is asked
            // again, otherwise the import gets the time that is left.
            openLibrary(left);
        });
        // Until a retry succeeds there is no import, no start report and no data thread, and no
        // ContentReadyMessage is posted by finishOpeningLibrary.
        return;
    }
    importWaitMs = lockWaitLeftMs;
    // Forgets the start of an earlier hold, so that the new allowance is counted from the first
    // refused try of this round.
    importHeldSince.reset();
    importLegacyUserSonocrafts();
}

// Makes one try and returns. If the import is held off, libraryWaitTimer calls this method again,
// so the message thread stays free between tries.
void ApplicationCore::importLegacyUserSonocrafts() {
    // The subtraction below is unsigned and survives the counter's wrap: held since 4294967290 and
    // now 10 gives 16 ms.
    const uint32_t now = messageThread.getMillisecondCounter();
    // The first try may always defer, even with no time left, because no hold has been recorded
    // yet. Later ones may until the allowance is used up: with importWaitMs at 3000, a try 2900 ms
    // after the first hold still may, one at 3000 ms may not.
    const bool mayDefer = !importHeldSince || now - *importHeldSince < importWaitMs;
    // Also brings the content database's indices up to date, at every start.
    conversion::SonocraftValidator validator;
    appdatabase::LegacyPresetImport import(model.getStorage(), model, &validator);
    {
        // One try: the wait goes on between tries.
        const appdatabase::LibraryWriteWait once(0);
        import.importLegacyUserSonocrafts(mayDefer);
    }
    if (import.wasHeldOff()) {
        // Only the first hold is recorded. Setting it at each try would start the allowance over,
        // and the wait would not run out.
        if (!importHeldSince)
            importHeldSince = now;
        timers.startTimer(libraryWaitTimer, kLibraryWaitStepMs);
        return;
    }
    // The try went through, so the timer a previous hold may have started must not bring the
    // import round again.
    timers.stopTimer(libraryWaitTimer);
    startReport = import.getReport();
    finishOpeningLibrary();
}

// The report reads the storage before the data thread starts to work, and the content is announced
// last. The announcement is posted, so its handler runs after this call has returned.
void ApplicationCore::finishOpeningLibrary() {
    showStartReport();
    model.startDataThread();
    if (announceContentReady)
        post(new events::ContentReadyMessage());
}

// Gathers what the save, the import and the storage have to tell into one message with one title.
// With nothing to tell, no window appears.
void ApplicationCore::showStartReport() {
    // The settings the start changed (the version, a first start's client id)
    // are written now, so that a disk that refuses them is told with the rest.
    model.saveSettingsIfNeeded();
    // Read after the import, which may itself have met damage. Damaged files
    // and the older presets are set aside once reported, so the next start
    // has nothing to say about them; a folder that cannot be written is told
    // at every start while it lasts. The worst comes first and gives the
    // title; the library's upgrade, which is no fault, comes last.
    auto& storage = model.getStorage();
    // Called before the reports are read, so that damage met from here on reaches the user through
    // the listener.
    tellLibraryDamageMetInTheRun();
    const std::pair<juce::String, const char*> found[] = {
        {storage.getDamageReport(), kLibraryDamagedTitle},
        {storage.getUnwritableReport(), kChangesNotKeptTitle},
        {model.getSettings().getDamageReport(), kSettingsResetTitle},
        {model.getSettings().takeUntoldSaveFailure(), kChangesNotKeptTitle},
        {storage.getIndexReport(), kLibraryNotWrittenTitle},
    };
    // Chosen before the upgrade's text is added: at this point the report holds the import's lines
    // alone, so any line in it means that presets were not imported.
    const char* title = startReport.isEmpty() ? kLibraryUpdatedTitle : kPresetsNotImportedTitle;
    const auto upgrade = storage.getUpgradeReport();
    if (upgrade.isNotEmpty())
        startReport.add(upgrade);
    // Walked from last to first, each text being put in front, so the list ends up in the order
    // above. With a damaged library and a failed settings save, the save's text goes in first,
    // then the damage text above it, and the title of the damage is the one that stays.
    for (auto each = std::rbegin(found); each != std::rend(found); ++each) {
        if (each->first.isNotEmpty()) {
            startReport.insert(0, each->first);
            title = each->second;
        }
    }
    // An empty report also means that damageReportClosed is not called, as there was no message to
    // close.
    if (startReport.isEmpty())
        return;
    // A repair told is not told again once the user has closed its message;
    // until then the next start tells it.
    mainContent->showStartReport(title, startReport.joinIntoString("\n"), [&storage] { storage.damageReportClosed(); });
}

void ApplicationCore::tellLibraryDamageMetInTheRun() {
    auto& storage = model.getStorage();
    // Damage met before now is in the start report.
    libraryDamageTold = storage.getDBal().isDamaged();
    // The report may come from another thread, so the flag is tested only after the post, on the
    // message thread. Two reports in quick succession therefore give one message.
    // checkLibraryInBackground uses the same flag.
    storage.whenDamageMet(
        [&thread = messageThread, this, alive = std::weak_ptr<int>(lifetime)](const juce::String& report) {
            thread.post([this, alive, report] {
                if (alive.lock() != nullptr && mainContent != nullptr && !std::exchange(libraryDamageTold, true))
                    mainContent->showStartReport(kLibraryDamagedTitle, report, {});
            });
        });
}

// Taking the failure also marks it as told. If the start report has already taken it, the text is
// empty here and the user is not told twice.
void ApplicationCore::tellSettingsNotSaved() {
    const auto failure = model.getSettings().takeUntoldSaveFailure();
    if (failure.isNotEmpty())
        mainContent->showNotice(kSettingsNotSavedTitle, failure);
}

// Does nothing without a usage log. The model's dimensions go with each event, and a value in
// extra replaces a dimension of the same key.
void ApplicationCore::logEvent(const juce::String& name, const juce::StringPairArray& extra) {
    if (usageLog == nullptr)
        return;
    juce::StringPairArray parameters;
    model.getAnalyticsDimensions(parameters);
    parameters.addArray(extra);
    usageLog->logEvent(name, parameters);
}

void ApplicationCore::createMidiConnection() {
    midiConnection = std::make_unique<device::USBMidiConnection>(midiPorts, messageThread);
    // The probes are handed over before the listener is set, so the connection is fully furnished
    // when its first event arrives.
    for (auto& probe : DiscoveryProbes::makeAll(*versionRequest))
        midiConnection->registerProbe(probe.first, std::move(probe.second));
    midiConnection->setListener(deviceEvents.get());
}

//==============================================================================
// The bus

void ApplicationCore::post(device::DeviceLinkMessage::Ptr message) {
    // A null message is dropped here, so handleMessage can take a reference.
    if (message == nullptr)
        return;
    // The captured pointer keeps the message alive until the call has run, whatever the sender
    // does with its own reference.
    messageThread.post([this, alive = std::weak_ptr<int>(lifetime), message] {
        if (alive.lock() != nullptr)
            handleMessage(*message);
    });
}

// Each type has one slot: a second registration replaces the first. A type below 0 or above
// kLastMessageType is ignored, as the table has no place for it.
void ApplicationCore::setHandler(int type, Handler handler) {
    if (type >= 0 && type <= kLastMessageType)
        handlers[static_cast<size_t>(type)] = std::move(handler);
}

// Takes a message through the log, the sync error gate, its handler and the count of awaited
// answers. The handler runs on the calling thread, and it may call this method again for a nested
// message.
void ApplicationCore::handleMessage(const juce::Message& message) {
    const int type = getMessageType(message);
    if (messageLog)
        if (const auto* event = dynamic_cast<const device::DeviceLinkMessage*>(&message))
            messageLog(event->toString());
    // After a sync error a message that fails the gate is neither handled nor counted; it is only
    // logged.
    if (syncErrorRaised && !passesSyncErrorGate(type))
        return;
    // The handler runs before the type is counted. The last awaited answer makes the window ready,
    // and by then the model must already hold what that answer brought.
    if (type >= 0 && type <= kLastMessageType && handlers[static_cast<size_t>(type)])
        handlers[static_cast<size_t>(type)](message);

    if (std::this_thread::get_id() == messageThreadId) {
        countResponse(type);
    } else {
        // The async data thread: the bookkeeping and the pages belong to the message thread.
        messageThread.post([this, alive = std::weak_ptr<int>(lifetime), type] {
            if (alive.lock() != nullptr)
                countResponse(type);
        });
    }
}

// Lets through what must work while the pedal is given up. The disconnect is among it because its
// handler clears syncErrorRaised; without it the gate would stay shut. The range includes both
// ends: 70 and 81 pass, 69 and 82 do not, unless they are one of the types named singly.
bool ApplicationCore::passesSyncErrorGate(int type) {
    constexpr int kFirstCloudAnswer = 70;
    constexpr int kLastContentResult = 81;
    return type == device::MidiDeviceDisconnectMessage::kType ||
           (type >= kFirstCloudAnswer && type <= kLastContentResult) ||
           type == cloud::ReadProfileResponseReceivedMessage::kType ||
           type == events::DeviceAppearOfflineMessage::kType;
}

// Strikes one awaited answer off the list and opens the window when the list runs empty. With 5
// and 7 awaited, a 7 leaves 5, another 7 changes nothing, and the 5 completes it.
void ApplicationCore::countResponse(int type) {
    bool allArrived = false;
    {
        const std::lock_guard<std::mutex> scope(pendingLock);
        const auto found = std::find(pendingResponseTypes.begin(), pendingResponseTypes.end(), type);
        // An unawaited type ends here. Otherwise each message arriving with an empty list would
        // report the device ready again.
        if (found == pendingResponseTypes.end())
            return;
        pendingResponseTypes.erase(found);
        allArrived = pendingResponseTypes.empty();
    }
    // Done after the lock is released: the window's methods may ask for the pending types, and
    // this mutex cannot be locked twice by one thread.
    if (allArrived && mainContent != nullptr) {
        mainContent->setBusyText({});
        mainContent->setContentEnabled(true);
        mainContent->onDeviceReady();
    }
}

// Returns a copy, so the caller can look through it without holding the lock.
std::vector<int> ApplicationCore::getPendingResponseTypes() const {
    const std::lock_guard<std::mutex> scope(pendingLock);
    return pendingResponseTypes;
}

void ApplicationCore::clearPendingResponses() {
    const std::lock_guard<std::mutex> scope(pendingLock);
    pendingResponseTypes.clear();
}

// Fills the table with the core's own handlers. They turn a message into a model change first and
// a window refresh second, so that the window reads the new values.
void ApplicationCore::registerHandlers() {
    setHandler(device::SerialNumberMessage::kType, [this](const juce::Message& m) {
        model.setSerialNumber(as<device::SerialNumberMessage>(m)->serialNumber);
        // The order matters: the serial number must be in the model before the slot is restored,
        // and the slot must be back before a selector report held meanwhile is acted on below.
        selectorSlotRecord.restore();
        mainContent->onSerialNumberReceived();
        if (midiConnection != nullptr)
            midiConnection->setSerialNumberKnown();
        actOnHeldSelectorReport();
    });
    // Two message classes share this type: the link's own message and the command handler's event.
    // The cast tells which one came, and both end in the same method.
    setHandler(device::MidiDeviceConnectedMessage::kType, [this](const juce::Message& m) {
        if (const auto* fromLink = as<device::MidiDeviceConnectedMessage>(m))
            onMidiDeviceConnected(fromLink->productId, static_cast<uint32_t>(fromLink->identityValue));
        else if (const auto* fromHandler = as<CommandProtocolEventMessage>(m))
            onMidiDeviceConnected(fromHandler->event.productId, static_cast<uint32_t>(fromHandler->event.replyValue));
    });
    setHandler(device::MidiDeviceDisconnectMessage::kType,
               [this](const juce::Message&) { onMidiDeviceDisconnected(); });
    setHandler(device::PresetChangedMessage::kType,
               [this](const juce::Message& m) { onPresetChanged(as<device::PresetChangedMessage>(m)->presetNumber); });
    setHandler(device::ProductSettingsPageUpdateMessage::kType, [this](const juce::Message& m) {
        mainContent->applyProductSettingsJson(as<device::ProductSettingsPageUpdateMessage>(m)->text);
    });
    setHandler(device::DipSwitchValuesMessage::kType, [this](const juce::Message& m) {
        const auto* values = as<device::DipSwitchValuesMessage>(m);
        // Stored whether or not the editor is open, so that a page opened later finds the values;
        // only the refresh depends on the open page.
        model.getSwitchState().setDipSwitchValues(values->dip1, values->dip2);
        if (mainContent->isEditorContentOpen())
            mainContent->refreshDipSwitches();
    });
    setHandler(device::ExpressionPedalSenseMessage::kType, [this](const juce::Message& m) {
        model.getSwitchState().setExpressionPedalSense(as<device::ExpressionPedalSenseMessage>(m)->sense);
        if (mainContent->isEditorContentOpen())
            mainContent->refreshPedalImages();
    });
    setHandler(device::ExpressionPedalMappingCurvesReceivedMessage::kType, [this](const juce::Message& m) {
        const auto& curves = as<device::ExpressionPedalMappingCurvesReceivedMessage>(m)->curves;
        // The setter stands first in the condition on purpose. With the window tests ahead of it,
        // curves that arrive while the editor is closed would not be stored.
        if (model.getSwitchState().setExpressionPedalMappingCurves(curves.data(), curves.size()) &&
            mainContent->isEditorContentOpen() && mainContent->isExpressionPedalMappingWindowOpen())
            mainContent->showExpressionPedalMappings();
    });
    setHandler(device::GainCurvesReceivedMessage::kType, [this](const juce::Message& m) {
        const auto* received = as<device::GainCurvesReceivedMessage>(m);
        // As with the mapping curves, storing comes before the test for the editor. A curve the
        // setter refuses causes no redraw.
        if (model.getGainCurves().setGainCurve(received->curve.data(), received->curve.size(), received->curveIndex) &&
            mainContent->isEditorContentOpen())
            mainContent->showGainCurves();
    });
    setHandler(device::ExpressionPedalADCValueReceivedMessage::kType, [this](const juce::Message& m) {
        model.getSwitchState().setExpressionPedalAdcValue(
            as<device::ExpressionPedalADCValueReceivedMessage>(m)->adcValue);
        if (mainContent->isExpressionPedalMappingWindowOpen())
            mainContent->setExpressionPedalPosition();
    });
    setHandler(device::SonocraftChangedAckMessage::kType, [this](const juce::Message& m) { onSonocraftChangedAck(m); });
    setHandler(device::RawMidiMessage::kType, [this](const juce::Message& m) {
        onRawMidiMessage(as<device::RawMidiMessage>(m)->message);
        if (sysexParser != nullptr)
            sysexParser->processQueuedFrames();
    });
    // The messages of a batch go through one by one, and the parser's queue is worked off once
    // after the last of them.
    setHandler(device::RawMidiMessages::kType, [this](const juce::Message& m) {
        for (const auto& message : as<device::RawMidiMessages>(m)->messages)
            onRawMidiMessage(message);
        if (sysexParser != nullptr)
            sysexParser->processQueuedFrames();
    });
    setHandler(ui::ToggleStatusParameterMessage::kType, [this](const juce::Message& m) {
        const int n = as<ui::ToggleStatusParameterMessage>(m)->watchedStatusParameterIndex;
        auto& states = model.getProductStates();
        // The index counts the watched parameters; the pedal side needs the group and the value
        // within it, so both are looked up. The new value is the opposite of the current one: 0
        // for a parameter that is on, 1 for one that is off.
        flush.toggleStatusParameter(static_cast<uint8_t>(states.getStatusParameterGroup(n)),
                                    static_cast<uint8_t>(states.getStatusParameterValueIndex(n)),
                                    states.isStatusParameterOn(n) ? 0 : 1);
    });
    setHandler(events::StressTestStartStopMessage::kType,
               [this](const juce::Message& m) { onStressTest(as<events::StressTestStartStopMessage>(m)->shouldBeOn); });

    // These messages carry nothing the pedal needs, so each becomes a bare legacy command with an
    // empty payload.
    const std::pair<int, uint8_t> developerCommands[] = {
        {events::EraseUserPageMessage::kType, kEraseUserPage},
        {events::RetransmitDspCoefsMessage::kType, kRetransmitDspCoefs},
        {events::CalibrateHallSensorMessage::kType, kCalibrateHallSensor},
        {events::CalibrateHallIdleMessage::kType, kCalibrateHallIdle},
        {events::CalibrateAllHallIdleMessage::kType, kCalibrateAllHallIdle},
    };
    // The value is copied into a capture of its own, because the lambda outlives the table and a
    // structured binding cannot be captured directly in C++17.
    for (const auto& [type, command] : developerCommands)
        setHandler(type, [this, command = command](const juce::Message&) { sendLegacyCommand(command, {}); });
    setHandler(ui::CalibrateExpressionPedalMaxMessage::kType,
               [this](const juce::Message&) { sendExpressionPedalCalibration(true); });
    setHandler(ui::CalibrateExpressionPedalMinMessage::kType,
               [this](const juce::Message&) { sendExpressionPedalCalibration(false); });

    // The last step of an outgoing command: the command handler has decided that it is time to
    // send and gives out the serialized bytes, which travel as the payload of a SysEx command.
    setHandler(static_cast<int>(CommandProtocolEventType::sendSerializedCommand), [this](const juce::Message& m) {
        const auto* event = as<CommandProtocolEventMessage>(m);
        if (event == nullptr || event->event.command == nullptr || midiConnection == nullptr)
            return;
        const auto& bytes = *event->event.command;
        // Only the readable length is taken, and copied, so the payload does not depend on the
        // event's buffer.
        const device::ByteArray payload(bytes.getBuffer(), bytes.getBuffer() + bytes.getReadableLength());
        midiConnection->sendCommand(device::sysexCommand::kCommandProtocol, payload);
        if (commandTap)
            commandTap(event->event.command);
    });
    // The first step of an outgoing command. It goes to the command handler and not straight to
    // the connection, so that it takes its turn in the conversation with the pedal.
    setHandler(events::SendCommandProtocolMessage::kType, [this](const juce::Message& m) {
        const auto& command = as<events::SendCommandProtocolMessage>(m)->command;
        if (command != nullptr && protocolHandler != nullptr)
            protocolHandler->sendCommand(command->serializeToBuffer());
    });
    setHandler(events::ReceivedCommandProtocolMessage::kType, [this](const juce::Message& m) {
        const auto& bytes = as<events::ReceivedCommandProtocolMessage>(m)->bytes;
        // The tap comes before the handler, so an observer sees an answer ahead of the commands
        // the handler sends in reply to it.
        if (bytes != nullptr && commandTap) {
            // Tapped as the conversation reads it, in the layout agreed with the pedal.
            if (protocolHandler != nullptr)
                bytes->setProtocolVersion(protocolHandler->getAgreedProtocolVersion());
            commandTap(bytes);
        }
        if (bytes != nullptr && protocolHandler != nullptr)
            protocolHandler->handleReceived(bytes);
    });
    setHandler(model::FavoriteListChangedMessages::kType,
               [this](const juce::Message&) { mainContent->refreshList(true); });
    setHandler(events::SendEnterBoardModeMessage::kType,
               [this](const juce::Message&) { sendWhenConnected(kEnterBoardMode); });
    setHandler(events::SendLeavingBoardModeMessage::kType,
               [this](const juce::Message&) { sendWhenConnected(kLeaveBoardMode); });

    setHandler(events::ContentReadyMessage::kType, [this](const juce::Message& m) {
        onContentReady(as<events::ContentReadyMessage>(m)->picturesNotWritten);
    });
    setHandler(events::ProgressUpdateMessage::kType, [this](const juce::Message& m) { onProgressUpdate(m); });
    setHandler(events::DownloadAndUpdateActiveBetaContentIsDoneMessage::kType, [this](const juce::Message& m) {
        const auto* result = as<events::ContentProcessResultMessage>(m);
        mainContent->onContentProcessFinished(MainContentIf::ContentDialog::downloadBeta, result->wasSuccessful,
                                              result->progressEndResultInfo);
        // onRawMidiMessage suspends discovery when a product outside the content reports itself.
        // The new content may include that product, so the search goes on if no pedal is
        // connected.
        if (!model.isConnected() && midiConnection != nullptr)
            midiConnection->resumeDiscovery();
    });
    setHandler(events::CleanDBAndDownloadPublicContentIsDoneMessage::kType, [this](const juce::Message& m) {
        const auto* result = as<events::ContentProcessResultMessage>(m);
        mainContent->onContentProcessFinished(MainContentIf::ContentDialog::cleanDatabase, result->wasSuccessful,
                                              result->progressEndResultInfo);
    });
    setHandler(events::DownloadAndUpdatePublicContentIsDoneMessage::kType, [this](const juce::Message& m) {
        const auto* result = as<events::ContentProcessResultMessage>(m);
        mainContent->onContentProcessFinished(MainContentIf::ContentDialog::download, result->wasSuccessful,
                                              result->progressEndResultInfo);
    });
    setHandler(device::DeviceDisconnectedRecievedMessage::kType, [this](const juce::Message&) {
        if (midiConnection != nullptr)
            midiConnection->setDeviceSaysDisconnected();
    });
    setHandler(events::DeviceAppearOfflineMessage::kType,
               [this](const juce::Message&) { mainContent->showAppIsOffline(); });
    setHandler(static_cast<int>(CommandProtocolEventType::enableUserInterface), [this](const juce::Message& m) {
        const auto* event = as<CommandProtocolEventMessage>(m);
        if (event == nullptr)
            return;
        // The pages wait for the first answers as a whole, not one resent
        // request at a time; after a sync error, or once the window stopped
        // waiting for a store's or a board's answer, a silent pedal holds
        // them no more.
        const bool firstAnswersAwaited = protocolHandler != nullptr && protocolHandler->isInitialPhase();
        const bool pedalSilent =
            commandSyncFailed || sonocraftSender.hasStoppedWaitingForAnswer() || boardMove.hasStoppedWaitingForAnswer();
        // Enabling and disabling have separate conditions. During the first answers an enable is
        // ignored, since onInitialRequestsHandled opens the window for all of them at once. A
        // disable is ignored when the pedal is taken to be silent, since no answer may come to
        // lift it.
        if (event->event.enable ? !firstAnswersAwaited : !pedalSilent)
            mainContent->setContentEnabled(event->event.enable);
    });
    setHandler(static_cast<int>(CommandProtocolEventType::syncError),
               [this](const juce::Message&) { onCommandSyncError(); });
    setHandler(static_cast<int>(CommandProtocolEventType::initialRequestsHandled),
               [this](const juce::Message&) { onInitialRequestsHandled(); });
    setHandler(static_cast<int>(CommandProtocolEventType::commandProtocolVersion), [this](const juce::Message& m) {
        if (const auto* event = as<CommandProtocolEventMessage>(m)) {
            const auto& v = event->event.versions;
            model.setDeviceVersionNumbers(v[0], v[1], v[2], v[3]);
            mainContent->updateDeviceInfo();
        }
    });
}

//==============================================================================
// Timers

void ApplicationCore::timerCallback(int timerId) {
    // Cases meant to happen once stop their own timer. The library wait is stopped by the import
    // itself when it gets through, and the store and board waits are left to the objects that run
    // them.
    switch (timerId) {
        case libraryWaitTimer:
            importLegacyUserSonocrafts();
            break;
        case responseTimeoutTimer:
            mainContent->setBusyText({});
            // The timer is not stopped when the last answer arrives, so it can run out with an
            // empty list. Then no error is shown, and only the busy text and the waiting flag are
            // cleared.
            if (!getPendingResponseTypes().empty()) {
                mainContent->showSyncError();
                syncErrorRaised = true;
            }
            awaitingInitialResponses = false;
            timers.stopTimer(responseTimeoutTimer);
            break;
        case userInterfaceReenableTimer:
            // The busy text is cleared only if it belongs to a send. A text about the pedal's
            // first answers must stay while those are still awaited.
            if (std::exchange(sendInProgress, false))
                mainContent->setBusyText({});
            mainContent->setContentEnabled(true);
            // Goes on ticking during the first answers and a stress test, and opens the window
            // again at each tick.
            if (!awaitingInitialResponses && !stressTestRunning)
                timers.stopTimer(userInterfaceReenableTimer);
            break;
        case sendSettleTimer:
            timers.stopTimer(sendSettleTimer);
            break;
        case parameterFlushTimer:
            timers.stopTimer(parameterFlushTimer);
            // Cleared before the flush: an edit made while the flush runs can then schedule the
            // next one. Cleared afterwards, it would wipe out that edit's request.
            parameterFlushPending = false;
            if (flush.flushChangedParameters())
                mainContent->onEditsDelivered();
            break;
        case stressTestTimer:
            runStressTestRound();
            break;
        case storeAnswerTimer:
            sonocraftSender.onStoreWaitTick();
            break;
        case boardAnswerTimer:
            boardMove.onAnswerOverdue();
            break;
        case serialNumberTimer:
            // No serial number, so no slot comes back: the selector counts as it stands.
            actOnHeldSelectorReport();
            break;
        default:
            break;
    }
}

// Closes the window for a send. The pedal's acknowledgement opens it early, in
// onSonocraftChangedAck; without one, userInterfaceReenableTimer opens it after
// kUserInterfaceReenableMs.
void ApplicationCore::beginSend(const juce::String& presetName) {
    sendInProgress = true;
    mainContent->setBusyText(
        sendingText(presetName, model.getProductName(model.getConnectedProductId()), kUserInterfaceReenableMs));
    mainContent->setContentEnabled(false);
    timers.startTimer(userInterfaceReenableTimer, kUserInterfaceReenableMs);
    timers.startTimer(sendSettleTimer, kSendSettleMs);
}

// While the first answers are awaited the request is refused whichever way it goes, and the test
// stays as it was. Starting a running test again sets its count of rounds back to 0.
void ApplicationCore::onStressTest(bool on) {
    if (awaitingInitialResponses) {
        log("Stress test: not changed while the pedal's first answers are awaited");
        return;
    }
    if (on) {
        timers.startTimer(stressTestTimer, kStressTestMs);
        stressTestRunning = true;
        stressTestRounds = 0;
        log("Stress test started: every " + juce::String(kStressTestMs) +
            " ms, every value of the current slot goes to the pedal again");
    } else if (stressTestRunning) {
        timers.stopTimer(stressTestTimer);
        stressTestRunning = false;
        log("Stress test stopped after " + juce::String(stressTestRounds) + " rounds");
    }
}

// A round is counted before the connection is tested, so the total logged at the end includes
// rounds in which nothing was sent. The test goes on without a pedal and sends again once one is
// connected.
void ApplicationCore::runStressTestRound() {
    ++stressTestRounds;
    if (!model.isConnected()) {
        log("Stress test round " + juce::String(stressTestRounds) + ": no pedal connected, nothing sent");
        return;
    }
    flush.requestFullParameterResend();
    log("Stress test round " + juce::String(stressTestRounds) + ": every value of the current slot sent again");
}

// Lines go nowhere unless a message log has been set.
void ApplicationCore::log(const juce::String& line) const {
    if (messageLog)
        messageLog(line);
}

void ApplicationCore::onSonocraftChangedAck(const juce::Message& message) {
    const auto* ack = as<device::SonocraftChangedAckMessage>(message);
    // An acknowledgement of type 1 also carries a list of disabled effects. It is passed on as a
    // message of its own and handled in full before the window is opened below.
    if (ack->ackType == 1) {
        const device::DisabledSonocraftEffectsListMessage list(ack->json);
        handleMessage(list);
    }
    // Ends what beginSend began. An acknowledgement that arrives when no send is under way leaves
    // the busy text and the window alone.
    if (sendInProgress && timers.isTimerRunning(userInterfaceReenableTimer)) {
        // The timer is kept for the first answers and the stress test, which rely on its further
        // ticks.
        if (!awaitingInitialResponses && !stressTestRunning)
            timers.stopTimer(userInterfaceReenableTimer);
        sendInProgress = false;
        mainContent->setBusyText({});
        mainContent->setContentEnabled(true);
    }
}

void ApplicationCore::onPresetChanged(int presetNumber) {
    if (!model.isConnected())
        return;
    // The model's result code decides whether the pedal gets every value again: only for 0, 2 and
    // 4, and only when the slot's preset is loaded. The slot popup follows the new number in any
    // case.
    const int code = model.setCurrentPresetNumber(presetNumber);
    mainContent->updateSlotPopup(presetNumber);
    const auto* preset = model.getProductStates().getCurrentSlotPresetModel();
    if ((code == 0 || code == 2 || code == 4) && preset != nullptr && preset->isLoaded)
        flush.requestFullParameterResend();
}

//==============================================================================
// Pedal connection

void ApplicationCore::onMidiDeviceConnected(int productId, uint32_t deviceVersion) {
    if (midiConnection == nullptr)
        return;
    // Marked before the product is checked, so the connection counts as made even when the product
    // turns out not to be served and the method returns early.
    midiConnection->markConnected();
    // An event without a product id falls back on the id the connection has found: -1 with a
    // current MIDI id of 12 is treated as product 12. With neither, productId stays -1 and is
    // rejected below.
    if (productId == -1) {
        const int midiId = midiConnection->getCurrentMidiId();
        if (midiId != device::kNoMidiId)
            productId = midiId;
    }
    // A product without a state of its own cannot be served.
    auto& states = model.getProductStates();
    if (productId < 0 || states.indexOfProduct(productId) < 0)
        return;

    // Has to run before the model changes its connected product, as the editor may still hold an
    // edit made without a pedal. Its counterpart afterConnection follows at the end, when the new
    // product is set up.
    unpluggedEdit.beforeConnection();
    model.setConnectedProduct(true, static_cast<uint16_t>(productId));
    auto* state = states.getCurrentProductState();
    if (state == nullptr)
        return;

    // The same lock is used by the tracking and the flush, so neither sees the product half
    // changed.
    const juce::ScopedLock scope(appLock);
    tracking.setConnectedProduct(productId);
    tracking.resetModifierEntries(state->slots.size());
    model.setDeviceVersionWord(deviceVersion);
    // The parser must know the product's own status parser and serial number format before the
    // first answers arrive. The disconnect takes both away again.
    sysexParser->setStatusParser(state->statusParser.get());
    sysexParser->setSerialNumberIsText(state->sendsSerialNumberAsText);
    prepareConnectedProduct(*state);

    const auto expected = expectedResponseTypes(productId);
    {
        const std::lock_guard<std::mutex> pendingScope(pendingLock);
        // The list is in place before the version, board or settings requests are loaded. The
        // local copy lets the branch below test it without the lock.
        pendingResponseTypes = expected;
    }
    const bool speaksCommandProtocol = model.connectedProductUsesCommandProtocol();
    // The version request that found the pedal went out inside the discovery
    // probe, past the command handler: the inspector sees it now.
    if (speaksCommandProtocol && commandTap)
        commandTap(versionRequest->serializeToBuffer());
    // There are three ways on. With expected types, countResponse opens the window or the timeout
    // does. With initial requests of the command protocol, the command handler's events do. With
    // neither, the window opens at once.
    if (!expected.empty()) {
        mainContent->setContentEnabled(false);
        mainContent->setBusyText(firstAnswersWaitText(state->productName, kResponseTimeoutMs));
        timers.startTimer(responseTimeoutTimer, kResponseTimeoutMs);
        awaitingInitialResponses = true;
    } else if (speaksCommandProtocol && catalogue::products::hasInitialRequests(productId)) {
        mainContent->setContentEnabled(false);
        mainContent->setBusyText(firstAnswersWaitText(
            state->productName, framework::commandProtocol::CommandProtocolHandler::kInitialPhaseLimitMs));
        // Keeps edits from being sent among the first answers. onInitialRequestsHandled,
        // onCommandSyncError or a disconnect must lift it, or no edit would reach the pedal.
        flush.setSuspended(true);
    } else {
        mainContent->setContentEnabled(true);
    }
    // A product of the command protocol is reported ready later, when its initial requests have
    // been handled.
    if (!speaksCommandProtocol)
        mainContent->onDeviceReady();

    juce::StringPairArray productName;
    productName.set("el", state->modelName);
    logEvent("midi connected", productName);
    // A pedal of the command protocol tells its version with its first answers.
    if (!speaksCommandProtocol && model.isFirmwareUpdateRequired())
        mainContent->showProductNeedsUpdate();
    protocolHandler->loadInitialRequests(productId);
    // The origin of the beat on which startParameterFlushAtBeat places its flushes.
    parameterFlushBeatStart = messageThread.getMillisecondCounter();
    unpluggedEdit.afterConnection(productId);
    // A selector report that comes before the serial number is held back. The timer bounds that
    // wait, in case the number does not come.
    if (selectorSlotRecord.beginWait())
        timers.startTimer(serialNumberTimer, kResponseTimeoutMs);
}

// Called when the serial number has arrived or when its time is up, whichever is first. The wait
// ends either way, and a report is acted on only if one was held.
void ApplicationCore::actOnHeldSelectorReport() {
    timers.stopTimer(serialNumberTimer);
    if (const auto held = selectorSlotRecord.endWait())
        deviceEventHandlers.onToggleSwitchChanged(held->switchId, held->position);
}

// The flag is atomic and exchanged in one step, so of several edits in quick succession only the
// first posts a call. Ten edits before the next beat give one flush, which carries them all.
void ApplicationCore::scheduleParameterFlush() {
    if (!parameterFlushPending.exchange(true))
        messageThread.post([this, alive = std::weak_ptr<int>(lifetime)] {
            if (alive.lock() != nullptr)
                startParameterFlushAtBeat();
        });
}

void ApplicationCore::startParameterFlushAtBeat() {
    if (!model.isConnected()) {
        // Without a pedal no timer will clear the flag, so it is cleared here. Left set, it would
        // keep later edits from scheduling a flush.
        parameterFlushPending = false;
        return;
    }
    // Aims at the next multiple of the period since the connection. With a period of 50 ms and 120
    // ms gone by, the remainder is 20 and the timer runs 30 ms, to the mark at 150. On a mark
    // exactly, it runs a full period, so the delay is at least 1 ms.
    const uint32_t sinceStart = messageThread.getMillisecondCounter() - parameterFlushBeatStart;
    timers.startTimer(parameterFlushTimer, kParameterFlushMs - static_cast<int>(sinceStart % kParameterFlushMs));
}

// Sets up what depends on the product's slots; a product without slots needs none of it.
void ApplicationCore::prepareConnectedProduct(model::ProductState& state) {
    if (state.slots.isEmpty())
        return;
    tracking.rebuildChangeTracking(state);
    // A product with a single preset has a fixed number, which the parser is told here. If the
    // list does not hold exactly one number, -1 is passed.
    if (state.presetNumberCount == 1)
        sysexParser->setPresetNumber(state.presetNumbers.size() == 1 ? state.presetNumbers[0] : -1);
    // Looks through the modifiers of all slots for toggle switches. The parser has one place for
    // an override, so the last one found is the one that counts.
    if (auto* parser = state.statusParser.get())
        for (auto* slot : state.slots)
            for (const auto& name : slot->getModifierNames())
                if (const auto* modifier = slot->findModifier(name); modifier != nullptr && modifier->isToggleSwitch)
                    parser->toggleOverride = modifier->hardwareInputIndex;
}

// Brings the model, the waits and the window back to the state without a pedal, so that the next
// connection starts from nothing left over.
void ApplicationCore::onMidiDeviceDisconnected() {
    // These three are read first, because the lines below clear the connection and the product
    // they ask about.
    const bool keepEditor = unpluggedEdit.keepOnUnplug();
    const bool wasConnected = model.isConnected();
    const int lastProductId = model.getConnectedProductId();
    model.setConnectedProduct(false, model::ProductStateList::kNoProduct);
    auto& states = model.getProductStates();
    states.selectProduct(model::ProductStateList::kNoProduct);

    model.setSerialNumber({});
    model.setCurrentPresetNumber(-1);
    // The slot of an edit the editor keeps stays current, for the editor and its save.
    if (!keepEditor)
        states.setCurrentSlotIndex(-1);
    {
        // The board ids are cleared under the model's own lock, for all board products and not
        // just the one that was connected.
        const juce::ScopedLock scope(model.getLock());
        for (int i = 0; i < states.getStateCount(); ++i)
            if (auto* state = states.getState(i); state->isBoardProduct)
                state->currentBoardId.clear();
    }
    model.clearSettingsGroups();
    model.clearFirmwareInfo();
    model.setNoticeText({});

    if (auto* state = states.getCurrentProductState(); state != nullptr && state->statusParser != nullptr) {
        state->statusParser->reset();
        state->statusParser->toggleOverride = device::HardwareStatusPackageParser::kNoToggleOverride;
    }
    if (sysexParser != nullptr) {
        // The parser must not keep a pointer to the status parser of a product that is no longer
        // connected.
        sysexParser->setStatusParser(nullptr);
        sysexParser->setSerialNumberIsText(false);
    }
    // Each wait that counted on this pedal is ended here: the flush, the sender, the board move,
    // the serial number and the first answers. One left running would strike during the next
    // connection.
    timers.stopTimer(parameterFlushTimer);
    parameterFlushPending = false;
    sonocraftSender.onPedalGone();
    boardMove.onPedalGone();
    timers.stopTimer(serialNumberTimer);
    selectorSlotRecord.endWait();
    // A replug within the response timeout starts afresh.
    timers.stopTimer(responseTimeoutTimer);
    clearPendingResponses();
    awaitingInitialResponses = false;
    // The unplug may have come during the first answers, when the flush was suspended.
    flush.setSuspended(false);

    if (model.clearDisabledEffects())
        mainContent->refreshList(true);
    mainContent->onDeviceDisconnected(keepEditor);
    mainContent->setBusyText({});
    mainContent->setContentEnabled(true);
    // Opens the gate in handleMessage again, so the next pedal's messages are handled.
    syncErrorRaised = false;
    commandSyncFailed = false;

    if (protocolHandler != nullptr) {
        // The reset ends the old conversation; the version request given next is then the first
        // command of a new one.
        protocolHandler->reset();
        protocolHandler->sendCommand(versionRequest->serializeToBuffer());
    }
    // A disconnect can also be reported when no pedal was connected. In that case the user tab is
    // left alone and no event is logged.
    if (wasConnected) {
        if (catalogue::products::getLibraryProductIds().contains(model::AppModel::toContentProductId(lastProductId)))
            mainContent->resetUserTab();
        logEvent("midi disconnected");
    }
}

// Sorts a raw message in steps: other makers' frames are dropped, products not served pause the
// discovery, command protocol frames go to the bus, and the remaining commands go to the SysEx
// parser.
void ApplicationCore::onRawMidiMessage(const juce::MidiMessage& message) {
    const auto* frame = message.getRawData();
    const auto length = static_cast<size_t>(message.getRawDataSize());
    // Not ours at all (no SysEx, another maker, too short): nothing to do.
    if (frame == nullptr || !device::isOwnSysexFrame(frame, length))
        return;
    const int midiId = device::getMidiId(frame, length);

    // Comes before the test for a known product, so that a beta product activated by this very
    // frame is looked up after its activation.
    if (model.activateBetaProduct(midiId))
        mainContent->onBetaProductActivated();

    if (!model.isProductInContent(midiId) && model.getProductStates().indexOfProduct(midiId) < 0) {
        // Our maker's frame from a product this application does not serve.
        if (midiConnection != nullptr)
            midiConnection->suspendDiscovery();
        return;
    }

    const uint8_t command = frame[device::kCommandOffset];
    device::ByteArray payload;
    if (command == device::sysexCommand::kCommandProtocol) {
        // A negative result means that the payload could not be unpacked; the frame is dropped
        // without an answer.
        if (device::unpackFramePayload(payload, frame, length) < 0)
            return;
        const events::ReceivedCommandProtocolMessage received(
            std::make_shared<framework::serializer::SerializerGeneric>(
                payload.data(), static_cast<uint32_t>(payload.size()), framework::serializer::SerializerBuffer::kCopy));
        handleMessage(received);
        return;
    }
    if (device::unpackFramePayload(payload, frame, length) < 0)
        return;
    if (sysexParser != nullptr)
        sysexParser->dispatchSysexCommand(command, payload);
}

// The good end of the first answers: the window opens and edits may flow. Its counterpart is
// onCommandSyncError.
void ApplicationCore::onInitialRequestsHandled() {
    const juce::ScopedLock scope(appLock);
    commandSyncFailed = false;
    // Taken before the flush is released, so that the values the pedal has just reported count as
    // sent. In the other order a flush could send them back to it.
    tracking.snapshotSentValues();
    flush.setSuspended(false);
    mainContent->setBusyText({});
    mainContent->onDeviceReady();
    mainContent->setContentEnabled(true);
    // Put off until now, because onMidiDeviceConnected skips this check for products of the
    // command protocol.
    if (model.isFirmwareUpdateRequired())
        mainContent->showProductNeedsUpdate();
}

// The pedal never finished its first answers (or refused the version): the
// user is told, and the window stays usable. Edits are kept and wait in the
// command handler's queue until the pedal answers.
void ApplicationCore::onCommandSyncError() {
    // Unlike syncErrorRaised, this flag does not shut the gate in handleMessage. It makes the
    // enableUserInterface handler ignore requests to disable the window.
    commandSyncFailed = true;
    mainContent->setBusyText({});
    {
        const juce::ScopedLock scope(appLock);
        flush.setSuspended(false);
    }
    mainContent->setContentEnabled(true);
    mainContent->showNotice(kSyncErrorTitle, kPedalDidNotAnswerText);
}

// The limit is given in whole seconds, rounded down: 10000 ms reads as 10, and 2500 ms as 2.
juce::String ApplicationCore::firstAnswersWaitText(const juce::String& productName, int limitMs) {
    return "Waiting for the first answers of " + productName +
           ": the board and preset it plays, and its settings.\nWithout them after " + juce::String(limitMs / 1000) +
           " seconds, the app stops waiting and tells you.";
}

juce::String ApplicationCore::sendingText(const juce::String& presetName, const juce::String& productName,
                                          int limitMs) {
    return "Sending \"" + presetName + "\" to " + productName +
           ".\nThe window takes clicks again once the pedal has it, within " + juce::String(limitMs / 1000) +
           " seconds.";
}

// Drops the command silently without a connected pedal; sendLegacyCommand alone asks only whether
// a connection object exists.
void ApplicationCore::sendWhenConnected(uint8_t command, const device::ByteArray& payload) {
    if (model.isConnected())
        sendLegacyCommand(command, payload);
}

// True only if a pedal is connected and the connection has accepted the command. It does not mean
// that the pedal has finished calibrating.
bool ApplicationCore::sendExpressionPedalCalibration(bool toeDown) {
    // The pedal takes 1 for the toe-down end (maximum), 2 for the heel-down end.
    return model.isConnected() && sendLegacyCommand(kCalibrateExpressionPedal, {toeDown ? uint8_t{1} : uint8_t{2}});
}

// Sends through the bus and not directly, so a request passes the same gate and handler as any
// other. It has been handled when this call returns.
void ApplicationCore::sendRequest(framework::commandProtocol::CommandProtocolBase::Ptr request) {
    const events::SendCommandProtocolMessage message(std::move(request));
    handleMessage(message);
}

// False when there is no connection object, or when the connection does not take the command.
bool ApplicationCore::sendLegacyCommand(uint8_t command, const device::ByteArray& payload) {
    return midiConnection != nullptr && midiConnection->sendCommand(command, payload);
}

// The command handler reports the pedal's answers to writes here. The session id lets the receiver
// match an answer to its request; answers for presets and slots go to the sender, those for
// settings to the board move.
void ApplicationCore::onPresetWriteAnswered(uint32_t sessionId, int32_t resultCode) {
    sonocraftSender.onPresetWriteAnswered(sessionId, resultCode);
}

void ApplicationCore::onSlotAssignmentAnswered(uint32_t sessionId, int32_t resultCode) {
    sonocraftSender.onSlotAssignmentAnswered(sessionId, resultCode);
}

void ApplicationCore::onSettingsWriteAnswered(uint32_t sessionId, int32_t resultCode) {
    boardMove.onAnswered(sessionId, resultCode);
}

//==============================================================================
// Content

void ApplicationCore::onContentReady(const juce::String& picturesNotWritten) {
    // The version request is handed over before discovery resumes, so it is already with the
    // command handler when a pedal is found.
    if (protocolHandler != nullptr)
        protocolHandler->sendCommand(versionRequest->serializeToBuffer());
    if (midiConnection != nullptr)
        midiConnection->resumeDiscovery();
    if (browseState != nullptr)
        browseState->updateConnectedOnlyLists();
    mainContent->onContentReady();
    if (picturesNotWritten.isNotEmpty())
        mainContent->showStartReport(kPicturesNotWrittenTitle, picturesNotWritten, {});
    // These two come after the window has taken up the content, as both may put a message in front
    // of the user.
    showWhatsNewWhenDue();
    checkLibraryInBackground();
}

void ApplicationCore::checkLibraryInBackground() {
    // The report comes on the check's thread, possibly after the core has
    // gone: the message thread outlives both.
    model.getStorage().checkInBackgroundWhenDue(
        [&thread = messageThread, this, alive = std::weak_ptr<int>(lifetime)](const juce::String& report) {
            // An empty report means that the check found nothing, and the user is not bothered.
            if (report.isEmpty())
                return;
            thread.post([this, alive, report] {
                // Damage a request met first was told already.
                if (alive.lock() != nullptr && mainContent != nullptr && !std::exchange(libraryDamageTold, true))
                    mainContent->showStartReport(kLibraryDamagedTitle, report, {});
            });
        });
}

// The first start after an update sets the flag, but the notes are shown only in version 4.6.18.
// In 4.6.19, for example, the flag would be set and nothing would appear.
void ApplicationCore::showWhatsNewWhenDue() {
    if (model.isFirstStartAfterUpdate())
        model.setShowWhatsNewPopup(true);
    const auto& version = model.getVersion();
    if (model.getShowWhatsNewPopup() && version.major == 4 && version.minor == 6 && version.revision == 18)
        mainContent->showWhatsNew(version.makeReleaseNotes());
}

// Each kind of process has its own dialog, chosen by the progress id. An update with another id is
// ignored.
void ApplicationCore::onProgressUpdate(const juce::Message& message) {
    const auto* update = as<events::ProgressUpdateMessage>(message);
    if (update->progressID == events::ProgressUpdateMessage::kDownloadAllOnlineContent)
        mainContent->onContentProcessProgress(MainContentIf::ContentDialog::download, update->progress,
                                              update->message);
    else if (update->progressID == events::ProgressUpdateMessage::kActivatedBetaContentDownload)
        mainContent->onContentProcessProgress(MainContentIf::ContentDialog::downloadBeta, update->progress,
                                              update->message);
    else if (update->progressID == events::ProgressUpdateMessage::kCleanDatabaseAndDownload)
        mainContent->onContentProcessProgress(MainContentIf::ContentDialog::cleanDatabase, update->progress,
                                              update->message);
}

}  // namespace app
