#include "ui/editor/AppModelEditorHost.h"

#include "model/AppModelFixture.h"

#include <gtest/gtest.h>

namespace ui::editor {
namespace {

class AppModelEditorHostTest : public AppModelFixture {};

TEST_F(AppModelEditorHostTest, ReadsTheApplicationModel) {
    auto model = start();
    AppModelEditorHost host(*model);
    EXPECT_EQ(host.getSelectedSonocraftName(), "");
    EXPECT_FALSE(host.isSelectedSonocraftUser());
    EXPECT_FALSE(host.isSelectedSonocraftFactory());

    model->setConnectedProduct(true, 8);  // a delay pedal with an editor
    model->getProductStates().connectProduct(8);
    EXPECT_EQ(host.currentProductHasEditor(), model->currentProductEditorAvailable());
    EXPECT_TRUE(host.currentProductHasEditor());
    EXPECT_EQ(host.currentProductHasDipSwitches(), model->currentProductShowsProductSettingsTab());
    EXPECT_EQ(host.currentProductHasExpressionPedal(), model->currentProductHasExpressionPedal());

    int value = -1;
    EXPECT_FALSE(host.getSettingValueIndex("Product", "Kill dry", value));
    EXPECT_FALSE(host.setSettingValue("Product", "Kill dry", 1));
}

}  // namespace
}  // namespace ui::editor
