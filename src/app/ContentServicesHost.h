#pragma once

#include "cloud/content/ContentUpdater.h"
#include "cloud/content/ServiceInterface.h"
#include "conversion/SonocraftValidator.h"
#include "model/AppModel.h"
#include "model/AppModelValidatorServices.h"
#include "model/ContentServices.h"

#include <memory>

namespace app {

// The running application's content services: the content updater over the
// model's settings and database, its worker threads, and the model's view of
// both. Built after the model and attached to it; the worker threads stop
// before the updater goes, and both are detached before the model goes.
class ContentServicesHost {
public:
    // resources: the shipped image archives unpacked at first use (may be null).
    ContentServicesHost(model::AppModel& model, device::MessageThreadIf& messageThread, analytics::UsageLogIf* usageLog,
                        const appdatabase::ResourceProviderIf* resources);
    ~ContentServicesHost();

    ContentServicesHost(const ContentServicesHost&) = delete;
    ContentServicesHost& operator=(const ContentServicesHost&) = delete;

    // Where the threads report (the event bus); set before the model starts them.
    void setListener(cloud::ContentServiceEventsIf* listener) { service->setListener(listener); }

    cloud::ContentUpdater& getUpdater() { return *updater; }
    cloud::ServiceInterface& getService() { return *service; }

private:
    model::AppModel& model;
    model::AppModelValidatorServices validatorServices;
    conversion::SonocraftValidator validator;
    std::unique_ptr<cloud::ContentUpdater> updater;
    std::unique_ptr<cloud::ServiceInterface> service;
    std::unique_ptr<model::ContentServices> contentServices;
};

}  // namespace app
