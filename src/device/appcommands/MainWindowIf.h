#pragma once

namespace device {

// What the command handler refreshes in the main window: the library list
// and the device section of the settings page.
class MainWindowIf {
public:
    virtual ~MainWindowIf() = default;

    virtual void refreshLibraryList(bool keepScroll) = 0;
    virtual void updateDeviceInfo() = 0;
};

}  // namespace device
