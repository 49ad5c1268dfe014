#pragma once

#include "cloud/CloudAccountIf.h"

#include "device/services/MessageThreadIf.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace app {

class ApplicationCore;

// Acts on the cloud account's answers (sign-up, log-in, profile and password
// changes, log-out, reads of the profile): keeps or forgets the sign-in name
// and the session token in the model and tells the login and profile pages.
// Resumes the session kept from an earlier run, and keeps trying while the
// backend cannot answer. Message thread only.
class CloudAccountHandlers {
public:
    // How long a session kept offline waits for its next try.
    static constexpr int kResumeRetryIntervalMs = 30000;

    // The success flag and the text of one answer, and where it stands
    // among the answers to its request (see CloudAccountMessages.h).
    struct Answer {
        bool success = false;
        juce::String message;
        bool pending = false;
        bool followUp = false;
        bool sessionEnded = false;
        bool afterLogOut = false;
    };

    CloudAccountHandlers(ApplicationCore& core, cloud::CloudAccountIf& account, device::MessageThreadIf& messageThread);

    void registerHandlers();
    // Asks the account to continue the kept session, if one is kept and
    // nobody is signed in; while the account is busy, tries again later.
    void resumeKeptSession();

    // Success only when "succes" is the text "true": a JSON boolean reads as
    // "1" or "0"; the same for the other marks. Text that does not parse is a
    // failure with no message.
    static Answer parseAnswer(const juce::String& json);

    void onLogInOrSignUpResponse(const juce::String& json);
    void onProfileUpdateResponse(const juce::String& json);
    void onUpdatePasswordResponse(const juce::String& json);
    void onLogOutResponse(const juce::String& json);
    void onReadProfileResponse(const juce::String& json);

private:
    void keepCredentials();
    void forgetRefusedSession();
    // The server ended the session (found out after a change): gone here too.
    void onSessionEnded(const juce::String& message);
    ApplicationCore& core;
    cloud::CloudAccountIf& account;
    const std::unique_ptr<device::TimerIf> retryTimer;
};

}  // namespace app
