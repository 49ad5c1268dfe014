// The main of every test program that opens real windows (run under
// xvfb-run): the window-manager atoms exist before any test opens the display,
// and a run without a display stops before its first test, saying why.
#include "ui/WindowManagerAtoms.h"

#include <gtest/gtest.h>

namespace {

class DisplayEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(uitest::programWindowManagerAtoms().isAvailable()) << "needs an X display (xvfb-run)";
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new DisplayEnvironment);
    return RUN_ALL_TESTS();
}
