/*
 * Checks that ContentServices hands on what the updater knows about versions. The test compares
 * its answers before and after a check against a served version list.
 */
#include "model/ContentServices.h"

#include "contentservice/ContentUpdaterFixture.h"

namespace {

class ContentServicesTest : public cloudtest::ContentUpdaterFixture {
protected:
    void SetUp() override {
        // The base class must be set up first, since the service is built on its updater and
        // settings.
        ContentUpdaterFixture::SetUp();
        service = std::make_unique<cloud::ServiceInterface>(*updater, *settings, messageThread);
        services = std::make_unique<model::ContentServices>(*service, *updater);
    }
    void TearDown() override {
        // Taken down in reverse order: each object refers to the ones created before it.
        services.reset();
        service.reset();
        ContentUpdaterFixture::TearDown();
    }

    std::unique_ptr<cloud::ServiceInterface> service;
    std::unique_ptr<model::ContentServices> services;
};

TEST_F(ContentServicesTest, TheVersionAnswerIsPassedOn) {
    EXPECT_FALSE(services->isUpdaterInitialised());
    EXPECT_FALSE(services->getVersionInfo().online);
    // The answer must be served before the check asks for it.
    serveVersions("9.0.0", {});
    updater->checkForUpdates(false);
    EXPECT_TRUE(services->getVersionInfo().online);
    EXPECT_TRUE(services->getVersionInfo().updateAvailable);
}

}  // namespace
