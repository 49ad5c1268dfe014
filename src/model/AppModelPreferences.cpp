/*
 * Answers questions about the version check, the saved preferences, the account and the analytics
 * values, mostly by reading and writing the settings directly. The version texts are all derived
 * from one state number. The settings page keeps its values together as JSON text under a single
 * setting, which is parsed again for each access. Account data is split: the identifier goes to
 * the settings and the session token to its own store, and one flag decides whether either is
 * kept.
 */
#include "model/AppModel.h"

namespace model {

namespace {

using settings::AppSettings;

juce::String textOrNotAvailable(const juce::String& text) {
    return text.isEmpty() ? juce::String(AppModel::kNotAvailable) : text;
}

}  // namespace

// ---- version check ----

int AppModel::getVersionCheckState() const {
    // The states are 0 for up to date, 1 for an update available, 2 for an update required and 3
    // for offline. Before the updater is initialised the answer is also 0, so 0 can mean that
    // nothing has been checked yet.
    if (contentServices == nullptr || !contentServices->isUpdaterInitialised())
        return 0;
    const AppVersionInfo info = contentServices->getVersionInfo();
    // A required update wins over an available one, and both win over being offline. With both
    // flags set and no connection the result is 2.
    if (info.updateRequired)
        return 2;
    if (info.updateAvailable)
        return 1;
    return info.online ? 0 : 3;
}

// State 3 has no text here; getOfflineModeText() supplies it. State 2 has a text in both.
juce::String AppModel::getVersionCheckText() const {
    switch (getVersionCheckState()) {
        case 0:
            return "This is the latest version.";
        case 1:
            return "New version available!";
        case 2:
            return "UPDATE REQUIRED!";
        default:
            return {};
    }
}

juce::String AppModel::getOfflineModeText() const {
    switch (getVersionCheckState()) {
        case 2:
            return "In offline mode: You can keep using this software, but you cannot access new artist SonoCrafts "
                   "until you have updated to the new software version.";
        case 3:
            return "In offline mode: There is currently not access to the SonoCraft server via the Internet, so you "
                   "cannot access new artist SonoCrafts.";
        default:
            return {};
    }
}

juce::String AppModel::getLatestVersionUrl() const {
    return settings->getString(AppSettings::kLatestVersionUrl);
}

// ---- settings-page state ----

void AppModel::setSettingsPageSetting(const juce::String& property, const juce::String& value) {
    // Text that is not a JSON object leaves no object to change, and the call then does nothing.
    const juce::var parsed = juce::JSON::parse(getSettingsPageSettingsText());
    auto* object = parsed.getDynamicObject();
    // Only properties already present can be changed, so an unknown name does not add an entry. An
    // empty value is ignored and the old one stays.
    if (object == nullptr || !object->hasProperty(property) || value.isEmpty())
        return;
    // The object belongs to the parsed value, so changing it here also changes what is written out
    // on the next line.
    object->setProperty(property, value);
    settings->setString(AppSettings::kSettingsPageSettings, juce::JSON::toString(parsed, false, 15));
}

juce::String AppModel::getSettingsPageSettingsText() const {
    return settings->getString(AppSettings::kSettingsPageSettings);
}

// Gives an empty string both for a missing property and for text that cannot be parsed.
juce::String AppModel::readSettingsPageProperty(const juce::String& property) const {
    const juce::var parsed = juce::JSON::parse(getSettingsPageSettingsText());
    auto* object = parsed.getDynamicObject();
    if (object == nullptr || !object->hasProperty(property))
        return {};
    return object->getProperty(property).toString();
}

juce::String AppModel::getBrowseFilter() const {
    return readSettingsPageProperty(AppSettings::kBrowseFilter);
}

juce::String AppModel::getInstrumentFilter() const {
    return readSettingsPageProperty(AppSettings::kInstrumentFilter);
}

void AppModel::setShowWhatsNewPopup(bool show) {
    settings->setBool(AppSettings::kShowWhatsNew, show);
}

bool AppModel::getShowWhatsNewPopup() const {
    return settings->getBool(AppSettings::kShowWhatsNew);
}

juce::Rectangle<int> AppModel::getScreenGeometry() const {
    // The rectangle takes position before size, so the order of these four reads matters.
    return {settings->getInt(AppSettings::kScreenPositionX), settings->getInt(AppSettings::kScreenPositionY),
            settings->getInt(AppSettings::kScreenSizeWidth), settings->getInt(AppSettings::kScreenSizeHeight)};
}

void AppModel::saveScreenGeometry(int x, int y, int width, int height) {
    settings->setInt(AppSettings::kScreenSizeWidth, width);
    settings->setInt(AppSettings::kScreenSizeHeight, height);
    settings->setInt(AppSettings::kScreenPositionX, x);
    settings->setInt(AppSettings::kScreenPositionY, y);
}

bool AppModel::getAppClosedWhileMaximized() const {
    return settings->getBool(AppSettings::kClosedWhileMaximized);
}

void AppModel::setAppClosedWhileMaximized(bool maximized) {
    settings->setBool(AppSettings::kClosedWhileMaximized, maximized);
}

void AppModel::toggleSlotPopupDisabled() {
    settings->setBool(AppSettings::kDisableSlotPopup, !settings->getBool(AppSettings::kDisableSlotPopup));
}

juce::String AppModel::getClientId() const {
    return settings->getString(AppSettings::kClientId);
}

void AppModel::setClientId(const juce::String& id) {
    settings->setString(AppSettings::kClientId, id);
}

void AppModel::setDeveloperXmlExportImportPath(const juce::String& path) {
    settings->setString(AppSettings::kDeveloperXmlPath, path);
}

juce::File AppModel::getDeveloperXmlExportImportPath() const {
    const juce::String path = settings->getString(AppSettings::kDeveloperXmlPath);
    // An empty or relative path gives an empty File, because JUCE expects absolute paths here.
    return juce::File::isAbsolutePath(path) ? juce::File(path) : juce::File();
}

// ---- account ----

void AppModel::saveAccountCredentials(const juce::String& identifier) {
    // With saving turned off, an identifier kept earlier is overwritten with an empty one.
    settings->setString(AppSettings::kAccountIdentifier, getShouldSaveAccountCredentials() ? identifier : "");
    // The password is blanked on every save, whatever the flag says.
    settings->setString(AppSettings::kAccountPassword, {});
}

// Changes only the flag. An identifier or token already kept stays until the next save or
// forgetAccount().
void AppModel::setShouldSaveAccountCredentials(bool shouldSave) {
    settings->setBool(AppSettings::kShouldSaveAccountCredentials, shouldSave);
}

bool AppModel::getShouldSaveAccountCredentials() const {
    return settings->getBool(AppSettings::kShouldSaveAccountCredentials);
}

juce::String AppModel::getSavedCredentialsJson() const {
    // The object is reference counted and is owned by the var made from it in the return
    // statement.
    auto* object = new juce::DynamicObject();
    object->setProperty(AppSettings::kAccountIdentifier, settings->getString(AppSettings::kAccountIdentifier));
    // The password property is present but empty, so readers of the JSON still find the field.
    object->setProperty(AppSettings::kAccountPassword, juce::String());
    return juce::JSON::toString(juce::var(object));
}

// With saving turned off, any earlier token is erased and the result is false, so false does not
// always mean that writing failed.
bool AppModel::saveSessionToken(const juce::String& token) {
    if (!getShouldSaveAccountCredentials()) {
        sessionTokens.erase();
        return false;
    }
    return sessionTokens.save(token);
}

juce::String AppModel::getSavedSessionToken() const {
    return sessionTokens.load();
}

// Both steps read the same flag, so the identifier and the token are either both offered for
// keeping or both removed.
void AppModel::keepAccountSession(const juce::String& identifier, const juce::String& token) {
    saveAccountCredentials(identifier);
    saveSessionToken(token);
}

void AppModel::forgetAccount() {
    settings->setString(AppSettings::kAccountIdentifier, {});
    settings->setString(AppSettings::kAccountPassword, {});
    sessionTokens.erase();
}

// ---- analytics ----

juce::StringPairArray& AppModel::getAnalyticsDimensions(juce::StringPairArray& dimensions) const {
    // All eleven entries are filled first and overwritten below where a value is known, so none is
    // missing from the result.
    for (int n = 1; n <= 11; ++n)
        dimensions.set("cd" + juce::String(n), kNotAvailable);

    // While connected, cd3 is an empty string rather than the not-available text.
    if (connected) {
        dimensions.set("cd1", juce::String(getConnectedProductId()));
        dimensions.set("cd2", textOrNotAvailable(productStates->getCurrentModelName()));
        dimensions.set("cd3", "");
    }

    if (const auto selected = storage->getCurrentSonocraft()) {
        dimensions.set("cd4", selected->id);
        // For a user's own preset, cd5 and cd6 keep the not-available text, so its name and artist
        // are not reported; its id and product still are.
        if (!selected->isUser) {
            dimensions.set("cd5", selected->name);
            dimensions.set("cd6", selected->artist != nullptr ? selected->artist->name : juce::String(kNotAvailable));
        }
        dimensions.set("cd7", selected->product != nullptr ? selected->product->name : juce::String(kNotAvailable));
    }

    dimensions.set("cd8", operatingSystemName);
    dimensions.set("cd9", platformName);
    dimensions.set("cd10", applicationVersion);
    dimensions.set("cd11", buildIdentifier);
    return dimensions;
}

}  // namespace model
