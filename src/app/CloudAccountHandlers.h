#pragma once

#include "cloud/CloudAccountIf.h"

#include <juce_core/juce_core.h>

namespace app {

class ApplicationCore;

// Acts on the cloud account's answers (sign-up, log-in, profile and password
// changes, log-out): keeps or forgets the sign-in name and the session token
// in the model and tells the login and profile pages. Message thread only.
class CloudAccountHandlers {
public:
    // The success flag and the text of one answer.
    struct Answer {
        bool success = false;
        juce::String message;
    };

    CloudAccountHandlers(ApplicationCore& core, const cloud::CloudAccountIf& account);

    void registerHandlers();

    // Success only when "succes" is the text "true": a JSON boolean reads as
    // "1" or "0". Text that does not parse is a failure with no message.
    static Answer parseAnswer(const juce::String& json);

    void onLogInOrSignUpResponse(const juce::String& json);
    void onProfileUpdateResponse(const juce::String& json);
    void onUpdatePasswordResponse(const juce::String& json);
    void onLogOutResponse(const juce::String& json);

private:
    void keepCredentials();
    void forgetRefusedSession();

    ApplicationCore& core;
    const cloud::CloudAccountIf& account;
};

}  // namespace app
