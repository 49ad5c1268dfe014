#pragma once

#include "app/ChangeTracking.h"
#include "app/PedalSenderIf.h"
#include "framework/datamodel/SonocraftModifiableParameter.h"
#include "model/AppModel.h"

#include <atomic>
#include <functional>

namespace app {

// The live parameter flush: when the application's timer 6 runs after an
// edit, it sends the parameter values and modifier rows of the edited
// SonoCraft that changed since they were last sent, one update each; and the
// sends of a single value and of a status parameter.
class ParameterFlush {
public:
    static constexpr uint8_t kSetParameterCommand = 0x0D;
    static constexpr uint8_t kStatusCommitCommand = 0x11;

    // `scheduleFlush` asks for a flush soon: told when a full resend is asked
    // for and when the flush is let go again, as the model tells it of edits.
    ParameterFlush(juce::CriticalSection& appLock, model::AppModel& model, ChangeTracking& tracking,
                   PedalSenderIf& sender, std::function<void()> scheduleFlush);

    // True when every edit so far has been sent to a pedal that never answers
    // one (of the legacy protocol): nothing more will tell that it has them.
    bool flushChangedParameters();
    // Sends one value of the given slot; true when the legacy form was sent.
    bool sendParameterValue(const model::ParameterValue& entry, int slot);
    void toggleStatusParameter(uint8_t groupId, uint8_t valueIndex, uint8_t newValue);

    // The next flush sends every tracked value, changed or not.
    void requestFullParameterResend();
    bool isFullResendPending() const { return forceFullParameterSend; }
    // While suspended the flush sends nothing; what was edited meanwhile goes
    // with the flush after it is let go.
    void setSuspended(bool suspended);
    bool isSuspended() const { return parameterFlushSuspended; }

    // Row r of a modifier as the pedal takes it: its target section and
    // parameter (active only when both are set) and its curve points.
    static framework::datamodel::SonocraftModifiableParameter makeModifierRow(model::ModifierModel& modifier, int row);

    // Legacy payload of command 0x0D for one value.
    static device::ByteArray makeLegacyParameterPayload(const model::ParameterValue& entry, bool withPresetBlock,
                                                        int presetProductId, int presetEffectId);

private:
    int trackingSlot() const;
    bool connectedSpeaksCommandProtocol() const;
    void commandProtocolModifierPass(ChangeTracking::SlotModifiers& entry, const juce::StringArray& names,
                                     const juce::String& effectName);
    void legacyModifierPass(ChangeTracking::SlotModifiers& entry, const juce::StringArray& names);

    juce::CriticalSection& appLock;
    model::AppModel& model;
    ChangeTracking& tracking;
    PedalSenderIf& sender;
    const std::function<void()> scheduleFlush;
    std::atomic<bool> forceFullParameterSend{false};
    std::atomic<bool> parameterFlushSuspended{false};
};

}  // namespace app
