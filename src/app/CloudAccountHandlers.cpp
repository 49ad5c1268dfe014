#include "app/CloudAccountHandlers.h"

#include "app/ApplicationCore.h"
#include "cloud/CloudAccountMessages.h"

namespace app {

CloudAccountHandlers::CloudAccountHandlers(ApplicationCore& core_, cloud::CloudAccountIf& account_,
                                           device::MessageThreadIf& messageThread)
    : core(core_), account(account_), retryTimer(messageThread.createTimer([this] { resumeKeptSession(); })) {}

void CloudAccountHandlers::resumeKeptSession() {
    retryTimer->stopTimer();
    const auto token = core.getModel().getSavedSessionToken();
    if (token.isEmpty() || account.isLoggedIn())
        return;
    // A request of the user's own goes first; a busy account would answer
    // this one "busy", as a failed log-in.
    if (account.isBusy() || !account.requestResumeSession(token))
        retryTimer->startTimer(kResumeRetryIntervalMs);
}

void CloudAccountHandlers::registerHandlers() {
    const auto add = [this](int type, void (CloudAccountHandlers::*handler)(const juce::String&)) {
        core.setHandler(type, [this, handler](const juce::Message& m) {
            if (const auto* event = dynamic_cast<const cloud::CloudAccountMessage*>(&m))
                (this->*handler)(event->getPayload());
        });
    };
    add(cloud::SignUpResponseReceivedMessage::kType, &CloudAccountHandlers::onLogInOrSignUpResponse);
    add(cloud::LogInResponseReceivedMessage::kType, &CloudAccountHandlers::onLogInOrSignUpResponse);
    add(cloud::UpdateArtistNameResponseReceivedMessage::kType, &CloudAccountHandlers::onProfileUpdateResponse);
    add(cloud::UpdateEmailResponseReceivedMessage::kType, &CloudAccountHandlers::onProfileUpdateResponse);
    add(cloud::UpdatePasswordResponseReceivedMessage::kType, &CloudAccountHandlers::onUpdatePasswordResponse);
    add(cloud::LogOutResponseReceivedMessage::kType, &CloudAccountHandlers::onLogOutResponse);
    add(cloud::ReadProfileResponseReceivedMessage::kType, &CloudAccountHandlers::onReadProfileResponse);
}

CloudAccountHandlers::Answer CloudAccountHandlers::parseAnswer(const juce::String& json) {
    juce::var parsed;
    if (juce::JSON::parse(json, parsed).failed() || parsed.getDynamicObject() == nullptr)
        return {};
    const auto isTrue = [&parsed](const char* key) { return parsed.getProperty(key, {}).toString() == "true"; };
    return {isTrue("succes"),       parsed.getProperty("message", {}).toString(),
            isTrue("pending"),      isTrue("followUp"),
            isTrue("sessionEnded"), isTrue("afterLogOut")};
}

// The password is never kept (the account holds none after its request); the
// session token lets the next start resume without it, while "Stay logged in"
// is on.
void CloudAccountHandlers::keepCredentials() {
    core.getModel().keepAccountSession(account.getLoginName(), account.getSessionToken());
}

// A kept session the backend refused is not tried again at every start.
void CloudAccountHandlers::forgetRefusedSession() {
    auto& model = core.getModel();
    if (const auto refused = account.getRefusedSessionToken();
        refused.isNotEmpty() && refused == model.getSavedSessionToken())
        model.saveSessionToken({});
}

void CloudAccountHandlers::onLogInOrSignUpResponse(const juce::String& json) {
    const auto answer = parseAnswer(json);
    if (answer.pending) {
        core.getMainContent().onSignUpPending(answer.message);
        return;
    }
    if (answer.success) {
        retryTimer->stopTimer();
        keepCredentials();
    } else if (account.isSessionKeptOffline()) {
        // Not a refusal: the session stays, and is tried again later.
        core.getMainContent().onSessionKeptOffline(answer.message);
        retryTimer->startTimer(kResumeRetryIntervalMs);
        return;
    } else {
        forgetRefusedSession();
    }
    core.getMainContent().onLoginResult(answer.message, answer.success);
}

void CloudAccountHandlers::onProfileUpdateResponse(const juce::String& json) {
    const auto answer = parseAnswer(json);
    if (answer.afterLogOut)
        core.getMainContent().onChangeEndedWithSession(answer.message);
    else if (answer.pending)
        core.getMainContent().onAccountChangePending(answer.message);
    else if (answer.sessionEnded)
        onSessionEnded(answer.message);
    else
        core.getMainContent().onAccountUpdateResult(answer.message);
}

void CloudAccountHandlers::onUpdatePasswordResponse(const juce::String& json) {
    const auto answer = parseAnswer(json);
    // The session the change may have brought is ended already: nothing to keep.
    if (answer.afterLogOut) {
        core.getMainContent().onChangeEndedWithSession(answer.message);
        return;
    }
    if (answer.pending) {
        core.getMainContent().onAccountChangePending(answer.message);
        return;
    }
    if (answer.sessionEnded) {
        onSessionEnded(answer.message);
        return;
    }
    // A new password comes with a new session, also when its answer came late.
    if (answer.success)
        keepCredentials();
    core.getMainContent().onPasswordUpdateResult(answer.message, answer.success);
}

// The first answer to a log-out says the session here has ended, also when
// the server has not answered: nothing is kept for the next start, as the
// user asked to leave. What the server made of it comes later and only
// changes what the login page says.
void CloudAccountHandlers::onLogOutResponse(const juce::String& json) {
    const auto answer = parseAnswer(json);
    if (answer.followUp) {
        core.getMainContent().onLogOutAnswered(answer.message);
        return;
    }
    retryTimer->stopTimer();
    auto& model = core.getModel();
    model.setShouldSaveAccountCredentials(false);
    model.forgetAccount();
    core.getMainContent().onLoggedOut(answer.message);
}

// The profile page shows what was read, or says why nothing was; a read a
// log-out cut short has nobody left to tell.
void CloudAccountHandlers::onReadProfileResponse(const juce::String& json) {
    const auto answer = parseAnswer(json);
    if (answer.afterLogOut)
        return;
    if (answer.sessionEnded)
        onSessionEnded(answer.message);
    else
        core.getMainContent().onAccountUpdateResult(answer.message);
}

void CloudAccountHandlers::onSessionEnded(const juce::String& message) {
    retryTimer->stopTimer();
    core.getModel().forgetAccount();
    core.getMainContent().onLoggedOut(message);
}

}  // namespace app
