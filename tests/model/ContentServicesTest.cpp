#include "model/ContentServices.h"

#include "contentservice/ContentUpdaterFixture.h"

namespace {

class ContentServicesTest : public cloudtest::ContentUpdaterFixture {
protected:
    void SetUp() override {
        ContentUpdaterFixture::SetUp();
        service = std::make_unique<cloud::ServiceInterface>(*updater, *settings, messageThread);
        services = std::make_unique<model::ContentServices>(*service, *updater);
    }
    void TearDown() override {
        services.reset();
        service.reset();
        ContentUpdaterFixture::TearDown();
    }

    std::unique_ptr<cloud::ServiceInterface> service;
    std::unique_ptr<model::ContentServices> services;
};

TEST_F(ContentServicesTest, DirectDownloadsUseTheBetaKeyAndReachTheLibrary) {
    EXPECT_FALSE(services->isUpdaterInitialised());
    EXPECT_FALSE(services->getVersionInfo().online);
    serveVersions("9.0.0", {});
    updater->checkForUpdates(false);
    EXPECT_TRUE(services->getVersionInfo().online);
    EXPECT_TRUE(services->getVersionInfo().updateAvailable);

    services->setBetaKey("beta-7");
    server->reset();
    bool changed = false;
    ASSERT_TRUE(services->downloadContentXml(changed, true));
    EXPECT_TRUE(changed);
    for (const auto& request : server->getRequests())
        EXPECT_EQ(request.key, "beta-7");

    // The public content, which this service holds.
    services->resetBetaKeyToDefault();
    EXPECT_EQ(updater->getBetaKey(), updater->getDefaultBetaKey());
    ASSERT_TRUE(services->downloadContentXml(changed, false));
    services->updateDatabaseFromXml(true);
    EXPECT_GE(count("sonocraft"), 300);
    EXPECT_FALSE(services->downloadMissingImages());  // the service holds no pictures
}

}  // namespace
