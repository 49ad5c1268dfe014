#include "app/MainContentComponent.h"

namespace app {

void MainContentComponent::onLoginResult(const juce::String& text, bool success) {
    const bool skipped = loginPage.takeSkippedRequest();
    if (success) {
        // What the profile said was of the session before.
        profilePage.clearStatusText();
        accountOffline = false;
        setPagesEnabled(true);
        showLibrarian();
    } else if (skipped) {
        // The user went on without waiting: the refusal waits on the page for the next visit.
        loginPage.setStatusText(text);
    } else {
        loginPage.show();
        loginPage.setStatusText(text);
    }
    showAccountState();
}

void MainContentComponent::onSessionKeptOffline(const juce::String& text) {
    accountOffline = true;
    offlineNotice = text;
    showAccountState();
}

void MainContentComponent::showAccountState() {
    if (libraryPane == nullptr)
        return;
    if (services.account.isLoggedIn()) {
        libraryPane->setAccountState(services.account.getLoginName(), false);
    } else if (accountOffline) {
        const auto kept = juce::JSON::parse(services.preferences.getAccountCredentialsJson());
        libraryPane->setAccountState(kept["accountIdentifier"].toString(), true);
    } else {
        libraryPane->setAccountState({}, false);
    }
}

// A change still waiting on the profile page waits no more: its session has gone.
void MainContentComponent::onLoggedOut(const juce::String& text) {
    accountOffline = false;
    showAccountState();
    profilePage.setStatusText({});
    profilePage.setVisible(false);
    loginPage.resetForLogIn();
    loginPage.show();
    loginPage.setStatusText(text);
}

// Refused or made, the change has ended: the page keeps none of its passwords.
void MainContentComponent::onPasswordUpdateResult(const juce::String& text, bool) {
    profilePage.setStatusText(text);
    profilePage.setEnabled(true);
}

// The fields show what the account holds: a refused change's text goes.
void MainContentComponent::onAccountUpdateResult(const juce::String& text) {
    profilePage.setStatusText(text);
    profilePage.refreshFromAccount();
    profilePage.setEnabled(true);
}

void MainContentComponent::onAccountChangePending(const juce::String& text) {
    profilePage.showWaiting(text);
}

// The login page keeps waiting, Skip still at hand; skipped, the text waits
// there for the next visit.
void MainContentComponent::onSignUpPending(const juce::String& text) {
    loginPage.setStatusText(text);
}

// Signed in again meanwhile, the login page is not for this any more; a
// request sent from it since keeps the status for its own answer.
void MainContentComponent::onLogOutAnswered(const juce::String& text) {
    if (!services.account.isLoggedIn())
        loginPage.showLogOutAnswer(text);
}

// The profile page waits no more; the login page, where the log-out led,
// says what came of the change.
void MainContentComponent::onChangeEndedWithSession(const juce::String& text) {
    profilePage.setStatusText({});
    if (!services.account.isLoggedIn())
        loginPage.setChangeNote(text);
}

}  // namespace app
