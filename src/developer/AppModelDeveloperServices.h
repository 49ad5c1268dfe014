/*
 * Joins the two service interfaces of the developer tabs in one object, so that the database tabs
 * and the converter tab work on the same application model. Short lookups are answered inline by
 * the model, and the rest is done in the source file. The object keeps no state besides the
 * reference to the model.
 */
#pragma once

#include "developer/ConverterServicesIf.h"
#include "developer/DeveloperServicesIf.h"
#include "model/AppModel.h"

namespace developer {

// The developer tabs' services over the application model and its storage.
class AppModelDeveloperServices : public DeveloperServicesIf, public ConverterServicesIf {
public:
    // The artist under which the factory templates are stored.
    static constexpr const char* kTemplatesArtistName = "Zazired Arive";

    // The model is held by reference and not owned, so it must outlive this object and every call
    // made through either interface.
    explicit AppModelDeveloperServices(model::AppModel& appModel) : model(appModel) {}

    bool encryptDatabase() override;
    bool decryptDatabase() override;
    juce::Array<int> getExportProductChoices() const override { return model.getExportProductChoices(); }
    // Both interfaces declare this method with the same signature, so this one override serves
    // callers of either.
    juce::String getProductName(int productId) const override;
    juce::String getProductBetaKey(int productId) const override { return model.getProductBetaKey(productId); }
    juce::Result checkExportFolder(const juce::File& folder) const override;
    // The caller owns the build; destroying it removes its work files.
    std::unique_ptr<ReleaseContent> makeReleaseContent() override;

    std::vector<ProductItem> getProductItems(const juce::Array<int>& productIds) override;
    appdatabase::ArtistList getArtists(int productId, const juce::String& effectName) override;
    juce::String getTemplatesArtistName() const override { return kTemplatesArtistName; }
    std::optional<conversion::ConversionSummary> convertAll(const ShouldStop& shouldStop) override;
    conversion::SonocraftJsonExport::ExportResult exportJson(int originProductId, const juce::String& originEffect,
                                                             int destinationProductId,
                                                             const juce::String& destinationEffect,
                                                             const juce::String& artistKey) override;

private:
    // The library file the application works on.
    juce::File getLiveLibrary() const;

    model::AppModel& model;
};

}  // namespace developer
