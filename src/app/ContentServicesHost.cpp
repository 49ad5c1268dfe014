/*
 * Wires the content updater, its service and the model's view of both together, and takes them
 * apart in the reverse direction. The updater reaches back into this object and the model through
 * callbacks, which is why the order of teardown matters.
 */
#include "app/ContentServicesHost.h"

namespace app {

ContentServicesHost::ContentServicesHost(model::AppModel& model_, device::MessageThreadIf& messageThread,
                                         analytics::UsageLogIf* usageLog,
                                         const appdatabase::ResourceProviderIf* resources)
    : model(model_), validatorServices(model_, usageLog) {
    // Report rows name their product; rejected downloads are usage events.
    const conversion::SonocraftValidator::Services validation{&validatorServices, &model.getStorage()};
    validator.setServices(validation);
    cloud::ContentUpdater::Services services;
    services.resources = resources;
    services.validation.shared = &validator;
    // `validation` is captured by value, so validators made after the constructor has returned
    // still get valid pointers to the shared services and storage.
    services.validation.makeValidator = [validation] {
        return std::make_unique<conversion::SonocraftValidator>(validation);
    };
    services.writeValidationReport = [this](const juce::String& title) { validator.writeReport(title); };
    services.isFirstStartAfterUpdate = [this] { return model.isFirstStartAfterUpdate(); };
    services.usageLog = usageLog;
    services.analyticsDimensions = [this] {
        juce::StringPairArray dimensions;
        return model.getAnalyticsDimensions(dimensions);
    };
    // `services` is moved from here, so every field has to be set above this line.
    updater = std::make_unique<cloud::ContentUpdater>(model.getSettings(), std::move(services));
    updater->setDatabase(&model.getStorage().getDBal());
    service = std::make_unique<cloud::ServiceInterface>(*updater, model.getSettings(), messageThread);
    contentServices = std::make_unique<model::ContentServices>(*service, *updater);
    model.attachContentServices(contentServices.get(), &updater->getCache());
}

ContentServicesHost::~ContentServicesHost() {
    // The threads use the updater and the model's database: they end first.
    service->setListener(nullptr);
    service.reset();
    // The model lets go of its pointers while their targets still exist; the objects are destroyed
    // only after that.
    model.attachContentServices(nullptr, nullptr);
    contentServices.reset();
    updater.reset();
}

}  // namespace app
