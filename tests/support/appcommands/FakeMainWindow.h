#pragma once

#include "device/appcommands/MainWindowIf.h"

#include <vector>

namespace support::appcommands {

// Counts the refreshes the command handler asks of the main window.
class FakeMainWindow : public device::MainWindowIf {
public:
    void refreshLibraryList(bool keepScroll) override { libraryRefreshes.push_back(keepScroll); }
    void updateDeviceInfo() override { ++deviceInfoUpdates; }

    std::vector<bool> libraryRefreshes;  // the keep-scroll flag of each refresh
    int deviceInfoUpdates = 0;
};

}  // namespace support::appcommands
