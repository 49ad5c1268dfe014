// The main of every test program that opens real windows (run under
// xvfb-run, or on a desktop): the window-manager atoms exist before any test
// opens the display, whether the display had a window manager of its own is
// known before a test can start one, an X error fails the test that made it
// rather than ending the program, a test that has failed waits out no
// further step, and a run without a display stops before its first test,
// saying why. A run whose every test was skipped (a toolkit patch the build
// left out) answers the code CTest counts as skipped.
#include "ui/WaitsCutShort.h"
#include "ui/WindowManagerAtoms.h"
#include "ui/WindowManagerOnDisplay.h"
#include "ui/XErrorReport.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <string>

namespace {

class DisplayEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(uitest::programWindowManagerAtoms().isAvailable()) << "needs an X display (xvfb-run)";
        uitest::desktopHasWindowManager();
    }
};

// Each error once a test: a test polling a window that has gone would
// otherwise repeat the same one until its wait ends.
class XErrorsFailTheRunningTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        const std::lock_guard<std::mutex> hold(lock);
        reported.clear();
    }

    static void report(const std::string& description) {
        const std::lock_guard<std::mutex> hold(lock);
        if (reported.insert(description).second)
            ADD_FAILURE() << description;
    }

private:
    static inline std::mutex lock;
    static inline std::set<std::string> reported;  // guarded by lock
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new DisplayEnvironment);
    ::testing::UnitTest::GetInstance()->listeners().Append(new XErrorsFailTheRunningTest);
    uitest::reportXErrorsTo(XErrorsFailTheRunningTest::report);
    uitest::cutWaitsShortWhen([] { return ::testing::Test::HasFailure(); });
    const int result = RUN_ALL_TESTS();
    const auto& run = *::testing::UnitTest::GetInstance();
    if (result == 0 && run.skipped_test_count() > 0 && run.successful_test_count() == 0)
        return SONOCRAFT_TEST_SKIPPED_CODE;
    return result;
}
