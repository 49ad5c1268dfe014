#pragma once

namespace framework::commandProtocol {

// Whether the application already counts a device as connected (the
// application model's connected flag).
class ConnectionStateIf {
public:
    virtual ~ConnectionStateIf() = default;

    virtual bool isDeviceConnected() const = 0;
};

}  // namespace framework::commandProtocol
