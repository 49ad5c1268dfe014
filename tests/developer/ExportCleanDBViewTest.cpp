#include "developer/ZaziredAriveExportCleanDBView.h"
#include "storage/TemporaryProfile.h"
#include "ui/ComponentRendering.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class FakeDeveloperServices : public developer::DeveloperServicesIf {
public:
    bool encryptDatabase() override { return true; }
    bool decryptDatabase() override { return true; }
    juce::Array<int> getExportProductChoices() const override { return {7, 0, 9, 11}; }
    juce::String getProductName(int id) const override { return names.count(id) != 0 ? names.at(id) : ""; }
    juce::String getProductBetaKey(int id) const override { return keys.count(id) != 0 ? keys.at(id) : ""; }
    bool rebuildContent() override {
        steps.add("rebuild");
        return rebuildSucceeds;
    }
    bool downloadBetaContent(const juce::String& key) override {
        steps.add("beta " + key);
        return key != failingKey;
    }
    juce::Result exportReleaseContentTo(const juce::File&) override {
        steps.add("export");
        return exportSucceeds ? juce::Result::ok() : juce::Result::fail("Could not make the segment files.");
    }

    std::map<int, juce::String> names{{0, "Zero"}, {7, "Alpha"}, {9, "Beta"}, {11, ""}};
    std::map<int, juce::String> keys{{7, "shared"}, {9, "shared"}};
    juce::StringArray steps;
    bool rebuildSucceeds = true;
    bool exportSucceeds = true;
    juce::String failingKey;
};

using View = developer::ZaziredAriveExportCleanDBView;

class ExportCleanDBViewTest : public ::testing::Test {
protected:
    void SetUp() override { juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel); }
    void TearDown() override { juce::LookAndFeel::setDefaultLookAndFeel(nullptr); }

    juce::ScopedJuceInitialiser_GUI juce;
    ui::qz_LookAndFeel lookAndFeel;
    FakeDeveloperServices services;
    storage::TemporaryProfile profile;
};

}  // namespace

TEST_F(ExportCleanDBViewTest, OffersNamedProductsAndListsEachChoiceOnce) {
    View view(services);
    EXPECT_EQ(view.getProductChoices(), juce::Array<int>({7, 9}));
    EXPECT_EQ(view.getProductBox().getNumItems(), 2);
    EXPECT_EQ(view.getSelectionText(), View::kNoSelectionText);

    view.selectProduct(9);
    view.selectProduct(7);
    view.selectProduct(9);
    view.selectProduct(0);
    EXPECT_EQ(view.getSelectedProducts(), juce::Array<int>({9, 7}));
    EXPECT_EQ(view.getSelectionText(),
              "The following has been selected for beta-content download: \"Beta\", \"Alpha\".");

    view.setBounds(0, 0, 900, 400);
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(view, juce::Colour(0xff16323f)), "developer-export-clean-db.png"));

    view.resetSelection();
    EXPECT_TRUE(view.getSelectedProducts().isEmpty());
    EXPECT_EQ(view.getSelectionText(), View::kNoSelectionText);
}

TEST_F(ExportCleanDBViewTest, StepsAndTheirMessages) {
    const juce::File folder = profile.getDataFolder();
    const struct {
        const char* name;
        bool chooseFolder;
        bool rebuild;
        juce::String failingKey;
        bool exportOk;
        juce::String result;
        juce::StringArray steps;
    } cases[] = {
        {"cancelled", false, true, {}, true, View::kNoFolderText, {}},
        {"rebuild fails", true, false, {}, true, View::kRebuildFailedText, {"rebuild"}},
        {"beta fails", true, true, "shared", true, View::kBetaFailedText, {"rebuild", "beta shared"}},
        {"export fails",
         true,
         true,
         {},
         false,
         juce::String(View::kExportFailedText) + "Could not make the segment files.",
         {"rebuild", "beta shared", "export"}},
        {"succeeds",
         true,
         true,
         {},
         true,
         View::kSucceededText + folder.getFullPathName(),
         {"rebuild", "beta shared", "export"}},
    };
    for (const auto& c : cases) {
        services.steps.clear();
        services.rebuildSucceeds = c.rebuild;
        services.failingKey = c.failingKey;
        services.exportSucceeds = c.exportOk;
        View view(services);
        view.selectProduct(7);
        view.selectProduct(9);  // same key as 7: one download
        view.exportCleanDatabaseTo(c.chooseFolder ? folder : juce::File());
        EXPECT_EQ(view.getResultText(), c.result) << c.name;
        EXPECT_EQ(services.steps, c.steps) << c.name;
    }
}

TEST_F(ExportCleanDBViewTest, WithoutChoicesNoBetaContentIsFetched) {
    View view(services);
    view.exportCleanDatabaseTo(profile.getDataFolder());
    EXPECT_EQ(services.steps, juce::StringArray({"rebuild", "export"}));
}
