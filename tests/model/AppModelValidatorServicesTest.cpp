#include "model/AppModelFixture.h"
#include "model/AppModelValidatorServices.h"

#include "catalogue/effects/ModelRegistry.h"
#include "conversion/SonocraftValidator.h"

// The validator over the running model: whole-database checks read the
// model's storage, report rows name the product, failures reach the usage log.
class AppModelValidatorServicesTest : public AppModelFixture {
protected:
    void SetUp() override {
        appModel = start();
        services = std::make_unique<model::AppModelValidatorServices>(*appModel, &usageLog);
        // The validator gets plain pointers, so the services and the storage must outlive it.
        validator.setServices({services.get(), &appModel->getStorage()});
    }

    // The order of these members matters: they are destroyed in reverse, first the validator, then
    // the services it points to, then the model both work on.
    std::unique_ptr<model::AppModel> appModel;
    std::unique_ptr<model::AppModelValidatorServices> services;
    conversion::SonocraftValidator validator;
};

TEST_F(AppModelValidatorServicesTest, TheWholeDatabaseCheckCountsEveryStoredPreset) {
    appdatabase::SonocraftList all;
    ASSERT_TRUE(appModel->getStorage().getAllSonocrafts(all));
    ASSERT_GT(all.size(), 0);
    validator.validateEntireDatabase();
    EXPECT_TRUE(
        validator.getReportText().contains("Total number of sonocrafts tested:     " + juce::String(all.size()) + "\n"))
        << validator.getReportText();
}

TEST_F(AppModelValidatorServicesTest, AnInvalidPresetIsNamedByItsProductAndSentAsAUsageEvent) {
    appdatabase::BE_Sonocraft preset;
    preset.id = "broken";
    preset.name = "Broken";
    preset.productId = storage::TestContentDatabase::kProductA;
    preset.sonocraftEffectName = "Marlin V4 Delay";
    preset.data = juce::MemoryBlock(4, true);  // far too short for any effect
    EXPECT_FALSE(validator.validateAndReport(preset, false));

    // The preset carries a content product id, while names are kept under the product's own id, so
    // it is translated first.
    const auto expectedName = appModel->getProductStates().getProductName(
        catalogue::effects::resolveContentProductId(storage::TestContentDatabase::kProductA));
    ASSERT_TRUE(expectedName.isNotEmpty());
    ASSERT_EQ(validator.getIssues().size(), 1);
    EXPECT_EQ(validator.getIssues()[0].productName, expectedName);

    const auto entries = usageLog.getEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "invalid sonocraft");
    EXPECT_EQ(entries[0].parameters["sonocraft_cmsId"], "broken");
    // Finding cd11 shows that the analytics dimensions travel with the event.
    EXPECT_TRUE(entries[0].parameters.containsKey("cd11"));
}
