/*
 * Checks an AppModelEditorHost over a started application model. The first test compares its
 * answers with the model's own before and after a product is connected; the second drives preset
 * loads and selections through the model and reads back which preset the host reports as edited.
 * The host is built once per test, so its answers have to follow changes made to the model
 * afterwards.
 */
#include "ui/editor/AppModelEditorHost.h"

#include "model/AppModelFixture.h"
#include "model/ModelTestProducts.h"

#include <gtest/gtest.h>

namespace ui::editor {
namespace {

class AppModelEditorHostTest : public AppModelFixture {};

TEST_F(AppModelEditorHostTest, ReadsTheApplicationModel) {
    auto model = start();
    AppModelEditorHost host(*model);
    EXPECT_EQ(host.getEditedSonocraftName(), "");
    EXPECT_FALSE(host.isEditedSonocraftUser());
    EXPECT_FALSE(host.isEditedSonocraftFactory());

    model->setConnectedProduct(true, 8);  // a delay pedal with an editor
    model->getProductStates().connectProduct(8);
    EXPECT_EQ(host.currentProductHasEditor(), model->currentProductEditorAvailable());
    EXPECT_TRUE(host.currentProductHasEditor());
    EXPECT_EQ(host.currentProductHasDipSwitches(), model->currentProductShowsProductSettingsTab());
    EXPECT_EQ(host.currentProductHasExpressionPedal(), model->currentProductHasExpressionPedal());

    // The host has no such setting to offer here: the read and the write both have to say so by
    // returning false.
    int value = -1;
    EXPECT_FALSE(host.getSettingValueIndex("Product", "Kill dry", value));
    EXPECT_FALSE(host.setSettingValue("Product", "Kill dry", 1));
}

// The editor names, and a save writes, the preset the slot was loaded with:
// whatever the library selects later, and a preset the slot cannot take,
// leave it the edited one until another is loaded.
TEST_F(AppModelEditorHostTest, TheEditedPresetIsTheOneLoadedWhateverIsSelectedSince) {
    auto model = start();
    AppModelEditorHost host(*model);
    model->setConnectedProduct(true, kMarlin);
    juce::String mine;
    ASSERT_TRUE(model->copyUserSonocraft("f1", "Mine", mine).isStored());
    // The rows run in order on one model, so each starts from the state the last one left. The
    // user copy is made first because the table takes the value of mine, the id filled in by the
    // copy, at the moment it is built.
    const struct {
        const char* what;
        std::function<void()> step;
        juce::String id, name;
        bool user;
    } steps[] = {
        {"its factory preset loaded", [&] { EXPECT_TRUE(model->loadSonocraftForEditing("f1")); }, "f1", "Factory One",
         false},
        {"another product's preset selected", [&] { model->getStorage().setCurrentSonocraft("f2"); }, "f1",
         "Factory One", false},
        {"another product's preset refused", [&] { EXPECT_FALSE(model->loadSonocraftForEditing("f2")); }, "f1",
         "Factory One", false},
        {"a user preset loaded", [&] { EXPECT_TRUE(model->loadSonocraftForEditing(mine)); }, mine, "Mine", true},
        {"the factory preset selected", [&] { model->getStorage().setCurrentSonocraft("f1"); }, mine, "Mine", true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.step();
        EXPECT_EQ(host.getEditedSonocraftId(), s.id);
        EXPECT_EQ(host.getEditedSonocraftName(), s.name);
        EXPECT_EQ(host.isEditedSonocraftUser(), s.user);
        // With a preset loaded exactly one of the two flags is set; with none loaded both are
        // false, as the test above expects.
        EXPECT_EQ(host.isEditedSonocraftFactory(), !s.user);
    }
}

}  // namespace
}  // namespace ui::editor
