/*
 * Checks what the application model reports and keeps: version state, page filters, account
 * credentials, window and developer settings, and beta keys. Every test builds a model with
 * start(), drives it through its own methods and reads the result back through getters, the
 * settings object or the fixture's services object. The model uses that services object while it
 * runs, so a test can change the answers it gives or look at the calls it received without a
 * restart. A value that must exist before the start is written with a separate settings object
 * that is closed first.
 */
#include "model/AppModelFixture.h"

#include "catalogue/products/CatalogueLookups.h"
#include "storage/SettingsFileText.h"

using settings::AppSettings;

TEST_F(AppModelFixture, VersionCheckStates) {
    const auto model = start();
    // State 0 covers two situations, no check made yet and a check that found nothing newer, so
    // both rows give the same text. The last row sets required and available together and expects
    // 2, so required takes precedence over available. The offline text goes with state 3 and also
    // with state 2, where the services are online.
    const struct {
        bool initialised, online, required, available;
        int state;
        const char* versionText;
        bool offlineText;
    } cases[] = {
        {false, false, false, false, 0, "This is the latest version.", false},
        {true, false, false, false, 3, "", true},
        {true, true, false, false, 0, "This is the latest version.", false},
        {true, true, false, true, 1, "New version available!", false},
        {true, true, true, true, 2, "UPDATE REQUIRED!", true},
    };
    // One model serves all rows while the answers of its services change, so the getters must ask
    // the services at each call and not keep what they heard at the start.
    for (const auto& c : cases) {
        services.initialised = c.initialised;
        services.versionInfo = {c.online, c.required, c.available};
        EXPECT_EQ(model->getVersionCheckState(), c.state);
        EXPECT_EQ(model->getVersionCheckText().toStdString(), c.versionText);
        EXPECT_EQ(model->getOfflineModeText().isNotEmpty(), c.offlineText) << c.state;
    }
}

TEST_F(AppModelFixture, SettingsPageFilters) {
    const auto model = start();
    EXPECT_EQ(model->getBrowseFilter(), "ByProduct");
    EXPECT_EQ(model->getInstrumentFilter(), "All");
    model->setSettingsPageSetting(AppSettings::kBrowseFilter, "ByArtist");
    model->setSettingsPageSetting(AppSettings::kInstrumentFilter, "Bass");
    EXPECT_EQ(model->getBrowseFilter(), "ByArtist");
    EXPECT_EQ(model->getInstrumentFilter(), "Bass");
    // An empty instrument filter is not taken over; the last chosen value stays in force.
    model->setSettingsPageSetting(AppSettings::kInstrumentFilter, "");
    EXPECT_EQ(model->getInstrumentFilter(), "Bass");

    // An object without the property, and text that is not JSON, are left as they are.
    const struct {
        const char* text;
        const char* browse;
    } cases[] = {{R"({"AllGuitarOrBass": "Guitar"})", ""}, {"not json", ""}};
    for (const auto& c : cases) {
        // The text is stored directly, past the page setter. The first row is a valid object
        // without a browse entry: the setter replaces entries that exist and adds none, and the
        // getter then answers with an empty text, not with the default ByProduct.
        model->getSettings().setString(AppSettings::kSettingsPageSettings, c.text);
        model->setSettingsPageSetting(AppSettings::kBrowseFilter, "ByArtist");
        EXPECT_EQ(model->getSettingsPageSettingsText(), c.text);
        EXPECT_EQ(model->getBrowseFilter(), c.browse);
    }
}

TEST_F(AppModelFixture, CredentialsKeepIdentifierOnlyAndLogOutErasesAll) {
    const auto model = start();
    model->setShouldSaveAccountCredentials(true);
    model->saveAccountCredentials("user@example.org");
    ASSERT_TRUE(model->saveSessionToken("r:session"));
    EXPECT_EQ(model->getSavedSessionToken(), "r:session");

    // The password entry stays in the JSON with an empty value, so readers of this text still find
    // both entries.
    const juce::var saved = juce::JSON::parse(model->getSavedCredentialsJson());
    EXPECT_EQ(saved["accountIdentifier"].toString(), "user@example.org");
    EXPECT_EQ(saved["accountPassword"].toString(), "");
    // The order of the two entries in the text is fixed too. A missing identifier would give index
    // -1 and pass this comparison; the value check above rules that out.
    EXPECT_TRUE(model->getSavedCredentialsJson().indexOf("accountIdentifier") <
                model->getSavedCredentialsJson().indexOf("accountPassword"));

    // The settings must be flushed first, because the next check reads the file and not the values
    // in memory.
    ASSERT_TRUE(model->saveSettingsIfNeeded());
    const std::string content = storage::readSettingsFileBytes(model->getSettings().getFile());
    // Finding the identifier shows that the account settings did reach the file, which gives the
    // absence of the session token its meaning.
    EXPECT_NE(content.find("user@example.org"), std::string::npos);
    EXPECT_EQ(content.find("r:session"), std::string::npos);

    model->forgetAccount();
    EXPECT_EQ(model->getSettings().getString(AppSettings::kAccountIdentifier), "");
    EXPECT_EQ(model->getSavedSessionToken(), "");
}

TEST_F(AppModelFixture, NotStayingSignedInErasesStoredCredentials) {
    const auto model = start();
    model->setShouldSaveAccountCredentials(true);
    model->saveAccountCredentials("user");
    model->saveSessionToken("token");

    // With the choice switched off, saving works as erasing: the identifier and token stored above
    // must be gone afterwards, and the new token is refused with false.
    model->setShouldSaveAccountCredentials(false);
    model->saveAccountCredentials("user");
    EXPECT_FALSE(model->saveSessionToken("token-2"));
    EXPECT_EQ(model->getSettings().getString(AppSettings::kAccountIdentifier), "");
    EXPECT_EQ(model->getSavedSessionToken(), "");
}

TEST_F(AppModelFixture, WindowAndDeveloperSettings) {
    const auto model = start();
    EXPECT_EQ(model->getScreenGeometry(), juce::Rectangle<int>());
    model->saveScreenGeometry(10, 20, 1280, 800);
    EXPECT_EQ(model->getScreenGeometry(), juce::Rectangle<int>(10, 20, 1280, 800));

    // The popup starts out disabled, so the first toggle enables it.
    EXPECT_TRUE(model->getSettings().getBool(AppSettings::kDisableSlotPopup));
    model->toggleSlotPopupDisabled();
    EXPECT_FALSE(model->getSettings().getBool(AppSettings::kDisableSlotPopup));

    EXPECT_TRUE(model->getShowWhatsNewPopup());
    model->setShowWhatsNewPopup(false);
    EXPECT_FALSE(model->getShowWhatsNewPopup());

    model->setDeveloperXmlExportImportPath("");
    EXPECT_EQ(model->getDeveloperXmlExportImportPath(), juce::File());
    model->setDeveloperXmlExportImportPath(profile.getRoot().getFullPathName());
    EXPECT_EQ(model->getDeveloperXmlExportImportPath(), profile.getRoot());
}

// Gives two supported products the same beta key, so the tests can tell activation by key from
// activation by product.
class BetaKeysTest : public AppModelFixture {
protected:
    BetaKeysTest() {
        const auto supported = catalogue::products::getSupportedProductIds();
        first = supported.at(0);
        second = supported.at(1);
        // The lambda reads first and second only when it is called, and it needs both products to
        // be in the state list, since the looked-up states are used without a null check.
        prepareStates = [this](model::ProductStateList& states) {
            states.getState(states.indexOfProduct(first))->betaKey = "KEY1";
            states.getState(states.indexOfProduct(second))->betaKey = "KEY1";
        };
    }
    juce::String nameOf(int productId) const { return productStates->getProductName(productId); }
    int first = 0;
    int second = 0;
};

TEST_F(BetaKeysTest, UnsupportedKeysArePrunedAtStart) {
    {
        // The inner scope destroys this settings object before start(), so the model reads the
        // stored list from the same data folder. KEY1 belongs to prepared products and GONE to
        // none; the trailing separator must not produce an empty entry.
        settings::AppSettings settings(profile.getDataFolder(), clock);
        settings.setString(AppSettings::kActivatedBetaKeys, "GONE~|~KEY1~|~");
    }
    const auto model = start();
    EXPECT_EQ(model->getActivatedBetaKeys(), juce::StringArray({"KEY1"}));
}

TEST_F(BetaKeysTest, SharedKeyIsListedOnceAndNamesBothProducts) {
    const auto model = start();
    EXPECT_EQ(model->getProductBetaKeys(), juce::StringArray({"KEY1"}));
    EXPECT_FALSE(model->isProductBetaKeyActivated(first));
    model->activateProductBetaKey(first);
    // Only the first product was activated. The second counts as activated as well because it
    // carries the same key.
    EXPECT_TRUE(model->isProductBetaKeyActivated(second));
    EXPECT_EQ(model->getActivatedBetaProductNames(), juce::StringArray(nameOf(first), nameOf(second)));
    EXPECT_EQ(model->getExportProductChoices(), juce::Array<int>({first, second}));
    EXPECT_EQ(model->getProductBetaKey(-1), "");

    model->startBetaContentDownload();
    EXPECT_EQ(services.activatedBetaKeys, juce::StringArray({"KEY1"}));
    model->startAllBetaContentDownload();
    EXPECT_EQ(services.allBetaKeys, juce::StringArray({"KEY1"}));
}

TEST_F(BetaKeysTest, ActivationOnConnectionOnlyOutsidePublicBuilds) {
    // This model is a temporary and is gone at the end of the statement, before the beta model
    // starts on the same profile.
    EXPECT_FALSE(start()->activateBetaProduct(first));

    model::AppVersion beta;
    beta.flavour = "beta";
    const auto model = start(beta);
    EXPECT_TRUE(model->activateBetaProduct(first));
    // The result tells whether a key was newly activated. The second product shares KEY1, which is
    // active by now, so the answer is false, as it is for the unknown product -1.
    EXPECT_FALSE(model->activateBetaProduct(second));
    EXPECT_FALSE(model->activateBetaProduct(-1));
    EXPECT_EQ(model->getActivatedBetaKeys(), juce::StringArray({"KEY1"}));
}

TEST_F(AppModelFixture, ContentJobsAreStartedOnTheServices) {
    const auto model = start();
    model->startPublicContentDownload();
    model->startCleanDatabaseAndDownload();
    model->startDataThread();
    EXPECT_EQ(services.publicDownloads, 1);
    EXPECT_EQ(services.cleanDownloads, 1);
    EXPECT_EQ(services.dataThreadStarts, 1);
}
