#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace simulation {

// The device end of a loop-back link: takes the bytes of one command and
// gives the bytes of its answer, if it gives one. The in-memory pedalboard
// and the one over a real board database both plug in here.
class PedalboardIf {
public:
    using Bytes = std::vector<uint8_t>;

    virtual ~PedalboardIf() = default;

    virtual std::optional<Bytes> receive(const Bytes& command) = 0;
};

}  // namespace simulation
