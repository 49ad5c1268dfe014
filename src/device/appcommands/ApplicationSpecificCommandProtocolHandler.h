#pragma once

#include "device/appcommands/AppModelIf.h"
#include "device/appcommands/MainWindowIf.h"
#include "device/appcommands/PedalWriteAnswersIf.h"
#include "device/appcommands/SonocraftStoreIf.h"
#include "device/services/EventSinkIf.h"
#include "framework/commandProtocol/handler/CommandProtocolHandler.h"

#include <vector>

namespace device {

// The application's side of the pedalboard's command protocol: turns what
// the pedal reports or asks into changes of the content database, the
// application model and the views, into application events, and into the
// answers the pedal expects. Every hook runs on the message thread and
// delivers its events synchronously.
class ApplicationSpecificCommandProtocolHandler : public framework::commandProtocol::CommandProtocolHandler {
public:
    // What the handler works on; each must outlive it.
    struct Services {
        AppModelIf& model;
        SonocraftStoreIf& store;
        MainWindowIf& mainWindow;
        EventSinkIf& events;
        PedalWriteAnswersIf& writeAnswers;
    };

    ApplicationSpecificCommandProtocolHandler(framework::commandProtocol::ContextPtr context,
                                              framework::commandProtocol::TimerServiceIf& timers,
                                              const framework::commandProtocol::InitialRequestSourceIf& initialRequests,
                                              const framework::commandProtocol::ConnectionStateIf& connectionState,
                                              Services services);

    // Store a preset the pedal sends (command 34); true when it was stored.
    bool createSonocraftFromDevice(const framework::datamodel::Sonocraft& preset);
    bool updateSonocraftFromDevice(const framework::datamodel::Sonocraft& preset);
    // Shared by commands 93 and 94; always true.
    bool applySettingsGroups(const std::vector<framework::datamodel::SettingsGroup>& groups);

protected:
    void onVersionResponse(const framework::commandProtocol::command::VersionResponse& response) override;
    void onEffectReadResponse(const framework::commands::EffectReadResponse& response) override;
    void onAssignedSonocraftReadResponse(const framework::commands::AssignedSonocraftReadResponse& response) override;
    void onAssignedSonocraftUpdateRequest(const framework::commands::AssignedSonocraftUpdateRequest& request) override;
    void onAssignedSonocraftUpdateResponse(
        const framework::commands::AssignedSonocraftUpdateResponse& response) override;
    void onSonocraftReadResponse(const framework::commands::SonocraftReadResponse& response) override;
    void onSonocraftUpdateRequest(const framework::commands::SonocraftUpdateRequest& request) override;
    void onSonocraftUpdateResponse(const framework::commands::SonocraftUpdateResponse& response) override;
    void onSettingsReadResponse(const framework::commands::SettingsReadResponse& response) override;
    void onSettingsUpdateRequest(const framework::commands::SettingsUpdateRequest& request) override;
    void onSettingsUpdateResponse(const framework::commands::SettingsUpdateResponse& response) override;
    void onLiveSonocraftReadResponse(const framework::commands::LiveSonocraftReadResponse& response) override;
    void onLiveSonocraftUpdateRequest(const framework::commands::LiveSonocraftUpdateRequest& request) override;

private:
    // The effect-type name of a preset the pedal made here, when it passes the
    // checks of a device store (creator "local", data, effect, valid layout);
    // empty otherwise.
    juce::String checkedEffectTypeName(const framework::datamodel::Sonocraft& preset) const;
    void applyProductInfo(const framework::datamodel::SettingsGroup& group);
    void applySystemState(const framework::datamodel::SettingsGroup& group);

    AppModelIf& model;
    SonocraftStoreIf& store;
    MainWindowIf& mainWindow;
    EventSinkIf& events;
    PedalWriteAnswersIf& writeAnswers;
    // The session of the read of every effect type the pedal holds; 0 for none.
    uint32_t effectListSession = 0;
};

}  // namespace device
